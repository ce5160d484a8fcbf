// Private to frontend/audio.
// The audio-device contract: one playback device per process, opened either
// with a feed callback (pull) or without one (the caller queues frames).
// Every operation except open ignores the device id and acts on that device.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Signed 16-bit little-endian samples.
#define PSX_AUDIO_S16LSB 0x8010

typedef void (*PsxAudioFeed)(void *userdata, u8 *buffer, int bytes);

typedef struct PsxAudioSpec {
  s32 freq;     // Hz at which the device consumes the data it is given
  s32 format;
  u8 channels;
  u16 samples;  // buffer size hint
  s32 pull;     // informational: the caller feeds through the callback
  PsxAudioFeed callback; // null: the caller queues
  void *userdata;
} PsxAudioSpec;

typedef struct AudioDeviceOps {
  // 1 when the host's audio service is available.
  int (*init)(void);
  // The device id, 0 on failure; `have` (may be null) gets the obtained spec.
  u32 (*open)(const PsxAudioSpec *want, PsxAudioSpec *have);
  int (*resume)(u32 device); // 0, or -1
  int (*queue)(u32 device, const void *data, u32 bytes); // 0, or -1
  u32 (*queued_size)(u32 device);
  void (*clear)(u32 device);
  // Serialises the caller with the feed callback.
  void (*lock)(u32 device);
  void (*unlock)(u32 device);
  void (*close)(void);
} AudioDeviceOps;

extern const AudioDeviceOps g_audio_device_sdl2;

// The back end the sound output uses; null puts the SDL2 one back.
void audio_device_install(const AudioDeviceOps *ops);
const AudioDeviceOps *audio_device(void);

PSX_EXTERN_C_END
