// The edge walker all software triangles share (inside gpu/sw only): orders
// the vertices by y, walks the long, upper and lower edges and lists each
// row's covered columns.
#pragma once

#include "gpu/sw/sw_target.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum { SW_TRI_MAX_ROWS = 512 * 4 }; // the tallest target

// Rows y0 .. y0 + n - 1; row i covers columns [x_begin[i], x_end[i]) inside
// the target's clip, empty when x_begin[i] >= x_end[i]. The walk writes
// rows four at a time: up to three past the last may hold anything.
typedef struct SwTriRows {
  int y0, n;
  int16_t x_begin[SW_TRI_MAX_ROWS + 3], x_end[SW_TRI_MAX_ROWS + 3];
} SwTriRows;

// The rows top .. bottom - 1 inside the target's clip rows.
void sw_tri_rows(const RasterTarget *t, const int xs[3], const int ys[3], SwTriRows *out);

#ifdef __cplusplus
}
#endif
