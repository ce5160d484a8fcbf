// The span routines against the pixel-by-pixel rule: every primitive of a
// table drawn both ways over the same VRAM, at scales 1 and 2, with every
// blend mode, mask setting, colour depth, texture window and kind of
// modulation, must leave the same pixels.
#include "tests/gpu/sw/sw_draw_fixture.h"

#include "gpu/sw/sw_raster.h"

#include <algorithm>
#include <random>
#include <string>

namespace {

constexpr int kPage4 = 8, kPage8 = 9 | 1 << 7, kPage15 = 10 | 2 << 7;
constexpr int kPages[3] = {kPage4, kPage8, kPage15};

class SwFastPath : public SwDrawTest {
 protected:
  void SetUp() override {
    SwDrawTest::SetUp();
    // Noise everywhere: textures, colour tables with transparent entries,
    // destinations with and without their mask bit.
    std::mt19937 rng(77);
    for (uint16_t &p : vram) p = uint16_t(rng());
  }

  // The target of a pass: the 1x VRAM, or the scaled buffer filled with
  // noise of its own. Its noise is kept to start every comparison from.
  RasterTarget target(int scale) {
    if (scale > 1) {
      sw_renderer_set_scale(scale);
      std::mt19937 rng(78);
      for (size_t i = 0; i < size_t(g_hr_w) * size_t(g_hr_h); ++i) g_hr[i] = uint16_t(rng());
    }
    RasterTarget t = sw_target_1x();
    if (scale > 1) sw_target_scaled(&t);
    noise.assign(t.buf, t.buf + size_t(t.width) * size_t(t.height));
    return t;
  }

  // The rows [y0, y1) of the target.
  std::vector<uint16_t> rows(const RasterTarget &t, int y0, int y1) const {
    return std::vector<uint16_t>(t.buf + size_t(y0) * size_t(t.width),
                                 t.buf + size_t(y1) * size_t(t.width));
  }
  void restore(const RasterTarget &t, int y0, int y1) const {
    std::copy(noise.begin() + ptrdiff_t(y0) * t.width, noise.begin() + ptrdiff_t(y1) * t.width,
              t.buf + size_t(y0) * size_t(t.width));
  }

  // Draws with both paths over the noise of rows [y0, y1), which hold
  // everything the primitive may draw, and compares them.
  template <class Draw>
  void compare(const RasterTarget &t, int y0, int y1, const std::string &what, Draw draw) {
    y0 = std::max(y0, 0);
    y1 = std::min(y1, t.height);
    restore(t, y0, y1);
    draw(SW_PATH_GENERAL);
    const std::vector<uint16_t> general = rows(t, y0, y1);
    restore(t, y0, y1);
    draw(SW_PATH_FAST);
    const std::vector<uint16_t> fast = rows(t, y0, y1);
    const size_t i =
        size_t(std::mismatch(fast.begin(), fast.end(), general.begin()).first - fast.begin());
    ASSERT_EQ(i, fast.size()) << what << ": first at " << i % size_t(t.width) << ","
                              << y0 + int(i / size_t(t.width)) << ", fast " << fast[i]
                              << " where the rule gives " << general[i];
    ++compared;
    drawn += general != std::vector<uint16_t>(noise.begin() + ptrdiff_t(y0) * t.width,
                                              noise.begin() + ptrdiff_t(y1) * t.width);
  }

