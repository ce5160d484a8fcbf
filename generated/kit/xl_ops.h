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
#include "core/bus/dma_attribution.h"
#include "core/diag/debug_server.h"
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


// The mask of the registers an instruction names (bit 0 is ignored).
XL_INLINE u32 xl_m(u32 a, u32 b = 0, u32 c = 0) { return (1u << a) | (1u << b) | (1u << c); }
// A register write; register 0 stays 0.
XL_INLINE void xl_set(CPUState *cpu, u32 r, u32 v) {
  if (r) cpu->gpr[r] = v;
}

// ---- the step --------------------------------------------------------------------
// Every instruction's step runs on the block's record; while the block does
// not use it (xl_on false) the step runs on CPUState as well. The record
// then follows the same path on both sides, so it stays constant for the
// compiler, and a block that leaves it on costs its charge and the stores
// that write it back.

XL_INLINE void xl_step(CPUState *cpu, PsxCycBlock &s, bool on, u32 mask) {
  psx_cyc_block_step(cpu, s, mask, on);
  if (!on) psx_cyc_step(cpu, mask);
}

// The fetch of the line at pc: a tag that holds it costs nothing, uncached
// code its fetch on the record; anything else is the whole lookup on
// CPUState.
XL_INLINE void xl_fetch(CPUState *cpu, PsxCycBlock &s, bool &on, u32 pc) {
  const bool held = g_psx_icache_tv[(pc & 0xFFCu) >> 2] == pc;
  if (pc < 0xA0000000u) {
    if (__builtin_expect(held, 1)) return;
    xl_out(cpu, s, on);
    psx_icache_fetch(cpu, pc);
    return;
  }
  if (__builtin_expect(held || g_psx_icache_active != 1, 0)) xl_out(cpu, s, on);
  if (!on) psx_icache_fetch(cpu, pc);
  psx_cyc_block_uncached_fetch(cpu, s, on);
}

// An instruction the record does not follow: the block goes on without it.
XL_INLINE void xl_exact(CPUState *cpu, PsxCycBlock &s, bool &on) { xl_out(cpu, s, on); }

// Test switch: when set, told of every load (kind = its width in bytes)
// and every GTE command (kind 0, the command field as value); the record is
// written back around the call.
template <bool bios>
XL_INLINE u32 xl_traced(CPUState *cpu, PsxCycBlock &s, bool &on, bool &fast, u32 kind, u32 addr, u32 v) {
  if (__builtin_expect(g_xl_trace != nullptr, 0)) {
    psx_cyc_block_put(cpu, s, on);
    g_xl_trace(kind, addr, v);
    xl_back<bios>(s, on, fast);
  }
  return v;
}

// An instruction whose effect is to write v (computed before the step,
// which changes no register) to rd.
XL_INLINE void xl_op(CPUState *cpu, PsxCycBlock &s, bool on, u32 rd, u32 mask, u32 v) {
  xl_step(cpu, s, on, mask);
  xl_set(cpu, rd, v);
}
// ADD, ADDI and SUB: a result that does not fit 32 signed bits traps at pc
// with rd unchanged.
template <bool bios>
XL_INLINE void xl_op_trap(CPUState *cpu, PsxCycBlock &s, bool &on, bool &fast, u32 pc, u32 rd, u32 mask, s64 v) {
  xl_step(cpu, s, on, mask);
  if (v != (s64)(s32)v) {
    xl_out(cpu, s, on);
    cpu->pc = pc;
    psx_arith_overflow(cpu);
    fast = xl_modes_ok<bios>();
  }
  xl_set(cpu, rd, (u32)v);
}

// ---- loads and stores ----------------------------------------------------------

// BIOS code checks alignment first; a misaligned access reports and halts.
template <bool bios, unsigned N>
XL_INLINE void xl_align(CPUState *cpu, PsxCycBlock &s, bool &on, u32 pc, u32 addr) {
  if constexpr (bios && N > 1) {
    if (__builtin_expect(addr & (N - 1), 0)) {
      xl_out(cpu, s, on);
      psx_unaligned_access(cpu, addr, pc);
    }
  }
}

