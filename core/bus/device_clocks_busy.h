// Private to core/bus's catch-up and its tests: the one question of the
// device clocks that the narrow catch-up asks beyond bus.h, answered with
// the clocks (device_clocks.cpp).
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// The index of the one clock that is busy, or -1 when none or several are.
int psx_device_clocks_lone_busy(void);

PSX_EXTERN_C_END
