// The sound output's device and resampler: opening, the feed callback,
// output of rendered frames, statistics and shutdown.
#include "frontend/audio/audio.h"

#include "core/irq/irq.h"
#include "devices/spu/audio_trace.h"
#include "frontend/audio/audio_device.h"
#include "frontend/audio/audio_out_state.h"
#include "frontend/audio/host_audio.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/turn/sdl_host.h"
#include "platform/audio_quiet/audio_quiet.h"
#include "platform/env/env.h"

#include <string.h>

static const s32 kGuestRate = 44100;
static const double kLegacyBytesPerSecond = 176400.0; // 44,100 stereo 16-bit frames

u32 sdl_audio_device = 0;
s32 g_audio_host_rate = kGuestRate;
u64 g_legacy_underruns = 0;
int g_audio_cycle_resync = 0;
int g_audio_unmute_resync = 0;
int g_turbo_audio_sink_active = 0;
u64 g_turbo_audio_sink_frames = 0;

s16 sdl_audio_buf[AUDIO_BUF_FRAMES * 2];
int sdl_audio_fadein_left = 0;

static RabState s_drc;
static bool s_drc_ready = false;
// -1 until the environment has been read; afterwards 0 or 1 for the life of the process.
static int s_legacy_mode = -1;

int audio_legacy_mode(void) {
  if (s_legacy_mode < 0) {
    const char *v = psx_env_value("VANTRELIX_AUDIO_LEGACY");
    s_legacy_mode = v && v[0] != '0';
  }
  return s_legacy_mode;
}

// Fills the whole buffer: complete 4-byte frames come from the resampler and the rest is zeroed.
// Without a ready resampler, frames is 0 and the memset silences everything; 4,098 bytes would
// give 1,024 frames and 2 zero bytes.
void sdl_drc_callback(void *, u8 *buffer, int bytes) {
  if (!buffer || bytes <= 0) return;
  const int frames = s_drc_ready ? bytes / 4 : 0;
  if (frames > 0) {
    s16 *out = (s16 *)buffer;
    rab_pull(&s_drc, out, frames);
    audio_trace_pcm(AUDIO_TAP_HOST, out, frames);
  }
  memset(buffer + frames * 4, 0, (size_t)(bytes - frames * 4));
}

void sdl_audio_open(void) {
  const AudioDeviceOps *dev = audio_device();
  // Registered before the early returns, so the hook is set even when a device is already open or
  // none can be.
  psx_set_midframe_audio_pump(sdl_audio_pump_midframe);
  if (sdl_audio_device) return;
  audio_trace_init();
  plat_audio_backend_quiet();
  if (!dev->init()) return;
  const bool legacy = audio_legacy_mode();
  PsxAudioSpec want;
  memset(&want, 0, sizeof want);
  // Legacy queues the SPU's frames unresampled, so it must play at their rate.
  want.freq = legacy ? kGuestRate : g_audio_freq;
  want.format = PSX_AUDIO_S16LSB;
  want.channels = 2;
  want.samples = 1024;
  want.pull = !legacy;
  want.callback = legacy ? nullptr : sdl_drc_callback;
  PsxAudioSpec have;
  memset(&have, 0, sizeof have);
  sdl_audio_device = dev->open(&want, &have);
  if (!sdl_audio_device) return;
  if (!legacy) {
    RabConfig cfg;
    rab_config_defaults(&cfg);
    cfg.input_rate = kGuestRate;
    // The rate the device consumes the callback's data at, which is what
    // the resampler's output has to match.
    cfg.output_rate = have.freq;
    // On failure the device still runs: the callback outputs silence and audio_out_emit drops
    // pull-mode frames.
    s_drc_ready = rab_init(&s_drc, &cfg) == RAB_OK;
  }
  g_audio_host_rate = have.freq;
  // The host tap records what the device is given, which in pull mode is already resampled to this
  // rate.
  audio_trace_set_tap_rate(AUDIO_TAP_HOST, have.freq);
  // Started last, once the resampler the callback reads has been set up.
  dev->resume(sdl_audio_device);
}

void sdl_audio_shutdown(void) {
  const AudioDeviceOps *dev = audio_device();
  if (sdl_audio_device) {
    // The device goes first because its callback reads the ring that rab_free releases.
    dev->clear(sdl_audio_device);
    dev->close();
    sdl_audio_device = 0;
  }
  if (s_drc_ready) {
    rab_free(&s_drc);
    s_drc_ready = false;
  }
}

int audio_out_resampler_stats(RabStats *stats) {
  if (!s_drc_ready) return 0;
  if (stats) rab_get_stats(&s_drc, stats);
  return 1;
}

void audio_out_emit(const s16 *frames, u32 count) {
  if (!sdl_audio_device || count == 0) return;
  const AudioDeviceOps *dev = audio_device();
  if (audio_legacy_mode()) {
    audio_trace_pcm(AUDIO_TAP_HOST, frames, (s32)count);
    dev->queue(sdl_audio_device, frames, count * 4);
  } else if (s_drc_ready) {
    // rab_push takes no lock of its own, and the callback pulls from the same ring on the audio
    // thread.
    dev->lock(sdl_audio_device);
    rab_push(&s_drc, frames, (int)count);
    dev->unlock(sdl_audio_device);
  }
}

int psx_audio_out_stats(double *fill_ms, double *target_ms, u64 *underruns, u64 *overruns,
                        double *correction, int *legacy, int *host_rate) {
  const bool leg = audio_legacy_mode();
  if (legacy) *legacy = leg;
  if (host_rate) *host_rate = g_audio_host_rate;
  double fill = 0, target = 0, corr = 0;
  // The legacy count stands unless a ready resampler replaces it below.
  u64 under = g_legacy_underruns, over = 0;
  int active = 0;
  if (!leg && s_drc_ready) {
    // Measured at the last pull, so the figure does not move with pushes in between.
    fill = s_drc.stats.fill_ms;
    target = s_drc.cfg.target_fill_ms;
    under = s_drc.stats.underruns;
    over = s_drc.stats.overruns;
    corr = s_drc.stats.correction;
    active = 1;
  } else if (sdl_audio_device) {
    // Queued bytes to milliseconds: 17,640 / 176,400 * 1000 = 100 ms. The queue has no target
    // fill, so target stays 0.
    fill = audio_device()->queued_size(sdl_audio_device) / kLegacyBytesPerSecond * 1000.0;
    active = 1;
  }
  if (fill_ms) *fill_ms = fill;
  if (target_ms) *target_ms = target;
  if (underruns) *underruns = under;
  if (overruns) *overruns = over;
  if (correction) *correction = corr;
  return active;
}
