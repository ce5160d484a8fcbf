// The window icon on a real (Xvfb) window: a decodable vantrelix.png beside
// the program wins, otherwise the built-in icon is set.
#include "frontend/video/video_window.h"

#include <SDL.h>

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Each test gets its own hidden 64 x 64 window and the path of an assets directory beside the
// running test program, found through its /proc link.
struct WindowIcon : ::testing::Test {
  SDL_Window *window = nullptr;
  fs::path assets = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window = SDL_CreateWindow("icon", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    std::error_code ec;
    // The file goes first because fs::remove deletes a directory only when it is empty. The
    // error_code form keeps a missing path from throwing.
    fs::remove(assets / "vantrelix.png", ec);
    fs::remove(assets, ec);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

TEST_F(WindowIcon, FileBesideTheProgramElseTheBuiltInOne) {
  // The return value tells what was set: 0 for no window, 1 for the file, 2 for the built-in icon.
  EXPECT_EQ(psx_apply_window_icon(nullptr, nullptr), 0);
  ASSERT_FALSE(fs::exists(assets / "vantrelix.png")) << "a leftover icon file";
  // SDL keeps its last error message until it is cleared, so this limits the check below to the
  // one call.
  SDL_ClearError();
  EXPECT_EQ(psx_apply_window_icon(window, nullptr), 2);
  EXPECT_STREQ(SDL_GetError(), "");

  fs::create_directories(assets);
  const unsigned char rgba[2 * 2 * 4] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  ASSERT_NE(stbi_write_png((assets / "vantrelix.png").c_str(), 2, 2, 4, rgba, 8), 0);
  EXPECT_EQ(psx_apply_window_icon(window, nullptr), 1);

  {
    FILE *f = fopen((assets / "vantrelix.png").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fputs("not a picture", f);
    fclose(f);
  }
  EXPECT_EQ(psx_apply_window_icon(window, nullptr), 2) << "an undecodable file falls back";
}

} // namespace
