/*
 * Keeps the installed table by pointer, not copied, so it must outlive its use.
 */
#include "frontend/audio/audio.h"
#include "frontend/audio/audio_device.h"

static const AudioDeviceOps *s_audio_ops = &g_audio_device_sdl2;

void audio_device_install(const AudioDeviceOps *ops) {
  s_audio_ops = ops ? ops : &g_audio_device_sdl2;
}

const AudioDeviceOps *audio_device(void) { return s_audio_ops; }
