// The edge walker all software triangles share (inside gpu/sw only): orders
// the vertices by y, walks the long, upper and lower edges and hands each
// covered row to a span function.
#pragma once

#include "gpu/sw/sw_target.h"

#ifdef __cplusplus
extern "C" {
#endif

// One row's covered columns [x_begin, x_end) inside the target's clip,
// never empty.
typedef struct SwTriSpan {
  int y;
  int x_begin, x_end;
} SwTriSpan;

typedef void (*SwTriSpanFn)(const RasterTarget *t, const SwTriSpan *span, void *ctx);

// Walks rows top .. bottom - 1 inside the target's clip rows.
void sw_tri_walk(const RasterTarget *t, const int xs[3], const int ys[3], SwTriSpanFn fn,
                 void *ctx);

#ifdef __cplusplus
}
#endif
