// Public header of gpu/ws.
// The widescreen engine's state, shared by its own files only (configuration,
// geometry, modes, transforms, prepass, census).
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

#define WS_GATE_VALUES 16
// Every stamp starts far in the past.
#define WS_STAMP_START ((u32)-1000)

typedef struct WsState {
  // Configuration.
  s32 ws_mode, ws_cfg_num, ws_cfg_den;
  s32 ws_margin_override, ws_cull_guard_pixels, ws_activation_guard_pixels;
  s32 ws_full_2d, ws_auto_ui_squash, ws_clear_reveal, ws_gte_game_mode_cfg, ws_precise_nclip_cfg;
  u32 ws_gameplay_state_addr, ws_gameplay_state_values[WS_GATE_VALUES];
  s32 ws_gameplay_state_value_count;
  s32 ws_local_viewport_cfg, ws_local_viewport_slot;
  s32 ws_nw_hud_corners, ws_nw_hud_tag_rects, ws_nw_backdrop, ws_nw_flat_backdrop;
  s32 ws_nw_phase_backdrop, ws_nw_textured_edges;
  u32 ws_nw_left_hud_packet_lo, ws_nw_left_hud_packet_hi;
  // Activity stamps (frame numbers, compared as unsigned differences).
  u32 ws_last_gte_stamp, ws_last_world3d_stamp, ws_sust_world3d_stamp;
  u32 ws_gte_count, ws_gte_prev_verts, ws_gte_frame;
  u32 ws_last_tag_stamp, ws_last_3d_stamp;
  u32 ws_ovh_count, ws_ovh_frame, ws_ovh_prev, ws_last_ovh_stamp, ws_sust_ovh_stamp;
  // Per-frame movie test.
  u32 s_ws_fmv_frame_cache;
  s32 s_ws_fmv_cached;
} WsState;

extern WsState g_ws;
extern int g_ws_tex_edge_pct;

// The presented-frame counter, low 32 bits.
u32 ws_now(void);
// now - stamp as unsigned 32-bit.
static inline u32 ws_age(u32 stamp) { return ws_now() - stamp; }
// The configured aspect is wider than 4:3.
int ws_aspect_wide(void);
// PSX_WS_FORCE_2D, read once.
int ws_force_2d_env(void);
// Per-side offset in guest pixels.
int ws_nw_configured_offset(void);
// The draw area targets the wide surface (local viewport, displayed rectangle
// or a recent frame buffer): 1 and its base x. Native-wide must be active.
int ws_draw_area_wide_base(int *base);
// Edge-overhang count of one untagged polygon spanning xmin .. xmax.
void ws_note_overhang(int xmin, int xmax);
// X-squash is on and this frame is shown widened.
int ws_squash_active(void);
// The third of the screen (b .. b + W) that holds the centre of x .. x + w:
// -1 left, 0 middle, +1 right.
int ws_third(int x, int w, int b, int W);

PSX_EXTERN_C_END
