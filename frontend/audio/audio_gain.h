// Private to frontend/audio.
// Gains applied to rendered frames before output. Samples are truncated
// toward zero.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Frame k of `count` gets start + k * (end - start) / count.
void audio_gain_ramp(s16 *frames, u32 count, double start, double end);
// Continues a fade-in over AUDIO_FADE_FRAMES: up to *left frames, taken off *left.
void audio_gain_fade_in(s16 *frames, u32 count, int *left);
// Volume in per cent; 100 and above leave the frames as they are.
void audio_gain_volume(s16 *frames, u32 count, int volume);

PSX_EXTERN_C_END
