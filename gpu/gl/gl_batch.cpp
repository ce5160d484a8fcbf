// The flat and textured batches, their draw passes and the shared blend,
// stencil and render-target set-up.
#include "gpu/gl/gl.h"
#include "gpu/gl/gl_draw.h"
#include "gpu/gl/gl_pipeline.h"
#include "gpu/gl/wide/wide.h"

#include <string.h>

// Gathers triangles in two CPU arrays, flat and textured, and draws an array when the next
// triangle needs different state or no longer fits. A flush binds the VRAM target, sets blend and
// stencil, uploads the vertices, draws, replays the same vertices into the wide targets and ends
// with gl_end_draw. Mask checking and the draw area are read from g_gld at flush time, so pending
// batches must be drawn before either changes. Adding to one batch does not draw the other, so a
// caller that mixes the two kinds must flush between them to keep their order.
int g_gl_stencil_rebuild = 0;

static float s_flat[GL_BATCH_VERTS * GL_GEO_FLOATS];
static int s_flat_n = 0, s_flat_semi = -1, s_flat_maskset = 0;

static float s_tex[GL_BATCH_VERTS * GL_TEX_FLOATS];
static int s_tex_n = 0, s_tex_semi = -1, s_tex_maskset = 0, s_tex_filter = 0;
static int s_tex_twin[4];
static int s_tex_gate = 0; // backdrop gate of the batch

static uint64_t s_batch_total = 0;
static uint64_t s_batch_reason[GL_BATCH_REASONS];

namespace {

void current_twin(int out[4]) {
  out[0] = g_gld.tw_mask_x;
  out[1] = g_gld.tw_mask_y;
  out[2] = g_gld.tw_off_x;
  out[3] = g_gld.tw_off_y;
}

// The reason a non-empty textured batch cannot take the next primitive,
// or -1.
int tex_break_reason(int semi, int batch_semi, int gate) {
  int twin[4];
  current_twin(twin);
  // A semi-transparent triangle never joins a batch. Its passes run over the whole batch, so
  // overlapping triangles in one batch would not blend one after the other.
  if (semi >= 0) return 0;
  if (batch_semi != s_tex_semi) return 1;
  if (g_gld.mask_set != s_tex_maskset) return 2;
  if (g_gld.filter != s_tex_filter) return 3;
  if (gate != s_tex_gate) return 4;
  if (memcmp(twin, s_tex_twin, sizeof twin) != 0) return 5;
  return -1;
}

void upload(GLuint vao, GLuint vbo, const float *verts, int n, int floats) {
  g_gl.BindVertexArray(vao);
  g_gl.BindBuffer(GL_ARRAY_BUFFER, vbo);
  g_gl.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(size_t(n) * size_t(floats) * sizeof(float)), verts,
                  GL_STREAM_DRAW);
}

void tex_pass(int semipass) {
  g_gl.Uniform1i(g_glu.tex_semipass, semipass);
  glDrawArrays(GL_TRIANGLES, 0, s_tex_n);
}

// The passes of the semi-transparency and mask state of the batch.
void tex_passes(void) {
  if (s_tex_semi < 0) {
    gl_apply_blend(-1);
    gl_apply_stencil(s_tex_maskset);
    tex_pass(0);
    // With mask checking on, a second pass marks the pixels whose texels carry the mask bit.
    // Colour writes are off, and the inversion only reaches pixels still at 0, so it can set the
    // bit but not clear it.
    if (g_gld.mask_check) {
      // Only the stencil: texels with their own mask bit protect their pixel.
      glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
      glStencilFunc(GL_EQUAL, 0, 1);
      glStencilOp(GL_KEEP, GL_KEEP, GL_INVERT);
      tex_pass(2);
    } else if (!s_tex_maskset) {
      // gl_apply_stencil has just written 0 under the whole batch, including texels with their own
      // mask bit, so the stencil is flagged as out of date. With mask_set on it wrote 1 everywhere
      // and nothing is missing.
      g_gl_stencil_rebuild = 1;
    }
  } else if (s_tex_semi < 4) {
    // Two passes over the same vertices: first unblended with shader pass 1, then blended with
    // pass 2 and the stencil set for texels that carry the mask bit.
    gl_apply_blend(-1);
    gl_apply_stencil(s_tex_maskset);
    tex_pass(1);
    gl_apply_blend(s_tex_semi);
    gl_apply_stencil_mask_texels();
    tex_pass(2);
  } else {
    gl_apply_blend(4);
    if (s_tex_maskset) {
      gl_apply_stencil_mask_texels();
    } else {
      // No stencil is written here while the texels may carry mask bits, hence the rebuild flag.
      glDisable(GL_STENCIL_TEST);
      g_gl_stencil_rebuild = 1;
    }
    tex_pass(0);
  }
}

} // namespace

