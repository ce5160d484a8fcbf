// The four triangle operations: each runs its rasteriser on the 1x, scaled
// and wide passes, then drops the one-shot precise and perspective set-ups.
#include "gpu/gpu.h"
#include "gpu/gpu_plane.h"
#include "gpu/sw/sw_raster.h"
#include "gpu/sw/sw.h"
#include "gpu/sw/sw_state.h"
#include "gpu/sw/sw_wide.h"

#include <stdint.h>

namespace {

struct TriCall {
  int kind; // 0 flat, 1 gouraud, 2 textured, 3 shaded textured
  uint16_t colour;
  int clut_x, clut_y, texpage, raw;
};

void raster(const RasterTarget *t, const SwVertex v[3], const TriCall &c) {
  switch (c.kind) {
  case 0:
    raster_flat_triangle(t, v, c.colour, SW_PATH_FAST);
    break;
  case 1:
    raster_gouraud_triangle(t, v, SW_PATH_FAST);
    break;
  case 2:
    raster_textured_triangle(t, v, c.clut_x, c.clut_y, c.texpage, SW_PATH_FAST);
    break;
  default:
    raster_shaded_textured_triangle(t, v, c.clut_x, c.clut_y, c.texpage, c.raw, SW_PATH_FAST);
    break;
  }
}

// Vertex positions of a scaled pass: the sub-pixel positions when valid,
// else the integer ones times s; `shift` 1x columns added for a surface.
void pass_vertices(const SwVertex in[3], int s, int shift, int stretch, SwVertex out[3]) {
  for (int i = 0; i < 3; ++i) {
    out[i] = in[i];
    if (g_precise_valid) {
      out[i].x = sw_precise_scaled(g_precise_x16[i], s) + shift * s;
      out[i].y = sw_precise_scaled(g_precise_y16[i], s);
    } else {
      out[i].x = s * ((stretch ? sw_backdrop_stretch_x(in[i].x) : in[i].x) + shift);
      out[i].y = s * in[i].y;
    }
  }
}

int collinear(const SwVertex v[3]) {
  const int xs[3] = {v[0].x, v[1].x, v[2].x}, ys[3] = {v[0].y, v[1].y, v[2].y};
  return gpu_plane_area(xs, ys) == 0;
}

void run_passes(const SwVertex v[3], const TriCall &c) {
  RasterTarget t = sw_target_1x();
  raster(&t, v, c);
  SwVertex pv[3];
  if (sw_target_scaled(&t)) {
    pass_vertices(v, t.scale, 0, 0, pv);
    raster(&t, pv, c);
  }
  if (sw_target_wide(&t)) {
    const int stretch = !g_precise_valid && sw_backdrop_stretch_applies();
    pass_vertices(v, t.scale, g_wide_off - g_wide_cur_base, stretch, pv);
    raster(&t, pv, c);
  }
}

void draw(const SwVertex v[3], const TriCall &c) {
  const int textured = c.kind >= 2;
  // A triangle with colour or texture planes draws nothing in any pass
  // when it has no area at 1x: it has no planes.
  if (c.kind == 0 || !collinear(v)) {
    if (textured && g_texture_filter) {
      const int xs[3] = {v[0].x, v[1].x, v[2].x}, ys[3] = {v[0].y, v[1].y, v[2].y};
      const int us[3] = {v[0].attr[SW_ATTR_U], v[1].attr[SW_ATTR_U], v[2].attr[SW_ATTR_U]};
      const int vs[3] = {v[0].attr[SW_ATTR_V], v[1].attr[SW_ATTR_V], v[2].attr[SW_ATTR_V]};
      sw_tri_uv_limits(xs, ys, us, vs);
    }
    run_passes(v, c);
  }
  // Each set-up belongs to one triangle, drawn or not.
  g_precise_valid = 0;
  g_perspective_valid = 0;
}

SwVertex at(int x, int y) { return SwVertex{x, y, {}}; }

// The 8-bit channels of a 24-bit colour, and the texture coordinates.
SwVertex from24(int x, int y, int u, int v, uint32_t c) {
  return SwVertex{x, y, {int(c & 255), int((c >> 8) & 255), int((c >> 16) & 255), u, v}};
}

} // namespace

extern "C" {

void sw_draw_flat_triangle(int x0, int y0, int x1, int y1, int x2, int y2, uint16_t colour) {
  const SwVertex v[3] = {at(x0, y0), at(x1, y1), at(x2, y2)};
  draw(v, TriCall{0, colour, 0, 0, 0, 0});
}

void sw_draw_gouraud_triangle(int x0, int y0, uint32_t c0, int x1, int y1, uint32_t c1, int x2,
                              int y2, uint32_t c2) {
  const SwVertex v[3] = {from24(x0, y0, 0, 0, c0), from24(x1, y1, 0, 0, c1),
                         from24(x2, y2, 0, 0, c2)};
  draw(v, TriCall{1, 0, 0, 0, 0, 0});
}

void sw_draw_textured_triangle(int x0, int y0, int u0, int v0, int x1, int y1, int u1, int v1,
                               int x2, int y2, int u2, int v2, int clut_x, int clut_y,
                               int texpage) {
  const SwVertex v[3] = {from24(x0, y0, u0, v0, 0), from24(x1, y1, u1, v1, 0),
                         from24(x2, y2, u2, v2, 0)};
  draw(v, TriCall{2, 0, clut_x, clut_y, texpage, 0});
}

void sw_draw_shaded_textured_triangle(int x0, int y0, int u0, int v0, uint32_t c0, int x1, int y1,
                                      int u1, int v1, uint32_t c1, int x2, int y2, int u2, int v2,
                                      uint32_t c2, int clut_x, int clut_y, int texpage, int raw) {
  const SwVertex v[3] = {from24(x0, y0, u0, v0, c0), from24(x1, y1, u1, v1, c1),
                         from24(x2, y2, u2, v2, c2)};
  draw(v, TriCall{3, 0, clut_x, clut_y, texpage, raw});
}

} // extern "C"
