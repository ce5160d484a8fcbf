// Private to devices/mdec.
// YUV to RGB for one 8-pixel row half of a macroblock: 8 luma samples and
// the 4 Cb and 4 Cr samples beside them (pixel x uses chroma x / 2).
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// One pixel's R, G, B in -128..127, with the chip's 9-bit wrap.
void mdec_pixel_rgb(s32 y, s32 cb, s32 cr, s32 rgb[3]);

// 24 bytes R, G, B per pixel; each byte is component ^ 0x80 ^ xor_byte
// (xor_byte 0x80 gives signed output, 0 unsigned).
void mdec_encode_row24_plain(const s16 *luma, const s16 *cb, const s16 *cr, u8 xor_byte, u8 *out);
// 8 little-endian 15-bit pixels, each XORed with `xor_mask`.
void mdec_encode_row15_plain(const s16 *luma, const s16 *cb, const s16 *cr, u16 xor_mask, u8 *out);

#if defined(__SSE2__)
#define MDEC_HAVE_SSE2_COLOR 1
void mdec_encode_row24_sse2(const s16 *luma, const s16 *cb, const s16 *cr, u8 xor_byte, u8 *out);
void mdec_encode_row15_sse2(const s16 *luma, const s16 *cb, const s16 *cr, u16 xor_mask, u8 *out);
#endif

static inline void mdec_encode_row24(const s16 *luma, const s16 *cb, const s16 *cr, u8 xor_byte, u8 *out) {
#if defined(MDEC_HAVE_SSE2_COLOR)
  mdec_encode_row24_sse2(luma, cb, cr, xor_byte, out);
#else
  mdec_encode_row24_plain(luma, cb, cr, xor_byte, out);
#endif
}

static inline void mdec_encode_row15(const s16 *luma, const s16 *cb, const s16 *cr, u16 xor_mask, u8 *out) {
#if defined(MDEC_HAVE_SSE2_COLOR)
  mdec_encode_row15_sse2(luma, cb, cr, xor_mask, out);
#else
  mdec_encode_row15_plain(luma, cb, cr, xor_mask, out);
#endif
}

PSX_EXTERN_C_END
