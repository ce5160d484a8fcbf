// What the triangle kinds draw along a span (inside gpu/sw only): the
// per-pixel general routine and the span routines of the fast path.
#pragma once

#include "gpu/sw/sw_span.h"
#include "gpu/sw/sw_texel.h"
#include "gpu/sw/sw_tri_planes.h"
#include "gpu/sw/sw_tri_walk.h"

#include <stdint.h>

typedef struct SwTriCtx SwTriCtx;

// Fills px with n pixels from the attribute values acc, stepping them.
typedef void (*SwTriSource)(uint32_t *px, int n, uint32_t acc[SW_ATTRS], const SwTriCtx *c);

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
  SwTriSource source;
};

extern "C" {
// The source of the context's kind for the fast path.
SwTriSource sw_tri_source(const SwTriCtx *c);
// Span functions for sw_tri_walk, ctx a SwTriCtx.
void sw_tri_fast_span(const RasterTarget *t, const SwTriSpan *span, void *ctx);
void sw_tri_general_span(const RasterTarget *t, const SwTriSpan *span, void *ctx);
}
