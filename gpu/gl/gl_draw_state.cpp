// The drawing-state setters: stored here and passed on to the software
// rasteriser, whose state always equals this one.
#include "gpu/gl/gl.h"
#include "gpu/gl/gl_draw.h"
#include "gpu/gl/gl_pipeline.h"
#include "gpu/gl/gl_sync.h"
#include "gpu/gl/wide/wide.h"
#include "gpu/gl/glb_ops.h"
#include "gpu/sw/sw.h"

// Holds the current drawing state in g_gld and passes each setting to the software rasteriser as
// well. The primitive code reads g_gld when it builds vertices, so some settings travel with the
// primitive. The mask check, draw area and draw offset act on what is still queued, so their
// setters flush the batches before the change. Flushes run only while g_gl_raster_ok is set,
// whereas the state is stored either way.
static const GlDrawState kDefaultState = {.semi_on = 0,
                                          .semi_mode = 0,
                                          .mask_set = 0,
                                          .mask_check = 0,
                                          .tw_mask_x = 0,
                                          .tw_mask_y = 0,
                                          .tw_off_x = 0,
                                          .tw_off_y = 0,
                                          .mod_r = 128,
                                          .mod_g = 128,
                                          .mod_b = 128,
                                          .raw = 0,
                                          .filter = 0,
                                          .x1 = 0,
                                          .y1 = 0,
                                          .x2 = GL_VRAM_W - 1,
                                          .y2 = GL_VRAM_H - 1,
                                          .precise_valid = 0,
                                          .px = {},
                                          .py = {},
                                          .persp_valid = 0,
                                          .q = {}};

GlDrawState g_gld = kDefaultState;

// The stencil of one render target, w device columns wide, from its alpha
// (the mask bits): colour into the scratch target, stencil cleared, then set
// where alpha >= 0.5. Columns past the scratch target's width keep 0.
static void rebuild_stencil(GLuint fbo, int w) {
  const int h = GL_VRAM_H * g_gl_scale;
  // At scale 2 the scratch target is 2048 columns wide, so a 2800-column target is copied and
  // rebuilt only up to column 2048.
  const int cw = w < GL_VRAM_W * g_gl_scale ? w : GL_VRAM_W * g_gl_scale;
  // Both the blit and the clear obey the scissor, which would leave part of the target stale.
  glDisable(GL_SCISSOR_TEST);
  g_gl.BindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
  // The copy is needed because a texture can't be sampled reliably while it is attached to the
  // framebuffer being drawn.
  g_gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, g_glp.scratch_fbo);
  g_gl.BlitFramebuffer(0, 0, cw, h, 0, 0, cw, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  g_gl.BindFramebuffer(GL_FRAMEBUFFER, fbo);
  // glClear obeys the stencil write mask, so all eight bits are opened for the clear; the draw
  // below then writes bit 0 only.
  glStencilMask(0xFF);
  glClearStencil(0);
  glClear(GL_STENCIL_BUFFER_BIT);
  glViewport(0, 0, cw, h);
  glEnable(GL_STENCIL_TEST);
  glStencilMask(1);
  glStencilFunc(GL_ALWAYS, 1, 1);
  // Fragments that the program keeps write the reference value 1; discarded ones leave the cleared
  // 0. Colour writes are off, so the picture is unchanged.
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  g_gl.UseProgram(g_glp.stencil_prog);
  gl_draw_over_target(g_glp.scratch_tex);
}

// Replays drew the same texels into the widened targets, so their stencils
// lack the same mask bits as the render target's.
static void rebuild_stencils(void) {
  rebuild_stencil(g_glp.hr_fbo, GL_VRAM_W * g_gl_scale);
  // A slot whose framebuffer is 0 is skipped.
  for (int i = 0; i < GL_WIDE_SLOTS; ++i)
    if (const GLuint fbo = gl_wide_slot_fbo(i)) rebuild_stencil(fbo, g_glw.w * g_gl_scale);
}

