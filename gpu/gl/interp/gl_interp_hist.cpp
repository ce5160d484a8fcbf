// Capture bookkeeping of frame interpolation.
#include "gpu/gl/interp/gl_interp_hist.h"

extern "C" {

// Decides, without touching GL, which rate applies, which of two slots a capture fills and how
// long its blend lasts. The caller does the copy and the storage change the results call for.
double gl_interp_target_hz(double host_hz, double requested_fps) {
  if (requested_fps < 0.0) return -1.0;
  return requested_fps >= 60.0 ? requested_fps : host_hz;
}

int gl_interp_rate_active(double target_hz) { return target_hz < 0.0 || target_hz >= 50.0; }

void gl_interp_hist_forget(GlInterpHist *h) {
  h->valid = 0;
  h->w = h->h = 0;
  h->last = h->blend_start = 0;
  // Kept above 0 because it is the divisor of the blend factor.
  h->duration = 1;
  h->path = -1;
}

int gl_interp_hist_capture(GlInterpHist *h, int w, int hh, int path, int force_4_3, uint64_t now,
                           uint64_t freq, int *slot, int *restore) {
  *restore = 0;
  if (w != h->w || hh != h->h || path != h->path || force_4_3 != h->force_4_3) {
    h->valid = 0;
    h->w = w;
    h->h = hh;
    h->path = path;
    h->force_4_3 = force_4_3;
    h->cur = h->prev = 0;
    *restore = 1;
  }
  // Captures alternate: the first fills slot 0, the second slot 1, the third the older picture's
  // slot 0 again.
  const int target = h->valid == 0 ? 0 : (h->valid == 1 ? 1 - h->cur : h->prev);
  *slot = target;
  if (h->last != 0 && h->last < now && h->valid > 0) {
    uint64_t d = now - h->last;
    const uint64_t lo = freq / 240, hi = freq / 10;
    // Bounds the blend to between 1/240 and 1/10 s: at 10,000,000 ticks a second, a 3 s pause
    // gives 1,000,000.
    d = d < lo ? lo : (d > hi ? hi : d);
    h->duration = d;
  }
  h->last = now;
  h->blend_start = now;
  int taken = 0;
  if (h->valid > 0) {
    h->prev = h->cur;
    h->valid = 2;
    taken = 1;
  } else {
    h->valid = 1;
  }
  h->cur = target;
  return taken;
}

} // extern "C"
