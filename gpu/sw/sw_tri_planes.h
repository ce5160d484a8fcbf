// A triangle's attribute planes as one pass samples them (inside gpu/sw
// only). The 1x pass samples the console's planes (12 fractional bits,
// held here with 20) at its pixels; a pass at scale s builds the planes
// from its own vertices with 20 fractional bits and samples each pixel at
// its centre in 1x terms, (j + 0.5) / s - 0.5, so that the scaled picture
// is the smooth form of the 1x one. Values are held modulo 2^32: every
// value a covered pixel takes fits in 32 bits, so stepping along a span
// and evaluating afresh agree.
#pragma once

#include "gpu/sw/sw_raster.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum { SW_PLANE_SHIFT = 20 }; // fractional bits

typedef struct SwTriPlanes {
  uint32_t base[SW_ATTRS]; // the value at pass pixel (0, 0), one half added
  uint32_t gx[SW_ATTRS], gy[SW_ATTRS];
  int lo[SW_ATTRS], hi[SW_ATTRS]; // the vertices' range: no sample leaves it
  int inside;                     // no pixel the triangle covers samples a value outside the range
} SwTriPlanes;

// Perspective-correct texturing: q, u.q and v.q as planes in pass pixels,
// sampled at the same points.
typedef struct SwPerspective {
  double a[3], gx[3], gy[3];
} SwPerspective;

// 0 when the triangle has no area in this pass. Attributes first to first
// + n - 1 are set up.
int sw_tri_planes(const RasterTarget *t, const SwVertex v[3], int first, int n, SwTriPlanes *out);
void sw_tri_perspective(const RasterTarget *t, const SwVertex v[3], const float q[3],
                        SwPerspective *out);

// Attribute k at pass pixel (x, y) before rounding (one half added), and
// its rounded value within the vertices' range.
static inline int32_t sw_plane_raw(const SwTriPlanes *p, int k, int x, int y) {
  return int32_t(p->base[k] + p->gx[k] * uint32_t(x) + p->gy[k] * uint32_t(y));
}
static inline int sw_plane_clamp(const SwTriPlanes *p, int k, int32_t raw) {
  const int v = raw >> SW_PLANE_SHIFT;
  return v < p->lo[k] ? p->lo[k] : (v > p->hi[k] ? p->hi[k] : v);
}
static inline int sw_plane_at(const SwTriPlanes *p, int k, int x, int y) {
  return sw_plane_clamp(p, k, sw_plane_raw(p, k, x, y));
}

#ifdef __cplusplus
}
#endif
