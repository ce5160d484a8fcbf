// The interpolation thread: paces itself to the target rate, blends the
// previous and current pictures by the time since the current one came,
// and swaps. When its context cannot be made current it switches
// interpolation off, so the main thread goes on presenting.
#include "gpu/gl/interp/interp.h"

#include "platform/host_time/host_time.h"
#include "gpu/gl/gl.h"
#include "gpu/gl/gl_pipeline.h"
#include "gpu/gl/present/present.h"
#include "platform/verbose/verbose.h"

#include <stdio.h>

namespace {

// Sleeps all but the last millisecond before the deadline, then spins.
void wait_until(uint64_t deadline, uint64_t freq) {
  for (;;) {
    const uint64_t now = SDL_GetPerformanceCounter();
    if (now >= deadline) return;
    // Rounds down to whole milliseconds: with 16.6 ms left, ms is 16 and the sleep 15, and the
    // loop then measures again. At 1 or 0 it spins, as a sleep could overrun.
    const uint64_t ms = (deadline - now) * 1000 / freq;
    if (ms > 1) psx_host_sleep_ms(u32(ms - 1));
  }
}

// One blend of the held pictures; 1 when it was drawn and swapped.
int blend_once(GLuint vao, uint64_t now) {
  GlInterp &g = g_gli;
  const GlInterpHist &h = g.hist;
  // Needs two pictures and a blend that has begun; now must be past blend_start, since the
  // unsigned subtraction below would wrap otherwise.
  if (!SDL_AtomicGet(&g.run) || !g.enabled || g.suspended || h.valid != 2 || h.blend_start >= now ||
      h.duration == 0)
    return 0;
  int W = 0, H = 0;
  if (!gl_present_window_size(&W, &H)) return 0;
  const GlViewport vp = gl_present_fit(W, H, h.force_4_3);
  gl_present_begin(vp, W, H);
  const int slots[2] = {h.prev, h.cur};
  // Makes the GPU finish the main context's copies before this context samples them.
  for (int slot : slots)
    if (g.fence[slot]) g_gl.WaitSync(g.fence[slot], 0, GL_TIMEOUT_IGNORED);
  const GLint filter = g.linear ? GL_LINEAR : GL_NEAREST;
  const GLuint tex[2] = {g.tex[h.prev], g.tex[h.cur]};
  for (int i = 0; i < 2; ++i) {
    g_gl.ActiveTexture(GLenum(GL_TEXTURE0 + i));
    glBindTexture(GL_TEXTURE_2D, tex[i]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  }
  // Goes from the previous picture to the current one over duration: 50,000 ticks into 166,667
  // gives 0.3, and when the next capture is late it holds at 1.0.
  double alpha = double(now - h.blend_start) / double(h.duration);
  alpha = alpha > 1.0 ? 1.0 : alpha;
  // vp counts y from the top, glViewport from the bottom.
  glViewport(vp.x, H - vp.y - vp.h, vp.w, vp.h);
  g_gl.UseProgram(g_glp.interp_prog);
  g_gl.Uniform1i(g_glu.interp_prev, 0);
  g_gl.Uniform1i(g_glu.interp_curr, 1);
  g_gl.Uniform1f(g_glu.interp_alpha, float(alpha));
  g_gl.Uniform1i(g_glu.interp_blend_mode, g.blend_mode);
  // The captures hold VRAM rows top first, as the render target does.
  g_gl.Uniform4f(g_glu.interp_uv_rect, 0.0f, 0.0f, 1.0f, 1.0f);
  g_gl.BindVertexArray(vao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  g_gl.BindVertexArray(0);
  // Counts down so that unit 0 is left active.
  for (int i = 1; i >= 0; --i) {
    g_gl.ActiveTexture(GLenum(GL_TEXTURE0 + i));
    glBindTexture(GL_TEXTURE_2D, 0);
  }
  g_gl.UseProgram(0);
  // Replaces the fence that gl_interp_capture waits on before it reuses a slot.
  if (g.draw_fence) g_gl.DeleteSync(g.draw_fence);
  g.draw_fence = g_gl.FenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
  gl_pres_record(GL_PRES_INTERP, 0, 0, h.w, h.h, vp, H);
  gl_swap_with_osd(vao);
  ++g.swaps;
  return 1;
}

void stop_interpolation(void) {
  SDL_AtomicSet(&g_gli.run, 0);
  SDL_LockMutex(g_gli.mutex);
  g_gli.enabled = 0;
  g_gli.target_hz = 0.0;
  gl_interp_hist_forget(&g_gli.hist);
  const double host_hz = g_gli.host_hz;
  SDL_UnlockMutex(g_gli.mutex);
  plat_verbose("vantrelix: GL frame interpolation disabled (host %.1f Hz)\n", host_hz);
  fflush(stdout);
}

} // namespace

extern "C" int gl_interp_thread_main(void *) {
  GlInterp &g = g_gli;
  if (g.fail_make_current || SDL_GL_MakeCurrent(g.window, g.ctx) != 0) {
    stop_interpolation();
    return -1;
  }
  SDL_GL_SetSwapInterval(0);
  GLuint vao = 0;
  // Vertex array objects are not shared between contexts, so the thread needs its own.
  g_gl.GenVertexArrays(1, &vao);
  const uint64_t f = SDL_GetPerformanceFrequency();
  uint64_t deadline = 0, report_at = SDL_GetPerformanceCounter() + 5 * f;
  uint64_t last_captures = 0, last_swaps = 0, last_report = SDL_GetPerformanceCounter();
  while (SDL_AtomicGet(&g.run)) {
    SDL_LockMutex(g.mutex);
    const double target = g.target_hz;
    SDL_UnlockMutex(g.mutex);
    if (target >= 0.0) {
      // A switched-off target is 0.0, so the loop then ticks at 60 Hz and keeps looking for a new
      // target. At 144 Hz with 10,000,000 ticks a second the period is 69,444.
      uint64_t period = uint64_t(double(f) / (target < 50.0 ? 60.0 : target));
      period = period < 1 ? 1 : period;
      const uint64_t now = SDL_GetPerformanceCounter();
      // Advancing by whole periods keeps small delays from adding up. On the first pass, or more
      // than five periods behind, it starts afresh from now instead of rushing through the missed
      // frames.
      deadline = (deadline == 0 || deadline + 5 * period < now) ? now + period : deadline + period;
      wait_until(deadline, f);
    }
    SDL_LockMutex(g.mutex);
    // Read after the lock is held, so that time spent waiting for it counts and now is not older
    // than a capture made meanwhile.
    const uint64_t now = SDL_GetPerformanceCounter();
    const int drew = blend_once(vao, now);
    if (g.diag && now >= report_at) {
      const double secs = double(now - last_report) / double(f);
      printf("vantrelix: GL interpolation cadence: %.2f captures/s, %.2f presents/s\n",
             double(g.captures - last_captures) / secs, double(g.swaps - last_swaps) / secs);
      fflush(stdout);
      last_captures = g.captures;
      last_swaps = g.swaps;
      last_report = now;
      report_at = now + 5 * f;
    }
    SDL_UnlockMutex(g.mutex);
    // Uncapped mode skips the wait above, so without this sleep the loop would spin on the mutex
    // while there is nothing to blend.
    if (target < 0.0 && !drew) psx_host_sleep_ms(1);
  }
  g_gl.BindVertexArray(0);
  SDL_GL_MakeCurrent(g.window, nullptr);
  return 0;
}
