/*
 * Scales interleaved stereo 16-bit frames in place; a fade-in is cut into ramps that join across
 * calls through the caller's counter.
 */
#include "frontend/audio/audio.h"
#include "frontend/audio/audio_gain.h"

#include "frontend/audio/audio_out_state.h"

static s16 scaled(s16 sample, double gain) {
  const double v = sample * gain;
  return (s16)(v > 32767.0 ? 32767.0 : v < -32768.0 ? -32768.0 : v);
}

void audio_gain_ramp(s16 *frames, u32 count, double start, double end) {
  if (!frames || count == 0) return;
  // Dividing by count leaves the last frame one step short of end, which the next chunk then
  // starts on.
  const double delta = (end - start) / count;
  for (u32 k = 0; k < count; ++k) {
    const double g = start + k * delta;
    frames[2 * k] = scaled(frames[2 * k], g);
    frames[2 * k + 1] = scaled(frames[2 * k + 1], g);
  }
}

void audio_gain_fade_in(s16 *frames, u32 count, int *left) {
  if (!left || *left <= 0) return;
  const u32 n = (u32)*left < count ? (u32)*left : count;
  // With 1764 left and 735 frames, the gain runs from 0 to 1 - 1029/1764, about 0.417.
  const double start = 1.0 - (double)*left / AUDIO_FADE_FRAMES;
  const double end = 1.0 - (double)(*left - (int)n) / AUDIO_FADE_FRAMES;
  audio_gain_ramp(frames, n, start, end);
  *left -= (int)n;
}

void audio_gain_volume(s16 *frames, u32 count, int volume) {
  if (!frames || volume >= 100) return;
  if (volume < 0) volume = 0;
  for (u32 i = 0; i < 2 * count; ++i) frames[i] = (s16)(frames[i] * volume / 100);
}
