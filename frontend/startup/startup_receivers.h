// Private to frontend/startup.
// The services that receive game.toml and settings.toml values from
// start-up, as one table so the hand-out can be driven and observed as a
// whole. startup_default_receivers() holds the real services.
#pragma once

#include "core/types/types.h"
#include "core/gte/gte.h"
#include "gpu/ws/gpu_ws_setters.h"

// Plain function pointers without defaults: an initialiser that stops short leaves the remaining
// entries null. A new field must go in at the same position here and in the default table.
struct StartupReceivers {
  void (*text_xlate_init)(const char *base_folder, const char *language);
  void (*vsync_event_horizon_site)(u32 return_address);
  void (*vsync_extra_event_horizon_site)(u32 return_address);
  void (*ws_auto_ui_squash)(int on);
  void (*ws_full_2d)(int on);
  // Eight arguments of one type, so the compiler cannot notice two that are exchanged.
  void (*ws_bg2d_configure)(u32, u32, u32, u32, u32, u32, u32, u32);
  void (*ws_gte_game_mode)(int on);
  void (*ws_precise_nclip)(int on);
  void (*ws_gameplay_state_gate)(u32 addr, const u32 *values, int count);
  void (*ws_nw_hud_corners)(int on);
  void (*ws_nw_left_hud_packet_range)(u32 lo, u32 hi);
  void (*ws_nw_backdrop)(int on);
  void (*ws_nw_flat_backdrop)(int on);
  void (*ws_nw_phase_backdrop)(int on);
  void (*ws_nw_textured_edges)(int on, int scale_pct);
  void (*gl_wide_fast)(int on);
  // Both arrays share a single count, so they need the same length, with entry i of one belonging
  // to entry i of the other.
  void (*ws_signed_x_bound_sites)(const u32 *addrs, const u32 *expected, int count);
  void (*ws_clear_reveal)(int on);
  void (*ws_cull_guard_pixels)(int pixels);
  void (*ws_activation_guard_pixels)(int pixels);
  // Three separate lists, each followed by its own count, unlike the entries where several arrays
  // share one.
  void (*ws_explicit_cull_sites)(const u32 *, int, const u32 *, int, const u32 *, int);
  void (*ws_slti_lower_cull_sites)(const u32 *, int);
  void (*ws_negsub_cull_sites)(const u32 *, int);
  void (*ws_vxrange_cull_sites)(const u32 *, int);
  void (*ws_depth_cull_sites)(const u32 *, int);
  void (*ws_plane_nx_sites)(const u32 *, int);
  void (*ws_xclip_load_sites)(const u32 *, int);
  // One count covers all three arrays.
  void (*ws_cull_keep_sites)(const u32 *, const u32 *, const s32 *, int);
  void (*ws_angle_sites)(const u32 *, const u32 *, int);
  void (*ws_aspect_cone)(const GpuWsAspectCone *cone);
  void (*gte_dome_sites)(const u32 *, int);
  void (*ws_auto_hooks)(int auto_cull, int auto_backdrop);
  void (*ws_cull_imms)(const u32 *w, int nw, const u32 *h, int nh);
  void (*ws_backdrop_sites)(const u32 *, int);
  void (*sio_multitap_port)(int port2);
  // Returns an int, unlike the other entries; the settings hand-out and the controller lock both
  // ignore it.
  int (*sio_multitap_analog)(int on);
  void (*sio_legacy_cfg)(int on);
  void (*hle_scheduler_default)(int on);
  void (*precise_slice_init)(void);
};

// Hands out a reference to one shared constant table, so callers need not copy or free it.
const StartupReceivers &startup_default_receivers(void);
