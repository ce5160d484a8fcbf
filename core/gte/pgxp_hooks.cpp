// What the interpreter and overlay code report: loads, stores, coprocessor 2
// transfers and multiply/divide results carry precise values along.
#include "core/gte/gte.h"
#include "core/gte/pgxp_slots.h"

namespace Vantrelix::PGXP {

// Moves shadow slots alongside guest data: loads copy a memory slot into s_gpr, stores go the
// other way, and coprocessor 2 transfers do the same with s_gte. The entry points do nothing while
// g_pgxp_active is clear; otherwise they pick a case from the instruction word and pass on the
// integer that was moved. That integer decides what survives, since carry and the half-word
// helpers drop a precise half that differs from it. Multiply and divide results just reset HI and
// LO.
constexpr u32 kLH = 0x21, kLW = 0x23, kLHU = 0x25;
constexpr u32 kSB = 0x28, kSH = 0x29, kSW = 0x2B;
constexpr u32 kCop2 = 0x12, kLWC2 = 0x32, kSWC2 = 0x3A;
constexpr u32 kMFC2 = 0, kCFC2 = 2, kMTC2 = 4;

inline u32 op_of(u32 insn) { return insn >> 26; }
inline u32 rs_of(u32 insn) { return (insn >> 21) & 31u; }
inline u32 rt_of(u32 insn) { return (insn >> 16) & 31u; }
inline u32 rd_of(u32 insn) { return (insn >> 11) & 31u; }

static void load_half(PGXPValue &dst, const PGXPValue *shadow, u32 address, u32 value) {
  reset(dst, value);
  // The extension bits are exact whatever the shadow holds: 0 for 0x00001234, and 0xFFFF0000
  // (-1.0) for 0xFFFF8000.
  dst.y = (s32)(value & 0xFFFF0000u);
  dst.flags = PGXP_Y;
  if (!shadow || !current(*shadow)) return;
  const bool high = (address & 2u) != 0;
  const u16 bit = high ? PGXP_Y : PGXP_X;
  const u32 half = high ? shadow->raw >> 16 : shadow->raw & 0xFFFFu;
  if (!(shadow->flags & bit) || half != (value & 0xFFFFu)) return;
  dst.x = high ? shadow->y : shadow->x;
  dst.flags = PGXP_X | PGXP_Y;
}

static void store_byte(PGXPValue &v, u32 address, u32 value) {
  if (!current(v)) return;
  const u32 shift = (address & 3u) * 8;
  v.raw = (v.raw & ~(0xFFu << shift)) | ((value & 0xFFu) << shift);
  // The byte spoils the half it lies in, and z with it; the other half stays precise. At byte
  // offset 3 the shift is 24 and y goes.
  v.flags &= (u16)~(((address & 2u) ? PGXP_Y : PGXP_X) | PGXP_Z);
  v.z = 0;
}

static void store_half(PGXPValue &v, u32 rt, u32 address, u32 value) {
  const bool high = (address & 2u) != 0;
  const u32 shift = high ? 16 : 0;
  const u32 half = value & 0xFFFFu;
  const u16 bit = high ? PGXP_Y : PGXP_X;
  // A stale slot restarts with zero in the other half; that half's flag is clear, so load_half
  // rejects it before comparing.
  if (!current(v)) reset(v, half << shift);
  v.raw = (v.raw & ~(0xFFFFu << shift)) | (half << shift);
  v.flags &= (u16)~(bit | PGXP_Z);
  v.z = 0;
  const PGXPValue &src = s_gpr[rt];
  // SH stores the register's low half, so the source is x even when the target is y.
  if (rt == 0 || !current(src) || !(src.flags & PGXP_X) || (src.raw & 0xFFFFu) != half) return;
  (high ? v.y : v.x) = src.x;
  v.flags |= bit;
}

} // namespace Vantrelix::PGXP

using namespace Vantrelix::PGXP;

extern "C" void psx_pgxp_load(CPUState *, u32 insn, u32 address, u32 value) {
  const u32 rt = rt_of(insn);
  if (!g_pgxp_active || rt == 0) return;
  PGXPValue *shadow = pgxp_slot_for(address);
  switch (op_of(insn)) {
  case kLH: case kLHU:
    load_half(s_gpr[rt], shadow, address, value);
    return;
  case kLW:
    if (shadow) carry(s_gpr[rt], *shadow, value);
    else reset(s_gpr[rt], value);
    return;
  default:
    reset(s_gpr[rt], value);
    return;
  }
}

extern "C" void psx_pgxp_store(CPUState *, u32 insn, u32 address, u32 value) {
  if (!g_pgxp_active) return;
  PGXPValue *shadow = pgxp_slot_for(address);
  if (!shadow) return;
  const u32 rt = rt_of(insn);
  switch (op_of(insn)) {
  case kSB:
    store_byte(*shadow, address, value);
    return;
  case kSH:
    store_half(*shadow, rt, address, value);
    return;
  case kSW:
    if (rt != 0) carry(*shadow, s_gpr[rt], value);
    else reset(*shadow, value);
    return;
  default: // SWL, SWR: partial words are not followed
    // While s_gen is nonzero this makes the slot stale, so a later LW resets its register.
    shadow->gen = 0;
    return;
  }
}

// Value precedes address here, the reverse of psx_pgxp_load and psx_pgxp_store.
extern "C" void psx_pgxp_cop2(CPUState *, u32 insn, u32 value, u32 address) {
  if (!g_pgxp_active) return;
  const u32 rt = rt_of(insn), rd = rd_of(insn);
  switch (op_of(insn)) {
  case kCop2:
    switch (rs_of(insn)) {
    case kMTC2:
      if (rt != 0) carry(s_gte[rd], s_gpr[rt], value);
      else reset(s_gte[rd], value);
      return;
    case kMFC2:
      if (rt != 0) carry(s_gpr[rt], s_gte[rd], value);
      return;
    case kCFC2:
      // Control registers have no slots in s_gte, so the value arrives without precise halves.
      if (rt != 0) reset(s_gpr[rt], value);
      return;
    default:
      return;
    }
  case kSWC2:
    if (PGXPValue *shadow = pgxp_slot_for(address)) carry(*shadow, s_gte[rt], value);
    return;
  case kLWC2: {
    PGXPValue *shadow = pgxp_slot_for(address);
    if (shadow) carry(s_gte[rt], *shadow, value);
    else reset(s_gte[rt], value);
    return;
  }
  default:
    return;
  }
}

extern "C" void psx_pgxp_muldiv(CPUState *, u32, u32 hi, u32 lo) {
  if (!g_pgxp_active) return;
  reset(s_gpr[kHi], hi);
  reset(s_gpr[kLo], lo);
}
