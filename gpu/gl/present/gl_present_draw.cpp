// Drawing a picture into the window and the on-screen display over it.
#include "gpu/gl/present/present.h"

#include "core/diag/diag.h"
#include "gpu/gpu_osd.h"
#include "gpu/gl/gl.h"
#include "gpu/gl/gl_pipeline.h"
#include "core/hooks/savestate_hooks/savestate_hooks.h"
#include "platform/clamp/clamp.h"

#include <SDL.h>

// Draws a texture into the window through the present program and lays the overlays over it just
// before the swap. A drawn present calls gl_present_begin, which may clear, then gl_present_draw,
// then gl_swap_with_osd; the last reuses gl_present_draw for its overlays through one shared
// texture. Viewports count y from the top of the window and are flipped here for GL. The vertex
// array comes from the caller because it belongs to one context, and the interpolation thread
// swaps from its own.
static GLuint s_osd_tex = 0;
static int s_osd_w = 0, s_osd_h = 0;

namespace {


void set_filter(int linear) {
  const GLint f = linear ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// One on-screen display image, replacing what is below it.
void draw_osd_image(const uint32_t *px, int w, int h, int sw, int sh, int x, int y, int win_w,
                    int win_h, GLuint vao) {
  if (!px || w <= 0 || h <= 0 || sw <= 0 || sh <= 0 || !g_glp.present_prog) return;
  // Caps the size at the window's edge; as uv still spans the whole image, it is scaled down, not
  // cut.
  if (sh > win_h - y) sh = win_h - y;
  if (sw > win_w - x) sw = win_w - x;
  if (sw <= 0 || sh <= 0) return;
  gl_present_upload_bgra(&s_osd_tex, &s_osd_w, &s_osd_h, px, w, h);
  const float uv[4] = {0.0f, 0.0f, 1.0f, 1.0f};
  gl_present_draw(s_osd_tex, 0, GlViewport{x, y, sw, sh}, win_h, uv, vao);
}

} // namespace

extern "C" {

void gl_present_upload_bgra(GLuint *tex, int *tw, int *th, const uint32_t *px, int w, int h) {
  if (!*tex) glGenTextures(1, tex);
  glBindTexture(GL_TEXTURE_2D, *tex);
  set_filter(0);
  // The storage is made anew only on a size change; otherwise the pixels go into the existing one.
  if (w != *tw || h != *th) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_BGRA, GL_UNSIGNED_BYTE, px);
    *tw = w;
    *th = h;
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_BGRA, GL_UNSIGNED_BYTE, px);
  }
  glBindTexture(GL_TEXTURE_2D, 0);
}

int gl_present_window_size(int *w, int *h) {
  SDL_Window *win = SDL_GL_GetCurrentWindow();
  int ww = 0, hh = 0;
  if (win) SDL_GL_GetDrawableSize(win, &ww, &hh);
  *w = ww;
  *h = hh;
  return win && ww > 0 && hh > 0;
}

GlViewport gl_present_fit(int win_w, int win_h, int force_4_3) {
  int num = 4, den = 3;
  if (!force_4_3) gl_renderer_display_aspect(&num, &den);
  return gl_fit_letterbox(win_w, win_h, num, den);
}

void gl_present_begin(GlViewport vp, int win_w, int win_h) {
  g_gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  // A picture that fills the window covers every old pixel, so the clear is skipped; otherwise the
  // bars around it have to be blackened.
  if (vp.x == 0 && vp.y == 0 && vp.w == win_w && vp.h == win_h) return;
  glViewport(0, 0, win_w, win_h);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

void gl_present_draw(GLuint tex, int linear, GlViewport vp, int win_h, const float uv[4],
                     GLuint vao) {
  g_gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  // With win_h 720, y 16 and h 96 the GL y is 608.
  glViewport(vp.x, win_h - vp.y - vp.h, vp.w, vp.h);
  g_gl.UseProgram(g_glp.present_prog);
  g_gl.Uniform1i(g_glu.present_tex, 0);
  g_gl.Uniform4f(g_glu.present_uv_rect, uv[0], uv[1], uv[2], uv[3]);
  g_gl.ActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, tex);
  // Set per draw since the filter is state of the texture, and its last use may have chosen the
  // other one.
  set_filter(linear);
  g_gl.BindVertexArray(vao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  g_gl.BindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
  g_gl.UseProgram(0);
}

void gl_swap_with_osd(GLuint vao) {
  SDL_Window *win = SDL_GL_GetCurrentWindow();
  int W = 0, H = 0;
  if (g_glp.present_prog && gl_present_window_size(&W, &H)) {
    // At 1080 rows k is 2 and the margin 16; k stays within 1 to 8.
    const int k = psx_clamp_int(H / 480, 1, 8), m = 8 * k;
    u32 *px = nullptr;
    int w = 0, h = 0;
    if (g_gpu_osd->image(&px, &w, &h)) draw_osd_image(px, w, h, k * w, k * h, m, m, W, H, vao);
    if (g_gpu_osd->volume_image(&px, &w, &h)) {
      const int x = m + k * w < W ? W - m - k * w : m;
      const int y = k * h < H ? (H - k * h) / 2 : m;
      draw_osd_image(px, w, h, k * w, k * h, x, y, W, H, vao);
    }
    if (psx_rewind_overlay_image(&px, &w, &h)) {
      // Scales from a 480-row base: h 32 at 1080 rows gives 72. When the result would be under 8
      // rows (3840 is 480 times 8), h is used as it is.
      const int sh = (long long)H * h < 3840 ? h : int((long long)H * h / 480);
      // Slide 0 puts y at H, where draw_osd_image finds no room and draws nothing; slide 1 shows
      // the full strip at the bottom.
      const int y = H - int(float(sh) * psx_rewind_slide() + 0.5f);
      draw_osd_image(px, w, h, W, sh, 0, y, W, H, vao);
    }
    if (psx_savestate_menu_overlay_image(&px, &w, &h))
      draw_osd_image(px, w, h, W, H, 0, 0, W, H, vao);
  }
  g_gpu_osd->present_done();
  if (win) SDL_GL_SwapWindow(win);
}

void gl_present_osd_reset(void) {
  s_osd_tex = 0; // gone with the old context
  s_osd_w = s_osd_h = 0;
}

} // extern "C"
