// Upload rectangles, the pack-dirty rectangle and the read-back.
#include "gpu/gl/gl.h"
#include "gpu/gl/gl_sync.h"

#include "core/netplay/netplay.h"
#include "gpu/gl/gl_coh.h"
#include "gpu/gl/gl_debug.h"
#include "gpu/gl/gl_draw.h"
#include "gpu/gl/gl_pipeline.h"
#include "gpu/gl/present/gl_present_dirty.h"
#include "gpu/gl/gl_upload_queue.h"

// Keeps three copies of VRAM in step: the CPU words, the raw integer texture and the scaled render
// target. CPU writes wait in s_upq until gl_flush_cpu_upload sends them to both card copies;
// drawing changes only the target and grows s_pack_dirty until gl_pack_flush converts that area
// into the raw texture. gl_ensure_cpu closes the circle by reading the raw texture back, and must
// run batches, uploads and packing first, in that order.
int g_gl_gpu_dirty = 0;
int g_gl_cpu_auth_dual = 0;

typedef GlUpRect Rect;

static GlUpQueue s_upq;
static Rect s_pack_dirty;
// An inclusive rectangle of zeros still covers pixel (0, 0), so "nothing dirty" needs its own
// flag; s_pack_dirty means something only while this is 1.
static int s_pack_valid = 0;

namespace {

// RGBA8 texels of the CPU words, row after row at the rectangle's width.
void convert(const Rect &r) {
  // The buffer needs four bytes for each pixel of the rectangle, up to the whole VRAM, which
  // gl_sync_reset queues as one piece.
  uint8_t *out = g_glp.conv;
  for (int y = r.y0; y <= r.y1; ++y)
    for (int x = r.x0; x <= r.x1; ++x) {
      const uint16_t w = g_gl_vram[size_t(y) * GL_VRAM_W + size_t(x)];
      // The low five bits are red. Shifting by 3 gives the 8 x channel form that the shaders write
      // and the packing undoes: 0x801F becomes 248, 0, 0, 255.
      out[0] = uint8_t((w & 31) << 3);
      out[1] = uint8_t(((w >> 5) & 31) << 3);
      out[2] = uint8_t(((w >> 10) & 31) << 3);
      out[3] = (w & 0x8000) ? 255 : 0;
      out += 4;
    }
}

// Each VRAM pixel becomes an S x S block; its stencil bit follows bit 15.
void scale_into_target(const Rect *rects, int n) {
  const int s = g_gl_scale;
  g_gl.BindFramebuffer(GL_FRAMEBUFFER, g_glp.hr_fbo);
  glViewport(0, 0, GL_VRAM_W * s, GL_VRAM_H * s);
  glDisable(GL_BLEND);
  glEnable(GL_SCISSOR_TEST);
  g_gl.UseProgram(g_glp.blit_prog);
  g_gl.Uniform1i(g_glu.blit_src_div, s);
  g_gl.Uniform2i(g_glu.blit_src_off, 0, 0);
  // Uniforms keep their value between draws and a VRAM copy sets this one to the current mask
  // setting; it must be 0 here so that uploaded words keep their own bit 15.
  g_gl.Uniform1i(g_glu.blit_maskset, 0);
  g_gl.ActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, g_glp.up_tex);
  g_gl.BindVertexArray(g_glp.blit_vao);
  g_gl.BindBuffer(GL_ARRAY_BUFFER, g_glp.blit_vbo);
  for (int i = 0; i < n; ++i) {
    const Rect &r = rects[i];
    glScissor(r.x0 * s, r.y0 * s, (r.x1 - r.x0 + 1) * s, (r.y1 - r.y0 + 1) * s);
    // The quad's far edges are exclusive, hence the + 1: columns 10..11 give a quad from 10 to 12
    // and, at scale 4, a scissor starting at 40 and 8 wide.
    gl_blit_quad(float(r.x0), float(r.y0), float(r.x1 + 1), float(r.y1 + 1), 0);
  }
  glBindTexture(GL_TEXTURE_2D, 0);
  gl_end_draw();
}

} // namespace

