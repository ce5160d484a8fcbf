// Arithmetic and logic instructions: which of them carry a precise value
// from their sources to their destination.
#include "core/gte/gte.h"
#include "core/gte/pgxp_slots.h"

namespace Vantrelix::PGXP {

// Updates the shadow slot of an instruction's destination from its sources' slots. psx_pgxp_alu
// handles the immediate forms and passes the register forms to special, which also fills the HI
// and LO slots. In a slot x stands for the low 16 bits and y for the high 16, both as 16.16, and
// matching accepts a half while its integer bits still agree. With s_cpu_mode off, precise halves
// come just from LUI and from copies through r0 or a zero immediate.
constexpr u32 kSpecial = 0x00, kADDI = 0x08, kADDIU = 0x09, kORI = 0x0D, kLUI = 0x0F;
constexpr u32 kSLL = 0x00, kSRL = 0x02, kSRA = 0x03, kSLLV = 0x04, kSRLV = 0x06, kSRAV = 0x07;
constexpr u32 kMFHI = 0x10, kMTHI = 0x11, kMFLO = 0x12, kMTLO = 0x13;
constexpr u32 kADD = 0x20, kADDU = 0x21, kSUB = 0x22, kSUBU = 0x23, kOR = 0x25;

inline u32 lo16(u32 w) { return w & 0xFFFFu; }
inline u32 hi16(u32 w) { return w >> 16; }

// The slot of register r when it holds a precise half that still matches w.
static const PGXPValue *matching(u32 r, u32 w, bool high) {
  if (r == 0) return nullptr;
  const PGXPValue &v = s_gpr[r];
  if (!current(v)) return nullptr;
  if (high) return (v.flags & PGXP_Y) && hi16(v.raw) == hi16(w) ? &v : nullptr;
  return (v.flags & PGXP_X) && lo16(v.raw) == lo16(w) ? &v : nullptr;
}

// A half of a source as 16.16: its precise value when it matches, else exact.
static s32 comp(u32 r, u32 w, bool high) {
  if (const PGXPValue *v = matching(r, w, high)) return high ? v->y : v->x;
  // For w = 0x00050003 the low half gives 0x00030000 (3.0) and the high half 0x00050000 (5.0).
  return high ? (s32)(w & 0xFFFF0000u) : (s32)(w << 16);
}

// 16.16 sums wrap like the guest's own arithmetic.
static s32 wrap_add(s32 p, s32 q, bool sub) { return (s32)(sub ? (u32)p - (u32)q : (u32)p + (u32)q); }

static bool any_match(u32 r, u32 w) { return matching(r, w, false) || matching(r, w, true); }

static void set_x(PGXPValue &d, s32 x) { d.x = x, d.flags |= PGXP_X; }
static void set_y(PGXPValue &d, s32 y) { d.y = y, d.flags |= PGXP_Y; }

// Carries the whole slot, z included. revalidate edits the source slot itself, dropping halves
// that differ from result, before the copy; a stale source or r0 leaves d without precise halves.
static void copy_from(PGXPValue &d, u32 src, u32 result) {
  if (src != 0 && current(s_gpr[src])) {
    revalidate(s_gpr[src], result);
    d = s_gpr[src];
  } else {
    reset(d, result);
  }
}

// ORI: the halves of rs that the immediate leaves alone keep their value.
static void ori(PGXPValue &d, u32 rs, u32 a, u32 imm, u32 result) {
  reset(d, result);
  // A nonzero immediate is followed only over an empty low half: a = 0x00120000 with 0x0034 gives
  // x = 0x00340000 and y from rs.
  if (imm != 0 && !(s_cpu_mode && lo16(a) == 0)) return;
  if (const PGXPValue *v = matching(rs, a, true); v && hi16(result) == hi16(a)) set_y(d, v->y);
  if (imm != 0) set_x(d, (s32)(imm << 16));
  else if (const PGXPValue *v = matching(rs, a, false)) set_x(d, v->x);
}

static void add_imm(PGXPValue &d, u32 rs, u32 a, s32 imm, u32 result) {
  reset(d, result);
  const s32 low = (s32)lo16(a) + imm;
  // A carry or borrow would reach the high half, so such sums stay reset: a low half of 0x0010
  // plus -0x20 gives -16. Plus 4 it adds 0x00040000 to x and leaves y alone.
  if (!s_cpu_mode || low < 0 || low > 0xFFFF || !any_match(rs, a)) return;
  set_x(d, wrap_add(comp(rs, a, false), (s32)((u32)imm << 16), false));
  set_y(d, comp(rs, a, true));
}

static void add_sub(PGXPValue &d, u32 rs, u32 rt, u32 a, u32 b, u32 result, bool sub) {
  reset(d, result);
  if (!s_cpu_mode) return;
  // The halves are computed apart, which needs no carry or borrow between them: 0x00050003 -
  // 0x00010004 has 3 < 4 and stays reset.
  const bool low_ok = sub ? lo16(a) >= lo16(b) : lo16(a) + lo16(b) <= 0xFFFFu;
  // The 64-bit sum exposes signed overflow: 0x7FFF0000 + 0x00010000 differs from the wrapped
  // 0x80000000.
  const s64 full = sub ? (s64)(s32)a - (s32)b : (s64)(s32)a + (s32)b;
  if (!low_ok || full != (s64)(s32)result || !(any_match(rs, a) || any_match(rt, b))) return;
  set_x(d, wrap_add(comp(rs, a, false), comp(rt, b, false), sub));
  set_y(d, wrap_add(comp(rs, a, true), comp(rt, b, true), sub));
}

static void or_two(PGXPValue &d, u32 rs, u32 rt, u32 a, u32 b, u32 result) {
  reset(d, result);
  if (!s_cpu_mode || (a & b)) return;
  const u32 lo_src = lo16(a) == 0 ? rt : rs, lo_word = lo16(a) == 0 ? b : a;
  // A zero half is exact, so 0 is recorded for it even when no source slot matches.
  if (const PGXPValue *v = matching(lo_src, lo_word, false)) set_x(d, v->x);
  else if (lo16(result) == 0) set_x(d, 0);
  const u32 hi_src = hi16(a) == 0 ? rt : rs, hi_word = hi16(a) == 0 ? b : a;
  if (const PGXPValue *v = matching(hi_src, hi_word, true)) set_y(d, v->y);
  else if (hi16(result) == 0) set_y(d, 0);
}

// Shifts by exactly 16 move one half into the other.
static void shift16(PGXPValue &d, u32 rt, u32 a, u32 result, bool left) {
  if (!current(s_gpr[rt])) {
    reset(d, result);
    return;
  }
  // Halves that no longer match must lose their flags before they change places.
  revalidate(s_gpr[rt], a);
  const PGXPValue src = s_gpr[rt];
  reset(d, result);
  if (left) {
    set_x(d, 0);
    if (src.flags & PGXP_X) set_y(d, src.x);
  } else {
    // SRL leaves 0 here; SRA leaves the sign, so 0x80001234 becomes 0xFFFF8000 and y is 0xFFFF0000
    // (-1.0).
    set_y(d, (s32)(result & 0xFFFF0000u));
    if (src.flags & PGXP_Y) set_x(d, src.y);
  }
}

static void special(u32 insn, u32 result, u32 a, u32 b) {
  const u32 rs = (insn >> 21) & 31u, rt = (insn >> 16) & 31u, rd = (insn >> 11) & 31u;
  const u32 funct = insn & 0x3Fu;
  // These write HI or LO, so they come before the test that drops instructions with rd = 0.
  if (funct == kMTHI || funct == kMTLO) {
    PGXPValue &d = s_gpr[funct == kMTHI ? kHi : kLo];
    if (s_cpu_mode) copy_from(d, rs, a);
    else reset(d, result);
    return;
  }
  if (rd == 0) return;
  // Built aside: the destination may be one of the sources.
  PGXPValue d{};
  switch (funct) {
  case kMFHI: case kMFLO:
    if (s_cpu_mode) copy_from(d, funct == kMFHI ? kHi : kLo, result);
    else reset(d, result);
    break;
  case kADD: case kADDU: case kOR:
    // An operand of r0 makes this a register copy, which keeps z and works with s_cpu_mode off.
    if (rs == 0 || rt == 0) copy_from(d, rs == 0 ? rt : rs, result);
    else if (funct == kOR) or_two(d, rs, rt, a, b, result);
    else add_sub(d, rs, rt, a, b, result, false);
    break;
  case kSUB: case kSUBU:
    add_sub(d, rs, rt, a, b, result, true);
    break;
  // For shifts a holds the value of rt and b the shift amount, of which five bits count.
  case kSLL: case kSLLV: case kSRL: case kSRA: case kSRLV: case kSRAV:
    if (s_cpu_mode && rt != 0 && (b & 31u) == 16) shift16(d, rt, a, result, funct == kSLL || funct == kSLLV);
    else reset(d, result);
    break;
  default:
    reset(d, result);
    break;
  }
  s_gpr[rd] = d;
}

} // namespace Vantrelix::PGXP

using namespace Vantrelix::PGXP;

extern "C" void psx_pgxp_alu(CPUState *, u32 insn, u32 result, u32 a, u32 b) {
  if (!g_pgxp_active) return;
  const u32 op = insn >> 26;
  if (op == kSpecial) {
    special(insn, result, a, b);
    return;
  }
  const u32 rs = (insn >> 21) & 31u, rt = (insn >> 16) & 31u;
  if (rt == 0) return;
  PGXPValue d{};
  const u32 imm = insn & 0xFFFFu;
  switch (op) {
  case kLUI:
    reset(d, result);
    set_x(d, 0);
    set_y(d, (s32)(result & 0xFFFF0000u));
    break;
  case kADDI: case kADDIU:
    if (imm == 0) copy_from(d, rs, result);
    else add_imm(d, rs, a, (s16)imm, result);
    break;
  case kORI:
    ori(d, rs, a, imm, result);
    break;
  default:
    reset(d, result);
    break;
  }
  s_gpr[rt] = d;
}
