// SEAM: core-irq replaces this
// No vertical blank is ever due.
#include "core/irq.h"

extern "C" void interrupts_service_scheduled_events(void) {}
extern "C" u32 interrupts_cycles_to_vblank(void) { return 0xFFFFFFFFu; }
extern "C" void interrupts_advance_cycles(u32) {}
