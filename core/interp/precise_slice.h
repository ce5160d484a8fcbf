// Private to core/interp; include interp.h.
// Precise slices: the mode switch and the diagnostics of the last slice.
#pragma once

#include "core/irq/exec_mode.h"
#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

extern u64 g_slice_fired;
extern u64 g_slice_irq_taken;
// 1 reached a resumable address, 2 unsupported instruction, 3 call bail, 4 limit.
extern u32 g_slice_exit_reason;
extern u32 g_slice_exit_pc;
extern u32 g_slice_last_committed;

// PSX_PRECISE_SLICE "1" turns the mode on; read once at start-up.
void psx_precise_slice_init_from_env(void);

PSX_EXTERN_C_END
