// Public header of core/run.
// The road of a call into clean game text, inline for a back end's turn:
// its set-up is a good part of what a short game call costs the host.
#pragma once

#include "core/dispatch/game_call.h"
#include "core/interp/dirty_ram/dirty_ram.h"

PSX_EXTERN_C_BEGIN

// psx_run_guest_intact (run.h): the dispatcher's call, then the interpreter
// only when code it ran nested inside the call went long without an
// interrupt check.
PSX_INLINE int psx_run_intact(CPUState *cpu, u32 pc) {
  if (!psx_dispatch_game_intact(cpu, pc)) return 0;
  dirty_ram_pump_if_owed(cpu);
  return 1;
}

PSX_EXTERN_C_END
