// The GTE register file: transfers on CPUState, canonical form, and the
// working set built from and written back to it.
#include "core/gte/gte.h"
#include "core/gte/gte_hooks.h"
#include "core/gte/gte_state.h"

#include <initializer_list>

namespace Vantrelix::GTE {

u32 gte_pack_ir(s32 ir1, s32 ir2, s32 ir3) {
  auto c = [](s32 ir) -> u32 {
    if (ir <= 0) return 0;
    s32 v = ir >> 7;
    return v > 31 ? 31u : (u32)v;
  };
  return c(ir1) | (c(ir2) << 5) | (c(ir3) << 10);
}

s32 gte_count_leading(s32 lzcs) {
  u32 v = lzcs < 0 ? ~(u32)lzcs : (u32)lzcs;
  return v == 0 ? 32 : __builtin_clz(v);
}

} // namespace Vantrelix::GTE

using namespace Vantrelix::GTE;

namespace {

enum : u32 {
  kVZ0 = 1, kVZ1 = 3, kVZ2 = 5, kOTZ = 7, kIR0 = 8, kIR1 = 9, kIR2 = 10, kIR3 = 11,
  kSXY0 = 12, kSXY1 = 13, kSXY2 = 14, kSXYP = 15, kSZ0 = 16, kRES1 = 23,
  kIRGB = 28, kORGB = 29, kLZCS = 30, kLZCR = 31,
};
enum : u32 { kRT33 = 4, kL33 = 12, kLB3 = 20, kH = 26, kDQA = 27, kZSF3 = 29, kZSF4 = 30, kFLAG = 31 };
constexpr u32 kFlagWritable = 0x7FFFF000u;

inline u32 zext16(u32 v) { return v & 0xFFFFu; }
inline u32 sext16(u32 v) { return (u32)(s32)(s16)v; }
inline s32 sext_ir(const u32 *d, u32 n) { return (s16)d[n]; }

inline u32 packed_ir(const u32 *d) { return gte_pack_ir(sext_ir(d, kIR1), sext_ir(d, kIR2), sext_ir(d, kIR3)); }

inline bool ctrl_is_zext(u32 n) { return n == kRT33 || n == kL33 || n == kLB3 || n == kH; }
inline bool ctrl_is_sext(u32 n) { return n == kDQA || n == kZSF3 || n == kZSF4; }

inline u32 ctrl_canonical(u32 n, u32 v) {
  if (ctrl_is_zext(n)) return zext16(v);
  if (ctrl_is_sext(n)) return sext16(v);
  return v;
}

// FLAG is left as it is: only a CTC2 or a command changes it.
void canonicalize_backing(CPUState *cpu) {
  u32 *d = cpu->gte_data;
  for (u32 n : {kVZ0, kVZ1, kVZ2, kOTZ}) d[n] = zext16(d[n]);
  for (u32 n = kSZ0; n < kSZ0 + 4; ++n) d[n] = zext16(d[n]);
  for (u32 n = kIR0; n <= kIR3; ++n) d[n] = sext16(d[n]);
  d[kSXYP] = d[kSXY2];
  d[kRES1] = 0;
  d[kIRGB] = d[kORGB] = packed_ir(d);
  d[kLZCR] = (u32)gte_count_leading((s32)d[kLZCS]);
  u32 *c = cpu->gte_ctrl;
  for (u32 n = 0; n < kFLAG; ++n) c[n] = ctrl_canonical(n, c[n]);
}

inline void split_pair(u32 w, s16 *lo, s16 *hi) {
  *lo = (s16)w;
  *hi = (s16)(w >> 16);
}
inline u32 join_pair(s16 lo, s16 hi) { return (u16)lo | ((u32)(u16)hi << 16); }

// A 3x3 matrix of s16 occupies five control words, two elements per word and
// the ninth alone in the low half of the fifth.
void load_matrix(s16 m[3][3], const u32 *c) {
  s16 *e = &m[0][0];
  for (int i = 0; i < 4; ++i) split_pair(c[i], &e[2 * i], &e[2 * i + 1]);
  e[8] = (s16)c[4];
}
void store_matrix(const s16 m[3][3], u32 *c) {
  const s16 *e = &m[0][0];
  for (int i = 0; i < 4; ++i) c[i] = join_pair(e[2 * i], e[2 * i + 1]);
  c[4] = (u16)e[8];
}

} // namespace

