// Public header of core/irq.
// The quiet interrupt check: the count that lets a check with nothing
// pending pass without the full one.
#pragma once

#include "core/cpu/cpu.h"
#include "core/irq/irq_regs.h"

PSX_EXTERN_C_BEGIN

// The quiet check. A full check that finds no handler running, no deferred
// thread switch, idle skipping off and no lockstep suppression arms this
// with the number of checks before its next safe-point poll; until then a
// check that finds no line (I_STAT & I_MASK) and no software interrupt
// (CAUSE & SR & 0x300) pending only counts itself, here. 0: every check is
// a full one.
extern s32 g_irq_quiet_left;
// Folds the checks counted here into the check counters and makes the next
// check a full one. Whatever changes a condition of the quiet check other
// than the lines, SR and CAUSE calls it.
void psx_irq_quiet_close(void);

PSX_INLINE int psx_irq_quiet(const CPUState *cpu) {
  return g_irq_quiet_left > 0 && !(g_i_stat & g_i_mask) && !(cpu->cop0[12] & cpu->cop0[13] & 0x300u);
}

PSX_EXTERN_C_END
