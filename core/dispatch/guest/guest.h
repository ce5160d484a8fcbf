// How a guest call runs: one turn of a back end's loop at an address its own
// tables do not serve. The translation while the code-integrity state finds
// the game row intact from the address on, else the address handed to the
// interpreter (dirty_ram_dispatch's road).
#pragma once

#include "core/dispatch/dispatch.h"

PSX_EXTERN_C_BEGIN

// 1 when the translation or the interpreter ran pc (next pc in CPUState
// pc), 0 when both decline. `stop_pc` is the return address of the nested
// dispatch in progress (0 at the top level).
int psx_dispatch_guest(CPUState *cpu, u32 pc, u32 stop_pc);
// The same for clean game text, without the interpreter's flags: 1 when the
// intact translation ran, 0 when there is none (the caller then hands pc on).
int psx_dispatch_guest_intact(CPUState *cpu, u32 pc);
// The row's translation, intact from pc on, run as a nested game call (the
// interpreter's phase flag and call depth kept).
void psx_dispatch_run_translation(CPUState *cpu, u32 pc, const PsxGameDispatchEntry *row);

PSX_EXTERN_C_END
