// The steps of a piece's rest that treat each frame alike: the CD input's
// volume, the voices tap, the output and its level, eight frames at a
// time where SSE2 is there. The 16-bit saturating packs are the clamps of the frame-by-frame
// mix.
#include "devices/spu/spu_mix.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

#if defined(__SSE2__)
// With SSE2, each step takes eight frames per pass and leaves the last n mod 8 to a scalar loop
// that continues from the same index; without it, that loop does all the work. Both paths must
// round and clamp alike, or the output would depend on the build and on how a piece is split.
// Loads and stores are unaligned, so the rows may start anywhere.
__m128i load(const void *p) { return _mm_loadu_si128(static_cast<const __m128i *>(p)); }
void store(void *p, __m128i v) { _mm_storeu_si128(static_cast<__m128i *>(p), v); }

// (v * scale) >> 15 of eight samples, as two rows of four.
void products(__m128i v, __m128i scale, __m128i *lo4, __m128i *hi4) {
  // Interleaving the low and high halves rebuilds the full signed 32-bit products before the
  // shift: 1000 * 16384 gives 16,384,000, then 500.
  const __m128i lo = _mm_mullo_epi16(v, scale), hi = _mm_mulhi_epi16(v, scale);
  *lo4 = _mm_srai_epi32(_mm_unpacklo_epi16(lo, hi), 15);
  *hi4 = _mm_srai_epi32(_mm_unpackhi_epi16(lo, hi), 15);
}

// Plain 32-bit adds without clamping, so a sum may pass the 16-bit range until a later pack holds
// it.
void add_to(s32 *row, __m128i lo4, __m128i hi4) {
  store(row, _mm_add_epi32(load(row), lo4));
  store(row + 4, _mm_add_epi32(load(row + 4), hi4));
}

// Eight sums held to 16 bits.
__m128i packed(const s32 *v) { return _mm_packs_epi32(load(v), load(v + 4)); }

// Eight sums of two rows held to 16 bits.
__m128i packed_sum(const s32 *a, const s32 *b) {
  // Adding before the pack clamps only once: 40,000 and -10,000 give 30,000, where clamping first
  // would give 22,767.
  return _mm_packs_epi32(_mm_add_epi32(load(a), load(b)), _mm_add_epi32(load(a + 4), load(b + 4)));
}

// (v * main) >> 15 of eight samples, held to 16 bits.
__m128i scaled(__m128i v, __m128i main) {
  __m128i lo4, hi4;
  products(v, main, &lo4, &hi4);
  // The pack changes just one case: -32768 * -32768 >> 15 is 32768 and becomes 32767.
  return _mm_packs_epi32(lo4, hi4);
}

// Writes 16 samples as left, right pairs: frames 0-3 first, then 4-7.
void store_frames(s16 *out, __m128i l, __m128i r) {
  store(out, _mm_unpacklo_epi16(l, r));
  store(out + 8, _mm_unpackhi_epi16(l, r));
}

// Folds the eight lanes by swapping 64-bit halves, then 32-bit and 16-bit neighbours. The cast
// drops the other lane in the upper bits and restores the sign.
s32 lane_max(__m128i v) {
  v = _mm_max_epi16(v, _mm_shuffle_epi32(v, 0x4E));
  v = _mm_max_epi16(v, _mm_shuffle_epi32(v, 0xB1));
  v = _mm_max_epi16(v, _mm_shufflelo_epi16(v, 0xB1));
  return (s16)_mm_cvtsi128_si32(v);
}

s32 lane_min(__m128i v) {
  v = _mm_min_epi16(v, _mm_shuffle_epi32(v, 0x4E));
  v = _mm_min_epi16(v, _mm_shuffle_epi32(v, 0xB1));
  v = _mm_min_epi16(v, _mm_shufflelo_epi16(v, 0xB1));
  return (s16)_mm_cvtsi128_si32(v);
}

// Two folds are enough for four 32-bit lanes.
u32 lane_sum(__m128i v) {
  v = _mm_add_epi32(v, _mm_shuffle_epi32(v, 0x4E));
  v = _mm_add_epi32(v, _mm_shuffle_epi32(v, 0xB1));
  return (u32)_mm_cvtsi128_si32(v);
}
#endif

} // namespace

