// Public header of core/cpu.
// The steps every timed load takes before its read, inline for the load
// routines that answer a region of their own.
#pragma once

#include "core/cpu/cycles.h"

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

// A scratchpad read: no latency and nothing charged beyond the issue.
PSX_INLINE void psx_cyc_scratchpad_read_timing(CPUState *cpu, int dest) {
  psx_cyc_load_overlap_end(cpu);
  cpu->pending_latency = 0;
  cpu->pending_load_reg = psx_cyc_load_dest(dest);
}

// A whole load in normal time as the timed load routines take it, for a
// caller that has asked normal time and keeps the batch: the cycles it
// charges (the issue's, and the read's latency with 2 more where no load
// retires at the read). RAM's latency is psx_cyc_ram_load_timing's.
PSX_INLINE u32 psx_cyc_load_normal(CPUState *cpu, int dest, u32 regs, u32 latency) {
  const u32 issue = psx_cyc_issue_normal(cpu, regs);
  const u32 read = psx_cyc_read_latency(cpu, latency, psx_cyc_load_retire(cpu, dest));
  cpu->pending_load_reg = psx_cyc_load_dest(dest);
  return issue + read;
}

PSX_INLINE u32 psx_cyc_ram_load_normal(CPUState *cpu, int dest, u32 regs) {
  return psx_cyc_load_normal(cpu, dest, regs, PSX_CYC_RAM_LATENCY);
}

PSX_INLINE u32 psx_cyc_scratchpad_load_normal(CPUState *cpu, int dest, u32 regs) {
  const u32 issue = psx_cyc_issue_normal(cpu, regs);
  (void)psx_cyc_load_retire(cpu, dest);
  psx_cyc_scratchpad_read_timing(cpu, dest);
  return issue;
}
