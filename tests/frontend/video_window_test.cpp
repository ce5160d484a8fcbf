// The software presenter in a real window: letterboxing, the one black
// present of a disabled display, and the window's picture of a GP0 scene.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <stdlib.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <vector>

#include "frontend/host_settings/host_settings.h"
#include "frontend/video/video.h"
#include "frontend/video/host_video.h"
#include "frontend/video/video_window.h"
#include "gpu/gpu.h"
#include "gpu/renderer.h"
#include "tests/support/png_dump.h"
#include "tests/support/test_env.h"

#include <SDL.h>

namespace {

constexpr int kWinW = 640, kWinH = 480;
constexpr u32 kBlack = 0xFF000000u;

// One window serves the whole suite: it is created once from fixed settings, and each test only
// resets the GPU and the present session before drawing.
class SoftwareWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    g_video_renderer = 0;
    g_video_scale = 1;
    g_video_aa = 0;
    g_video_vsync = 0;
    g_video_win_w = kWinW;
    g_video_aspect_num = 4;
    g_video_aspect_den = 3;
    g_fullscreen = 0;
    g_smooth_60fps = 0;
    g_ws_native_wide = 1;
    gr_use_table(&SW_BACKEND);
    gpu_init();
    gpu_set_screen_kind(0);
    // The last argument 0 keeps a driver already chosen in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0); // no sound card on a test machine
    testing::internal::CaptureStdout();
    s_created = host_frontend_create();
    testing::internal::GetCapturedStdout();
  }
  static void TearDownTestSuite() {
    host_frontend_destroy();
    gr_use_table(nullptr);
  }
  void SetUp() override {
    // The creation result is kept from the suite's set-up and tested here, so a machine without a
    // display fails each test with SDL's message. The value stays -1 if creation was never
    // reached.
    ASSERT_EQ(s_created, 0) << "no window: " << SDL_GetError();
    ASSERT_NE(sdl_renderer, nullptr);
    gpu_reset_state(1);
    present_session_reset();
  }

  static void gp0(std::initializer_list<u32> words) {
    for (u32 w : words) gpu_write_gp0(w);
  }
  // A 320-wide display of `lines` lines at VRAM (0, 0), switched on.
  static void show_display(u32 lines) {
    gpu_write_gp1(0x08000001u);
    gpu_write_gp1(0x06000000u | 0xC60u << 12 | 0x260u);
    gpu_write_gp1(0x07000000u | (16u + lines) << 10 | 16u);
    gpu_write_gp1(0x05000000u);
    gpu_write_gp1(0x03000000u);
  }
  // GP0 fill: the colour word has red in its low byte, then come the corner (0, 0) and the size
  // with the height in the high half.
  static void fill(u32 bgr, u32 w, u32 h) { gp0({0x02000000u | bgr, 0, h << 16 | w}); }
  // What the window shows now.
  static std::vector<u32> window_pixels() {
    // The zeros have alpha 0, so a read that writes nothing matches neither kBlack nor another
    // expected colour.
    std::vector<u32> px(size_t(kWinW) * kWinH, 0);
    SDL_RenderReadPixels(sdl_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), kWinW * 4);
    return px;
  }
  static u32 at(const std::vector<u32> &px, int x, int y) { return px[size_t(y) * kWinW + x]; }

  static int s_created;
};

int SoftwareWindow::s_created = -1;

TEST_F(SoftwareWindow, ShortDisplayIsLetterboxedAndCentred) {
  show_display(224);
  fill(0x0000FFu, 320, 224); // red
  host_present_frame();
  SDL_Rect src{}, dst{};
  // The 320 x 224 picture is doubled to 640 x 448, which leaves 480 - 448 = 32 rows, 16 above and
  // 16 below. It therefore covers rows 16 to 463.
  ASSERT_EQ(video_sw_hold_rects(&src, &dst), 1);
  EXPECT_EQ(src.w, 320);
  EXPECT_EQ(src.h, 224);
  EXPECT_EQ(dst.x, 0);
  EXPECT_EQ(dst.y, 16);
  EXPECT_EQ(dst.w, 640);
  EXPECT_EQ(dst.h, 448);
  const std::vector<u32> px = window_pixels();
  // Rows 15, 16, 463 and 464 lie on both sides of the two edges, tested at the left, middle and
  // right columns. Red 0xFF reads back as 0xF8 because VRAM keeps five bits a channel: 255 >> 3 =
  // 31, and 31 << 3 = 248.
  for (int x : {0, 320, 639}) {
    EXPECT_EQ(at(px, x, 15), kBlack) << x;
    EXPECT_EQ(at(px, x, 16), 0xFFF80000u) << x;
    EXPECT_EQ(at(px, x, 463), 0xFFF80000u) << x;
    EXPECT_EQ(at(px, x, 464), kBlack) << x;
  }
  psx_test::write_png_if_failed("window", px.data(), kWinW, kWinH, kWinW);
}

