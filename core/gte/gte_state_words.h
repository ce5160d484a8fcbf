// Private to core/gte.
// The working set built from the GTE words of CPUState and written back to
// them, inline for the commands that run on a set of their own.
#pragma once

#include "core/gte/gte_arith.h"
#include "core/gte/gte_canonical.h"
#include "core/gte/gte_state.h"

#include <bit>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Vantrelix::GTE {

enum : u32 {
  kVZ0 = GTE_VZ0, kVZ1 = GTE_VZ1, kVZ2 = GTE_VZ2, kOTZ = GTE_OTZ, kIR0 = GTE_IR0, kIR1 = GTE_IR1, kIR2 = GTE_IR2,
  kIR3 = GTE_IR3, kSXY0 = GTE_SXY0, kSXY1 = GTE_SXY1, kSXY2 = GTE_SXY2, kSXYP = GTE_SXYP, kSZ0 = GTE_SZ0,
  kIRGB = GTE_IRGB, kORGB = GTE_ORGB, kLZCS = GTE_LZCS, kLZCR = GTE_LZCR,
};
enum : u32 { kH = GTE_H, kDQA = GTE_DQA, kZSF3 = GTE_ZSF3, kZSF4 = GTE_ZSF4, kFLAG = GTE_FLAG };

inline u32 zext16(u32 v) { return gte_zext16(v); }
inline void sext_at(u32 *w, u32 n) { w[n] = gte_sext16(w[n]); }
inline u32 packed_ir(const u32 *d) { return gte_packed_ir_of(d); }

constexpr u32 kCtrl16[] = {GTE_RT33, GTE_L33, GTE_LB3, GTE_H, GTE_DQA, GTE_ZSF3, GTE_ZSF4};

// Every transfer and command passes through these, so they are written out
// word by word: a loop over a table costs more than the words it touches.
// Inlined into each transfer, the block's base stays in its register and no
// call is paid per move.

// The registers no command writes (vectors, colour, matrices, offsets,
// coefficients, LZCS): only those that read extended or derived change.
PSX_INLINE void canonicalize_inputs(CPUState *cpu) {
  u32 *d = cpu->gte_data;
  sext_at(d, kVZ0);
  sext_at(d, kVZ1);
  sext_at(d, kVZ2);
  d[kLZCR] = (u32)gte_leading_bits((s32)d[kLZCS]);
  u32 *c = cpu->gte_ctrl;
#pragma GCC unroll 8
  for (u32 n : kCtrl16) sext_at(c, n);
}

// Four neighbouring words extended as one vector: left alone, the compiler
// pieces them together from halves.
using Words4 = u32 __attribute__((vector_size(16)));
using SWords4 = s32 __attribute__((vector_size(16)));

inline void sext4_at(u32 *w, u32 n) {
  Words4 v;
  std::memcpy(&v, w + n, sizeof v);
  v = (Words4)((SWords4)(v << 16) >> 16);
  std::memcpy(w + n, &v, sizeof v);
}

inline void zext4_at(u32 *w, u32 n) {
  Words4 v;
  std::memcpy(&v, w + n, sizeof v);
  v &= 0xFFFFu;
  std::memcpy(w + n, &v, sizeof v);
}

#if defined(__SSE2__)
// IRGB from IR0-IR3 as four extended words: the components are clamped in
// 16-bit lanes and weighted into their bit positions by one multiply-add
// (IR0's weight 0), which fits 16 bits.
PSX_INLINE u32 pack_ir_lanes(__m128i ir) {
  __m128i c = _mm_srai_epi16(_mm_packs_epi32(ir, ir), 7);
  c = _mm_min_epi16(_mm_max_epi16(c, _mm_setzero_si128()), _mm_set1_epi16(31));
  const __m128i w = _mm_madd_epi16(c, _mm_setr_epi16(0, 1, 32, 1024, 0, 0, 0, 0));
  return (u32)_mm_cvtsi128_si32(_mm_add_epi32(w, _mm_shuffle_epi32(w, 0x55)));
}

// IR0-IR3 extended in place; returns their IRGB.
PSX_INLINE u32 sext_ir_and_pack(u32 *d) {
  __m128i ir = _mm_loadu_si128(reinterpret_cast<const __m128i *>(d + kIR0));
  ir = _mm_srai_epi32(_mm_slli_epi32(ir, 16), 16);
  _mm_storeu_si128(reinterpret_cast<__m128i *>(d + kIR0), ir);
  return pack_ir_lanes(ir);
}

// IR0-IR3 stored extended from a working set's halves; returns their IRGB.
PSX_INLINE u32 store_ir_and_pack(u32 *d, const s16 ir[4]) {
  const __m128i h = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(ir));
  const __m128i w = _mm_srai_epi32(_mm_unpacklo_epi16(h, h), 16);
  _mm_storeu_si128(reinterpret_cast<__m128i *>(d + kIR0), w);
  return pack_ir_lanes(w);
}
#else
PSX_INLINE u32 sext_ir_and_pack(u32 *d) {
  const u32 packed = packed_ir(d); // from the words as they are, not out of the vector
  sext4_at(d, kIR0);
  return packed;
}

PSX_INLINE u32 store_ir_and_pack(u32 *d, const s16 ir[4]) {
  for (int i = 0; i < 4; ++i) d[kIR0 + i] = (u32)(s32)ir[i];
  return gte_ir_packed(ir[1], ir[2], ir[3]);
}
#endif

