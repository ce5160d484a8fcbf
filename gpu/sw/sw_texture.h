// Texel fetch, the bilinear filter and textured pixel writes (inside gpu/sw
// only). Textures are always read from the 1x VRAM.
#pragma once

#include "gpu/sw/sw_target.h"

#include <stdint.h>

#if defined(__cplusplus) && defined(__SSE2__)
#include <emmintrin.h>
#endif

#ifdef __cplusplus
extern "C" {
#endif

// texpage bits 0-3 page x in 64-pixel units, bit 4 page y (256 rows), bits
// 7-8 depth (0 4-bit, 1 8-bit, 2/3 15-bit). 0x0000 is the transparent texel.
uint16_t texel_fetch(int u, int v, int texpage, int clut_x, int clut_y);
uint16_t texel_fetch_bilinear(float u, float v, int texpage, int clut_x, int clut_y);
// Modulates by 8-bit colour channels (128 keeps the texel) unless raw,
// blends texels with bit 15 when semi-transparency is on, and writes
// through the target.
void put_textured(const RasterTarget *t, int x, int y, uint16_t texel, int mod_r, int mod_g,
                  int mod_b, int raw);

#ifdef __cplusplus
}
#endif

// A texel's colour modulated by 8-bit channels r, g, b: per channel
// min(31, t * c / 128), t the texel's 5-bit channel; bit 15 clear. (The
// 8-bit product t * 8 * c / 128 saturated at 255, then divided by 8.)
// In 16-bit steps (no product reaches 2^13), for one pixel (U uint16_t, S
// int16_t) or for vectors of them, 8 at a time; the minimums signed, for
// which vectors have an instruction.
static inline int16_t sw_min_lanes(int16_t a, int16_t b) { return a < b ? a : b; }
template <class S> inline S sw_min_lanes(S a, S b) {
#if defined(__SSE2__)
  if (sizeof(S) == 16) return S(_mm_min_epi16(__m128i(a), __m128i(b)));
#endif
  return a < b ? a : b;
}
template <class U, class S> inline U sw_modulate_of(U texel, U r, U g, U b) {
  const S cr = S(U(U(texel & 31) * r) >> 7);
  const S cg = S(U(U((texel >> 5) & 31) * g) >> 7);
  const S cb = S(U(U((texel >> 10) & 31) * b) >> 7);
  const S top = S{} + 31;
  return U(sw_min_lanes(cr, top) | sw_min_lanes(cg, top) << 5 | sw_min_lanes(cb, top) << 10);
}
static inline uint16_t sw_modulate(uint16_t texel, uint16_t r, uint16_t g, uint16_t b) {
  return sw_modulate_of<uint16_t, int16_t>(texel, r, g, b);
}
