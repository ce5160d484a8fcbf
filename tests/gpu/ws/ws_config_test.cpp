// Widescreen configuration, margins and the per-frame 4:3 decision.
#include "ws_fixture.h"

#include "gpu/gpu.h"
#include "gpu/gpu_vblank.h"
#include "gpu/ws/ws.h"
#include "gpu/ws/gpu_ws_config.h"
#include "gpu/ws/gpu_ws_state.h"

namespace {

// The overhang tests vary one vertex only; the other two stay at x 10 and 0, so x alone decides
// whether the triangle overhangs.
class WsConfig : public WsTest {
 protected:
  // A flat triangle whose left vertex lies at x.
  static void triangle_from(int x) { gp0({0x20FFFFFFu, xy(x, 0), xy(10, 0), xy(0, 10)}); }
};

TEST_F(WsConfig, XSquashRatioAndMargins) {
  EXPECT_EQ(gpu_ws_present_native_43(), 0) << "mode 0 never asks for 4:3";
  EXPECT_EQ(psx_ws_x_margin(), 0);
  gpu_ws_set_cull_guard_pixels(5);
  gpu_ws_set_activation_guard_pixels(7);
  wide(1);
  EXPECT_EQ(ws_xnum, 3);
  EXPECT_EQ(ws_xden, 4);
  // 16:9 shows 320 x 4/3 = 426 columns, 53 more on each side. The cull guard adds to both margins,
  // the activation guard only to the second.
  EXPECT_EQ(psx_ws_x_margin(), 53 + 5);
  EXPECT_EQ(psx_ws_activation_margin(), 53 + 5 + 7);

  // An aspect of 0:0 falls back to 4:3, where both margins are 0 in spite of the guards set above.
  gpu_ws_configure(0, 0, 0, 0, 1);
  EXPECT_EQ(g_ws.ws_cfg_num, 4);
  EXPECT_EQ(g_ws.ws_cfg_den, 3);
  EXPECT_EQ(ws_xnum, 1);
  EXPECT_EQ(ws_xden, 1);
  EXPECT_EQ(psx_ws_x_margin(), 0);
  EXPECT_EQ(psx_ws_activation_margin(), 0);

  // The guard is clamped to 0 to 256.
  gpu_ws_set_cull_guard_pixels(999);
  EXPECT_EQ(g_ws.ws_cull_guard_pixels, 256);
  gpu_ws_set_cull_guard_pixels(-3);
  EXPECT_EQ(g_ws.ws_cull_guard_pixels, 0);
}

TEST_F(WsConfig, NativeWideGeometry) {
  wide(2);
  EXPECT_EQ(ws_xnum, 1) << "no squash in native-wide";
  EXPECT_EQ(ws_native_wide_active(), 1);
  EXPECT_EQ(ws_nw_configured_offset(), 53);
  // Both sides together: 2 x 53 = 106, and 320 + 106 = 426.
  EXPECT_EQ(ws_nw_extra(), 106);
  EXPECT_EQ(ws_nw_present_width(), 426);
  EXPECT_EQ(psx_ws_x_margin(), 53);
  // A 4:3 frame keeps its width, but the cull margin stays.
  gpu_ws_set_full_2d(0);
  EXPECT_EQ(gpu_ws_present_native_43(), 1);
  EXPECT_EQ(ws_nw_extra(), 0);
  EXPECT_EQ(ws_nw_present_width(), 320);
  EXPECT_EQ(psx_ws_x_margin(), 53);
}

TEST_F(WsConfig, MarginOverrideZeroDisablesWidening) {
  for (int mode : {1, 2}) {
    wide(mode);
    // 0 is a real override that removes the margin; -1 lifts the override and the computed 53
    // returns.
    gpu_ws_set_margin_override(0);
    EXPECT_EQ(psx_ws_x_margin(), 0) << mode;
    EXPECT_EQ(psx_ws_activation_margin(), 0) << mode;
    gpu_ws_set_margin_override(-1);
    EXPECT_EQ(psx_ws_x_margin(), 53) << mode;
  }
}

TEST_F(WsConfig, GameplayGateDecidesAlone) {
  const u32 values[] = {7, 9};
  gpu_ws_set_gameplay_state_gate(0x80001000u, values, 2);
  put_word(0x1000, 5);
  wide(1); // full_2d on as well
  // The gate outranks full_2d and does not give way as frames pass. Here, in X-squash mode, a 4:3
  // frame also drops the cull margin to 0, unlike in native-wide.
  for (int f = 0; f < 3; ++f, next_frame()) EXPECT_EQ(gpu_ws_present_native_43(), 1) << f;
  EXPECT_EQ(psx_ws_x_margin(), 0);
  put_word(0x1000, 9);
  // The new value takes effect at once, without a frame step.
  EXPECT_EQ(gpu_ws_present_native_43(), 0);
  EXPECT_EQ(psx_ws_x_margin(), 53);
}

TEST_F(WsConfig, TwentyFourBitFrameIsAlwaysFourThree) {
  wide(1);
  EXPECT_EQ(gpu_ws_present_native_43(), 0);
  gpu_write_gp1(0x08000011u); // 320 wide, 24-bit
  next_frame();
  EXPECT_EQ(gpu_ws_present_native_43(), 1);
}

TEST_F(WsConfig, WidenedOnlyWithinSixFramesOfSustainedOverhang) {
  const u32 values[] = {1};
  gpu_ws_set_gameplay_state_gate(0x80001000u, values, 1);
  put_word(0x1000, 1);
  gpu_ws_configure(16, 9, 0, 0, 1);
  // An open gate and a wide aspect are not enough by themselves; polygons must also be seen beyond
  // the screen edge.
  EXPECT_EQ(gpu_ws_present_native_43(), 1) << "no overhang yet";
  // Three overhanging polygons a frame are not enough.
  for (int f = 0; f < 3; ++f, next_frame())
    for (int i = 0; i < 3; ++i) triangle_from(-100);
  EXPECT_EQ(gpu_ws_present_native_43(), 1);
  // Four in each of two consecutive frames are.
  for (int f = 0; f < 2; ++f) {
    // Step only between the two frames, so that the second one is still the current frame (age 0)
    // when the loop below starts.
    if (f) next_frame();
    // At -25 the vertex is one pixel past the allowance, the nearest position that counts.
    for (int i = 0; i < 4; ++i) triangle_from(-25);
  }
  for (int age = 0; age <= 6; ++age, next_frame())
    EXPECT_EQ(gpu_ws_present_native_43(), 0) << age;
  EXPECT_EQ(gpu_ws_present_native_43(), 1);
  // Polygons inside the 24-pixel allowance never count.
  for (int f = 0; f < 2; ++f, next_frame())
    for (int i = 0; i < 5; ++i) triangle_from(-24);
  EXPECT_EQ(gpu_ws_present_native_43(), 1);
}

TEST_F(WsConfig, SwitchesForceWideningWithoutOverhang) {
  gpu_ws_configure(16, 9, 0, 0, 1);
  EXPECT_EQ(gpu_ws_present_native_43(), 1) << "not gameplay";
  gpu_ws_set_gte_game_mode(1);
  // Game mode widens only while projections keep arriving: this one carries it through 45 further
  // frames.
  psx_ws_note_gte_project(3);
  EXPECT_EQ(gpu_ws_present_native_43(), 0);
  next_frame(45);
  EXPECT_EQ(gpu_ws_present_native_43(), 0);
  next_frame();
  EXPECT_EQ(gpu_ws_present_native_43(), 1) << "46 frames without projections";
  gpu_ws_set_gte_game_mode(0);
  gpu_ws_set_full_2d(1);
  EXPECT_EQ(gpu_ws_present_native_43(), 0);
}

TEST_F(WsConfig, GteProjectionCounts) {
  for (int i = 0; i < 16; ++i) psx_ws_note_gte_project(3);
  next_frame();
  for (int i = 0; i < 16; ++i) psx_ws_note_gte_project(3);
  next_frame();
  // 16 calls of 3 vertices make 48. This extra vertex belongs to the unfinished frame and must not
  // show in the reported count, which covers the last completed frame alone.
  psx_ws_note_gte_project(1);
  WsDebugInfo d;
  gpu_ws_get_debug(&d);
  EXPECT_EQ(d.gte_verts, 48u);
  EXPECT_EQ(d.last_world3d_frame, (u32)d.cur_frame - 1) << "the second of two 48-vertex frames";
  gpu_ws_get_debug(nullptr);
}

TEST_F(WsConfig, LocalViewportNeedsBothHalvesDrawn) {
  // The second argument picks the player: 1 is the right half, 0 the left.
  gpu_ws_set_netplay_local_viewport(1, 1);
  wide(2);
  EXPECT_EQ(gpu_ws_netplay_local_viewport_width(), 0) << "no split screen seen";
  int base = -1, half = 0, widened = 0, half_extra = 0;
  EXPECT_EQ(ws_local_viewport_layout(&base, &half, &widened, &half_extra), 0);
  // The game draws the left half, then the right half.
  gp0({0xE3000000u, 0xE4000000u | 239u << 10 | 159u});
  // The drawing-area commands hold x in the low 10 bits and y from bit 10, so these select x 0 to
  // 159 and then 160 to 319.
  gp0({0xE3000000u | 160u, 0xE4000000u | 239u << 10 | 319u});
  // The halves count as a split screen only after this ageing step, so it must run before the
  // layout is read.
  gpu_vblank_age_split_screen();
  ASSERT_EQ(ws_local_viewport_layout(&base, &half, &widened, &half_extra), 1);
  EXPECT_EQ(base, 160);
  EXPECT_EQ(half, 160);
  EXPECT_EQ(widened, 426) << "160 + 267 made even";
  // (426 - 160) / 2 = 133 on each side of the half, which also replaces 53 as the native-wide
  // offset.
  EXPECT_EQ(half_extra, 133);
  EXPECT_EQ(ws_disp_w(), 160);
  EXPECT_EQ(ws_nw_configured_offset(), 133);
  EXPECT_EQ(gpu_ws_netplay_local_viewport_base_x(), 160);
  gpu_ws_set_netplay_local_viewport(1, 0);
  EXPECT_EQ(gpu_ws_netplay_local_viewport_base_x(), 0) << "the left player";
  gpu_ws_set_netplay_local_viewport(0, 0);
}

} // namespace