// FLAG is left as it is: only a CTC2 or a command changes it.
PSX_INLINE void canonicalize_backing(CPUState *cpu) {
  canonicalize_inputs(cpu);
  u32 *d = cpu->gte_data;
  d[kOTZ] = zext16(d[kOTZ]);
  zext4_at(d, kSZ0);
  d[kIRGB] = d[kORGB] = sext_ir_and_pack(d);
  d[kSXYP] = d[kSXY2];
}

static_assert(std::endian::native == std::endian::little, "pair words are copied as s16 elements");
static_assert(offsetof(GTEVector, y) == sizeof(s16));

// A pair word holds its first element in the low half, so on this host its
// bytes are the two elements in order. A 3x3 matrix of s16 occupies five
// control words, the ninth element alone in the low half of the fifth.
PSX_INLINE void load_matrix(s16 m[3][3], const u32 *c) {
  std::memcpy(m, c, 4 * sizeof(u32));
  m[2][2] = (s16)c[4];
}

// The part of the set RTPS and RTPT read: they write every IR and MAC and
// clear FLAG before reading it, and leave the colour FIFO and OTZ alone.
PSX_INLINE void state_load_projection_words(GTEState *s, const CPUState *cpu) {
  const u32 *d = cpu->gte_data;
  for (int i = 0; i < 3; ++i) {
    std::memcpy(&s->v[i], &d[2 * i], sizeof(u32)); // x and y
    s->v[i].z = (s16)d[2 * i + 1];
  }
  s->sxy[0] = d[kSXY0];
  s->sxy[1] = d[kSXY1];
  s->sxy[2] = s->sxy[3] = d[kSXY2];
  for (int i = 0; i < 4; ++i) s->sz[i] = (u16)d[kSZ0 + i];

  const u32 *c = cpu->gte_ctrl;
  load_matrix(s->rt, c + 0);
  for (int i = 0; i < 3; ++i) s->tr[i] = (s32)c[5 + i];
  s->ofx = (s32)c[24];
  s->ofy = (s32)c[25];
  s->h = (u16)c[kH];
  s->dqa = (s16)c[kDQA];
  s->dqb = (s32)c[28];
}

PSX_INLINE void state_load_words(GTEState *s, const CPUState *cpu) {
  state_load_projection_words(s, cpu);
  const u32 *d = cpu->gte_data;
  for (int i = 0; i < 3; ++i) s->rgb[i] = d[20 + i];
  s->otz = (u16)d[kOTZ];
  s->rgbc = d[6];
  for (int i = 0; i < 4; ++i) {
    s->ir[i] = (s16)d[kIR0 + i];
    s->mac[i] = (s32)d[24 + i];
  }
  s->lzcs = (s32)d[kLZCS];
  s->lzcr = gte_leading_bits(s->lzcs);

  const u32 *c = cpu->gte_ctrl;
  load_matrix(s->llm, c + 8);
  load_matrix(s->lcm, c + 16);
  for (int i = 0; i < 3; ++i) {
    s->bk[i] = (s32)c[13 + i];
    s->fc[i] = (s32)c[21 + i];
  }
  s->zsf3 = (s16)c[kZSF3];
  s->zsf4 = (s16)c[kZSF4];
  s->flag = flag_written(c[kFLAG]);
}

// A command writes only the FIFOs, the accumulators, OTZ and FLAG; the rest
// of the block holds its inputs, which only need canonical form. This part
// is what a projection writes: the colour FIFO and OTZ are the rest's.
PSX_INLINE void state_store_projection_words(const GTEState *s, CPUState *cpu) {
  u32 *d = cpu->gte_data;
  d[kIRGB] = d[kORGB] = store_ir_and_pack(d, s->ir);
  std::memcpy(&d[kSXY0], s->sxy, sizeof s->sxy);
  for (int i = 0; i < 4; ++i) d[kSZ0 + i] = s->sz[i];
  std::memcpy(&d[24], s->mac, sizeof s->mac); // s32 words as stored
  cpu->gte_ctrl[kFLAG] = s->flag;
  canonicalize_inputs(cpu);
}

PSX_INLINE void state_store_words(const GTEState *s, CPUState *cpu) {
  state_store_projection_words(s, cpu);
  u32 *d = cpu->gte_data;
  d[kOTZ] = s->otz;
  std::memcpy(&d[20], s->rgb, sizeof s->rgb);
}

// The same pair for the commands that read only the screen and depth FIFOs
// and ZSF3/ZSF4 and write only MAC0, OTZ and FLAG (NCLIP, AVSZ3, AVSZ4):
// the rest of the set is left unfilled, and the block ends as the full pair
// leaves it. Brought to canonical form first, the block already holds what
// the full write-back would put into every word these commands leave alone.
PSX_INLINE void state_load_screen_words(GTEState *s, CPUState *cpu) {
  canonicalize_backing(cpu);
  const u32 *d = cpu->gte_data;
  for (int i = 0; i < 3; ++i) s->sxy[i] = d[kSXY0 + i];
  for (int i = 0; i < 4; ++i) s->sz[i] = (u16)d[kSZ0 + i];
  s->otz = (u16)d[kOTZ];
  s->zsf3 = (s16)cpu->gte_ctrl[kZSF3];
  s->zsf4 = (s16)cpu->gte_ctrl[kZSF4];
}

PSX_INLINE void state_store_screen_words(const GTEState *s, CPUState *cpu) {
  cpu->gte_data[24] = (u32)s->mac[0];
  cpu->gte_data[kOTZ] = s->otz;
  cpu->gte_ctrl[kFLAG] = s->flag;
}

} // namespace Vantrelix::GTE
