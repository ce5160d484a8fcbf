// Private to gpu.
// The console's attribute planes: a colour channel or texture coordinate of
// a triangle as one plane in fixed point, anchored at the triangle's first
// vertex, with both gradients truncated toward zero. Both renderers build
// their colours and texture coordinates from these.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum { GPU_PLANE_FRAC = 12 }; // the console's fractional bits

typedef struct GpuPlane {
  int64_t gx, gy; // change per pixel along x and y, in units of 2^-frac
  int64_t a0;     // the value at the first vertex
  int x0, y0;     // the first vertex
  int frac;
} GpuPlane;

// Twice the triangle's signed area; a triangle of area 0 has no planes.
static inline int64_t gpu_plane_area(const int xs[3], const int ys[3]) {
  return (int64_t(xs[1]) - xs[0]) * (int64_t(ys[2]) - ys[0]) -
         (int64_t(xs[2]) - xs[0]) * (int64_t(ys[1]) - ys[0]);
}

// The plane through the values a[0..2] at the vertices; area from
// gpu_plane_area, not 0. Exact for frac up to 20 and vertices within the
// console's coordinate range (times the internal scale). Inline, so that
// a triangle's planes share their vertex differences.
static inline GpuPlane gpu_plane_make(const int xs[3], const int ys[3], int64_t area,
                                      const int a[3], int frac) {
  const int64_t dx1 = int64_t(xs[1]) - xs[0], dx2 = int64_t(xs[2]) - xs[0];
  const int64_t dy1 = int64_t(ys[1]) - ys[0], dy2 = int64_t(ys[2]) - ys[0];
  const int64_t da1 = int64_t(a[1]) - a[0], da2 = int64_t(a[2]) - a[0];
  GpuPlane p;
  p.gx = (da1 * dy2 - da2 * dy1) * (int64_t(1) << frac) / area;
  p.gy = (dx1 * da2 - dx2 * da1) * (int64_t(1) << frac) / area;
  p.a0 = a[0];
  p.x0 = xs[0];
  p.y0 = ys[0];
  p.frac = frac;
  return p;
}

// The value at pixel (x, y) in units of 2^-frac, before rounding.
static inline int64_t gpu_plane_raw(const GpuPlane *p, int x, int y) {
  return (p->a0 << p->frac) + p->gx * (int64_t(x) - p->x0) + p->gy * (int64_t(y) - p->y0);
}
// The value at pixel (x, y): one half added, then the floor.
static inline int64_t gpu_plane_at(const GpuPlane *p, int x, int y) {
  return (gpu_plane_raw(p, x, y) + (int64_t(1) << (p->frac - 1))) >> p->frac;
}

#ifdef __cplusplus
}
#endif
