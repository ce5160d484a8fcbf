// What the triangle kinds draw along a span (inside gpu/sw only): the
// per-pixel general routine and the span routines of the fast path.
#pragma once

#include "gpu/sw/sw_span.h"
#include "gpu/sw/sw_texel.h"
#include "gpu/sw/sw_tri_planes.h"
#include "gpu/sw/sw_tri_walk.h"

#include <stdint.h>

typedef struct SwTriCtx SwTriCtx;

// Draws a triangle's rows through one source.
typedef void (*SwTriRowsOf)(const RasterTarget *t, const SwTriRows *rows, const SwTriCtx *c);

struct SwTriCtx {
  SwTriPlanes planes;
  int first, count;             // the planes in use
  int textured;                 // U and V planes address the texture
  int shaded;                   // the colour, or the modulation, from the R, G, B planes
  int mod_r, mod_g, mod_b, raw; // the modulation of a texture without shading
  int clut_x, clut_y, texpage;
  // Pixel by pixel only.
  int perspective, bilinear;
  SwPerspective persp;
  // The fast path.
  SwTexture tex;
  SwSpanOut out;
  SwTriRowsOf rows_of; // the rows through the chosen source
  int direct;          // the source writes the row itself
};

extern "C" {
// Sets the rows, through the source of the context's kind and output
// (c->out), for the fast path, and whether the source writes the row
// itself; it clamps only when the planes may leave their ranges.
void sw_tri_choose_source(SwTriCtx *c);
// The triangle's rows, fast or pixel by pixel.
void sw_tri_fast_rows(const RasterTarget *t, const SwTriRows *rows, const SwTriCtx *c);
void sw_tri_general_rows(const RasterTarget *t, const SwTriRows *rows, const SwTriCtx *c);
}
