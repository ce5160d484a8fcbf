// The audio device without an audio service.
#include "frontend/audio/null/null.h"

// Returning 0 makes sdl_audio_open stop before open, so the device id stays 0 and audio_out_emit
// drops its frames.
static int null_init(void) { return 0; }
static u32 null_open(const PsxAudioSpec *, PsxAudioSpec *) { return 0; }
static int null_fail(u32) { return -1; }
static int null_queue(u32, const void *, u32) { return -1; }
static u32 null_queued(u32) { return 0; }
static void null_device(u32) {}
static void null_close(void) {}

// Filled by position: the three null_device entries are clear, lock and unlock.
const AudioDeviceOps g_audio_device_null = {
    null_init,   null_open,   null_fail,   null_queue, null_queued,
    null_device, null_device, null_device, null_close,
};
