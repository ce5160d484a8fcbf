// Private to core/interp.
// The interpreter debugger's entry points (stepping, breakpoints, an
// instruction trace). This build has no interpreter debugger: each gives the
// answer of "nothing there".
#pragma once

#include "core/cpu/cpu.h"

PSX_EXTERN_C_BEGIN

void interp_init(void);
// Instructions stepped or run: 0.
int interp_step(CPUState *cpu);
int interp_run(CPUState *cpu, u32 max_steps);
int interp_hit_breakpoint(u32 pc);
// -1: no breakpoint can be set.
int interp_break_add(u32 pc);
int interp_break_remove(u32 pc);
void interp_break_clear_all(void);
void interp_trace_enable(int on);
int interp_trace_count(void);
// 0: no trace entry; the outputs are left alone.
int interp_trace_get(int index, u32 *pc, u32 *word);

PSX_EXTERN_C_END
