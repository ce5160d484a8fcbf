// Private to core/interp/dirty_ram; include dirty_ram.h.
// The interpretation loop of the dirty-RAM dispatch and the helpers it
// shares with the entry steps.
#pragma once

#include "core/cpu/cpu.h"
#include "core/dispatch/dispatch.h"
#include "core/dispatch/game_call.h"
#include "core/interp/dirty_ram/dirty_ram_stats.h"
#include "core/interp/fntrace.h"
#include "core/interp/interp.h"

PSX_EXTERN_C_BEGIN

// Instructions per run before the guard yields; the most between two
// interrupt checks is DIRTY_PUMP_INTERVAL (core/irq/interp_checks.h).
#define DIRTY_RUN_GUARD 1000000u

extern u64 g_dirty_ram_blocks_run;
extern u64 g_dirty_ram_guard_yields;
extern u64 g_dirty_ram_native_handoffs;
extern u64 g_dirty_ram_unsupported_midblock;
// Transfers across which a run of kernel code went on.
extern u64 g_dirty_ram_low_goes_on;
extern u32 g_dirty_interp_chain_target;
// The last run that met a refused instruction after its first.
extern u32 g_dirty_mid_entry_pc, g_dirty_mid_entry_ra, g_dirty_mid_entry_sp;
extern u64 g_dirty_mid_insns;
extern u32 g_dirty_mid_pc, g_dirty_mid_insn;
extern const char *g_dirty_mid_reason;
extern u64 g_async_rfe_fire_count;
extern u64 g_dirty_pump_max_gap_insns;
extern u64 g_dirty_pump_count;
// An interrupt check this dispatch asks for, with resume_pc published; a
// check that leaves pc 0 gets resume_pc back.
void dirty_ram_check(CPUState *cpu, u32 resume_pc, s32 site);
// The check a game call owes when interpreted code went DIRTY_PUMP_INTERVAL
// instructions without one (psx_interp_check_owed); only then.
void dirty_ram_pump_owed(CPUState *cpu);
PSX_INLINE void dirty_ram_pump_if_owed(CPUState *cpu) {
  if (__builtin_expect(psx_interp_check_owed(), 0)) dirty_ram_pump_owed(cpu);
}
// After whatever ran a dispatched pc: the first pc 0 latched, and the owed
// check.
PSX_INLINE void dirty_ram_after_run(CPUState *cpu, u32 pc) {
  psx_dispatch_note_pc_zero(cpu, pc);
  dirty_ram_pump_if_owed(cpu);
}
// Every end of a run: counted, its instructions added to the entry, the
// chain target set and a pending load committed.
void dirty_ram_end_run(CPUState *cpu, DirtyRamPcEntry *entry, u64 insns);
// Interprets from pc; 0 when the first instruction was refused.
int dirty_ram_interpret(CPUState *cpu, u32 pc, u32 stop_pc, int started_dirty, DirtyRamPcEntry *entry);
// The interrupt check a dispatch asks for before its first instruction at
// pc; 1 when it moved pc.
int dirty_ram_entry_check(CPUState *cpu, u32 pc);
// Names the test of the BIOS back end for an address below 64 KiB: 1 when
// its dispatcher would do nothing there but hand it to this dispatch (no
// hook, no trampoline, no row that may run). A run of kernel code then goes
// on across a transfer there instead of ending. Null (the default): every
// such transfer ends the run. Returns the test named before.
typedef int (*DirtyRamLowTest)(u32 address);
DirtyRamLowTest dirty_ram_set_low_interpreted(DirtyRamLowTest test);

PSX_EXTERN_C_END
