// The edge walker all software triangles share (inside gpu/sw only): orders
// the vertices by y, walks the long, upper and lower edges and hands each
// covered row to a span function with the attributes at both ends.
#pragma once

#include "gpu/sw/sw_target.h"

#ifdef __cplusplus
extern "C" {
#endif

enum { SW_TRI_ATTRS = 8 };

typedef struct SwTriPoint {
  int x, y;
  float attr[SW_TRI_ATTRS];
} SwTriPoint;

// One row: the unclipped ends xl <= x < xr, the clipped columns
// [x_begin, x_end) (never empty) and the attributes at xl and xr.
typedef struct SwTriSpan {
  int y;
  int xl, xr;
  int x_begin, x_end;
  float left[SW_TRI_ATTRS], right[SW_TRI_ATTRS];
} SwTriSpan;

typedef void (*SwTriSpanFn)(const RasterTarget *t, const SwTriSpan *span, const void *ctx);

// Walks rows top .. bottom - 1 inside the target's clip rows. The first
// `nattr` attributes are interpolated along the edges; with `trunc_edges`
// each edge value is start + trunc(t * (end - start)).
void sw_tri_walk(const RasterTarget *t, const SwTriPoint p[3], int nattr, int trunc_edges,
                 SwTriSpanFn fn, const void *ctx);

#ifdef __cplusplus
}
#endif
