// Resampler set-up: defaults, the polyphase windowed-sinc bank and the ring.
#include "frontend/audio/audio.h"
#include "frontend/audio/resampler.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

// Larger rings than this (frames) mean a nonsensical configuration.
static const double kMaxCapacity = 16.0 * 1024 * 1024;

// sdl_audio_open replaces both rates and keeps the rest.
void rab_config_defaults(RabConfig *cfg) {
  if (!cfg) return;
  cfg->channels = 2;
  cfg->input_rate = 48000.0;
  cfg->output_rate = 48000.0;
  cfg->taps = 32;
  cfg->phases = 512;
  cfg->target_fill_ms = 180.0;
  cfg->capacity_basis_ms = 280.0;
  cfg->kp = 0.02;
  cfg->ki = 0.0;
  cfg->correction_limit = 0.005;
  cfg->error_tau_ms = 75.0;
  cfg->slew_pct_per_s = 0.75;
  cfg->dead_band_ms = 1.0;
}

static bool above_zero(double v) { return isfinite(v) && v > 0.0; }

static void build_bank(float *bank, int taps, int phases, int half, double in_rate,
                       double out_rate) {
  // Cutoff as a fraction of the input's Nyquist frequency. It shrinks with a lower output rate, so
  // content the output cannot carry is filtered out: 44,100 to 22,050 gives 0.46.
  const double c = out_rate >= in_rate ? 0.92 : 0.92 * out_rate / in_rate;
  for (int p = 0; p < phases; ++p) {
    float *row = bank + (size_t)p * (size_t)taps;
    const double f = (double)p / phases;
    double sum = 0.0;
    for (int j = 0; j < taps; ++j) {
      // Distance from tap j to the output position; for phase 0 it is zero at j = half - 1.
      const double x = (double)(j - half + 1) - f;
      const double t = x / half;
      double w = 0.0;
      // Blackman window, 1 at the centre and 0 at the edges.
      if (fabs(t) < 1.0) w = 0.42 - 0.5 * cos(M_PI * (t + 1.0)) + 0.08 * cos(2.0 * M_PI * (t + 1.0));
      const double cx = c * x;
      const double sinc = fabs(cx) < 1e-9 ? 1.0 : sin(M_PI * cx) / (M_PI * cx);
      const double coef = w * c * sinc;
      row[j] = (float)coef;
      sum += coef;
    }
    // Scaling each row to a sum of 1 gives the phases equal gain, so a constant input does not
    // ripple.
    if (sum > 1e-12) {
      const float scale = (float)(1.0 / sum);
      for (int j = 0; j < taps; ++j) row[j] *= scale;
    }
  }
}

// Allocates before writing to s, so an error leaves it as it was. A live state needs rab_free
// first, since the memset overwrites its pointers.
int rab_init(RabState *s, const RabConfig *cfg) {
  if (!s || !cfg) return RAB_ERR_NULL;
  if (cfg->channels != 1 && cfg->channels != 2) return RAB_ERR_CHANNELS;
  if (cfg->taps < 4 || (cfg->taps & 1)) return RAB_ERR_TAPS;
  if (cfg->phases < 16) return RAB_ERR_PHASES;
  if (!above_zero(cfg->input_rate) || !above_zero(cfg->output_rate) ||
      !above_zero(cfg->target_fill_ms))
    return RAB_ERR_RATE;

  float *bank = (float *)calloc((size_t)cfg->taps * (size_t)cfg->phases, sizeof(float));
  if (!bank) return RAB_ERR_BANK;
  const double basis = fmax(cfg->target_fill_ms + 40.0, cfg->capacity_basis_ms);
  // At 44,100 Hz the defaults give 280 ms: 12,348 + 32 + 2 = 12,382 frames.
  const double frames = trunc(basis * cfg->input_rate / 1000.0) + cfg->taps + 2;
  float *ring = nullptr;
  if (isfinite(frames) && frames <= kMaxCapacity)
    ring = (float *)calloc((size_t)frames * (size_t)cfg->channels, sizeof(float));
  if (!ring) {
    free(bank);
    return RAB_ERR_RING;
  }

  memset(s, 0, sizeof *s);
  s->cfg = *cfg;
  s->half_taps = cfg->taps / 2;
  s->bank = bank;
  s->ring = ring;
  s->capacity = (s64)frames;
  // Puts the first filter window on frames 0 to taps - 1, with none before the first frame
  // written.
  s->read_pos = s->half_taps - 1;
  s->step = cfg->input_rate / cfg->output_rate;
  build_bank(bank, cfg->taps, cfg->phases, s->half_taps, cfg->input_rate, cfg->output_rate);
  return RAB_OK;
}

void rab_free(RabState *s) {
  if (!s) return;
  free(s->bank);
  free(s->ring);
  // Null pointers make a second rab_free harmless.
  s->bank = nullptr;
  s->ring = nullptr;
}
