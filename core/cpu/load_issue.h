// Public header of core/cpu.
// The steps every timed load takes before its read, inline for the load
// routines that answer a region of their own.
#pragma once

#include "core/cpu/cyc_inline.h"

// A destination clamped to the load_stall table (32 = no register).
PSX_INLINE u8 psx_cyc_load_dest(int dest) {
  return (unsigned)dest <= PSX_LOAD_REG_NONE ? (u8)dest : (u8)PSX_LOAD_REG_NONE;
}

// The previous instruction's load retiring before a load's read; a load
// into that load's register cancels its retirement (it retires into entry
// 0). Returns the entry it retired into.
PSX_INLINE u8 psx_cyc_load_retire(CPUState *cpu, int dest) {
  const u8 p = cpu->pending_load_reg;
  const u8 x = psx_cyc_load_dest(p == psx_cyc_load_dest(dest) ? 0 : p);
  cpu->load_stall[x] = (u8)cpu->pending_latency;
  cpu->last_load_reg = x;
  cpu->load_sink |= (u8)(x & 31);
  cpu->pending_load_reg = PSX_LOAD_REG_NONE;
  return x;
}

// The issue, and the previous instruction's load retiring.
PSX_INLINE void psx_cyc_load_issue(CPUState *cpu, int dest, u32 regs) {
  psx_cyc_issue(cpu, regs);
  (void)psx_cyc_load_retire(cpu, dest);
}

// The issue in normal time, for a caller that has asked it (not
// conservative, no replay or device service, inside the nesting count) and
// keeps the batch: the cycles it charges (0 while it overlaps an
// outstanding load), the windows of the registers it touches closed.
PSX_INLINE u32 psx_cyc_issue_normal(CPUState *cpu, u32 regs) {
  u32 charged = 0;
  PSX_CYC_ISSUE_CYCLE(cpu, charged = 1);
  psx_cyc_touch(cpu, regs);
  return charged;
}

// The read itself ends any load overlap.
PSX_INLINE void psx_cyc_load_overlap_end(CPUState *cpu) {
  cpu->load_stall[psx_cyc_sink(cpu)] = 0;
  cpu->load_sink = 0;
}

// A scratchpad read: no latency and nothing charged beyond the issue.
PSX_INLINE void psx_cyc_scratchpad_read_timing(CPUState *cpu, int dest) {
  psx_cyc_load_overlap_end(cpu);
  cpu->pending_latency = 0;
  cpu->pending_load_reg = psx_cyc_load_dest(dest);
}

// A whole load in normal time as psx_cyc_ram_load_timing and the
// scratchpad's issue and read take it, for a caller that has asked normal
// time and keeps the batch: the cycles it charges (the issue's, and RAM's
// latency with 2 more where no load retires at the read).
PSX_INLINE u32 psx_cyc_ram_load_normal(CPUState *cpu, int dest, u32 regs) {
  const u32 issue = psx_cyc_issue_normal(cpu, regs);
  const u8 retired = psx_cyc_load_retire(cpu, dest);
  psx_cyc_load_overlap_end(cpu);
  cpu->pending_latency = PSX_CYC_RAM_LATENCY;
  cpu->pending_load_reg = (u8)dest;
  return issue + PSX_CYC_RAM_LATENCY + (retired == PSX_LOAD_REG_NONE ? 2u : 0u);
}

PSX_INLINE u32 psx_cyc_scratchpad_load_normal(CPUState *cpu, int dest, u32 regs) {
  const u32 issue = psx_cyc_issue_normal(cpu, regs);
  (void)psx_cyc_load_retire(cpu, dest);
  psx_cyc_scratchpad_read_timing(cpu, dest);
  return issue;
}
