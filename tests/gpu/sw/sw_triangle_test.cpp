#include "tests/gpu/sw/sw_draw_fixture.h"

#include "gpu/sw/sw_raster.h"
#include "gpu/sw/sw_tri_planes.h"
#include "gpu/sw/sw_tri_walk.h"

#include <algorithm>
#include <array>
#include <random>

namespace {

constexpr int kDepth15 = 2 << 7;

using SwTriangle = SwDrawTest;

struct Tri {
  int x[3], y[3];
};

TEST_F(SwTriangle, FillRuleTableInEveryVertexOrder) {
  struct Case {
    Tri tri;
    std::vector<SwDrawTest::Span> want; // rows 0 .. n-1, then one empty row
  } cases[] = {
      {{{0, 4, 0}, {0, 0, 4}}, {{0, 4}, {0, 3}, {0, 2}, {0, 1}}},
      {{{0, 4, 4}, {0, 0, 4}}, {{0, 4}, {1, 4}, {2, 4}, {3, 4}}},
      // A sloped edge: the right end is the ceiling of 5 - 5y/3, exclusive.
      {{{0, 5, 0}, {0, 0, 3}}, {{0, 5}, {0, 4}, {0, 2}}},
      // Bottom-pointed: rows up to, not including, the bottom vertex.
      {{{2, 10, 6}, {1, 1, 5}}, {{2, 10}, {3, 9}, {4, 8}, {5, 7}}},
  };
  for (const Case &c : cases) {
    std::array<int, 3> order = {0, 1, 2};
    do {
      std::fill(vram.begin(), vram.end(), 0);
      const Tri &t = c.tri;
      sw_draw_flat_triangle(t.x[order[0]], t.y[order[0]], t.x[order[1]], t.y[order[1]],
                            t.x[order[2]], t.y[order[2]], 0x7FFF);
      const int top = *std::min_element(t.y, t.y + 3);
      std::vector<Span> want = c.want;
      want.push_back({0, 0});
      EXPECT_EQ(spans(top, int(want.size())), want)
          << "triangle " << t.x[0] << "," << t.y[0] << " order " << order[0] << order[1]
          << order[2];
    } while (std::next_permutation(order.begin(), order.end()));
  }
  EXPECT_EQ(count_vram(0, 0, 64, 64), 20); // the last case only
}

TEST_F(SwTriangle, SplitQuadsCoverEachPixelExactlyOnce) {
  // Additive blending of red 1: a pixel drawn twice would read red 2.
  sw_set_semi_transparency(1, 1);
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> d(0, 20);
  for (int q = 0; q < 40; ++q) {
    std::fill(vram.begin(), vram.end(), 0);
    // Convex: each corner in its own 20 x 20 corner box of a 90 x 90 area.
    const int x[4] = {d(rng), 70 + d(rng), 70 + d(rng), d(rng)};
    const int y[4] = {d(rng), d(rng), 70 + d(rng), 70 + d(rng)};
    const int diag = q & 1; // both diagonals
    const int a = diag, b = diag + 1, c = diag + 2, e = (diag + 3) & 3;
    sw_draw_flat_triangle(x[a], y[a], x[b], y[b], x[c], y[c], rgb(1, 0, 0));
    sw_draw_flat_triangle(x[a], y[a], x[c], y[c], x[e], y[e], rgb(1, 0, 0));
    int drawn = 0;
    for (int row = 0; row < 96; ++row) {
      for (int col = 0; col < 96; ++col) {
        ASSERT_LE(at(col, row), 1) << "quad " << q << " pixel " << col << "," << row;
        drawn += at(col, row);
      }
      ASSERT_NE(row_span(vram.data(), 1024, row, 0, 96).first, -1)
          << "gap in quad " << q << " row " << row;
    }
    EXPECT_GT(drawn, 1000) << q;
  }
}

TEST_F(SwTriangle, GouraudStaysInsideTheVertexColours) {
  std::mt19937 rng(3);
  std::uniform_int_distribution<int> ch(0, 31), pos(0, 60);
  for (int n = 0; n < 30; ++n) {
    std::fill(vram.begin(), vram.end(), 0);
    int c[3][3];
    uint32_t col[3];
    for (int i = 0; i < 3; ++i) {
      for (int k = 0; k < 3; ++k) c[i][k] = n == 0 ? 31 : ch(rng);
      col[i] = uint32_t(c[i][0] << 3 | c[i][1] << 11 | c[i][2] << 19);
    }
    sw_draw_gouraud_triangle(pos(rng), pos(rng), col[0], pos(rng), pos(rng), col[1], pos(rng),
                             pos(rng), col[2]);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        const uint16_t p = at(x, y);
        if (!p) continue;
        ASSERT_EQ(p & 0x8000, 0);
        for (int k = 0; k < 3; ++k) {
          const int v = (p >> (5 * k)) & 31;
          ASSERT_GE(v, std::min({c[0][k], c[1][k], c[2][k]})) << n << " at " << x << "," << y;
          ASSERT_LE(v, std::max({c[0][k], c[1][k], c[2][k]})) << n << " at " << x << "," << y;
        }
      }
  }
}