extern "C" {

void gl_draw_reset(void) {
  s_flat_n = 0;
  s_tex_n = 0;
  g_gl_stencil_rebuild = 0;
  s_batch_total = 0;
  memset(s_batch_reason, 0, sizeof s_batch_reason);
}

void gl_bind_target(void) {
  const int s = g_gl_scale;
  g_gl.BindFramebuffer(GL_FRAMEBUFFER, g_glp.hr_fbo);
  glViewport(0, 0, GL_VRAM_W * s, GL_VRAM_H * s);
  glEnable(GL_SCISSOR_TEST);
  const GlDrawState &d = g_gld;
  // The draw area is inclusive, so x1 = 10, x2 = 19 is 10 wide and at scale 2 becomes a scissor
  // from 20 with width 20. An inverted area gives size 0, which draws nothing; a negative size
  // would be a GL error and leave the old scissor in place.
  const int w = d.x2 < d.x1 ? 0 : d.x2 - d.x1 + 1, h = d.y2 < d.y1 ? 0 : d.y2 - d.y1 + 1;
  glScissor(d.x1 * s, d.y1 * s, w * s, h * s);
}

// Picks the factors for source and background. For a source of 40 on a background of 100, mode 0
// gives 70 (half of each), mode 1 gives 140, mode 2 gives 60 (background minus source) and mode 3
// gives 110 (a quarter of the source added). In mode 4 the shader's second output supplies the
// background factor for each pixel.
void gl_apply_blend(int semi) {
  if (semi < 0) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  GLenum src = GL_ONE, dst = GL_ONE, eq = GL_FUNC_ADD;
  switch (semi) {
  case 0:
    g_gl.BlendColor(0.5f, 0.5f, 0.5f, 0.5f);
    src = dst = GL_CONSTANT_ALPHA;
    break;
  case 2:
    eq = GL_FUNC_REVERSE_SUBTRACT;
    break;
  case 3:
    g_gl.BlendColor(0.25f, 0.25f, 0.25f, 0.25f);
    src = GL_CONSTANT_ALPHA;
    break;
  case 4:
    dst = GL_SRC1_ALPHA;
    break;
  default:
    break;
  }
  g_gl.BlendEquationSeparate(eq, GL_FUNC_ADD);
  // Alpha is taken from the source unchanged in every mode, so blending alters only the colour.
  g_gl.BlendFuncSeparate(src, dst, GL_ONE, GL_ZERO);
}

void gl_apply_stencil(int mask_set) {
  glEnable(GL_STENCIL_TEST);
  glStencilMask(1);
  if (g_gld.mask_check) {
    glStencilFunc(GL_EQUAL, 0, 1);
    // GL_REPLACE would write the reference value, which the test needs to be 0. Pixels that pass
    // hold 0, so GL_INVERT is what turns them to 1.
    glStencilOp(GL_KEEP, GL_KEEP, mask_set ? GL_INVERT : GL_KEEP);
  } else {
    glStencilFunc(GL_ALWAYS, mask_set ? 1 : 0, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  }
}

// Works like gl_apply_stencil(1) whatever the batch's mask_set is, because the texels drawn with
// it bring their own mask bit.
void gl_apply_stencil_mask_texels(void) {
  glEnable(GL_STENCIL_TEST);
  glStencilMask(1);
  if (g_gld.mask_check) {
    glStencilFunc(GL_EQUAL, 0, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INVERT);
  } else {
    glStencilFunc(GL_ALWAYS, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  }
}

void gl_end_draw(void) {
  g_gl.BlendEquationSeparate(GL_FUNC_ADD, GL_FUNC_ADD);
  glDisable(GL_BLEND);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_SCISSOR_TEST);
  // tex_passes may have switched colour writes off; left that way, later draws and clears would
  // change no colour.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  g_gl.BindVertexArray(0);
  g_gl.UseProgram(0);
  g_gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Takes three vertices. Semi-transparent flat triangles may share a batch, since one draw call
// blends its triangles in order.
void gl_flat_add(const float *verts, int semi) {
  if (s_flat_n > 0 && (semi != s_flat_semi || g_gld.mask_set != s_flat_maskset))
    gl_flush_flat_batch();
  // The count moves in threes: at 8187 one more triangle still fits and makes 8190, the size of
  // the array, while at 8190 the batch is drawn first.
  if (s_flat_n >= GL_BATCH_FULL) gl_flush_flat_batch();
  s_flat_semi = semi;
  s_flat_maskset = g_gld.mask_set;
  memcpy(s_flat + size_t(s_flat_n) * GL_GEO_FLOATS, verts, 3 * GL_GEO_FLOATS * sizeof(float));
  s_flat_n += 3;
}

void gl_tex_add(const float *verts, int semi, int batch_semi) {
  const int gate = gl_wide_prim_gate();
  if (s_tex_n > 0) {
    const int reason = tex_break_reason(semi, batch_semi, gate);
    if (reason >= 0) {
      ++s_batch_reason[reason];
      gl_flush_tex_batch();
    }
  }
  if (s_tex_n >= GL_BATCH_FULL) {
    ++s_batch_reason[6];
    gl_flush_tex_batch();
  }
  // The first triangle fixes the state of the whole batch. tex_break_reason compares later ones
  // with this copy, and the flush draws with it even if g_gld has changed since.
  if (s_tex_n == 0) {
    s_tex_semi = batch_semi;
    s_tex_maskset = g_gld.mask_set;
    s_tex_filter = g_gld.filter;
    s_tex_gate = gate;
    current_twin(s_tex_twin);
  }
  memcpy(s_tex + size_t(s_tex_n) * GL_TEX_FLOATS, verts, 3 * GL_TEX_FLOATS * sizeof(float));
  s_tex_n += 3;
  // Drawn at once, so a semi-transparent triangle is alone in its batch and the next one finds it
  // empty.
  if (semi >= 0) gl_flush_tex_batch();
}

void gl_flush_flat_batch(void) {
  if (s_flat_n == 0) return;
  gl_bind_target();
  gl_apply_blend(s_flat_semi);
  gl_apply_stencil(s_flat_maskset);
  g_gl.UseProgram(g_glp.geo_prog);
  upload(g_glp.geo_vao, g_glp.geo_vbo, s_flat, s_flat_n, GL_GEO_FLOATS);
  glDrawArrays(GL_TRIANGLES, 0, s_flat_n);
  // The replay runs before gl_end_draw, while the program, blend and stencil of this batch are
  // still set.
  gl_wide_replay_geo(s_flat, s_flat_n, GL_TRIANGLES, 0);
  gl_end_draw();
  s_flat_n = 0;
}

void gl_flush_tex_batch(void) {
  if (s_tex_n == 0) return;
  ++s_batch_total;
  gl_bind_target();
  g_gl.ActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, g_glp.raw_tex);
  g_gl.UseProgram(g_glp.tex_prog);
  g_gl.Uniform4i(g_glu.tex_twin, s_tex_twin[0], s_tex_twin[1], s_tex_twin[2], s_tex_twin[3]);
  g_gl.Uniform1i(g_glu.tex_maskset, s_tex_maskset);
  g_gl.Uniform1i(g_glu.tex_filter, s_tex_filter);
  // Opaque batches (-1) and mode 0 both reach the shader as 0.
  g_gl.Uniform1i(g_glu.tex_semimode, s_tex_semi >= 1 ? s_tex_semi : 0);
  upload(g_glp.tex_vao, g_glp.tex_vbo, s_tex, s_tex_n, GL_TEX_FLOATS);
  tex_passes();
  // tex_passes goes along as a callback so the same sequence of passes can be repeated there. It
  // reads the batch's state and count, so s_tex_n must not be cleared before this call.
  gl_wide_replay_tex(s_tex, s_tex_n, s_tex_gate, tex_passes);
  glBindTexture(GL_TEXTURE_2D, 0);
  gl_end_draw();
  s_tex_n = 0;
}

void gl_flush_batches(void) {
  gl_flush_flat_batch();
  gl_flush_tex_batch();
}

// Draws the pending flat triangles first so that older ones stay underneath; a pending textured
// batch is left alone and is the caller's concern.
void gl_draw_geo_now(const float *verts, int n, unsigned mode, int semi) {
  gl_flush_flat_batch();
  gl_bind_target();
  gl_apply_blend(semi);
  gl_apply_stencil(g_gld.mask_set);
  // Lines widen with the internal scale: one VRAM pixel is 4 target pixels at scale 4.
  glLineWidth(float(g_gl_scale));
  g_gl.UseProgram(g_glp.geo_prog);
  upload(g_glp.geo_vao, g_glp.geo_vbo, verts, n, GL_GEO_FLOATS);
  glDrawArrays(GLenum(mode), 0, n);
  gl_wide_replay_geo(verts, n, mode, mode != GL_TRIANGLES);
  glLineWidth(1.0f);
  gl_end_draw();
}

// out[0] counts the textured batches drawn. out[1] to out[7] count early flushes by cause:
// semi-transparent triangle, blend mode, mask_set, filter, backdrop gate, texture window, full
// batch.
void gl_renderer_batch_diag(uint64_t out[8]) {
  if (!out) return;
  out[0] = s_batch_total;
  for (int i = 0; i < GL_BATCH_REASONS; ++i) out[1 + i] = s_batch_reason[i];
}

int gl_renderer_perf_aggregate(int, GlPerfAggregate *out) {
  if (out) *out = GlPerfAggregate{};
  return 0;
}

void gl_renderer_perf_prim_split(uint64_t *textured, uint64_t *untextured) {
  if (textured) *textured = 0;
  if (untextured) *untextured = 0;
}

} // extern "C"
