// Texel fetch with CLUTs and the texture window, bilinear filter, textured
// pixel writes.
#include "gpu/sw/sw_texture.h"

#include "gpu/sw/sw_state.h"
#include "platform/clamp/clamp.h"

#include <math.h>
#include <stdlib.h>

static uint16_t vram_at(int col, int row) {
  // Masking wraps both coordinates, so a column past 1023 continues at column 0 of the same row.
  return g_vram[size_t(row & (SW_VRAM_H - 1)) * SW_VRAM_W + size_t(col & (SW_VRAM_W - 1))];
}

static int window_active(void) { return g_tw_mask_x || g_tw_mask_y; }


// Keeps the float-to-int conversion defined for any interpolated coordinate;
// the result only matters modulo 256.
static int floor_coord(float f, float *frac) {
  const float fl = floorf(f);
  // Written as a negated range test so that NaN fails it too and becomes coordinate 0.
  if (!(fl > -65536.0f && fl < 65536.0f)) {
    *frac = 0.0f;
    return 0;
  }
  *frac = f - fl;
  // Floors rather than truncates: -0.25 gives -1 with fraction 0.75, and the caller's & 255 turns
  // -1 into 255.
  return int(fl);
}

extern "C" {

uint16_t texel_fetch(int u, int v, int texpage, int clut_x, int clut_y) {
  u &= 255;
  v &= 255;
  // With a zero mask the window leaves the coordinate as it is.
  u = (u & ~(g_tw_mask_x * 8)) | ((g_tw_off_x & g_tw_mask_x) * 8);
  // Masked bits are replaced by the offset's, in steps of 8 texels: mask 2, offset 3 takes v = 5
  // to 21, the offset's bit outside the mask being dropped.
  v = (v & ~(g_tw_mask_y * 8)) | ((g_tw_off_y & g_tw_mask_y) * 8);
  const int px = (texpage & 15) * 64;
  const int row = ((texpage & 16) ? 256 : 0) + v;
  int index;
  switch ((texpage >> 7) & 3) {
  case 0:
    // Four texels to a word, lowest bits first: u = 6 reads bits 8-11 of the page's second word.
    index = (vram_at(px + u / 4, row) >> (4 * (u & 3))) & 15;
    break;
  case 1:
    index = (vram_at(px + u / 2, row) >> (8 * (u & 1))) & 255;
    break;
  default:
    return vram_at(px + u, row);
  }
  return vram_at(clut_x + index, clut_y);
}

uint16_t texel_fetch_bilinear(float u, float v, int texpage, int clut_x, int clut_y) {
  float fracu_f, fracv_f;
  const int fu = floor_coord(u, &fracu_f);
  const int fv = floor_coord(v, &fracv_f);
  const int frac_u = int(fracu_f * 256.0f);
  const int frac_v = int(fracv_f * 256.0f);
  int u0 = fu & 255, v0 = fv & 255;
  // The neighbour is on the side of the texel's centre (fraction 128) where the sample lies.
  int u1 = (frac_u < 128 ? fu - 1 : fu + 1) & 255;
  int v1 = (frac_v < 128 ? fv - 1 : fv + 1) & 255;
  // Distance from the centre, at most 128, so the sample's own texel keeps at least half the
  // weight on each axis.
  const int wu = abs(frac_u - 128), wv = abs(frac_v - 128);
  if (!window_active()) {
    u0 = psx_clamp_int(u0, g_uv_lim[0], g_uv_lim[2]);
    u1 = psx_clamp_int(u1, g_uv_lim[0], g_uv_lim[2]);
    v0 = psx_clamp_int(v0, g_uv_lim[1], g_uv_lim[3]);
    v1 = psx_clamp_int(v1, g_uv_lim[1], g_uv_lim[3]);
  }
  const uint16_t t00 = texel_fetch(u0, v0, texpage, clut_x, clut_y);
  // The sample's own texel alone decides transparency; past this point its weight also keeps sum
  // above zero for the divisions.
  if (t00 == 0) return 0;
  const uint16_t texels[4] = {t00, texel_fetch(u1, v0, texpage, clut_x, clut_y),
                              texel_fetch(u0, v1, texpage, clut_x, clut_y),
                              texel_fetch(u1, v1, texpage, clut_x, clut_y)};
  // The four weights total 65536; at a fraction of 128 on both axes t00 takes all of it.
  const int weights[4] = {(256 - wu) * (256 - wv), wu * (256 - wv), (256 - wu) * wv, wu * wv};
  int sum = 0, semi = 0, r = 0, g = 0, b = 0;
  for (int i = 0; i < 4; ++i) {
    if (texels[i] == 0) continue; // transparent neighbours carry no weight
    const int w = weights[i];
    sum += w;
    r += w * (texels[i] & 31);
    g += w * ((texels[i] >> 5) & 31);
    b += w * ((texels[i] >> 10) & 31);
    if (texels[i] & 0x8000) semi += w;
  }
  uint16_t out = uint16_t((r / sum) | ((g / sum) << 5) | ((b / sum) << 10));
  // Bit 15 can't be averaged, so it goes by weighted majority, a tie setting it.
  if (2 * semi >= sum) out |= 0x8000;
  return out;
}

void put_textured(const RasterTarget *t, int x, int y, uint16_t texel, int mod_r, int mod_g,
                  int mod_b, int raw) {
  if (texel == 0) return;
  uint16_t *d = sw_target_dest(t, x, y);
  if (!d) return;
  uint16_t colour =
      raw ? uint16_t(texel & 0x7FFF)
          : sw_modulate(texel, uint16_t(mod_r & 255), uint16_t(mod_g & 255), uint16_t(mod_b & 255));
  // Tests the texel, not colour, whose bit 15 is already cleared on both paths.
  if ((texel & 0x8000) && g_semi_trans_enabled)
    colour = blend_pixels(*d, colour, g_semi_trans_mode);
  sw_target_store(t, d, y, colour);
}

} // extern "C"
