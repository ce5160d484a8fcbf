// Private to core/bus's catch-up and its tests: the questions of the device
// clocks that the catch-up asks beyond bus.h, answered with the clocks
// (device_clocks.cpp).
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// The index of the one clock that is busy, or -1 when none or several are.
int psx_device_clocks_lone_busy(void);
// The nearest event over all devices (at least 1), and in *steady whether
// no device is busy: the nearest event then comes exactly as many cycles
// later as it was measured, until it is reached or a device is touched.
// Where steady, notes the devices that are not idle for the steady advance
// (more than 32 of those count as busy).
u32 psx_device_clocks_nearest_steady(int *steady);
// Whether the last steadiness test found the interrupt clock the last of
// the clocks that move: its advance then serves the scheduled events at the
// time the steady advance reaches.
int psx_device_clocks_steady_ends_serving(void);

PSX_EXTERN_C_END