// The console's rule, written out as it is stated: a plane per attribute
// anchored at the first vertex, gradients with 12 fractional bits truncated
// toward zero, each pixel rounded (one half added, then the floor).
int64_t floor_div(int64_t a, int64_t b) { return a >= 0 ? a / b : -((b - 1 - a) / b); }
int ref_plane(const Tri &t, const int a[3], int x, int y) {
  const int64_t d =
      int64_t(t.x[1] - t.x[0]) * (t.y[2] - t.y[0]) - int64_t(t.x[2] - t.x[0]) * (t.y[1] - t.y[0]);
  const int64_t gx =
      (int64_t(a[1] - a[0]) * (t.y[2] - t.y[0]) - int64_t(a[2] - a[0]) * (t.y[1] - t.y[0])) * 4096 /
      d;
  const int64_t gy =
      (int64_t(t.x[1] - t.x[0]) * (a[2] - a[0]) - int64_t(t.x[2] - t.x[0]) * (a[1] - a[0])) * 4096 /
      d;
  return int(floor_div(a[0] * 4096 + gx * (x - t.x[0]) + gy * (y - t.y[0]) + 2048, 4096));
}
int clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

// A triangle with 8-bit vertex colours; each is also a texture coordinate
// 0-63 where the case is textured.
struct Shaded {
  Tri tri;
  int r[3], g[3], b[3];
  // A pixel whose 5-bit red the rule fixes, and that value.
  int x, y, want_red5;
  const char *why;
};

Tri rotate(const Tri &t, int k) {
  Tri out;
  for (int i = 0; i < 3; ++i) {
    out.x[i] = t.x[(i + k) % 3];
    out.y[i] = t.y[(i + k) % 3];
  }
  return out;
}
void rotate3(const int in[3], int k, int out[3]) {
  for (int i = 0; i < 3; ++i) out[i] = in[(i + k) % 3];
}
uint32_t colour24(int r, int g, int b) { return uint32_t(r | g << 8 | b << 16); }

// Drawn over a background with bit 15 set: drawn pixels have it clear.
constexpr uint16_t kUndrawn = 0x8000;

TEST_F(SwTriangle, GouraudColoursFollowTheConsolePlanes) {
  const Shaded cases[] = {
      {{{0, 7, 6}, {3, 3, 7}},
       {82, 81, 74},
       {0, 0, 0},
       {255, 0, 128},
       5,
       4,
       10,
       "a falling gradient truncates toward zero (floored it would give 9)"},
      {{{0, 2, 0}, {0, 0, 2}},
       {0, 15, 0},
       {0, 0, 0},
       {0, 0, 0},
       1,
       0,
       1,
       "7.5 exactly rounds up to 8"},
      {{{0, 30, 0}, {0, 0, 20}},
       {7, 8, 15},
       {200, 3, 99},
       {16, 240, 31},
       20,
       0,
       1,
       "8-bit values inside (7.67 rounds to 8); 5 bits only when written"},
      {{{2, 40, 9}, {1, 7, 33}}, {255, 0, 31}, {17, 250, 128}, {0, 127, 255}, 20, 10, -1, ""},
  };
  for (const Shaded &c : cases)
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(testing::Message() << c.why << ", vertex order rotated by " << k);
      std::fill(vram.begin(), vram.end(), kUndrawn);
      const Tri t = rotate(c.tri, k);
      int r[3], g[3], b[3];
      rotate3(c.r, k, r);
      rotate3(c.g, k, g);
      rotate3(c.b, k, b);
      sw_draw_gouraud_triangle(t.x[0], t.y[0], colour24(r[0], g[0], b[0]), t.x[1], t.y[1],
                               colour24(r[1], g[1], b[1]), t.x[2], t.y[2],
                               colour24(r[2], g[2], b[2]));
      int drawn = 0;
      for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
          if (at(x, y) == kUndrawn) continue;
          ++drawn;
          const uint16_t want = uint16_t(clamp255(ref_plane(t, r, x, y)) >> 3 |
                                         (clamp255(ref_plane(t, g, x, y)) >> 3) << 5 |
                                         (clamp255(ref_plane(t, b, x, y)) >> 3) << 10);
          ASSERT_EQ(at(x, y), want) << "at " << x << "," << y;
        }
      EXPECT_GT(drawn, 0);
      if (c.want_red5 >= 0 && k == 0) {
        EXPECT_EQ(at(c.x, c.y) & 31, c.want_red5);
      }
    }
}

