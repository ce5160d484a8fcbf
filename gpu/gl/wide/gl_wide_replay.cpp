// Replaying drawing into the current widened target: geometry left of the
// base lands in the left margin, right of the canonical picture in the
// right one; backdrops may be stretched instead.
#include "gpu/gl/wide/wide.h"

#include "gpu/gl/gl.h"
#include "gpu/gl/gl_draw.h"
#include "gpu/gl/gl_pipeline.h"
#include "gpu/ws/gpu_ws_config.h"
#include "gpu/ws/gpu_ws_draw.h"
#include "gpu/ws/gpu_ws_state.h"
#include "gpu/ws/ws_backdrop.h"
#include "gpu/ws/gpu_ws_setters.h"

#include <math.h>

namespace {

// 0 offset, 1 stretch, 2 stretch the edges only.
int gate_of(int is_line) {
  // Without a widened picture or with stretching off, everything is merely offset.
  if (g_glw.w < 1 || !g_ws_bd_stretch_on) return 0;
  if (is_line && gpu_ws_nw_flat_backdrop_enabled()) return 1;
  return psx_ws_prim_in_backdrop();
}

// Smallest and largest x of n vertices of `stride` floats.
void x_range(const float *verts, int n, int stride, float *lo, float *hi) {
  *lo = *hi = verts[0];
  for (int i = 1; i < n; ++i) {
    const float x = verts[size_t(i) * size_t(stride)];
    *lo = x < *lo ? x : *lo;
    *hi = x > *hi ? x : *hi;
  }
}

// Scale 1 with centre 0 leaves x unstretched, and stays in force when the margins leave no middle.
// With W 426 and M 53, C is 320 and the default scale is 426/320, about 1.33; a percentage of 1 or
// more replaces it.
void set_stretch(int gate, GLint scale_loc, GLint centre_loc) {
  const int W = g_glw.w, M = g_glw.m, C = W - 2 * M;
  float scale = 1.0f, centre = 0.0f;
  if (gate != 0 && g_ws_bd_stretch_on && W >= 1 && 2 * M < W) {
    scale = g_ws_bd_stretch_pct >= 1 ? float(g_ws_bd_stretch_pct) / 100.0f : float(W) / float(C);
    if (gate == 2) {
      if (g_ws_tex_edge_pct >= 1) scale = float(g_ws_tex_edge_pct) / 100.0f;
      // The sign is what tells gate 2 from gate 1, as both share one uniform; the magnitude is
      // still the scale.
      scale = -scale;
    }
    // The centre is in VRAM columns, before the replay offset: base 320 with C 320 gives 480.
    centre = float(C) / 2.0f + float(g_glw.cur_base);
  }
  g_gl.Uniform1f(scale_loc, scale);
  g_gl.Uniform1f(centre_loc, centre);
}

// Target, viewport, the draw area's rows, and the offset that maps VRAM
// x = base to widened x = M, in the program in use.
void replay_begin(GLint xoff_loc, GLint xhalf_loc) {
  const int s = g_gl_scale, W = g_glw.w;
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  // Mode 3 leaves the framebuffer that is already bound, so the replay lands there.
  if (g_glw.ablate != 3) g_gl.BindFramebuffer(GL_FRAMEBUFFER, gl_wide_cur_fbo());
  glViewport(0, 0, W * s, GL_VRAM_H * s);
  int y1 = g_gld.y1 < 0 ? 0 : g_gld.y1, y2 = g_gld.y2 > GL_VRAM_H - 1 ? GL_VRAM_H - 1 : g_gld.y2;
  glEnable(GL_SCISSOR_TEST);
  // An inverted draw area gives a scissor of zero height, which draws nothing; a negative height
  // would be a GL error.
  glScissor(0, y1 * s, W * s, y2 < y1 ? 0 : (y2 - y1 + 1) * s);
  // With M 53 and base 320 the offset is -267, which moves column 320 to column 53.
  g_gl.Uniform1f(xoff_loc, float(g_glw.m - g_glw.cur_base));
  g_gl.Uniform1f(xhalf_loc, float(W) / 2.0f);
}

// Uniforms stay with the program, so the neutral values must go back before the next ordinary
// draw. This has to run while the program given to replay_begin is still in use. 512 is half of
// the 1024 VRAM columns, as W / 2 is half of the widened target.
void replay_end(GLint xoff_loc, GLint xhalf_loc, GLint scale_loc, GLint centre_loc) {
  g_gl.Uniform1f(scale_loc, 1.0f);
  g_gl.Uniform1f(centre_loc, 0.0f);
  g_gl.Uniform1f(xoff_loc, 0.0f);
  g_gl.Uniform1f(xhalf_loc, 512.0f);
  gl_bind_target();
}

} // namespace

