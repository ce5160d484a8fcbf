// The GTE register file: transfers on CPUState, canonical form, and the
// working set built from and written back to it.
#include "core/gte/gte.h"
#include "core/gte/gte_arith.h"
#include "core/gte/gte_hooks.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// One IRGB/ORGB component. At or below 0x7F the shift gives 0 already, so
// the sign needs no branch of its own.
inline u32 ir_component(s32 ir) { return (u32)std::clamp(ir >> 7, 0, 31); }

inline u32 pack_ir(s32 ir1, s32 ir2, s32 ir3) {
  return ir_component(ir1) | (ir_component(ir2) << 5) | (ir_component(ir3) << 10);
}

} // namespace

namespace Vantrelix::GTE {

u32 gte_pack_ir(s32 ir1, s32 ir2, s32 ir3) { return pack_ir(ir1, ir2, ir3); }

s32 gte_count_leading(s32 lzcs) {
  u32 v = lzcs < 0 ? ~(u32)lzcs : (u32)lzcs;
  return v == 0 ? 32 : __builtin_clz(v);
}

} // namespace Vantrelix::GTE

using namespace Vantrelix::GTE;

namespace {

enum : u32 {
  kVZ0 = 1, kVZ1 = 3, kVZ2 = 5, kOTZ = 7, kIR0 = 8, kIR1 = 9, kIR2 = 10, kIR3 = 11,
  kSXY0 = 12, kSXY1 = 13, kSXY2 = 14, kSXYP = 15, kSZ0 = 16,
  kIRGB = 28, kORGB = 29, kLZCS = 30, kLZCR = 31,
};
enum : u32 { kRT33 = 4, kL33 = 12, kLB3 = 20, kH = 26, kDQA = 27, kZSF3 = 29, kZSF4 = 30, kFLAG = 31 };

inline u32 zext16(u32 v) { return v & 0xFFFFu; }
inline u32 sext16(u32 v) { return (u32)(s32)(s16)v; }
inline s32 sext_ir(const u32 *d, u32 n) { return (s16)d[n]; }

inline u32 packed_ir(const u32 *d) { return pack_ir(sext_ir(d, kIR1), sext_ir(d, kIR2), sext_ir(d, kIR3)); }

inline void sext_at(u32 *w, u32 n) { w[n] = sext16(w[n]); }

// The 16-bit control registers all read sign-extended; H does too, though
// the projection takes it unsigned.
constexpr u32 kCtrl16[] = {kRT33, kL33, kLB3, kH, kDQA, kZSF3, kZSF4};

constexpr u32 ctrl16_mask() {
  u32 m = 0;
  for (u32 n : kCtrl16) m |= 1u << n;
  return m;
}

inline bool ctrl_is_16bit(u32 n) { return (ctrl16_mask() >> n) & 1u; } // n <= 31

inline u32 ctrl_canonical(u32 n, u32 v) { return ctrl_is_16bit(n) ? sext16(v) : v; }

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
  d[kLZCR] = (u32)gte_count_leading((s32)d[kLZCS]);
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
  return pack_ir(ir[1], ir[2], ir[3]);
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
void load_matrix(s16 m[3][3], const u32 *c) {
  std::memcpy(m, c, 4 * sizeof(u32));
  m[2][2] = (s16)c[4];
}

} // namespace

