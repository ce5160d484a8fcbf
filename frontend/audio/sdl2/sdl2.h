// The SDL2 audio back end: the default playback device, fed by a callback on
// SDL's audio thread or by queued frames. One device per process.
#pragma once

#include "frontend/audio/audio.h"
#include "frontend/audio/audio_device.h"

PSX_EXTERN_C_BEGIN

int psx_sdl_audio_init(void);
// Fails when want is null or a device is already open. SDL converts to the
// hardware, so have->freq is the rate at which the fed data plays.
u32 psx_sdl_audio_open(const PsxAudioSpec *want, PsxAudioSpec *have);
int psx_sdl_audio_resume(u32 device);
int psx_sdl_audio_queue(u32 device, const void *data, u32 bytes);
u32 psx_sdl_audio_queued_size(u32 device);
void psx_sdl_audio_clear(u32 device);
void psx_sdl_audio_lock(u32 device);
void psx_sdl_audio_unlock(u32 device);
void psx_sdl_audio_close(void);

PSX_EXTERN_C_END
