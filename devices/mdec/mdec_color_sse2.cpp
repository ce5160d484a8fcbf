// The vector colour rows: chroma terms in 32-bit multiply-adds, the 9-bit
// wrap by shifts and the final saturation by a signed pack.
#include "devices/mdec/mdec_color.h"

#if defined(MDEC_HAVE_SSE2_COLOR)
#include <emmintrin.h>

// Four 32-bit terms to eight 16-bit lanes, each chroma value twice.
static inline __m128i widen(__m128i t) {
  t = _mm_packs_epi32(t, t);
  return _mm_unpacklo_epi16(t, t);
}

// y + term, wrapped to 9 bits; still -256..255.
static inline __m128i wrap9(__m128i y, __m128i term) {
  return _mm_srai_epi16(_mm_slli_epi16(_mm_add_epi16(y, term), 7), 7);
}

// R, G, B of 8 pixels as 16-bit lanes, wrapped but not yet saturated.
static inline void rgb_row(const s16 *luma, const s16 *cb, const s16 *cr, __m128i *r, __m128i *g, __m128i *b) {
  const __m128i y = _mm_loadu_si128((const __m128i *)luma);
  const __m128i vcb = _mm_loadl_epi64((const __m128i *)cb);
  const __m128i vcr = _mm_loadl_epi64((const __m128i *)cr);
  const __m128i one = _mm_set1_epi16(1);
  const __m128i round = _mm_set1_epi32(128);
  // (c, 1) pairs against (k, 128): k * c + 128.
  __m128i tr = _mm_madd_epi16(_mm_unpacklo_epi16(vcr, one), _mm_set1_epi32((128 << 16) | 359));
  __m128i tb = _mm_madd_epi16(_mm_unpacklo_epi16(vcb, one), _mm_set1_epi32((128 << 16) | 454));
  // ((-88 * Cb) rounded down to a multiple of 32, Cr) against (1, -183).
  __m128i g88 = _mm_and_si128(_mm_mullo_epi16(vcb, _mm_set1_epi16(-88)), _mm_set1_epi16((short)0xFFE0));
  __m128i tg = _mm_madd_epi16(_mm_unpacklo_epi16(g88, vcr), _mm_set1_epi32((s32)(0xFF49u << 16) | 1));
  tg = _mm_add_epi32(tg, round);
  *r = wrap9(y, widen(_mm_srai_epi32(tr, 8)));
  *g = wrap9(y, widen(_mm_srai_epi32(tg, 8)));
  *b = wrap9(y, widen(_mm_srai_epi32(tb, 8)));
}

extern "C" void mdec_encode_row24_sse2(const s16 *luma, const s16 *cb, const s16 *cr, u8 xor_byte, u8 *out) {
  __m128i r, g, b;
  rgb_row(luma, cb, cr, &r, &g, &b);
  const __m128i flip = _mm_set1_epi8((char)(0x80 ^ xor_byte));
  // Saturating packs are the clamp to -128..127.
  __m128i rg = _mm_xor_si128(_mm_packs_epi16(r, g), flip);
  __m128i bb = _mm_xor_si128(_mm_packs_epi16(b, b), flip);
  alignas(16) u8 c[32];
  _mm_store_si128((__m128i *)c, rg);
  _mm_store_si128((__m128i *)(c + 16), bb);
  for (int x = 0; x < 8; ++x) {
    out[3 * x] = c[x];
    out[3 * x + 1] = c[8 + x];
    out[3 * x + 2] = c[16 + x];
  }
}

// Saturated, made unsigned, cut to 5 bits: min(((c & 0xFC) + 4) / 8, 31).
static inline __m128i five_bits(__m128i c) {
  c = _mm_min_epi16(_mm_max_epi16(c, _mm_set1_epi16(-128)), _mm_set1_epi16(127));
  c = _mm_and_si128(_mm_add_epi16(c, _mm_set1_epi16(128)), _mm_set1_epi16(0xFC));
  c = _mm_srli_epi16(_mm_add_epi16(c, _mm_set1_epi16(4)), 3);
  return _mm_min_epi16(c, _mm_set1_epi16(31));
}

extern "C" void mdec_encode_row15_sse2(const s16 *luma, const s16 *cb, const s16 *cr, u16 xor_mask, u8 *out) {
  __m128i r, g, b;
  rgb_row(luma, cb, cr, &r, &g, &b);
  __m128i px = _mm_or_si128(five_bits(r), _mm_slli_epi16(five_bits(g), 5));
  px = _mm_or_si128(px, _mm_slli_epi16(five_bits(b), 10));
  px = _mm_xor_si128(px, _mm_set1_epi16((short)xor_mask));
  _mm_storeu_si128((__m128i *)out, px);
}
#endif