// Plain RAM in the first 8 MiB of KUSEG, KSEG0 or KSEG1, naturally aligned:
// the loads of the record's blocks read it straight. Byte loads also ask
// that nobody watches RAM reads, as their bus routine does.
template <unsigned N> XL_INLINE int xl_ram(u32 addr) {
  const int plain = !(addr & (0x1F800000u | (N - 1))) && addr < 0xC0000000u;
  if constexpr (N == 1) return plain && !g_ram_read_watch_active && g_dma_exec_depth <= 0;
  return plain;
}

// A timed load of N bytes, zero-extended, with its step: on the record, the
// RAM timing and the RAM array; else the load routines on CPUState.
template <unsigned N>
XL_INLINE u32 xl_load(CPUState *cpu, PsxCycBlock &s, bool &on, u32 addr, u32 rt, u32 mask) {
  const PsxCycBlock before = s;
  psx_cyc_block_ram_load(cpu, s, rt, mask, on);
  if (__builtin_expect(on && xl_ram<N>(addr), 1)) {
    u32 v = 0;
    memcpy(&v, g_psx_ram + (addr & PSX_RAM_MASK), N);
    return v;
  }
  if (on) {
    PsxCycBlock t = before;
    psx_cyc_block_put(cpu, t, true);
    on = false;
  }
  if constexpr (N == 4) return psx_cyc_load_word(cpu, addr, (int)rt, mask);
  if constexpr (N == 2) return psx_cyc_load_half(cpu, addr, (int)rt, mask);
  return (u8)psx_cyc_load_byte(cpu, addr, (int)rt, mask);
}

#define XL_LOAD_ARGS CPUState *cpu, PsxCycBlock &s, bool &on, bool &fast, u32 pc, u32 addr, u32 rt, u32 mask
template <bool bios> XL_INLINE u32 xl_lw(XL_LOAD_ARGS) {
  xl_align<bios, 4>(cpu, s, on, pc, addr);
  return xl_traced<bios>(cpu, s, on, fast, 4, addr, xl_load<4>(cpu, s, on, addr, rt, mask));
}
template <bool bios> XL_INLINE u32 xl_lh(XL_LOAD_ARGS) {
  xl_align<bios, 2>(cpu, s, on, pc, addr);
  return (u32)(s32)(s16)xl_traced<bios>(cpu, s, on, fast, 2, addr, xl_load<2>(cpu, s, on, addr, rt, mask));
}
template <bool bios> XL_INLINE u32 xl_lhu(XL_LOAD_ARGS) {
  xl_align<bios, 2>(cpu, s, on, pc, addr);
  return xl_traced<bios>(cpu, s, on, fast, 2, addr, xl_load<2>(cpu, s, on, addr, rt, mask));
}
template <bool bios> XL_INLINE u32 xl_lb(XL_LOAD_ARGS) {
  (void)pc;
  return (u32)(s32)(s8)xl_traced<bios>(cpu, s, on, fast, 1, addr, xl_load<1>(cpu, s, on, addr, rt, mask));
}
template <bool bios> XL_INLINE u32 xl_lbu(XL_LOAD_ARGS) {
  (void)pc;
  return xl_traced<bios>(cpu, s, on, fast, 1, addr, xl_load<1>(cpu, s, on, addr, rt, mask));
}
#undef XL_LOAD_ARGS