TEST_F(SwTriangle, RandomGouraudTrianglesMatchTheRule) {
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> pos(-20, 120), ch(0, 255);
  for (int n = 0; n < 200; ++n) {
    std::fill(vram.begin(), vram.begin() + 128 * 1024, kUndrawn);
    Tri t;
    int r[3], g[3], b[3];
    for (int i = 0; i < 3; ++i) {
      t.x[i] = pos(rng);
      t.y[i] = pos(rng);
      r[i] = ch(rng);
      g[i] = ch(rng);
      b[i] = ch(rng);
    }
    sw_draw_gouraud_triangle(t.x[0], t.y[0], colour24(r[0], g[0], b[0]), t.x[1], t.y[1],
                             colour24(r[1], g[1], b[1]), t.x[2], t.y[2],
                             colour24(r[2], g[2], b[2]));
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 128; ++x) {
        if (at(x, y) == kUndrawn) continue;
        const uint16_t want = uint16_t(clamp255(ref_plane(t, r, x, y)) >> 3 |
                                       (clamp255(ref_plane(t, g, x, y)) >> 3) << 5 |
                                       (clamp255(ref_plane(t, b, x, y)) >> 3) << 10);
        ASSERT_EQ(at(x, y), want) << "triangle " << n << " at " << x << "," << y;
      }
  }
}

class SwTexturedTriangle : public SwDrawTest {
 protected:
  void SetUp() override {
    SwDrawTest::SetUp();
    // Page (8, 0) holds a 15-bit texture whose texel at u is u + 1 (red and
    // green), so a drawn pixel tells which u it sampled.
    for (int v = 0; v < 256; ++v)
      for (int u = 0; u < 256; ++u) at(512 + u, v) = uint16_t(u + 1);
    sw_set_color_modulation(128, 128, 128, 1);
  }
  void draw_row_triangle() {
    sw_draw_textured_triangle(0, 300, 0, 0, 64, 300, 64, 0, 0, 364, 0, 0, 0, 0, kDepth15 | 8);
  }
  int sampled_u(int x, int y) { return at(x, y) - 1; }
};

// Texture coordinates follow the same planes; the texel at (u, v) of a
// 15-bit page tells which one a pixel sampled.
class SwTexturePlanes : public SwDrawTest {
 protected:
  static uint16_t texel(int u, int v) { return uint16_t((u + 1) | (v & 63) << 9); }
  void SetUp() override {
    SwDrawTest::SetUp();
    for (int v = 0; v < 64; ++v)
      for (int u = 0; u < 64; ++u) at(512 + u, v) = texel(u, v);
  }
  // Raw unless shaded by c (colour24 per vertex).
  void draw(const Tri &t, const int u[3], const int v[3], const uint32_t *c) {
    if (!c) {
      sw_set_color_modulation(128, 128, 128, 1);
      sw_draw_textured_triangle(t.x[0], t.y[0], u[0], v[0], t.x[1], t.y[1], u[1], v[1], t.x[2],
                                t.y[2], u[2], v[2], 0, 0, kDepth15 | 8);
      return;
    }
    sw_draw_shaded_textured_triangle(t.x[0], t.y[0], u[0], v[0], c[0], t.x[1], t.y[1], u[1], v[1],
                                     c[1], t.x[2], t.y[2], u[2], v[2], c[2], 0, 0, kDepth15 | 8, 0);
  }
  // The pixel the rule gives at (x, y).
  static uint16_t want(const Tri &t, const int u[3], const int v[3], const uint32_t *c, int x,
                       int y) {
    const uint16_t tx = texel(ref_plane(t, u, x, y), ref_plane(t, v, x, y));
    if (!c) return tx;
    uint16_t out = 0;
    for (int k = 0; k < 3; ++k) {
      const int ch[3] = {int(c[0] >> 8 * k & 255), int(c[1] >> 8 * k & 255),
                         int(c[2] >> 8 * k & 255)};
      out =
          uint16_t(out | ref_modulate(tx >> 5 * k & 31, clamp255(ref_plane(t, ch, x, y))) << 5 * k);
    }
    return out;
  }
};

TEST_F(SwTexturePlanes, TextureCoordinatesRoundToTheNearestTexel) {
  struct Case {
    Tri tri;
    int u[3], v[3];
    int x, y, want_u;
    const char *why;
  } cases[] = {
      {{{0, 16, 0}, {0, 0, 16}}, {0, 8, 0}, {0, 0, 8}, 1, 0, 1, "0.5 rounds up"},
      {{{8, 7, 3}, {1, 9, 5}},
       {12, 10, 41},
       {5, 60, 30},
       7,
       3,
       17,
       "a truncated gradient (floored it would give 16)"},
      {{{0, 10, 0}, {0, 0, 10}}, {0, 10, 0}, {0, 0, 10}, 9, 0, 9, "one texel per pixel"},
      {{{30, 0, 30}, {0, 0, 30}}, {63, 0, 63}, {0, 0, 63}, 29, 0, 61, "falling and shrinking"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.why);
    std::fill(vram.begin() + 100 * 1024, vram.begin() + 200 * 1024, kUndrawn);
    Tri t = c.tri;
    for (int &y : t.y) y += 100;
    draw(t, c.u, c.v, nullptr);
    int drawn = 0;
    for (int y = 100; y < 150; ++y)
      for (int x = 0; x < 64; ++x) {
        if (at(x, y) == kUndrawn) continue;
        ++drawn;
        ASSERT_EQ(at(x, y), want(t, c.u, c.v, nullptr, x, y)) << "at " << x << "," << y;
      }
    EXPECT_GT(drawn, 0);
    EXPECT_EQ((at(c.x, c.y + 100) & 0x1FF) - 1, c.want_u);
  }
}

