// Private to core/bus and the catch-up (core/cpu/cycles.cpp): which device
// a narrow catch-up may step alone.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// The index of the one clock that is busy, or -1 when none or several are.
int psx_device_clocks_lone_busy(void);

PSX_EXTERN_C_END
