/*
 * Checks VRAM read-out as 32-bit pixels, at 1x and scaled. Each test plants 16-bit pixels, then
 * compares the returned pixel count and the output buffer.
 */
#include "tests/gpu/sw/sw_fixture.h"

#include "gpu/sw/sw_state.h"

namespace {

using SwDisplay = SwTest;

TEST_F(SwDisplay, PixelsWidenToOpaqueArgb) {
  struct Case {
    // Five bits widen by repeating their top bits: 16 gives 16 << 3 | 16 >> 2 = 0x84, and 1 gives
    // 8. Red moves from the low bits to bits 16-23; bit 15 is dropped.
    uint16_t in;
    uint32_t out;
  } cases[] = {
      {0x7FFF, 0xFFFFFFFF},  {0x8000, 0xFF000000},   {16, 0xFF840000},
      {16 << 5, 0xFF008400}, {16 << 10, 0xFF000084}, {0x0001, 0xFF080000},
  };
  for (const Case &c : cases) {
    at(0, 0) = c.in;
    uint32_t px = 0;
    EXPECT_EQ(sw_render_display(&px, 4, 0, 0, 1, 1), 1);
    EXPECT_EQ(px, c.out) << std::hex << c.in;
  }
}

TEST_F(SwDisplay, ReadOutWrapsAtTheRightAndBottomEdges) {
  for (int x = 0; x < 1024; ++x) {
    // Red on the last row and green on the first, so a row that fails to wrap shows in the wrong
    // channel.
    at(x, 511) = uint16_t(x & 31);
    at(x, 0) = uint16_t((x & 31) << 5);
  }
  // Rows 3 pixels wider than the picture: the pitch is in bytes.
  constexpr int w = 64, pitch_px = w + 3;
  std::vector<uint32_t> out(size_t(pitch_px) * 2, 0xDEADBEEF);
  // Columns 1000-1023 fill the first 24 pixels, columns 0-39 the other 40.
  EXPECT_EQ(sw_render_display(out.data(), pitch_px * 4, 1000, 511, w, 2), w * 2);
  for (int j = 0; j < w; ++j) {
    const int col = (1000 + j) & 1023;
    uint32_t px = 0;
    sw_render_display(&px, 4, col, 511, 1, 1);
    EXPECT_EQ(out[j], px) << j;
    sw_render_display(&px, 4, col, 0, 1, 1);
    EXPECT_EQ(out[pitch_px + j], px) << j;
  }
  // Padding between rows must keep its filler.
  EXPECT_EQ(out[w], 0xDEADBEEF);
  EXPECT_EQ(sw_render_display(out.data(), 4, 0, 0, 0, 1), 0);
  EXPECT_EQ(sw_render_display(out.data(), 4, 0, 0, 1, -1), 0);
}

TEST_F(SwDisplay, HiresReadOutUsesTheScaledBufferOrFallsBack) {
  at(5, 5) = 0x7FFF;
  uint32_t px[4] = {};
  EXPECT_EQ(sw_render_display_hires(px, 4, 5, 5, 1, 1), 1); // no scaled buffer
  EXPECT_EQ(px[0], 0xFFFFFFFFu);

  sw_renderer_set_scale(2);
  sw_vram_write(1023, 511, 0x001F);
  // One VRAM pixel becomes 2x2 output pixels, two per 8-byte row.
  EXPECT_EQ(sw_render_display_hires(px, 8, 1023, 511, 1, 1), 4);
  for (uint32_t p : px) EXPECT_EQ(p, 0xFFFF0000u);
  // The buffer starts black: (5, 5) was never drawn at this scale.
  EXPECT_EQ(sw_render_display_hires(px, 8, 5, 5, 1, 1), 4);
  EXPECT_EQ(px[0], 0xFF000000u);
  // Wrapping like VRAM: x 1023 and 0 side by side.
  sw_vram_write(0, 511, 0x03E0);
  uint32_t row2[2 * 4] = {};
  EXPECT_EQ(sw_render_display_hires(row2, 16, 1023, 511, 2, 1), 8);
  EXPECT_EQ(row2[1], 0xFFFF0000u);
  EXPECT_EQ(row2[2], 0xFF00FF00u);
  EXPECT_EQ(sw_render_display_hires(row2, 16, 0, 0, 0, 1), 0);
}

} // namespace
