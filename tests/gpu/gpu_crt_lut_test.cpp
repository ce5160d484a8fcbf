// The screen colour model: the television tables and the displayed pixel.
#include "gpu_fixture.h"

#include "gpu/gpu.h"
#include "gpu/gpu_crt_lut.h"
#include "gpu/gpu_vblank.h"
#include "tests/support/test_env.h"

#include <array>
#include <memory>
#include <vector>

namespace {

using Lut = std::unique_ptr<ColorLut, void (*)(ColorLut *)>;

// The returned pointer owns the table and frees it through color_lut_destroy. The configuration
// lives only for this call, so the table must not depend on it afterwards.
Lut make(int kind, double strength = -1.0, int gamut = 0) {
  const ColorLutConfig cfg{kind, strength, gamut};
  return Lut(color_lut_create(&cfg), color_lut_destroy);
}

// Widens the channels to int so that a failed comparison prints numbers instead of characters.
std::array<int, 3> map(const ColorLut *lut, u16 pixel) {
  u8 r = 0, g = 0, b = 0;
  color_lut_map555(lut, pixel, &r, &g, &b);
  return {r, g, b};
}

TEST(CrtLut, TelevisionsLiftBlackAndDimWhite) {
  struct Case {
    int kind;
    u16 pixel;
    std::array<int, 3> rgb;
  } cases[] = {
      {SCREEN_CRT, 0x7FFF, {246, 246, 246}},    {SCREEN_CRT, 0x0000, {13, 13, 13}},
      {SCREEN_COMPOSITE, 0x0000, {29, 29, 29}}, {SCREEN_TRINITRON, 0x7FFF, {249, 249, 249}},
      {SCREEN_CRT, 0xFFFF, {246, 246, 246}}, // the mask bit is no colour
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " pixel " << std::hex << c.pixel);
    const Lut lut = make(c.kind);
    ASSERT_TRUE(lut);
    EXPECT_EQ(color_lut_is_passthrough(lut.get()), 0);
    EXPECT_EQ(map(lut.get(), c.pixel), c.rgb);
  }
}

TEST(CrtLut, TheTubesPrimariesAreSeenThroughTheDisplays) {
  // Worked out apart from this code, with the same tube and sRGB primaries.
  const Lut crt = make(SCREEN_CRT);
  // Red is the lowest five bits. Its green channel comes out at 39, above the black level of 13,
  // because the tube's red is not the sRGB red, while blue stays at 13.
  EXPECT_EQ(map(crt.get(), 31), (std::array<int, 3>{239, 39, 13}));
  EXPECT_EQ(map(crt.get(), 31 << 5), (std::array<int, 3>{63, 242, 13}));
  // Equal channels must stay equal, or greys would take on a tint.
  EXPECT_EQ(map(crt.get(), 16 | 16 << 5 | 16 << 10), (std::array<int, 3>{121, 121, 121}));
  EXPECT_EQ(map(crt.get(), 10 | 20 << 5 | 5 << 10), (std::array<int, 3>{78, 152, 31}));
  // More strength, higher gamma: mid grey darker. A wide-gamut display
  // moves red but keeps the same white.
  const Lut strong = make(SCREEN_CRT, 1.0);
  // 0x4210 is level 16 in all three channels, the same grey that gave 121 above.
  EXPECT_LT(map(strong.get(), 0x4210)[0], 121);
  const Lut wide = make(SCREEN_CRT, -1.0, 1);
  EXPECT_NE(map(wide.get(), 31), map(crt.get(), 31));
  EXPECT_EQ(map(wide.get(), 0x7FFF), map(crt.get(), 0x7FFF));
}

TEST(CrtLut, RawIsThePassThroughTable) {
  // A null configuration is valid and gives the same kind of table as SCREEN_RAW.
  const Lut lut(color_lut_create(nullptr), color_lut_destroy);
  EXPECT_EQ(color_lut_is_passthrough(lut.get()), 1);
  // Five bits widen to the full eight: 31 becomes 255 and 1 becomes 8.
  EXPECT_EQ(map(lut.get(), 0x7C1F), (std::array<int, 3>{255, 0, 255}));
  EXPECT_EQ(map(lut.get(), 0x0421), (std::array<int, 3>{8, 8, 8}));
  EXPECT_EQ(color_lut_is_passthrough(make(SCREEN_RAW).get()), 1);
  EXPECT_EQ(color_lut_is_passthrough(nullptr), 0);
}

TEST(CrtLut, ScreenNamesAreExact) {
  int kind = 9;
  EXPECT_TRUE(screen_kind_from_name("trinitron", &kind));
  EXPECT_EQ(kind, 3);
  EXPECT_TRUE(screen_kind_from_name("raw", &kind));
  EXPECT_EQ(kind, 0);
  // Names must match whole and in lower case, so neither capitals nor a trailing space are
  // accepted.
  for (const char *bad : {"CRT", "crt ", "", "tv"}) EXPECT_FALSE(screen_kind_from_name(bad, &kind));
  EXPECT_FALSE(screen_kind_from_name(nullptr, &kind));
  EXPECT_FALSE(screen_kind_from_name("crt", nullptr));
  EXPECT_EQ(kind, 0);
}

using DisplayedPixel = GpuTest;

