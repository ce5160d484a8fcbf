// The game's window under a window manager: the frame, title bar included,
// stays on the screen at the window's aspect, where the client area alone
// would just fit. Runs in a child process on a display of its own, so the
// window and SDL it brings up end with it.
#include <gtest/gtest.h>

#include <stdlib.h>

#include "frontend/host_settings/host_settings.h"
#include "frontend/video/host_video.h"
#include "frontend/video/video.h"
#include "frontend/video/video_window.h"
#include "frontend/video/window_frame_fit.h"
#include "gpu/renderer.h"
#include "tests/support/virtual_display.h"
#include "tests/support/window_manager.h"

#include <SDL.h>

namespace {

bool frame_on_screen(int screen_w, int screen_h) {
  g_video_renderer = 0;
  g_video_scale = 1;
  g_video_win_w = 1280;
  g_video_aspect_num = 4;
  g_video_aspect_den = 3;
  g_fullscreen = 0;
  gr_use_table(&SW_BACKEND);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (host_frontend_create() != 0) return false;
  for (int i = 0; i < 30; ++i) {
    SDL_PumpEvents();
    SDL_Delay(10);
  }
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(sdl_window, &x, &y);
  SDL_GetWindowSize(sdl_window, &w, &h);
  const WindowFrame f = window_frame_of(sdl_window);
  const bool inside = f.top > 0 && x - f.left >= 0 && y - f.top >= 0 && x + w + f.right <= screen_w &&
                      y + h + f.bottom <= screen_h && h == w * 3 / 4;
  if (!inside)
    fprintf(stderr, "window %dx%d at %d,%d, frame %d %d %d %d\n", w, h, x, y, f.top, f.left, f.bottom, f.right);
  host_frontend_destroy();
  return inside;
}

TEST(GameWindowFrame, StaysOnTheScreenWithAWindowManager) {
  psx_test::VirtualDisplay display(1280, 800);
  if (!display.ok()) GTEST_SKIP() << display.error();
  psx_test::WindowManager wm;
  if (!wm.ok()) GTEST_SKIP() << wm.error();
  EXPECT_EXIT(_exit(frame_on_screen(1280, 800) ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

} // namespace
