// The widescreen engine's look at every GP0 command before it runs: the
// backdrop phase, the draw census and the edge-overhang count.
#include "gpu/gpu.h"
#include "gpu/gpu_state.h"
#include "gpu/ws/ws.h"
#include "gpu/ws/gpu_ws_census.h"
#include "gpu/ws/gpu_ws_draw.h"
#include "gpu/ws/gpu_ws_state.h"

extern "C" {

void gpu_ws_note_gp0_command(u8 opcode) {
  ws_bg_phase_note(opcode);
  if (opcode >= 0x30 && opcode <= 0x3F) g_ws.ws_last_3d_stamp = ws_now();
  if (opcode < 0x20 || opcode > 0x7F) return;
  const u32 *w = g_gpu.gp0_cmd_buf;
  const int x = gpu_vertex_x(w[1]), y = gpu_vertex_y(w[1]);
  int xmin = x, xmax = x;
  const int polygon = opcode <= 0x3F;
  if (polygon) {
    const int n = opcode & 0x08 ? 4 : 3;
    const int stride = 1 + ((opcode >> 2) & 1) + ((opcode >> 4) & 1);
    for (int i = 1; i < n; ++i) {
      const int vx = gpu_vertex_x(w[1 + i * stride]);
      if (vx < xmin) xmin = vx;
      if (vx > xmax) xmax = vx;
    }
  }
  const int tagged = psx_ws_prim_is_tagged();
  ws_census_record(opcode, x, y, xmin, xmax, tagged);
  if (polygon && !tagged) ws_note_overhang(xmin, xmax);
}

} // extern "C"
