/*
 * Checks the per-pixel path of the software renderer in the order a textured pixel takes it: texel
 * fetch through page, CLUT and texture window, modulation by a colour, blending with the
 * destination, then the mask and clip rules of the write. Expected values come from small tables
 * written into VRAM, which serves as both texture source and drawing target. The last group
 * repeats the fetch with bilinear filtering, where g_uv_lim bounds the neighbours that may be
 * mixed in.
 */
#include "tests/gpu/sw/sw_fixture.h"

#include "gpu/sw/sw_state.h"
#include "gpu/sw/sw_texture.h"

namespace {

// The low four bits of a texpage select the page column in steps of 64 VRAM columns, bit 4 adds
// 256 rows, and bits 7-8 hold the depth, with 0 meaning 4-bit.
constexpr int kDepth8 = 1 << 7, kDepth15 = 2 << 7, kPageY = 1 << 4;

// Channels must be 0-31, since nothing is masked here; bit 15 stays clear and tests add it by
// hand.
uint16_t rgb(int r, int g, int b) { return uint16_t(r | g << 5 | b << 10); }

class SwTexture : public SwTest {
 protected:
  void SetUp() override {
    SwTest::SetUp();
    // The target carries its own clip rectangle, so a test that changes the draw area must fetch
    // it again.
    t1x = sw_target_1x();
  }
  RasterTarget t1x{};
};

TEST_F(SwTexture, TexelTable) {
  at(1, 0) = 0x00A0;          // 4-bit: u = 5 is bits 4-7 of column 1
  at(16 + 0xA, 480) = 0x1111; // its CLUT entry
  at(128 + 127, 7) = 0x3700;  // 8-bit at page x 2: u = 255 is the high byte
  at(32 + 0x37, 481) = 0x2222;
  at(64 * 3 + 9, 256 + 3) = 0x3333; // 15-bit, page (3, 1)
  // Index 7 from column 1020 is 1027, which wraps to column 3 of the same row.
  at(3, 482) = 0x4444;              // a CLUT running off the right edge
  at(0, 10) = 0x7000;               // index 7
  struct Case {
    int u, v, texpage, clut_x, clut_y;
    uint16_t want;
  } cases[] = {
      {5, 0, 0, 16, 480, 0x1111},
      {255, 7, kDepth8 | 2, 32, 480 + 1, 0x2222},
      {9, 3, kDepth15 | kPageY | 3, 0, 0, 0x3333},
      {9, 3, (3 << 7) | kPageY | 3, 0, 0, 0x3333}, // depth 3 reads as 15-bit
      {3, 10, 0, 1020, 482, 0x4444},
      {256 + 5, 512, 0, 16, 480, 0x1111}, // coordinates taken modulo 256
  };
  for (const Case &c : cases)
    EXPECT_EQ(texel_fetch(c.u, c.v, c.texpage, c.clut_x, c.clut_y), c.want)
        << "u " << c.u << " v " << c.v << " page " << c.texpage;
}

TEST_F(SwTexture, TextureWindowForcesMaskedBitsToTheOffset) {
  for (int x = 0; x < 256; ++x) at(x, 0) = uint16_t(x + 1);
  for (int y = 0; y < 256; ++y) at(0, y) = uint16_t(y + 1);
  // Window fields count in steps of 8 texels: u = 3 becomes (3 & ~8) | 8 = 11, and 255 already has
  // the bit set.
  sw_set_texture_window(1u | 1u << 10); // mask x 1, offset x 1: bit 3 of u set
  struct Case {
    int u, want_u;
  } cases[] = {{3, 11}, {0, 8}, {8, 8}, {255, 255}, {16, 24}};
  for (const Case &c : cases) EXPECT_EQ(texel_fetch(c.u, 0, kDepth15, 0, 0), c.want_u + 1) << c.u;
  sw_set_texture_window(2u << 5 | 0u << 15); // mask y 2, offset 0: bit 4 of v cleared
  EXPECT_EQ(texel_fetch(0, 0x1F, kDepth15, 0, 0), 0x0F + 1);
}

TEST_F(SwTexture, ModulationUsesAllEightBitsOfTheColour) {
  struct Case {
    int t, c, want;
  } cases[] = {
      {0, 0x80, 0},   {1, 0x80, 1},   {31, 0x80, 31}, // 128 leaves the texel as it is
      {0, 0xFF, 0},   {1, 0xFF, 1},   {31, 0xFF, 31}, // nearly doubles, saturating
      {0, 0x01, 0},   {1, 0x01, 0},   {31, 0x01, 0},
      {20, 0x9F, 24}, {31, 0x7F, 30}, // the colour's low three bits count
  };
  // The product is t x c / 128, cut down and capped at 31: 20 x 0x9F is 3180, giving 24. Dropping
  // the colour's low three bits would give 23.
  for (const Case &c : cases) {
    EXPECT_EQ(ref_modulate(c.t, c.c), c.want) << c.t << " x " << c.c;
    at(0, 0) = 0x5555;
    sw_set_color_modulation(c.c, c.c, c.c, 0);
    // Green 1 keeps the texel nonzero when t is 0; a texel of 0x0000 would be skipped as
    // transparent.
    put_textured(&t1x, 0, 0, rgb(c.t, 1, c.t), g_mod_r, g_mod_g, g_mod_b, g_raw_texture);
    EXPECT_EQ(at(0, 0), rgb(c.want, ref_modulate(1, c.c), c.want)) << c.t << " x " << c.c;
  }
  // Every texel channel against every colour, each channel on its own.
  for (int t = 0; t < 32; ++t)
    for (int c = 0; c < 256; ++c) {
      // The offsets give the three channels different inputs, so swapped channels would show, and
      // they can never all be 0, so no texel is transparent.
      const int ts[3] = {t, (t + 11) & 31, (t + 22) & 31},
                cs[3] = {c, (c + 85) & 255, (c + 170) & 255};
      put_textured(&t1x, 0, 0, rgb(ts[0], ts[1], ts[2]), cs[0], cs[1], cs[2], 0);
      ASSERT_EQ(at(0, 0), rgb(ref_modulate(ts[0], cs[0]), ref_modulate(ts[1], cs[1]),
                              ref_modulate(ts[2], cs[2])))
          << t << " x " << c;
    }
  // Black is stored, not transparent; raw ignores the colour.
  put_textured(&t1x, 0, 0, rgb(10, 20, 5), 0, 0, 0, 0);
  EXPECT_EQ(at(0, 0), 0x0000);
  put_textured(&t1x, 0, 0, rgb(10, 20, 5) | 0x8000, 0, 0, 0, 1);
  EXPECT_EQ(at(0, 0), rgb(10, 20, 5));
}

TEST_F(SwTexture, BlendModesOnAPixelTable) {
  const uint16_t dst = rgb(20, 10, 31), src = rgb(15, 25, 8);
  // Mode 0 averages, 1 adds, 2 subtracts the source, 3 adds a quarter of it. For red 20 and 15
  // that is 17, 31 (capped), 5 and 20 + 3 = 23; green 10 - 25 stops at 0.
  const uint16_t want[4] = {rgb(17, 17, 19), rgb(31, 31, 31), rgb(5, 0, 23), rgb(23, 16, 31)};
  for (int mode = 0; mode < 4; ++mode) {
    SCOPED_TRACE(mode);
    EXPECT_EQ(blend_pixels(dst | 0x8000, src | 0x8000, mode), want[mode]);
    sw_set_semi_transparency(1, mode);
    at(0, 0) = dst;
    put_pixel(&t1x, 0, 0, src | 0x8000); // a blended pixel loses bit 15
    EXPECT_EQ(at(0, 0), want[mode]);
    at(1, 0) = dst;
    put_textured(&t1x, 1, 0, src | 0x8000, 128, 128, 128, 0);
    EXPECT_EQ(at(1, 0), want[mode]);
    at(2, 0) = dst;
    put_textured(&t1x, 2, 0, src, 128, 128, 128, 0); // bit 15 clear: opaque
    EXPECT_EQ(at(2, 0), src);
  }
}

TEST_F(SwTexture, TexelBit15IsNotStoredAndBlackWithBit15IsDrawn) {
  put_textured(&t1x, 0, 0, 0x8000 | rgb(1, 2, 3), 128, 128, 128, 0);
  put_textured(&t1x, 1, 0, 0x8000 | rgb(1, 2, 3), 128, 128, 128, 1);
  EXPECT_EQ(at(0, 0), rgb(1, 2, 3));
  EXPECT_EQ(at(1, 0), rgb(1, 2, 3));
  at(2, 0) = 0x1234;
  put_textured(&t1x, 2, 0, 0x8000, 128, 128, 128, 0);
  EXPECT_EQ(at(2, 0), 0);
  at(3, 0) = rgb(20, 20, 20);
  sw_set_semi_transparency(1, 0);
  put_textured(&t1x, 3, 0, 0x8000, 128, 128, 128, 0);
  EXPECT_EQ(at(3, 0), rgb(10, 10, 10));
  at(4, 0) = 0x1234;
  put_textured(&t1x, 4, 0, 0x0000, 128, 128, 128, 0); // transparent
  EXPECT_EQ(at(4, 0), 0x1234);
}

TEST_F(SwTexture, MaskBitsAndClipApplyToEveryPixelWrite) {
  at(0, 0) = 0x8000 | 7;
  sw_set_mask_bits(1, 1);
  t1x = sw_target_1x();
  put_pixel(&t1x, 0, 0, 1);
  put_textured(&t1x, 0, 0, 1, 128, 128, 128, 0);
  EXPECT_EQ(at(0, 0), 0x8007);
  put_pixel(&t1x, 1, 0, 1);
  put_textured(&t1x, 2, 0, 1, 128, 128, 128, 0);
  EXPECT_EQ(at(1, 0), 0x8001);
  EXPECT_EQ(at(2, 0), 0x8001);
  sw_set_mask_bits(0, 0);
  put_pixel(&t1x, 3, 0, 0x8005); // unblended: keeps the bit it came with
  EXPECT_EQ(at(3, 0), 0x8005);

  sw_set_draw_area(10, 10, 20, 20);
  t1x = sw_target_1x();
  // One point lies just past each side of the inclusive area, and two lie off the row altogether,
  // where an unclipped write would land in a neighbouring row. Counting over the whole of VRAM
  // catches such strays.
  for (auto [x, y] : {std::pair{9, 10}, {21, 10}, {10, 9}, {10, 21}, {-1, 15}, {1024, 15}}) {
    put_pixel(&t1x, x, y, 0x7FFF);
    put_textured(&t1x, x, y, 0x7FFF, 128, 128, 128, 0);
  }
  put_pixel(&t1x, 10, 10, 0x7FFF);
  put_pixel(&t1x, 20, 20, 0x7FFF);
  int drawn = 0;
  for (uint16_t p : vram) drawn += p == 0x7FFF;
  EXPECT_EQ(drawn, 2);
}

TEST_F(SwTexture, PixelWritesMarkOnlyVramRowsDirty) {
  sw_renderer_set_scale(2);
  gpu_vram_dirty_set_tracking(1);
  gpu_vram_dirty_clear();
  RasterTarget scaled;
  ASSERT_TRUE(sw_target_scaled(&scaled));
  put_pixel(&scaled, 0, 300, 1);
  put_textured(&scaled, 0, 301, 1, 128, 128, 128, 0);
  EXPECT_EQ(gpu_vram_dirty_row_count(), 0);
  // The two writes go to different rows, 300 and 65, hence a count of 2.
  put_pixel(&t1x, 0, 300, 1);
  put_textured(&t1x, 0, 65, 1, 128, 128, 128, 0);
  EXPECT_EQ(gpu_vram_dirty_row_count(), 2);
}

class SwBilinear : public SwTexture {
 protected:
  void SetUp() override {
    SwTexture::SetUp();
    // The limits are minimum u and v, then maximum u and v; opened fully, they leave neighbours
    // unclamped unless a test narrows them.
    g_uv_lim[0] = g_uv_lim[1] = 0;
    g_uv_lim[2] = g_uv_lim[3] = 255;
    for (int y = 0; y < 4; ++y) {
      at(0, y) = rgb(10, 0, 0);
      at(1, y) = rgb(20, 0, 0);
      at(2, y) = rgb(30, 0, 0) | 0x8000;
    }
  }
  uint16_t fetch(float u, float v) { return texel_fetch_bilinear(u, v, kDepth15, 0, 0); }
};

TEST_F(SwBilinear, TexelCentreReturnsTheBaseTexel) { EXPECT_EQ(fetch(1.5f, 1.5f), rgb(20, 0, 0)); }

TEST_F(SwBilinear, ZeroFractionMixesHalfTheLeftNeighbour) {
  // Texel centres sit at .5, so u = 1.0 lies midway between texels 0 and 1: (10 + 20) / 2 = 15. At
  // 1.75 the mix is (20 x 192 + 30 x 64) / 256 = 22.5, cut to 22, and the semi-transparent share
  // is too small to set bit 15.
  EXPECT_EQ(fetch(1.0f, 1.5f), rgb(15, 0, 0));
  EXPECT_EQ(fetch(2.0f, 1.5f), rgb(25, 0, 0) | 0x8000); // half the weight is semi
  EXPECT_EQ(fetch(1.75f, 1.5f), rgb(22, 0, 0));         // weights 192 : 64 toward 2
}

TEST_F(SwBilinear, ClampRectangleKeepsNeighboursInside) {
  g_uv_lim[0] = 1;
  EXPECT_EQ(fetch(1.0f, 1.5f), rgb(20, 0, 0));
  // Both masks are full and both offsets 0, which reduces u to its low three bits; texels 0 and 1
  // stay put, so only the clamp's effect disappears.
  sw_set_texture_window(0x3FF); // an active window ignores the clamp
  EXPECT_EQ(texel_fetch_bilinear(1.0f, 1.5f, kDepth15, 0, 0), rgb(15, 0, 0));
}

TEST_F(SwBilinear, TransparentTexelsCarryNoWeight) {
  at(0, 1) = 0;
  // The remaining weight is scaled back up: the result is 20, not the 10 that mixing in black
  // would give.
  EXPECT_EQ(fetch(1.0f, 1.5f), rgb(20, 0, 0));
  at(1, 1) = 0;
  EXPECT_EQ(fetch(1.5f, 1.5f), 0); // a transparent base wins over opaque neighbours
  EXPECT_EQ(fetch(1.0f, 1.0f), 0);
}

TEST_F(SwBilinear, HugeCoordinatesStayDefined) {
  // Converting a float outside the integer's range, or a NaN, is undefined in C++, so the fetch
  // has to deal with these before it forms a texel index.
  EXPECT_NO_FATAL_FAILURE(fetch(3.0e9f, -3.0e9f));
  EXPECT_NO_FATAL_FAILURE(fetch(__builtin_nanf(""), 0.0f));
}

} // namespace
