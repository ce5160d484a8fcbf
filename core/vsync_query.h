// The vsync-query accelerator, as far as the game dispatch asks it.
#pragma once

#include "core/cpu_state.h"

PSX_EXTERN_C_BEGIN

// Non-zero when it stood in for the compiled function at `address`.
int psx_vsync_query_hle_try(CPUState *cpu, u32 address);

PSX_EXTERN_C_END
