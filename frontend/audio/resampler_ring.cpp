// Resampler traffic: pushes from the emulation thread, pulls from the audio
// thread, and the fill controller that runs once per pull.
#include "frontend/audio/audio.h"
#include "frontend/audio/resampler.h"

#include <math.h>
#include <string.h>

// Neither position is wrapped to the ring: both keep growing, and read_pos carries the fraction of
// a frame that the resampler has reached.
static double fill_frames(const RabState *s) { return (double)s->write_pos - s->read_pos; }

double rab_fill_ms(const RabState *s) {
  if (!s || !(s->cfg.input_rate > 0)) return 0.0;
  return fmax(0.0, fill_frames(s)) * 1000.0 / s->cfg.input_rate;
}

int rab_push(RabState *s, const s16 *frames, int count) {
  if (!s || !s->ring || !frames || count <= 0) return count;
  const int ch = s->cfg.channels;
  const u64 cap = (u64)s->capacity;
  double fill = fill_frames(s);
  for (int n = 0; n < count; ++n) {
    // One slot stays free. On a full ring the oldest frame is dropped by moving read_pos one whole
    // frame, which keeps its fraction. With capacity 8, a fill of 7.4 drops to 6.4 and this push
    // brings it back to 7.4.
    if (fill >= (double)(s->capacity - 1)) {
      s->read_pos += 1.0;
      s->stats.overruns++;
      fill -= 1.0;
    }
    float *slot = s->ring + (size_t)(s->write_pos % cap) * (size_t)ch;
    for (int c = 0; c < ch; ++c) slot[c] = (float)frames[n * ch + c] / 32768.0f;
    s->write_pos++;
    fill += 1.0;
  }
  s->stats.frames_pushed += (u64)count;
  return count;
}

static double clampd(double v, double lo, double hi) { return v < lo ? lo : v > hi ? hi : v; }

// One controller update per pull: the relative fill error, low-passed, sets
// a slew-limited correction of the step.
static void steer(RabState *s, double fill_ms, int count) {
  const RabConfig &c = s->cfg;
  const double dt = clampd(count * 1000.0 / c.output_rate, 0.1, 100.0);
  double e = 0.0;
  if (!(fill_ms > c.target_fill_ms - c.dead_band_ms && fill_ms < c.target_fill_ms + c.dead_band_ms))
    e = (fill_ms - c.target_fill_ms) / c.target_fill_ms;
  // A first-order low-pass: with a time constant of 90 ms and a pull of 10 ms, filt_err moves a
  // tenth of the way to e. Inside the dead band e is 0, so the old error decays instead of
  // stopping dead.
  s->filt_err += (e - s->filt_err) * dt / (c.error_tau_ms + dt);
  const double lim = c.correction_limit;
  const double u = c.kp * s->filt_err + s->integral;
  // The integral is frozen while the output is beyond the limit, unless the error pulls it back.
  // Otherwise it would wind up and hold the correction at the limit long after the fill recovered.
  if ((u >= -lim && u <= lim) || (u > lim && s->filt_err < 0) || (u < -lim && s->filt_err > 0))
    s->integral = clampd(s->integral + c.ki * (dt / 1000.0) * s->filt_err, -lim, lim);
  const double target = clampd(u, -lim, lim);
  // The slew rate is in percent per second: 0.5 over a 10 ms pull allows a move of 0.00005.
  const double max_move = c.slew_pct_per_s / 100.0 * dt / 1000.0;
  s->correction += clampd(target - s->correction, -max_move, max_move);
  s->stats.correction = s->correction;
  // Input frames consumed per output frame: 44100 to 48000 gives 0.91875 before correction. Too
  // full a ring makes the correction positive, so reading speeds up and drains it.
  s->step = (1.0 + s->correction) * c.input_rate / c.output_rate;
}

static s16 to_sample(float value, double gain) {
  // Clamping comes before the cast because full scale, 1.0, becomes 32768, one more than s16
  // holds.
  const double v = clampd((double)value * gain * 32768.0, -32768.0, 32767.0);
  return (s16)lrint(v);
}

// The filtered frame at the read position into s->last.
static void interpolate(RabState *s, s64 i) {
  const int taps = s->cfg.taps, ch = s->cfg.channels;
  const s64 cap = s->capacity;
  const double frac = s->read_pos - (double)i;
  s64 k = (s64)(s->cfg.phases * frac);
  if (k > s->cfg.phases - 1) k = s->cfg.phases - 1;
  if (k < 0) k = 0;
  const float *row = s->bank + (size_t)k * (size_t)taps;
  // The caller must have checked that the window starts at 0 or later, since % of a negative index
  // would give a negative slot.
  const s64 slot0 = (i - s->half_taps + 1) % cap;
  for (int c = 0; c < ch; ++c) {
    float acc = 0.0f;
    s64 slot = slot0;
    for (int j = 0; j < taps; ++j) {
      acc += row[j] * s->ring[slot * ch + c];
      if (++slot == cap) slot = 0;
    }
    s->last[c] = acc;
  }
}

int rab_pull(RabState *s, s16 *out, int count) {
  if (!s || !out || count < 0) return count;
  if (!s->ring) {
    memset(out, 0, (size_t)count * (size_t)(s->cfg.channels == 1 ? 1 : 2) * sizeof(s16));
    return count;
  }
  const RabConfig &c = s->cfg;
  const double fill_ms = rab_fill_ms(s);
  s->stats.fill_ms = fill_ms;
  if (!s->primed && fill_ms >= c.target_fill_ms) s->primed = 1;
  steer(s, fill_ms, count);

  // The gain takes 3 ms to cross from 0 to 1, which is 144 frames at 48000 Hz.
  const double inc = 1.0 / (c.output_rate * 0.003);
  const int ch = c.channels;
  for (int n = 0; n < count; ++n) {
    const s64 i = (s64)floor(s->read_pos);
    const bool have = s->primed && i - s->half_taps + 1 >= 0 &&
                      (u64)(i + s->half_taps) < s->write_pos;
    double target = 0.0;
    if (have) {
      interpolate(s, i);
      // The position advances just when a frame was produced. In an underrun it waits, and the
      // last frame is held while the gain fades it out, which avoids a click.
      s->read_pos += s->step;
      target = 1.0;
    } else if (s->primed) {
      s->stats.underruns++;
    }
    if (s->gain < target)
      s->gain = fmin(target, s->gain + inc);
    else if (s->gain > target)
      s->gain = fmax(target, s->gain - inc);
    for (int k = 0; k < ch; ++k) out[n * ch + k] = to_sample(s->last[k], s->gain);
  }
  s->stats.frames_pulled += (u64)count;
  return count;
}

void rab_get_stats(const RabState *s, RabStats *out) {
  if (!s || !out) return;
  *out = s->stats;
}
