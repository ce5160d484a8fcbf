// SEAM: core-bus replaces this
// Root counters that never count.
#include "core/timers.h"

extern "C" u32 timers_cycles_to_irq(u32) { return 0xFFFFFFFFu; }
extern "C" void timers_advance(u32) {}
