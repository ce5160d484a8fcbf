/*
 * Binds each entry of the StartupReceivers table to the real service function behind it. Steps
 * such as the settings hand-out and the controller lock take the table by reference and call
 * through it, so they work equally with a table whose entries only record the calls.
 */
#include "frontend/startup/startup_receivers.h"

#include "core/dispatch/dispatch.h"
#include "devices/sio/pad.h"
#include "frontend/startup/startup_services.h"
#include "text_xlate/text_xlate.h"
#include "core/hle/hle.h"

const StartupReceivers &startup_default_receivers(void) {
  // Entries are matched by position alone. Many share a signature, so swapping two of them still
  // compiles and sends values to the wrong service. The table is built on the first call and stays
  // valid until the program ends.
  static const StartupReceivers s_receivers = {
      text_xlate_init,
      psx_vsync_query_hle_add_event_horizon_site,
      psx_vsync_query_hle_add_extra_event_horizon_site,
      gpu_ws_set_auto_ui_squash,
      gpu_ws_set_full_2d,
      gpu_ws_bg2d_configure,
      gpu_ws_set_gte_game_mode,
      gpu_ws_set_precise_nclip,
      gpu_ws_set_gameplay_state_gate,
      gpu_ws_set_nw_hud_corners,
      gpu_ws_set_nw_left_hud_packet_range,
      gpu_ws_set_nw_backdrop,
      gpu_ws_set_nw_flat_backdrop,
      gpu_ws_set_nw_phase_backdrop,
      gpu_ws_set_nw_textured_edges,
      gpu_ws_set_wide_fast,
      gpu_ws_set_signed_x_bound_sites,
      gpu_ws_set_clear_reveal,
      gpu_ws_set_cull_guard_pixels,
      gpu_ws_set_activation_guard_pixels,
      gpu_ws_set_explicit_cull_sites,
      gpu_ws_set_slti_lower_cull_sites,
      gpu_ws_set_negsub_cull_sites,
      gpu_ws_set_vxrange_cull_sites,
      gpu_ws_set_depth_cull_sites,
      gpu_ws_set_plane_nx_sites,
      gpu_ws_set_xclip_load_sites,
      gpu_ws_set_cull_keep_sites,
      gpu_ws_set_angle_sites,
      gpu_ws_set_aspect_cone,
      gte_ws_configure_dome_sites,
      gpu_ws_set_auto_hooks,
      gpu_ws_set_cull_imms,
      psx_ws_set_backdrop_sites,
      sio_set_multitap_port,
      sio_set_multitap_analog,
      sio_set_legacy_cfg,
      psx_hle_scheduler_set_default,
      psx_precise_slice_init_from_env,
  };
  return s_receivers;
}
