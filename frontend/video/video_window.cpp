// Window, input and sound creation at boot, the presenter objects, and
// their teardown at the end of play.
#include "core/diag/diag.h"
#include "core/irq/irq.h"
#include "frontend/audio/host_audio.h"
#include "frontend/host_exit/host_exit.h"
#include "frontend/input/input.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/video/host_video.h"
#include "frontend/turn/sdl_host.h"
#include "frontend/video/video.h"
#include "frontend/video/video_cadence.h"
#include "frontend/video/video_window.h"
#include "frontend/video/window_frame_fit.h"
#include "gpu/vk/vk.h"
#include "gpu/renderer.h"
#include "platform/display_loss/display_loss.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <stdio.h>
#include <stdlib.h>

#include <string>

// Builds the host side at boot and takes it down at the end. SDL, input and sound come first, then
// the window, then the back end's presenter or the software one, and last the window is fitted to
// the screen. g_table_presents records which presenter was obtained and steers the later steps and
// the teardown. The identity and deadzone setters only store values, so they must run before
// host_frontend_create to have an effect there.
SDL_Window *sdl_window = nullptr;
int g_table_presents = 0;
int g_vk_active = 0;

namespace {

std::string s_title = "Gorbuzzle Vezidodovi";
std::string s_argv0;
int s_deadzone[3] = {-1, -1, -1}; // player 1, player 2, general

void set_hints(void) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, g_video_aa ? "1" : "0");
  SDL_SetHint("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1");
  SDL_SetHint("SDL_JOYSTICK_HIDAPI", "1");
  SDL_SetHint("SDL_JOYSTICK_RAWINPUT", "0");
  // Override priority also beats a value from the environment, which a plain SDL_SetHint does not.
  SDL_SetHintWithPriority("SDL_JOYSTICK_ENHANCED_REPORTS", "1", SDL_HINT_OVERRIDE);
  SDL_SetHint("SDL_JOYSTICK_HIDAPI_XBOX", "1");
}

void read_refresh_rate(void) {
  const int display = SDL_GetWindowDisplayIndex(sdl_window);
  SDL_DisplayMode mode;
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0)
    video_adopt_refresh_rate(mode.refresh_rate);
}

void start_table_presenter(void) {
  gr_set_swap_interval(present_effective_swap_interval());
  g_table_presents = gr_attach_window(sdl_window);
  // When the window cannot be attached, the whole path turns to software: the CPU-composed flag
  // makes host_present_frame skip the direct VRAM present, and host_frontend_create goes on to
  // make the SDL renderer.
  if (!g_table_presents) {
    gr_set_backend(GR_SOFTWARE);
    g_present_cpu_composed = 1;
  }
  // Read back after the possible change of back end, because the staging buffer is sized from this
  // value later.
  g_video_scale = gr_scale();
  gr_set_interpolation(g_frame_interpolation, g_host_refresh_hz, g_frame_interpolation_fps);
}

// A lost connection to the X server ends the program in order, not inside
// the call that met it.
void watch_display(void) {
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo checks this version field, so it must be filled in before the call.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(sdl_window, &info) && info.subsystem == SDL_SYSWM_X11)
    plat_display_loss_watch(info.info.x11.display, host_exit_display_lost);
}

// The format must hold exactly one %s, which receives SDL's error text; the return value 1 is the
// failure code of host_frontend_create.
int fail(const char *format) {
  fprintf(stderr, format, SDL_GetError());
  return 1;
}

// With a window manager the frame comes on top of the size the window was
// made with: it shrinks, at its aspect, until the frame fits too.
void fit_frame_inside(int num, int den) {
  // Both fullscreen modes are left alone, as is a window that reports no frame.
  if (g_fullscreen == 1 || g_fullscreen == 2) return;
  const WindowFrame frame = window_frame_of(sdl_window);
  SDL_Rect room;
  if (!frame.any() || !window_client_room(frame, &room)) return;
  int w = g_video_win_w, h = 0;
  clamp_window_aspect_to(&w, &h, num, den, room.w, room.h);
  window_place_in_room(sdl_window, room, w, h);
}

} // namespace

void host_video_set_identity(const char *window_title, const char *argv0) {
  if (window_title) s_title = window_title;
  if (argv0) s_argv0 = argv0;
}

void host_video_set_deadzones(int player1, int player2, int general) {
  s_deadzone[0] = player1;
  s_deadzone[1] = player2;
  s_deadzone[2] = general;
}

// Width leads and height follows from the aspect. The minimum of 640 is applied before the screen
// limits, so a small screen wins over it. Asked for 1280 at 16:9 with 1000 x 500 usable, the width
// drops to 1000, whose height of 562 is too tall, then to 888, and the height becomes 499. Usable
// sizes of zero mean no limit.
int clamp_window_aspect_to(int *w, int *h, int num, int den, int usable_w, int usable_h) {
  if (!w || !h || num <= 0 || den <= 0) return 0;
  long long width = *w >= 641 ? *w : 640;
  if (usable_w > 0 && usable_h > 0) {
    if (width > usable_w) width = usable_w;
    if (width * den / num > usable_h) width = (long long)usable_h * num / den;
  }
  *w = int(width);
  *h = int(den * width / num);
  return 1;
}

