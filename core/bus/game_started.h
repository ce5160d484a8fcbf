// Public header of core/bus.
// Whether the disc's program has taken over from the boot: the bus keeps the
// boot's scratch stores apart after it, the boot skip ends with it. The
// function trace, which sees the entry point run, decides it.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// 1 once the game has started; never cleared again.
int fntrace_is_game_started(void);

PSX_EXTERN_C_END
