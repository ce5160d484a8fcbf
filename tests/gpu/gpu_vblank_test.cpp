// The vertical blank: fields, split-screen ages, the present hand-off and
// the 24-bit display rules.
#include "gpu_fixture.h"

#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "gpu/gpu.h"
#include "gpu/gpu_vblank.h"

namespace {

using VBlank = GpuTest;

int s_presents = 0;
void count_present() { ++s_presents; }
// A present that asks for one more the first time it runs.
void present_and_rearm() {
  if (++s_presents == 1) gpu_vblank_arm_deferred_present();
}

TEST_F(VBlank, InterlacedTicksAlternateTheField) {
  gpu_write_gp1(0x08000000u | 1u << 5);
  std::vector<int> fields, lcf;
  for (int i = 0; i < 4; ++i) {
    gpu_vblank_tick();
    fields.push_back(g_gpu.interlace_field);
    lcf.push_back((int)(gpu_read_gpustat() >> 31));
  }
  EXPECT_EQ(fields, (std::vector<int>{0, 1, 0, 1}));
  EXPECT_EQ(lcf, (std::vector<int>{1, 0, 1, 0}));
  // Without interlace the field stays where GP1 0x08 put it.
  gpu_write_gp1(0x08000000u);
  gpu_vblank_tick();
  EXPECT_EQ(g_gpu.interlace_field, 0);
}

TEST_F(VBlank, TheTickRaisesLineZeroClearsThePollCountAndPresents) {
  s_presents = 0;
  gpu_set_vblank_callback(count_present);
  g_i_stat = 0;
  for (int i = 0; i < 5; ++i) gpu_read_gpustat();
  gpu_vblank_tick();
  gpu_set_vblank_callback(nullptr);
  EXPECT_EQ(s_presents, 1);
  EXPECT_EQ(g_i_stat & 1u, 1u);
  EXPECT_EQ(g_gpu.gpustat_poll_count, 0);
  gpu_vblank_tick(); // no callback: nothing to call
  EXPECT_EQ(s_presents, 1);
}

TEST_F(VBlank, ADeferredPresentFlushesUntilNoneIsArmed) {
  s_presents = 0;
  gpu_set_vblank_callback(present_and_rearm);
  gpu_vblank_flush_present(); // nothing pending
  EXPECT_EQ(s_presents, 0);
  gpu_vblank_arm_deferred_present();
  EXPECT_EQ(gpu_vblank_present_pending(), 1);
  gpu_vblank_flush_present();
  EXPECT_EQ(s_presents, 2);
  EXPECT_EQ(gpu_vblank_present_pending(), 0);
  gpu_vblank_arm_deferred_present();
  gpu_vblank_clear_deferred_present();
  gpu_vblank_flush_present();
  gpu_set_vblank_callback(nullptr);
  EXPECT_EQ(s_presents, 2);
}

struct Ages {
  int active, left, right;
  bool operator==(const Ages &) const = default;
};
void PrintTo(const Ages &a, std::ostream *os) {
  *os << "{" << a.active << ", " << a.left << ", " << a.right << "}";
}

Ages tick(u8 left, u8 right, u16 w, u16 h) {
  g_split_trace_this = SplitTrace{left, right, w, h};
  gpu_vblank_tick();
  Ages a{};
  gpu_vertical_split_debug(&a.active, &a.left, &a.right);
  EXPECT_EQ(a.active, gpu_last_frame_vertical_split_screen());
  return a;
}

TEST_F(VBlank, SplitScreenAgesCountFramesSinceEachHalfWasDrawn) {
  EXPECT_EQ(tick(0, 0, 0, 0), (Ages{0, 255, 255}));
  EXPECT_EQ(tick(1, 1, 320, 240), (Ages{1, 0, 0}));
  EXPECT_EQ(tick(0, 1, 320, 240), (Ages{1, 1, 0}));
  for (int i = 0; i < 6; ++i) tick(0, 1, 0, 0);
  EXPECT_EQ(tick(0, 1, 0, 0), (Ages{1, 8, 0}));
  EXPECT_EQ(tick(0, 1, 0, 0), (Ages{0, 9, 0}));
  // A new display size forgets both before this frame's halves count.
  EXPECT_EQ(tick(1, 0, 256, 240), (Ages{0, 0, 255}));
  EXPECT_EQ(tick(1, 0, 256, 240), (Ages{0, 0, 255}));
  // The record is cleared by each tick.
  EXPECT_EQ(g_split_trace_this.left_drawn, 0);
  for (int i = 0; i < 300; ++i) tick(0, 0, 0, 0);
  EXPECT_EQ(tick(0, 0, 0, 0), (Ages{0, 255, 255}));
  // A GPU reset forgets them too.
  tick(1, 1, 256, 240);
  gpu_write_gp1(0x00000000u);
  EXPECT_EQ(tick(0, 0, 0, 0), (Ages{0, 255, 255}));
}

// 24-bit mode on a 320-line display, after one height has been seen.
void enter_depth24() {
  gpu_write_gp1(0x08000000u | 1u << 4 | 1u);
  gpu_write_gp1(0x07000000u | 256u << 10 | 16u);
}

TEST_F(VBlank, AHeightChangeIn24BitHoldsThreePresentsAndForgetsTheSpan) {
  enter_depth24();
  g_gpu.s_d24_upload_x1 = 480;
  EXPECT_EQ(gpu_depth24_rgb_limit(0, 320), 320u);
  gpu_write_gp1(0x07000000u | 240u << 10 | 16u);
  EXPECT_EQ(g_gpu.s_d24_upload_x1, 0);
  EXPECT_EQ(gpu_depth24_rgb_limit(0, 320), 0u);
  // Uploads made during the hold leave the span alone.
  gp0({0xA0000000u, 0, 1u << 16 | 256u});
  for (int i = 0; i < 128; ++i) gpu_write_gp0(0);
  EXPECT_EQ(g_gpu.s_d24_upload_x1, 0);
  std::vector<int> held;
  for (int i = 0; i < 4; ++i) held.push_back(gpu_depth24_present_hold_tick());
  EXPECT_EQ(held, (std::vector<int>{1, 1, 1, 0}));
  gp0({0xA0000000u, 0, 1u << 16 | 256u});
  for (int i = 0; i < 128; ++i) gpu_write_gp0(0);
  EXPECT_EQ(g_gpu.s_d24_upload_x1, 256);
  // A loaded savestate ends a hold at once.
  gpu_write_gp1(0x07000000u | 200u << 10 | 16u);
  gpu_depth24_on_savestate_loaded();
  EXPECT_EQ(gpu_depth24_present_hold_tick(), 0);
}

TEST_F(VBlank, TheRowLimitCoversWhatTheUploadsReached) {
  struct Case {
    int depth24;
    s32 span;
    u32 x, count, want;
  } cases[] = {
      {0, 0, 0, 320, 320},          // 15-bit: whole row
      {1, 0, 0, 320, 0},            // no upload known
      {1, 480, 0, 0, 0},            // nothing asked
      {1, 480, 0, 400, 320},        // 960 bytes = 320 pixels
      {1, 480, 1024 + 0, 400, 320}, // x wraps at 1024
      {1, 480, 479, 400, 0},        // 2 bytes: no whole pixel
      {1, 480, 478, 400, 1},
      {1, 480, 480, 400, 0},
      {1, 480, 100, 50, 50},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.depth24 << " span " << c.span << " x " << c.x);
    g_gpu.display_depth = c.depth24;
    g_gpu.s_d24_upload_x1 = c.span;
    EXPECT_EQ(gpu_depth24_rgb_limit(c.x, c.count), c.want);
  }
}

