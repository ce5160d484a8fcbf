#include "core/dispatch/guest/guest.h"

#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/interp/interp.h"
#include "core/replay/replay.h"

// The translated game code of a row intact from pc on, as a nested game
// call.
PSX_INLINE void run_translation(CPUState *cpu, u32 pc, const PsxGameDispatchEntry *row) {
  const s32 phase = g_exec_phase;
  g_exec_phase = 3;
  ++g_mixed_depth;
  ls_func_enter(pc, cpu);
  psx_game_run_row(cpu, pc, row);
  ls_func_exit(pc, cpu, 1);
  --g_mixed_depth;
  g_exec_phase = phase;
}

extern "C" void psx_dispatch_run_translation(CPUState *cpu, u32 pc, const PsxGameDispatchEntry *row) {
  run_translation(cpu, pc, row);
}

extern "C" int psx_dispatch_guest(CPUState *cpu, u32 pc, u32 stop_pc) {
  const DirtyRamFlags saved = dirty_ram_begin(cpu, pc, g_psx_dispatch_depth);
  int ran = 1;
  if (!dirty_ram_sentinel(cpu, pc)) {
    if (const PsxGameDispatchEntry *row = psx_game_intact_row(pc))
      run_translation(cpu, pc, row);
    else
      ran = dirty_ram_interpret_or_decline(cpu, pc, stop_pc);
  }
  dirty_ram_end(cpu, pc, ran, saved);
  return ran;
}

// Game text holds neither a fixed site nor the sentinel, and its translated
// road needs none of the interpreter's flags.
extern "C" int psx_dispatch_guest_intact(CPUState *cpu, u32 pc) {
  dirty_ram_note_entry(cpu, pc, g_psx_dispatch_depth);
  const PsxGameDispatchEntry *row = psx_game_intact_row(pc);
  if (!row) return 0;
  run_translation(cpu, pc, row);
  dirty_ram_after_run(cpu, pc);
  return 1;
}
