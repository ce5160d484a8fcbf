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
// Modulates (5-bit channels, 16 keeps the texel) unless raw, blends texels
// with bit 15 when semi-transparency is on, and writes through the target.
void put_textured(const RasterTarget *t, int x, int y, uint16_t texel, int mod_r, int mod_g,
                  int mod_b, int raw);

#ifdef __cplusplus
}
#endif
