// The modal loops' event pass and held-frame present: the game is paused at
// a vertical blank, so only the last picture and the overlays are shown.
#include "frontend/menus/modal_loop.h"

#include "core/diag/diag.h"
#include "frontend/host_exit/host_exit.h"
#include "frontend/input/input.h"
#include "frontend/host_osd/host_osd.h"
#include "frontend/video/video.h"
#include "frontend/video/video_window.h"
#include "frontend/input/pad_sample/pad_sample.h"
#include "gpu/renderer.h"
#include "savestate/rewind/rewind.h"

// Milliseconds counted from the moment a menu closes, for the two ends of the pad guard.
#define GUARD_MIN_MS 90u
#define GUARD_MAX_MS 700u

// Empties the whole queue in one pass, so a key handler can still be called after an earlier key
// in the same pass has closed the menu.
void modal_poll_events(void (*on_key)(const SDL_KeyboardEvent &key), void (*on_key_up)(const SDL_KeyboardEvent &key)) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
    case SDL_QUIT:
      host_exit_request("sdl_window_close");
      break;
    case SDL_KEYDOWN:
      if (on_key) on_key(e.key);
      break;
    case SDL_KEYUP:
      if (on_key_up) on_key_up(e.key);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      refresh_player_devices();
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      // Both players' pads are closed and found again.
      close_controller();
      refresh_player_devices();
      break;
    default:
      break;
    }
  }
}

// Takes one of two routes: a renderer that presents for itself re-shows its last picture, and the
// SDL route below is then not run.
void rewind_pause_present(void) {
  psx_rewind_present_tick(SDL_GetTicks());
  if (gr_presents()) {
    gr_set_interpolation_suspended(1);
    gr_present_hold_last();
    return;
  }
  if (!sdl_renderer) return;
  // Clearing to opaque black fills what the picture leaves uncovered, and is the whole background
  // when there is no texture or no rectangle to hold.
  SDL_SetRenderDrawColor(sdl_renderer, 0, 0, 0, 255);
  SDL_RenderClear(sdl_renderer);
  SDL_Rect src, dst;
  if (sdl_texture && video_sw_hold_rects(&src, &dst)) psx_sdl_render_copy(sdl_renderer, sdl_texture, &src, &dst);
  host_osd_draw_sdl(sdl_renderer);
  SDL_RenderPresent(sdl_renderer);
}

// Both ends come from one clock reading: closing at tick 5000 gives 5090 and 5700.
void modal_input_guard(void) {
  const u32 now = SDL_GetTicks();
  g_savestate_input_guard_min_until = now + GUARD_MIN_MS;
  g_savestate_input_guard_max_until = now + GUARD_MAX_MS;
}
