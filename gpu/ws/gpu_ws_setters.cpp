// The start-up setters of the widescreen engine, one per game.toml key.
#include "gpu/ws/gpu_ws_config.h"
#include "gpu/ws/gpu_ws_prepass.h"
#include "gpu/ws/gpu_ws_state.h"

extern "C" {

// Stores the start-up options in g_ws, where the geometry, mode and prepass code reads them.
// Switches are reduced to 0 or 1, and the two guard widths are clamped to 0 through 256 pixels.
static int clamp_pixels(int p) { return p < 0 ? 0 : (p > 256 ? 256 : p); }

void gpu_ws_set_full_2d(int on) { g_ws.ws_full_2d = on != 0; }

void gpu_ws_set_auto_ui_squash(int on) {
  g_ws.ws_auto_ui_squash = on != 0;
  // Candidates found under the old setting must not be looked up any more, and the debug totals
  // start again from 0.
  ws_ui_prepass_clear();
  ws_auto_ui_candidate_count = ws_auto_ui_transform_count = 0;
}

void gpu_ws_set_clear_reveal(int on) { g_ws.ws_clear_reveal = on != 0; }
void gpu_ws_set_gte_game_mode(int on) { g_ws.ws_gte_game_mode_cfg = on != 0; }
void gpu_ws_set_precise_nclip(int on) { g_ws.ws_precise_nclip_cfg = on != 0; }

// Copies at most WS_GATE_VALUES values, so the caller may release its array afterwards. A null
// array or a count of 0 or less stores no values, which turns the gate off in ws_game_mode, as
// does address 0.
void gpu_ws_set_gameplay_state_gate(u32 addr, const u32 *values, int count) {
  g_ws.ws_gameplay_state_addr = addr;
  const int n = count < 0 ? 0 : (count > WS_GATE_VALUES ? WS_GATE_VALUES : count);
  g_ws.ws_gameplay_state_value_count = values ? n : 0;
  for (int i = 0; i < g_ws.ws_gameplay_state_value_count; ++i)
    g_ws.ws_gameplay_state_values[i] = values[i];
}

void gpu_ws_set_cull_guard_pixels(int pixels) { g_ws.ws_cull_guard_pixels = clamp_pixels(pixels); }
void gpu_ws_set_activation_guard_pixels(int pixels) {
  g_ws.ws_activation_guard_pixels = clamp_pixels(pixels);
}

void gpu_ws_set_nw_hud_corners(int on) { g_ws.ws_nw_hud_corners = on != 0; }

void gpu_ws_set_nw_left_hud_packet_range(u32 lo, u32 hi) {
  // Drops the top three address bits, so both bounds are physical: 0x80012000 becomes 0x00012000.
  g_ws.ws_nw_left_hud_packet_lo = lo & 0x1FFFFFFFu;
  g_ws.ws_nw_left_hud_packet_hi = hi & 0x1FFFFFFFu;
}

void gpu_ws_set_nw_backdrop(int on) { g_ws.ws_nw_backdrop = on != 0; }
void gpu_ws_set_nw_flat_backdrop(int on) { g_ws.ws_nw_flat_backdrop = on != 0; }
void gpu_ws_set_nw_phase_backdrop(int on) { g_ws.ws_nw_phase_backdrop = on != 0; }

void gpu_ws_set_nw_textured_edges(int on, int scale_pct) {
  g_ws.ws_nw_textured_edges = on != 0;
  // The percentage is stored as given, even when the switch is off, and lives outside g_ws.
  g_ws_tex_edge_pct = scale_pct;
}

} // extern "C"
