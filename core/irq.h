// Interrupt controller: raising lines, CAUSE bit 10, the vertical-blank
// clock and the scheduled events that the device catch-up drives.
#pragma once

#include "core/psx_types.h"

PSX_EXTERN_C_BEGIN

// Raises every vertical blank that is due.
void interrupts_service_scheduled_events(void);
// Cycles to the next vertical blank (0 while one is due).
u32 interrupts_cycles_to_vblank(void);
// Adds n cycles to the vertical-blank clock, then services due events.
void interrupts_advance_cycles(u32 n);

// Sets I_STAT bit (line mod 32) and brings CAUSE bit 10 up to date; detail
// goes to the device trace only.
void psx_irq_raise(int line, int detail);
// Brings CAUSE bit 10 up to date with I_STAT & I_MASK; returns the CAUSE
// pointer, null while none is set.
u32 *psx_irq_refresh_cause_ip2(void);
// Non-zero while a host-delivered interrupt handler runs.
int psx_get_in_exception(void);

PSX_EXTERN_C_END
