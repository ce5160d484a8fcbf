// Public header of core/dispatch.
// A call into compiled game code as the dispatcher makes it: what every
// dispatch of a pc notes first, the row's translation run as a nested game
// call, and the first pc 0 latched after a run. Each road into game code
// (the back end's turn on clean game text, the interpreter's own road and
// its calls into translated code) takes these and nothing of its own.
#pragma once

#include "core/bus/game_started.h"
#include "core/dispatch/dispatch.h"
#include "core/hooks/recorders/recorders.h"

PSX_EXTERN_C_BEGIN

// Largest dispatcher nesting tolerated: PSX_RECURSION_LIMIT, at least 32
// (256 unset), read at the first nested dispatch; 0 until then.
extern s32 g_psx_recursion_limit;
s32 psx_dispatch_recursion_limit(void);
// Past the limit, the crash report (once).
void psx_dispatch_recursion_guard(s32 depth);

// What every dispatch of pc does first: the recursion guard on the
// dispatcher's depth, and the game-start mark.
PSX_INLINE void psx_dispatch_note_entry(CPUState *cpu, u32 pc) {
  if (__builtin_expect(g_psx_dispatch_depth > g_psx_recursion_limit, 0))
    psx_dispatch_recursion_guard(g_psx_dispatch_depth);
  fntrace_maybe_mark_game_started(cpu, pc);
}

// The first dispatch after which pc was 0: how often, and where it was
// latched.
extern u64 g_pczero_count;
extern u32 g_pczero_addr, g_pczero_ra, g_pczero_in_exc, g_pczero_dirty_safe;
void psx_dispatch_note_pc_zero_slow(CPUState *cpu, u32 pc);
// After whatever ran the dispatched pc.
PSX_INLINE void psx_dispatch_note_pc_zero(CPUState *cpu, u32 pc) {
  if (__builtin_expect(cpu->pc == 0, 0)) psx_dispatch_note_pc_zero_slow(cpu, pc);
}

// The row's translated code run intact from pc on as a nested game call.
// Interpreted code counts its own calls into translated code (g_mixed_depth,
// core/interp/interp_call.cpp); this holds none.
PSX_INLINE void psx_game_run_row_nested(CPUState *cpu, u32 pc, const PsxGameDispatchEntry *row) {
  const s32 phase = g_exec_phase;
  g_exec_phase = 3;
  ls_func_enter(pc, cpu);
  psx_game_run_row(cpu, pc, row);
  ls_func_exit(pc, cpu, 1);
  g_exec_phase = phase;
}

// A dispatch of clean game text: the entry note, then the intact
// translation from pc on and the pc-0 latch. 0 when there is none (only the
// note was taken).
PSX_INLINE int psx_dispatch_game_intact(CPUState *cpu, u32 pc) {
  psx_dispatch_note_entry(cpu, pc);
  const PsxGameDispatchEntry *row = psx_game_intact_row(pc);
  if (!row) return 0;
  psx_game_run_row_nested(cpu, pc, row);
  psx_dispatch_note_pc_zero(cpu, pc);
  return 1;
}

PSX_EXTERN_C_END
