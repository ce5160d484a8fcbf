// Frame interpolation: a thread with its own context, sharing objects with
// the main one, blends the two latest captured pictures and swaps at the
// display's pace (inside gpu/gl, plus the diagnostics call).
#pragma once

#include "gpu/gl/gl.h"
#include "gpu/gl/gl_api.h"
#include "gpu/gl/interp/gl_interp_hist.h"

#include <SDL.h>

PSX_EXTERN_C_BEGIN

// Everything here is guarded by mutex except where noted.
typedef struct GlInterp {
  SDL_mutex *mutex; // created on first activation
  int enabled, suspended, blend_mode, linear;
  double host_hz, target_hz;
  GlInterpHist hist;
  GLuint tex[2];
  GLsync fence[2], draw_fence;
  uint64_t captures, swaps;
  int diag;
  // Outside the mutex.
  SDL_Thread *thread;
  SDL_atomic_t run;
  SDL_GLContext ctx;
  SDL_Window *window;
  int fail_make_current; // forces the thread's start-up to fail
} GlInterp;
extern GlInterp g_gli;

int gl_interp_thread_main(void *unused);

void gl_renderer_interpolation_diag(int *enabled, int *suspended, int *validity, double *host_hz,
                                    double *target_hz, uint64_t *swaps);
// Makes the thread's context set-up fail, as a driver refusing it would.
void gl_interp_force_thread_failure(int on);

PSX_EXTERN_C_END