TEST_F(DisplayedPixel, FifteenBitPixelsGoThroughTheConfiguredScreen) {
  // PSX_SCREEN would win over the kind set below, so it is kept out of the environment for this
  // test.
  const psx_test::ScopedEnv no_override("PSX_SCREEN", std::nullopt);
  // Display pixel (3,3) from origin (100,4) is VRAM column 103, row 7.
  g_gpu_vram[7 * 1024 + 103] = 0x7FFF;
  GpuDisplayInfo info{100, 4, 320, 240, 0, 0};
  gpu_set_screen_kind(SCREEN_RAW);
  // The raw screen shows level 31 as 0xF8, a plain shift by three, and not the 255 of the
  // pass-through table.
  EXPECT_EQ(gpu_display_pixel_argb(&info, 3, 3), 0xFFF8F8F8u);
  gpu_set_screen_kind(SCREEN_CRT);
  EXPECT_EQ(gpu_display_pixel_argb(&info, 3, 3), 0xFFF6F6F6u);
  // The neighbouring pixel is black, which the television lifts to 13, 0x0D.
  EXPECT_EQ(gpu_display_pixel_argb(&info, 4, 3), 0xFF0D0D0Du);
  // x and y wrap around VRAM.
  info.display_x = 1020;
  info.display_y = 500;
  g_gpu_vram[3 * 1024 + 1] = 0x001F;
  u8 r = 0, g = 0, b = 0;
  gpu_set_screen_kind(SCREEN_RAW);
  // 1020 + 5 wraps to column 1 and 500 + 15 to row 3, where the red pixel was put.
  gpu_display_pixel_rgb(&info, 5, 15, &r, &g, &b);
  EXPECT_EQ((std::array<int, 3>{r, g, b}), (std::array<int, 3>{248, 0, 0}));
}

TEST_F(DisplayedPixel, ARowIsItsPixelsOneByOne) {
  const psx_test::ScopedEnv no_override("PSX_SCREEN", std::nullopt);
  // Multiplying by a large odd number gives neighbouring pixels unlike values, so a row read from
  // the wrong place shows up.
  for (u32 i = 0; i < 1024u * 512u; ++i) g_gpu_vram[i] = (u16)(i * 2654435761u >> 13);
  struct Case {
    int kind;
    GpuDisplayInfo info;
    u32 x, y, count;
  } cases[] = {
      {SCREEN_RAW, {100, 4, 320, 240, 0, 0}, 0, 3, 320},
      {SCREEN_CRT, {100, 4, 320, 240, 0, 0}, 7, 239, 33},
      {SCREEN_RAW, {1000, 500, 368, 240, 0, 0}, 0, 20, 368}, // across both wraps
      {SCREEN_COMPOSITE, {1020, 511, 64, 2, 0, 0}, 1, 1, 60},
      {SCREEN_RAW, {6, 10, 320, 240, 1, 0}, 0, 5, 320}, // 24-bit, to past VRAM's end
      {SCREEN_CRT, {0, 0, 320, 240, 0, 0}, 5, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " x " << c.info.display_x << " depth24 " << c.info.depth24);
    gpu_set_screen_kind((u32)c.kind);
    // One extra element holds a marker that shows a write past the end, also for the row of zero
    // pixels.
    std::vector<u32> row(c.count + 1, 0xDEADBEEFu);
    gpu_display_row_argb(&c.info, c.x, c.y, row.data(), c.count);
    // The single-pixel function is the reference, so the row version must agree with it on
    // wrapping, colour depth and screen kind.
    for (u32 i = 0; i < c.count; ++i) ASSERT_EQ(row[i], gpu_display_pixel_argb(&c.info, c.x + i, c.y)) << "pixel " << i;
    EXPECT_EQ(row[c.count], 0xDEADBEEFu) << "nothing past the row";
  }
}

TEST_F(DisplayedPixel, PsxScreenOverridesTheKindAtTheNextRebuild) {
  g_gpu_vram[0] = 0x7FFF;
  const GpuDisplayInfo info{0, 0, 320, 240, 0, 0};
  gpu_set_screen_kind(SCREEN_RAW);
  {
    const psx_test::ScopedEnv raw("PSX_SCREEN", "raw");
    gpu_set_screen_kind(SCREEN_CRT);
    // The variable is read when the kind is set, and its raw beats the CRT asked for: white is
    // 0xF8, not 0xF6.
    EXPECT_EQ(gpu_display_pixel_argb(&info, 0, 0), 0xFFF8F8F8u);
  }
  {
    // An unknown name is ignored and the requested Trinitron applies, with white at 249, 0xF9.
    const psx_test::ScopedEnv bad("PSX_SCREEN", "sharp");
    gpu_set_screen_kind(SCREEN_TRINITRON);
    EXPECT_EQ(gpu_display_pixel_argb(&info, 0, 0), 0xFFF9F9F9u);
  }
  const psx_test::ScopedEnv composite("PSX_SCREEN", "composite");
  gpu_set_screen_kind(SCREEN_CRT);
  // Pixel (1,0) is black, and 0x1D is the composite black level of 29, where a CRT would give 13.
  EXPECT_EQ(gpu_display_pixel_argb(&info, 1, 0), 0xFF1D1D1Du);
  gpu_set_screen_kind(SCREEN_RAW);
}

} // namespace