extern "C" {

int gl_wide_fast_skips(float min_x, float max_x) {
  const int W = g_glw.w, M = g_glw.m, C = W - 2 * M, base = g_glw.cur_base;
  // True only when the whole span lies in the canonical middle, which gl_wide_compose copies
  // later. For base 0 and C 320, a max_x of 319 is skipped, while 319.5 rounds up to 320 and is
  // replayed.
  return 2 * M < W && floorf(min_x) >= float(base) && ceilf(max_x) < float(base + C);
}

void gl_wide_replay_geo(const float *verts, int n, unsigned mode, int is_line) {
  // The n test also protects x_range, which reads the first vertex unconditionally.
  if (g_glw.cur < 0 || g_glw.suppress || g_glw.ablate == 1 || n <= 0) return;
  float lo = 0.0f, hi = 0.0f;
  x_range(verts, n, GL_GEO_FLOATS, &lo, &hi);
  int gate = 0;
  if (!g_ws_bd_stretch_on && gpu_ws_wide_fast()) {
    if (gl_wide_fast_skips(lo, hi)) return;
  } else if (is_line) {
    gate = gate_of(1);
  }
  const GlUniforms &u = g_glu;
  replay_begin(u.geo_xoff, u.geo_xhalf);
  set_stretch(gate, u.geo_xscale, u.geo_xcenter);
  if (g_glw.ablate != 2) glDrawArrays(GLenum(mode), 0, n);
  replay_end(u.geo_xoff, u.geo_xhalf, u.geo_xscale, u.geo_xcenter);
}

void gl_wide_replay_tex(const float *verts, int n, int gate, void (*passes)(void)) {
  if (g_glw.cur < 0 || g_glw.ablate == 1 || n <= 0) return;
  float lo = 0.0f, hi = 0.0f;
  x_range(verts, n, GL_TEX_FLOATS, &lo, &hi);
  // A stretched batch is not skipped, because stretching can push vertices from the middle out
  // into the margins.
  if (gate == 0 && gpu_ws_wide_fast() && gl_wide_fast_skips(lo, hi)) return;
  const GlUniforms &u = g_glu;
  replay_begin(u.tex_xoff, u.tex_xhalf);
  set_stretch(gate, u.tex_xscale, u.tex_xcenter);
  if (g_glw.ablate != 2) passes();
  replay_end(u.tex_xoff, u.tex_xhalf, u.tex_xscale, u.tex_xcenter);
}

int gl_wide_prim_gate(void) { return gate_of(0); }

int gl_wide_full_rect_begin(int x, int w) {
  const int W = g_glw.w, M = g_glw.m, base = g_glw.cur_base;
  // The rectangle must reach both edges of the middle. With base 0 and C 320, x 0 and w 320
  // qualify; w 319 does not.
  if (g_glw.cur < 0 || 2 * M >= W || x > base || x + w < base + W - 2 * M) return 0;
  gl_flush_flat_batch(); // what came before is replayed as usual
  g_glw.suppress = 1;
  return 1;
}

void gl_wide_full_rect_end(const float *verts) {
  // Flushed while suppress is still set, so the rectangle's own triangles reach only the normal
  // target. Clearing suppress first would replay them here as well, and a semi-transparent fill
  // would blend twice.
  gl_flush_flat_batch();
  g_glw.suppress = 0;
  if (g_glw.ablate == 1) return;
  const int s = g_gl_scale, W = g_glw.w;
  g_gl.BindFramebuffer(GL_FRAMEBUFFER, gl_wide_cur_fbo());
  glViewport(0, 0, W * s, GL_VRAM_H * s);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, W * s, GL_VRAM_H * s);
  gl_apply_blend(gl_effective_semi());
  gl_apply_stencil(g_gld.mask_set);
  g_gl.UseProgram(g_glp.geo_prog);
  // No offset: these vertices are already in widened columns, unlike those of the replays.
  g_gl.Uniform1f(g_glu.geo_xoff, 0.0f);
  g_gl.Uniform1f(g_glu.geo_xhalf, float(W) / 2.0f);
  g_gl.BindVertexArray(g_glp.geo_vao);
  g_gl.BindBuffer(GL_ARRAY_BUFFER, g_glp.geo_vbo);
  g_gl.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(6 * GL_GEO_FLOATS * sizeof(float)), verts,
                  GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, 6);
  g_gl.Uniform1f(g_glu.geo_xhalf, 512.0f);
  gl_end_draw();
}

int gl_renderer_set_ws_ablate(int mode) {
  // An unknown mode falls back to 0, and the caller gets the mode now in force.
  g_glw.ablate = mode >= 0 && mode <= 3 ? mode : 0;
  return g_glw.ablate;
}

int gl_renderer_get_ws_ablate(void) { return g_glw.ablate; }

void gl_perf_present_enter(void) { psx_ws_dbg_gate_frame_snapshot(); }

} // extern "C"
