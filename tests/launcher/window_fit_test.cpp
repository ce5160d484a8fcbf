// The launcher window on displays of several sizes: it keeps its own size
// where that fits and otherwise shrinks into the screen, title and buttons
// in reach. Each case runs its own virtual display.
#include <gtest/gtest.h>

#include <SDL.h>

#include "launcher/window/launcher_platform.h"
#include "tests/support/virtual_display.h"

namespace {

TEST(LauncherWindowFit, OpensInsideDisplaysOfEverySize) {
  const struct {
    int screen_w, screen_h, want_w, want_h;
  } cases[] = {{1280, 800, 1100, 800}, {1024, 768, 1024, 768}, {1920, 1080, 1100, 880}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen_w << "x" << c.screen_h);
    psx_test::VirtualDisplay display(c.screen_w, c.screen_h);
    if (!display.ok()) GTEST_SKIP() << display.error();
    LauncherWindow win{};
    if (!launcher_platform_open(&win, "Fit", 1100, 880)) GTEST_SKIP() << "no OpenGL window on Xvfb";
    int x = 0, y = 0;
    SDL_GetWindowPosition(win.window, &x, &y);
    EXPECT_EQ(win.width, c.want_w);
    EXPECT_EQ(win.height, c.want_h);
    EXPECT_GE(x, 0);
    EXPECT_GE(y, 0);
    EXPECT_LE(x + win.width, c.screen_w);
    EXPECT_LE(y + win.height, c.screen_h);
    launcher_platform_close(&win);
  }
}

} // namespace
