// The rasterisers behind the software draw operations (inside gpu/sw only).
// Each draws one primitive into one RasterTarget; the sw_draw_ operations
// run them on the 1x, scaled and wide passes.
#pragma once

#include "gpu/sw/sw_target.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// A triangle vertex's attributes: 8-bit colour channels, texture
// coordinates 0-255.
enum { SW_ATTR_R, SW_ATTR_G, SW_ATTR_B, SW_ATTR_U, SW_ATTR_V, SW_ATTRS };

// One triangle vertex in the pass's coordinates, with the attributes its
// kind uses.
typedef struct SwVertex {
  int x, y;
  int attr[SW_ATTRS];
} SwVertex;

// How a primitive's pixels are made: SW_PATH_FAST uses the span routines
// chosen once per primitive wherever they give the same pixels and goes
// pixel by pixel elsewhere; SW_PATH_GENERAL always goes pixel by pixel.
typedef enum SwPath { SW_PATH_FAST, SW_PATH_GENERAL } SwPath;

// Colours and texture coordinates come from the console's planes (see
// sw_tri_planes.h): 8-bit inside, 5-bit only in the written pixel.
void raster_flat_triangle(const RasterTarget *t, const SwVertex v[3], uint16_t colour, SwPath path);
void raster_gouraud_triangle(const RasterTarget *t, const SwVertex v[3], SwPath path);
// Modulated by g_mod_r/g/b unless g_raw_texture; perspective-correct when
// g_perspective_valid.
void raster_textured_triangle(const RasterTarget *t, const SwVertex v[3], int clut_x, int clut_y,
                              int texpage, SwPath path);
// Each texel modulated by the vertex colours' plane unless raw.
void raster_shaded_textured_triangle(const RasterTarget *t, const SwVertex v[3], int clut_x,
                                     int clut_y, int texpage, int raw, SwPath path);

// The bilinear clamp rectangle g_uv_lim of a triangle, from its 1x vertices.
void sw_tri_uv_limits(const int xs[3], const int ys[3], const int us[3], const int vs[3]);
// The clamp rectangle of a sprite whose texture runs from (u0, v0) towards
// (u1, v1), the end excluded.
void sw_rect_uv_limits(int u0, int v0, int u1, int v1);

void raster_flat_rect(const RasterTarget *t, int x, int y, int w, int h, uint16_t colour,
                      SwPath path);
// One texel per 1x pixel: at scale s each texel covers an s x s block.
void raster_textured_rect(const RasterTarget *t, int x, int y, int w, int h, int u, int v,
                          int clut_x, int clut_y, int texpage, SwPath path);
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

static inline int sw_min3(int a, int b, int c) { return a < b ? (a < c ? a : c) : (b < c ? b : c); }
static inline int sw_max3(int a, int b, int c) { return a > b ? (a > c ? a : c) : (b > c ? b : c); }

// Offset added to u and v for bilinear sampling at the target's scale.
static inline float sw_bilinear_bias(int scale) { return 0.5f / float(scale) - 0.015625f; }

#ifdef __cplusplus
}
#endif
