// Fills and VRAM-to-VRAM copies in the render target.
#include "gpu/gl/gl_coh.h"
#include "gpu/gl/gl_draw.h"
#include "gpu/gl/gl_pipeline.h"
#include "gpu/gl/gl_sync.h"
#include "gpu/gl/glb_ops.h"
#include "gpu/sw/sw.h"

namespace {

// Start, length pairs of [0, n) cut where a + k or b + k reaches size.
int cut_axis(int a, int b, int n, int size, int starts[3], int lens[3]) {
  int cuts[4] = {0, n, n, n};
  int count = 1;
  const int ends[2] = {size - a, size - b};
  for (int c : ends)
    if (c > 0 && c < n) cuts[count++] = c;
  if (count == 3 && cuts[1] > cuts[2]) {
    const int t = cuts[1];
    cuts[1] = cuts[2];
    cuts[2] = t;
  }
  if (count == 3 && cuts[1] == cuts[2]) count = 2;
  cuts[count] = n;
  for (int i = 0; i < count; ++i) {
    starts[i] = cuts[i];
    lens[i] = cuts[i + 1] - cuts[i];
  }
  return count;
}

// Copies h rows none of which reads a row written by this call: every
// source piece goes into the scratch target before any destination is
// drawn. Pieces never cross the right or bottom VRAM edge.
void copy_band(int sx, int sy, int dx, int dy, int w, int h) {
  const int s = g_gl_scale;
  int xs[3], xl[3], ys[3], yl[3];
  const int nx = cut_axis(sx, dx, w, GL_VRAM_W, xs, xl);
  const int ny = cut_axis(sy, dy, h, GL_VRAM_H, ys, yl);
  glDisable(GL_SCISSOR_TEST);
  g_gl.BindFramebuffer(GL_READ_FRAMEBUFFER, g_glp.hr_fbo);
  g_gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, g_glp.scratch_fbo);
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      const int x = (sx + xs[i]) & (GL_VRAM_W - 1), y = (sy + ys[j]) & (GL_VRAM_H - 1);
      g_gl.BlitFramebuffer(x * s, y * s, (x + xl[i]) * s, (y + yl[j]) * s, x * s, y * s,
                           (x + xl[i]) * s, (y + yl[j]) * s, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
  g_gl.BindFramebuffer(GL_FRAMEBUFFER, g_glp.hr_fbo);
  glViewport(0, 0, GL_VRAM_W * s, GL_VRAM_H * s);
  glDisable(GL_BLEND);
  glEnable(GL_SCISSOR_TEST);
  g_gl.UseProgram(g_glp.blit_prog);
  g_gl.Uniform1i(g_glu.blit_src_div, 1);
  g_gl.Uniform1i(g_glu.blit_maskset, g_gld.mask_set);
  g_gl.ActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, g_glp.scratch_tex);
  g_gl.BindVertexArray(g_glp.blit_vao);
  g_gl.BindBuffer(GL_ARRAY_BUFFER, g_glp.blit_vbo);
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      const int x = (sx + xs[i]) & (GL_VRAM_W - 1), y = (sy + ys[j]) & (GL_VRAM_H - 1);
      const int tx = (dx + xs[i]) & (GL_VRAM_W - 1), ty = (dy + ys[j]) & (GL_VRAM_H - 1);
      glScissor(tx * s, ty * s, xl[i] * s, yl[j] * s);
      g_gl.Uniform2i(g_glu.blit_src_off, s * (x - tx), s * (y - ty));
      gl_blit_quad(float(tx), float(ty), float(tx + xl[i]), float(ty + yl[j]), 1);
      gl_pack_dirty_add(tx, ty, tx + xl[i] - 1, ty + yl[j] - 1);
    }
  glBindTexture(GL_TEXTURE_2D, 0);
  gl_end_draw();
}

} // namespace

extern "C" {

// Ignores the draw area and the mask bits, and clears the mask bit.
void glb_fill_rect(int x, int y, int w, int h, uint16_t colour) {
  if (glb_software_draws()) sw_fill_rect(x, y, w, h, colour);
  if (!g_gl_raster_ok || w <= 0 || h <= 0) return;
  gl_flush_batches();
  gl_flush_cpu_upload();
  const int s = g_gl_scale;
  x &= GL_VRAM_W - 1;
  y &= GL_VRAM_H - 1;
  w = gl_min_i(w, GL_VRAM_W);
  h = gl_min_i(h, GL_VRAM_H);
  g_gl.BindFramebuffer(GL_FRAMEBUFFER, g_glp.hr_fbo);
  glEnable(GL_SCISSOR_TEST);
  glStencilMask(0xFF);
  glClearStencil(0);
  glClearColor(float((colour & 31) * 8) / 255.0f, float(((colour >> 5) & 31) * 8) / 255.0f,
               float(((colour >> 10) & 31) * 8) / 255.0f, 0.0f);
  const int w0 = gl_min_i(w, GL_VRAM_W - x), h0 = gl_min_i(h, GL_VRAM_H - y);
  const int segs[4][4] = {
      {x, y, w0, h0}, {0, y, w - w0, h0}, {x, 0, w0, h - h0}, {0, 0, w - w0, h - h0}};
  for (const auto &g : segs) {
    if (g[2] <= 0 || g[3] <= 0) continue;
    glScissor(g[0] * s, g[1] * s, g[2] * s, g[3] * s);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    gl_pack_dirty_add(g[0], g[1], g[0] + g[2] - 1, g[1] + g[3] - 1);
  }
  gl_end_draw();
  gl_mark_gpu_dirty();
  gl_coh_record(GL_COH_FILL, x, y, x + w - 1, y + h - 1);
}

// Gives the software rasteriser's picture: rows are copied top to bottom,
// each read whole before it is written, so a destination below an
// overlapping source repeats rows this copy has already written. Bands of
// (dy - sy) rows keep that order with one source read per band.
void glb_copy_rect(int sx, int sy, int dx, int dy, int w, int h) {
  if (glb_software_draws()) sw_copy_rect(sx, sy, dx, dy, w, h);
  if (!g_gl_raster_ok || w <= 0 || h <= 0) return;
  gl_flush_batches();
  gl_flush_cpu_upload();
  w = gl_min_i(w, GL_VRAM_W);
  h = gl_min_i(h, GL_VRAM_H);
  sx &= GL_VRAM_W - 1;
  sy &= GL_VRAM_H - 1;
  dx &= GL_VRAM_W - 1;
  dy &= GL_VRAM_H - 1;
  const int down = (dy - sy) & (GL_VRAM_H - 1);
  const bool cols_meet = ((dx - sx) & (GL_VRAM_W - 1)) < w || ((sx - dx) & (GL_VRAM_W - 1)) < w;
  const int band = (down > 0 && down < h && cols_meet) ? down : h;
  for (int k = 0; k < h; k += band)
    copy_band(sx, (sy + k) & (GL_VRAM_H - 1), dx, (dy + k) & (GL_VRAM_H - 1), w,
              gl_min_i(band, h - k));
  gl_mark_gpu_dirty();
  gl_coh_record(GL_COH_COPY_SRC, sx, sy, sx + w - 1, sy + h - 1);
  gl_coh_record(GL_COH_COPY_DST, dx, dy, dx + w - 1, dy + h - 1);
}

} // extern "C"
