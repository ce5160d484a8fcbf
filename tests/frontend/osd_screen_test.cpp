// The OSD composited by the SDL renderer over a game frame, read back and
// compared with tests/frontend/golden/osd_over_frame.png. PSX_UPDATE_GOLDEN=1
// rewrites the picture; look at it before keeping it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "frontend/host_osd/host_osd.h"
#include "tests/support/png_dump.h"
#include "tests/support/test_env.h"

namespace {

constexpr int kW = 480, kH = 960; // scale 2, margin 16

std::filesystem::path golden_path(const char *name) {
  return psx_test::source_dir(__FILE__) / "golden" / name;
}

::testing::AssertionResult matches_golden(const char *name, const std::vector<u32> &argb, int w,
                                          int h) {
  return psx_test::matches_golden_png(golden_path(name), argb.data(), w, h);
}

// A stand-in game frame: 16-pixel tiles, so a misplaced or mis-scaled
// element shows against them.
std::vector<u32> game_frame() {
  static const u32 kTiles[4] = {0xFF3A6EA5u, 0xFF7FB800u, 0xFFB04020u, 0xFF101830u};
  std::vector<u32> px(size_t(kW) * kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) px[size_t(y) * kW + x] = kTiles[(x / 16 + 3 * (y / 16)) & 3];
  return px;
}

class SdlTarget : public ::testing::Test {
 protected:
  void SetUp() override {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no display: " << SDL_GetError();
    window_ = SDL_CreateWindow("osd", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW, kH);
    ASSERT_NE(target_, nullptr) << SDL_GetError();
    ASSERT_EQ(SDL_SetRenderTarget(renderer_, target_), 0) << SDL_GetError();
  }
  void TearDown() override {
    if (target_) SDL_DestroyTexture(target_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
  }

  void draw_frame(const std::vector<u32> &px) {
    SDL_Texture *t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kW, kH);
    ASSERT_NE(t, nullptr);
    SDL_UpdateTexture(t, nullptr, px.data(), kW * 4);
    SDL_RenderCopy(renderer_, t, nullptr, nullptr);
    SDL_DestroyTexture(t);
  }

  std::vector<u32> read_back() {
    std::vector<u32> px(size_t(kW) * kH);
    EXPECT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), kW * 4), 0)
        << SDL_GetError();
    return px;
  }

  SDL_Window *window_ = nullptr;
  SDL_Renderer *renderer_ = nullptr;
  SDL_Texture *target_ = nullptr;
};

TEST_F(SdlTarget, MessageAndVolumeBarOverAGameFrameMatchTheGolden) {
  host_osd_push("Saved slot 1", 10000);
  host_volume_set(60);
  host_volume_adjust(-5);
  const std::vector<u32> frame = game_frame();
  draw_frame(frame);
  host_osd_draw_sdl(renderer_);
  const std::vector<u32> shot = read_back();
  EXPECT_TRUE(matches_golden("osd_over_frame.png", shot, kW, kH));

  // Placement at scale 2: the 12-character strip is 400 x 48 at (16, 16),
  // the bar 64 x 480 against the right margin, centred.
  const auto at = [&](int x, int y) { return shot[size_t(y) * kW + x]; };
  EXPECT_EQ(at(16, 16), OSD_COLOR_BG);
  EXPECT_EQ(at(415, 63), OSD_COLOR_BG);
  EXPECT_EQ(at(416, 63), frame[63 * kW + 416]);
  EXPECT_EQ(at(15, 16), frame[16 * kW + 15]);
  EXPECT_EQ(at(400, 240), OSD_COLOR_FRAME);
  EXPECT_EQ(at(399, 240), frame[240 * kW + 399]);
  EXPECT_EQ(at(463, 719), OSD_COLOR_FRAME);
  EXPECT_EQ(at(463, 720), frame[720 * kW + 463]);

  // Once everything has gone, a present leaves the frame untouched.
  host_osd_push("Saved slot 1", 1);
  host_osd_show_volume(55, 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  draw_frame(frame);
  host_osd_draw_sdl(renderer_);
  EXPECT_TRUE(read_back() == frame) << "the frame shows through unchanged";
  EXPECT_EQ(host_osd_needs_present(), 0) << "the SDL draw completes the clearing present";
  host_osd_draw_sdl(nullptr);
}

// A renderer made where a destroyed one lived must not be handed the dead
// textures: once forgotten, the next draw makes its own and shows the same.
TEST_F(SdlTarget, AForgottenRendererGetsFreshTextures) {
  host_osd_push("Fullscreen", 10000);
  host_osd_show_volume(30, 10000);
  const std::vector<u32> frame = game_frame();
  draw_frame(frame);
  host_osd_draw_sdl(renderer_);
  const std::vector<u32> before = read_back();
  ASSERT_FALSE(before == frame) << "the OSD was drawn";

  host_osd_sdl_forget(renderer_);
  draw_frame(frame);
  host_osd_draw_sdl(renderer_);
  EXPECT_TRUE(read_back() == before);
  host_osd_sdl_forget(nullptr);
}

} // namespace
