#include <SDL.h>

#include <cstdio>

#include "launcher/entry/launcher_entry.h"
#include "launcher/window/launcher_platform.h"

namespace {
bool s_quit_sdl = true;

// The usable area of the display the window opens on; 0 x 0 when unknown.
SDL_Rect usable_area(SDL_Window *window) {
  SDL_Rect r{0, 0, 0, 0};
  const int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
  if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &r) != 0) r = SDL_Rect{0, 0, 0, 0};
  return r;
}

// A window larger than its display keeps its controls out of reach: shrink it
// to the usable area, frame included, and place it inside.
void fit_to_display(SDL_Window *window) {
  const SDL_Rect area = usable_area(window);
  if (area.w <= 0 || area.h <= 0) return;
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  const int fit_w = SDL_min(w, area.w - left - right), fit_h = SDL_min(h, area.h - top - bottom);
  if (fit_w != w || fit_h != h) SDL_SetWindowSize(window, fit_w, fit_h);
  int x = 0, y = 0;
  SDL_GetWindowPosition(window, &x, &y);
  const int in_x = SDL_max(area.x + left, SDL_min(x, area.x + area.w - right - fit_w));
  const int in_y = SDL_max(area.y + top, SDL_min(y, area.y + area.h - bottom - fit_h));
  if (in_x != x || in_y != y) SDL_SetWindowPosition(window, in_x, in_y);
}

void fail(const char *what, LauncherWindow *win) {
  std::fprintf(stderr, "[launcher] %s failed: %s\n", what, SDL_GetError());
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
  win->window = SDL_CreateWindow(title ? title : "Launcher", SDL_WINDOWPOS_CENTERED,
                                 SDL_WINDOWPOS_CENTERED, width, height,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE |
                                     SDL_WINDOW_ALLOW_HIGHDPI);
  if (!win->window) {
    fail("SDL_CreateWindow", win);
    return 0;
  }
  fit_to_display(win->window);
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
