// SEAM: pgxp replaces this file.
#include "gpu/gpu_ws.h"
#include "gpu/renderer.h"

// Geometry and texture correction off: plain affine triangles at the integer positions.
extern "C" void prepare_precise_triangle(int, int, int, const int *, const int *) {
  gr_set_perspective_triangle(0, 0.0f, 0.0f, 0.0f);
  gr_set_precise_triangle(0, 0, 0, 0, 0, 0, 0);
}

extern "C" void prepare_texture_triangle(int, int, int) {
  gr_set_perspective_triangle(0, 0.0f, 0.0f, 0.0f);
}