extern "C" {

void gl_blit_quad(float x0, float y0, float x1, float y1, int honour_mask) {
  const float v[12] = {x0, y0, x1, y0, x0, y1, x1, y0, x0, y1, x1, y1};
  g_gl.BufferData(GL_ARRAY_BUFFER, sizeof v, v, GL_STREAM_DRAW);
  // The stencil reference is fixed for a whole draw, so the texels are split by mask bit. The
  // caller must already have bound the blit program, its vertex array and its buffer.
  g_gl.Uniform1i(g_glu.blit_stp_pass, 1);
  if (honour_mask) {
    gl_apply_stencil(g_gld.mask_set);
  } else {
    glEnable(GL_STENCIL_TEST);
    glStencilMask(1);
    glStencilFunc(GL_ALWAYS, 0, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  }
  glDrawArrays(GL_TRIANGLES, 0, 6);
  g_gl.Uniform1i(g_glu.blit_stp_pass, 2);
  if (honour_mask) {
    gl_apply_stencil_mask_texels();
  } else {
    // Only the reference changes to 1; the write mask and the replace operation still stand from
    // the first pass.
    glStencilFunc(GL_ALWAYS, 1, 1);
  }
  glDrawArrays(GL_TRIANGLES, 0, 6);
}

void gl_sync_reset(void) {
  s_pack_valid = 0;
  s_upq.n = 0;
  gl_up_add(0, 0, GL_VRAM_W - 1, GL_VRAM_H - 1);
  gl_present_dirty_mark_all();
  g_gl_gpu_dirty = 0;
}

void gl_up_add(int x0, int y0, int x1, int y1) {
  if (gl_upq_add(&s_upq, x0, y0, x1, y1) != GL_UPQ_FULL) return;
  // Until the pipeline is ready a flush returns without emptying the queue, so the full list and
  // the new rectangle shrink to one bounding box, which may cover extra words but leaves none out.
  if (!g_gl_raster_ok) {
    gl_upq_collapse(&s_upq, x0, y0, x1, y1);
    return;
  }
  gl_flush_cpu_upload();
  gl_upq_add(&s_upq, x0, y0, x1, y1);
}

void gl_up_drop(void) { s_upq.n = 0; }

void gl_up_add_transfer(int x, int y, int w, int h) {
  GlUpRect parts[4];
  // gl_up_add cuts at the VRAM edge instead of wrapping, so the wrapped parts have to be separated
  // first.
  const int n = gl_upq_split_transfer(x, y, w, h, parts);
  for (int i = 0; i < n; ++i) gl_up_add(parts[i].x0, parts[i].y0, parts[i].x1, parts[i].y1);
}

void gl_flush_cpu_upload(void) {
  if (s_upq.n == 0 || !g_gl_raster_ok || !g_gl_vram) return;
  // Primitives already batched came before these CPU writes and must be drawn against the old
  // contents.
  gl_flush_batches();
  Rect rects[GL_UPQ_MAX];
  const int n = s_upq.n;
  for (int i = 0; i < n; ++i) rects[i] = s_upq.rects[i];
  s_upq.n = 0;
  gl_up_stat_add(0, 1);
  gl_up_stat_add(1, uint64_t(n));
  glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
  for (int i = 0; i < n; ++i) {
    const Rect &r = rects[i];
    const int w = r.x1 - r.x0 + 1, h = r.y1 - r.y0 + 1;
    gl_coh_record(GL_COH_UPLOAD, r.x0, r.y0, r.x1, r.y1);
    gl_present_dirty_mark(r.x0, r.y0, r.x1, r.y1);
    gl_up_stat_add(2, uint64_t(w) * uint64_t(h));
    const uint64_t t0 = gl_up_stat_clock();
    convert(r);
    const uint64_t t1 = gl_up_stat_clock();
    gl_up_stat_add(3, t1 - t0);
    glBindTexture(GL_TEXTURE_2D, g_glp.up_tex);
    // The converted rows are packed at the rectangle's width, while the raw upload below steps
    // through the full-width CPU array, so the row length changes twice per rectangle.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, r.x0, r.y0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, g_glp.conv);
    // The raw texture receives the words directly, which is why an upload marks nothing
    // pack-dirty.
    glBindTexture(GL_TEXTURE_2D, g_glp.raw_tex);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, GL_VRAM_W);
    glTexSubImage2D(GL_TEXTURE_2D, 0, r.x0, r.y0, w, h, GL_RED_INTEGER, GL_UNSIGNED_SHORT,
                    g_gl_vram + size_t(r.y0) * GL_VRAM_W + size_t(r.x0));
    gl_up_stat_add(4, gl_up_stat_clock() - t1);
  }
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glBindTexture(GL_TEXTURE_2D, 0);
  const uint64_t t2 = gl_up_stat_clock();
  scale_into_target(rects, n);
  gl_up_stat_add(5, gl_up_stat_clock() - t2);
}

void gl_pack_dirty_add(int x0, int y0, int x1, int y1) {
  const Rect n{x0, y0, x1, y1};
  // One bounding box is kept, not a list: columns 0..9 and then 100..109 on the same rows leave
  // 0..109 to be packed.
  s_pack_dirty = s_pack_valid ? gl_up_bound(s_pack_dirty, n) : n;
  s_pack_valid = 1;
  gl_present_dirty_mark(x0, y0, x1, y1);
}

int gl_pack_dirty_meets(int x0, int y0, int x1, int y1) {
  return s_pack_valid && x0 <= s_pack_dirty.x1 && x1 >= s_pack_dirty.x0 && y0 <= s_pack_dirty.y1 &&
         y1 >= s_pack_dirty.y0;
}

void gl_pack_flush(void) {
  if (!g_gl_raster_ok || !s_pack_valid) return;
  const Rect r = s_pack_dirty;
  s_pack_valid = 0;
  gl_coh_record(GL_COH_PACK, r.x0, r.y0, r.x1, r.y1);
  g_gl.BindFramebuffer(GL_FRAMEBUFFER, g_glp.raw_fbo);
  glViewport(0, 0, GL_VRAM_W, GL_VRAM_H);
  glDisable(GL_BLEND);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_SCISSOR_TEST);
  glScissor(r.x0, r.y0, r.x1 - r.x0 + 1, r.y1 - r.y0 + 1);
  g_gl.UseProgram(g_glp.pack_prog);
  // The viewport has one fragment per VRAM pixel; the scale tells the shader how far apart those
  // pixels lie in the target.
  g_gl.Uniform1i(g_glu.pack_scale, g_gl_scale);
  gl_draw_over_target(g_glp.hr_tex);
}

