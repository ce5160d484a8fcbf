// The presentation paths: VRAM rectangle, widened target, CPU picture,
// black frame and the held picture.
#include "gpu/gl/present/present.h"

#include "core/diag/diag.h"
#include "gpu/gpu_osd.h"
#include "gpu/gl/gl.h"
#include "gpu/gl/gl_coh.h"
#include "gpu/gl/gl_draw.h"
#include "gpu/gl/gl_pipeline.h"
#include "gpu/gl/present/gl_present_dirty.h"
#include "gpu/gl/gl_sync.h"
#include "gpu/gl/wide/wide.h"

#include <SDL.h>

// Puts a picture in the window from VRAM, a wide target, CPU pixels, plain black or the last one
// held. The VRAM and wide paths first skip an unchanged picture, then offer it to the
// interpolation thread, and draw only when the offer returns 0. CPU and blank presents drop the
// thread's pictures and draw. Drawn presents other than the hold end in finish_present, which
// keeps a copy for gl_renderer_present_hold_last before it swaps. The texture names kept here
// belong to one GL context, so gl_present_reset has to run once that context is gone.
enum { FORCED_PRESENTS = 8 };
static const float kVramW = float(GL_VRAM_W), kVramH = float(GL_VRAM_H);

static int s_last_present_path = -1;
// Compared together with the path: x, y, width and height for VRAM, with the base in place of x
// for the wide path.
static int s_last_rect[4];
static int s_force_present_remaining = 0;
static uint64_t s_probe_skip = 0, s_probe_swap = 0;

// The held picture: 0 none, 1 the window's picture, 2 a render-target
// rectangle at the internal scale with the fit and filter it was shown at.
static GLuint s_hold_tex = 0, s_hold_fbo = 0;
static int s_hold_tw = 0, s_hold_th = 0, s_hold_kind = 0, s_hold_43 = 0, s_hold_linear = 0;
static GLuint s_present_tex = 0;
static int s_present_tw = 0, s_present_th = 0;

namespace {

bool have_context(void) { return g_glp.present_prog && SDL_GL_GetCurrentContext(); }

void hold_ensure_tex(int w, int h) {
  w = w < 1 ? 1 : w;
  h = h < 1 ? 1 : h;
  if (!s_hold_tex) {
    glGenTextures(1, &s_hold_tex);
    glBindTexture(GL_TEXTURE_2D, s_hold_tex);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Size 0 forces the allocation below for the new texture.
    s_hold_tw = s_hold_th = 0;
  }
  glBindTexture(GL_TEXTURE_2D, s_hold_tex);
  if (w != s_hold_tw || h != s_hold_th) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    s_hold_tw = w;
    s_hold_th = h;
  }
  glBindTexture(GL_TEXTURE_2D, 0);
  // Attached once: glTexImage2D resizes the storage under the same texture name, so the attachment
  // holds.
  if (!s_hold_fbo) {
    g_gl.GenFramebuffers(1, &s_hold_fbo);
    g_gl.BindFramebuffer(GL_FRAMEBUFFER, s_hold_fbo);
    g_gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, s_hold_tex, 0);
    g_gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
  }
}

// The window's picture before the on-screen display goes on it. The held
// texture keeps the window's rows bottom-up, as the back buffer has them.
void hold_capture_drawable(int win_w, int win_h) {
  hold_ensure_tex(win_w, win_h);
  g_gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
  glBindTexture(GL_TEXTURE_2D, s_hold_tex);
  // Has to read the back buffer before the swap, which leaves its contents undefined.
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, win_w, win_h);
  glBindTexture(GL_TEXTURE_2D, 0);
  s_hold_kind = 1;
}