// LWL and LWR: the aligned word with the load timing, merged into rt.
XL_INLINE u32 xl_lwl(CPUState *cpu, PsxCycBlock &s, bool &on, u32 addr, u32 rt_val, u32 rt, u32 mask) {
  const u32 w = xl_load<4>(cpu, s, on, addr & ~3u, rt, mask), sh = addr & 3u;
  return (rt_val & (0x00FFFFFFu >> (8 * sh))) | (w << (8 * (3 - sh)));
}
XL_INLINE u32 xl_lwr(CPUState *cpu, PsxCycBlock &s, bool &on, u32 addr, u32 rt_val, u32 rt, u32 mask) {
  const u32 w = xl_load<4>(cpu, s, on, addr & ~3u, rt, mask), sh = addr & 3u;
  return (rt_val & ~(0xFFFFFFFFu >> (8 * sh))) | (w >> (8 * sh));
}

// Stores: the step, the store's guest pc, then the access through the
// CPUState hook, with the record written back around it.
template <bool bios, unsigned N>
XL_INLINE void xl_store(CPUState *cpu, PsxCycBlock &s, bool &on, bool &fast, u32 pc, u32 mask, u32 addr, u32 v) {
  xl_step(cpu, s, on, mask);
  xl_align<bios, N>(cpu, s, on, pc, addr);
  g_debug_last_store_pc = pc;
  psx_cyc_block_put(cpu, s, on);
  if constexpr (N == 4) cpu->write_word(addr, v);
  if constexpr (N == 2) cpu->write_half(addr, v & 0xFFFFu);
  if constexpr (N == 1) cpu->write_byte(addr, v & 0xFFu);
  xl_back<bios>(s, on, fast);
}
#define XL_STORE_ARGS CPUState *cpu, PsxCycBlock &s, bool &on, bool &fast, u32 pc, u32 mask, u32 addr, u32 v
template <bool bios> XL_INLINE void xl_sw(XL_STORE_ARGS) { xl_store<bios, 4>(cpu, s, on, fast, pc, mask, addr, v); }
template <bool bios> XL_INLINE void xl_sh(XL_STORE_ARGS) { xl_store<bios, 2>(cpu, s, on, fast, pc, mask, addr, v); }
template <bool bios> XL_INLINE void xl_sb(XL_STORE_ARGS) { xl_store<bios, 1>(cpu, s, on, fast, pc, mask, addr, v); }
#undef XL_STORE_ARGS
// SWL and SWR.
template <bool bios>
XL_INLINE void xl_swlr(CPUState *cpu, PsxCycBlock &s, bool &on, bool &fast, u32 pc, u32 mask, u32 addr, u32 v,
                       bool left) {
  xl_step(cpu, s, on, mask);
  g_debug_last_store_pc = pc;
  psx_cyc_block_put(cpu, s, on);
  if (left)
    psx_swl(cpu, addr, v);
  else
    psx_swr(cpu, addr, v);
  xl_back<bios>(s, on, fast);
}

// ---- HI / LO -------------------------------------------------------------------
// The unit's busy time counts from now, the record's batch included, so the
// batch the multiply or divide reads must be the record's.
XL_INLINE void xl_muldiv_start(const PsxCycBlock &s, bool on) {
  if (on) g_psx_cyc_batch = s.b;
}
// MFHI and MFLO wait for the unit only while its result is not ready yet.
XL_INLINE void xl_muldiv_wait(CPUState *cpu, PsxCycBlock &s, bool &on) {
  if (__builtin_expect(cpu->muldiv_ready_cycle > psx_cycle_count, 0)) {
    xl_out(cpu, s, on);
    psx_muldiv_stall(cpu);
  }
}
XL_INLINE u32 xl_mfhi(CPUState *cpu, PsxCycBlock &s, bool &on) {
  xl_muldiv_wait(cpu, s, on);
  return cpu->hi;
}
XL_INLINE u32 xl_mflo(CPUState *cpu, PsxCycBlock &s, bool &on) {
  xl_muldiv_wait(cpu, s, on);
  return cpu->lo;
}