void gl_mark_gpu_dirty(void) {
  if (!g_gl_cpu_auth_dual) g_gl_gpu_dirty = 1;
}

void gl_mark_prim_dirty(int x0, int y0, int x1, int y1) {
  const GlDrawState &d = g_gld;
  const int bx0 = x0, by0 = y0, bx1 = x1, by1 = y1;
  x0 = gl_max_i(gl_max_i(x0, d.x1), 0);
  y0 = gl_max_i(gl_max_i(y0, d.y1), 0);
  x1 = gl_min_i(gl_min_i(x1, d.x2), GL_VRAM_W - 1);
  y1 = gl_min_i(gl_min_i(y1, d.y2), GL_VRAM_H - 1);
  // A box wholly outside the draw area comes out with its ends crossed and adds nothing here,
  // though the card is still marked newer.
  if (x0 <= x1 && y0 <= y1) gl_pack_dirty_add(x0, y0, x1, y1);
  gl_mark_gpu_dirty();
  gl_coh_record(GL_COH_PRIM, gl_max_i(bx0, d.x1), gl_max_i(by0, d.y1), gl_min_i(bx1, d.x2),
                gl_min_i(by1, d.y2));
}

void gl_ensure_cpu(void) {
  if (!g_gl_raster_ok || !g_gl_gpu_dirty) return;
  // In these cases the CPU words stand as they are: the flag is dropped without a read-back that
  // would overwrite them.
  if (g_gl_cpu_auth_dual || psx_netplay_active() || !g_gl_vram) {
    g_gl_gpu_dirty = 0;
    return;
  }
  // Needed although gl_flush_cpu_upload also draws the batches, since that call returns early on
  // an empty queue. Uploads must precede the read, or old card contents would replace words still
  // waiting in the CPU copy.
  gl_flush_batches();
  gl_flush_cpu_upload();
  gl_pack_flush();
  g_gl.BindFramebuffer(GL_FRAMEBUFFER, g_glp.raw_fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 2);
  glReadPixels(0, 0, GL_VRAM_W, GL_VRAM_H, GL_RED_INTEGER, GL_UNSIGNED_SHORT, g_gl_vram);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  g_gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
  g_gl_gpu_dirty = 0;
  gl_coh_record(GL_COH_READBACK, 0, 0, GL_VRAM_W - 1, GL_VRAM_H - 1);
}

void gl_renderer_set_cpu_auth_dual(int on) {
  g_gl_cpu_auth_dual = on != 0;
  // A read-back still owed is cancelled, as the software copy now counts as the current one.
  if (g_gl_cpu_auth_dual) g_gl_gpu_dirty = 0;
}

int gl_renderer_cpu_auth_dual(void) { return g_gl_cpu_auth_dual; }

void gl_renderer_diag(int *gpu_dirty, int upload[5], int pack[5]) {
  if (gpu_dirty) *gpu_dirty = g_gl_gpu_dirty;
  if (upload) {
    // An empty queue reports a count of 0 and a zero box.
    Rect all{0, 0, 0, 0};
    for (int i = 0; i < s_upq.n; ++i) all = i ? gl_up_bound(all, s_upq.rects[i]) : s_upq.rects[0];
    const int v[5] = {s_upq.n, all.x0, all.y0, all.x1, all.y1};
    for (int i = 0; i < 5; ++i) upload[i] = v[i];
  }
  if (pack) {
    const Rect &p = s_pack_valid ? s_pack_dirty : Rect{0, 0, 0, 0};
    const int v[5] = {s_pack_valid, p.x0, p.y0, p.x1, p.y1};
    for (int i = 0; i < 5; ++i) pack[i] = v[i];
  }
}

} // extern "C"
