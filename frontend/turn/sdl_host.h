// Public header of frontend/turn.
// The host turn run inside each vertical blank, and the mid-frame audio pump.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

void sdl_vblank_present(void);
void sdl_audio_pump_midframe(void);

PSX_EXTERN_C_END
