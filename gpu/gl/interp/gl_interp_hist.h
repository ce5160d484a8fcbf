// Private to gpu/gl/interp.
// The bookkeeping of captured pictures for frame interpolation, as plain
// data: which slot a capture goes to, when the thread takes over, and how
// long a blend lasts.
#pragma once

#include "core/types/types.h"

#include <stdint.h>

PSX_EXTERN_C_BEGIN

typedef struct GlInterpHist {
  int valid;     // 0 no picture, 1 one, 2 two
  int cur, prev; // slot indices
  int w, h;      // capture size in device pixels
  int path;      // -1 none, 0 VRAM, 1 wide
  int force_4_3;
  uint64_t last, blend_start, duration; // performance-counter ticks
} GlInterpHist;

// The target rate: -1 uncapped for a negative request, the request from
// 60 up, else the host rate.
double gl_interp_target_hz(double host_hz, double requested_fps);
// Interpolation runs for targets from 50 Hz up and uncapped.
int gl_interp_rate_active(double target_hz);
void gl_interp_hist_forget(GlInterpHist *h);
// Takes a capture of w x h from path at tick now. *slot gets the slot to
// copy into; *restore is 1 when the textures need new storage of w x h.
// Returns 1 when two pictures are now held (the thread presents), 0 when
// the caller presents this one itself.
int gl_interp_hist_capture(GlInterpHist *h, int w, int hh, int path, int force_4_3, uint64_t now,
                           uint64_t freq, int *slot, int *restore);

PSX_EXTERN_C_END
