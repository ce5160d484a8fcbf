// Configuring frame interpolation and handing pictures to its thread.
#include "gpu/gl/interp/interp.h"

#include "gpu/gl/gl.h"
#include "gpu/gl/gl_pipeline.h"
#include "gpu/gl/present/present.h"
#include "platform/env/env.h"
#include "platform/verbose/verbose.h"

#include <stdio.h>
#include <stdlib.h>

// Holds the shared interpolation state and the main thread's side of it.
// gl_renderer_set_interpolation picks the target rate and, on first activation, starts a thread
// with a second GL context. gl_interp_capture then copies each accepted picture into one of two
// textures, and the thread blends that pair. The mutex covers the CPU-side state, while fences
// order the GPU work of the two contexts: one per texture for its copy, draw_fence for the last
// blend. Shutdown has to join the thread before it deletes the context and the textures.
GlInterp g_gli;

namespace {

void lock(void) {
  // There is no mutex until start_thread first makes one; before that no interpolation thread
  // exists, so the lock can be skipped.
  if (g_gli.mutex) SDL_LockMutex(g_gli.mutex);
}

void unlock(void) {
  if (g_gli.mutex) SDL_UnlockMutex(g_gli.mutex);
}

void forget(void) { gl_interp_hist_forget(&g_gli.hist); }

bool diag_flag(void) {
  const char *v = psx_env_value("PSX_GL_INTERP_DIAG");
  return v && v[0] && v[0] != '0';
}

// The second context and the thread; false (and nothing left) on failure.
bool start_thread(void) {
  SDL_GLContext main_ctx = SDL_GL_GetCurrentContext();
  SDL_Window *win = SDL_GL_GetCurrentWindow();
  if (!main_ctx || !win) return false;
  if (!g_gli.mutex) g_gli.mutex = SDL_CreateMutex();
  if (!g_gli.mutex) return false;
  // Makes the context created next share textures and fences with the current one; it is set back
  // to 0 afterwards so that later contexts do not share as well.
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
  g_gli.ctx = SDL_GL_CreateContext(win);
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
  // SDL_GL_CreateContext leaves the new context current here. The main one is put back even after
  // a failure, and the new one must be released before the thread can make it current.
  SDL_GL_MakeCurrent(win, main_ctx);
  if (!g_gli.ctx) return false;
  SDL_GL_SetSwapInterval(0); // the thread paces the swaps now
  g_gli.window = win;
  // Set before the thread exists, because its loop ends as soon as it reads 0.
  SDL_AtomicSet(&g_gli.run, 1);
  g_gli.thread = SDL_CreateThread(gl_interp_thread_main, "psx-gl-interp", nullptr);
  if (g_gli.thread) return true;
  SDL_AtomicSet(&g_gli.run, 0);
  SDL_GL_DeleteContext(g_gli.ctx);
  g_gli.ctx = nullptr;
  return false;
}

void textures_storage(int w, int h) {
  for (GLuint &t : g_gli.tex) {
    if (!t) glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  }
  glBindTexture(GL_TEXTURE_2D, 0);
}

} // namespace

