// GP0 single lines (0x40-0x47 one colour, 0x50-0x57 shaded).
#include "gpu/draw/draw.h"

#include "gpu/gpu_state.h"
#include "gpu/ws/ws.h"
#include "gpu/renderer.h"

// Draws one line from the command buffer, flat or shaded. The size limit uses the raw coordinates;
// the shift, offset and visibility test follow, and state is set only for a line that will be
// drawn.
extern "C" void gp0_draw_line(void) {
  const u32 *buf = g_gpu.gp0_cmd_buf;
  const int shaded = (int)((buf[0] >> 28) & 1);
  // In a shaded line word 2 is the second colour, which moves the second vertex to word 3.
  const u32 p0 = buf[1], p1 = buf[shaded ? 3 : 2];
  int xs[2] = {gpu_vertex_x(p0), gpu_vertex_x(p1)}, ys[2] = {gpu_vertex_y(p0), gpu_vertex_y(p1)};
  const int dx = xs[1] - xs[0], dy = ys[1] - ys[0];
  // A horizontal distance of 1023 is drawn; 1024 drops the whole line.
  if (dx < -1023 || dx > 1023 || dy < -511 || dy > 511) return;
  if (ws_anchor_addr == 0) gpu_draw_hud_shift(xs, ys, 2);
  gpu_draw_add_offset(xs, ys, 2);
  if (!gpu_draw_box_visible(xs, ys, 2)) return;
  gpu_draw_set_state(0);
  if (shaded)
    gr_draw_shaded_line(xs[0], ys[0], buf[0] & 0xFFFFFFu, xs[1], ys[1], buf[2] & 0xFFFFFFu);
  else
    gr_draw_line(xs[0], ys[0], xs[1], ys[1], gpu_rgb555(buf[0]));
}
