// Root counters, as far as the device catch-up drives them.
#pragma once

#include "core/psx_types.h"

PSX_EXTERN_C_BEGIN

// Cycles until a root counter raises a line enabled in imask; 0xFFFFFFFF
// when none will.
u32 timers_cycles_to_irq(u32 imask);
void timers_advance(u32 cycles);

PSX_EXTERN_C_END
