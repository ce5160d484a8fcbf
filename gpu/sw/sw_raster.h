// The rasterisers behind the software draw operations (inside gpu/sw only).
// Each draws one primitive into one RasterTarget; the sw_draw_ operations
// run them on the 1x, scaled and wide passes.
#pragma once

#include "gpu/sw/sw_target.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// One triangle vertex in the pass's coordinates; u, v 0-255 and the 5-bit
// colour channels r, g, b where the kind uses them.
typedef struct SwVertex {
  int x, y;
  int u, v;
  int r, g, b;
} SwVertex;

void raster_flat_triangle(const RasterTarget *t, const SwVertex v[3], uint16_t colour);
void raster_gouraud_triangle(const RasterTarget *t, const SwVertex v[3]);
// Modulated by g_mod_r/g/b unless g_raw_texture; perspective-correct when
// g_perspective_valid.
void raster_textured_triangle(const RasterTarget *t, const SwVertex v[3], int clut_x, int clut_y,
                              int texpage);
// Each texel modulated by the interpolated vertex colour unless raw.
void raster_shaded_textured_triangle(const RasterTarget *t, const SwVertex v[3], int clut_x,
                                     int clut_y, int texpage, int raw);

// The bilinear clamp rectangle g_uv_lim of a triangle, from its 1x vertices.
void sw_tri_uv_limits(const int xs[3], const int ys[3], const int us[3], const int vs[3]);
// The clamp rectangle of a sprite whose texture runs from (u0, v0) towards
// (u1, v1), the end excluded.
void sw_rect_uv_limits(int u0, int v0, int u1, int v1);

void raster_flat_rect(const RasterTarget *t, int x, int y, int w, int h, uint16_t colour);
// One texel per 1x pixel: at scale s each texel covers an s x s block.
void raster_textured_rect(const RasterTarget *t, int x, int y, int w, int h, int u, int v,
                          int clut_x, int clut_y, int texpage);
// The texture span u0..u1, v0..v1 stretched over w x h (mirrored when an end
// lies before its start).
void raster_textured_rect_scaled(const RasterTarget *t, int x, int y, int w, int h, int u0, int v0,
                                 int u1, int v1, int clut_x, int clut_y, int texpage);

// The wide pass's x and width for 1x columns [x, x + w): shifted into the
// surface, or stretched about the picture's centre for a backdrop.
void sw_wide_span(int x, int w, int stretch, int *out_x, int *out_w);

// The s x s block of 1x VRAM pixel (x, y) in the scaled buffer or in the
// current widened surface, written through the pixel rule; nothing when
// that buffer does not exist.
void hr_put_block_opaque(int x, int y, uint16_t colour);
void wide_put_block_opaque(int x, int y, uint16_t colour);

// Offset added to u and v for bilinear sampling at the target's scale.
static inline float sw_bilinear_bias(int scale) { return 0.5f / float(scale) - 0.015625f; }
// Truncates an interpolated texture coordinate; only its low 8 bits matter,
// and values no texture could reach (or NaN) read as 0 instead of
// overflowing the conversion.
static inline int sw_trunc_coord(float f) { return (f > -65536.0f && f < 65536.0f) ? int(f) : 0; }

#ifdef __cplusplus
}
#endif
