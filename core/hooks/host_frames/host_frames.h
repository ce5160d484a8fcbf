// The presented-frame count as the machine's diagnostic records stamp it:
// the front end hands its counter down at start-up.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Presented vertical blanks since boot; 0 while no counter is installed.
u64 psx_host_frame_count(void);
// The counter to read from now on; null installs none.
void psx_host_frame_count_install(u64 (*count)(void));

PSX_EXTERN_C_END
