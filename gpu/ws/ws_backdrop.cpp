// Backdrop classification of the primitive being drawn, the backdrop phase of
// each frame and the backdrop debug gate.
#include "gpu/ws/ws_backdrop.h"

#include "gpu/gpu.h"
#include "gpu/gpu_state.h"
#include "gpu/ws/gpu_ws_draw.h"
#include "gpu/ws/gpu_ws_state.h"

extern "C" {

// Answers whether the primitive being drawn belongs to the backdrop, asking the debug gate first,
// then the textured-edge switch, then the frame's phase and the sprite tag. The phase opens with
// the first note or query of a frame and closes once ws_bg_phase_note sees a shaded polygon.
// Queries also track the range of source addresses per frame, and gate matches add up until the
// snapshot publishes them.
int g_ws_bd_stretch_on = 1;
int g_ws_bd_stretch_pct = 0;
int g_ws_bd_phase_thresh = 0;
int g_ws_bd_phase_mode = 0;
int g_bdg_applied = 0, g_bdg_prims = 0, g_bdg_cur = 0, g_bdg_base = 0, g_bdg_w = 0, g_bdg_off = 0;

int g_dbg_mode = 0;
u32 g_dbg_lo = 0, g_dbg_hi = 0, g_dbg_clut = 0;
u32 g_dbg_match_n = 0, g_dbg_match_tagged = 0;
u32 g_bdg_src_lo = 0, g_bdg_src_hi = 0;

static u32 s_dbg_match_n = 0, s_dbg_match_tagged = 0;
static u32 s_bg_phase_frame = 0xFFFFFFFFu;
static int s_bg_phase_over = 0;
static u32 s_bdg_src_frame = 0xFFFFFFFFu;

// The first command of each frame starts a new backdrop phase.
static void phase_frame(void) {
  const u32 now = ws_now();
  // Notes and queries both come through here, so whichever is first in a frame reopens the phase
  // and later ones leave it alone.
  if (s_bg_phase_frame == now) return;
  s_bg_phase_frame = now;
  s_bg_phase_over = 0;
}

void ws_bg_phase_note(u8 cmd) {
  phase_frame();
  if (cmd >= 0x30 && cmd <= 0x3F) s_bg_phase_over = 1;
}

static void bdg_src_frame(void) {
  const u32 s = g_gpu.gp0_cmd_source_addr, now = ws_now();
  if (s == 0xFFFFFFFFu) return;
  if (s_bdg_src_frame != now) {
    s_bdg_src_frame = now;
    // The first known address of a frame collapses the range to one point, which later queries
    // widen; both ends are inclusive.
    g_bdg_src_lo = g_bdg_src_hi = s;
    return;
  }
  if (s < g_bdg_src_lo) g_bdg_src_lo = s;
  if (s > g_bdg_src_hi) g_bdg_src_hi = s;
}

// Tests for a polygon opcode with the texture bit: 0x2C passes, 0x28 does not.
static int textured_polygon(u32 word) { return (word & 0xE4000000u) == 0x24000000u; }

static int gate_match(void) {
  const u32 *w = g_gpu.gp0_cmd_buf;
  const int textured = textured_polygon(w[0]) || (w[0] & 0xFC000000u) == 0x64000000u;
  const int tagged = psx_ws_prim_is_tagged();
  const u32 s = g_gpu.gp0_cmd_source_addr & 0x1FFFFFFFu;
  int match = 0;
  switch (g_dbg_mode) {
  // The bounds are compared with a segment-free address and both are inclusive, yet equal bounds
  // match nothing.
  case 1: match = g_dbg_lo < g_dbg_hi && s >= g_dbg_lo && s <= g_dbg_hi; break;
  case 2: match = textured && (w[2] >> 16) == (g_dbg_clut & 0xFFFFu); break;
  case 3: match = textured && ((w[4] >> 16) & 0x1FFu) == (g_dbg_clut & 0x1FFu); break;
  case 4: match = tagged; break;
  case 5: match = textured && !tagged; break;
  case 6: match = textured; break;
  case 7: match = 1; break;
  case 8: match = !textured; break;
  default: return 0;
  }
  if (!match) return 0;
  ++s_dbg_match_n;
  if (tagged) ++s_dbg_match_tagged;
  return 1;
}

int psx_ws_prim_in_backdrop(void) {
  bdg_src_frame();
  // An active gate replaces the whole classification, so neither the phase nor the edge switch
  // matters then.
  if (g_dbg_mode != 0) return gate_match();
  if (g_ws.ws_nw_textured_edges && textured_polygon(g_gpu.gp0_cmd_buf[0])) return 2;
  phase_frame();
  if (g_ws.ws_nw_phase_backdrop && !s_bg_phase_over) return 1;
  // Once the phase is over, even a tagged primitive is no backdrop.
  return s_bg_phase_over ? 0 : psx_ws_prim_is_tagged();
}

void psx_ws_dbg_gate_frame_snapshot(void) {
  g_dbg_match_n = s_dbg_match_n;
  g_dbg_match_tagged = s_dbg_match_tagged;
  s_dbg_match_n = s_dbg_match_tagged = 0;
}

} // extern "C"