extern "C" {

void gl_renderer_set_interpolation(int enabled, double host_hz, double fps, int blend_mode) {
  const double target = gl_interp_target_hz(host_hz, fps);
  bool active = enabled && gl_interp_rate_active(target);
  // An existing context means the thread was started before, so it is not started again. After a
  // failed start-up in the thread the context stays, and no second start is tried until shutdown
  // clears it.
  if (active && !g_gli.ctx && SDL_GL_GetCurrentContext()) active = start_thread();
  lock();
  // A thread that could not start its context clears the flag before it
  // takes the lock to switch interpolation off, so checking under the lock
  // never lets this call switch it back on after that.
  if (active && !SDL_AtomicGet(&g_gli.run)) active = false;
  g_gli.diag = diag_flag(); // the thread reads it under the lock
  // Only a change between on and off drops the held pictures; a new rate or blend mode alone keeps
  // the pair.
  if (int(active) != g_gli.enabled) forget();
  g_gli.enabled = active;
  g_gli.host_hz = host_hz;
  g_gli.target_hz = active ? target : 0.0;
  g_gli.blend_mode = blend_mode == 1;
  unlock();
  const char *blend = g_gli.blend_mode ? "motion-adaptive" : "linear";
  if (!active)
    plat_verbose("vantrelix: GL frame interpolation disabled (host %.1f Hz)\n", host_hz);
  else if (target < 0.0)
    printf("vantrelix: GL frame interpolation enabled: uncapped target on %.1f Hz display (%s "
           "blend)\n",
           host_hz, blend);
  else
    printf("vantrelix: GL frame interpolation enabled: %.1f FPS target on %.1f Hz display (%s "
           "blend)\n",
           target, host_hz, blend);
  fflush(stdout);
}

void gl_renderer_set_interpolation_suspended(int suspended) {
  lock();
  if ((suspended != 0) != (g_gli.suspended != 0)) forget();
  g_gli.suspended = suspended != 0;
  unlock();
}

void gl_interp_forget(void) {
  lock();
  forget();
  unlock();
}

int gl_interp_capture(GLuint fbo, int x, int y, int w, int h, int linear, int force_4_3, int path) {
  // Without a mutex interpolation has not been activated yet; 0 tells the caller to present the
  // picture itself.
  if (w < 1 || h < 1 || !fbo || !g_gli.mutex) return 0;
  lock();
  if (!g_gli.enabled || g_gli.suspended) {
    unlock();
    return 0;
  }
  // The slot about to be overwritten may still be read by the thread's last blend. The wait is
  // queued on the GPU and does not block this thread.
  if (g_gli.draw_fence) {
    g_gl.WaitSync(g_gli.draw_fence, 0, GL_TIMEOUT_IGNORED);
    g_gl.DeleteSync(g_gli.draw_fence);
    g_gli.draw_fence = nullptr;
  }
  const int s = g_gl_scale;
  int slot = 0, restore = 0;
  const int taken = gl_interp_hist_capture(&g_gli.hist, w * s, h * s, path, force_4_3,
                                           SDL_GetPerformanceCounter(),
                                           SDL_GetPerformanceFrequency(), &slot, &restore);
  if (restore) textures_storage(w * s, h * s);
  if (g_gli.fence[slot]) g_gl.DeleteSync(g_gli.fence[slot]);
  g_gl.BindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
  glBindTexture(GL_TEXTURE_2D, g_gli.tex[slot]);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x * s, y * s, w * s, h * s);
  glBindTexture(GL_TEXTURE_2D, 0);
  g_gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
  g_gli.fence[slot] = g_gl.FenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  // Without the flush the fence could stay in this context's queue, and the thread's context could
  // then wait on it without end.
  glFlush();
  g_gli.linear = linear;
  ++g_gli.captures;
  unlock();
  return taken;
}

void gl_renderer_interpolation_diag(int *enabled, int *suspended, int *validity, double *host_hz,
                                    double *target_hz, uint64_t *swaps) {
  lock();
  if (enabled) *enabled = g_gli.enabled;
  if (suspended) *suspended = g_gli.suspended;
  if (validity) *validity = g_gli.hist.valid;
  if (host_hz) *host_hz = g_gli.host_hz;
  if (target_hz) *target_hz = g_gli.target_hz;
  if (swaps) *swaps = g_gli.swaps;
  unlock();
}

void gl_interp_force_thread_failure(int on) { g_gli.fail_make_current = on != 0; }

void gl_interp_shutdown(void) {
  if (g_gli.thread) {
    // Joined without holding the mutex: the thread locks it in its loop, so waiting under the lock
    // would deadlock.
    SDL_AtomicSet(&g_gli.run, 0);
    SDL_WaitThread(g_gli.thread, nullptr);
    g_gli.thread = nullptr;
  }
  if (g_gli.ctx) SDL_GL_DeleteContext(g_gli.ctx);
  g_gli.ctx = nullptr;
  lock();
  for (int i = 0; i < 2; ++i) {
    if (g_gli.fence[i]) g_gl.DeleteSync(g_gli.fence[i]);
    g_gli.fence[i] = nullptr;
    if (g_gli.tex[i]) glDeleteTextures(1, &g_gli.tex[i]);
    g_gli.tex[i] = 0;
  }
  if (g_gli.draw_fence) g_gl.DeleteSync(g_gli.draw_fence);
  g_gli.draw_fence = nullptr;
  g_gli.enabled = 0;
  g_gli.target_hz = 0.0;
  forget();
  unlock();
}

} // extern "C"
