// Public header of core/irq.
// Checks the cool-down after a delivery holds back: outside a handler, with
// a line pending that SR enables, each check before the cool-down's end
// only counts itself and notes where it ran. A wait whose passes make only
// such checks may skip them, up to the cool-down's end.
#pragma once

#include "core/cpu/cpu.h"

PSX_EXTERN_C_BEGIN

// The checks that counted in the check total so far: held ones and full ones.
u64 psx_irq_checks_counted(void);
// 1 when a check now would be one the cool-down holds back, and would note
// nothing new in the event ring; *until is the cool-down's end and *room
// the held checks that may come before the one that polls.
int psx_irq_checks_held(const CPUState *cpu, u64 *until, u64 *room);
// Counts n held checks more, the last of them at cycle last_at (its pc the
// one the last check noted).
void psx_irq_held_checks_made(u64 n, u64 last_at);

PSX_EXTERN_C_END
