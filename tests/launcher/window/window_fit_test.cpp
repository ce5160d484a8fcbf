// The launcher window on displays of several sizes: it keeps its own size
// where that fits and otherwise shrinks into the screen, title and buttons
// in reach, with a window manager's frame too. Each case runs its own
// virtual display, which no other X server can stand in for.
#include <gtest/gtest.h>

#include <SDL.h>
#include "frontend/video/window_frame_fit.h"
#include "launcher/window/window.h"
#include "tests/support/virtual_display.h"
#include "tests/support/window_manager.h"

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

// The window as the window manager placed it, once it has settled.
SDL_Rect settled(SDL_Window *w) {
  for (int i = 0; i < 30; ++i) {
    SDL_PumpEvents();
    SDL_Delay(10);
  }
  SDL_Rect r{0, 0, 0, 0};
  SDL_GetWindowPosition(w, &r.x, &r.y);
  SDL_GetWindowSize(w, &r.w, &r.h);
  return r;
}

// With a window manager the title bar and borders come on top of the
// client area: the whole frame stays on the screen, where the client area
// alone would just fit.
TEST(LauncherWindowFit, TheFrameOfAManagedWindowStaysOnTheScreen) {
  for (const SDL_Point screen : {SDL_Point{1280, 800}, SDL_Point{1024, 768}, SDL_Point{1920, 1080}}) {
    SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
    psx_test::VirtualDisplay display(screen.x, screen.y);
    if (!display.ok()) GTEST_SKIP() << display.error();
    psx_test::WindowManager wm;
    if (!wm.ok()) GTEST_SKIP() << wm.error();
    LauncherWindow win{};
    if (!launcher_platform_open(&win, "Fit", 1100, 880)) GTEST_SKIP() << "no OpenGL window on Xvfb";
    const SDL_Rect r = settled(win.window);
    const WindowFrame f = window_frame_of(win.window);
    EXPECT_GT(f.top, 0) << "the manager framed the window";
    EXPECT_GE(r.x - f.left, 0);
    EXPECT_GE(r.y - f.top, 0);
    EXPECT_LE(r.x + r.w + f.right, screen.x);
    EXPECT_LE(r.y + r.h + f.bottom, screen.y);
    if (screen.y >= 880 + f.top + f.bottom) { EXPECT_EQ(r.h, 880) << "a window that fits keeps its size"; }
    launcher_platform_close(&win);
  }
}

// An Xvfb started beside the test on purpose, as other programs on the
// machine start one (the lowest free display, open to every client): it
// must not stand in for the test's own display.
struct ForeignServer {
  ForeignServer() : pid(psx_test::start_open_xvfb("1024x768x24", &number)) {}
  ~ForeignServer() { psx_test::stop_process(pid); }
  std::string number;
  pid_t pid;
};

TEST(LauncherWindowFit, AForeignXServerCannotStandInForTheTestsDisplay) {
  ForeignServer foreign;
  if (foreign.number.empty()) GTEST_SKIP() << "Xvfb did not start";
  int w = 0, h = 0;
  ASSERT_TRUE(psx_test::x_screen_size(foreign.number, &w, &h));
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(h, 768);
  psx_test::VirtualDisplay display(1280, 800);
  if (!display.ok()) GTEST_SKIP() << display.error();
  EXPECT_NE(display.name(), ":" + foreign.number);
  EXPECT_TRUE(display.answers_on(display.name()));
  EXPECT_FALSE(display.answers_on(":" + foreign.number));
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Rect bounds{0, 0, 0, 0};
  SDL_GetDisplayBounds(0, &bounds);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  EXPECT_EQ(bounds.w, 1280) << "the client reached the test's own screen";
  EXPECT_EQ(bounds.h, 800);
}

} // namespace
