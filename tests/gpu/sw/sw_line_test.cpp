#include "tests/gpu/sw/sw_draw_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>

namespace {

using SwLine = SwDrawTest;
using Points = std::set<std::pair<int, int>>;

Points drawn(const uint16_t *buf, int width, int x0, int y0, int w, int h) {
  Points out;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x)
      if (buf[size_t(y) * size_t(width) + size_t(x)]) out.insert({x, y});
  return out;
}

int64_t floor_div(int64_t a, int64_t b) { return a >= 0 ? a / b : -((b - 1 - a) / b); }

// The console's points, written out as they are stated: point k of n (the
// longer side) lies k / n of the way, each axis rounded to the nearest
// pixel, an exact half going to the smaller x and to the larger y.
Points ref_points(int x0, int y0, int x1, int y1) {
  const int64_t dx = x1 - x0, dy = y1 - y0;
  const int64_t n = std::max(dx < 0 ? -dx : dx, dy < 0 ? -dy : dy);
  Points out{{x0, y0}};
  for (int64_t k = 1; k <= n; ++k) {
    const int64_t bx = floor_div(k * dx, n), rx = k * dx - bx * n;
    const int64_t by = floor_div(k * dy, n), ry = k * dy - by * n;
    out.insert({int(x0 + bx + (2 * rx > n ? 1 : 0)), int(y0 + by + (2 * ry >= n ? 1 : 0))});
  }
  return out;
}