namespace Vantrelix::GTE {

void gte_state_load_projection(GTEState *s, const CPUState *cpu) {
  const u32 *d = cpu->gte_data;
  for (int i = 0; i < 3; ++i) {
    std::memcpy(&s->v[i], &d[2 * i], sizeof(u32)); // x and y
    s->v[i].z = (s16)d[2 * i + 1];
  }
  s->sxy[0] = d[kSXY0];
  s->sxy[1] = d[kSXY1];
  s->sxy[2] = s->sxy[3] = d[kSXY2];
  for (int i = 0; i < 4; ++i) s->sz[i] = (u16)d[kSZ0 + i];
  for (int i = 0; i < 3; ++i) s->rgb[i] = d[20 + i];
  s->otz = (u16)d[kOTZ];

  const u32 *c = cpu->gte_ctrl;
  load_matrix(s->rt, c + 0);
  for (int i = 0; i < 3; ++i) s->tr[i] = (s32)c[5 + i];
  s->ofx = (s32)c[24];
  s->ofy = (s32)c[25];
  s->h = (u16)c[kH];
  s->dqa = (s16)c[kDQA];
  s->dqb = (s32)c[28];
}

void gte_state_load(GTEState *s, const CPUState *cpu) {
  gte_state_load_projection(s, cpu);
  const u32 *d = cpu->gte_data;
  s->rgbc = d[6];
  for (int i = 0; i < 4; ++i) {
    s->ir[i] = (s16)d[kIR0 + i];
    s->mac[i] = (s32)d[24 + i];
  }
  s->lzcs = (s32)d[kLZCS];
  s->lzcr = gte_count_leading(s->lzcs);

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
// of the block holds its inputs, which only need canonical form.
void gte_state_store(const GTEState *s, CPUState *cpu) {
  u32 *d = cpu->gte_data;
  d[kOTZ] = s->otz;
  d[kIRGB] = d[kORGB] = store_ir_and_pack(d, s->ir);
  std::memcpy(&d[kSXY0], s->sxy, sizeof s->sxy);
  for (int i = 0; i < 4; ++i) d[kSZ0 + i] = s->sz[i];
  std::memcpy(&d[20], s->rgb, sizeof s->rgb);
  std::memcpy(&d[24], s->mac, sizeof s->mac); // s32 words as stored
  cpu->gte_ctrl[kFLAG] = s->flag;
  canonicalize_inputs(cpu);
}

// Brought to canonical form first, the block already holds what the full
// write-back would put into every word these commands leave alone.
void gte_state_load_screen(GTEState *s, CPUState *cpu) {
  canonicalize_backing(cpu);
  const u32 *d = cpu->gte_data;
  for (int i = 0; i < 3; ++i) s->sxy[i] = d[kSXY0 + i];
  for (int i = 0; i < 4; ++i) s->sz[i] = (u16)d[kSZ0 + i];
  s->otz = (u16)d[kOTZ];
  s->zsf3 = (s16)cpu->gte_ctrl[kZSF3];
  s->zsf4 = (s16)cpu->gte_ctrl[kZSF4];
}

void gte_state_store_screen(const GTEState *s, CPUState *cpu) {
  cpu->gte_data[24] = (u32)s->mac[0];
  cpu->gte_data[kOTZ] = s->otz;
  cpu->gte_ctrl[kFLAG] = s->flag;
}

} // namespace Vantrelix::GTE

extern "C" u32 gte_read_data(const CPUState *cpu, u32 n) {
  if (n > 31) return 0;
  const u32 *d = cpu->gte_data;
  switch (n) {
  case kOTZ: case kSZ0: case kSZ0 + 1: case kSZ0 + 2: case kSZ0 + 3:
    return zext16(d[n]);
  case kVZ0: case kVZ1: case kVZ2: case kIR0: case kIR1: case kIR2: case kIR3:
    return sext16(d[n]);
  case kSXYP:
    return d[kSXY2];
  case kIRGB: case kORGB:
    return packed_ir(d);
  case kLZCR:
    return (u32)gte_count_leading((s32)d[kLZCS]);
  default: // RES1 (23) among them: it returns the word written
    return d[n];
  }
}

namespace {

// SXY0-SXYP: the precise position of what was overwritten is gone. Out of
// line and called last, so the other writes need no frame of their own.
[[gnu::noinline]] void sxy_written(u32 n, u32 value) {
  if (!gte_replay_side_effects_active()) gte_precision_sxy_written(n, value);
}

// A data register written into a canonical block, with every word that
// derives from it; the block stays canonical.
PSX_INLINE void write_data_kept(CPUState *cpu, u32 n, u32 value) {
  u32 *d = cpu->gte_data;
  switch (n) {
  case kOTZ: case kSZ0: case kSZ0 + 1: case kSZ0 + 2: case kSZ0 + 3:
    d[n] = zext16(value);
    return;
  case kVZ0: case kVZ1: case kVZ2: case kIR0:
    d[n] = sext16(value);
    return;
  case kIR1: case kIR2: case kIR3:
    d[n] = sext16(value);
    d[kIRGB] = d[kORGB] = packed_ir(d);
    return;
  case kSXY0: case kSXY1:
    d[n] = value;
    return sxy_written(n, value);
  case kSXYP:
    d[kSXY0] = d[kSXY1];
    d[kSXY1] = d[kSXY2];
    [[fallthrough]];
  case kSXY2:
    d[kSXY2] = d[kSXYP] = value;
    return sxy_written(n, value);
  case kIRGB:
    d[kIR1] = (value & 0x1Fu) << 7;
    d[kIR2] = ((value >> 5) & 0x1Fu) << 7;
    d[kIR3] = ((value >> 10) & 0x1Fu) << 7;
    d[kIRGB] = d[kORGB] = value & 0x7FFFu;
    return;
  case kORGB: case kLZCR:
    return;
  case kLZCS:
    d[n] = value;
    d[kLZCR] = (u32)gte_count_leading((s32)value);
    return;
  default:
    d[n] = value;
    return;
  }
}

PSX_INLINE void write_ctrl_kept(CPUState *cpu, u32 n, u32 value) {
  cpu->gte_ctrl[n] = n == kFLAG ? flag_written(value) : ctrl_canonical(n, value);
}

// A zeroed record (a reset) is canonical but for LZCR, which reads 32 for
// LZCS 0: deriving it on every write leaves the block as a whole
// canonicalization would.
PSX_INLINE void derive_lzcr(CPUState *cpu) {
  cpu->gte_data[kLZCR] = (u32)gte_count_leading((s32)cpu->gte_data[kLZCS]);
}

} // namespace

extern "C" u32 gte_read_canonical_data(const CPUState *cpu, u32 n) {
  if (n > 31) return 0;
  return n == kLZCR ? (u32)gte_count_leading((s32)cpu->gte_data[kLZCS]) : cpu->gte_data[n];
}

extern "C" void gte_write_data(CPUState *cpu, u32 n, u32 value) {
  if (n > 31) return;
  canonicalize_backing(cpu);
  write_data_kept(cpu, n, value);
}

extern "C" void gte_write_canonical_data(CPUState *cpu, u32 n, u32 value) {
  if (n > 31) return;
  derive_lzcr(cpu);
  write_data_kept(cpu, n, value);
}

extern "C" u32 gte_read_ctrl(const CPUState *cpu, u32 n) {
  if (n > 31) return 0;
  return n == kFLAG ? cpu->gte_ctrl[n] : ctrl_canonical(n, cpu->gte_ctrl[n]);
}

extern "C" void gte_write_ctrl(CPUState *cpu, u32 n, u32 value) {
  if (n > 31) return;
  canonicalize_backing(cpu);
  write_ctrl_kept(cpu, n, value);
}

extern "C" void gte_write_canonical_ctrl(CPUState *cpu, u32 n, u32 value) {
  if (n > 31) return;
  derive_lzcr(cpu);
  write_ctrl_kept(cpu, n, value);
}

extern "C" void gte_canonicalize_cpu_state(CPUState *cpu) {
  canonicalize_backing(cpu);
  gte_precision_timeline_invalidate();
}
