// Public header of core/cpu.
// How far the lazy device catch-up has brought the devices: the cycle of
// the last catch-up. Between two catch-ups no device lands an event.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

u64 psx_devices_synced_cycle(void);

PSX_EXTERN_C_END
