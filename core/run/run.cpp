#include "core/run/run.h"

#include "core/dispatch/dispatch.h"
#include "core/interp/dirty_ram/dirty_ram.h"

extern "C" int psx_run_guest(CPUState *cpu, u32 pc, u32 stop_pc) {
  const DirtyRamFlags saved = dirty_ram_begin(cpu, pc, g_psx_dispatch_depth);
  int ran = 1;
  if (!dirty_ram_sentinel(cpu, pc)) {
    if (const PsxGameDispatchEntry *row = psx_game_intact_row(pc))
      dirty_ram_run_translated(cpu, pc, row);
    else
      ran = dirty_ram_interpret_or_decline(cpu, pc, stop_pc);
  }
  dirty_ram_end(cpu, pc, ran, saved);
  return ran;
}

// Game text holds neither a fixed site nor the sentinel, and its translated
// road needs none of the interpreter's flags.
extern "C" int psx_run_guest_intact(CPUState *cpu, u32 pc) {
  dirty_ram_note_entry(cpu, pc, g_psx_dispatch_depth);
  const PsxGameDispatchEntry *row = psx_game_intact_row(pc);
  if (!row) return 0;
  dirty_ram_run_translated(cpu, pc, row);
  dirty_ram_after_run(cpu, pc);
  return 1;
}
