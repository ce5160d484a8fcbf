// The widened targets' slots, clears and read-outs.
#include "gpu/gl/wide/wide.h"

#include "gpu/gl/gl.h"
#include "gpu/gl/gl_draw.h"
#include "gpu/gl/gl_pipeline.h"
#include "gpu/gl/gl_sync.h"
#include "gpu/ws/gpu_ws_setters.h"

#include <stdio.h>

// Manages up to four offscreen targets, each found by its base column and made when first selected
// or cleared. All share one width and margin; switching off or changing the width frees them,
// after which a base has to be selected again before anything is replayed. Reading back first
// draws what is pending, then copies in the canonical middle if the fast path is on, and only then
// fetches rows. Lookups and reads do not create a target.
GlWideState g_glw = {0, 0, -1, 0, 0, 0};

// A nonzero fbo marks a slot as used. The slot owns its three GL objects, which are made and
// deleted together.
struct WideSlot {
  GLuint fbo, tex, rb;
  int base; // -1 free
};

static WideSlot s_wide[GL_WIDE_SLOTS] = {
    {0, 0, 0, -1}, {0, 0, 0, -1}, {0, 0, 0, -1}, {0, 0, 0, -1}};

namespace {

int slot_of(int base) {
  for (int i = 0; i < GL_WIDE_SLOTS; ++i)
    if (s_wide[i].fbo && s_wide[i].base == base) return i;
  return -1;
}

void free_all(void) {
  for (WideSlot &s : s_wide) {
    if (s.fbo) g_gl.DeleteFramebuffers(1, &s.fbo);
    if (s.tex) glDeleteTextures(1, &s.tex);
    if (s.rb) g_gl.DeleteRenderbuffers(1, &s.rb);
    s = WideSlot{0, 0, 0, -1};
  }
  // The current index would otherwise point at an emptied slot.
  g_glw.cur = -1;
}

// The slot holding base, made in the first free one when needed; -1 none.
int slot_for(int base) {
  if (g_glw.w <= 0) return -1;
  const int found = slot_of(base);
  if (found >= 0) return found;
  // Nothing is evicted: while four bases are held, a fifth gets -1 until the slots are freed or
  // reset.
  for (int i = 0; i < GL_WIDE_SLOTS; ++i) {
    WideSlot &s = s_wide[i];
    if (s.fbo) continue;
    const int w = g_glw.w * g_gl_scale, h = GL_VRAM_H * g_gl_scale;
    s.tex = gl_make_texture(GL_RGBA8, w, h, GL_RGBA, GL_UNSIGNED_BYTE);
    glBindTexture(GL_TEXTURE_2D, 0);
    s.rb = gl_make_depth_stencil(w, h);
    // On failure the half-made objects are released and the slot stays free, so a later call can
    // try again.
    if (!(s.fbo = gl_make_fbo(s.tex, s.rb))) {
      glDeleteTextures(1, &s.tex);
      g_gl.DeleteRenderbuffers(1, &s.rb);
      s = WideSlot{0, 0, 0, -1};
      return -1;
    }
    gl_clear_target(s.fbo);
    s.base = base;
    return i;
  }
  return -1;
}

// Clears rows y..y+h-1 of base's target between columns x0 and x1
// (exclusive, device pixels).
void clear_span(int base, int y, int h, uint16_t colour, const int spans[][2], int nspans) {
  if (!g_gl_raster_ok || g_glw.ablate == 1) return;
  // Drawing queued before the clear must land first, or it would reappear on top of the cleared
  // area. The flush also comes before the clear state is set below.
  gl_flush_batches();
  const int slot = slot_for(base);
  if (slot < 0) return;
  const int s = g_gl_scale;
  const int r0 = y * s < 0 ? 0 : y * s, r1 = gl_min_i((y + h) * s, GL_VRAM_H * s);
  if (r1 <= r0) return;
  g_gl.BindFramebuffer(GL_FRAMEBUFFER, s_wide[slot].fbo);
  glEnable(GL_SCISSOR_TEST);
  // glClear obeys the stencil write mask, so a mask left by earlier drawing could keep old stencil
  // bits.
  glStencilMask(0xFF);
  // Five bits per channel, red lowest: 0x7C00 clears to full blue. Bit 15 goes into both alpha and
  // stencil, which therefore agree after a clear.
  glClearColor(float(colour & 31) / 31.0f, float((colour >> 5) & 31) / 31.0f,
               float((colour >> 10) & 31) / 31.0f, (colour & 0x8000) ? 1.0f : 0.0f);
  glClearStencil((colour >> 15) & 1);
  for (int i = 0; i < nspans; ++i) {
    glScissor(spans[i][0], r0, spans[i][1] - spans[i][0], r1 - r0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  gl_end_draw();
}

// Reads n rows from device row r0 as 0xFFRRGGBB, each at the next pitch.
void read_rows(GLuint fbo, int r0, int n, uint32_t *dst, int pitch) {
  // A row never runs past the caller's pitch, whatever width the target has.
  const int ws = gl_min_i(g_glw.w * g_gl_scale, pitch / 4);
  if (ws <= 0) return;
  g_gl.BindFramebuffer(GL_FRAMEBUFFER, fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  for (int r = 0; r < n; ++r) {
    uint32_t *row =
        reinterpret_cast<uint32_t *>(reinterpret_cast<uint8_t *>(dst) + size_t(r) * size_t(pitch));
    glReadPixels(0, r0 + r, ws, 1, GL_BGRA, GL_UNSIGNED_BYTE, row);
    // Alpha may hold the mask bit, so it is overwritten to make every pixel opaque.
    for (int x = 0; x < ws; ++x) row[x] |= 0xFF000000u;
  }
  g_gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

// The slot of base ready to be read: batches drawn, middle composed.
int slot_for_read(int base) {
  if (!g_gl_raster_ok || g_glw.w <= 0) return -1;
  const int slot = slot_of(base);
  if (slot < 0) return -1;
  // Pending batches and uploads must reach the normal target before the compose step copies its
  // middle.
  gl_flush_batches();
  gl_flush_cpu_upload();
  gl_wide_compose(base);
  glFinish();
  return slot;
}

} // namespace

extern "C" {

int gl_wide_lookup(int base, GLuint *tex, GLuint *fbo, int *wide_w) {
  if (g_glw.w <= 0) return 0;
  const int slot = slot_of(base);
  if (slot < 0) return 0;
  *tex = s_wide[slot].tex;
  *fbo = s_wide[slot].fbo;
  *wide_w = g_glw.w;
  return 1;
}

void gl_wide_compose(int base) {
  const int W = g_glw.w, M = g_glw.m, C = W - 2 * M;
  const int slot = slot_of(base);
  // With the fast path off, the middle is drawn by the replays themselves and needs no copy.
  if (slot < 0 || !gpu_ws_wide_fast() || 2 * M >= W) return;
  const int s = g_gl_scale;
  // A blit is clipped by the scissor test, so a leftover scissor box would cut the copy.
  glDisable(GL_SCISSOR_TEST);
  g_gl.BindFramebuffer(GL_READ_FRAMEBUFFER, g_glp.hr_fbo);
  g_gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, s_wide[slot].fbo);
  // With base 320, W 426, M 53 and scale 2, columns 640 to 1280 go to 106 to 746. Only colour is
  // copied, so the stencil in the middle keeps its own contents.
  g_gl.BlitFramebuffer(base * s, 0, (base + C) * s, GL_VRAM_H * s, M * s, 0, (M + C) * s,
                       GL_VRAM_H * s, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  g_gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

GLuint gl_wide_cur_fbo(void) { return g_glw.cur >= 0 ? s_wide[g_glw.cur].fbo : 0; }

GLuint gl_wide_slot_fbo(int i) { return i >= 0 && i < GL_WIDE_SLOTS ? s_wide[i].fbo : 0; }

void gl_wide_reset(void) {
  for (WideSlot &s : s_wide) s = WideSlot{0, 0, 0, -1}; // gone with the old context
  g_glw.w = g_glw.m = 0;
  g_glw.cur = -1;
  g_glw.cur_base = 0;
  g_glw.suppress = 0;
}

void glb_wide_configure(int width, int margin) {
  if (!g_gl_raster_ok) return;
  gl_flush_batches();
  if (width <= 0) {
    free_all();
    g_glw.w = g_glw.m = 0;
    return;
  }
  // Only the width sets the texture size, so a new margin alone keeps the targets and their
  // contents.
  if (width != g_glw.w) free_all();
  g_glw.w = width;
  g_glw.m = margin;
}

void glb_wide_set_target(int base) {
  if (!g_gl_raster_ok) {
    g_glw.cur = -1;
    return;
  }
  gl_flush_batches();
  // This is -1 when widening is off or no slot can be had, and the replays then do nothing.
  g_glw.cur = slot_for(base);
  g_glw.cur_base = base;
}

void glb_wide_disable_target(void) {
  gl_flush_batches();
  g_glw.cur = -1;
}

void glb_wide_clear(int base, int y, int h, uint16_t colour) {
  const int spans[1][2] = {{0, g_glw.w * g_gl_scale}};
  clear_span(base, y, h, colour, spans, 1);
}

void glb_wide_clear_margins(int base, int y, int h, uint16_t colour, int sides) {
  const int s = g_gl_scale, ws = g_glw.w * s, ms = g_glw.m * s;
  // Both sides are compared in device pixels; margins that meet or overlap leave nothing to clear.
  if (g_glw.m < 1 || 2 * ms >= ws) return;
  int spans[2][2];
  int n = 0;
  // Bit 0 selects the left margin, bit 1 the right. With W 426, M 53 and scale 1 the spans are 0
  // to 53 and 373 to 426.
  if (sides & 1) spans[n][0] = 0, spans[n++][1] = ms;
  if (sides & 2) spans[n][0] = ws - ms, spans[n++][1] = ws;
  if (n) clear_span(base, y, h, colour, spans, n);
}

int glb_render_wide_display(uint32_t *dst, int pitch, int base, int y, int h) {
  if (!dst) return 0;
  const int slot = slot_for_read(base);
  if (slot < 0) return 0;
  const int s = g_gl_scale, r0 = y * s < 0 ? 0 : y * s;
  const int n = gl_min_i(h * s, GL_VRAM_H * s - r0);
  if (n <= 0) return 0;
  if (pitch / 4 <= 0) return 0;
  read_rows(s_wide[slot].fbo, r0, n, dst, pitch);
  // The result counts pixels written, so a narrow pitch lowers it.
  return gl_min_i(g_glw.w * s, pitch / 4) * n;
}

int glb_wide_dump_full(uint32_t *dst, int capacity, int *out_w, int *out_h, int base) {
  // No capacity, no write: the buffer's size is unknown.
  if (!dst || capacity <= 0) return 0;
  const int slot = slot_for_read(base);
  if (slot < 0) return 0;
  const int ws = g_glw.w * g_gl_scale, hs = GL_VRAM_H * g_gl_scale;
  // Capacity counts pixels, and only whole rows are written: 1000 with ws 426 gives 2 rows, and
  // less than 426 gives none.
  const int rows = capacity > 0 && capacity < ws * hs ? capacity / ws : hs;
  if (rows <= 0) return 0;
  read_rows(s_wide[slot].fbo, 0, rows, dst, ws * 4);
  if (out_w) *out_w = ws;
  if (out_h) *out_h = rows;
  return ws * rows;
}

} // extern "C"
