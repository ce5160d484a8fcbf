// Start-up: the reset state, then a check that the vector inverse DCT and
// colour rows agree with the plain ones on this host before any decode.
#include "platform/fatal_halt/fatal_halt.h"
#include "devices/mdec/mdec.h"
#include "devices/mdec/mdec_color.h"
#include "devices/mdec/mdec_idct.h"
#include "devices/mdec/mdec_state.h"

#include <string.h>

#if defined(MDEC_HAVE_SSE2)
static u32 s_seed;

// The top 16 bits of a 32-bit linear congruential step, bit 15 flipped.
static s16 next_random(void) {
  s_seed = s_seed * 1664525u + 1013904223u;
  return (s16)((s_seed >> 16) ^ 0x8000u);
}

// Gives -128..126: the remainder is at most 254, so 127 never comes up.
static s16 random_sample(void) { return (s16)((u16)next_random() % 255u) - 128; }

// Overwrites g_mdec.scale with a test matrix of -1024..1024. The fixed seed makes each start test
// the same blocks. The first 8 trials hold only a DC value, 0 to 700, to take the shortcut both
// transforms share; the rest fill all 64 coefficients.
static int idct_paths_agree(void) {
  for (int row = 0; row < 8; ++row)
    for (int col = 0; col < 8; ++col) g_mdec.scale[row * 8 + col] = (s16)(-1024 + ((row + col) % 9) * 256);
  s_seed = 0x4D444543u;
  for (int trial = 0; trial < 512; ++trial) {
    s16 a[64] = {}, b[64];
    if (trial < 8)
      a[0] = (s16)(trial * 100);
    else
      for (s16 &c : a) c = next_random();
    memcpy(b, a, sizeof a);
    idct_block_plain(a, g_mdec.scale);
    idct_block_sse2(b, g_mdec.scale);
    if (memcmp(a, b, sizeof a) != 0) return 0;
  }
  return 1;
}

// Trials 0 to 255 test unsigned output and the last 64 signed; odd trials also set bit 15. A
// 15-bit row fills 16 of the buffer's 24 bytes, so only those are compared.
static int colour_rows_agree(void) {
  for (int trial = 0; trial < 256 + 64; ++trial) {
    s16 y[8], cb[8], cr[8];
    for (int i = 0; i < 8; ++i) {
      y[i] = random_sample();
      cb[i] = random_sample();
      cr[i] = random_sample();
    }
    const int is_signed = trial >= 256;
    u8 a[24], b[24];
    mdec_encode_row24_plain(y, cb, cr, is_signed ? 0x80 : 0, a);
    mdec_encode_row24_sse2(y, cb, cr, is_signed ? 0x80 : 0, b);
    if (memcmp(a, b, sizeof a) != 0) return 0;
    const u16 xor_mask = (u16)((is_signed ? 0x4210u : 0) ^ (trial & 1 ? 0x8000u : 0));
    mdec_encode_row15_plain(y, cb, cr, xor_mask, a);
    mdec_encode_row15_sse2(y, cb, cr, xor_mask, b);
    if (memcmp(a, b, 16) != 0) return 0;
  }
  return 1;
}

static void self_test(void) {
  const int idct_ok = idct_paths_agree();
  // The test matrix is wiped before the result is judged, so mdec_init still ends with an all-zero
  // matrix.
  memset(g_mdec.scale, 0, sizeof g_mdec.scale);
  if (!idct_ok) psx_fatal_halt("MDEC self-test: the vector inverse DCT differs from the plain one");
  if (!colour_rows_agree()) psx_fatal_halt("MDEC self-test: the vector colour conversion differs from the plain one");
}
#endif

extern "C" void mdec_init(void) {
  // The reset keeps the matrix and both quantiser tables, so start-up has to set them itself.
  mdec_reset_record();
  memset(&g_mdec.scale, 0, sizeof g_mdec.scale);
  memset(g_mdec.quant_luma, 1, sizeof g_mdec.quant_luma);
  memset(g_mdec.quant_chroma, 1, sizeof g_mdec.quant_chroma);
  g_mdec_decode_count = 0;
  mdec_last_color_decode_cycle = MDEC_NEVER_DECODED;
#if defined(MDEC_HAVE_SSE2)
  self_test();
#endif
}
