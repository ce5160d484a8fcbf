// Public header of gpu/ws.
// The widescreen engine's configuration, modes, margins and debug record.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Start-up setters, one per game.toml key.
void gpu_ws_set_full_2d(int on);
void gpu_ws_set_auto_ui_squash(int on);
void gpu_ws_set_clear_reveal(int on);
void gpu_ws_set_gte_game_mode(int on);
void gpu_ws_set_precise_nclip(int on);
void gpu_ws_set_gameplay_state_gate(u32 addr, const u32 *values, int count);
void gpu_ws_set_cull_guard_pixels(int pixels);
void gpu_ws_set_activation_guard_pixels(int pixels);
void gpu_ws_set_nw_hud_corners(int on);
void gpu_ws_set_nw_left_hud_packet_range(u32 lo, u32 hi);
void gpu_ws_set_nw_backdrop(int on);
void gpu_ws_set_nw_flat_backdrop(int on);
void gpu_ws_set_nw_phase_backdrop(int on);
void gpu_ws_set_nw_textured_edges(int on, int scale_pct);
// Returns the new value.
int gpu_ws_set_nw_hud_tag_rects(int on);
int gpu_ws_nw_flat_backdrop_enabled(void);

// Mode (0 off, 1 GTE X-squash, 2 native-wide) and display aspect; non-positive
// terms fall back to 4:3.
void gpu_ws_configure(int num, int den, u32 anchor_addr, int hud_sprt, int mode);
int gpu_ws_mode(void);
void gpu_ws_set_netplay_local_viewport(int on, int slot);
void gpu_ws_set_margin_override(int pixels);

int ws_native_wide_active(void);
int ws_nw_extra(void);
int ws_nw_present_width(void);
int gpu_ws_netplay_local_viewport_base_x(void);
int gpu_ws_netplay_local_viewport_width(void);
int gpu_ws_precise_nclip_enabled(void);
// Whether the draw area overlaps the displayed rectangle; its x in *x.
int ws_display_viewport_draw_target(int *x);

// Guest pixels the visible area extends past each side of the 4:3 screen.
int psx_ws_x_margin(void);
int psx_ws_activation_margin(void);

// Every perspective projection, with its vertex count.
void psx_ws_note_gte_project(unsigned n);

typedef struct WsDebugInfo {
  int configured, active, game_mode, present_native_43;
  int x_margin, activation_margin;
  int squash[2];
  int mode, nw_extra;
  u64 cur_frame;
  u32 last_tag_frame, last_3d_frame, gte_verts, last_world3d_frame, ovh_prims, last_ovh_frame;
  struct {
    int configured, dense, ot_rank; // ot_rank -1 when none
    u64 candidates, transforms;
  } auto_ui;
} WsDebugInfo;
// Nothing for a null pointer.
void gpu_ws_get_debug(WsDebugInfo *out);

PSX_EXTERN_C_END
