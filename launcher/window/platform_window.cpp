#include <SDL.h>

#include <cstdio>

#include "launcher/entry/entry.h"
#include "frontend/video/window_frame_fit.h"
#include "launcher/window/window.h"

namespace {
bool s_quit_sdl = true;

// A window larger than its display keeps its controls out of reach: the
// size is cut to the usable area of the first display and the window
// centred inside that area. Done before the window exists, so nothing moves
// or resizes it once it is shown; a window that fits opens as it always did.
void fit_to_display(int *x, int *y, int *width, int *height) {
  SDL_Rect area{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &area) != 0 || area.w <= 0 || area.h <= 0) return;
  if (*width <= area.w && *height <= area.h) return;
  *width = SDL_min(*width, area.w);
  *height = SDL_min(*height, area.h);
  *x = area.x + (area.w - *width) / 2;
  *y = area.y + (area.h - *height) / 2;
}

void fail(const char *what, LauncherWindow *win) {
  std::fprintf(stderr, "vantrelix: the launcher window could not open (%s failed: %s)\n", what, SDL_GetError());
  if (win->gl_context) SDL_GL_DeleteContext(win->gl_context);
  if (win->window) SDL_DestroyWindow(win->window);
  win->gl_context = nullptr;
  win->window = nullptr;
  if (s_quit_sdl) SDL_Quit();
}
} // namespace

extern "C" {

void launcher_platform_set_quit_sdl(int quit) { s_quit_sdl = quit != 0; }

int launcher_platform_open(LauncherWindow *win, const char *title, int width, int height) {
  if (!win) return 0;
  *win = LauncherWindow{};
  launcher_boot_timing_mark("vui:platform_open:begin");
  SDL_SetMainReady();
  SDL_SetHint("SDL_JOYSTICK_HIDAPI_PS5", "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) != 0) {
    fail("SDL_Init", win);
    return 0;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  fit_to_display(&x, &y, &width, &height);
  win->window = SDL_CreateWindow(title ? title : "Launcher", x, y, width, height,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE |
                                     SDL_WINDOW_ALLOW_HIGHDPI);
  if (!win->window) {
    fail("SDL_CreateWindow", win);
    return 0;
  }
  // A window manager's frame comes on top: once it is known the window
  // shrinks and moves until the frame fits too.
  const WindowFrame frame = window_frame_of(win->window);
  SDL_Rect room;
  if (frame.any() && window_client_room(frame, &room))
    window_place_in_room(win->window, room, SDL_min(width, room.w), SDL_min(height, room.h));
  win->gl_context = SDL_GL_CreateContext(win->window);
  if (!win->gl_context) {
    fail("SDL_GL_CreateContext", win);
    return 0;
  }
  SDL_GL_MakeCurrent(win->window, win->gl_context);
  SDL_GL_SetSwapInterval(1);
  launcher_platform_refresh_metrics(win);
  launcher_boot_timing_mark("vui:platform_open:window+gl_ready");
  return 1;
}

// SDL2 has no content scale: the drawable's size over the window's stands in.
void launcher_platform_refresh_metrics(LauncherWindow *win) {
  if (!win || !win->window) return;
  SDL_GetWindowSize(win->window, &win->width, &win->height);
  SDL_GL_GetDrawableSize(win->window, &win->pixel_width, &win->pixel_height);
  const float scale =
      win->width > 0 ? static_cast<float>(win->pixel_width) / static_cast<float>(win->width) : 0.0f;
  win->display_scale = scale > 0.0f ? scale : 1.0f;
}

void launcher_platform_present(LauncherWindow *win) {
  if (win && win->window) SDL_GL_SwapWindow(win->window);
}

void launcher_platform_close(LauncherWindow *win) {
  if (!win) return;
  if (win->gl_context) SDL_GL_DeleteContext(win->gl_context);
  if (win->window) SDL_DestroyWindow(win->window);
  win->gl_context = nullptr;
  win->window = nullptr;
  if (s_quit_sdl) SDL_Quit();
}

} // extern "C"
