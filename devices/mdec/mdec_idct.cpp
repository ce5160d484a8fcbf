// The plain inverse DCT: the reference for the vector path and the
// transform on hosts without SSE2.
#include "devices/mdec/mdec_idct.h"

static int ac_all_zero(const s16 *block) {
  for (int i = 1; i < 64; ++i)
    if (block[i]) return 0;
  return 1;
}

// With F[0][0] alone, columns 1 to 7 of the first pass come out 0 and each remaining sum has one
// term, so eight t values replace the full pass's 64.
extern "C" void idct_block_dc_only(s16 *block, const s16 *scale) {
  s16 t[8];
  s32 dc = block[0];
  for (int y = 0; y < 8; ++y) t[y] = (s16)((scale[y * 8] * dc + 16384) >> 15);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) block[y * 8 + x] = mdec_idct_pixel(scale[x * 8] * t[y]);
}

extern "C" void idct_block_plain(s16 *block, const s16 *scale) {
  if (ac_all_zero(block)) {
    idct_block_dc_only(block, scale);
    return;
  }
  s16 t[64];
  for (int y = 0; y < 8; ++y)
    for (int u = 0; u < 8; ++u) {
      s32 sum = 0;
      for (int v = 0; v < 8; ++v) sum += scale[y * 8 + v] * block[v * 8 + u];
      // The cast keeps the low 16 bits, so an oversized sum wraps instead of saturating; the
      // vector path has to do the same.
      t[y * 8 + u] = (s16)((sum + 16384) >> 15);
    }
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      s32 sum = 0;
      for (int u = 0; u < 8; ++u) sum += scale[x * 8 + u] * t[y * 8 + u];
      block[y * 8 + x] = mdec_idct_pixel(sum);
    }
}
