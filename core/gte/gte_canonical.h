// Private to core/gte; include gte.h.
// The transfers on a block kept canonical, inline: a move of translated code
// is a handful of host instructions, and a call and a switch out of line
// cost as much as the move itself.
#pragma once

#include "core/cpu/cpu.h"

// Data and control register numbers the transfer rules single out.
enum : u32 {
  GTE_VZ0 = 1, GTE_VZ1 = 3, GTE_VZ2 = 5, GTE_OTZ = 7, GTE_IR0 = 8, GTE_IR1 = 9, GTE_IR2 = 10, GTE_IR3 = 11,
  GTE_SXY0 = 12, GTE_SXY1 = 13, GTE_SXY2 = 14, GTE_SXYP = 15, GTE_SZ0 = 16,
  GTE_IRGB = 28, GTE_ORGB = 29, GTE_LZCS = 30, GTE_LZCR = 31,
};
enum : u32 {
  GTE_RT33 = 4, GTE_L33 = 12, GTE_LB3 = 20, GTE_H = 26, GTE_DQA = 27, GTE_ZSF3 = 29, GTE_ZSF4 = 30, GTE_FLAG = 31,
};
// FLAG: bits 0-11 read 0; bit 31 sums up bits 30-23 and 18-13 (IR0, bit 12,
// stays out, as documented).
enum : u32 { GTE_FLAG_WRITABLE = 0x7FFFF000u, GTE_FLAG_ERROR_MASK = 0x7F87E000u, GTE_FLAG_ERROR = 1u << 31 };

PSX_EXTERN_C_BEGIN
// A transfer wrote SXY register n (12-15): outside the replay gate, the
// precise position of what was overwritten is gone.
void gte_canonical_sxy_written(u32 n, u32 value);
PSX_EXTERN_C_END

PSX_INLINE u32 gte_zext16(u32 v) { return v & 0xFFFFu; }
PSX_INLINE u32 gte_sext16(u32 v) { return (u32)(s32)(s16)v; }

// Leading bits equal to bit 31; 32 for 0 and -1.
PSX_INLINE s32 gte_leading_bits(s32 lzcs) {
  const u32 v = lzcs < 0 ? ~(u32)lzcs : (u32)lzcs;
  return v == 0 ? 32 : __builtin_clz(v);
}

// One IRGB/ORGB component: at or below 0x7F the shift gives 0 already, so
// the sign needs no branch of its own.
PSX_INLINE u32 gte_ir_component(s32 ir) {
  const s32 c = ir >> 7;
  return (u32)(c < 0 ? 0 : c > 31 ? 31 : c);
}

PSX_INLINE u32 gte_ir_packed(s32 ir1, s32 ir2, s32 ir3) {
  return gte_ir_component(ir1) | (gte_ir_component(ir2) << 5) | (gte_ir_component(ir3) << 10);
}

PSX_INLINE u32 gte_packed_ir_of(const u32 *d) {
  return gte_ir_packed((s16)d[GTE_IR1], (s16)d[GTE_IR2], (s16)d[GTE_IR3]);
}

// The 16-bit control registers all read sign-extended; H does too, though
// the projection takes it unsigned.
#define GTE_CTRL16_MASK                                                                                      \
  ((1u << GTE_RT33) | (1u << GTE_L33) | (1u << GTE_LB3) | (1u << GTE_H) | (1u << GTE_DQA) | (1u << GTE_ZSF3) |   \
   (1u << GTE_ZSF4))

PSX_INLINE u32 gte_ctrl_canonical(u32 n, u32 v) { return ((GTE_CTRL16_MASK >> n) & 1u) ? gte_sext16(v) : v; }

PSX_INLINE u32 gte_flag_as_written(u32 v) {
  v &= GTE_FLAG_WRITABLE;
  return v & GTE_FLAG_ERROR_MASK ? v | GTE_FLAG_ERROR : v;
}