extern "C" {

// Draws one triangle without vertex attributes; the empty vertex array is bound because core
// profiles refuse to draw without one. The caller sets program, framebuffer and viewport first,
// and the program's sampler must read unit 0.
void gl_draw_over_target(unsigned tex) {
  g_gl.ActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, tex);
  g_gl.BindVertexArray(g_glp.empty_vao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindTexture(GL_TEXTURE_2D, 0);
  gl_end_draw();
}

void gl_draw_state_reset(void) {
  // Queued primitives belong to the old state, so they go out before it is replaced.
  if (g_gl_raster_ok) gl_flush_batches();
  g_gld = kDefaultState;
}

// Folds switch and mode into one value: -1 for opaque, whatever mode is stored, else 0 to 3.
// Callers test for below 0.
int gl_effective_semi(void) { return g_gld.semi_on ? g_gld.semi_mode : -1; }

void glb_set_texture_filter(int on) {
  sw_set_texture_filter(on);
  g_gld.filter = on != 0;
}

int glb_texture_filter(void) { return g_gld.filter; }

void glb_set_semi_transparency(int enabled, int mode) {
  sw_set_semi_transparency(enabled, mode);
  g_gld.semi_on = enabled != 0;
  // Keeps the mode in 0 to 3; a mode of 5 is stored as 1.
  g_gld.semi_mode = mode & 3;
}

// The check applies when a batch is drawn, so primitives queued under the
// old rule are drawn first.
void glb_set_mask_bits(int set_mask, int check_mask) {
  sw_set_mask_bits(set_mask, check_mask);
  // Reduced to 0 or 1 so that going from 1 to 2, say, doesn't count as a change and flush.
  const int check = check_mask != 0;
  if (g_gl_raster_ok && check != g_gld.mask_check) {
    gl_flush_batches();
    // Primitives flush pending uploads before they are queued, so an upload still waiting here is
    // newer than the batches and follows them. It must land before the stencils are derived from
    // the target's alpha.
    gl_flush_cpu_upload();
    if (check && g_gl_stencil_rebuild) {
      rebuild_stencils();
      g_gl_stencil_rebuild = 0;
    }
  }
  g_gld.mask_set = set_mask != 0;
  g_gld.mask_check = check;
}

// Unpacks four 5-bit fields, lowest first: 0x8C42 gives masks 2 and 2, offsets 3 and 1.
void glb_set_texture_window(uint32_t word) {
  sw_set_texture_window(word);
  g_gld.tw_mask_x = int(word & 31);
  g_gld.tw_mask_y = int((word >> 5) & 31);
  g_gld.tw_off_x = int((word >> 10) & 31);
  g_gld.tw_off_y = int((word >> 15) & 31);
}

// Copied into the vertices as each textured primitive is built, so a change needs no flush.
void glb_set_color_modulation(int r, int g, int b, int raw) {
  sw_set_color_modulation(r, g, b, raw);
  g_gld.mod_r = r;
  g_gld.mod_g = g;
  g_gld.mod_b = b;
  g_gld.raw = raw;
}

// Coordinates are 16.16 fixed point: 98304 becomes 1.5. The values serve one triangle, since the
// triangle functions clear the flag after drawing; set them again before each one.
void glb_set_precise_triangle(int valid, int x0, int y0, int x1, int y1, int x2, int y2) {
  sw_set_precise_triangle(valid, x0, y0, x1, y1, x2, y2);
  g_gld.precise_valid = valid != 0;
  if (!valid) return;
  const int xs[3] = {x0, x1, x2}, ys[3] = {y0, y1, y2};
  for (int i = 0; i < 3; ++i) {
    g_gld.px[i] = float(xs[i]) / 65536.0f;
    g_gld.py[i] = float(ys[i]) / 65536.0f;
  }
}

void glb_set_perspective_triangle(int valid, float q0, float q1, float q2) {
  sw_set_perspective_triangle(valid, q0, q1, q2);
  // One q of zero or below makes the whole triangle affine.
  g_gld.persp_valid = valid && q0 > 0.0f && q1 > 0.0f && q2 > 0.0f;
  g_gld.q[0] = q0;
  g_gld.q[1] = q1;
  g_gld.q[2] = q2;
}

void glb_set_draw_area(int x1, int y1, int x2, int y2) {
  sw_set_draw_area(x1, y1, x2, y2);
  // Must come before g_gld takes the new area, or queued primitives would be clipped by it.
  if (g_gl_raster_ok) gl_flush_batches();
  // The software rasteriser's clamped values, so both clip alike.
  sw_get_draw_area(&g_gld.x1, &g_gld.y1, &g_gld.x2, &g_gld.y2);
}

void glb_get_draw_area(int *x1, int *y1, int *x2, int *y2) { sw_get_draw_area(x1, y1, x2, y2); }

void glb_set_draw_offset(int x, int y) {
  // The offset is kept by the software rasteriser alone; g_gld receives no copy here.
  if (g_gl_raster_ok) gl_flush_batches();
  sw_set_draw_offset(x, y);
}

} // extern "C"