namespace Vantrelix::GTE {

void gte_state_load(GTEState *s, const CPUState *cpu) {
  const u32 *d = cpu->gte_data;
  for (int i = 0; i < 3; ++i) {
    split_pair(d[2 * i], &s->v[i].x, &s->v[i].y);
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
  s->flag = c[kFLAG] & kFlagWritable;
}

void gte_state_store(const GTEState *s, CPUState *cpu) {
  u32 *d = cpu->gte_data;
  for (int i = 0; i < 3; ++i) {
    d[2 * i] = join_pair(s->v[i].x, s->v[i].y);
    d[2 * i + 1] = (u16)s->v[i].z;
  }
  d[6] = s->rgbc;
  d[kOTZ] = s->otz;
  for (int i = 0; i < 4; ++i) {
    d[kIR0 + i] = (u32)(s32)s->ir[i];
    d[kSXY0 + i] = s->sxy[i];
    d[kSZ0 + i] = s->sz[i];
    d[24 + i] = (u32)s->mac[i];
  }
  for (int i = 0; i < 3; ++i) d[20 + i] = s->rgb[i];
  d[kRES1] = 0;
  d[kIRGB] = d[kORGB] = gte_pack_ir(s->ir[1], s->ir[2], s->ir[3]);
  d[kLZCS] = (u32)s->lzcs;
  d[kLZCR] = (u32)s->lzcr;

  u32 *c = cpu->gte_ctrl;
  store_matrix(s->rt, c + 0);
  store_matrix(s->llm, c + 8);
  store_matrix(s->lcm, c + 16);
  for (int i = 0; i < 3; ++i) {
    c[5 + i] = (u32)s->tr[i];
    c[13 + i] = (u32)s->bk[i];
    c[21 + i] = (u32)s->fc[i];
  }
  c[24] = (u32)s->ofx;
  c[25] = (u32)s->ofy;
  c[kH] = s->h;
  c[kDQA] = (u32)(s32)s->dqa;
  c[28] = (u32)s->dqb;
  c[kZSF3] = (u32)(s32)s->zsf3;
  c[kZSF4] = (u32)(s32)s->zsf4;
  c[kFLAG] = s->flag;
}

} // namespace Vantrelix::GTE

extern "C" u32 gte_read_data(const CPUState *cpu, u32 n) {
  if (n > 31) return 0;
  const u32 *d = cpu->gte_data;
  switch (n) {
  case kVZ0: case kVZ1: case kVZ2: case kOTZ:
  case kSZ0: case kSZ0 + 1: case kSZ0 + 2: case kSZ0 + 3:
    return zext16(d[n]);
  case kIR0: case kIR1: case kIR2: case kIR3:
    return sext16(d[n]);
  case kSXYP:
    return d[kSXY2];
  case kRES1:
    return 0;
  case kIRGB: case kORGB:
    return packed_ir(d);
  case kLZCR:
    return (u32)gte_count_leading((s32)d[kLZCS]);
  default:
    return d[n];
  }
}

extern "C" void gte_write_data(CPUState *cpu, u32 n, u32 value) {
  if (n > 31) return;
  canonicalize_backing(cpu);
  u32 *d = cpu->gte_data;
  switch (n) {
  case kVZ0: case kVZ1: case kVZ2: case kOTZ:
  case kSZ0: case kSZ0 + 1: case kSZ0 + 2: case kSZ0 + 3:
    d[n] = zext16(value);
    return;
  case kIR0:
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
  case kRES1:
    d[n] = 0;
    return;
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
  cpu->gte_ctrl[n] = n == kFLAG ? value & kFlagWritable : ctrl_canonical(n, value);
}

extern "C" void gte_canonicalize_cpu_state(CPUState *cpu) {
  canonicalize_backing(cpu);
  gte_precision_timeline_invalidate();
}
