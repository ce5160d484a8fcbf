// Texture reads of one primitive for the span routines (inside gpu/sw
// only): page origin, texture window and colour table resolved once, the
// fetch specialised per colour depth.
#pragma once

#include "gpu/sw/sw_span.h"
#include "gpu/sw/sw_state.h"
#include "gpu/sw/sw_target.h"
#include "gpu/sw/sw_texture.h"

#include <stddef.h>
#include <stdint.h>

// What a fetch reads, small enough to live in registers across a span.
typedef struct SwTexelRead {
  const uint16_t *vram;
  const uint16_t *clut;         // 16 or 256 entries
  int px, py;                   // page origin
  int and_u, or_u, and_v, or_v; // the texture window
} SwTexelRead;

typedef struct SwTexture {
  SwTexelRead read;
  int depth;               // 0 4-bit, 1 8-bit, 2 15-bit
  int window;              // the texture window changes coordinates
  uint16_t clut_copy[256]; // the table when it runs past column 1023
} SwTexture;

// Sets up the reads of a primitive drawn into t within box (x0, y0, x1, y1
// inclusive). Returns 0 when reading a span ahead of writing it could see
// other texels than reading pixel by pixel: the 1x pass may write into the
// texture page or colour table it reads.
extern "C" int sw_texture_setup(SwTexture *tx, const RasterTarget *t, const int box[4], int clut_x,
                                int clut_y, int texpage);

// The texel at (u, v), both 0-255; Window false when the texture window
// leaves coordinates as they are.
template <int Depth, bool Window> inline uint16_t sw_texel(const SwTexelRead &t, int u, int v) {
  if (Window) {
    u = (u & t.and_u) | t.or_u;
    v = (v & t.and_v) | t.or_v;
  }
  // A page's rows never pass row 511; a 4-bit page's columns never pass
  // column 1023, wider ones may and wrap to column 0.
  const uint16_t *row = t.vram + size_t(t.py + v) * SW_VRAM_W;
  if (Depth == 2) return row[(t.px + u) & (SW_VRAM_W - 1)];
  if (Depth == 1) return t.clut[(row[(t.px + (u >> 1)) & (SW_VRAM_W - 1)] >> ((u & 1) << 3)) & 255];
  return t.clut[(row[t.px + (u >> 2)] >> ((u & 3) << 2)) & 15];
}

// A texel and the colour made of it as a span pixel: skipped when the texel
// is transparent, its bit 15 the blend flag.
inline uint32_t sw_texel_px(uint16_t texel, uint16_t colour) {
  return texel ? uint32_t(colour | (texel & SW_PX_BLEND)) : uint32_t(SW_PX_SKIP);
}

// Texel buffers of a span chunk, with room for a group of 8 more.
enum { SW_TEXEL_GROUP = 8, SW_TEXEL_BUFFER = SW_SPAN_CHUNK + 8 };

// The pixels of n gathered texels, modulated by colours r, g, b per pixel
// (PerPixel) or all by r[0], g[0], b[0] (128 leaves a texel as it is).
// Direct (opaque, no mask check): stored into dst, returning whether any
// was; else made into span pixels px for the writer. The buffers are
// padded to whole groups of 8, so that the loops vectorise however short
// the span.
template <bool Direct, bool PerPixel>
inline int sw_texels_out(uint16_t *texel, uint16_t *r, uint16_t *g, uint16_t *b, int n,
                         uint32_t *px, uint16_t *dst, uint16_t set) {
  const uint16_t r0 = r[0], g0 = g[0], b0 = b[0];
  for (int k = 0; k < SW_TEXEL_GROUP; ++k) {
    texel[n + k] = 0;
    if (PerPixel) r[n + k] = g[n + k] = b[n + k] = 0;
  }
  const int m = (n + SW_TEXEL_GROUP - 1) & ~(SW_TEXEL_GROUP - 1);
  uint16_t colour[SW_TEXEL_BUFFER];
  for (int j = 0; j < m; ++j)
    colour[j] =
        PerPixel ? sw_modulate(texel[j], r[j], g[j], b[j]) : sw_modulate(texel[j], r0, g0, b0);
  if (!Direct) {
    for (int j = 0; j < m; ++j) px[j] = sw_texel_px(texel[j], colour[j]);
    return 0;
  }
  uint16_t wrote = 0;
  for (int j = 0; j < n; ++j) {
    const uint16_t t = texel[j];
    dst[j] = t ? uint16_t(colour[j] | set) : dst[j];
    wrote |= t;
  }
  return wrote != 0;
}
