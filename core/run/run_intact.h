// Public header of core/run.
// The road of a call into clean game text, inline for a back end's turn:
// its set-up is a good part of what a short game call costs the host.
#pragma once

#include "core/dispatch/dispatch.h"
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/interp/interp.h"
#include "core/replay/replay.h"

PSX_EXTERN_C_BEGIN

// The translated game code of a row, run intact from pc on as a nested game
// call. Interpreted code counts its own calls into translated code
// (g_mixed_depth, core/interp/interp_call.cpp); this road holds none.
PSX_INLINE void psx_run_row_nested(CPUState *cpu, u32 pc, const PsxGameDispatchEntry *row) {
  const s32 phase = g_exec_phase;
  g_exec_phase = 3;
  ls_func_enter(pc, cpu);
  psx_game_run_row(cpu, pc, row);
  ls_func_exit(pc, cpu, 1);
  g_exec_phase = phase;
}

// psx_run_guest_intact (run.h).
PSX_INLINE int psx_run_intact(CPUState *cpu, u32 pc) {
  dirty_ram_note_entry(cpu, pc, g_psx_dispatch_depth);
  const PsxGameDispatchEntry *row = psx_game_intact_row(pc);
  if (!row) return 0;
  psx_run_row_nested(cpu, pc, row);
  dirty_ram_after_run(cpu, pc);
  return 1;
}

PSX_EXTERN_C_END
