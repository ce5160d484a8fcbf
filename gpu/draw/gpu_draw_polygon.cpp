// GP0 polygons (0x20-0x3F): triangles, and quads as two triangles or one rectangle.
#include "gpu/draw/draw.h"

#include "gpu/gpu.h"
#include "gpu/gpu_state.h"
#include "gpu/trace/trace.h"
#include "gpu/ws/ws.h"

// The family's own transforms of a quad's X values.
static void transform_quad(DrawPoly *p) {
  if (p->textured && !p->shaded) {
    int anchor = 0;
    if (ws_tagged_anchor(&anchor))
      for (int k = 0; k < 4; ++k) p->xs[k] = gpu_draw_squash_x(p->xs[k], anchor);
  }
  if (p->textured) ws_auto_ui_transform_quad(p->xs, p->ys);
  if (!(p->textured && p->shaded)) ws_nw_backdrop_stretch_quad(p->xs, p->ys);
}

extern "C" void gp0_draw_polygon(void) {
  DrawPoly p;
  gpu_draw_decode_polygon(&p);
  // Quads are triangle A (P0, P1, P2) and triangle B (P2, P1, P3).
  const int a_fits = gpu_draw_triangle_fits(&p, 0, 1, 2);
  const int b_fits = p.n == 4 && gpu_draw_triangle_fits(&p, 2, 1, 3);
  if (!a_fits && !b_fits) return;
  if (p.n == 4) {
    if (!p.textured && !p.shaded && gpu_draw_fullscreen_mono_quad(&p)) return;
    transform_quad(&p);
  }
  if (ws_anchor_addr == 0) gpu_draw_hud_shift(p.xs, p.ys, p.n);
  gpu_draw_add_offset(p.xs, p.ys, p.n);
  if (!gpu_draw_box_visible(p.xs, p.ys, p.n)) return;
  gpu_draw_set_state(p.textured && !p.shaded);
  if (p.n == 4) {
    if (!p.shaded && !p.textured && gpu_draw_mono_quad_rect(&p)) return;
    if (p.shaded && !p.textured) gpu_trace_shaded_quad(p.xs, p.ys, p.colour);
  }
  if (a_fits) gpu_draw_poly_triangle(&p, 0, 1, 2);
  if (b_fits) gpu_draw_poly_triangle(&p, 2, 1, 3);
}
