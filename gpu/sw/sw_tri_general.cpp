// The triangles pixel by pixel: the rule written out once for every case,
// including those the fast path leaves out (perspective, bilinear sampling,
// a primitive that draws into the texture it reads).
#include "gpu/sw/sw_tri_spans.h"

#include "gpu/sw/sw_texture.h"

#include <math.h>

namespace {

int clamp_coord(double f, int lo, int hi) {
  return !(f >= double(lo)) ? lo : (f > double(hi) ? hi : int(f));
}

// The exact coordinate of plane k at (x, y), before rounding.
double plane_coord(const SwTriCtx *c, int k, int x, int y) {
  return double(sw_plane_raw(&c->planes, k, x, y)) / double(1 << SW_PLANE_SHIFT) - 0.5;
}

// Perspective-correct coordinates where q allows, else the affine ones.
void coords(const SwTriCtx *c, int x, int y, double *u, double *v) {
  *u = plane_coord(c, SW_ATTR_U, x, y);
  *v = plane_coord(c, SW_ATTR_V, x, y);
  if (!c->perspective) return;
  const SwPerspective &p = c->persp;
  const double q = p.a[0] + p.gx[0] * x + p.gy[0] * y;
  if (!(q > 1e-12)) return;
  *u = (p.a[1] + p.gx[1] * x + p.gy[1] * y) / q;
  *v = (p.a[2] + p.gx[2] * x + p.gy[2] * y) / q;
}

uint16_t texel_at(const SwTriCtx *c, int x, int y) {
  if (!c->perspective && !c->bilinear)
    return texel_fetch(sw_plane_at(&c->planes, SW_ATTR_U, x, y),
                       sw_plane_at(&c->planes, SW_ATTR_V, x, y), c->texpage, c->clut_x, c->clut_y);
  double u, v;
  coords(c, x, y, &u, &v);
  // Nearest takes the texel the coordinate rounds to; the filter samples
  // the pixel's centre, a 64th short of it.
  if (c->bilinear)
    return texel_fetch_bilinear(float(u + 0.484375), float(v + 0.484375), c->texpage, c->clut_x,
                                c->clut_y);
  const SwTriPlanes &p = c->planes;
  return texel_fetch(clamp_coord(floor(u + 0.5), p.lo[SW_ATTR_U], p.hi[SW_ATTR_U]),
                     clamp_coord(floor(v + 0.5), p.lo[SW_ATTR_V], p.hi[SW_ATTR_V]), c->texpage,
                     c->clut_x, c->clut_y);
}

} // namespace

extern "C" void sw_tri_general_rows(const RasterTarget *t, const SwTriRows *rows,
                                    const SwTriCtx *c) {
  const SwTriPlanes *p = &c->planes;
  for (int i = 0; i < rows->n; ++i) {
    const int y = rows->y0 + i;
    for (int x = rows->x_begin[i]; x < rows->x_end[i]; ++x) {
      int r = c->mod_r, g = c->mod_g, b = c->mod_b;
      if (c->shaded) {
        r = sw_plane_at(p, SW_ATTR_R, x, y);
        g = sw_plane_at(p, SW_ATTR_G, x, y);
        b = sw_plane_at(p, SW_ATTR_B, x, y);
      }
      if (c->textured)
        put_textured(t, x, y, texel_at(c, x, y), r, g, b, c->raw);
      else
        put_pixel(t, x, y, uint16_t(r >> 3 | (g >> 3) << 5 | (b >> 3) << 10));
    }
  }
}
