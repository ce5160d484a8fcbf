// Texel fetch, the bilinear filter and textured pixel writes (inside gpu/sw
// only). Textures are always read from the 1x VRAM.
#pragma once

#include "gpu/sw/sw_target.h"

#include <stdint.h>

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
// In 16-bit steps (no product reaches 2^13), which vectorise 8 at a time;
// the minimums signed, for which vectors have an instruction.
static inline uint16_t sw_modulate(uint16_t texel, uint16_t r, uint16_t g, uint16_t b) {
  const int16_t cr = int16_t(uint16_t(uint16_t(texel & 31) * r) >> 7);
  const int16_t cg = int16_t(uint16_t(uint16_t((texel >> 5) & 31) * g) >> 7);
  const int16_t cb = int16_t(uint16_t(uint16_t((texel >> 10) & 31) * b) >> 7);
  return uint16_t((cr < 31 ? cr : 31) | (cg < 31 ? cg : 31) << 5 | (cb < 31 ? cb : 31) << 10);
}
