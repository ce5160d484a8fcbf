// The GTE register file: transfers on CPUState, canonical form, and the
// working set built from and written back to it.
#include "core/gte/gte.h"
#include "core/gte/gte_arith.h"
#include "core/gte/gte_hooks.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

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

// The registers no command writes (vectors, colour, matrices, offsets,
// coefficients, LZCS): only those that read extended or derived change.
void canonicalize_inputs(CPUState *cpu) {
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

// FLAG is left as it is: only a CTC2 or a command changes it.
void canonicalize_backing(CPUState *cpu) {
  canonicalize_inputs(cpu);
  u32 *d = cpu->gte_data;
  const u32 packed = packed_ir(d); // from the words as they are, not out of the vector
  d[kOTZ] = zext16(d[kOTZ]);
  zext4_at(d, kSZ0);
  sext4_at(d, kIR0);
  d[kSXYP] = d[kSXY2];
  d[kIRGB] = d[kORGB] = packed;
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

void gte_state_load(GTEState *s, const CPUState *cpu) {
  const u32 *d = cpu->gte_data;
  for (int i = 0; i < 3; ++i) {
    std::memcpy(&s->v[i], &d[2 * i], sizeof(u32)); // x and y
    s->v[i].z = (s16)d[2 * i + 1];
  }
  s->sxy[0] = d[kSXY0];
  s->sxy[1] = d[kSXY1];
  s->sxy[2] = s->sxy[3] = d[kSXY2];
  for (int i = 0; i < 4; ++i) s->sz[i] = (u16)d[kSZ0 + i];
  s->rgbc = d[6];
  for (int i = 0; i < 3; ++i) s->rgb[i] = d[20 + i];
  for (int i = 0; i < 4; ++i) {
    s->ir[i] = (s16)d[kIR0 + i];
    s->mac[i] = (s32)d[24 + i];
  }
  s->otz = (u16)d[kOTZ];
  s->lzcs = (s32)d[kLZCS];
  s->lzcr = gte_count_leading(s->lzcs);

  const u32 *c = cpu->gte_ctrl;
  load_matrix(s->rt, c + 0);
  load_matrix(s->llm, c + 8);
  load_matrix(s->lcm, c + 16);
  for (int i = 0; i < 3; ++i) {
    s->tr[i] = (s32)c[5 + i];
    s->bk[i] = (s32)c[13 + i];
    s->fc[i] = (s32)c[21 + i];
  }
  s->ofx = (s32)c[24];
  s->ofy = (s32)c[25];
  s->h = (u16)c[kH];
  s->dqa = (s16)c[kDQA];
  s->dqb = (s32)c[28];
  s->zsf3 = (s16)c[kZSF3];
  s->zsf4 = (s16)c[kZSF4];
  s->flag = flag_written(c[kFLAG]);
}

// A command writes only the FIFOs, the accumulators, OTZ and FLAG; the rest
// of the block holds its inputs, which only need canonical form.
void gte_state_store(const GTEState *s, CPUState *cpu) {
  u32 *d = cpu->gte_data;
  d[kOTZ] = s->otz;
  for (int i = 0; i < 4; ++i) {
    d[kIR0 + i] = (u32)(s32)s->ir[i];
    d[kSXY0 + i] = s->sxy[i];
    d[kSZ0 + i] = s->sz[i];
    d[24 + i] = (u32)s->mac[i];
  }
  for (int i = 0; i < 3; ++i) d[20 + i] = s->rgb[i];
  d[kIRGB] = d[kORGB] = pack_ir(s->ir[1], s->ir[2], s->ir[3]);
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

extern "C" void gte_write_data(CPUState *cpu, u32 n, u32 value) {
  if (n > 31) return;
  canonicalize_backing(cpu);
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
    break;
  case kSXYP:
    d[kSXY0] = d[kSXY1];
    d[kSXY1] = d[kSXY2];
    [[fallthrough]];
  case kSXY2:
    d[kSXY2] = d[kSXYP] = value;
    break;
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
  // SXY0-SXYP: the precise position of what was overwritten is gone.
  if (!gte_replay_side_effects_active()) gte_precision_sxy_written(n, value);
}

extern "C" u32 gte_read_ctrl(const CPUState *cpu, u32 n) {
  if (n > 31) return 0;
  return n == kFLAG ? cpu->gte_ctrl[n] : ctrl_canonical(n, cpu->gte_ctrl[n]);
}

extern "C" void gte_write_ctrl(CPUState *cpu, u32 n, u32 value) {
  if (n > 31) return;
  canonicalize_backing(cpu);
  cpu->gte_ctrl[n] = n == kFLAG ? flag_written(value) : ctrl_canonical(n, value);
}

extern "C" void gte_canonicalize_cpu_state(CPUState *cpu) {
  canonicalize_backing(cpu);
  gte_precision_timeline_invalidate();
}
