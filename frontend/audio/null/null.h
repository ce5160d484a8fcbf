// The audio device without an audio service: init fails, open fails, the
// rest do nothing, so the sound output stays silent.
#pragma once

#include "frontend/audio/audio.h"
#include "frontend/audio/audio_device.h"

PSX_EXTERN_C_BEGIN

extern const AudioDeviceOps g_audio_device_null;

PSX_EXTERN_C_END
