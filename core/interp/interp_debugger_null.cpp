// The interpreter debugger's fixed answers.
#include "core/interp/interp.h"
#include "core/interp/interp_debugger.h"

extern "C" {

// None of these functions keeps state or reads an argument, so they can be called in any order,
// and enabling the trace still leaves its count at 0.
void interp_init(void) {}
int interp_step(CPUState *) { return 0; }
int interp_run(CPUState *, u32) { return 0; }
int interp_hit_breakpoint(u32) { return 0; }
int interp_break_add(u32) { return -1; }
int interp_break_remove(u32) { return 0; }
void interp_break_clear_all(void) {}
void interp_trace_enable(int) {}
int interp_trace_count(void) { return 0; }
int interp_trace_get(int, u32 *, u32 *) { return 0; }

} // extern "C"
