// Public header of core/irq.
// The words that say what kind of code the machine runs now: exception
// delivery saves and clears them around a handler, and the event ring tags
// each record with the first.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// 1 while a dirty-RAM dispatch is in progress.
extern s32 g_dirty_interp_active;
// 0 top level, 1 interpreter or precise slice, 3 nested dispatch.
extern s32 g_exec_phase;
// The dirty-RAM check site asking for an interrupt check; 0 = none.
extern s32 g_cosim_dirty_pump_site;
// 1 while a precise slice runs; calls from interpreted code stay interpreted.
extern s32 g_precise_mode;
// Set while nested dispatch loops must unwind to the outermost one.
extern s32 g_psx_call_bail;

PSX_EXTERN_C_END
