/*
 * Feeds the software renderer's setters out-of-range, packed and combined arguments, then reads
 * the outcome from getters, the g_ globals or the RasterTarget a pass draws through. That state is
 * global, so the order of calls matters: setting the scale drops the current widened surface, and
 * the surface therefore has to be selected after it. sw_renderer_init resets the drawing state but
 * leaves the scale alone.
 */
#include "tests/gpu/sw/sw_fixture.h"

#include "gpu/sw/sw_state.h"
#include "gpu/sw/sw_target.h"
#include "gpu/sw/sw_wide.h"
#include "gpu/ws/ws_backdrop.h"

namespace {

using SwState = SwTest;

TEST_F(SwState, DrawAreaIsClampedNotReordered) {
  // The bounds are limited one by one to 0-1023 and 0-511, so an inverted area stays inverted: y1
  // ends at 511 and y2 at 0.
  sw_set_draw_area(-5, 600, 2000, -1);
  int x1, y1, x2, y2;
  sw_get_draw_area(&x1, &y1, &x2, &y2);
  EXPECT_EQ(x1, 0);
  EXPECT_EQ(y1, 511);
  EXPECT_EQ(x2, 1023);
  EXPECT_EQ(y2, 0);
}

TEST_F(SwState, ScaleIsClampedAndSizesTheScaledBuffer) {
  struct Case {
    int asked, scale;
  } cases[] = {{7, 4}, {0, 1}, {-3, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.asked);
    sw_renderer_set_scale(c.asked);
    EXPECT_EQ(sw_renderer_scale(), c.scale);
    EXPECT_EQ(g_hr != nullptr, c.scale > 1);
    // The sizes hold at scale 1 too, where g_hr is null: 1024 x 512.
    EXPECT_EQ(g_hr_w, 1024 * c.scale);
    EXPECT_EQ(g_hr_h, 512 * c.scale);
  }
}

TEST_F(SwState, ScaleChangeDropsTheOldPictureAndTheWidenedSurfaces) {
  sw_renderer_set_scale(2);
  sw_fill_rect(0, 0, 16, 1, 0x1234);
  sw_wide_configure(424, 52);
  sw_wide_set_target(0);
  ASSERT_NE(g_wide_cur, nullptr);
  // Asking for the scale already in use still rebuilds the buffer and drops the surfaces, while
  // the configured width of 424 survives.
  sw_renderer_set_scale(2);
  EXPECT_EQ(g_hr[0], 0); // the new buffer starts black
  EXPECT_EQ(g_wide_cur, nullptr);
  for (int i = 0; i < SW_WIDE_SLOTS; ++i) EXPECT_EQ(g_wide_base[i], -1);
  EXPECT_EQ(sw_wide_width(), 424);
}

TEST_F(SwState, InitResetsDrawingStateButKeepsTheScale) {
  sw_renderer_set_scale(3);
  sw_set_draw_area(10, 10, 20, 20);
  sw_set_semi_transparency(1, 7);
  EXPECT_EQ(g_semi_trans_mode, 3);
  sw_set_mask_bits(1, 1);
  sw_set_texture_window(0xFFFFF);
  sw_set_color_modulation(255, 9, 0x1FE, 1);
  EXPECT_EQ(g_mod_r, 255);
  EXPECT_EQ(g_mod_g, 9) << "all 8 bits are kept";
  EXPECT_EQ(g_mod_b, 0xFE); // only the low byte counts
  sw_set_texture_filter(5);
  EXPECT_EQ(sw_texture_filter(), 1);

  sw_renderer_init(vram.data());
  EXPECT_EQ(sw_renderer_scale(), 3);
  EXPECT_NE(g_hr, nullptr);
  const RasterTarget t = sw_target_1x();
  EXPECT_EQ(t.clip_x1, 0);
  EXPECT_EQ(t.clip_y1, 0);
  EXPECT_EQ(t.clip_x2, 1023);
  EXPECT_EQ(t.clip_y2, 511);
  EXPECT_EQ(g_semi_trans_enabled | g_semi_trans_mode | g_mask_set_bit | g_mask_check_bit, 0);
  EXPECT_EQ(g_tw_mask_x | g_tw_mask_y | g_tw_off_x | g_tw_off_y, 0);
  EXPECT_EQ(g_mod_r + g_mod_g + g_mod_b, 3 * 128);
  EXPECT_EQ(g_raw_texture | g_texture_filter, 0);
}

TEST_F(SwState, TextureWindowWordSplitsIntoFourFields) {
  // The fields are five bits wide, starting at bit 0. Bits 20-31 are set here to show that they do
  // not leak into g_tw_off_y.
  sw_set_texture_window(1u | 2u << 5 | 3u << 10 | 4u << 15 | 0xFFF00000u);
  EXPECT_EQ(g_tw_mask_x, 1);
  EXPECT_EQ(g_tw_mask_y, 2);
  EXPECT_EQ(g_tw_off_x, 3);
  EXPECT_EQ(g_tw_off_y, 4);
}

TEST_F(SwState, PerspectiveSetUpNeedsThreePositiveDepths) {
  const int before = sw_perspective_triangle_count();
  sw_set_perspective_triangle(1, 1.0f, 0.0f, 0.5f);
  EXPECT_EQ(g_perspective_valid, 0);
  EXPECT_EQ(g_perspective_q[1], 0.0f);
  // Positive depths are not enough: a first argument of 0 leaves the set-up invalid and the
  // counter unchanged.
  sw_set_perspective_triangle(0, 1.0f, 1.0f, 1.0f);
  EXPECT_EQ(g_perspective_valid, 0);
  EXPECT_EQ(sw_perspective_triangle_count(), before);
  sw_set_perspective_triangle(1, 1.0f, 0.25f, 0.5f);
  EXPECT_EQ(g_perspective_valid, 1);
  EXPECT_EQ(sw_perspective_triangle_count(), before + 1);
}

TEST_F(SwState, PrecisePositionsScaleRoundingHalfAwayFromZero) {
  struct Case {
    int p16, s, want;
  } cases[] = {
      {-0x18000, 2, -3}, // -1.5 px
      {0x14000, 2, 3},   // 1.25 px: 2.5 rounds up
      {-0x14000, 2, -3}, // -1.25 px: -2.5 rounds down
      {0x10000, 4, 4},   {0x7FFF, 1, 0},          {0x8000, 1, 1},
      {-0x8000, 1, -1},  {0x7FFFFFFF, 4, 131072}, // needs 64 bits
  };
  // Inputs carry 16 fractional bits: 0x14000 is 1.25, times 2 is 2.5, which gives 3, while 0x7FFF
  // is just under one half and gives 0.
  for (const Case &c : cases) EXPECT_EQ(sw_precise_scaled(c.p16, c.s), c.want) << c.p16;
  sw_set_precise_triangle(7, 1, 2, 3, 4, 5, 6);
  EXPECT_EQ(g_precise_valid, 1);
  EXPECT_EQ(g_precise_y16[2], 6);
}

TEST_F(SwState, PassTargetsFollowScaleDrawAreaAndWidenedSurface) {
  sw_set_draw_area(10, 20, 30, 40);
  RasterTarget t;
  EXPECT_EQ(sw_target_scaled(&t), 0);
  EXPECT_EQ(sw_target_wide(&t), 0);
  sw_renderer_set_scale(2);
  ASSERT_EQ(sw_target_scaled(&t), 1);
  EXPECT_EQ(t.width, 2048);
  EXPECT_EQ(t.clip_x1, 20);
  EXPECT_EQ(t.clip_y1, 40);
  // Clip bounds are inclusive, so the far edge is the last scaled pixel of its native one: 30 x 2
  // + 1 = 61.
  EXPECT_EQ(t.clip_x2, 61);
  EXPECT_EQ(t.clip_y2, 81);
  sw_wide_configure(424, 52);
  sw_wide_set_target(320);
  ASSERT_EQ(sw_target_wide(&t), 1);
  EXPECT_EQ(t.width, 848);
  EXPECT_EQ(t.height, 1024);
  EXPECT_EQ(t.clip_x1, 0); // margins lie outside the drawing area
  EXPECT_EQ(t.clip_x2, 847);
  EXPECT_EQ(t.clip_y1, 40);
  EXPECT_EQ(t.clip_y2, 81);
}

TEST_F(SwState, BackdropStretchAboutTheNativeCentre) {
  sw_wide_configure(424, 52);
  sw_wide_set_target(0); // native 320 pixels, centre 160
  struct Case {
    int pct, x, want;
  } cases[] = {
      {0, 160, 160},  {0, 0, -52},     {0, 320, 372}, // automatic: 424 / 320
      {150, 100, 70}, {150, 161, 162},                // 161.5 rounds away from zero
      {200, 0, -160},
  };
  // The result is 160 + (x - 160) x stretch: at 424 / 320, x = 0 gives 160 - 212 = -52; at 150
  // percent, x = 100 gives 160 - 90 = 70.
  for (const Case &c : cases) {
    g_ws_bd_stretch_pct = c.pct;
    EXPECT_EQ(sw_backdrop_stretch_x(c.x), c.want) << c.pct << " " << c.x;
  }
  // The percentage is a global, so the automatic setting is put back for tests that run later.
  g_ws_bd_stretch_pct = 0;
}

} // namespace