// A render-target rectangle, rows in VRAM order (top row first).
void hold_capture_native_fbo(GLuint fbo, int x, int y, int w, int h, int force_4_3, int linear) {
  const int s = g_gl_scale;
  hold_ensure_tex(w * s, h * s);
  g_gl.BindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
  g_gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, s_hold_fbo);
  // The scissor test clips blits too, so a leftover rectangle would cut the copy.
  glDisable(GL_SCISSOR_TEST);
  // Coordinates are VRAM units times the scale: at scale 2, x 320 and w 320 copy columns 640 to
  // 1279.
  g_gl.BlitFramebuffer(x * s, y * s, (x + w) * s, (y + h) * s, 0, 0, w * s, h * s,
                       GL_COLOR_BUFFER_BIT, GL_NEAREST);
  g_gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
  s_hold_kind = 2;
  s_hold_43 = force_4_3;
  s_hold_linear = linear;
}

// Record, hold, swap, count: the end of every drawn present.
void finish_present(int kind, const int src[4], GlViewport vp, int win_w, int win_h) {
  gl_pres_record(kind, src[0], src[1], src[2], src[3], vp, win_h);
  // Must stay ahead of gl_swap_with_osd; otherwise overlay pixels would be held and shown again
  // under a newer overlay.
  hold_capture_drawable(win_w, win_h);
  latency_ring_mark(2);
  gl_swap_with_osd(g_glp.empty_vao);
  latency_ring_mark(3);
  ++s_probe_swap;
  if (s_force_present_remaining > 0) --s_force_present_remaining;
  s_last_present_path = kind;
}

void remember_rect(int a, int b, int c, int d) {
  s_last_rect[0] = a;
  s_last_rect[1] = b;
  s_last_rect[2] = c;
  s_last_rect[3] = d;
}

bool same_as_last(int path, int a, int b, int c, int d) {
  // While forced presents remain, nothing counts as unchanged.
  return s_force_present_remaining <= 0 && s_last_present_path == path && s_last_rect[0] == a &&
         s_last_rect[1] == b && s_last_rect[2] == c && s_last_rect[3] == d;
}

void skip_present(void) {
  ++s_probe_skip;
  gl_perf_present_enter();
}

// The frame went to the interpolation thread instead of the window.
void captured(GLuint fbo, int path, int x, int y, int w, int h, int force_4_3, int linear) {
  hold_capture_native_fbo(fbo, x, y, w, h, force_4_3, linear);
  // Counts as a present for the skip test, though nothing was swapped here, so s_probe_swap stays
  // as it is.
  if (s_force_present_remaining > 0) --s_force_present_remaining;
  s_last_present_path = path;
}

// Only the kind is cleared; texture and framebuffer stay for the next capture.
void drop_hold(void) { s_hold_kind = 0; }

} // namespace

