// The adaptive display aspect: the picture follows the window's shape,
// from 4:3 up to the configured widest aspect.
#include <SDL.h>

#include <numeric>

#include "frontend/host_settings/host_settings.h"
#include "frontend/turn/turn.h"
#include "frontend/turn/host_turn_parts.h"
#include "frontend/video/video_window.h"
#include "gpu/renderer.h"

void host_turn_adaptive_aspect(void) {
  int w = 0, h = 0;
  SDL_GetWindowSize(sdl_window, &w, &h);
  if (w <= 0 || h <= 0) return;
  int num = 4, den = 3;
  const long long ww = w, hh = h;
  // Ratios are compared by cross-multiplying in 64 bits, without rounding. With a 16:9 limit,
  // 1920x1080 reaches it (17280 >= 17280) and takes 16:9, while 1600x1000 stays below (14400 <
  // 16000) and is reduced by 200 to 8:5.
  if (ww * 3 > hh * 4) {
    const int max_num = g_ws_adaptive_max_num, max_den = g_ws_adaptive_max_den;
    if (max_num > 0 && max_den > 0 && ww * max_den >= hh * max_num) {
      num = max_num;
      den = max_den;
    } else {
      const int g = std::gcd(w, h);
      num = w / g;
      den = h / g;
    }
  }
  // This runs every turn, so an unchanged shape must stop here.
  if (num == g_video_aspect_num && den == g_video_aspect_den) return;
  g_video_aspect_num = num;
  g_video_aspect_den = den;
  gr_set_display_aspect(num, den);
  if (sdl_renderer) video_sw_set_logical_size();
  refresh_widescreen_projection();
}
