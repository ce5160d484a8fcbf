// Polygon decoding, the size limit and one triangle through the renderer.
#include "gpu/draw/draw.h"

#include "gpu/gpu_state.h"
#include "gpu/ws/ws.h"
#include "gpu/renderer.h"

// Turns a polygon command into a DrawPoly, measures its triangles and hands them one at a time to
// the renderer. Decoding comes first and also updates the shared draw mode. The size check is
// meant for raw coordinates, so it precedes any transform, while the triangle call takes the
// transformed ones. Vertices are named by index, which lets a quad's two triangles share one
// DrawPoly.
static int span3(const int *v, int a, int b, int c) {
  const int lo = v[a] < v[b] ? v[a] : v[b], hi = v[a] > v[b] ? v[a] : v[b];
  return (hi > v[c] ? hi : v[c]) - (lo < v[c] ? lo : v[c]);
}

extern "C" {

void gpu_draw_decode_polygon(DrawPoly *p) {
  GpuState &g = g_gpu;
  const u32 *buf = g.gp0_cmd_buf;
  const u32 op = buf[0] >> 24;
  p->textured = (int)((op >> 2) & 1);
  p->shaded = (int)((op >> 4) & 1);
  p->n = op & 8 ? 4 : 3;
  // Each vertex after the first brings its colour word (shaded) before its
  // position and its texture word (textured) after it.
  const int stride = 1 + p->textured + p->shaded;
  // With shading and texture the stride is 3: positions sit in words 1, 4, 7 and 10, textures one
  // word later, and colours in words 0, 3, 6 and 9.
  for (int k = 0; k < p->n; ++k) {
    const int i = 1 + k * stride;
    p->word[k] = i;
    p->xs[k] = gpu_vertex_x(buf[i]);
    p->ys[k] = gpu_vertex_y(buf[i]);
    p->colour[k] = (k && p->shaded ? buf[i - 1] : buf[0]) & 0xFFFFFFu;
    const u32 t = p->textured ? buf[i + 1] : 0;
    p->us[k] = (int)(t & 0xFF);
    p->vs[k] = (int)((t >> 8) & 0xFF);
  }
  p->clut_x = p->clut_y = p->page = 0;
  if (!p->textured) return;
  // The CLUT is in the upper half of the first vertex's texture word and the page in that of the
  // second, at word 2 + stride.
  const u32 clut = buf[2], page = buf[2 + stride] >> 16;
  p->clut_x = gpu_clut_x(clut);
  p->clut_y = gpu_clut_y(clut);
  p->page = (int)(page & 0x1FF);
  // These fields outlive the polygon: later textured rectangles and sprites build their page from
  // them.
  g.texpage_x = (s32)(page & 0xF);
  g.texpage_y = (s32)((page >> 4) & 1);
  g.semi_transparency = (s32)((page >> 5) & 3);
  g.texpage_colors = (s32)((page >> 7) & 3);
}

int gpu_draw_triangle_fits(const DrawPoly *p, int a, int b, int c) {
  // The limits apply to coordinate differences: X values 0 and 1023 fit, 0 and 1024 do not.
  return span3(p->xs, a, b, c) <= 1023 && span3(p->ys, a, b, c) <= 511;
}

void gpu_draw_poly_triangle(const DrawPoly *p, int a, int b, int c) {
  const int xs[3] = {p->xs[a], p->xs[b], p->xs[c]}, ys[3] = {p->ys[a], p->ys[b], p->ys[c]};
  // The word indices still identify the original vertices after xs and ys have been transformed.
  prepare_precise_triangle(p->word[a], p->word[b], p->word[c], xs, ys);
  if (p->textured) prepare_texture_triangle(p->word[a], p->word[b], p->word[c]);
  const u32 *col = p->colour;
  if (p->textured && p->shaded) {
    // Bit 24 travels with the call because gp0_draw_polygon sets no modulation for shaded textured
    // polygons.
    const int raw = (int)((g_gpu.gp0_cmd_buf[0] >> 24) & 1);
    gr_draw_shaded_textured_triangle(xs[0], ys[0], p->us[a], p->vs[a], col[a], xs[1], ys[1],
                                     p->us[b], p->vs[b], col[b], xs[2], ys[2], p->us[c], p->vs[c],
                                     col[c], p->clut_x, p->clut_y, p->page, raw);
  } else if (p->textured) {
    gr_draw_textured_triangle(xs[0], ys[0], p->us[a], p->vs[a], xs[1], ys[1], p->us[b], p->vs[b],
                              xs[2], ys[2], p->us[c], p->vs[c], p->clut_x, p->clut_y, p->page);
  } else if (p->shaded) {
    gr_draw_gouraud_triangle(xs[0], ys[0], col[a], xs[1], ys[1], col[b], xs[2], ys[2], col[c]);
  } else {
    gr_draw_flat_triangle(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2], gpu_rgb555(col[0]));
  }
}

} // extern "C"
