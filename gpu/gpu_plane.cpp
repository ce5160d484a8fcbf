// Plane set-up: 64-bit products, divisions truncated toward zero.
#include "gpu/gpu.h"
#include "gpu/gpu_plane.h"

extern "C" {

int64_t gpu_plane_area(const int xs[3], const int ys[3]) {
  return (int64_t(xs[1]) - xs[0]) * (int64_t(ys[2]) - ys[0]) -
         (int64_t(xs[2]) - xs[0]) * (int64_t(ys[1]) - ys[0]);
}

GpuPlane gpu_plane_make(const int xs[3], const int ys[3], int64_t area, const int a[3], int frac) {
  const int64_t dx1 = int64_t(xs[1]) - xs[0], dx2 = int64_t(xs[2]) - xs[0];
  const int64_t dy1 = int64_t(ys[1]) - ys[0], dy2 = int64_t(ys[2]) - ys[0];
  const int64_t da1 = int64_t(a[1]) - a[0], da2 = int64_t(a[2]) - a[0];
  GpuPlane p;
  // Scaled before dividing to keep the fraction, and by multiplication because the product may be
  // negative. Vertices (0,0), (4,0), (0,4) with values 0, 8, 0 have area 16; frac 12 gives gx = 32
  // * 4096 / 16 = 8192, or 2 per pixel.
  p.gx = (da1 * dy2 - da2 * dy1) * (int64_t(1) << frac) / area;
  p.gy = (dx1 * da2 - dx2 * da1) * (int64_t(1) << frac) / area;
  p.a0 = a[0];
  p.x0 = xs[0];
  p.y0 = ys[0];
  p.frac = frac;
  return p;
}

} // extern "C"
