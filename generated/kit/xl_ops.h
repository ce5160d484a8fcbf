// Guest instructions as translated code performs them: the step, register
// writes, the timed loads, the stores through the CPUState hooks, GTE
// transfers and commands, HI/LO and the traps. Addresses are base + offset
// in 32-bit arithmetic, as the guest forms them. Register masks are the
// interpreter's: every register an instruction names, none for the
// coprocessor transfers.
#pragma once

#include "core/cpu/cyc_inline.h"
#include "core/cpu/mem_timing.h"
#include "core/cpu/muldiv_inline.h"
#include "core/dispatch/syscall.h"
#include "core/gte/gte.h"
#include "core/gte/gte_hooks.h"
#include "core/irq/irq_delivery.h"
#include "core/diag/debug_state.h"
#include "generated/kit/xl_frame.h"
#include "generated/kit/xl_regs.h"

PSX_EXTERN_C_BEGIN
// Test switch: when set, told of every load (kind = its width in bytes)
// and every GTE command (kind 0, the command field as value). Stores are
// seen through the CPUState write accessors.
typedef void (*XlTraceFn)(u32 kind, u32 address, u32 value);
extern XlTraceFn g_xl_trace;
PSX_EXTERN_C_END

XL_INLINE u32 xl_traced(u32 kind, u32 addr, u32 v) {
  if (__builtin_expect(g_xl_trace != nullptr, 0)) g_xl_trace(kind, addr, v);
  return v;
}

// The mask of the registers an instruction names (bit 0 is ignored).
XL_INLINE u32 xl_m(u32 a, u32 b = 0, u32 c = 0) { return (1u << a) | (1u << b) | (1u << c); }
// A register write; register 0 stays 0.
XL_INLINE void xl_set(CPUState *cpu, u32 r, u32 v) {
  if (r) cpu->gpr[r] = v;
}
// An instruction whose effect is to write v (computed before the step,
// which changes no register) to rd.
XL_INLINE void xl_op(CPUState *cpu, u32 rd, u32 mask, u32 v) {
  psx_cyc_step(cpu, mask);
  xl_set(cpu, rd, v);
}
// ADD, ADDI and SUB: a result that does not fit 32 signed bits traps at pc
// with rd unchanged.
XL_INLINE void xl_op_trap(CPUState *cpu, u32 pc, u32 rd, u32 mask, s64 v) {
  psx_cyc_step(cpu, mask);
  if (v != (s64)(s32)v) {
    cpu->pc = pc;
    psx_arith_overflow(cpu);
  }
  xl_set(cpu, rd, (u32)v);
}

// ---- loads and stores ----------------------------------------------------------

// BIOS code checks alignment first; a misaligned access reports and halts.
template <bool bios> XL_INLINE void xl_align(CPUState *cpu, u32 pc, u32 addr, u32 mask) {
  if constexpr (bios) {
    if (__builtin_expect(addr & mask, 0)) psx_unaligned_access(cpu, addr, pc);
  }
}
template <bool bios> XL_INLINE u32 xl_lw(CPUState *cpu, u32 pc, u32 addr, u32 rt, u32 mask) {
  xl_align<bios>(cpu, pc, addr, 3u);
  return xl_traced(4, addr, psx_cyc_load_word(cpu, addr, (int)rt, mask));
}
template <bool bios> XL_INLINE u32 xl_lh(CPUState *cpu, u32 pc, u32 addr, u32 rt, u32 mask) {
  xl_align<bios>(cpu, pc, addr, 1u);
  return (u32)(s32)(s16)xl_traced(2, addr, psx_cyc_load_half(cpu, addr, (int)rt, mask));
}
template <bool bios> XL_INLINE u32 xl_lhu(CPUState *cpu, u32 pc, u32 addr, u32 rt, u32 mask) {
  xl_align<bios>(cpu, pc, addr, 1u);
  return xl_traced(2, addr, psx_cyc_load_half(cpu, addr, (int)rt, mask));
}
template <bool bios> XL_INLINE u32 xl_lb(CPUState *cpu, u32, u32 addr, u32 rt, u32 mask) {
  return (u32)(s32)(s8)xl_traced(1, addr, (u8)psx_cyc_load_byte(cpu, addr, (int)rt, mask));
}
template <bool bios> XL_INLINE u32 xl_lbu(CPUState *cpu, u32, u32 addr, u32 rt, u32 mask) {
  return xl_traced(1, addr, (u8)psx_cyc_load_byte(cpu, addr, (int)rt, mask));
}

