// The widescreen settings of the front end and the projection they push to
// the GTE and the GPU.
#include "frontend/turn/turn.h"

#include "core/gte/gte.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/video/video_window.h"
#include "gpu/ws/gpu_ws_config.h"

int g_ws_adaptive_view = 0;
int g_ws_adaptive_max_num = 16;
int g_ws_adaptive_max_den = 9;
int g_ws_projection_mode = -1;
int g_ws_projection_num = 4;
int g_ws_projection_den = 3;

void refresh_widescreen_projection(void) {
  // Leaves before anything is recorded, so the first refresh after the wait still sees a change.
  if (g_ws_engaged) return;
  const int num = g_video_aspect_num, den = g_video_aspect_den;
  // Cross-multiplying also accepts an unreduced 4:3 such as 640:480 (1920 on both sides). For 16:9
  // it compares 48 with 36, and the native-wide switch then picks 2 or 1.
  const int mode = 3 * num == 4 * den ? 0 : g_ws_native_wide ? 2 : 1;
  if (mode == g_ws_projection_mode && num == g_ws_projection_num && den == g_ws_projection_den) return;
  g_ws_projection_mode = mode;
  g_ws_projection_num = num;
  g_ws_projection_den = den;
  // Only the squash narrows the 3D picture; native-wide widens the target.
  if (mode == 1)
    gte_set_display_aspect(num, den);
  else
    gte_set_display_aspect(4, 3);
  gpu_ws_configure(num, den, g_ws_anchor_addr, g_ws_hud_sprt, mode);
}

void psx_ws_set_native_wide(int on) {
  g_ws_native_wide = on != 0;
  // If the refresh is still held back by g_ws_engaged, the -1 stays in place and the push happens
  // at the next refresh that gets through.
  g_ws_projection_mode = -1;
  refresh_widescreen_projection();
}

int psx_ws_get_native_wide(void) { return g_ws_native_wide; }

int psx_smooth_60fps_set(int on) {
  g_smooth_60fps = on != 0;
  return g_smooth_60fps;
}

void debug_get_fmv_config(int *auto_skip, int *total_table, int *movie_id, int *no_xa_hold,
                          const char **config_path) {
  if (auto_skip) *auto_skip = g_auto_skip_fmv;
  if (total_table) *total_table = g_fmv_skip_total_table;
  if (movie_id) *movie_id = g_fmv_skip_movie_id;
  if (no_xa_hold) *no_xa_hold = g_fmv_skip_no_xa_hold;
  // The caller receives the configuration's own pointer or a literal, not a copy, and must not
  // free it.
  if (config_path) *config_path = g_active_config_path ? g_active_config_path : "(null)";
}