TEST_F(SwTexturePlanes, RandomTexturedTrianglesMatchTheRule) {
  std::mt19937 rng(5);
  std::uniform_int_distribution<int> pos(-10, 110), coord(0, 63), ch(0, 255);
  for (int n = 0; n < 200; ++n) {
    SCOPED_TRACE(n);
    std::fill(vram.begin() + 100 * 1024, vram.begin() + 230 * 1024, kUndrawn);
    Tri t;
    int u[3], v[3];
    uint32_t c[3];
    for (int i = 0; i < 3; ++i) {
      t.x[i] = pos(rng);
      t.y[i] = 100 + pos(rng);
      u[i] = coord(rng);
      v[i] = coord(rng);
      c[i] = colour24(ch(rng), ch(rng), ch(rng));
    }
    const uint32_t *shade = n % 2 ? c : nullptr;
    draw(t, u, v, shade);
    for (int y = 100; y < 230; ++y)
      for (int x = 0; x < 128; ++x) {
        if (at(x, y) == kUndrawn) continue;
        ASSERT_EQ(at(x, y), want(t, u, v, shade, x, y)) << "at " << x << "," << y;
      }
  }
}

TEST_F(SwTexturedTriangle, CollinearDrawsNothingInAnyPassAndDropsTheSetUps) {
  scale2_wide();
  sw_set_precise_triangle(1, 0, 0, 10 << 16, 10 << 16, 20 << 16, 20 << 16);
  sw_set_perspective_triangle(1, 1, 1, 1);
  sw_draw_textured_triangle(0, 300, 0, 0, 10, 310, 9, 9, 20, 320, 19, 19, 0, 0, kDepth15 | 8);
  sw_draw_shaded_textured_triangle(0, 300, 0, 0, 0x808080, 10, 310, 9, 9, 0x808080, 20, 320, 19, 19,
                                   0x808080, 0, 0, kDepth15 | 8, 1);
  EXPECT_EQ(count_vram(0, 300, 64, 64), 0);
  EXPECT_EQ(count(g_hr, g_hr_w, 0, 600, 128, 128), 0);
  EXPECT_EQ(count(g_wide_cur, 848, 0, 600, 256, 128), 0);
  EXPECT_EQ(g_precise_valid, 0);
  EXPECT_EQ(g_perspective_valid, 0);
}

TEST_F(SwTexturedTriangle, PerspectiveDividesAndAZeroDepthStaysAffine) {
  draw_row_triangle();
  EXPECT_EQ(sampled_u(32, 300), 32);
  const std::vector<uint16_t> affine = vram;

  // Row 300 runs from q 1 at u 0 to q 0.25 at u 64: half-way the
  // perspective-correct u is 8 / 0.625 = 12.8, which samples the nearest
  // texel as the affine planes do.
  sw_set_perspective_triangle(1, 1.0f, 0.25f, 1.0f);
  draw_row_triangle();
  EXPECT_EQ(sampled_u(32, 300), 13);
  EXPECT_EQ(g_perspective_valid, 0) << "one triangle only";

  sw_set_perspective_triangle(1, 0.0f, 0.25f, 1.0f);
  EXPECT_EQ(g_perspective_valid, 0);
  draw_row_triangle();
  EXPECT_TRUE(vram == affine);
}

TEST_F(SwTexturedTriangle, TexelsAreModulatedBlendedOrSkipped) {
  for (int u = 0; u < 4; ++u) at(512 + u, 0) = rgb(20, 10, 4);
  at(512 + 4, 0) = rgb(20, 10, 4) | 0x8000;
  at(512 + 5, 0) = 0x0000;
  const auto draw_one = [&](int u, int raw, uint32_t colour) {
    std::fill(vram.begin() + 300 * 1024, vram.begin() + 302 * 1024, rgb(10, 10, 10));
    sw_draw_shaded_textured_triangle(0, 300, u, 0, colour, 2, 300, u, 0, colour, 0, 302, u, 0,
                                     colour, 0, 0, kDepth15 | 8, raw);
    return at(0, 300);
  };
  sw_set_semi_transparency(1, 0);
  struct Case {
    int u, raw;
    uint32_t colour;
    uint16_t want;
  } cases[] = {
      {0, 0, 0x808080, rgb(20, 10, 4)},  // 128 leaves the texel as it is
      {0, 0, 0x000000, 0x0000},          // black is drawn, not transparent
      {0, 0, 0x4080FF, rgb(31, 10, 2)},  // per channel: 255 doubles, 64 halves
      {0, 1, 0x000000, rgb(20, 10, 4)},  // raw ignores the colour
      {4, 1, 0x808080, rgb(15, 10, 7)},  // bit 15: blended (mode 0) with 10, 10, 10
      {5, 0, 0x808080, rgb(10, 10, 10)}, // transparent
  };
  for (const Case &c : cases) EXPECT_EQ(draw_one(c.u, c.raw, c.colour), c.want) << c.u;
  // The plain textured kind uses the current modulation.
  sw_set_color_modulation(255, 64, 128, 0);
  sw_draw_textured_triangle(0, 310, 0, 0, 2, 310, 0, 0, 0, 312, 0, 0, 0, 0, kDepth15 | 8);
  EXPECT_EQ(at(0, 310), rgb(31, 5, 4));
}

