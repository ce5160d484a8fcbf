// SEAM: core-dirty replaces this file.
// Only the started flag: no trace, and the start runs none of its actions.
#include "core/fntrace.h"

static int s_game_started = 0;

extern "C" void fntrace_set_game_range(u32) { s_game_started = 0; }
extern "C" int fntrace_is_game_started(void) { return s_game_started; }
extern "C" void fntrace_mark_game_started(CPUState *) { s_game_started = 1; }
extern "C" void fntrace_record(CPUState *, u32) {}
