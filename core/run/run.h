// How a guest call runs: one turn of a back end's loop at an address its own
// tables do not serve. The translation while the code-integrity state finds
// the game row intact from the address on, else the address handed to the
// interpreter (dirty_ram_dispatch's road). The top of core: nothing in it
// includes this folder.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct CPUState CPUState;
typedef struct PsxGameDispatchEntry PsxGameDispatchEntry;

// 1 when the translation or the interpreter ran pc (next pc in CPUState
// pc), 0 when both decline. `stop_pc` is the return address of the nested
// dispatch in progress (0 at the top level).
int psx_run_guest(CPUState *cpu, u32 pc, u32 stop_pc);
// The same for clean game text, without the interpreter's flags: 1 when the
// intact translation ran, 0 when there is none (the caller then hands pc on).
int psx_run_guest_intact(CPUState *cpu, u32 pc);
// The row runner both of those use, and the one interpreted code's calls
// into translated code reach through core/hooks/row_runner (installed at
// start-up): the row's code run intact from pc on as a nested game call;
// always 1.
int psx_run_row(CPUState *cpu, u32 pc, const PsxGameDispatchEntry *row);

PSX_EXTERN_C_END
