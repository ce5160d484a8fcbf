// The GPU's vertical-blank side as the registers see it.
#pragma once

#include "core/psx_types.h"

PSX_EXTERN_C_BEGIN

// Clears this frame's split-screen record and the recent ages (GPU reset).
void gpu_vblank_reset_split_screen(void);

PSX_EXTERN_C_END