// A null `wet` skips the second row; otherwise both rows get the same scaled samples.
extern "C" void spu_steps_add_scaled(const s16 *in, s16 vol, s32 *dry, s32 *wet, u32 n) {
  u32 i = 0;
#if defined(__SSE2__)
  const __m128i scale = _mm_set1_epi16(vol);
  for (; i + 8 <= n; i += 8) {
    __m128i lo4, hi4;
    products(load(in + i), scale, &lo4, &hi4);
    add_to(dry + i, lo4, hi4);
    if (wet)
      add_to(wet + i, lo4, hi4);
  }
#endif
  for (; i < n; ++i) {
    const s32 v = (in[i] * vol) >> 15;
    dry[i] += v;
    if (wet)
      wet[i] += v;
  }
}

extern "C" void spu_steps_tap(const s32 *l, const s32 *r, s16 *out, u32 n) {
  u32 i = 0;
#if defined(__SSE2__)
  for (; i + 8 <= n; i += 8)
    store_frames(out + 2 * i, packed(l + i), packed(r + i));
#endif
  for (; i < n; ++i) {
    out[2 * i] = (s16)spu_clamp16(l[i]);
    out[2 * i + 1] = (s16)spu_clamp16(r[i]);
  }
}

extern "C" void spu_steps_out(const spu_steps_rows *rows, s16 *out, u32 n) {
  u32 i = 0;
#if defined(__SSE2__)
  for (; i + 8 <= n; i += 8)
    store_frames(out + 2 * i, scaled(packed_sum(rows->dry_l + i, rows->rev_l + i), load(rows->main_l + i)),
                 scaled(packed_sum(rows->dry_r + i, rows->rev_r + i), load(rows->main_r + i)));
#endif
  for (; i < n; ++i) {
    // The sum is clamped before the volume is applied, in the same order as the SSE2 path.
    const s32 l = (spu_clamp16(rows->dry_l[i] + rows->rev_l[i]) * rows->main_l[i]) >> 15;
    const s32 r = (spu_clamp16(rows->dry_r[i] + rows->rev_r[i]) * rows->main_r[i]) >> 15;
    // No lower clamp is needed, as the product never shifts below -32767.
    out[2 * i] = (s16)(l > 0x7FFF ? 0x7FFF : l);
    out[2 * i + 1] = (s16)(r > 0x7FFF ? 0x7FFF : r);
  }
}

// Returns the number of frames that are not silent and only ever raises `*peak`; with n = 0 it
// returns 0 and leaves the peak alone.
extern "C" u32 spu_steps_level(const s16 *out, u32 n, s32 *peak) {
  u32 i = 0, zero = 0;
  s32 hi = 0, lo = 0;
#if defined(__SSE2__)
  __m128i vhi = _mm_setzero_si128(), vlo = vhi, vzero = vhi;
  for (; i + 8 <= n; i += 8) {
    const __m128i a = load(out + 2 * i), b = load(out + 2 * i + 8);
    vhi = _mm_max_epi16(vhi, _mm_max_epi16(a, b));
    vlo = _mm_min_epi16(vlo, _mm_min_epi16(a, b));
    const __m128i none = _mm_setzero_si128();
    // A 32-bit lane is one whole frame, so it matches only when left and right are both 0. A match
    // is -1, hence the subtraction to count up.
    vzero = _mm_sub_epi32(vzero, _mm_add_epi32(_mm_cmpeq_epi32(a, none), _mm_cmpeq_epi32(b, none)));
  }
  hi = lane_max(vhi);
  lo = lane_min(vlo);
  zero = lane_sum(vzero);
#endif
  for (; i < n; ++i) {
    const s16 l = out[2 * i], r = out[2 * i + 1];
    hi = l > hi ? l : hi;
    hi = r > hi ? r : hi;
    lo = l < lo ? l : lo;
    lo = r < lo ? r : lo;
    zero += (l | r) == 0;
  }
  // Worked in 32 bits so that a low of -32768 gives a peak of 32768 without overflow.
  const s32 m = hi > -lo ? hi : -lo;
  if (m > *peak)
    *peak = m;
  return n - zero;
}
