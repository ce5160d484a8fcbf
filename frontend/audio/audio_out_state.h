// Private to frontend/audio.
// What the pump, the per-vblank step and the output share.
#pragma once

#include "core/types/types.h"
#include "frontend/audio/resampler.h"

PSX_EXTERN_C_BEGIN

#define AUDIO_BUF_FRAMES 2048u
#define AUDIO_FADE_FRAMES 1764 // 40 ms at 44,100 Hz

extern s16 sdl_audio_buf[AUDIO_BUF_FRAMES * 2];
extern int sdl_audio_fadein_left;

// 1 when the resampler is ready; then *stats (may be null) is filled.
int audio_out_resampler_stats(RabStats *stats);
// Legacy: recorded on the host tap and queued. Pull: pushed into the
// resampler under the device lock. Nothing without a device.
void audio_out_emit(const s16 *frames, u32 count);

PSX_EXTERN_C_END
