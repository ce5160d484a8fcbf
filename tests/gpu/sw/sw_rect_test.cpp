/*
 * Draws flat rectangles, sprites and wide-surface tiles, then checks which pixels changed in VRAM,
 * in the scaled copy and in the wide surface. Spans are half-open, first column and one past the
 * last, with {0, 0} for an empty row. The sprite tests read a texture page that their fixture
 * writes into VRAM beforehand, so expected pixels can be computed from texel coordinates.
 */
#include "tests/gpu/sw/sw_draw_fixture.h"

#include "gpu/sw/sw_raster.h"

namespace {

// The depth sits above the page number, so the two can be joined with |: 256 | 8 = 264.
constexpr int kDepth15 = 2 << 7;
constexpr int kPage8 = 8; // VRAM column 512

using SwRect = SwDrawTest;

TEST_F(SwRect, FlatRectKeepsToTheDrawingArea) {
  // The bottom edge belongs to the area: row 5 is drawn, row 6 is not.
  sw_set_draw_area(4, 2, 9, 5);
  sw_draw_flat_rect(0, 0, 8, 8, 0x801F); // bit 15 is kept when nothing blends
  EXPECT_EQ(spans(0, 7),
            (std::vector<Span>{{0, 0}, {0, 0}, {4, 8}, {4, 8}, {4, 8}, {4, 8}, {0, 0}}));
  EXPECT_EQ(at(4, 2), 0x801F);
  // Zero or negative sizes draw nothing; the different colour would show up at (5, 3).
  for (auto [w, h] : {std::pair{0, 4}, {4, 0}, {-3, 4}}) sw_draw_flat_rect(5, 3, w, h, 0x7FFF);
  EXPECT_EQ(at(5, 3), 0x801F);
  sw_set_draw_area(0, 0, 1023, 511);
  // Rows -3 to 1 are asked for, so just rows 0 and 1 remain.
  sw_draw_flat_rect(20, -3, 4, 5, 0x7FFF); // rows above VRAM are dropped
  EXPECT_EQ(spans(0, 3, 16, 16), (std::vector<Span>{{20, 24}, {20, 24}, {0, 0}}));
}

TEST_F(SwRect, FlatRectInTheWidePassFillsTheMarginsWhenItCoversThePicture) {
  scale2_wide();
  // The surface holds 52 extra columns on each side: 2 * (52 + 320 + 52) = 848.
  sw_draw_flat_rect(0, 10, 320, 2, 0x7FFF);
  for (int y = 20; y < 24; ++y) EXPECT_EQ(row_span(g_wide_cur, 848, y, 0, 848), Span(0, 848)) << y;
  EXPECT_EQ(row_span(g_wide_cur, 848, 24, 0, 848), Span(0, 0));
  EXPECT_EQ(hr_spans(20, 1, 0, 1024), (std::vector<Span>{{0, 640}}));
  sw_draw_flat_rect(10, 30, 20, 1, 0x7FFF);
  // Columns 10 to 29 are only shifted: 2 * (52 + 10) = 124 up to 2 * (52 + 30) = 164.
  EXPECT_EQ(wide_spans(60, 2, 0, 848), (std::vector<Span>{{124, 164}, {124, 164}}));
  // Short of the picture's right edge: shifted, not widened.
  sw_draw_flat_rect(0, 40, 319, 1, 0x7FFF);
  EXPECT_EQ(wide_spans(80, 1, 0, 848), (std::vector<Span>{{104, 742}}));
}

class SwSprite : public SwDrawTest {
 protected:
  void SetUp() override {
    SwDrawTest::SetUp();
    for (int v = 0; v < 256; ++v)
      for (int u = 0; u < 256; ++u) at(512 + u, v) = texel(u, v);
    // The last argument 1 selects raw texels, so the zero colour does not darken them and results
    // can be compared with texel() directly.
    sw_set_color_modulation(0, 0, 0, 1);
  }
  // Never 0, so each drawn texel counts as a set pixel, and at most 0x4000, so bit 15 stays clear.
  // Rows repeat every 64.
  static uint16_t texel(int u, int v) { return uint16_t(1 + u + 256 * (v & 63)); }
};

TEST_F(SwSprite, AtScale2EachTexelBecomesA2x2Block) {
  sw_renderer_set_scale(2);
  sw_draw_textured_rect(100, 300, 16, 16, 7, 9, 0, 0, kDepth15 | kPage8);
  for (int i = 0; i < 16; ++i)
    for (int j = 0; j < 16; ++j) {
      ASSERT_EQ(at(100 + j, 300 + i), texel(7 + j, 9 + i)) << j << "," << i;
      for (int b = 0; b < 4; ++b)
        ASSERT_EQ(hr(200 + 2 * j + (b & 1), 600 + 2 * i + (b >> 1)), texel(7 + j, 9 + i))
            << j << "," << i;
    }
  // The counted area reaches 4 pixels beyond the sprite on each side, so spilling would raise the
  // count.
  EXPECT_EQ(count(g_hr, g_hr_w, 196, 596, 40, 40), 32 * 32);
}

TEST_F(SwSprite, TextureCoordinatesWrapAt256) {
  sw_draw_textured_rect(0, 300, 16, 2, 248, 255, 0, 0, kDepth15 | kPage8);
  EXPECT_EQ(at(7, 300), texel(255, 255));
  EXPECT_EQ(at(8, 300), texel(0, 255));
  EXPECT_EQ(at(8, 301), texel(0, 0));
}

TEST_F(SwSprite, BilinearClampTable) {
  // The limits are lowest u, lowest v, highest u, highest v. A span that passes 255 gets the full
  // 0 to 255, as its texels wrap; 240 + 16 ends exactly at 255 and keeps its own limits.
  sw_set_texture_filter(1);
  struct Case {
    int u, w, v, h;
    int want[4];
  } cases[] = {
      {248, 16, 0, 8, {0, 0, 255, 7}}, // 248 .. 263 crosses the 256 edge
      {16, 16, 32, 1, {16, 32, 31, 32}},
      {240, 16, 250, 6, {240, 250, 255, 255}},
  };
  for (const Case &c : cases) {
    sw_draw_textured_rect(0, 300, c.w, c.h, c.u, c.v, 0, 0, kDepth15 | kPage8);
    EXPECT_EQ((std::vector<int>(g_uv_lim, g_uv_lim + 4)), (std::vector<int>(c.want, c.want + 4)))
        << "u " << c.u << " w " << c.w;
  }
  // Stretched spans leave out their end texel, at the low side when they
  // run backwards.
  sw_draw_textured_rect_scaled(0, 300, 8, 8, 40, 8, 8, 40, 0, 0, kDepth15 | kPage8);
  EXPECT_EQ((std::vector<int>(g_uv_lim, g_uv_lim + 4)), (std::vector<int>{9, 8, 40, 39}));
}

TEST_F(SwSprite, StretchedSpansAreResampledAndMirrored) {
  // u runs from 16 down towards 0: pixel 0 takes texel 16, pixel 15 takes texel 1, and texel 0 is
  // left out.
  sw_draw_textured_rect_scaled(0, 300, 16, 1, 16, 0, 0, 1, 0, 0, kDepth15 | kPage8);
  for (int j = 0; j < 16; ++j) EXPECT_EQ(at(j, 300), texel(16 - j, 0)) << j;
  sw_draw_textured_rect_scaled(0, 310, 32, 4, 0, 0, 16, 2, 0, 0, kDepth15 | kPage8);
  for (int j = 0; j < 32; ++j) EXPECT_EQ(at(j, 310), texel(j / 2, 0)) << j;
  EXPECT_EQ(at(5, 312), texel(2, 1));
  sw_draw_textured_rect_scaled(0, 320, 0, 4, 0, 0, 16, 2, 0, 0, kDepth15 | kPage8);
  EXPECT_EQ(count_vram(0, 320, 64, 4), 0);
}

TEST_F(SwSprite, SpritesShiftIntoTheWideSurface) {
  scale2_wide();
  sw_draw_textured_rect(-8, 300, 16, 1, 0, 0, 0, 0, kDepth15 | kPage8);
  // The 8 columns left of VRAM are cut off, but the texture still advances over them, so column 0
  // shows u = 8.
  EXPECT_EQ(at(0, 300), texel(8, 0));
  EXPECT_EQ(hr(0, 600), texel(8, 0));
  // Column -8 is 2 * (52 - 8) = 88 in the surface.
  EXPECT_EQ(wide_spans(600, 2, 0, 256), (std::vector<Span>{{88, 120}, {88, 120}}));
  EXPECT_EQ(wide(88, 600), texel(0, 0));
  EXPECT_EQ(wide(119, 601), texel(15, 0));
}

TEST_F(SwSprite, TilesGoIntoTheWideSurfaceOnlyWithinTheirPicture) {
  sw_wide_emit_tile(0, 0, 0, 0, 0, 0, 0, kDepth15 | kPage8, 0x808080, 0, 0, 1);
  EXPECT_EQ(count_vram(0, 0, 64, 64), 0) << "no surface, nothing drawn";
  scale2_wide();
  sw_set_draw_area(100, 100, 200, 200); // does not limit tiles
  // The tile would reach row 487, but the picture starting at row 240 ends before row 480, so 8 of
  // its 16 rows remain. The mode given as 6 ends up as 2, which is 6 & 3.
  sw_wide_emit_tile(240, -10, 472, 4, 0, 0, 0, kDepth15 | kPage8, 0x404040, 1, 6, 0);
  EXPECT_EQ(g_mod_r, 0x40);
  EXPECT_EQ(g_raw_texture, 0);
  EXPECT_EQ(g_semi_trans_enabled, 1);
  EXPECT_EQ(g_semi_trans_mode, 2);
  // Rows 2 * 472 .. 2 * 480 - 1 of the picture at row 240; column
  // 2 * (-10 + 52) = 84.
  EXPECT_EQ(wide_spans(2 * 472, 1, 0, 256), (std::vector<Span>{{84, 116}}));
  EXPECT_EQ(wide_spans(2 * 480 - 1, 2, 0, 256), (std::vector<Span>{{84, 116}, {0, 0}}));
  // The 256 x 256 nonzero texels of the fixture's page are subtracted, so any other set pixel
  // shows.
  EXPECT_EQ(count_vram(0, 0, 1024, 512) - 256 * 256, 0) << "VRAM untouched";
  EXPECT_EQ(count(g_hr, g_hr_w, 0, 0, g_hr_w, g_hr_h), 0);
}

} // namespace
