// Pass planes: the console's rule at 1x, the same rule with more fraction
// bits and centred samples at higher scales.
#include "gpu/sw/sw_tri_planes.h"

#include "gpu/gpu_plane.h"

namespace {

constexpr int kScaledFrac = 20;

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
  const int frac = s == 1 ? int(GPU_PLANE_FRAC) : kScaledFrac;
  out->shift = frac;
  for (int k = first; k < first + n; ++k) {
    const int a[3] = {v[0].attr[k], v[1].attr[k], v[2].attr[k]};
    const GpuPlane p = gpu_plane_make(xs, ys, area, a, frac);
    // Pixel (j, i) is sampled at (j + o, i + o), o = (1 - s) / 2.
    const int64_t base = (p.a0 << frac) + (int64_t(1) << (frac - 1)) - p.gx * p.x0 - p.gy * p.y0 +
                         (((p.gx + p.gy) * (1 - s)) >> 1);
    out->base[k] = uint32_t(base);
    out->gx[k] = uint32_t(p.gx);
    out->gy[k] = uint32_t(p.gy);
    out->lo[k] = sw_min3(a[0], a[1], a[2]);
    out->hi[k] = sw_max3(a[0], a[1], a[2]);
  }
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