  std::vector<uint16_t> noise;
  int compared = 0, drawn = 0;
};

SwVertex vertex(std::mt19937 &rng, int scale, int spread) {
  std::uniform_int_distribution<int> pos(-40, spread), ch(0, 255);
  return SwVertex{pos(rng) * scale,
                  (300 + pos(rng) / 3) * scale,
                  {ch(rng), ch(rng), ch(rng), ch(rng), ch(rng)}};
}

TEST_F(SwFastPath, EqualsThePixelByPixelRuleOverATableOfPrimitives) {
  std::mt19937 rng(5);
  for (const int scale : {1, 2}) {
    const RasterTarget t = target(scale);
    // Every blend mode with every mask setting, every depth with and
    // without a texture window, three kinds of modulation: each index
    // runs through all of them.
    for (int i = 0; i < 5 * 4 * 3 * 2 * 3; ++i) {
      const int blend = i % 5 - 1, mask = i / 5 % 4, depth = i / 20 % 3, window = i / 60 % 2,
                shade = i / 120 % 3;
      sw_set_semi_transparency(blend >= 0, blend < 0 ? 0 : blend);
      sw_set_mask_bits(mask & 1, mask >> 1);
      sw_set_texture_window(window ? 0x3 | 0x2 << 5 | 0x1 << 10 | 0x1 << 15 : 0);
      sw_set_color_modulation(shade == 0 ? 128 : 200, shade == 0 ? 128 : 40, shade == 0 ? 128 : 255,
                              shade == 2);
      const std::string what = "scale " + std::to_string(scale) + " case " + std::to_string(i);
      // Wide triangles make spans longer than a chunk; thin ones steep
      // planes.
      const int spread = i % 7 == 0 ? 700 / scale : 120;
      const SwVertex v[3] = {vertex(rng, scale, spread), vertex(rng, scale, spread),
                             vertex(rng, scale, spread)};
      const int page = kPages[depth];
      std::uniform_int_distribution<int> clut(0, 63), row(400, 511);
      const int cx = clut(rng) * 16, cy = row(rng);
      const int ty0 = std::min({v[0].y, v[1].y, v[2].y}), ty1 = std::max({v[0].y, v[1].y, v[2].y});
      compare(t, ty0, ty1, what + " flat",
              [&](SwPath p) { raster_flat_triangle(&t, v, 0x2A55, p); });
      compare(t, ty0, ty1, what + " gouraud", [&](SwPath p) { raster_gouraud_triangle(&t, v, p); });
      compare(t, ty0, ty1, what + " textured",
              [&](SwPath p) { raster_textured_triangle(&t, v, cx, cy, page, p); });
      compare(t, ty0, ty1, what + " shaded", [&](SwPath p) {
        raster_shaded_textured_triangle(&t, v, cx, cy, page, shade == 2, p);
      });
      std::uniform_int_distribution<int> at(-20, 300), size(1, 300 / scale), uv(0, 255);
      const int x = at(rng) * scale, y = (300 + at(rng) / 4) * scale;
      const int w = size(rng) * scale, h = size(rng) / 4 * scale + 1;
      const int u = uv(rng), tv = uv(rng);
      compare(t, y, y + h, what + " rectangle",
              [&](SwPath p) { raster_flat_rect(&t, x, y, w, h, 0x8123, p); });
      compare(t, y, y + h, what + " sprite",
              [&](SwPath p) { raster_textured_rect(&t, x, y, w, h, u, tv, cx, cy, page, p); });
    }
  }
  // The table is no test when most primitives leave no trace.
  EXPECT_GT(drawn, compared * 9 / 10) << drawn << " of " << compared;
}

TEST_F(SwFastPath, PrimitivesDrawingIntoWhatTheyReadGivePixelByPixelResults) {
  // A textured triangle over its own texture page, and one over its own
  // colour table (which runs past column 1023): each later texel may read
  // what an earlier pixel of the same primitive wrote.
  const RasterTarget t = target(1);
  sw_set_color_modulation(128, 128, 128, 1);
  const SwVertex over_page[3] = {
      {512, 0, {0, 0, 0, 0, 0}}, {700, 10, {0, 0, 0, 255, 30}}, {530, 200, {0, 0, 0, 40, 255}}};
  compare(t, 0, 201, "over its page",
          [&](SwPath p) { raster_textured_triangle(&t, over_page, 0, 480, kPage15, p); });
  const SwVertex over_clut[3] = {
      {900, 470, {0, 0, 0, 0, 0}}, {1023, 478, {0, 0, 0, 255, 30}}, {950, 500, {0, 0, 0, 40, 255}}};
  compare(t, 470, 501, "over its colour table",
          [&](SwPath p) { raster_textured_triangle(&t, over_clut, 1008, 480, kPage8, p); });
  compare(t, 470, 490, "sprite over its colour table", [&](SwPath p) {
    raster_textured_rect(&t, 1000, 470, 24, 20, 0, 0, 1008, 480, kPage8, p);
  });
}

TEST_F(SwFastPath, SpansOfEveryLengthFromEveryTexelOfAWordGivePixelByPixelResults) {
  // Right triangles whose rows run from 40 pixels down to 1, so that spans
  // end inside a group of 8 and on its edge; u starts at each texel of a
  // 4-bit word (both halves of an 8-bit one); transparent texels and
  // colour-table entries sprinkled through the page; pixels stored as they
  // are and through the blending writer.
  for (int y = 0; y < 64; ++y)
    for (int x = 512; x < 768; ++x)
      if ((x * 7 + y) % 5 == 0) at(x, y) = 0;
  const int cx = 256, cy = 480;
  at(cx + 3, cy) = at(cx + 7, cy) = at(cx + 200, cy) = 0;
  const RasterTarget t = target(1);
  sw_set_mask_bits(0, 0);
  sw_set_texture_window(0);
  for (const int page : kPages)
    for (const int blend : {-1, 1})
      for (int u0 = 0; u0 < 4; ++u0) {
        sw_set_semi_transparency(blend >= 0, blend < 0 ? 0 : blend);
        sw_set_color_modulation(128, 128, 128, 1);
        const SwVertex v[3] = {{100, 300, {20, 90, 200, u0, 10}},
                               {140, 300, {250, 30, 60, u0 + 40, 10}},
                               {100, 340, {128, 128, 128, u0, 50}}};
        const std::string what = "page " + std::to_string(page) + " blend " +
                                 std::to_string(blend) + " u " + std::to_string(u0);
        compare(t, 300, 341, what + " textured",
                [&](SwPath p) { raster_textured_triangle(&t, v, cx, cy, page, p); });
        compare(t, 300, 341, what + " shaded", [&](SwPath p) {
          raster_shaded_textured_triangle(&t, v, cx, cy, page, 0, p);
        });
      }
  EXPECT_EQ(drawn, compared);
}

TEST_F(SwFastPath, SpansEndingAtOrNearTheRowsEndGivePixelByPixelResults) {
  // Triangles and sprites whose right edge lies 0-9 pixels before the
  // row's last column, over rows of every length up to 40, in the middle
  // of the target and on its last rows: the last group of a span goes
  // whole where the row has room for it, as half a group where four
  // pixels or fewer are left and the row has room for four, pixel by
  // pixel where it has not; the pixels past the span keep their noise
  // either way.
  for (const int scale : {1, 2}) {
    const RasterTarget t = target(scale);
    sw_set_mask_bits(0, 0);
    sw_set_texture_window(0);
    sw_set_color_modulation(200, 40, 255, 0);
    for (int gap = 0; gap < 10; ++gap)
      for (const int blend : {-1, 2})
        for (const int y : {300 * scale, t.height - 40}) {
          sw_set_semi_transparency(blend >= 0, blend < 0 ? 0 : blend);
          const int end = t.width - gap;
          const SwVertex v[3] = {{end - 40, y, {20, 90, 200, 3, 10}},
                                 {end, y, {250, 30, 60, 43, 10}},
                                 {end, y + 40, {128, 128, 128, 43, 50}}};
          const std::string what = "scale " + std::to_string(scale) + " gap " +
                                   std::to_string(gap) + " blend " + std::to_string(blend) + " y " +
                                   std::to_string(y);
          compare(t, y, y + 41, what + " gouraud",
                  [&](SwPath p) { raster_gouraud_triangle(&t, v, p); });
          compare(t, y, y + 41, what + " flat",
                  [&](SwPath p) { raster_flat_triangle(&t, v, 0x2A55 | (gap & 1) << 15, p); });
          for (const int page : kPages) {
            const std::string at = what + " page " + std::to_string(page);
            compare(t, y, y + 41, at + " textured",
                    [&](SwPath p) { raster_textured_triangle(&t, v, 256, 480, page, p); });
            compare(t, y, y + 41, at + " shaded", [&](SwPath p) {
              raster_shaded_textured_triangle(&t, v, 256, 480, page, 0, p);
            });
            const int sy = y + 40 - 2 * scale;
            for (const int w : {1, 4, 5, 8, 12, 13})
              compare(t, sy, sy + 2 * scale, at + " sprite " + std::to_string(w), [&](SwPath p) {
                raster_textured_rect(&t, end - w * scale, sy, w * scale, 2 * scale, 7, 9, 256, 480,
                                     page, p);
              });
          }
        }
  }
  EXPECT_EQ(drawn, compared);
}

TEST_F(SwFastPath, SliversWithColoursSwingingOverTheirWholeRangeGivePixelByPixelResults) {
  // Tall triangles 1-9 pixels wide whose vertex colours go from 0 to 255
  // and back, so that the colour planes are as steep as they come and the
  // lanes past each short span run far out of range; textures left as
  // they are (128, or raw) and modulated; opaque and blended, at two
  // scales and each depth.
  struct Modulation {
    int r, g, b, raw;
  };
  const Modulation modulations[] = {{128, 128, 128, 0}, {128, 128, 128, 1}, {128, 128, 127, 0},
                                    {255, 0, 128, 0}};
  for (const int scale : {1, 2}) {
    const RasterTarget t = target(scale);
    sw_set_mask_bits(0, 0);
    sw_set_texture_window(0);
    for (int width = 1; width < 10; ++width)
      for (const int blend : {-1, 0}) {
        sw_set_semi_transparency(blend >= 0, 0);
        const int x = 200 * scale + width, y = 300 * scale;
        const SwVertex v[3] = {{x, y, {0, 255, 0, 5, 7}},
                               {x + width * scale, y + 3 * scale, {255, 0, 255, 60, 9}},
                               {x + width * scale / 2, y + 60 * scale, {0, 255, 0, 30, 200}}};
        const std::string what = "scale " + std::to_string(scale) + " width " +
                                 std::to_string(width) + " blend " + std::to_string(blend);
        compare(t, y, y + 61 * scale, what + " gouraud",
                [&](SwPath p) { raster_gouraud_triangle(&t, v, p); });
        for (const Modulation &m : modulations) {
          sw_set_color_modulation(m.r, m.g, m.b, m.raw);
          for (const int page : kPages) {
            const std::string at = what + " page " + std::to_string(page) + " modulation " +
                                   std::to_string(m.r) + "," + std::to_string(m.g) + "," +
                                   std::to_string(m.b) + " raw " + std::to_string(m.raw);
            compare(t, y, y + 61 * scale, at + " textured",
                    [&](SwPath p) { raster_textured_triangle(&t, v, 256, 480, page, p); });
            compare(t, y, y + 61 * scale, at + " shaded", [&](SwPath p) {
              raster_shaded_textured_triangle(&t, v, 256, 480, page, m.raw, p);
            });
            compare(t, y, y + 2 * scale, at + " sprite", [&](SwPath p) {
              raster_textured_rect(&t, x, y, width * scale, 2 * scale, 7, 9, 256, 480, page, p);
            });
          }
        }
      }
  }
  EXPECT_EQ(drawn, compared);
}

TEST_F(SwFastPath, LanesPastShortSpansOverTheLastPagesGivePixelByPixelResults) {
  // Slivers 1-7 pixels wide whose u and v swing from 0 to 255 and back
  // across a pixel or two, read from the last page of VRAM's lower half at
  // each depth: the planes run far past the texture in the lanes after
  // each short span, which must neither change a pixel nor read outside
  // VRAM. With the vertices' colours swinging too, and with and without a
  // texture window.
  const int pages[3] = {15 | 16, 15 | 16 | 1 << 7, 15 | 16 | 2 << 7};
  const RasterTarget t = target(1);
  sw_set_mask_bits(0, 0);
  sw_set_semi_transparency(0, 0);
  sw_set_color_modulation(200, 40, 255, 0);
  for (int width = 1; width < 8; ++width)
    for (int window = 0; window < 2; ++window)
      for (const int page : pages) {
        sw_set_texture_window(window ? 0x3 | 0x2 << 5 | 0x1 << 10 | 0x1 << 15 : 0);
        const int x = 600, y = 300;
        const SwVertex v[3] = {{x, y, {0, 255, 0, 0, 255}},
                               {x + width, y + 2, {255, 0, 255, 255, 0}},
                               {x + width / 2, y + 50, {0, 255, 0, 0, 255}}};
        const std::string what = "width " + std::to_string(width) + " window " +
                                 std::to_string(window) + " page " + std::to_string(page);
        compare(t, y, y + 51, what + " textured",
                [&](SwPath p) { raster_textured_triangle(&t, v, 1008, 511, page, p); });
        compare(t, y, y + 51, what + " shaded", [&](SwPath p) {
          raster_shaded_textured_triangle(&t, v, 1008, 511, page, 0, p);
        });
      }
  EXPECT_EQ(drawn, compared);
}

TEST_F(SwFastPath, RowsOutsideTheClipAndSpansOverSeveralChunksGivePixelByPixelResults) {
  // Triangles leaning out of a clip rectangle, so that rows at the top, in
  // the middle and at the bottom are left empty while the planes step on
  // through them, and wide ones whose spans run over two or three chunks;
  // u stepping forwards, backwards and by more than one texel a pixel; a
  // colour table in the middle of VRAM and one running past column 1023;
  // every depth with and without a texture window, opaque, blended and
  // checking the mask, at two scales. The rows marked changed must be the
  // same as well.
  struct Shape {
    int x[3], y[3], u[3], clip_x1, clip_x2;
  };
  const Shape shapes[] = {
      // Leaning left out of the clip at its top and bottom rows, and in
      // its middle through a notch of the clip's right edge.
      {{250, 340, 250}, {300, 330, 380}, {0, 60, 10}, 300, 1023},
      {{330, 250, 330}, {300, 340, 380}, {200, 10, 90}, 0, 300},
      // Wide: u forwards one texel a pixel and more, backwards.
      {{0, 1000, 500}, {300, 310, 330}, {0, 255, 128}, 0, 1023},
      {{-20, 700, 30}, {300, 304, 340}, {255, 0, 250}, 0, 1023},
      {{10, 620, 600}, {300, 301, 320}, {0, 250, 240}, 5, 610},
  };
  const int cluts[][2] = {{256, 480}, {1016, 500}};
  for (const int scale : {1, 2}) {
    RasterTarget t = target(scale);
    for (const Shape &sh : shapes)
      for (const auto &clut : cluts)
        for (int kind = 0; kind < 3 * 2 * 3; ++kind) {
          const int depth = kind % 3, window = kind / 3 % 2, out = kind / 6;
          sw_set_semi_transparency(out == 1, 1);
          sw_set_mask_bits(0, out == 2);
          sw_set_texture_window(window ? 0x3 | 0x2 << 5 | 0x1 << 10 | 0x1 << 15 : 0);
          sw_set_color_modulation(200, 40, 255, 0);
          t.clip_x1 = sh.clip_x1 * scale;
          t.clip_x2 = (sh.clip_x2 + 1) * scale - 1;
          SwVertex v[3];
          for (int i = 0; i < 3; ++i)
            v[i] = SwVertex{sh.x[i] * scale,
                            sh.y[i] * scale,
                            {30 + 100 * i, 250 - 90 * i, 7 + 60 * i, sh.u[i], 20 + 50 * i}};
          const int y0 = 300 * scale, y1 = 381 * scale;
          const std::string what = "scale " + std::to_string(scale) + " shape " +
                                   std::to_string(&sh - shapes) + " clut " +
                                   std::to_string(clut[0]) + " kind " + std::to_string(kind);
          const auto marked = [&](const char *name, auto draw) {
            std::vector<uint64_t> masks[2];
            compare(t, y0, y1, what + " " + name, [&](SwPath p) {
              gpu_vram_dirty_set_tracking(1);
              gpu_vram_dirty_clear();
              draw(p);
              const uint64_t *m = gpu_vram_dirty_mask();
              masks[p == SW_PATH_FAST].assign(m, m + 8);
              gpu_vram_dirty_set_tracking(0);
            });
            EXPECT_EQ(masks[0], masks[1]) << what << " " << name << ": rows marked";
          };
          marked("gouraud", [&](SwPath p) { raster_gouraud_triangle(&t, v, p); });
          marked("textured", [&](SwPath p) {
            raster_textured_triangle(&t, v, clut[0], clut[1], kPages[depth], p);
          });
          marked("shaded", [&](SwPath p) {
            raster_shaded_textured_triangle(&t, v, clut[0], clut[1], kPages[depth], 0, p);
          });
        }
  }
  EXPECT_EQ(drawn, compared);
}

TEST_F(SwFastPath, RowsWhoseTexelsAreAllTransparentAreLeftUnmarked) {
  // A texture whose rows of texels go four transparent, four drawn, down
  // the page; triangles running down it a texel row a pixel row, one
  // narrow (spans of 1-60 pixels) and one wide (spans over two and three
  // chunks): every fourth run of rows writes nothing. The rows marked
  // changed are the rows written, whatever the depth, the texture window
  // (which leaves that bit of v alone), the kind of triangle and the way
  // pixels are written.
  for (int v = 0; v < 64; ++v)
    for (int x = 512; x < 896; ++x) at(x, v) = (v >> 2 & 1) ? 0 : uint16_t(at(x, v) | 0x1111);
  const int cx = 256, cy = 480;
  for (int i = 0; i < 256; ++i) at(cx + i, cy) = uint16_t(at(cx + i, cy) | 1);
  at(cx, cy) = 0;
  const RasterTarget t = target(1);
  struct Shape {
    int x1, u1;
  };
  for (const Shape sh : {Shape{160, 60}, Shape{700, 255}})
    for (int kind = 0; kind < 3 * 2 * 3; ++kind) {
      const int depth = kind % 3, window = kind / 3 % 2, out = kind / 6;
      sw_set_semi_transparency(out == 1, 0);
      sw_set_mask_bits(0, out == 2);
      sw_set_texture_window(window ? 0x3 | 0x2 << 5 | 0x1 << 10 | 0x1 << 15 : 0);
      sw_set_color_modulation(200, 40, 255, 0);
      const SwVertex v[3] = {{100, 300, {30, 250, 7, 0, 0}},
                             {sh.x1, 300, {130, 160, 67, sh.u1, 0}},
                             {100, 364, {230, 70, 127, 0, 64}}};
      const std::string what =
          "to " + std::to_string(sh.x1) + " kind " + std::to_string(kind);
      const auto marked = [&](const char *name, auto draw) {
        std::vector<uint64_t> masks[2];
        compare(t, 300, 365, what + " " + name, [&](SwPath p) {
          gpu_vram_dirty_set_tracking(1);
          gpu_vram_dirty_clear();
          draw(p);
          const uint64_t *m = gpu_vram_dirty_mask();
          masks[p == SW_PATH_FAST].assign(m, m + 8);
          gpu_vram_dirty_set_tracking(0);
        });
        EXPECT_EQ(masks[0], masks[1]) << what << " " << name << ": rows marked";
        // Row 300 + v is marked exactly when its texel row is drawn; the
        // last row, v 64, lies past the triangle.
        for (int y = 300; y < 364; ++y)
          EXPECT_EQ(masks[1][size_t(y) / 64] >> (y % 64) & 1, uint64_t((y - 300) >> 2 & 1) ^ 1)
              << what << " " << name << ": row " << y;
      };
      marked("textured",
             [&](SwPath p) { raster_textured_triangle(&t, v, cx, cy, kPages[depth], p); });
      marked("shaded", [&](SwPath p) {
        raster_shaded_textured_triangle(&t, v, cx, cy, kPages[depth], 0, p);
      });
    }
  EXPECT_EQ(drawn, compared);
}

TEST_F(SwFastPath, EveryByteOfA4BitPageReadsBothItsTexelsAsThePixelByPixelRule) {
  // A 4-bit page whose rows hold every byte value in turn, so that each
  // low and high nibble sits beside every other, over colour tables of
  // distinct entries, with no transparent entry, with entries 0 and 15
  // transparent, and one running past column 1023; u stepping forwards and
  // backwards one texel a pixel and more, with and without a texture
  // window, opaque and blended, raw and modulated.
  for (int v = 0; v < 256; ++v)
    for (int w = 0; w < 64; ++w)
      at(512 + w, v) = uint16_t((4 * w + v) % 256 | ((4 * w + v + 1) % 256) << 8);
  for (int i = 0; i < 16; ++i)
    at(256 + i, 480) = at((1016 + i) % 1024, 490) = rgb(i, 31 - i, 2 * i);
  at(256, 481) = at(271, 481) = 0;
  for (int i = 1; i < 15; ++i) at(256 + i, 481) = uint16_t(rgb(i, 3, 31 - i) | 0x8000);
  const RasterTarget t = target(1);
  sw_set_mask_bits(0, 0);
  const int cluts[][2] = {{256, 480}, {256, 481}, {1016, 490}};
  const int us[][3] = {{0, 255, 0}, {255, 0, 255}, {3, 200, 40}};
  for (const auto &clut : cluts)
    for (const auto &u : us)
      for (int kind = 0; kind < 2 * 2 * 2; ++kind) {
        const int window = kind % 2, blend = kind / 2 % 2, raw = kind / 4;
        sw_set_texture_window(window ? 0x3 | 0x2 << 5 | 0x1 << 10 | 0x1 << 15 : 0);
        sw_set_semi_transparency(blend, 0);
        sw_set_color_modulation(raw ? 128 : 200, 128, raw ? 128 : 64, raw);
        const SwVertex v[3] = {{100, 300, {30, 250, 7, u[0], 0}},
                               {355, 302, {130, 160, 67, u[1], 90}},
                               {110, 340, {230, 70, 127, u[2], 250}}};
        const std::string what = "clut " + std::to_string(clut[0]) + "," +
                                 std::to_string(clut[1]) + " u " + std::to_string(u[0]) +
                                 " kind " + std::to_string(kind);
        compare(t, 300, 341, what + " textured",
                [&](SwPath p) { raster_textured_triangle(&t, v, clut[0], clut[1], kPage4, p); });
        compare(t, 300, 341, what + " shaded", [&](SwPath p) {
          raster_shaded_textured_triangle(&t, v, clut[0], clut[1], kPage4, raw, p);
        });
      }
  EXPECT_EQ(drawn, compared);
}

TEST_F(SwFastPath, A4BitColourTableChangedBetweenTrianglesIsReadAsItNowStands) {
  // The same triangle over the same colour table again and again, one of
  // its entries changed in VRAM before each: to another colour, to the
  // transparent texel and back, in each half of the table; then the same
  // entries moved to another table position.
  const RasterTarget t = target(1);
  sw_set_mask_bits(0, 0);
  sw_set_texture_window(0);
  sw_set_semi_transparency(0, 0);
  sw_set_color_modulation(128, 128, 128, 1);
  const SwVertex v[3] = {{100, 300, {0, 0, 0, 0, 0}},
                         {300, 310, {0, 0, 0, 255, 20}},
                         {120, 340, {0, 0, 0, 30, 200}}};
  struct Change {
    int entry;
    uint16_t to;
  };
  const Change changes[] = {{0, 0x1234}, {7, 0}, {7, 0x7FFF}, {8, 0x8001}, {15, 0}, {15, 0x4210}};
  for (const int cx : {256, 512 + 64 * 3}) {
    const int cy = 500;
    for (int i = 0; i < 16; ++i) at(cx + i, cy) = rgb(i, 2 * i, 31 - i);
    for (const Change &ch : changes) {
      at(cx + ch.entry, cy) = ch.to;
      const std::string what = "clut " + std::to_string(cx) + " entry " +
                               std::to_string(ch.entry) + " to " + std::to_string(ch.to);
      compare(t, 300, 341, what,
              [&](SwPath p) { raster_textured_triangle(&t, v, cx, cy, kPage4, p); });
    }
  }
  EXPECT_EQ(drawn, compared);
}

TEST_F(SwFastPath, A4BitColourTableUnderChangingModulationsIsReadWithEachOfThem) {
  // One colour table, one triangle, drawn again and again under another
  // modulation each time, with shaded triangles over the same table in
  // between: what is kept of one table must never serve another
  // modulation. Entries modulating to black (and black with bit 15) are
  // still drawn; entry 0 is the transparent texel.
  const RasterTarget t = target(1);
  sw_set_mask_bits(0, 0);
  sw_set_texture_window(0);
  sw_set_semi_transparency(0, 0);
  const int cx = 256, cy = 500;
  for (int i = 0; i < 16; ++i) at(cx + i, cy) = rgb(i, 2 * i, 31 - i);
  at(cx, cy) = 0;
  at(cx + 1, cy) = 0x0001;
  at(cx + 9, cy) = 0x8000;
  at(cx + 10, cy) = 0x8421;
  const SwVertex v[3] = {{100, 300, {40, 200, 90, 0, 0}},
                         {300, 310, {250, 10, 128, 255, 20}},
                         {120, 340, {128, 128, 0, 30, 200}}};
  struct Mod {
    int r, g, b, raw;
  };
  const Mod mods[] = {{128, 128, 128, 1}, {200, 40, 255, 0}, {200, 40, 254, 0}, {0, 0, 0, 0},
                      {128, 128, 128, 0}, {64, 64, 64, 0},   {255, 255, 255, 0}, {200, 40, 255, 0}};
  for (const Mod &m : mods) {
    sw_set_color_modulation(m.r, m.g, m.b, m.raw);
    const std::string what = "modulation " + std::to_string(m.r) + "," + std::to_string(m.g) +
                             "," + std::to_string(m.b) + " raw " + std::to_string(m.raw);
    compare(t, 300, 341, what + " textured",
            [&](SwPath p) { raster_textured_triangle(&t, v, cx, cy, kPage4, p); });
    compare(t, 300, 341, what + " shaded", [&](SwPath p) {
      raster_shaded_textured_triangle(&t, v, cx, cy, kPage4, m.raw, p);
    });
  }
  EXPECT_EQ(drawn, compared);
}

TEST_F(SwFastPath, TrianglesWhoseVerticesShareAColourGivePixelByPixelResults) {
  // Gouraud and shaded textured triangles with one colour at all three
  // vertices (and, beside them, with one vertex a step off it), at scales
  // 1 and 2, every depth with and without a texture window, every blend
  // mode and mask setting: the pixel-by-pixel rule shades them per pixel.
  struct Colour {
    int r, g, b;
  };
  const Colour colours[] = {{128, 128, 128}, {200, 40, 255}, {0, 0, 0}, {255, 255, 255}, {7, 8, 9}};
  std::mt19937 rng(11);
  for (const int scale : {1, 2}) {
    const RasterTarget t = target(scale);
    for (int i = 0; i < 5 * 4 * 3 * 2; ++i) {
      const int blend = i % 5 - 1, mask = i / 5 % 4, depth = i / 20 % 3, window = i / 60 % 2;
      sw_set_semi_transparency(blend >= 0, blend < 0 ? 0 : blend);
      sw_set_mask_bits(mask & 1, mask >> 1);
      sw_set_texture_window(window ? 0x3 | 0x2 << 5 | 0x1 << 10 | 0x1 << 15 : 0);
      sw_set_color_modulation(90, 128, 200, 0);
      for (const Colour &c : colours)
        for (const int off : {0, 1}) {
          SwVertex v[3] = {vertex(rng, scale, 120), vertex(rng, scale, 120),
                           vertex(rng, scale, 120)};
          for (SwVertex &p : v) {
            p.attr[SW_ATTR_R] = c.r;
            p.attr[SW_ATTR_G] = c.g;
            p.attr[SW_ATTR_B] = c.b;
          }
          v[2].attr[SW_ATTR_G] ^= off;
          const std::string what = "scale " + std::to_string(scale) + " case " +
                                   std::to_string(i) + " colour " + std::to_string(c.r) + "," +
                                   std::to_string(c.g) + "," + std::to_string(c.b) + " off " +
                                   std::to_string(off);
          const int ty0 = std::min({v[0].y, v[1].y, v[2].y}),
                    ty1 = std::max({v[0].y, v[1].y, v[2].y});
          compare(t, ty0, ty1, what + " gouraud",
                  [&](SwPath p) { raster_gouraud_triangle(&t, v, p); });
          for (const int raw : {0, 1})
            compare(t, ty0, ty1, what + " shaded raw " + std::to_string(raw), [&](SwPath p) {
              raster_shaded_textured_triangle(&t, v, 256, 480, kPages[depth], raw, p);
            });
        }
    }
  }
  EXPECT_GT(drawn, compared * 9 / 10) << drawn << " of " << compared;
}

} // namespace
