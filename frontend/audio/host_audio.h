// Public header of frontend/audio.
// Sound output: the device, the resampler and the per-turn audio step.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Opens the audio subsystem, the device and the resampler. Failure leaves
// the game running silent.
void sdl_audio_open(void);
// The per-vblank audio step of the host turn.
void sdl_audio_update(int sound_allowed, int sink_requested);
// Clears and closes the device and frees the resampler.
void sdl_audio_shutdown(void);

PSX_EXTERN_C_END
