// Quads that reach the renderer as one rectangle: full-screen and
// semi-transparent axis-aligned mono quads. Textured quads are always two
// triangles: their texture coordinates come from the triangles' planes,
// which a sprite only reproduces when it maps one texel per pixel.
#include "gpu/draw/draw.h"

#include "gpu/gpu_state.h"
#include "gpu/ws/ws.h"
#include "gpu/renderer.h"

extern "C" {

// On the raw coordinates: an upright quad from the top-left corner of the
// display or beyond to its bottom-right or beyond. Drawn whatever the draw area.
int gpu_draw_fullscreen_mono_quad(const DrawPoly *p) {
  const int *x = p->xs, *y = p->ys;
  if (x[0] != x[2] || x[1] != x[3] || y[0] != y[1] || y[2] != y[3]) return 0;
  if (x[1] <= x[0] || y[2] <= y[0] || x[0] > 0 || y[0] > 0) return 0;
  if (x[1] < ws_disp_w() || y[2] < ws_disp_h()) return 0;
  int rx = x[0], rw = x[1] - x[0];
  const int rh = y[2] - y[0];
  ws_expand_fullscreen_rect(&rx, y[0], &rw, rh);
  gpu_draw_set_state(0);
  gr_draw_flat_rect(rx + g_gpu.draw_offset_x, y[0] + g_gpu.draw_offset_y, rw, rh,
                    gpu_rgb555(p->colour[0]));
  return 1;
}

// A semi-transparent quad on the corners of its bounding box: one rectangle,
// so the shared diagonal is not blended twice.
int gpu_draw_mono_quad_rect(const DrawPoly *p) {
  if (!((g_gpu.gp0_cmd_buf[0] >> 25) & 1) || !ws_axis_aligned_quad(p->xs, p->ys)) return 0;
  const DrawBox b = gpu_draw_bounds(p->xs, p->ys, 4);
  if (b.x1 <= b.x0 || b.y1 <= b.y0) return 0;
  gr_draw_flat_rect(b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0, gpu_rgb555(p->colour[0]));
  return 1;
}

} // extern "C"
