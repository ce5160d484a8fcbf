// Public header of core/bus.
// Whether the disc's program has taken over from the boot: the bus keeps the
// boot's scratch stores apart after it, the boot skip ends with it. The
// function trace, which sees the entry point run, sets it; the bus keeps it.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// 1 once the game has started, until a new game range is set.
int fntrace_is_game_started(void);
void fntrace_set_game_started(int started);

PSX_EXTERN_C_END