TEST(SwTriUvLimits, ClampRectangleTable) {
  struct Case {
    int xs[3], ys[3], us[3];
    int want_min, want_max;
  } cases[] = {
      {{0, 64, 0}, {0, 0, 64}, {0, 64, 0}, 0, 63},       // u grows with x
      {{0, 0, 64}, {0, 64, 0}, {0, 0, 64}, 0, 63},       // the same, wound the other way
      {{0, 64, 0}, {0, 0, 64}, {64, 0, 64}, 1, 64},      // u falls with x
      {{0, 64, 0}, {0, 0, 64}, {0, 0, 64}, 0, 63},       // u grows with y
      {{0, 64, 0}, {0, 0, 64}, {0, 64, 64}, 0, 64},      // along both axes: untouched
      {{0, 64, 0}, {0, 0, 64}, {250, 270, 250}, 0, 255}, // across the 256 edge
      {{0, 64, 0}, {0, 0, 64}, {300, 320, 300}, 44, 63}, // taken modulo 256
      {{0, 10, 20}, {0, 10, 20}, {0, 10, 20}, 0, 20},    // no area
  };
  for (const Case &c : cases) {
    const int vs[3] = {7, 7, 7};
    sw_tri_uv_limits(c.xs, c.ys, c.us, vs);
    EXPECT_EQ(g_uv_lim[0], c.want_min) << c.us[0] << "," << c.us[1] << "," << c.us[2];
    EXPECT_EQ(g_uv_lim[2], c.want_max) << c.us[0] << "," << c.us[1] << "," << c.us[2];
    EXPECT_EQ(g_uv_lim[1], 7);
    EXPECT_EQ(g_uv_lim[3], 7);
  }
}

TEST_F(SwTexturedTriangle, BilinearSetsTheClampFromThe1xVertices) {
  sw_set_texture_filter(1);
  draw_row_triangle();
  EXPECT_EQ(g_uv_lim[0], 0);
  EXPECT_EQ(g_uv_lim[2], 63);
}

TEST_F(SwTriangle, ScaledAndWidePassesUseTheirOwnCoordinates) {
  scale2_wide();
  sw_draw_flat_triangle(0, 0, 4, 0, 0, 4, 0x7FFF);
  EXPECT_EQ(spans(0, 1), (std::vector<Span>{{0, 4}}));
  EXPECT_EQ(hr_spans(0, 2), (std::vector<Span>{{0, 8}, {0, 7}}));
  EXPECT_EQ(hr_spans(7, 2), (std::vector<Span>{{0, 1}, {0, 0}}));
  // The surface's picture starts 52 columns in.
  EXPECT_EQ(wide_spans(0, 1), (std::vector<Span>{{104, 112}}));

  // Left of VRAM: only the margin of the surface receives it.
  sw_draw_flat_triangle(-20, 20, -10, 20, -20, 30, 0x7FFF);
  EXPECT_EQ(count_vram(0, 20, 64, 10), 0);
  EXPECT_EQ(count(g_hr, g_hr_w, 0, 40, 128, 20), 0);
  EXPECT_EQ(wide_spans(40, 1), (std::vector<Span>{{64, 84}}));

  // Sub-pixel positions reach only the scaled passes, for one triangle.
  const int half = 1 << 15;
  sw_set_precise_triangle(1, 100 * 65536 + half, 100 << 16, 108 * 65536 + half, 100 << 16,
                          100 * 65536 + half, 108 << 16);
  sw_draw_flat_triangle(100, 100, 108, 100, 100, 108, 0x7FFF);
  EXPECT_EQ(spans(100, 1, 64, 64), (std::vector<Span>{{100, 108}}));
  EXPECT_EQ(hr_spans(200, 1, 160, 64), (std::vector<Span>{{201, 217}}));
  EXPECT_EQ(wide_spans(200, 1, 250, 100), (std::vector<Span>{{305, 321}}));
  EXPECT_EQ(g_precise_valid, 0);
  sw_draw_flat_triangle(100, 120, 108, 120, 100, 128, 0x7FFF);
  EXPECT_EQ(hr_spans(240, 1, 160, 64), (std::vector<Span>{{200, 216}}));
}

