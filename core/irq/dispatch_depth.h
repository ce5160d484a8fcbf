// Public header of core/irq.
// The dispatch loop's nesting depth, which a delivered exception starts
// again from 0.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Nesting depth of the dispatch loop; 0 between dispatches.
extern s32 g_psx_dispatch_depth;

PSX_EXTERN_C_END
