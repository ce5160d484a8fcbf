// The plain colour conversion: the reference for the vector rows and the
// conversion on hosts without SSE2.
#include "devices/mdec/mdec_color.h"

// z taken modulo 512 into -256..255, then saturated to -128..127.
static s32 wrap_clamp(s32 z) {
  z = ((z + 256) & 511) - 256;
  return z < -128 ? -128 : z > 127 ? 127 : z;
}

extern "C" void mdec_pixel_rgb(s32 y, s32 cb, s32 cr, s32 rgb[3]) {
  s32 g = (s32)((u32)(-88 * cb) & ~31u) - 183 * cr;
  rgb[0] = wrap_clamp(y + ((359 * cr + 128) >> 8));
  rgb[1] = wrap_clamp(y + ((g + 128) >> 8));
  rgb[2] = wrap_clamp(y + ((454 * cb + 128) >> 8));
}

// A component made unsigned and cut to 5 bits.
static u32 five_bits(s32 c) {
  u32 v = (((u32)(c ^ 0x80) & 0xFCu) + 4) / 8;
  return v > 31 ? 31 : v;
}

extern "C" void mdec_encode_row24_plain(const s16 *luma, const s16 *cb, const s16 *cr, u8 xor_byte, u8 *out) {
  for (int x = 0; x < 8; ++x) {
    s32 rgb[3];
    mdec_pixel_rgb(luma[x], cb[x / 2], cr[x / 2], rgb);
    for (int i = 0; i < 3; ++i) out[3 * x + i] = (u8)(rgb[i] ^ 0x80 ^ xor_byte);
  }
}

extern "C" void mdec_encode_row15_plain(const s16 *luma, const s16 *cb, const s16 *cr, u16 xor_mask, u8 *out) {
  for (int x = 0; x < 8; ++x) {
    s32 rgb[3];
    mdec_pixel_rgb(luma[x], cb[x / 2], cr[x / 2], rgb);
    u32 px = (five_bits(rgb[0]) | five_bits(rgb[1]) << 5 | five_bits(rgb[2]) << 10) ^ xor_mask;
    out[2 * x] = (u8)px;
    out[2 * x + 1] = (u8)(px >> 8);
  }
}