TEST_F(SwTriangle, ClipAndMaskRules) {
  sw_set_draw_area(2, 1, 5, 2);
  sw_draw_flat_triangle(0, 0, 10, 0, 0, 10, 0x001F);
  EXPECT_EQ(spans(0, 4), (std::vector<Span>{{0, 0}, {2, 6}, {2, 6}, {0, 0}}));
  sw_set_draw_area(0, 0, 1023, 511);
  std::fill(vram.begin(), vram.end(), 0);
  at(1, 0) = 0x8001;
  sw_set_mask_bits(1, 1);
  sw_draw_flat_triangle(0, 0, 4, 0, 0, 4, 0x001F);
  EXPECT_EQ(at(0, 0), 0x801F);
  EXPECT_EQ(at(1, 0), 0x8001) << "protected by the mask check";
}

TEST(SwTriWalk, ClippedRowsKeepTheirEdgesAboveAndBelowTheMiddleVertex) {
  // Rows above the middle vertex end on the upper edge, the rest on the
  // lower one, wherever the clip rows start and stop: (0, 0), (8, 4),
  // (0, 8) covers [0, 2y) above row 4 and [0, 16 - 2y) from it on;
  // (0, 0), (8, 0), (0, 8), flat on top, covers [0, 8 - y).
  struct Case {
    Tri tri;
    int clip_y1, clip_y2, clip_x2;
    std::vector<std::pair<int, int>> want; // from row clip_y1 on
  } cases[] = {
      {{{0, 8, 0}, {0, 4, 8}}, 0, 63, 63,
       {{0, 0}, {0, 2}, {0, 4}, {0, 6}, {0, 8}, {0, 6}, {0, 4}, {0, 2}}},
      {{{0, 8, 0}, {0, 4, 8}}, 2, 5, 63, {{0, 4}, {0, 6}, {0, 8}, {0, 6}}},
      {{{0, 8, 0}, {0, 4, 8}}, 5, 63, 63, {{0, 6}, {0, 4}, {0, 2}}},
      {{{0, 8, 0}, {0, 4, 8}}, 0, 2, 63, {{0, 0}, {0, 2}, {0, 4}}},
      {{{0, 8, 0}, {0, 4, 8}}, 3, 4, 4, {{0, 5}, {0, 5}}},
      {{{0, 8, 0}, {0, 0, 8}}, 0, 63, 63,
       {{0, 8}, {0, 7}, {0, 6}, {0, 5}, {0, 4}, {0, 3}, {0, 2}, {0, 1}}},
      {{{0, 8, 0}, {0, 0, 8}}, 6, 63, 63, {{0, 2}, {0, 1}}},
  };
  static SwTriRows rows;
  for (const Case &c : cases) {
    std::array<int, 3> order = {0, 1, 2};
    do {
      const RasterTarget t{nullptr, 64, 64, 1, 0, c.clip_y1, c.clip_x2, c.clip_y2};
      const int xs[3] = {c.tri.x[order[0]], c.tri.x[order[1]], c.tri.x[order[2]]};
      const int ys[3] = {c.tri.y[order[0]], c.tri.y[order[1]], c.tri.y[order[2]]};
      sw_tri_rows(&t, xs, ys, &rows);
      ASSERT_EQ(rows.y0, c.clip_y1);
      ASSERT_EQ(rows.n, int(c.want.size())) << "clip rows " << c.clip_y1 << "-" << c.clip_y2;
      for (int i = 0; i < rows.n; ++i) {
        // An empty row may list any empty range.
        const bool empty = c.want[size_t(i)].first >= c.want[size_t(i)].second;
        if (empty) {
          EXPECT_GE(rows.x_begin[i], rows.x_end[i]) << "row " << rows.y0 + i;
          continue;
        }
        EXPECT_EQ(rows.x_begin[i], c.want[size_t(i)].first) << "row " << rows.y0 + i;
        EXPECT_EQ(rows.x_end[i], c.want[size_t(i)].second) << "row " << rows.y0 + i;
      }
    } while (std::next_permutation(order.begin(), order.end()));
  }
}

// The ceiling of the exact x of edge (xa, ya)-(xb, yb) at row y.
int64_t edge_ceil(int xa, int ya, int xb, int yb, int y) {
  if (yb == ya) return xa;
  const int64_t num = int64_t(xa) * (yb - ya) + int64_t(xb - xa) * (y - ya), den = yb - ya;
  return num >= 0 ? (num + den - 1) / den : -((-num) / den);
}

