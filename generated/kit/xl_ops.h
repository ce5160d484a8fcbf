// Guest instructions as translated code performs them: the timed loads, the
// stores through the CPUState hooks, GTE transfers and commands, HI/LO.
// Addresses are base + offset in 32-bit arithmetic, as the guest forms them.
#pragma once

#include "core/cpu/cyc_inline.h"
#include "core/gte/gte.h"
#include "core/gte/gte_hooks.h"
#include "core/cpu/mem_timing.h"
#include "core/cpu/muldiv_inline.h"
#include "core/dispatch/syscall.h"
#include "debug/debug_state.h"
#include "generated/kit/xl_regs.h"

#define STEP(mask) psx_cyc_step(cpu, (mask))

PSX_EXTERN_C_BEGIN
// Test switch: when set, told of every load (kind = its width in bytes)
// and every GTE command (kind 0, the command word as value). Stores are
// seen through the CPUState write accessors.
typedef void (*XlTraceFn)(u32 kind, u32 address, u32 value);
extern XlTraceFn g_xl_trace;
PSX_EXTERN_C_END

PSX_INLINE u32 xl_traced(u32 kind, u32 addr, u32 v) {
  if (__builtin_expect(g_xl_trace != nullptr, 0)) g_xl_trace(kind, addr, v);
  return v;
}

PSX_INLINE u32 xl_lw(CPUState *cpu, u32 addr, u32 rt, u32 mask) {
  return xl_traced(4, addr, psx_cyc_load_word(cpu, addr, (int)rt, mask));
}
PSX_INLINE u32 xl_lh(CPUState *cpu, u32 addr, u32 rt, u32 mask) {
  return (u32)(s32)(s16)xl_traced(2, addr, psx_cyc_load_half(cpu, addr, (int)rt, mask));
}
PSX_INLINE u32 xl_lhu(CPUState *cpu, u32 addr, u32 rt, u32 mask) {
  return xl_traced(2, addr, psx_cyc_load_half(cpu, addr, (int)rt, mask));
}
PSX_INLINE u32 xl_lb(CPUState *cpu, u32 addr, u32 rt, u32 mask) {
  return (u32)(s32)(s8)xl_traced(1, addr, (u8)psx_cyc_load_byte(cpu, addr, (int)rt, mask));
}
PSX_INLINE u32 xl_lbu(CPUState *cpu, u32 addr, u32 rt, u32 mask) {
  return xl_traced(1, addr, (u8)psx_cyc_load_byte(cpu, addr, (int)rt, mask));
}

// Stores record their guest pc first.
PSX_INLINE void xl_sw(CPUState *cpu, u32 pc, u32 addr, u32 v) {
  g_debug_last_store_pc = pc;
  cpu->write_word(addr, v);
}
PSX_INLINE void xl_sh(CPUState *cpu, u32 pc, u32 addr, u32 v) {
  g_debug_last_store_pc = pc;
  cpu->write_half(addr, v & 0xFFFFu);
}
PSX_INLINE void xl_sb(CPUState *cpu, u32 pc, u32 addr, u32 v) {
  g_debug_last_store_pc = pc;
  cpu->write_byte(addr, v & 0xFFu);
}

// BIOS form: word and half-word accesses check alignment first; a
// misaligned one reports and halts without the access.
PSX_INLINE void xl_bios_align(CPUState *cpu, u32 addr, u32 mask, u32 pc) {
  if (__builtin_expect(addr & mask, 0)) psx_unaligned_access(cpu, addr, pc);
}
PSX_INLINE u32 xl_bios_lw(CPUState *cpu, u32 pc, u32 addr, u32 rt, u32 mask) {
  xl_bios_align(cpu, addr, 3u, pc);
  return xl_lw(cpu, addr, rt, mask);
}
PSX_INLINE void xl_bios_sw(CPUState *cpu, u32 pc, u32 addr, u32 v) {
  xl_bios_align(cpu, addr, 3u, pc);
  xl_sw(cpu, pc, addr, v);
}

// ---- HI / LO ---------------------------------------------------------------
PSX_INLINE u32 xl_mfhi(CPUState *cpu) {
  psx_muldiv_stall(cpu);
  return cpu->hi;
}
PSX_INLINE u32 xl_mflo(CPUState *cpu) {
  psx_muldiv_stall(cpu);
  return cpu->lo;
}

// ---- GTE -------------------------------------------------------------------
// MTC2: the write rules apply through gte_write_data.
PSX_INLINE void xl_mtc2(CPUState *cpu, u32 rd, u32 v) {
  psx_gte_stall(cpu);
  gte_write_data(cpu, rd & 31u, v);
}
// MFC2 into general register rt.
PSX_INLINE u32 xl_mfc2(CPUState *cpu, u32 rt, u32 rd) {
  psx_gte_read(cpu, (int)rt);
  return gte_read_data(cpu, rd & 31u);
}
PSX_INLINE u32 xl_cfc2(CPUState *cpu, u32 rt, u32 rd) {
  psx_gte_read(cpu, (int)rt);
  return gte_read_ctrl(cpu, rd & 31u);
}
PSX_INLINE void xl_ctc2(CPUState *cpu, u32 rd, u32 v) {
  psx_gte_stall(cpu);
  gte_write_ctrl(cpu, rd & 31u, v);
}
PSX_INLINE void xl_lwc2(CPUState *cpu, u32 rt, u32 addr) {
  psx_gte_stall(cpu);
  gte_write_data(cpu, rt & 31u, xl_traced(4, addr, psx_cyc_lwc2_read(cpu, addr)));
}
PSX_INLINE void xl_swc2(CPUState *cpu, u32 pc, u32 rt, u32 addr) {
  psx_gte_stall(cpu);
  xl_sw(cpu, pc, addr, gte_read_data(cpu, rt & 31u));
  gte_precision_store_word(addr, rt & 31u);
}
// A GTE command: the command word as the guest holds it.
PSX_INLINE void xl_cop2(CPUState *cpu, u32 word) { gte_execute(cpu, xl_traced(0, 0, word)); }
