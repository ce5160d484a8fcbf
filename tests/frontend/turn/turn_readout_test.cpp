// The frame-rate readout in the window title.
#include <SDL.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "frontend/input/keymap/keymap.h"
#include "frontend/video/video_window.h"
#include "platform/verbose/verbose.h"
#include "tests/frontend/turn/turn_fixture.h"

namespace turn_test {
namespace {

TEST_F(TurnTest, ReadoutShowsRatesInTheTitleAndOffRestoresIt) {
  open_window("Base title");
  press(HOSTKEY_DISPLAY_PERF); // on; the readout's first window opens next turn
  turn();
  EXPECT_TRUE(osd_shows("FPS readout on"));
  turn();
  SDL_SetWindowTitle(sdl_window, "Changed later");
  SDL_Delay(1010);
  // The rates line is a developer's: on standard output with --verbose only.
  plat_verbose_set(1);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  turn();
  const std::string err = testing::internal::GetCapturedStderr();
  const std::string out = testing::internal::GetCapturedStdout();
  plat_verbose_set(0);
  const std::string title = SDL_GetWindowTitle(sdl_window);
  EXPECT_TRUE(std::regex_match(title, std::regex(R"(Base title  \[Game \d+ fps \d+\.\d\dx\])")))
      << title;
  EXPECT_TRUE(std::regex_search(out, std::regex(R"(\[FPS\] game: \d+\.\d fps \(\d+\.\d\dx\) \| frames: \d+\n)")))
      << out;
  EXPECT_EQ(err.find("[FPS]"), std::string::npos) << err;

  press(HOSTKEY_DISPLAY_PERF);
  turn();
  EXPECT_EQ(std::string(SDL_GetWindowTitle(sdl_window)), "Base title");
  EXPECT_TRUE(osd_shows("FPS readout off"));
}

} // namespace
} // namespace turn_test
