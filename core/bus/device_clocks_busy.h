// Private to core/bus's catch-up and its tests: the questions of the device
// clocks that the catch-up asks beyond bus.h, answered with the clocks
// (device_clocks.cpp).
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// The index of the one clock that is busy, or -1 when none or several are.
int psx_device_clocks_lone_busy(void);
// psx_device_clocks_nearest and psx_device_clocks_steady in one walk over
// the clocks: the nearest event, and in *steady the steadiness test's answer.
u32 psx_device_clocks_nearest_steady(int *steady);

PSX_EXTERN_C_END
