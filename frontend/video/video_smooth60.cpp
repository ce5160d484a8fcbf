// 60 Hz smoothing: a cheap sampled hash spots exact repeats; the first
// changed picture after a repeat is averaged with the held one.
#include "frontend/host_settings/host_settings.h"
#include "frontend/video/video_frame.h"

#include <stdio.h>
#include <string.h>

#include <vector>

namespace {

// Holds one unblended picture with its hash and size between calls, and alters the caller's pixels
// only when a different picture follows a repeat. A call settles in turn whether smoothing
// applies, whether the picture repeats the held one, and whether the change is a scene cut. While
// the history is live, prev must end each call holding the newest unblended picture, because the
// next repeat test compares against it.
struct Smooth60State {
  std::vector<u32> prev;
  u64 hash = 0;
  u32 width = 0, height = 0;
  bool valid = false;
  bool repeat_seen = false;
  bool announced = false;
};

Smooth60State s_smooth;

constexpr u64 kFnvPrime = 0x100000001B3ull;

u64 sampled_hash(const u32 *px, size_t n, size_t stride) {
  u64 h = 0x14650FB0739D0383ull;
  for (size_t i = 0; i < n; i += stride) h = (h ^ px[i]) * kFnvPrime;
  return (h ^ (u64)n) * kFnvPrime;
}

int channel_distance(u32 a, u32 b) {
  int d = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int x = int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF);
    d += x < 0 ? -x : x;
  }
  return d;
}

void keep(const u32 *px, size_t n) { s_smooth.prev.assign(px, px + n); }

} // namespace

void smooth_60_reset(void) {
  const bool announced = s_smooth.announced;
  s_smooth = Smooth60State{};
  s_smooth.announced = announced;
}

void smooth_60_present(u32 *pixels, int width, int height, int enable) {
  const size_t n = width > 0 && height > 0 ? size_t(width) * size_t(height) : 0;
  if (!enable || !pixels || !g_smooth_60fps || n == 0) {
    if (s_smooth.valid || n == 0) smooth_60_reset();
    return;
  }
  // Takes roughly 4096 samples: 320 x 240 is 76800 pixels, so the stride is 18. Below 8192 pixels
  // the stride is 1.
  const size_t stride = n / 4096 ? n / 4096 : 1;
  const u64 hash = sampled_hash(pixels, n, stride);
  if (!s_smooth.valid || s_smooth.width != u32(width) || s_smooth.height != u32(height)) {
    keep(pixels, n);
    s_smooth.hash = hash;
    s_smooth.width = u32(width);
    s_smooth.height = u32(height);
    s_smooth.valid = true;
    return;
  }
  // The hash covers samples only, so a match is confirmed by the full compare; a mismatch skips
  // that cost.
  if (hash == s_smooth.hash && memcmp(pixels, s_smooth.prev.data(), n * sizeof(u32)) == 0) {
    s_smooth.repeat_seen = true;
    return;
  }
  const bool after_repeat = s_smooth.repeat_seen;
  s_smooth.repeat_seen = false;
  s_smooth.hash = hash;
  if (!after_repeat) {
    keep(pixels, n);
    return;
  }
  u64 samples = 0, sum = 0, big = 0;
  for (size_t i = 0; i < n; i += stride) {
    const int d = channel_distance(pixels[i], s_smooth.prev[i]);
    ++samples;
    sum += u64(d);
    big += d > 320;
  }
  // Distances run from 0 to 765. Both tests must hold for a cut: with 4000 samples, more than 3000
  // above 320 and a sum above 1440000.
  if (4 * big > 3 * samples && sum > 360 * samples) {
    keep(pixels, n);
    return;
  }
  if (!s_smooth.announced) {
    s_smooth.announced = true;
    printf("vantrelix: 60 FPS smoothing active (guest timing preserved)\n");
  }
  frame_blend_average(pixels, s_smooth.prev.data(), n);
}