TEST_F(SoftwareWindow, DisabledDisplayGetsOneBlackPresent) {
  show_display(240);
  fill(0x00FF00u, 320, 240);
  host_present_frame();
  ASSERT_EQ(at(window_pixels(), 320, 240), 0xFF00F800u);

  gpu_write_gp1(0x03000001u); // display off
  host_present_frame();
  EXPECT_EQ(at(window_pixels(), 320, 240), kBlack);

  // Paint the window ourselves: further turns of the same stretch must not touch it.
  SDL_SetRenderDrawColor(sdl_renderer, 0, 0, 255, 255);
  SDL_RenderClear(sdl_renderer);
  SDL_RenderPresent(sdl_renderer);
  // The blue painted above survives only if none of these turns presents anything.
  for (int i = 0; i < 3; ++i) host_present_frame();
  EXPECT_EQ(at(window_pixels(), 320, 240), 0xFF0000FFu);

  present_force_after_load(); // a savestate load forces one more
  host_present_frame();
  EXPECT_EQ(at(window_pixels(), 320, 240), kBlack);
}

// The GPU end-to-end golden, uploaded through GP0, must come out of the
// window scaled to 4:3 at 640 x 480 (each pixel doubled, nearest filtering).
TEST_F(SoftwareWindow, GoldenSceneFillsTheWindowDoubled) {
  const std::filesystem::path golden =
      psx_test::source_dir(__FILE__) / "../gpu/sw/golden/gp0_scene.png";
  int gw = 0, gh = 0, channels = 0;
  // The 4 makes stb deliver RGBA whatever the file holds, so the pixel arithmetic below can use
  // four bytes a pixel.
  const std::unique_ptr<stbi_uc, void (*)(void *)> png(
      stbi_load(golden.string().c_str(), &gw, &gh, &channels, 4), stbi_image_free);
  ASSERT_TRUE(png) << golden;
  ASSERT_EQ(gw, 320);
  ASSERT_EQ(gh, 240);

  show_display(240);
  // Copy to VRAM at (0, 0). The GPU then takes the following words as pixels, two to a word, so
  // exactly 320 * 240 / 2 = 38400 must follow before another command.
  gp0({0xA0000000u, 0, u32(gh) << 16 | u32(gw)});
  for (int i = 0; i < gw * gh; i += 2) {
    u32 pair = 0;
    for (int k = 0; k < 2; ++k) {
      const stbi_uc *p = &png.get()[size_t(i + k) * 4];
      // Each channel drops to five bits, red lowest, and the left pixel of the pair goes into the
      // low half of the word.
      pair |= (u32(p[0] >> 3) | u32(p[1] >> 3) << 5 | u32(p[2] >> 3) << 10) << (16 * k);
    }
    gpu_write_gp0(pair);
  }
  host_present_frame();

  const std::vector<u32> px = window_pixels();
  long differ = 0;
  for (int y = 0; y < kWinH; ++y)
    for (int x = 0; x < kWinW; ++x) {
      // Halving the window position undoes the doubling: window pixel (639, 479) comes from golden
      // pixel (319, 239).
      const stbi_uc *g = &png.get()[(size_t(y / 2) * size_t(gw) + size_t(x / 2)) * 4];
      // The wanted colour is the PNG's full 8-bit one although the upload kept five bits, so the
      // golden must hold colours as the window shows them, such as 0xF8 for 31.
      const u32 want = 0xFF000000u | u32(g[0]) << 16 | u32(g[1]) << 8 | g[2];
      // Mismatches are counted so that a wrong picture gives one failure instead of up to 307200.
      differ += at(px, x, y) != want;
    }
  EXPECT_EQ(differ, 0);
  psx_test::write_png_if_failed("window", px.data(), kWinW, kWinH, kWinW);
}

} // namespace