int clamp_window_aspect(int *w, int *h, int num, int den) {
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = SDL_Rect{0, 0, 0, 0};
  return clamp_window_aspect_to(w, h, num, den, usable.w, usable.h);
}

void video_adopt_refresh_rate(int refresh_rate) {
  if (refresh_rate <= 0) return;
  // SDL gives whole hertz, so 59 is read as 59.94. Taken literally it would still count as near
  // 60, but would pace at 16.95 ms instead of 16.68.
  g_host_refresh_hz = refresh_rate == 59 ? 59.94 : double(refresh_rate);
  if (present_rate_is_console_like(g_host_refresh_hz)) {
    // The period follows the panel only inside the near-60 band; otherwise it keeps its earlier
    // value and the wall-clock pacer does the work.
    g_frame_period_ms = 1000.0 / g_host_refresh_hz;
    printf("vantrelix: sync-to-host-refresh: pacing to %.2f Hz panel (%.4f ms/frame)\n",
           g_host_refresh_hz, g_frame_period_ms);
  } else {
    printf("vantrelix: host panel %.2f Hz not ~60 Hz; keeping PSX 59.94 Hz pacing\n",
           g_host_refresh_hz);
  }
}

SDL_Renderer *psx_sdl_create_renderer(SDL_Window *window, u32 vsync_request) {
  SDL_Renderer *r = SDL_CreateRenderer(window, -1, 0);
  if (r && vsync_request >= 2) SDL_RenderSetVSync(r, 1);
  return r;
}

int host_frontend_create(void) {
  // Comes before SDL_Init, since the joystick drivers read their hints as they start.
  set_hints();
  if (SDL_WasInit(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) == 0 &&
      SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0)
    return fail("vantrelix: SDL_Init failed: %s\n");
  load_input_config(s_argv0.empty() ? nullptr : s_argv0.c_str());
  player_input_set_deadzones(s_deadzone[0], s_deadzone[1], s_deadzone[2]);
  refresh_player_devices();
  sdl_audio_open();
  psx_set_midframe_audio_pump(sdl_audio_pump_midframe);

  u32 flags = SDL_WINDOW_RESIZABLE;
  // The back end's window flags have to be known now, because they are passed to SDL_CreateWindow.
  if (g_video_renderer == 1) flags |= gr_prepare_window();
  if (g_fullscreen == 1 || g_fullscreen == 2) flags |= SDL_WINDOW_FULLSCREEN;
  int num = 0, den = 0;
  video_presentation_aspect(&num, &den);
  int w = g_video_win_w, h = 0;
  clamp_window_aspect(&w, &h, num, den);
  sdl_window = SDL_CreateWindow(s_title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                w, h, flags);
  if (!sdl_window) return fail("vantrelix: SDL_CreateWindow failed: %s\n");
  psx_apply_window_icon(sdl_window, s_argv0.empty() ? nullptr : s_argv0.c_str());
  watch_display();
  // Must precede the presenter setup: present_effective_swap_interval depends on the panel rate
  // and gives 0 while that is unknown.
  read_refresh_rate();

  if (g_video_renderer == 1) start_table_presenter();
  latency_ring_set_backend(g_table_presents ? "opengl" : "software");
  latency_ring_set_present_mode(present_effective_swap_interval());

  if (!g_table_presents && video_sw_create_renderer("vantrelix: ") != 0) return 1;
  const int s = g_video_scale > 0 ? g_video_scale : 1;
  // Room for a 640 x 512 picture at the current scale: scale 2 needs 4 * 327680 = 1310720 pixels,
  // or 5 MiB. Wider frames grow it later.
  if (video_staging_reserve(size_t(s) * size_t(s) * 640u * 512u) != 0) {
    fprintf(stderr, "vantrelix: failed to allocate %dx staging buffer\n", s);
    return 1;
  }
  if (!g_table_presents && video_sw_create_texture("vantrelix: ") != 0) return 1;
  // Last: a software renderer may have made the window anew.
  fit_frame_inside(num, den);
  log_present_cadence();
  return 0;
}

void host_frontend_hide(void) {
  if (sdl_window) SDL_HideWindow(sdl_window);
}

void host_frontend_destroy(void) {
  // Whatever draws into the window is released before the window itself is destroyed.
  if (g_table_presents) gr_detach_window();
  if (g_vk_active) vk_renderer_shutdown();
  g_table_presents = 0;
  video_sw_destroy();
  if (sdl_window) SDL_DestroyWindow(sdl_window);
  sdl_window = nullptr;
  // The buffer comes from realloc, hence free. Pointer and size are cleared together so that a
  // later video_staging_reserve starts from nothing.
  free(sdl_pixel_buf);
  sdl_pixel_buf = nullptr;
  sdl_pixel_buf_pixels = 0;
}