// A data register (0-31) written into a canonical block, with every word
// that derives from it; the block stays canonical.
PSX_INLINE void gte_canonical_put_data(CPUState *cpu, u32 n, u32 value) {
  u32 *d = cpu->gte_data;
  switch (n) {
  case GTE_OTZ: case GTE_SZ0: case GTE_SZ0 + 1: case GTE_SZ0 + 2: case GTE_SZ0 + 3:
    d[n] = gte_zext16(value);
    return;
  case GTE_VZ0: case GTE_VZ1: case GTE_VZ2: case GTE_IR0:
    d[n] = gte_sext16(value);
    return;
  case GTE_IR1: case GTE_IR2: case GTE_IR3:
    d[n] = gte_sext16(value);
    d[GTE_IRGB] = d[GTE_ORGB] = gte_packed_ir_of(d);
    return;
  case GTE_SXY0: case GTE_SXY1:
    d[n] = value;
    return gte_canonical_sxy_written(n, value);
  case GTE_SXYP:
    d[GTE_SXY0] = d[GTE_SXY1];
    d[GTE_SXY1] = d[GTE_SXY2];
    [[fallthrough]];
  case GTE_SXY2:
    d[GTE_SXY2] = d[GTE_SXYP] = value;
    return gte_canonical_sxy_written(n, value);
  case GTE_IRGB:
    d[GTE_IR1] = (value & 0x1Fu) << 7;
    d[GTE_IR2] = ((value >> 5) & 0x1Fu) << 7;
    d[GTE_IR3] = ((value >> 10) & 0x1Fu) << 7;
    d[GTE_IRGB] = d[GTE_ORGB] = value & 0x7FFFu;
    return;
  case GTE_ORGB: case GTE_LZCR:
    return;
  case GTE_LZCS:
    d[n] = value;
    d[GTE_LZCR] = (u32)gte_leading_bits((s32)value);
    return;
  default:
    d[n] = value;
    return;
  }
}

PSX_INLINE void gte_canonical_put_ctrl(CPUState *cpu, u32 n, u32 value) {
  cpu->gte_ctrl[n] = n == GTE_FLAG ? gte_flag_as_written(value) : gte_ctrl_canonical(n, value);
}

// A zeroed record (a reset) is canonical but for LZCR, which reads 32 for
// LZCS 0. A canonical LZCR is never 0 (bit 31 counts itself), so a 0 marks
// the block a reset left: deriving it then leaves the block as a whole
// canonicalization would.
PSX_INLINE void gte_canonical_derive_lzcr(CPUState *cpu) {
  if (__builtin_expect(cpu->gte_data[GTE_LZCR] == 0, 0))
    cpu->gte_data[GTE_LZCR] = (u32)gte_leading_bits((s32)cpu->gte_data[GTE_LZCS]);
}

// The transfers translated code makes; a number above 31 reads 0 and is
// ignored.
PSX_INLINE void gte_canonical_write_data(CPUState *cpu, u32 n, u32 value) {
  if (n > 31) return;
  gte_canonical_derive_lzcr(cpu);
  gte_canonical_put_data(cpu, n, value);
}

PSX_INLINE void gte_canonical_write_ctrl(CPUState *cpu, u32 n, u32 value) {
  if (n > 31) return;
  gte_canonical_derive_lzcr(cpu);
  gte_canonical_put_ctrl(cpu, n, value);
}

PSX_INLINE u32 gte_canonical_read_data(const CPUState *cpu, u32 n) {
  if (n > 31) return 0;
  return n == GTE_LZCR ? (u32)gte_leading_bits((s32)cpu->gte_data[GTE_LZCS]) : cpu->gte_data[n];
}

// CFC2: FLAG as stored, the 16-bit registers extended.
PSX_INLINE u32 gte_canonical_read_ctrl(const CPUState *cpu, u32 n) {
  if (n > 31) return 0;
  return n == GTE_FLAG ? cpu->gte_ctrl[n] : gte_ctrl_canonical(n, cpu->gte_ctrl[n]);
}