TEST(SwTriWalk, EveryRowIsTheCeilingOfBothEdgesInsideTheClip) {
  // Row y covers [ceil(left edge), ceil(right edge)) at y, inside the clip:
  // the long edge against the upper edge above the middle vertex, the lower
  // one from it on. Degenerate, thin, clipped, large and tall triangles at
  // every height's remainder by four.
  struct Case {
    Tri tri;
    int clip_x1, clip_y1, clip_x2, clip_y2, width, height;
  };
  std::vector<Case> cases = {
      {{{0, 8, 0}, {0, 4, 8}}, 0, 0, 63, 63, 64, 64},
      {{{5, 5, 5}, {0, 9, 20}}, 0, 0, 63, 63, 64, 64},              // on one column
      {{{0, 30, 60}, {0, 10, 20}}, 0, 0, 63, 63, 64, 64},           // on one line
      {{{0, 40, 20}, {7, 7, 7}}, 0, 0, 63, 63, 64, 64},             // no rows
      {{{0, 1, 0}, {0, 37, 61}}, 0, 0, 63, 63, 64, 64},             // a sliver
      {{{3, 4, 60}, {0, 1, 2}}, 0, 0, 63, 63, 64, 64},              // a flat sliver
      {{{-50, 90, 10}, {-30, 20, 95}}, 5, 3, 40, 50, 64, 64},       // clipped all round
      {{{-4000, 4000, 100}, {-900, 300, 2100}}, 0, 0, 4095, 2047, 4096, 2048},
      {{{0, 4095, 2000}, {0, 1, 2047}}, 16, 7, 4000, 2040, 4096, 2048},
      {{{10, 20, 15}, {0, 0, 1}}, 0, 0, 63, 63, 64, 64},            // one row
      {{{10, 20, 15}, {5, 5, 5}}, 0, 0, 63, 63, 64, 64},            // flat
      {{{30, 30, 31}, {0, 50, 25}}, 40, 0, 20, 63, 64, 64},         // clip inverted
  };
  std::mt19937 rng(174);
  for (int i = 0; i < 400; ++i) {
    std::uniform_int_distribution<int> c(-300, 600), h(0, 19);
    Tri t;
    for (int k = 0; k < 3; ++k) t.x[k] = c(rng), t.y[k] = c(rng) / 3;
    if (i % 2) t.y[2] = t.y[0] + h(rng), t.y[1] = t.y[0] + h(rng) / 2; // short ones
    cases.push_back({t, 2, 1, 509, 250, 512, 256});
  }
  static SwTriRows rows;
  for (const Case &c : cases) {
    const RasterTarget t{nullptr, c.width, c.height, 1, c.clip_x1, c.clip_y1, c.clip_x2, c.clip_y2};
    std::array<int, 3> order = {0, 1, 2};
    do {
      const int xs[3] = {c.tri.x[order[0]], c.tri.x[order[1]], c.tri.x[order[2]]};
      const int ys[3] = {c.tri.y[order[0]], c.tri.y[order[1]], c.tri.y[order[2]]};
      SCOPED_TRACE(::testing::Message() << xs[0] << "," << ys[0] << " " << xs[1] << "," << ys[1]
                                        << " " << xs[2] << "," << ys[2]);
      int v[3] = {0, 1, 2};
      std::stable_sort(v, v + 3, [&](int a, int b) { return ys[a] < ys[b]; });
      const int top = v[0], mid = v[1], bot = v[2];
      const int y0 = std::max({ys[top], c.clip_y1, 0});
      const int y1 = std::min({ys[bot] - 1, c.clip_y2, c.height - 1});
      rows.n = -1;
      sw_tri_rows(&t, xs, ys, &rows);
      if (ys[bot] <= ys[top] || y1 < y0) {
        EXPECT_EQ(rows.n, 0);
        continue;
      }
      ASSERT_EQ(rows.y0, y0);
      ASSERT_EQ(rows.n, y1 - y0 + 1);
      const int lo = std::max(c.clip_x1, 0), hi = std::min(c.clip_x2 + 1, c.width);
      for (int y = y0; y <= y1; ++y) {
        const int64_t a = edge_ceil(xs[top], ys[top], xs[bot], ys[bot], y);
        const int64_t b = y < ys[mid] ? edge_ceil(xs[top], ys[top], xs[mid], ys[mid], y)
                                      : edge_ceil(xs[mid], ys[mid], xs[bot], ys[bot], y);
        const int64_t begin = std::max<int64_t>(std::min(a, b), lo);
        const int64_t end = std::min<int64_t>(std::max(a, b), hi);
        const int i = y - y0;
        if (begin < end) {
          EXPECT_EQ(rows.x_begin[i], begin) << "row " << y;
          EXPECT_EQ(rows.x_end[i], end) << "row " << y;
        } else {
          EXPECT_GE(rows.x_begin[i], rows.x_end[i]) << "row " << y;
        }
      }
    } while (std::next_permutation(order.begin(), order.end()));
  }
}

