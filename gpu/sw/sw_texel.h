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

typedef struct SwTexture {
  const uint16_t *clut;         // 16 or 256 entries
  int px, py;                   // page origin
  int and_u, or_u, and_v, or_v; // the texture window
  int depth;                    // 0 4-bit, 1 8-bit, 2 15-bit
  uint16_t clut_copy[256];      // the table when it runs past column 1023
} SwTexture;

// Sets up the reads of a primitive drawn into t within box (x0, y0, x1, y1
// inclusive). Returns 0 when reading a span ahead of writing it could see
// other texels than reading pixel by pixel: the 1x pass may write into the
// texture page or colour table it reads.
extern "C" int sw_texture_setup(SwTexture *tx, const RasterTarget *t, const int box[4], int clut_x,
                                int clut_y, int texpage);

// The texel at (u, v), both 0-255.
template <int Depth> inline uint16_t sw_texel(const SwTexture &tx, int u, int v) {
  u = (u & tx.and_u) | tx.or_u;
  v = (v & tx.and_v) | tx.or_v;
  const uint16_t *row = g_vram + size_t((tx.py + v) & (SW_VRAM_H - 1)) * SW_VRAM_W;
  if (Depth == 2) return row[(tx.px + u) & (SW_VRAM_W - 1)];
  if (Depth == 1)
    return tx.clut[(row[(tx.px + (u >> 1)) & (SW_VRAM_W - 1)] >> ((u & 1) << 3)) & 255];
  return tx.clut[(row[(tx.px + (u >> 2)) & (SW_VRAM_W - 1)] >> ((u & 3) << 2)) & 15];
}

// A texel as a span pixel: skipped when transparent, else its colour
// (modulated by 8-bit r, g, b when Modulate) with its bit 15 as the blend
// flag.
template <bool Modulate> inline uint32_t sw_texel_px(uint16_t texel, int r, int g, int b) {
  if (!texel) return SW_PX_SKIP;
  const uint16_t colour = Modulate ? sw_modulate(texel, r, g, b) : uint16_t(texel & 0x7FFF);
  return colour | (texel & SW_PX_BLEND);
}
