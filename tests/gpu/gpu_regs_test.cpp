// GPUSTAT, GPUREAD, GP1 and the displayed area.
#include "gpu_fixture.h"

#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "gpu/gpu.h"
#include "gpu/renderer.h"
#include "tests/support/test_env.h"

namespace {

using GpuRegs = GpuTest;

GpuDisplayInfo display() {
  GpuDisplayInfo info;
  gpu_get_display_info(&info);
  return info;
}

TEST_F(GpuRegs, ResetShowsTheDisplayOffAt256x240) {
  // Bits 28, 26 and 23; bit 23 is the display-off bit, which agrees with info.disabled below.
  EXPECT_EQ(gpu_read_gpustat(), 0x14800000u);
  const GpuDisplayInfo info = display();
  EXPECT_EQ(info.display_x, 0);
  EXPECT_EQ(info.display_y, 0);
  EXPECT_EQ(info.width, 256);
  EXPECT_EQ(info.height, 240);
  EXPECT_EQ(info.depth24, 0);
  EXPECT_EQ(info.disabled, 1);
  // A null target is accepted; getting past the call is the whole check.
  gpu_get_display_info(nullptr);
}

// Width is the horizontal range over the mode's divider, cut to a multiple of 4: 0xC60 - 0x260 =
// 2560, and 2560 / 8 = 320, while 2560 / 7 = 365 becomes 364. It is capped at the mode's nominal
// width (4095 / 4 would be 1023, but 640 comes out) and never drops below 4 in these cases.
TEST_F(GpuRegs, DisplaySizeFollowsModeAndRanges) {
  struct Case {
    const char *what;
    u32 mode, h_range, v_range;
    s32 width, height;
  } cases[] = {
      {"320 mode, 0x260..0xC60", 0x08000001u, 0x06C60260u, 0x07040010u, 320, 240},
      {"x2 <= x1 keeps the nominal width", 0x08000001u, 0x06200C00u, 0x07040010u, 320, 240},
      {"368 mode, divider 7", 0x08000040u, 0x06C00200u, 0x07040010u, 364, 240},
      {"640 mode, range wider than 640", 0x08000003u, 0x06FFF000u, 0x07040010u, 640, 240},
      {"tiny range gives 4", 0x08000000u, 0x06001000u, 0x07040010u, 4, 240},
      {"PAL, lines 0..400", 0x08000008u, 0x06C00200u, 0x07064000u, 256, 288},
      {"PAL, lines 0..400, 480-line mode capped", 0x0800000Cu, 0x06C00200u, 0x07064000u, 256,
       512},
      {"NTSC 16..256 doubled", 0x08000004u, 0x06C00200u, 0x07040010u, 256, 480},
      {"empty vertical range gives 240", 0x08000000u, 0x06C00200u, 0x07000000u, 256, 240},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a reset, so no range or mode carries over from the one before.
    gpu_reset_state(0);
    gpu_write_gp1(c.mode);
    gpu_write_gp1(c.h_range);
    gpu_write_gp1(c.v_range);
    EXPECT_EQ(display().width, c.width);
    EXPECT_EQ(display().height, c.height);
  }
}

TEST_F(GpuRegs, StatusReportsEveryDisplayField) {
  gpu_write_gp1(0x03000000u); // display on
  gpu_write_gp1(0x080000FFu); // every mode bit
  gpu_write_gp1(0x04000002u); // DMA CPU to GP0
  // Bits 28 and 26 are the ones set after reset, and bit 23 is gone because the display is on. The
  // DMA direction 2 sits in bits 29 and 30 and raises bit 25 as well; the eight mode bits land in
  // bits 16 to 22 and bit 14.
  EXPECT_EQ(gpu_read_gpustat(), 0x1000000u * 0x14 + (1u << 25) + (2u << 29) + (0x7Fu << 16) +
                                    (1u << 14));
  const GpuDisplayInfo info = display();
  EXPECT_EQ(info.depth24, 1);
  EXPECT_EQ(info.disabled, 0);
}

TEST_F(GpuRegs, DisplayAreaKeepsTheLastFourDistinctFrameBuffers) {
  // The second 0 is already held and does not move 0 to the end of the list. The list is therefore
  // 0, 320, 640, 100 when 200 arrives, and 200 pushes out 0, the oldest entry, not 320.
  for (u32 x : {0u, 320u, 0u, 640u, 100u, 200u}) gpu_write_gp1(0x05000000u | x | (8u << 10));
  ASSERT_EQ(g_gpu.ws_fb_n, 4);
  EXPECT_EQ(std::vector<u32>(g_gpu.ws_fb_base, g_gpu.ws_fb_base + 4),
            (std::vector<u32>{320, 640, 100, 200}));
  gpu_write_gp1(0x05000000u | 640u);
  EXPECT_EQ(std::vector<u32>(g_gpu.ws_fb_base, g_gpu.ws_fb_base + 4),
            (std::vector<u32>{320, 640, 100, 200}))
      << "a held x changes nothing";
  EXPECT_EQ(display().display_x, 640);
  EXPECT_EQ(display().display_y, 0);
  gpu_write_gp1(0x05F80000u | 0x3FFu | (0x1FFu << 10)); // bits above y are ignored
  EXPECT_EQ(display().display_x, 0x3FF);
  EXPECT_EQ(display().display_y, 0x1FF);
}

TEST_F(GpuRegs, InformationCommandsFillTheReadLatch) {
  gp0({0xE2012345u, 0xE3000000u | 5u | (7u << 10), 0xE4000000u | 300u | (200u << 10),
       0xE5000000u | (0x7FFu) | (0x400u << 11)}); // offset -1, -1024
  // The order of the cases matters: sub-commands 6 and 0xF leave the latch alone, so each is
  // checked against the value the case before it put there. The last case shows that command byte
  // 0x1F answers like 0x10.
  struct Case {
    u32 sub;
    u32 latch;
  } cases[] = {
      {0x10000007u, 2},
      {0x10000006u, 2}, // unchanged
      {0x10000002u, 0x12345u},
      {0x10000003u, 5u | (7u << 10)},
      {0x10000004u, 300u | (200u << 10)},
      {0x10000005u, 0x7FFu | (0x400u << 11)},
      {0x1000000Fu, 0x7FFu | (0x400u << 11)}, // unchanged
      {0x1F000008u, 0},
  };
  for (const Case &c : cases) {
    gpu_write_gp1(c.sub);
    EXPECT_EQ(gpu_read_gpuread(), c.latch) << std::hex << c.sub;
  }
}

TEST_F(GpuRegs, VramToCpuReadAnswersTwoPixelsPerWordAndThenIdles) {
  for (int x = 0; x < 3; ++x) g_gpu_vram[10 * 1024 + 1021 + x] = (u16)(0x1110 + x);
  // 3 x 1 from (1021, 10): the third pixel is the last, so its word has 0 above.
  gp0({0xC0000000u, 1021u | (10u << 16), 3u | (1u << 16)});
  // Bit 27 says that VRAM words are waiting. It stays set after the first read and falls with the
  // second, which takes the last pixel.
  EXPECT_NE(gpu_read_gpustat() & (1u << 27), 0u);
  EXPECT_EQ(gpu_read_gpuread(), 0x11111110u);
  EXPECT_NE(gpu_read_gpustat() & (1u << 27), 0u);
  EXPECT_EQ(gpu_read_gpuread(), 0x00001112u);
  EXPECT_EQ(gpu_read_gpustat() & (1u << 27), 0u);
  EXPECT_EQ(gpu_read_gpuread(), 0x00001112u) << "the latch keeps the last word";
}

TEST_F(GpuRegs, VramToCpuReadWrapsAtTheVramEdges) {
  g_gpu_vram[511 * 1024 + 1023] = 0xAAAA;
  g_gpu_vram[511 * 1024 + 0] = 0xBBBB;
  g_gpu_vram[0 * 1024 + 1023] = 0xCCCC;
  g_gpu_vram[0] = 0xDDDD;
  // The 2 x 2 block visits (1023, 511), (0, 511), (1023, 0), (0, 0). A column past 1023 goes back
  // to the start of its own line, not on to the next one, and the first pixel of a pair is the low
  // half of the word.
  gp0({0xC0000000u, 1023u | (511u << 16), 2u | (2u << 16)});
  EXPECT_EQ(gpu_read_gpuread(), 0xBBBBAAAAu);
  EXPECT_EQ(gpu_read_gpuread(), 0xDDDDCCCCu);
  EXPECT_EQ(gpu_read_gpustat() & (1u << 27), 0u);
}

TEST_F(GpuRegs, DisplayModeClearsTheFieldAndTheUploadSpan) {
  g_gpu.interlace_field = 1;
  // Bit 5 (0x20) is interlace; a mode write without it puts the field back to 0.
  gpu_write_gp1(0x08000020u);
  EXPECT_EQ(g_gpu.interlace_field, 1) << "interlace on keeps the field";
  gpu_write_gp1(0x08000000u);
  EXPECT_EQ(g_gpu.interlace_field, 0);

  // The span is set by hand to see which mode write clears it: rewriting the same depth does not,
  // while switching bit 4 (0x10, 24-bit) on does.
  g_gpu.s_d24_upload_x1 = 640;
  gpu_write_gp1(0x08000000u);
  EXPECT_EQ(g_gpu.s_d24_upload_x1, 640) << "same depth";
  gpu_write_gp1(0x08000010u);
  EXPECT_EQ(g_gpu.s_d24_upload_x1, 0);
}

TEST_F(GpuRegs, NewHeightIn24BitModeHoldsPresentsAndForgetsTheSpan) {
  gpu_write_gp1(0x08000010u);
  gpu_write_gp1(0x07000000u | 16u | (256u << 10)); // first height: nothing to compare with
  EXPECT_EQ(g_gpu.s_d24_present_hold, 0);
  EXPECT_EQ(g_gpu.s_d24_prev_disp_h, 240);
  g_gpu.s_d24_upload_x1 = 600;
  gpu_write_gp1(0x07000000u | 16u | (256u << 10));
  EXPECT_EQ(g_gpu.s_d24_present_hold, 0) << "same height";
  // 232 - 40 = 192 lines against the stored 240, so three presents are held and the upload span
  // starts over. The range itself takes effect at once, hold or not.
  gpu_write_gp1(0x07000000u | 40u | (232u << 10));
  EXPECT_EQ(g_gpu.s_d24_present_hold, 3);
  EXPECT_EQ(g_gpu.s_d24_upload_x1, 0);
  EXPECT_EQ(g_gpu.s_d24_prev_disp_h, 192);
  EXPECT_EQ(g_gpu.v_display_y1, 40u);
  EXPECT_EQ(g_gpu.v_display_y2, 232u);
}

TEST_F(GpuRegs, ResetCommandKeepsVramAndCommandResetDropsAnUpload) {
  g_gpu_vram[5] = 0x1234;
  gpu_write_gp1(0x03000000u);
  gp0({0xE1000123u});
  gpu_write_gp1(0x00000000u);
  EXPECT_EQ(gpu_read_gpustat(), 0x14800000u);
  EXPECT_EQ(g_gpu_vram[5], 0x1234);

  // The 4 x 1 upload needs two data words and gets one, so the command reset at GP1 0x01 arrives
  // in the middle of it. Were the upload still open, the 0xE1000005 below would be stored as two
  // pixels.
  gp0({0xA0000000u, 0u, 4u | (1u << 16), 0x00020001u});
  gpu_write_gp1(0x01000000u);
  EXPECT_EQ(g_gpu.gp0_state, GP0_IDLE);
  EXPECT_EQ(vram(0, 0), 1) << "pixels already stored stay";
  forget_calls();
  gp0({0xE1000005u});
  EXPECT_EQ(g_gpu.texpage_x, 5) << "the next word is a command";
  EXPECT_TRUE(calls("vram_transfer_in").empty()) << "a dropped upload is not committed";
}

TEST_F(GpuRegs, StatusPollingStandsInForVblankOnlyWhenAsked) {
  psx_test::ScopedEnv env("PSX_POLLHACK_VBLANK", "1");
  g_i_stat = 0;
  // The counter is global, so the test compares it with a value taken first.
  const u64 before = g_pollhack_vblank_count;
  // The thousandth read is the one that counts as a vblank: these 999 change nothing, and the next
  // one adds 1 to the counter, raises I_STAT bit 0 and starts the poll count again at 0.
  for (int i = 0; i < 999; ++i) gpu_read_gpustat();
  EXPECT_EQ(g_pollhack_vblank_count, before);
  const u32 stat = gpu_read_gpustat();
  EXPECT_EQ(g_pollhack_vblank_count, before + 1);
  EXPECT_EQ(stat >> 31, 1u) << "the field toggle flips before the word is built";
  EXPECT_EQ(g_i_stat & 1u, 1u);
  EXPECT_EQ(g_gpu.gpustat_poll_count, 0);
}

TEST_F(GpuRegs, VramPeekAnswersZeroOutsideVram) {
  g_gpu_vram[511 * 1024 + 1023] = 0x7FFF;
  EXPECT_EQ(gpu_vram_peek(1023, 511), 0x7FFF);
  EXPECT_EQ(gpu_vram_peek(1024, 0), 0);
  EXPECT_EQ(gpu_vram_peek(0, 512), 0);
  // Coordinates are range-checked and not masked as in the fixture's vram(): masked to 10 bits,
  // this x would read column 1023.
  EXPECT_EQ(gpu_vram_peek(0xFFFFFFFFu, 0), 0);
  EXPECT_EQ(gpu_get_vram_bytes(), 1048576u);
  EXPECT_EQ(gpu_get_vram(), gpu_get_vram_ptr());
}

TEST_F(GpuRegs, ScreenKindAboveThreeIsRaw) {
  // The flag is set by hand so the test can see whether the call clears it, which marks the lookup
  // table as not built.
  g_gpu.s_screen_lut_init = 1;
  gpu_set_screen_kind(2);
  EXPECT_EQ(g_gpu.s_screen_kind_cfg, 2);
  EXPECT_EQ(g_gpu.s_screen_lut_init, 0);
  g_gpu.s_screen_lut_init = 1;
  gpu_set_screen_kind(2);
  EXPECT_EQ(g_gpu.s_screen_lut_init, 1) << "same kind: table kept";
  gpu_set_screen_kind(9);
  EXPECT_EQ(g_gpu.s_screen_kind_cfg, 0);
}

TEST(GpuRegsDeath, UnknownDisplayCommandsStopTheRunNamingTheCommand) {
  // In this style the child process runs the test binary afresh instead of going on from a bare
  // fork, so threads already started do not disturb it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(gpu_write_gp1(0x09000000u), ::testing::ExitedWithCode(1),
              "FATAL: GPU GP1 unknown command 0x09 \\(word 0x09000000\\)");
  // The command number is the top byte cut to six bits, 0xE0 & 0x3F = 0x20, while the word is
  // printed whole.
  EXPECT_EXIT(gpu_write_gp1(0xE0ABCDEFu), ::testing::ExitedWithCode(1),
              "GPU GP1 unknown command 0x20 \\(word 0xE0ABCDEF\\)");
}

} // namespace
