// Idle-loop detector, as far as a state restore resets it.
#pragma once

#include "core/psx_types.h"

PSX_EXTERN_C_BEGIN

// Forgets the observed loop: no location, no snapshot, streak 0, no valid
// pattern; `now` becomes the last observed cycle.
void psx_idle_detector_reset(u64 now);

PSX_EXTERN_C_END
