// Game-start detection, as far as the bus and its callers ask for it.
#pragma once

#include "core/cpu_state.h"

PSX_EXTERN_C_BEGIN

// Offered every address the dispatch loop runs.
void fntrace_record(CPUState *cpu, u32 pc);
// Arms the detection for the executable's entry point; not started yet.
void fntrace_set_game_range(u32 entry_pc);
// 1 once the game has started; never cleared again.
int fntrace_is_game_started(void);
// Marks the start whatever the pc.
void fntrace_mark_game_started(CPUState *cpu);

PSX_EXTERN_C_END