TEST(SwTriPlanes, EveryCoveredPixelSamplesTheTrianglesPlanes) {
  // At scale s, attribute k at pass pixel (x, y) is, in 20 fractional bits
  // with one half added, a0 + gx (x - x0 + o) + gy (y - y0 + o), o = (1 - s) / 2
  // (floored): gx and gy the plane's gradients truncated toward zero, with
  // 12 fractional bits at 1x widened to 20, and 20 bits at higher scales.
  // Where the set-up says no covered pixel leaves the vertices' range,
  // none does. Thin, clipped, large and degenerate triangles.
  struct Case {
    Tri tri;
    int attr[3][SW_ATTRS];
  } cases[] = {
      {{{0, 8, 0}, {0, 4, 8}}, {{0, 0, 0, 0, 0}, {255, 128, 7, 255, 9}, {3, 255, 200, 0, 255}}},
      {{{3, 4, 60}, {0, 1, 2}}, {{10, 20, 30, 40, 50}, {11, 21, 31, 41, 51}, {250, 5, 128, 0, 255}}},
      {{{0, 1, 0}, {0, 37, 61}}, {{255, 0, 255, 0, 255}, {0, 255, 0, 255, 0}, {128, 128, 128, 128, 128}}},
      {{{-50, 90, 10}, {-30, 20, 95}}, {{1, 2, 3, 4, 5}, {200, 150, 100, 50, 0}, {7, 77, 177, 255, 9}}},
      {{{-1000, 1023, 100}, {-500, 100, 511}}, {{0, 255, 0, 255, 0}, {255, 0, 255, 0, 255}, {9, 9, 9, 9, 9}}},
      {{{10, 20, 30}, {10, 20, 30}}, {{0, 0, 0, 0, 0}, {255, 255, 255, 255, 255}, {1, 1, 1, 1, 1}}},
  };
  static SwTriRows rows;
  for (const int s : {1, 2}) {
    const RasterTarget t{nullptr, 64 * s, 64 * s, s, 0, 0, 64 * s - 1, 64 * s - 1};
    for (const Case &c : cases) {
      SwVertex v[3];
      for (int i = 0; i < 3; ++i) {
        v[i].x = c.tri.x[i] * s;
        v[i].y = c.tri.y[i] * s;
        for (int k = 0; k < SW_ATTRS; ++k) v[i].attr[k] = c.attr[i][k];
      }
      SCOPED_TRACE(::testing::Message() << "scale " << s << " at " << v[0].x << "," << v[0].y);
      const int xs[3] = {v[0].x, v[1].x, v[2].x}, ys[3] = {v[0].y, v[1].y, v[2].y};
      const int64_t area = int64_t(xs[1] - xs[0]) * (ys[2] - ys[0]) -
                           int64_t(xs[2] - xs[0]) * (ys[1] - ys[0]);
      SwTriPlanes p;
      if (area == 0) {
        EXPECT_EQ(sw_tri_planes(&t, v, 0, SW_ATTRS, &p), 0) << "no area, no planes";
        continue;
      }
      ASSERT_EQ(sw_tri_planes(&t, v, 0, SW_ATTRS, &p), 1);
      sw_tri_rows(&t, xs, ys, &rows);
      const int frac = s == 1 ? 12 : 20;
      for (int k = 0; k < SW_ATTRS; ++k) {
        const int64_t da1 = v[1].attr[k] - v[0].attr[k], da2 = v[2].attr[k] - v[0].attr[k];
        const int64_t gx = (da1 * (ys[2] - ys[0]) - da2 * (ys[1] - ys[0])) * (int64_t(1) << frac) /
                           area * (int64_t(1) << (20 - frac));
        const int64_t gy = ((xs[1] - xs[0]) * da2 - (xs[2] - xs[0]) * da1) * (int64_t(1) << frac) /
                           area * (int64_t(1) << (20 - frac));
        const int64_t o = (gx + gy) * (1 - s);
        const int64_t at0 = (int64_t(v[0].attr[k]) << 20) + (1 << 19) + (o >= 0 ? o / 2 : -((1 - o) / 2));
        const int lo = std::min({c.attr[0][k], c.attr[1][k], c.attr[2][k]});
        const int hi = std::max({c.attr[0][k], c.attr[1][k], c.attr[2][k]});
        EXPECT_EQ(p.lo[k], lo);
        EXPECT_EQ(p.hi[k], hi);
        int outside = 0;
        for (int i = 0; i < rows.n; ++i) {
          const int y = rows.y0 + i;
          for (int x = rows.x_begin[i]; x < rows.x_end[i]; ++x) {
            const int64_t want = at0 + gx * (x - xs[0]) + gy * (y - ys[0]);
            ASSERT_EQ(sw_plane_raw(&p, k, x, y), int32_t(uint32_t(want)))
                << "plane " << k << " at " << x << "," << y;
            const int64_t value = want >> 20;
            outside += value < lo || value > hi;
          }
        }
        if (p.inside) {
          EXPECT_EQ(outside, 0) << "plane " << k;
        }
      }
    }
  }
}

} // namespace
