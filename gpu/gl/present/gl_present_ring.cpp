// The present ring; with PSX_GL_PRESENT_PROBE=1 each record also carries
// the OpenGL error and the colours at the centre of source and destination.
#include "gpu/gl/present/present.h"

#include "core/hooks/host_frames/host_frames.h"
#include "gpu/gl/gl.h"
#include "gpu/gl/gl_pipeline.h"
#include "platform/env/env.h"

#include <SDL.h>

// Keeps the latest 4096 presents for later inspection. Recording fills one event, stores it at the
// running sequence number modulo the ring size and then advances that number. Readers ask by
// sequence number, not by slot, so a record that was overwritten is refused instead of being
// mistaken for a newer one.
static GlPresEvent s_pres_ring[GL_PRES_RING];
static uint64_t s_pres_seq = 0;
static PsxEnvCache s_probe_env;

namespace {

void read_rgb(int x, int y, uint8_t *r, uint8_t *g, uint8_t *b) {
  uint8_t px[4] = {};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  *r = px[0];
  *g = px[1];
  *b = px[2];
}

} // namespace

extern "C" {

void gl_pres_record(int kind, int sx, int sy, int sw, int sh, GlViewport d, int win_h) {
  GlPresEvent e{};
  e.frame = uint32_t(psx_host_frame_count());
  e.ticks = uint32_t(SDL_GetTicks());
  e.kind = uint8_t(kind);
  const int src[4] = {sx, sy, sw, sh}, dst[4] = {d.x, d.y, d.w, d.h};
  for (int i = 0; i < 4; ++i) {
    e.src[i] = int16_t(src[i]);
    e.dst[i] = int16_t(dst[i]);
  }
  if (psx_env_on_if_1(&s_probe_env, "PSX_GL_PRESENT_PROBE")) {
    // Read before the probe's own GL calls, so the value belongs to what ran earlier; glGetError
    // also clears the flag it returns.
    e.gl_error = uint16_t(glGetError());
    g_gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL counts rows from the bottom, the viewport from the top. With win_h 480 and a full-height
    // picture, row 240 becomes 239.
    read_rgb(d.x + d.w / 2, win_h - 1 - (d.y + d.h / 2), &e.win_r, &e.win_g, &e.win_b);
    if (kind == GL_PRES_VRAM && sw > 0 && sh > 0) {
      const int s = g_gl_scale;
      g_gl.BindFramebuffer(GL_FRAMEBUFFER, g_glp.hr_fbo);
      read_rgb((sx + sw / 2) * s, (sy + sh / 2) * s, &e.rt_r, &e.rt_g, &e.rt_b);
      g_gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
      e.rt_probed = 1;
    }
  }
  s_pres_ring[s_pres_seq % GL_PRES_RING] = e;
  ++s_pres_seq;
}

uint64_t gl_renderer_pres_total(void) { return s_pres_seq; }

int gl_renderer_pres_get(uint64_t n, GlPresEvent *out) {
  // With 5000 records written, 904 is the oldest still held; 903 has been overwritten.
  if (!out || n >= s_pres_seq || s_pres_seq - n > GL_PRES_RING) return 0;
  *out = s_pres_ring[n % GL_PRES_RING];
  return 1;
}

} // extern "C"