TEST_F(SwLine, StepTable) {
  struct Case {
    int x0, y0, x1, y1;
    Points want;
  } cases[] = {
      {0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
      {3, 1, 0, 0, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
      {0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
      {5, 5, 5, 5, {{5, 5}}},
      {2, 6, 6, 2, {{2, 6}, {3, 5}, {4, 4}, {5, 3}, {6, 2}}},
      {0, 7, 4, 7, {{0, 7}, {1, 7}, {2, 7}, {3, 7}, {4, 7}}},
      // Steep: a half in x goes to the smaller x, whichever way the line runs.
      {0, 0, 1, 2, {{0, 0}, {0, 1}, {1, 2}}},
      {1, 2, 0, 0, {{0, 0}, {0, 1}, {1, 2}}},
      {3, 0, 0, 6, {{3, 0}, {2, 1}, {2, 2}, {1, 3}, {1, 4}, {0, 5}, {0, 6}}},
      // Shallow: a half in y goes to the larger y.
      {0, 0, 2, 1, {{0, 0}, {1, 1}, {2, 1}}},
      {2, 1, 0, 0, {{0, 0}, {1, 1}, {2, 1}}},
      {0, 3, 6, 0, {{0, 3}, {1, 3}, {2, 2}, {3, 2}, {4, 1}, {5, 1}, {6, 0}}},
  };
  for (const Case &c : cases) {
    std::fill(vram.begin(), vram.end(), 0);
    sw_draw_line(c.x0, c.y0, c.x1, c.y1, 0x7FFF);
    EXPECT_EQ(drawn(vram.data(), 1024, 0, 0, 16, 16), c.want)
        << c.x0 << "," << c.y0 << " - " << c.x1 << "," << c.y1;
    EXPECT_EQ(ref_points(c.x0, c.y0, c.x1, c.y1), c.want);
  }
  // Lines in every direction, drawn from either end.
  std::mt19937 rng(4);
  std::uniform_int_distribution<int> pos(0, 40);
  for (int n = 0; n < 300; ++n) {
    const int x0 = pos(rng), y0 = pos(rng), x1 = pos(rng), y1 = pos(rng);
    std::fill(vram.begin(), vram.begin() + 64 * 1024, 0);
    sw_draw_line(x0, y0, x1, y1, 0x7FFF);
    ASSERT_EQ(drawn(vram.data(), 1024, 0, 0, 64, 64), ref_points(x0, y0, x1, y1))
        << x0 << "," << y0 << " - " << x1 << "," << y1;
  }
}

TEST_F(SwLine, ShadedLinesStepEightBitColoursWithTwelveFractionBits) {
  // The step truncated toward zero, each point rounded, 5 bits only when
  // written.
  const auto ref = [](int a, int b, int64_t n, int64_t k) {
    const int64_t step = n ? (b - a) * 4096 / n : 0;
    return int((a * 4096 + k * step + 2048) >> 12) >> 3;
  };
  sw_draw_shaded_line(0, 0, 108, 5, 0, 18);
  EXPECT_EQ(at(3, 0), rgb(6, 0, 0)) << "stepping the 5-bit channels would give 7";
  std::mt19937 rng(9);
  std::uniform_int_distribution<int> pos(0, 60), ch(0, 255);
  for (int n = 0; n < 100; ++n) {
    std::fill(vram.begin(), vram.begin() + 64 * 1024, 0x8000);
    const int x0 = pos(rng), y0 = pos(rng), x1 = pos(rng), y1 = pos(rng);
    const int c0[3] = {ch(rng), ch(rng), ch(rng)}, c1[3] = {ch(rng), ch(rng), ch(rng)};
    sw_draw_shaded_line(x0, y0, uint32_t(c0[0] | c0[1] << 8 | c0[2] << 16), x1, y1,
                        uint32_t(c1[0] | c1[1] << 8 | c1[2] << 16));
    const int64_t len = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int64_t k = 0; k <= len; ++k) {
      // Point k of the line (no two share a pixel).
      const int x = len ? int(x0 - floor_div(len - 2 * k * (x1 - x0), 2 * len)) : x0;
      const int y = len ? int(y0 + floor_div(2 * k * (y1 - y0) + len, 2 * len)) : y0;
      ASSERT_EQ(at(x, y), rgb(ref(c0[0], c1[0], len, k), ref(c0[1], c1[1], len, k),
                              ref(c0[2], c1[2], len, k)))
          << "line " << n << " point " << k;
    }
  }
  sw_draw_shaded_line(5, 6, 0xFFFFFF, 5, 6, 0);
  EXPECT_EQ(at(5, 6), 0x7FFF) << "one point in the first colour";
  sw_draw_line(0, 6, 1, 6, 0x801F); // a flat line keeps bit 15
  EXPECT_EQ(at(1, 6), 0x801F);
}

TEST_F(SwLine, ScaledAndWidePassesDrawBlocksForEveryPoint) {
  scale2_wide();
  sw_set_draw_area(0, 0, 100, 100);
  sw_draw_line(-2, 3, 1, 3, 0x7FFF);
  EXPECT_EQ(spans(3, 1, 0, 16), (std::vector<Span>{{0, 2}}));
  EXPECT_EQ(hr_spans(6, 3, 0, 16), (std::vector<Span>{{0, 4}, {0, 4}, {0, 0}}));
  // Points left of VRAM still reach the surface's margin.
  EXPECT_EQ(wide_spans(6, 3, 0, 256), (std::vector<Span>{{100, 108}, {100, 108}, {0, 0}}));
  // Past the drawing area's right edge: only the surface takes it.
  sw_draw_line(101, 10, 102, 10, 0x7FFF);
  EXPECT_EQ(count_vram(96, 10, 16, 1), 0);
  EXPECT_EQ(count(g_hr, g_hr_w, 192, 20, 32, 2), 0);
  EXPECT_EQ(wide_spans(20, 2, 256, 100), (std::vector<Span>{{306, 310}, {306, 310}}));
  // Below it: nowhere.
  sw_draw_line(10, 101, 10, 101, 0x7FFF);
  EXPECT_EQ(count(g_wide_cur, 848, 0, 202, 848, 2), 0);
}

TEST_F(SwLine, BlendAndMaskApplyToEveryPass) {
  sw_renderer_set_scale(2);
  sw_draw_flat_rect(0, 0, 4, 1, rgb(10, 10, 10));
  at(0, 0) |= 0x8000;
  sw_set_semi_transparency(1, 1);
  sw_set_mask_bits(0, 1);
  sw_draw_line(0, 0, 3, 0, rgb(4, 0, 0));
  EXPECT_EQ(at(0, 0), rgb(10, 10, 10) | 0x8000);
  EXPECT_EQ(at(1, 0), rgb(14, 10, 10));
  EXPECT_EQ(hr(2, 1), rgb(14, 10, 10));
}

} // namespace
