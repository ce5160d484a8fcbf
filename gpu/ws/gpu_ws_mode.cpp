// Per-frame widescreen decisions: is this gameplay, is the frame shown at
// plain 4:3, and the activity that feeds them (GTE projections, edge overhang).
#include "core/bus/bus.h"
#include "devices/mdec/mdec.h"
#include "gpu/gpu.h"
#include "gpu/ws/ws.h"
#include "gpu/ws/gpu_ws_config.h"
#include "gpu/ws/gpu_ws_state.h"

extern "C" {

// Decides frame by frame whether the picture is widened or shown at 4:3. The GTE and overhang
// notes stamp the frame in which enough activity was seen, and the decisions compare the age of
// those stamps with a limit, so a short pause does not flip the picture. Ages are unsigned
// differences and survive a wrap of the frame counter.
int gpu_ws_mode(void) { return g_ws.ws_mode; }

int gpu_ws_clear_reveal_enabled(void) { return g_ws.ws_clear_reveal; }

int gpu_ws_nw_flat_backdrop_enabled(void) { return g_ws.ws_nw_flat_backdrop; }

int ws_game_mode(void) {
  // A configured gate is final: when the word matches no listed value this is not gameplay, even
  // with 2D forced on.
  if (g_ws.ws_gameplay_state_addr != 0 && g_ws.ws_gameplay_state_value_count > 0) {
    const u32 word = psx_read_word(g_ws.ws_gameplay_state_addr);
    for (int i = 0; i < g_ws.ws_gameplay_state_value_count; ++i)
      if (g_ws.ws_gameplay_state_values[i] == word) return 1;
    return 0;
  }
  if (ws_force_2d_env() || g_ws.ws_full_2d) return 1;
  if (g_ws.ws_gte_game_mode_cfg && ws_age(g_ws.ws_last_gte_stamp) < 46) return 1;
  return ws_age(g_ws.ws_last_tag_stamp) < 3;
}

static int movie_frame(void) {
  const u32 now = ws_now();
  // Tested once per frame, so later calls in the same frame get the same answer.
  if (g_ws.s_ws_fmv_frame_cache != now) {
    GpuDisplayInfo info;
    gpu_get_display_info(&info);
    g_ws.s_ws_fmv_cached = info.depth24 || mdec_recently_active(30);
    g_ws.s_ws_fmv_frame_cache = now;
  }
  return g_ws.s_ws_fmv_cached;
}

int gpu_ws_present_native_43(void) {
  if (g_ws.ws_mode == 0) return 0;
  if (!ws_game_mode()) return 1;
  const int forced = g_ws.ws_full_2d || ws_force_2d_env() || g_ws.ws_gte_game_mode_cfg;
  // Without a forcing option, the wide picture needs sustained overhang no more than 6 frames old.
  if (!forced && ws_age(g_ws.ws_sust_ovh_stamp) > 6) return 1;
  return movie_frame();
}

void gpu_ws_reset_movie_cache(void) {
  // No frame matches this value until the counter reaches it, so the next call tests afresh.
  g_ws.s_ws_fmv_frame_cache = 0xFFFFFFFFu;
  g_ws.s_ws_fmv_cached = 0;
}

void psx_ws_note_gte_project(unsigned n) {
  const u32 now = ws_now();
  if (g_ws.ws_gte_frame != now) {
    // The first projection of a frame closes the previous count; after a frame without projections
    // that count is stale and becomes 0.
    g_ws.ws_gte_prev_verts = g_ws.ws_gte_frame == now - 1 ? g_ws.ws_gte_count : 0;
    g_ws.ws_gte_count = 0;
    g_ws.ws_gte_frame = now;
  }
  g_ws.ws_gte_count += n;
  if (g_ws.ws_gte_game_mode_cfg && g_ws.ws_gte_count >= 3) g_ws.ws_last_gte_stamp = now;
  if (g_ws.ws_gte_count >= 48 && g_ws.ws_last_world3d_stamp != now) {
    // Sustained means 48 vertices in two consecutive frames.
    if (g_ws.ws_last_world3d_stamp == now - 1) g_ws.ws_sust_world3d_stamp = now;
    g_ws.ws_last_world3d_stamp = now;
  }
}

void ws_note_overhang(int xmin, int xmax) {
  const int w = ws_disp_w();
  // Up to 24 pixels past either edge is tolerated: at width 320, an xmax of 344 passes and 345
  // counts.
  if (xmin >= -24 && xmax <= w + 24) return;
  const u32 now = ws_now();
  if (g_ws.ws_ovh_frame != now) {
    g_ws.ws_ovh_prev = g_ws.ws_ovh_frame == now - 1 ? g_ws.ws_ovh_count : 0;
    g_ws.ws_ovh_count = 1;
    g_ws.ws_ovh_frame = now;
    return;
  }
  // The fourth overhanging polygon stamps the frame, once. Reaching four in frames 10 and 11 sets
  // the sustained stamp to 11, which is enough for the wide picture through frame 17.
  if (++g_ws.ws_ovh_count < 4 || g_ws.ws_last_ovh_stamp == now) return;
  if (g_ws.ws_last_ovh_stamp == now - 1) g_ws.ws_sust_ovh_stamp = now;
  g_ws.ws_last_ovh_stamp = now;
}

} // extern "C"
