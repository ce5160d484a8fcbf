// Whether the disc's program has started, kept below the bus's stand-ins
// that ask it.
#include "core/bus/game_started.h"

static u8 s_game_started = 0;

extern "C" int fntrace_is_game_started(void) { return s_game_started; }
extern "C" void fntrace_set_game_started(int started) { s_game_started = started ? 1 : 0; }
