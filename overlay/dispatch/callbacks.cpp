// The host-service table every module receives, filled in slot order.
#include "overlay/dispatch/dispatch.h"
#include "overlay/dispatch/dispatch_parts.h"

#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/dispatch/dispatch.h"
#include "core/gte/gte.h"
#include "core/interp/interp.h"
#include "core/irq/irq.h"
#include "gpu/ws/gpu_ws_config.h"
#include "gpu/ws/gpu_ws_draw.h"
#include "gpu/ws/ws_cull.h"
#include "gpu/ws/ws_cull_backdrop.h"

namespace {

void *const s_pgxp_hooks[5] = {(void *)psx_pgxp_load, (void *)psx_pgxp_store, (void *)psx_pgxp_alu,
                               (void *)psx_pgxp_muldiv, (void *)psx_pgxp_cop2};

} // namespace

void callbacks_fill(void) {
  OverlayRuntimeCallbacks &t = *overlay_modules_callbacks();
  t.dispatch_call_probed = (void *)overlay_dispatch_call_probed;
  t.ci_wrapper = (void *)overlay_ci_wrapper;
  t.ci_at_wrapper = (void *)overlay_ci_at_wrapper;
  t.advance_cycles = (void *)overlay_advance_cycles;
  t.gte_execute = (void *)gte_execute;
  t.syscall = (void *)psx_syscall;
  t.unknown_dispatch = (void *)psx_unknown_dispatch;
  t.unused_7 = nullptr;
  t.restore_state_escape = (void *)psx_restore_state_escape;
  t.call_bail = (void *)&g_psx_call_bail;
  t.bail_first = (void *)&g_psx_bail_first;
  t.bail_resolved = (void *)&g_psx_bail_resolved;
  t.ws_backdrop_x = (void *)psx_ws_backdrop_x;
  t.ws_x_margin = (void *)psx_ws_x_margin;
  t.ws_sprite_tag = (void *)psx_ws_sprite_tag;
  t.ws_backdrop_value = (void *)psx_ws_backdrop_value;
  t.native_bad_entry = (void *)psx_native_bad_entry;
  t.cyc_load_word_slow = (void *)psx_cyc_load_word_slow;
  t.cyc_load_half_slow = (void *)psx_cyc_load_half_slow;
  t.cyc_load_byte = (void *)psx_cyc_load_byte;
  t.cyc_lwc2_read = (void *)psx_cyc_lwc2_read;
  t.icache_fetch = (void *)psx_icache_fetch_fn;
  t.muldiv_set = (void *)psx_muldiv_set;
  t.muldiv_stall = (void *)psx_muldiv_stall;
  t.mult_latency_s = (void *)psx_mult_latency_s;
  t.mult_latency_u = (void *)psx_mult_latency_u;
  t.gte_stall = (void *)psx_gte_stall;
  t.gte_read = (void *)psx_gte_read;
  t.slice_block = (void *)psx_slice_block_impl;
  t.gte_read_data = (void *)gte_read_data;
  t.gte_read_ctrl = (void *)gte_read_ctrl;
  t.gte_write_data = (void *)gte_write_data;
  t.gte_write_ctrl = (void *)gte_write_ctrl;
  t.rfe_mark_escape = (void *)psx_rfe_mark_escape;
  t.ws_player_x_bound = (void *)psx_ws_player_x_bound;
  t.gte_precision_store_word = (void *)gte_precision_store_word;
  t.ws_depth_bound = (void *)psx_ws_depth_bound;
  t.ws_plane_nx = (void *)psx_ws_plane_nx;
  t.ws_xclip_bound = (void *)psx_ws_xclip_bound;
  t.ws_cull_keep_result = (void *)psx_ws_cull_keep_result;
  t.ws_aspect_cone_result = (void *)psx_ws_aspect_cone_result;
  t.ws_angle_widen = (void *)psx_ws_angle_widen;
  t.pgxp_hooks = (void *)s_pgxp_hooks;
}
