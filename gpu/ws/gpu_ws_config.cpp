// Widescreen mode, aspect and margins, and the debug record.
#include "gpu/ws/ws.h"
#include "gpu/ws/gpu_ws_config.h"

#include "core/hooks/host_frames/host_frames.h"
#include "gpu/ws/gpu_ws_prepass.h"
#include "gpu/ws/gpu_ws_state.h"
#include "platform/env/env.h"

extern "C" {

// Holds the widescreen settings and derives from them the horizontal squash ratio and the extra
// margins. gpu_ws_configure stores the aspect and mode and reduces the ratio; the margin functions
// then read it on demand, so they follow later changes of override or presentation. Mode 1
// squashes X, while mode 2 leaves the ratio at 1:1 and takes its margin from the configured
// offset.
WsState g_ws = [] {
  WsState s{};
  s.ws_cfg_num = 4;
  s.ws_cfg_den = 3;
  // Negative means no override; 0 is a real override that forces a zero margin.
  s.ws_margin_override = -1;
  s.ws_last_gte_stamp = s.ws_last_world3d_stamp = s.ws_sust_world3d_stamp = WS_STAMP_START;
  s.ws_last_tag_stamp = s.ws_last_3d_stamp = WS_STAMP_START;
  s.ws_last_ovh_stamp = s.ws_sust_ovh_stamp = WS_STAMP_START;
  // All ones, so that the first frame numbers do not match these as already seen.
  s.ws_gte_frame = s.ws_ovh_frame = 0xFFFFFFFFu;
  s.s_ws_fmv_frame_cache = 0xFFFFFFFFu;
  return s;
}();
int g_ws_tex_edge_pct = 0;

u32 ws_anchor_addr = 0;
int ws_hud_sprt = 0, ws_xnum = 1, ws_xden = 1;

static PsxEnvCache s_force_2d_env = PSX_ENV_CACHE_INIT;

u32 ws_now(void) { return (u32)psx_host_frame_count(); }

int ws_force_2d_env(void) { return psx_env_on_if_1(&s_force_2d_env, "PSX_WS_FORCE_2D"); }

// Compares num/den with 4/3 by cross-multiplying, which avoids rounding: 16:9 gives 48 > 36.
int ws_aspect_wide(void) { return 3 * g_ws.ws_cfg_num > 4 * g_ws.ws_cfg_den; }

int ws_squash_active(void) { return ws_xnum != ws_xden && !gpu_ws_present_native_43(); }

static int gcd(int a, int b) {
  while (b != 0) {
    const int t = a % b;
    a = b;
    b = t;
  }
  return a;
}

void gpu_ws_configure(int num, int den, u32 anchor_addr, int hud_sprt, int mode) {
  // Each half falls back on its own, and the positive values keep the divisor below from being
  // zero.
  if (num <= 0) num = 4;
  if (den <= 0) den = 3;
  g_ws.ws_cfg_num = num;
  g_ws.ws_cfg_den = den;
  g_ws.ws_mode = mode;
  if (mode == 1) {
    // The ratio is 4/3 divided by the aspect, in lowest terms: 16:9 gives 36 and 48, whose divisor
    // 12 leaves 3/4.
    const int g = gcd(4 * den, 3 * num);
    ws_xnum = 4 * den / g;
    ws_xden = 3 * num / g;
  } else {
    ws_xnum = ws_xden = 1;
  }
  ws_anchor_addr = anchor_addr;
  ws_hud_sprt = hud_sprt;
  // Runs last, once the new aspect, mode and anchor are all stored.
  ws_nw_sync_target();
}

void gpu_ws_set_netplay_local_viewport(int on, int slot) {
  g_ws.ws_local_viewport_cfg = on != 0;
  // Any slot other than 1 is taken as 0.
  g_ws.ws_local_viewport_slot = slot == 1;
  ws_nw_sync_target();
}

void gpu_ws_set_margin_override(int pixels) { g_ws.ws_margin_override = pixels; }

int gpu_ws_precise_nclip_enabled(void) { return g_ws.ws_precise_nclip_cfg && ws_squash_active(); }

int psx_ws_x_margin(void) {
  // Returned as it stands, ahead of every mode and activity check and without the cull guard.
  if (g_ws.ws_margin_override >= 0) return g_ws.ws_margin_override;
  if (g_ws.ws_mode == 2 && ws_aspect_wide())
    return ws_nw_configured_offset() + g_ws.ws_cull_guard_pixels;
  if (!ws_squash_active()) return 0;
  // Half of a 320-pixel screen times the extra width, rounded to the nearest pixel: 3/4 gives (160
  // + 1) / 3 = 53, plus the guard. An aspect narrower than 4:3 makes the first term negative.
  return ((ws_xden - ws_xnum) * 160 + ws_xnum / 2) / ws_xnum + g_ws.ws_cull_guard_pixels;
}

int psx_ws_activation_margin(void) {
  const int m = psx_ws_x_margin();
  // The guard is added only to a positive margin, so it cannot by itself turn activation widening
  // on.
  return m <= 0 ? 0 : m + g_ws.ws_activation_guard_pixels;
}

void gpu_ws_get_debug(WsDebugInfo *out) {
  if (!out) return;
  WsDebugInfo d{};
  d.configured = ws_xnum != ws_xden;
  d.active = ws_squash_active();
  d.game_mode = ws_game_mode();
  d.present_native_43 = gpu_ws_present_native_43();
  d.x_margin = psx_ws_x_margin();
  d.activation_margin = psx_ws_activation_margin();
  d.squash[0] = ws_xnum;
  d.squash[1] = ws_xden;
  d.mode = g_ws.ws_mode;
  d.nw_extra = ws_nw_extra();
  d.cur_frame = psx_host_frame_count();
  d.last_tag_frame = g_ws.ws_last_tag_stamp;
  d.last_3d_frame = g_ws.ws_last_3d_stamp;
  d.gte_verts = g_ws.ws_gte_prev_verts;
  d.last_world3d_frame = g_ws.ws_sust_world3d_stamp;
  d.ovh_prims = g_ws.ws_ovh_prev;
  d.last_ovh_frame = g_ws.ws_sust_ovh_stamp;
  d.auto_ui.configured = g_ws.ws_auto_ui_squash;
  d.auto_ui.dense = ws_auto_ui_dense;
  // Rank 0xFFFF stands for no rank and is reported as -1.
  d.auto_ui.ot_rank = ws_ui_prepass_rank == 0xFFFF ? -1 : ws_ui_prepass_rank;
  d.auto_ui.candidates = ws_auto_ui_candidate_count;
  d.auto_ui.transforms = ws_auto_ui_transform_count;
  *out = d;
}

} // extern "C"
