// Public header of core/irq.
// How far interpreted code went since the last interrupt check it asked
// for. The interpreter counts; a game call that may have run it nested asks
// here whether a check is owed, and calls the interpreter only then.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Instructions between two interrupt checks of interpreted code at the latest.
#define DIRTY_PUMP_INTERVAL 4096u

// Interpreted instructions (delay slots included), and their count at the
// last check the interpreter asked for.
extern u64 g_dirty_ram_insns_run;
extern u64 g_dirty_last_check_insns;

// 1 when interpreted code went DIRTY_PUMP_INTERVAL instructions without a check.
PSX_INLINE int psx_interp_check_owed(void) {
  return g_dirty_ram_insns_run - g_dirty_last_check_insns >= DIRTY_PUMP_INTERVAL;
}

PSX_EXTERN_C_END