// Stores: the step, the store's guest pc, then the access.
template <bool bios> XL_INLINE void xl_sw(CPUState *cpu, u32 pc, u32 mask, u32 addr, u32 v) {
  psx_cyc_step(cpu, mask);
  xl_align<bios>(cpu, pc, addr, 3u);
  g_debug_last_store_pc = pc;
  cpu->write_word(addr, v);
}
template <bool bios> XL_INLINE void xl_sh(CPUState *cpu, u32 pc, u32 mask, u32 addr, u32 v) {
  psx_cyc_step(cpu, mask);
  xl_align<bios>(cpu, pc, addr, 1u);
  g_debug_last_store_pc = pc;
  cpu->write_half(addr, v & 0xFFFFu);
}
template <bool bios> XL_INLINE void xl_sb(CPUState *cpu, u32 pc, u32 mask, u32 addr, u32 v) {
  psx_cyc_step(cpu, mask);
  g_debug_last_store_pc = pc;
  cpu->write_byte(addr, v & 0xFFu);
}
// SWL and SWR.
XL_INLINE void xl_swlr(CPUState *cpu, u32 pc, u32 mask, u32 addr, u32 v, bool left) {
  psx_cyc_step(cpu, mask);
  g_debug_last_store_pc = pc;
  if (left)
    psx_swl(cpu, addr, v);
  else
    psx_swr(cpu, addr, v);
}

// ---- HI / LO -------------------------------------------------------------------
XL_INLINE u32 xl_mfhi(CPUState *cpu) {
  psx_muldiv_stall(cpu);
  return cpu->hi;
}
XL_INLINE u32 xl_mflo(CPUState *cpu) {
  psx_muldiv_stall(cpu);
  return cpu->lo;
}

// ---- coprocessors --------------------------------------------------------------
// MFC0: the copy, and rt pending like a load of latency 0 (as interpreted).
XL_INLINE void xl_mfc0(CPUState *cpu, u32 rt, u32 rd) {
  psx_cyc_step(cpu, 0);
  xl_set(cpu, rt, cpu->cop0[rd]);
  cpu->pending_load_reg = (u8)rt;
  cpu->pending_latency = 0;
}
// MTC0: only the two software-interrupt bits of CAUSE are writable; the
// interpreter and the console agree on that.
XL_INLINE void xl_mtc0(CPUState *cpu, u32 rd, u32 v) {
  psx_cyc_step(cpu, 0);
  if (rd == 13)
    cpu->cop0[13] = (cpu->cop0[13] & ~0x300u) | (v & 0x300u);
  else
    cpu->cop0[rd] = v;
}
// RFE pops the KU/IE stack; the oldest pair (bits 4-5) stays as it was.
XL_INLINE void xl_rfe(CPUState *cpu) {
  psx_cyc_step(cpu, 0);
  cpu->cop0[12] = (cpu->cop0[12] & ~0x0Fu) | ((cpu->cop0[12] >> 2) & 0x0Fu);
  psx_rfe_mark_escape();
}
// MTC2 and CTC2: the write rules apply through the transfer routines.
XL_INLINE void xl_mtc2(CPUState *cpu, u32 rd, u32 v, bool ctrl) {
  psx_cyc_step(cpu, 0);
  psx_gte_stall(cpu);
  if (ctrl)
    gte_write_ctrl(cpu, rd, v);
  else
    gte_write_data(cpu, rd, v);
}
// MFC2 and CFC2 into general register rt.
XL_INLINE void xl_mfc2(CPUState *cpu, u32 rt, u32 rd, bool ctrl) {
  psx_cyc_step(cpu, 0);
  psx_gte_read(cpu, (int)rt);
  xl_set(cpu, rt, ctrl ? gte_read_ctrl(cpu, rd) : gte_read_data(cpu, rd));
}
XL_INLINE void xl_lwc2(CPUState *cpu, u32 rt, u32 addr) {
  psx_cyc_step(cpu, 0);
  psx_gte_stall(cpu);
  gte_write_data(cpu, rt, xl_traced(4, addr, psx_cyc_lwc2_read(cpu, addr)));
}
XL_INLINE void xl_swc2(CPUState *cpu, u32 pc, u32 rt, u32 addr) {
  psx_cyc_step(cpu, 0);
  psx_gte_stall(cpu);
  g_debug_last_store_pc = pc;
  cpu->write_word(addr, gte_read_data(cpu, rt));
  gte_precision_store_word(addr, rt);
}
// A GTE command: its 25-bit command field.
XL_INLINE void xl_cop2(CPUState *cpu, u32 command) {
  psx_cyc_step(cpu, 0);
  gte_execute(cpu, xl_traced(0, 0, command));
}
