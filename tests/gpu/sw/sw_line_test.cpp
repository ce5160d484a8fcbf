#include "tests/gpu/sw/sw_draw_fixture.h"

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
  };
  for (const Case &c : cases) {
    std::fill(vram.begin(), vram.end(), 0);
    sw_draw_line(c.x0, c.y0, c.x1, c.y1, 0x7FFF);
    EXPECT_EQ(drawn(vram.data(), 1024, 0, 0, 16, 16), c.want)
        << c.x0 << "," << c.y0 << " - " << c.x1 << "," << c.y1;
  }
}

TEST_F(SwLine, ShadedStepsEachChannelAndClearsBit15) {
  sw_draw_shaded_line(0, 0, 0, 31, 0, 0xF8);
  for (int k = 0; k <= 31; ++k) EXPECT_EQ(at(k, 0), rgb(k, 0, 0)) << k;
  // Falling channels truncate towards the start colour.
  sw_draw_shaded_line(0, 2, 0x50F800, 0, 4, 0);
  EXPECT_EQ(at(0, 2), rgb(0, 31, 10));
  EXPECT_EQ(at(0, 3), rgb(0, 16, 5));
  EXPECT_EQ(at(0, 4), rgb(0, 0, 0));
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
