// Whether the disc's program has started, kept below the bus's stand-ins
// that ask it and the dispatches that reach its entry.
#include "core/bus/game_started.h"

static u8 s_game_started = 0;
static void (*s_mark)(CPUState *cpu) = nullptr;

u32 g_fntrace_awaited_entry = 0;

extern "C" int fntrace_is_game_started(void) { return s_game_started; }
extern "C" void fntrace_set_game_started(int started) { s_game_started = started ? 1 : 0; }

extern "C" void fntrace_set_game_start_mark(void (*mark)(CPUState *cpu)) { s_mark = mark; }

extern "C" void fntrace_game_entry_reached(CPUState *cpu) {
  if (!s_game_started && s_mark) s_mark(cpu);
}