// ---- coprocessors: on CPUState ---------------------------------------------------
// MFC0: the copy, and rt pending like a load of latency 0 (as interpreted).
XL_INLINE void xl_mfc0(CPUState *cpu, PsxCycBlock &s, bool &on, u32 rt, u32 rd) {
  xl_exact(cpu, s, on);
  psx_cyc_step(cpu, 0);
  xl_set(cpu, rt, cpu->cop0[rd]);
  cpu->pending_load_reg = (u8)rt;
  cpu->pending_latency = 0;
}
// MTC0: only the two software-interrupt bits of CAUSE are writable; the
// interpreter and the console agree on that.
XL_INLINE void xl_mtc0(CPUState *cpu, PsxCycBlock &s, bool &on, u32 rd, u32 v) {
  xl_exact(cpu, s, on);
  psx_cyc_step(cpu, 0);
  if (rd == 13)
    cpu->cop0[13] = (cpu->cop0[13] & ~0x300u) | (v & 0x300u);
  else
    cpu->cop0[rd] = v;
}
// RFE pops the KU/IE stack; the oldest pair (bits 4-5) stays as it was.
template <bool bios> XL_INLINE void xl_rfe(CPUState *cpu, PsxCycBlock &s, bool &on, bool &fast) {
  xl_exact(cpu, s, on);
  psx_cyc_step(cpu, 0);
  cpu->cop0[12] = (cpu->cop0[12] & ~0x0Fu) | ((cpu->cop0[12] >> 2) & 0x0Fu);
  psx_rfe_mark_escape();
  fast = xl_modes_ok<bios>();
}
// MTC2 and CTC2: the write rules apply through the transfer routines.
template <bool bios>
XL_INLINE void xl_mtc2(CPUState *cpu, PsxCycBlock &s, bool &on, bool &fast, u32 rd, u32 v, bool ctrl) {
  xl_exact(cpu, s, on);
  psx_cyc_step(cpu, 0);
  psx_gte_stall(cpu);
  if (ctrl)
    gte_write_ctrl(cpu, rd, v);
  else
    gte_write_data(cpu, rd, v);
  fast = xl_modes_ok<bios>();
}
// MFC2 and CFC2 into general register rt.
template <bool bios>
XL_INLINE void xl_mfc2(CPUState *cpu, PsxCycBlock &s, bool &on, bool &fast, u32 rt, u32 rd, bool ctrl) {
  xl_exact(cpu, s, on);
  psx_cyc_step(cpu, 0);
  psx_gte_read(cpu, (int)rt);
  xl_set(cpu, rt, ctrl ? gte_read_ctrl(cpu, rd) : gte_read_data(cpu, rd));
  fast = xl_modes_ok<bios>();
}
template <bool bios> XL_INLINE void xl_lwc2(CPUState *cpu, PsxCycBlock &s, bool &on, bool &fast, u32 rt, u32 addr) {
  xl_exact(cpu, s, on);
  psx_cyc_step(cpu, 0);
  psx_gte_stall(cpu);
  const u32 v = psx_cyc_lwc2_read(cpu, addr);
  gte_write_data(cpu, rt, xl_traced<bios>(cpu, s, on, fast, 4, addr, v));
  fast = xl_modes_ok<bios>();
}
template <bool bios>
XL_INLINE void xl_swc2(CPUState *cpu, PsxCycBlock &s, bool &on, bool &fast, u32 pc, u32 rt, u32 addr) {
  xl_exact(cpu, s, on);
  psx_cyc_step(cpu, 0);
  psx_gte_stall(cpu);
  g_debug_last_store_pc = pc;
  cpu->write_word(addr, gte_read_data(cpu, rt));
  gte_precision_store_word(addr, rt);
  fast = xl_modes_ok<bios>();
}
// A GTE command: its 25-bit command field.
template <bool bios> XL_INLINE void xl_cop2(CPUState *cpu, PsxCycBlock &s, bool &on, bool &fast, u32 command) {
  xl_exact(cpu, s, on);
  psx_cyc_step(cpu, 0);
  gte_execute(cpu, xl_traced<bios>(cpu, s, on, fast, 0, 0, command));
  fast = xl_modes_ok<bios>();
}
