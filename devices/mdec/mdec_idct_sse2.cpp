// The vector inverse DCT: pairwise multiply-adds over interleaved rows, so
// every sum is the same 32-bit two's-complement sum as the plain pass.
#include "devices/mdec/mdec_idct.h"

#if defined(MDEC_HAVE_SSE2)
#include <emmintrin.h>

static inline int is_zero(__m128i v) { return _mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_setzero_si128())) == 0xFFFF; }

// Broadcasts the 16-bit pair (r[2p], r[2p + 1]).
template <int p> static inline __m128i pair(__m128i r) { return _mm_shuffle_epi32(r, p * 0x55); }

// out[y] = sum over pairs p of madd(lo/hi[p], pair p of weights[y]), in two
// halves of four 32-bit lanes. `used` skips pairs whose rows are all zero.
struct Interleaved {
  __m128i lo[4], hi[4];
  int used[4];
};

static inline void interleave(const __m128i rows[8], Interleaved *o) {
  for (int p = 0; p < 4; ++p) {
    o->lo[p] = _mm_unpacklo_epi16(rows[2 * p], rows[2 * p + 1]);
    o->hi[p] = _mm_unpackhi_epi16(rows[2 * p], rows[2 * p + 1]);
    o->used[p] = !is_zero(_mm_or_si128(rows[2 * p], rows[2 * p + 1]));
  }
}

static inline void weigh(const Interleaved *m, __m128i w, __m128i *lo, __m128i *hi) {
  const __m128i round = _mm_set1_epi32(16384);
  __m128i a = round, b = round, c;
#define MDEC_STEP(p)                                                                                                   \
  if (m->used[p]) {                                                                                                    \
    c = pair<p>(w);                                                                                                    \
    a = _mm_add_epi32(a, _mm_madd_epi16(m->lo[p], c));                                                                 \
    b = _mm_add_epi32(b, _mm_madd_epi16(m->hi[p], c));                                                                 \
  }
  MDEC_STEP(0)
  MDEC_STEP(1)
  MDEC_STEP(2)
  MDEC_STEP(3)
#undef MDEC_STEP
  *lo = a;
  *hi = b;
}

static inline void transpose8(const __m128i in[8], __m128i out[8]) {
  __m128i a[8], b[8];
  for (int i = 0; i < 4; ++i) {
    a[2 * i] = _mm_unpacklo_epi16(in[2 * i], in[2 * i + 1]);
    a[2 * i + 1] = _mm_unpackhi_epi16(in[2 * i], in[2 * i + 1]);
  }
  for (int i = 0; i < 2; ++i) {
    b[4 * i + 0] = _mm_unpacklo_epi32(a[4 * i + 0], a[4 * i + 2]);
    b[4 * i + 1] = _mm_unpackhi_epi32(a[4 * i + 0], a[4 * i + 2]);
    b[4 * i + 2] = _mm_unpacklo_epi32(a[4 * i + 1], a[4 * i + 3]);
    b[4 * i + 3] = _mm_unpackhi_epi32(a[4 * i + 1], a[4 * i + 3]);
  }
  for (int i = 0; i < 4; ++i) {
    out[2 * i] = _mm_unpacklo_epi64(b[i], b[4 + i]);
    out[2 * i + 1] = _mm_unpackhi_epi64(b[i], b[4 + i]);
  }
}

extern "C" void idct_block_sse2(s16 *block, const s16 *scale) {
  __m128i f[8], s[8], c[8];
  for (int i = 0; i < 8; ++i) {
    f[i] = _mm_loadu_si128((const __m128i *)(block + 8 * i));
    s[i] = _mm_loadu_si128((const __m128i *)(scale + 8 * i));
  }
  const __m128i ac = _mm_or_si128(_mm_or_si128(_mm_or_si128(f[1], f[2]), _mm_or_si128(f[3], f[4])),
                                  _mm_or_si128(_mm_or_si128(f[5], f[6]), f[7]));
  if (is_zero(_mm_or_si128(ac, _mm_srli_si128(f[0], 2)))) {
    idct_block_dc_only(block, scale);
    return;
  }

  // Column pass: T[y][u] = sum over v of C[v][y] F[v][u]; C[v][y] is
  // scale row y, so row y's pairs weigh the interleaved frequency rows.
  Interleaved m;
  interleave(f, &m);
  __m128i t[8], lo, hi;
  for (int y = 0; y < 8; ++y) {
    weigh(&m, s[y], &lo, &hi);
    // Truncate to 16 bits, then the saturating pack cannot change a value.
    lo = _mm_srai_epi32(_mm_slli_epi32(_mm_srai_epi32(lo, 15), 16), 16);
    hi = _mm_srai_epi32(_mm_slli_epi32(_mm_srai_epi32(hi, 15), 16), 16);
    t[y] = _mm_packs_epi32(lo, hi);
  }

  // Row pass: pixel[y][x] = sum over u of C[u][x] T[y][u]; C[u][x] over x
  // is row u of the transposed stored matrix.
  transpose8(s, c);
  interleave(c, &m);
  const __m128i min = _mm_set1_epi16(-128), max = _mm_set1_epi16(127);
  for (int y = 0; y < 8; ++y) {
    __m128i px = _mm_setzero_si128();
    if (!is_zero(t[y])) {
      weigh(&m, t[y], &lo, &hi);
      lo = _mm_srai_epi32(_mm_slli_epi32(lo, 8), 23);
      hi = _mm_srai_epi32(_mm_slli_epi32(hi, 8), 23);
      px = _mm_min_epi16(_mm_max_epi16(_mm_packs_epi32(lo, hi), min), max);
    }
    _mm_storeu_si128((__m128i *)(block + 8 * y), px);
  }
}
#endif
