// Widescreen draw-time transforms, sprite tags and backdrop classification.
#include "ws_fixture.h"

#include "core/cpu/cpu.h"
#include "gpu/draw/draw.h"
#include "gpu/ws/ws.h"
#include "gpu/ws/gpu_ws_config.h"
#include "gpu/ws/gpu_ws_draw.h"
#include "gpu/ws/ws_backdrop.h"

namespace {

using WsDraw = WsTest;

// Builds the record expected from the draw backend, so that one EXPECT_EQ compares the name and
// the whole argument list.
GrCall call(const char *op, std::initializer_list<int> args) { return {op, args}; }

// At 16:9 a 4:3 picture is shown 4/3 too wide, so distances from the anchor shrink to 3/4: 0 lies
// 160 left of the anchor, 160 becomes 120, and the result is 40. Results are rounded, not cut off:
// 162 gives 161.5 and lands on 162.
TEST_F(WsDraw, SquashAboutAnAnchor) {
  wide(1);
  struct Case {
    int x, want;
  } xs[] = {{0, 40}, {320, 280}, {160, 160}, {161, 161}, {159, 159}, {162, 162}};
  for (const Case &c : xs) EXPECT_EQ(gpu_draw_squash_x(c.x, 160), c.want) << c.x;
  EXPECT_EQ(gpu_draw_squash_w(16), 12);
  // 3/4 of a pixel rounds up to 1, so a sprite one pixel wide does not vanish.
  EXPECT_EQ(gpu_draw_squash_w(1), 1);
}

// The sprite covers 300 .. 308, so its pivot is the right edge: the distance 320 - 300 = 20
// becomes 15 and x becomes 305. The new x comes back through the pointer, the new width (8 * 3/4 =
// 6) as the return value.
TEST_F(WsDraw, HudSpritePivotsOnTheNearestEdge) {
  gpu_ws_set_full_2d(1);
  gpu_ws_configure(16, 9, 0, 1, 1);
  int x = 300;
  EXPECT_EQ(ws_sprt_fixed_transform(&x, 50, 8), 6);
  EXPECT_EQ(x, 305);
  EXPECT_EQ(ws_hud_pivot(8, 8), 0);
  // The span 150 .. 170 has its middle at 160, so it pivots on the centre of the screen instead of
  // an edge.
  EXPECT_EQ(ws_hud_pivot(150, 20), 160);
  // The GP0 command draws the 8 texels 6 pixels wide at 305.
  gp0({0x74808080u, xy(300, 50), uv(0, 0)});
  const GrCall d = draws().back();
  ASSERT_GE(d.args.size(), 4u);
  EXPECT_EQ(d.args[0], 305);
  EXPECT_EQ(d.args[2], 6);
  // Shown at 4:3 nothing moves.
  gpu_ws_set_full_2d(0);
  // The first call moved x, so it is set again. A return of 0 means that no transform applies and
  // x is left as it was.
  x = 300;
  EXPECT_EQ(ws_sprt_fixed_transform(&x, 50, 8), 0);
  EXPECT_EQ(x, 300);
}

// 240 lines at 16:9 hold 426 whole pixels, 106 more than 320, which leaves 53 on either side. A
// span at the left moves by -53, one at the right by 53, and the middle one stays.
TEST_F(WsDraw, NativeWideHudShift) {
  wide(2);
  EXPECT_EQ(ws_nw_hud_shift(8, 40), 0) << "HUD corners off";
  gpu_ws_set_nw_hud_corners(1);
  EXPECT_EQ(ws_nw_hud_shift(8, 40), -53);
  EXPECT_EQ(ws_nw_hud_shift(140, 40), 0);
  EXPECT_EQ(ws_nw_hud_shift(272, 40), 53);
  gpu_ws_set_nw_hud_corners(0);
  // A packet range applies the shift to its own commands only.
  gpu_ws_set_nw_left_hud_packet_range(0x80010000u, 0x80010100u);
  // The range was given with segment bits and the source address has none, yet they match: the
  // comparison is made on physical addresses.
  g_gpu.gp0_cmd_source_addr = 0x10040;
  EXPECT_EQ(ws_nw_hud_shift(8, 40), -53);
  // The end of the range is exclusive.
  g_gpu.gp0_cmd_source_addr = 0x10100;
  EXPECT_EQ(ws_nw_hud_shift(8, 40), 0);
  // This value stands for a command without a source address, which no range can claim.
  g_gpu.gp0_cmd_source_addr = 0xFFFFFFFFu;
  EXPECT_EQ(ws_nw_hud_shift(8, 40), 0);
}

// The wide picture starts at -53 and is 426 wide. The last argument is the colour at 15 bits: red
// 0x30, green 0x20 and blue 0x10 lose their low three bits and become 6 | 4 << 5 | 2 << 10 =
// 0x886.
TEST_F(WsDraw, FullScreenFlatQuadIsWidened) {
  wide(2);
  gp0({0x28102030u, xy(0, 0), xy(320, 0), xy(0, 240), xy(320, 240)});
  EXPECT_EQ(draws().back(), call("draw_flat_rect", {-53, 0, 426, 240, 0x886}));
  int x = 10, w = 300;
  ws_expand_fullscreen_rect(&x, 0, &w, 240);
  EXPECT_EQ(x, 10) << "not the whole display";
  EXPECT_EQ(w, 300);
}

TEST_F(WsDraw, BackdropQuadStretchesToTheWideEdges) {
  wide(2);
  int xs[4] = {0, 320, 0, 320};
  const int ys[4] = {0, 0, 240, 240};
  ws_nw_backdrop_stretch_quad(xs, ys);
  // The array is still unchanged here, so the call after the switch starts from the same corners.
  EXPECT_EQ(xs[0], 0) << "backdrop stretch off";
  gpu_ws_set_nw_backdrop(1);
  ws_nw_backdrop_stretch_quad(xs, ys);
  EXPECT_EQ(std::vector<int>(xs, xs + 4), (std::vector<int>{-53, 373, -53, 373}));
  int short_xs[4] = {0, 320, 0, 320};
  const int short_ys[4] = {0, 0, 63, 63};
  ws_nw_backdrop_stretch_quad(short_xs, short_ys);
  EXPECT_EQ(short_xs[1], 320) << "under 64 lines";
}

// The bounds are inclusive: -53 + 426 - 1 = 372. The right bound is also the return value.
TEST_F(WsDraw, WidenedDrawAreaClip) {
  wide(2);
  gp0({0xE3000000u, 0xE4000000u | 239u << 10 | 319u});
  int left = 0, right = 0;
  EXPECT_EQ(draw_area_host_x_bounds(&left, &right), 372);
  EXPECT_EQ(left, -53);
  gpu_ws_set_full_2d(0);
  EXPECT_EQ(draw_area_host_x_bounds(&left, &right), 319);
  EXPECT_EQ(left, 0);
}

// A quad qualifies when its vertices are the four different corners of an upright rectangle.
TEST_F(WsDraw, AxisAlignedQuads) {
  struct Case {
    int xs[4], ys[4], want;
  } cases[] = {
      {{0, 10, 0, 10}, {0, 0, 10, 10}, 1},
      {{10, 0, 10, 0}, {10, 10, 0, 0}, 1}, // any vertex order
      {{5, 10, 5, 0}, {0, 5, 10, 5}, 0},   // rotated square
      {{0, 10, 0, 0}, {0, 0, 10, 10}, 0},  // two equal vertices
  };
  for (const Case &c : cases) EXPECT_EQ(ws_axis_aligned_quad(c.xs, c.ys), c.want);
}

// The word that the tag code reads as its anchor; read_anchor returns it whatever the address, so
// no guest memory is needed.
u32 s_anchor_word = 0;
u32 read_anchor(u32) { return s_anchor_word; }

TEST_F(WsDraw, SpriteTagsAnchorTheirPacketForTwoFrames) {
  gpu_ws_set_full_2d(1);
  gpu_ws_configure(16, 9, 0x1F800100u, 0, 1);
  CPUState cpu{};
  cpu.read_word = read_anchor;
  s_anchor_word = 0x1234FFF0u; // low half -16
  // Register 4 is the first argument register of the MIPS calling convention and carries the
  // packet address.
  cpu.gpr[4] = 0x80020000u;
  psx_ws_sprite_tag(&cpu);
  s_anchor_word = 200;
  cpu.gpr[4] = 0x80030008u;
  psx_ws_sprite_tag(&cpu);
  int anchor = 0;
  // Keyed by the node header in front of the command, and by the command.
  g_gpu.gp0_cmd_source_addr = 0x20004;
  EXPECT_EQ(ws_tagged_anchor(&anchor), 1);
  EXPECT_EQ(anchor, -16);
  g_gpu.gp0_cmd_source_addr = 0x30008;
  EXPECT_EQ(ws_tagged_anchor(&anchor), 1);
  EXPECT_EQ(anchor, 200);
  // A lookup tries the command's own address and the word before it. 0x3000C finds the tag at
  // 0x30008; 0x30010 would need one at 0x30010 or 0x3000C.
  g_gpu.gp0_cmd_source_addr = 0x3000C;
  EXPECT_EQ(psx_ws_prim_is_tagged(), 1) << "header at 0x30008";
  g_gpu.gp0_cmd_source_addr = 0x30010;
  EXPECT_EQ(psx_ws_prim_is_tagged(), 0);
  next_frame(2);
  EXPECT_EQ(ws_game_mode(), 1) << "a tag in the last three frames is gameplay";
  g_gpu.gp0_cmd_source_addr = 0x30008;
  EXPECT_EQ(psx_ws_prim_is_tagged(), 1);
  next_frame();
  EXPECT_EQ(psx_ws_prim_is_tagged(), 0) << "three frames old";
  g_gpu.gp0_cmd_source_addr = 0xFFFFFFFFu;
  EXPECT_EQ(psx_ws_prim_is_tagged(), 0);
}

TEST_F(WsDraw, SpriteTagTableSurvivesAFullProbeWindow) {
  gpu_ws_configure(16, 9, 0x1F800100u, 0, 1);
  CPUState cpu{};
  cpu.read_word = read_anchor;
  // Twelve packets with the same home slot: the last ones replace the
  // youngest-eligible or home slot, nothing fails.
  for (u32 i = 0; i < 12; ++i) {
    s_anchor_word = i;
    cpu.gpr[4] = 0x10000u + i * 0x4000u;
    psx_ws_sprite_tag(&cpu);
  }
  // The twelfth packet was tagged last, so it must be found whichever older entry had to give way.
  g_gpu.gp0_cmd_source_addr = 0x10000u + 11 * 0x4000u;
  EXPECT_EQ(psx_ws_prim_is_tagged(), 1);
}

// The phase lasts from the start of a frame to its first shaded polygon. 0x20 is a flat triangle
// and keeps it, 0x30 is a Gouraud triangle and ends it, and a new frame starts it again.
TEST_F(WsDraw, PhaseBackdropUntilTheFirstGouraudPolygon) {
  gpu_ws_set_nw_phase_backdrop(1);
  gp0({0x20FFFFFFu, xy(0, 0), xy(10, 0), xy(0, 10)});
  EXPECT_EQ(psx_ws_prim_in_backdrop(), 1);
  gp0({0x30FFFFFFu, xy(0, 0), 0xFFu, xy(10, 0), 0xFFu, xy(0, 10)});
  EXPECT_EQ(psx_ws_prim_in_backdrop(), 0);
  next_frame();
  gp0({0x20FFFFFFu, xy(0, 0), xy(10, 0), xy(0, 10)});
  EXPECT_EQ(psx_ws_prim_in_backdrop(), 1);
  gpu_ws_set_nw_phase_backdrop(0);
  EXPECT_EQ(psx_ws_prim_in_backdrop(), 0) << "untagged";
}

TEST_F(WsDraw, BackdropDebugGateCountsMatches) {
  g_dbg_mode = 7;
  EXPECT_EQ(psx_ws_prim_in_backdrop(), 1);
  EXPECT_EQ(psx_ws_prim_in_backdrop(), 1);
  // The snapshot publishes the matches counted since the last one and starts again from zero, so a
  // second snapshot with no queries between them yields 0.
  psx_ws_dbg_gate_frame_snapshot();
  EXPECT_EQ(g_dbg_match_n, 2u);
  psx_ws_dbg_gate_frame_snapshot();
  EXPECT_EQ(g_dbg_match_n, 0u);
  g_dbg_mode = 99;
  EXPECT_EQ(psx_ws_prim_in_backdrop(), 0);
  g_dbg_mode = 0;
}

} // namespace
