// Pass planes: the console's rule at 1x, the same rule with more fraction
// bits and centred samples at higher scales.
#include "gpu/sw/sw_tri_planes.h"

#include "gpu/gpu.h"
#include "gpu/gpu_plane.h"

#include <stdint.h>

namespace {

void vertex_coords(const SwVertex v[3], int xs[3], int ys[3]) {
  for (int i = 0; i < 3; ++i) {
    xs[i] = v[i].x;
    ys[i] = v[i].y;
  }
}

} // namespace

extern "C" {

int sw_tri_planes(const RasterTarget *t, const SwVertex v[3], int first, int n, SwTriPlanes *out) {
  int xs[3], ys[3];
  vertex_coords(v, xs, ys);
  const int64_t area = gpu_plane_area(xs, ys);
  if (area == 0) return 0;
  const int s = t->scale;
  const int frac = s == 1 ? int(GPU_PLANE_FRAC) : SW_PLANE_SHIFT;
  const int64_t dx1 = int64_t(xs[1]) - xs[0], dx2 = int64_t(xs[2]) - xs[0];
  const int64_t dy1 = int64_t(ys[1]) - ys[0], dy2 = int64_t(ys[2]) - ys[0];
  int inside = 1;
  for (int k = first; k < first + n; ++k) {
    const int a[3] = {v[0].attr[k], v[1].attr[k], v[2].attr[k]};
    GpuPlane p = gpu_plane_make(xs, ys, area, a, frac);
    // The console's 12-bit gradients widened without change.
    p.gx *= int64_t(1) << (SW_PLANE_SHIFT - frac);
    p.gy *= int64_t(1) << (SW_PLANE_SHIFT - frac);
    // Pixel (j, i) is sampled at (j + o, i + o), o = (1 - s) / 2.
    const int64_t at0 = (p.a0 << SW_PLANE_SHIFT) + (int64_t(1) << (SW_PLANE_SHIFT - 1)) +
                        (((p.gx + p.gy) * (1 - s)) >> 1);
    const int64_t base = at0 - p.gx * p.x0 - p.gy * p.y0;
    const int lo = sw_min3(a[0], a[1], a[2]), hi = sw_max3(a[0], a[1], a[2]);
    out->base[k] = uint32_t(base);
    out->gx[k] = uint32_t(p.gx);
    out->gy[k] = uint32_t(p.gy);
    out->lo[k] = lo;
    out->hi[k] = hi;
    // A covered pixel lies inside the triangle, give or take the edge
    // walker's tolerance (under 2^-19 of a pixel along x): its value lies
    // between the values at the vertices, and so does every rounded one.
    const int64_t at1 = at0 + p.gx * dx1 + p.gy * dy1, at2 = at0 + p.gx * dx2 + p.gy * dy2;
    const int64_t low = at0 < at1 ? (at0 < at2 ? at0 : at2) : (at1 < at2 ? at1 : at2);
    const int64_t high = at0 > at1 ? (at0 > at2 ? at0 : at2) : (at1 > at2 ? at1 : at2);
    const int64_t margin = (p.gx < 0 ? -p.gx : p.gx) / (int64_t(1) << 19) + 1;
    inside &= ((low - margin) >> SW_PLANE_SHIFT) >= lo && ((high + margin) >> SW_PLANE_SHIFT) <= hi;
  }
  out->inside = inside;
  return 1;
}

void sw_tri_perspective(const RasterTarget *t, const SwVertex v[3], const float q[3],
                        SwPerspective *out) {
  int xs[3], ys[3];
  vertex_coords(v, xs, ys);
  const double area = double(gpu_plane_area(xs, ys));
  const double o = (1.0 - t->scale) * 0.5;
  const double dx1 = xs[1] - xs[0], dx2 = xs[2] - xs[0], dy1 = ys[1] - ys[0], dy2 = ys[2] - ys[0];
  for (int k = 0; k < 3; ++k) {
    double a[3];
    for (int i = 0; i < 3; ++i)
      a[i] = k == 0 ? q[i] : double(q[i]) * v[i].attr[k == 1 ? SW_ATTR_U : SW_ATTR_V];
    const double gx = ((a[1] - a[0]) * dy2 - (a[2] - a[0]) * dy1) / area;
    const double gy = (dx1 * (a[2] - a[0]) - dx2 * (a[1] - a[0])) / area;
    out->gx[k] = gx;
    out->gy[k] = gy;
    out->a[k] = a[0] - gx * xs[0] - gy * ys[0] + (gx + gy) * o;
  }
}

} // extern "C"
