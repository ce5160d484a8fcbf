// The ECC sixteen bytes at a time. P's majors are the 86 columns of the
// 24 x 86-byte block from the header on, so a row of them steps at once.
// Q's majors pair up into 16-bit words; pair j takes word k of row
// (j + k) mod 26 of the 26 x 43-word block (P is rows 24 and 25), so with
// the block transposed (and each transposed row repeated, for the wrap)
// the pairs also step together. The byte form is the reference.
#include "disc/image/chd/chd_ecc.h"

#if defined(CHD_HAVE_SSE2)

#include "disc/image/chd/chd_internal.h"

#include <emmintrin.h>

#include <cstring>

namespace {

constexpr int kRow = 86;     // bytes per row
constexpr int kPRows = 24;   // P minors
constexpr int kQRows = 26;   // rows under Q: the data and P
constexpr int kQSteps = 43;  // Q minors: the words of a row
constexpr int kTRow = 64;    // words per transposed row: 26, repeated, and padding

__m128i load(const uint8_t *p) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p)); }
void store(uint8_t *p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i *>(p), v); }

// Multiplication by x in GF(2^8) with the polynomial 0x11D, per byte.
__m128i mul2(__m128i v) {
  const __m128i carry = _mm_cmpgt_epi8(_mm_setzero_si128(), v);
  return _mm_xor_si128(_mm_add_epi8(v, v), _mm_and_si128(carry, _mm_set1_epi8(0x1D)));
}

// The parity of `majors` majors from their sums: x (Horner, times x after
// each minor) and y (plain).
void finish(const __m128i *x, const __m128i *y, int vectors, int majors, uint8_t *out) {
  const ChdEccTables &t = chd_ecc_tables();
  alignas(16) uint8_t sx[96], sy[96];
  for (int v = 0; v < vectors; ++v) {
    store(sx + 16 * v, _mm_xor_si128(mul2(x[v]), y[v]));
    store(sy + 16 * v, y[v]);
  }
  for (int m = 0; m < majors; ++m) {
    out[m] = t.div[sx[m]];
    out[m + majors] = out[m] ^ sy[m];
  }
}

// Row r of the block under Q, 16 bytes from byte `at`: the sector's rows
// (a Mode 2 header taken as zero), then P; past the last row, zero.
__m128i q_row(const uint8_t *a, const uint8_t *p, __m128i head, int r, int at) {
  if (r >= kQRows) return _mm_setzero_si128();
  if (r >= kPRows) return load(p + (r - kPRows) * kRow + at);
  const __m128i v = load(a + r * kRow + at);
  return r == 0 && at == 0 ? _mm_and_si128(v, head) : v;
}

// 8 x 8 16-bit words: rows in, columns out.
void transpose8(__m128i *r) {
  const __m128i t0 = _mm_unpacklo_epi16(r[0], r[1]), t1 = _mm_unpackhi_epi16(r[0], r[1]);
  const __m128i t2 = _mm_unpacklo_epi16(r[2], r[3]), t3 = _mm_unpackhi_epi16(r[2], r[3]);
  const __m128i t4 = _mm_unpacklo_epi16(r[4], r[5]), t5 = _mm_unpackhi_epi16(r[4], r[5]);
  const __m128i t6 = _mm_unpacklo_epi16(r[6], r[7]), t7 = _mm_unpackhi_epi16(r[6], r[7]);
  const __m128i u0 = _mm_unpacklo_epi32(t0, t2), u1 = _mm_unpackhi_epi32(t0, t2);
  const __m128i u2 = _mm_unpacklo_epi32(t1, t3), u3 = _mm_unpackhi_epi32(t1, t3);
  const __m128i u4 = _mm_unpacklo_epi32(t4, t6), u5 = _mm_unpackhi_epi32(t4, t6);
  const __m128i u6 = _mm_unpacklo_epi32(t5, t7), u7 = _mm_unpackhi_epi32(t5, t7);
  r[0] = _mm_unpacklo_epi64(u0, u4);
  r[1] = _mm_unpackhi_epi64(u0, u4);
  r[2] = _mm_unpacklo_epi64(u1, u5);
  r[3] = _mm_unpackhi_epi64(u1, u5);
  r[4] = _mm_unpacklo_epi64(u2, u6);
  r[5] = _mm_unpackhi_epi64(u2, u6);
  r[6] = _mm_unpacklo_epi64(u3, u7);
  r[7] = _mm_unpackhi_epi64(u3, u7);
}

}  // namespace

extern "C" void chd_ecc_parity_sse2(const uint8_t *sector, uint8_t *parity) {
  const uint8_t *a = sector + 12;
  const __m128i head = sector[15] == 2 ? _mm_set_epi32(-1, -1, -1, 0) : _mm_set1_epi32(-1);

  // P: six vectors cover a row's 86 majors (the last ten lanes are unused).
  __m128i x[6], y[6];
  for (int v = 0; v < 6; ++v) x[v] = y[v] = _mm_setzero_si128();
  for (int r = 0; r < kPRows; ++r)
    for (int v = 0; v < 6; ++v) {
      __m128i d = load(a + r * kRow + 16 * v);
      if (r == 0 && v == 0) d = _mm_and_si128(d, head);
      x[v] = mul2(_mm_xor_si128(x[v], d));
      y[v] = _mm_xor_si128(y[v], d);
    }
  // P padded to whole vectors for the loads below.
  alignas(16) uint8_t p[2 * kRow + 16] = {};
  finish(x, y, 6, 86, p);
  std::memcpy(parity, p, 2 * kRow);

  // Q: t[k][q] = word k of row q, for q below 32 (rows 26-31 zero), then
  // t[k][26 + q] = t[k][q] so that rotations need no wrap.
  alignas(16) uint16_t t[kQSteps][kTRow];
  for (int rb = 0; rb < 4; ++rb)
    for (int cb = 0; cb < 6; ++cb) {
      __m128i r[8];
      for (int i = 0; i < 8; ++i) r[i] = q_row(a, p, head, 8 * rb + i, 16 * cb);
      transpose8(r);
      for (int i = 0; i < 8 && 8 * cb + i < kQSteps; ++i)
        store(reinterpret_cast<uint8_t *>(&t[8 * cb + i][8 * rb]), r[i]);
    }
  for (int k = 0; k < kQSteps; ++k) {
    uint8_t *row = reinterpret_cast<uint8_t *>(t[k]);
    const __m128i c0 = load(row), c1 = load(row + 16), c2 = load(row + 32), c3 = load(row + 48);
    store(row + 2 * kQRows, c0);
    store(row + 2 * kQRows + 16, c1);
    store(row + 2 * kQRows + 32, c2);
    store(row + 2 * kQRows + 48, c3);
  }
  // Four vectors hold the 26 pairs, 52 majors (the last twelve lanes are unused).
  for (int v = 0; v < 4; ++v) x[v] = y[v] = _mm_setzero_si128();
  for (int k = 0; k < kQSteps; ++k) {
    const uint8_t *row = reinterpret_cast<const uint8_t *>(&t[k][k % kQRows]);
    for (int v = 0; v < 4; ++v) {
      const __m128i d = load(row + 16 * v);
      x[v] = mul2(_mm_xor_si128(x[v], d));
      y[v] = _mm_xor_si128(y[v], d);
    }
  }
  finish(x, y, 4, 52, parity + 2 * kRow);
}

#endif
