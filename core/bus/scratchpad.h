// Private to core/bus.
// The scratchpad's bytes, for the timed loads that read it straight.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

extern u8 *const g_psx_scratchpad;

PSX_EXTERN_C_END