extern "C" {

void gl_renderer_present_vram(int x, int y, int width, int height, int smooth, int force_4_3) {
  if (!g_gl_raster_ok || !have_context()) return;
  // Queued work has to land before the dirty test and before the target is read.
  gl_flush_batches();
  gl_flush_cpu_upload();
  const int x1 = x + width - 1, y1 = y + height - 1;
  if (same_as_last(GL_PRES_VRAM, x, y, width, height) && !gl_present_dirty_any(x, y, x1, y1) &&
      !g_gpu_osd->needs_present()) {
    skip_present();
    return;
  }
  gl_perf_present_enter();
  int W = 0, H = 0;
  // Leaves before anything is remembered or cleared, so the tiles stay dirty for a later present.
  if (!gl_present_window_size(&W, &H)) return;
  const GlViewport vp = gl_present_fit(W, H, force_4_3);
  remember_rect(x, y, width, height);
  // A 0 does not mean the picture was ignored: the first capture after a reset is stored, yet
  // drawn here because a blend needs two.
  if (gl_interp_capture(g_glp.hr_fbo, x, y, width, height, smooth, force_4_3, GL_PRES_VRAM)) {
    captured(g_glp.hr_fbo, GL_PRES_VRAM, x, y, width, height, force_4_3, smooth);
    gl_present_dirty_clear(x, y, x1, y1);
    return;
  }
  // Only now: a clear of the window while the thread blends into it could
  // reach the screen as a black frame.
  gl_present_begin(vp, W, H);
  // Half a texel in from each edge, so linear filtering does not pull in neighbouring VRAM: x 0
  // and width 320 give 0.5 and 319.5 over GL_VRAM_W.
  const float uv[4] = {(float(x) + 0.5f) / kVramW, (float(y) + 0.5f) / kVramH,
                       (float(x + width) - 0.5f) / kVramW, (float(y + height) - 0.5f) / kVramH};
  gl_present_draw(g_glp.hr_tex, smooth, vp, H, uv, g_glp.empty_vao);
  const int src[4] = {x, y, width, height};
  finish_present(GL_PRES_VRAM, src, vp, W, H);
  gl_present_dirty_clear(x, y, x1, y1);
  gl_coh_record(GL_COH_PRESENT, x, y, x1, y1);
}

int gl_renderer_present_wide_fbo(int base, int y, int height, int smooth) {
  if (!g_gl_raster_ok || !have_context()) return 0;
  GLuint tex = 0, fbo = 0;
  int wide_w = 0;
  // 0 means nothing was presented here; the later exits return 1, even for a skip or a window
  // without size.
  if (!gl_wide_lookup(base, &tex, &fbo, &wide_w)) return 0;
  gl_flush_batches();
  gl_flush_cpu_upload();
  const int y1 = y + height - 1;
  if (same_as_last(GL_PRES_WIDE, base, y, wide_w, height) && !gl_present_dirty_rows(y, y1) &&
      !g_gpu_osd->needs_present()) {
    skip_present();
    return 1;
  }
  gl_perf_present_enter();
  int W = 0, H = 0;
  if (!gl_present_window_size(&W, &H)) return 1;
  const GlViewport vp = gl_present_fit(W, H, 0);
  // Comes before the offer since both the capture and the draw below read this target.
  gl_wide_compose(base);
  remember_rect(base, y, wide_w, height);
  // The wide target's columns start at 0; its rows are VRAM rows.
  if (gl_interp_capture(fbo, 0, y, wide_w, height, smooth, 0, GL_PRES_WIDE)) {
    captured(fbo, GL_PRES_WIDE, 0, y, wide_w, height, 0, smooth);
    gl_present_dirty_clear_rows(y, y1);
    return 1;
  }
  gl_present_begin(vp, W, H); // after the offer, as for the VRAM path
  // u runs over the target's own width, v over the VRAM height.
  const float uv[4] = {0.5f / float(wide_w), (float(y) + 0.5f) / kVramH,
                       (float(wide_w) - 0.5f) / float(wide_w), (float(y + height) - 0.5f) / kVramH};
  gl_present_draw(tex, smooth, vp, H, uv, g_glp.empty_vao);
  const int src[4] = {base, y, wide_w, height};
  finish_present(GL_PRES_WIDE, src, vp, W, H);
  gl_present_dirty_clear_rows(y, y1);
  gl_coh_record(GL_COH_PRESENT, 0, y, wide_w - 1, y1);
  return 1;
}

void gl_renderer_present(uint32_t *pixels, int width, int height, int smooth, int force_4_3,
                         int visible_width) {
  if (!have_context()) return;
  // With no pair held, blend_once declines, so the thread does not swap an old blend over this
  // picture.
  gl_interp_forget();
  int W = 0, H = 0;
  if (!gl_present_window_size(&W, &H)) return;
  // An empty viewport cannot match the window, so gl_present_begin clears all of it.
  gl_present_begin(GlViewport{0, 0, 0, 0}, W, H);
  float right = 1.0f;
  GlViewport vp = gl_present_fit(W, H, force_4_3);
  vp = gl_fit_cpu_picture(vp, width, height, visible_width, &right);
  float uv[4] = {0.0f, 0.0f, 1.0f, 1.0f};
  // Without usable pixels the window stays black but is still swapped and held.
  if (pixels && width >= 1 && height >= 1) {
    gl_present_upload_bgra(&s_present_tex, &s_present_tw, &s_present_th, pixels, width, height);
    uv[0] = 0.5f / float(width);
    uv[1] = 0.5f / float(height);
    uv[2] = right;
    uv[3] = 1.0f - 0.5f / float(height);
    gl_present_draw(s_present_tex, smooth, vp, H, uv, g_glp.empty_vao);
  }
  const int src[4] = {0, 0, width, height};
  finish_present(GL_PRES_CPU, src, vp, W, H);
}

void gl_renderer_present_blank(void) {
  if (!have_context()) return;
  gl_interp_forget();
  int W = 0, H = 0;
  if (!gl_present_window_size(&W, &H)) return;
  gl_present_begin(GlViewport{0, 0, 0, 0}, W, H);
  const int src[4] = {0, 0, 0, 0};
  finish_present(GL_PRES_BLANK, src, GlViewport{0, 0, W, H}, W, H);
}

int gl_renderer_present_hold_last(void) {
  if (!have_context() || s_hold_kind == 0) return 0;
  int W = 0, H = 0;
  if (!gl_present_window_size(&W, &H)) return 0;
  gl_present_begin(GlViewport{0, 0, 0, 0}, W, H);
  if (s_hold_kind == 1) {
    // Bottom-up rows: the texture's first row is the window's bottom.
    const float uv[4] = {0.5f / float(s_hold_tw), 1.0f - 0.5f / float(s_hold_th),
                         1.0f - 0.5f / float(s_hold_tw), 0.5f / float(s_hold_th)};
    // The held size is that of the window at capture time, so its own aspect is fitted in case the
    // window has changed since.
    gl_present_draw(s_hold_tex, 0, gl_fit_own_aspect(W, H, s_hold_tw, s_hold_th), H, uv,
                    g_glp.empty_vao);
  } else {
    const float uv[4] = {0.5f / float(s_hold_tw), 0.5f / float(s_hold_th),
                         1.0f - 0.5f / float(s_hold_tw), 1.0f - 0.5f / float(s_hold_th)};
    gl_present_draw(s_hold_tex, s_hold_linear, gl_present_fit(W, H, s_hold_43), H, uv,
                    g_glp.empty_vao);
    // Turns the hold into kind 1, so the next call repeats the window's picture. It must follow
    // the draw because it overwrites, and may resize, the texture just drawn.
    hold_capture_drawable(W, H);
  }
  latency_ring_mark(2);
  gl_swap_with_osd(g_glp.empty_vao);
  latency_ring_mark(3);
  ++s_probe_swap;
  return 1;
}

void gl_renderer_invalidate_present(void) {
  gl_present_dirty_mark_all();
  s_last_present_path = -1;
  // The next eight drawn or captured presents cannot be skipped; the ninth can, if nothing
  // changed.
  s_force_present_remaining = FORCED_PRESENTS;
  drop_hold();
  gl_interp_forget();
}

void gl_renderer_present_probe_reset(void) {
  s_probe_skip = s_probe_swap = 0;
  gl_present_dirty_marks_take();
}

void gl_renderer_present_probe_take(uint64_t *skipped, uint64_t *swaps, uint64_t *dirty_marks,
                                    int *forced) {
  // Taking resets the mark count even when dirty_marks is null.
  const uint64_t marks = gl_present_dirty_marks_take();
  if (skipped) *skipped = s_probe_skip;
  if (swaps) *swaps = s_probe_swap;
  if (dirty_marks) *dirty_marks = marks;
  if (forced) *forced = s_force_present_remaining;
  s_probe_skip = s_probe_swap = 0;
}

void gl_present_reset(void) {
  gl_present_osd_reset();
  s_last_present_path = -1;
  s_force_present_remaining = 0;
  s_hold_tex = s_hold_fbo = s_present_tex = 0; // gone with the old context
  // Zero sizes make the next use allocate storage anew.
  s_hold_tw = s_hold_th = s_hold_kind = 0;
  s_present_tw = s_present_th = 0;
}

} // extern "C"