TEST_F(VBlank, TwentyFourBitRowsReadThreeBytesAPixel) {
  // Line 10: bytes 0, 1, 2, ... from pixel 0; the last pixel of the line too.
  for (int x = 0; x < 1024; ++x)
    g_gpu_vram[10 * 1024 + x] = (u16)(((2 * x) & 0xFF) | ((2 * x + 1) & 0xFF) << 8);
  GpuDisplayInfo info{0, 5, 320, 240, 1, 0};
  u32 row[4] = {};
  gpu_depth24_present_row(&info, 5, row, 4);
  EXPECT_EQ(row[0], 0xFF000102u);
  EXPECT_EQ(row[3], 0xFF090A0Bu);
  EXPECT_EQ(gpu_display_pixel_argb(&info, 3, 5), 0xFF090A0Bu);
  // At display_x 1023 no whole pixel fits in the line: all opaque black.
  info.display_x = 1023;
  gpu_depth24_present_row(&info, 5, row, 4);
  for (u32 p : row) EXPECT_EQ(p, 0xFF000000u);
  EXPECT_EQ(gpu_display_pixel_argb(&info, 0, 5), 0xFF000000u);
  // One pixel before the end: the last whole pixel, then black.
  info.display_x = 1022;
  gpu_depth24_present_row(&info, 5, row, 2);
  EXPECT_EQ(row[0], 0xFFFCFDFEu);
  EXPECT_EQ(row[1], 0xFF000000u);
  // Rows wrap at line 512.
  info.display_x = 0;
  info.display_y = 511;
  gpu_depth24_present_row(&info, 11, row, 1);
  EXPECT_EQ(row[0], 0xFF000102u);
}

} // namespace
