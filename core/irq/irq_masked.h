// Public header of core/irq.
// The check a handler makes with interrupts off, alone: an edge whose quiet
// check failed asks it before the whole check.
#pragma once

#include "core/cpu/cpu.h"

PSX_EXTERN_C_BEGIN

// 1 when a check now is one a handler running with interrupts off makes,
// which only counts itself (counted here, the batch committed): nothing
// more is to be done. 0: the whole check is due.
int psx_irq_masked_pass(const CPUState *cpu);

PSX_EXTERN_C_END
