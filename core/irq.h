// Interrupt controller: the vertical-blank clock and the scheduled events
// that the device catch-up drives.
#pragma once

#include "core/psx_types.h"

PSX_EXTERN_C_BEGIN

// Raises every vertical blank that is due.
void interrupts_service_scheduled_events(void);
// Cycles to the next vertical blank (0 while one is due).
u32 interrupts_cycles_to_vblank(void);
// Adds n cycles to the vertical-blank clock, then services due events.
void interrupts_advance_cycles(u32 n);

PSX_EXTERN_C_END
