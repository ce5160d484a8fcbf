// The bilinear clamp rectangle: keeps the filter's neighbour texels inside
// the texels a primitive actually maps.
#include "gpu/sw/sw_raster.h"
#include "gpu/sw/sw_state.h"

#include <stdint.h>

namespace {

// Leaves out the last texel in the growing direction (dir > 0 grows
// towards hi, dir < 0 towards lo), which exclusive right and bottom edges
// never reach. A range across the 256 edge opens to the whole page.
void axis_limits(int lo, int hi, int64_t dir, int *out_lo, int *out_hi) {
  if (dir > 0 && hi > lo) --hi;
  if (dir < 0 && hi > lo) ++lo;
  if ((lo ^ hi) >= 256) {
    lo = 0;
    hi = 255;
  } else {
    lo &= 255;
    hi &= 255;
  }
  *out_lo = lo;
  *out_hi = hi;
}

// The texture coordinate's direction of growth when it grows along exactly
// one screen axis, else 0.
int64_t tri_direction(const int xs[3], const int ys[3], const int c[3]) {
  const int64_t a = int64_t(c[0]) * (ys[1] - ys[2]) + int64_t(c[1]) * (ys[2] - ys[0]) +
                    int64_t(c[2]) * (ys[0] - ys[1]);
  const int64_t b = int64_t(c[0]) * (xs[2] - xs[1]) + int64_t(c[1]) * (xs[0] - xs[2]) +
                    int64_t(c[2]) * (xs[1] - xs[0]);
  return a == 0 ? b : (b == 0 ? a : 0);
}

} // namespace

extern "C" {

void sw_tri_uv_limits(const int xs[3], const int ys[3], const int us[3], const int vs[3]) {
  const int64_t area = (int64_t(xs[1]) - xs[0]) * (int64_t(ys[2]) - ys[0]) -
                       (int64_t(xs[2]) - xs[0]) * (int64_t(ys[1]) - ys[0]);
  int64_t du = 0, dv = 0;
  if (area != 0) {
    du = tri_direction(xs, ys, us);
    dv = tri_direction(xs, ys, vs);
    if (area < 0) {
      du = -du;
      dv = -dv;
    }
  }
  axis_limits(sw_min3(us[0], us[1], us[2]), sw_max3(us[0], us[1], us[2]), du, &g_uv_lim[0],
              &g_uv_lim[2]);
  axis_limits(sw_min3(vs[0], vs[1], vs[2]), sw_max3(vs[0], vs[1], vs[2]), dv, &g_uv_lim[1],
              &g_uv_lim[3]);
}

void sw_rect_uv_limits(int u0, int v0, int u1, int v1) {
  axis_limits(u0 < u1 ? u0 : u1, u0 > u1 ? u0 : u1, int64_t(u1) - u0, &g_uv_lim[0], &g_uv_lim[2]);
  axis_limits(v0 < v1 ? v0 : v1, v0 > v1 ? v0 : v1, int64_t(v1) - v0, &g_uv_lim[1], &g_uv_lim[3]);
}

} // extern "C"
