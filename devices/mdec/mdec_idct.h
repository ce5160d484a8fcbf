// Private to devices/mdec.
// The MDEC's two-pass fixed-point inverse DCT.
//
// Coefficient blocks are stored row-major by frequency: F[v][u] at v * 8 + u.
// `scale` is the stored (transposed) matrix, so C[a][b] is scale[b * 8 + a].
// Pixels come back in place, row y column x at y * 8 + x, in -128..127.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

void idct_block_plain(s16 *block, const s16 *scale);
// For a block whose 63 AC coefficients are 0; same result as the full pass.
void idct_block_dc_only(s16 *block, const s16 *scale);

#if defined(__SSE2__)
#define MDEC_HAVE_SSE2 1
void idct_block_sse2(s16 *block, const s16 *scale);
#endif

static inline void mdec_idct(s16 *block, const s16 *scale) {
#if defined(MDEC_HAVE_SSE2)
  idct_block_sse2(block, scale);
#else
  idct_block_plain(block, scale);
#endif
}

// The row pass's final step: bits 15-23 of the rounded sum as a signed 9-bit
// value (the chip wraps there), then saturated to a pixel.
static inline s16 mdec_idct_pixel(s32 sum) {
  s32 v = (s32)((u32)(sum + 16384) << 8) >> 23;
  return (s16)(v < -128 ? -128 : v > 127 ? 127 : v);
}

PSX_EXTERN_C_END
