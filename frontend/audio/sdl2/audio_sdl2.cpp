/*
 * Plays the emulator's sound through one SDL2 device whose handle and callback live in file-level
 * variables. Opening stores the caller's callback and starts the device paused, so nothing is
 * heard until it is resumed. Sound then arrives either through sdl2_feed on SDL's audio thread or
 * through the queue functions. The device arguments are ignored, because each call acts on the one
 * open device.
 */
#include "frontend/audio/sdl2/sdl2.h"

#include <SDL.h>

#include <string.h>

static SDL_AudioDeviceID s_audio_stream = 0;
static PsxAudioFeed s_audio_callback = nullptr;
static void *s_audio_userdata = nullptr;

// The caller's callback in chunks of at most 16 KiB; a close clears the
// callback, and the rest of the buffer then stays silent.
static void sdl2_feed(void *, Uint8 *stream, int len) {
  int done = 0;
  while (done < len && s_audio_callback) {
    // A request of 40000 bytes becomes calls of 16384, 16384 and 7232 bytes.
    const int chunk = len - done < 16384 ? len - done : 16384;
    s_audio_callback(s_audio_userdata, stream + done, chunk);
    done += chunk;
  }
  if (done < len) memset(stream + done, 0, (size_t)(len - done));
}

// Success is 1 here, whereas resume and queue return 0 for success and -1 for failure.
int psx_sdl_audio_init(void) { return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0; }

u32 psx_sdl_audio_open(const PsxAudioSpec *want, PsxAudioSpec *have) {
  if (!want || s_audio_stream) return 0;
  // Set before the device exists, so the audio thread finds them in place from its first call; a
  // failed open clears them again.
  s_audio_callback = want->callback;
  s_audio_userdata = want->userdata;
  SDL_AudioSpec w;
  SDL_zero(w);
  w.freq = want->freq;
  w.format = (SDL_AudioFormat)want->format;
  w.channels = want->channels;
  w.samples = want->samples;
  // A null callback puts SDL in queue mode, the mode that SDL_QueueAudio needs.
  w.callback = want->callback ? sdl2_feed : nullptr;
  SDL_AudioSpec got;
  SDL_zero(got);
  // No allowed changes: SDL converts to whatever the hardware runs at.
  s_audio_stream = SDL_OpenAudioDevice(nullptr, 0, &w, &got, 0);
  if (!s_audio_stream) {
    s_audio_callback = nullptr;
    s_audio_userdata = nullptr;
    return 0;
  }
  if (have) {
    memset(have, 0, sizeof *have);
    have->freq = got.freq;
    have->format = got.format;
    have->channels = got.channels;
    // The requested buffer size is reported back, not the one SDL settled on.
    have->samples = want->samples;
  }
  return s_audio_stream;
}

int psx_sdl_audio_resume(u32) {
  if (!s_audio_stream) return -1;
  SDL_PauseAudioDevice(s_audio_stream, 0);
  return 0;
}

int psx_sdl_audio_queue(u32, const void *data, u32 bytes) {
  if (!s_audio_stream) return -1;
  return SDL_QueueAudio(s_audio_stream, data, bytes) == 0 ? 0 : -1;
}

u32 psx_sdl_audio_queued_size(u32) {
  return s_audio_stream ? SDL_GetQueuedAudioSize(s_audio_stream) : 0;
}

void psx_sdl_audio_clear(u32) {
  if (s_audio_stream) SDL_ClearQueuedAudio(s_audio_stream);
}

void psx_sdl_audio_lock(u32) {
  if (s_audio_stream) SDL_LockAudioDevice(s_audio_stream);
}

void psx_sdl_audio_unlock(u32) {
  if (s_audio_stream) SDL_UnlockAudioDevice(s_audio_stream);
}

// SDL stops the audio thread before returning, so the callback can go.
void psx_sdl_audio_close(void) {
  if (s_audio_stream) SDL_CloseAudioDevice(s_audio_stream);
  s_audio_stream = 0;
  s_audio_callback = nullptr;
  s_audio_userdata = nullptr;
}

const AudioDeviceOps g_audio_device_sdl2 = {
    psx_sdl_audio_init,
    psx_sdl_audio_open,
    psx_sdl_audio_resume,
    psx_sdl_audio_queue,
    psx_sdl_audio_queued_size,
    psx_sdl_audio_clear,
    psx_sdl_audio_lock,
    psx_sdl_audio_unlock,
    psx_sdl_audio_close,
};
