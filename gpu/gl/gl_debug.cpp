// Debugging views of VRAM on the card and the upload statistics.
#include "gpu/gl/gl_debug.h"

#include "gpu/gl/gl_coh.h"
#include "gpu/gl/gl_draw.h"
#include "gpu/gl/gl_pipeline.h"
#include "gpu/gl/gl_sync.h"
#include "platform/env/env.h"

#include <SDL.h>

#include <stdlib.h>
#include <string.h>

// Reads VRAM back from the card for inspection and keeps six upload counters. Both views first
// draw the pending batches, then send queued CPU uploads, then pack the area into the 16-bit
// texture, and only then read it; in another order the result would miss recent work. The counters
// stay at 0 unless the environment variable turns them on.
static uint64_t s_rt_up_diag[6];
static int s_stats_on = -1;

namespace {

void read_raw(int x, int y, int w, int h, uint16_t *out) {
  g_gl.BindFramebuffer(GL_FRAMEBUFFER, g_glp.raw_fbo);
  // Rows in out are tightly packed. At the default alignment of 4, a row of 3 words (6 bytes)
  // would be padded to 8 and the read would run past the end of the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 2);
  glReadPixels(x, y, w, h, GL_RED_INTEGER, GL_UNSIGNED_SHORT, out);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  g_gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Read once: set, not empty and not beginning with "0".
bool stats_on(void) {
  if (s_stats_on < 0) {
    const char *v = psx_env_value("PSX_RUNTIME_PERF_DIAG");
    s_stats_on = v && v[0] && v[0] != '0';
  }
  return s_stats_on != 0;
}

} // namespace

extern "C" {

// Returns 0 while statistics are off, so callers can subtract two readings without testing for
// that.
uint64_t gl_up_stat_clock(void) { return stats_on() ? SDL_GetPerformanceCounter() : 0; }

void gl_up_stat_add(int which, uint64_t amount) {
  if (stats_on() && which >= 0 && which < 6) s_rt_up_diag[which] += amount;
}

int gl_renderer_fbo_peek(int x, int y, int w, int h, uint16_t *out) {
  if (!g_gl_raster_ok || !out || w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > GL_VRAM_W ||
      y + h > GL_VRAM_H)
    return 0;
  gl_flush_batches(); // pending primitives are part of what the card shows
  gl_flush_cpu_upload();
  // Marking the rectangle dirty makes the flush pack it even if nothing else had asked for it.
  gl_pack_dirty_add(x, y, x + w - 1, y + h - 1);
  gl_pack_flush();
  gl_coh_record(GL_COH_FBO_PEEK, x, y, x + w - 1, y + h - 1);
  read_raw(x, y, w, h, out);
  return 1;
}

// Walks both copies row by row and notes each differing word. Zero differences still return 1,
// which tells a match from the 0 of a failed call.
int gl_renderer_vram_diff(long *count, int box[4], int positions[8][2], uint16_t values[8][2]) {
  if (!g_gl_raster_ok || !g_gl_vram) return 0;
  uint16_t *card = static_cast<uint16_t *>(malloc(size_t(GL_VRAM_W) * GL_VRAM_H * 2));
  if (!card) return 0;
  gl_flush_batches(); // pending primitives are part of what the card shows
  gl_flush_cpu_upload();
  gl_pack_dirty_add(0, 0, GL_VRAM_W - 1, GL_VRAM_H - 1);
  gl_pack_flush();
  gl_coh_record(GL_COH_VRAM_DIFF, 0, 0, GL_VRAM_W - 1, GL_VRAM_H - 1);
  read_raw(0, 0, GL_VRAM_W, GL_VRAM_H, card);
  long n = 0;
  int b[4] = {GL_VRAM_W, GL_VRAM_H, -1, -1}, samples = 0;
  for (int y = 0; y < GL_VRAM_H; ++y)
    for (int x = 0; x < GL_VRAM_W; ++x) {
      const size_t i = size_t(y) * GL_VRAM_W + size_t(x);
      if (card[i] == g_gl_vram[i]) continue;
      // n is tested before it is incremented, so samples are differences 0, 977, 1954 and so on.
      // 2000 differences give 3 samples and a return value of 4.
      if (n % 977 == 0 && samples < 8) {
        if (positions) positions[samples][0] = x, positions[samples][1] = y;
        if (values) values[samples][0] = card[i], values[samples][1] = g_gl_vram[i];
        ++samples;
      }
      ++n;
      b[0] = x < b[0] ? x : b[0];
      b[1] = y < b[1] ? y : b[1];
      b[2] = x > b[2] ? x : b[2];
      b[3] = y > b[3] ? y : b[3];
    }
  free(card);
  if (count) *count = n;
  if (box) memcpy(box, b, sizeof b);
  return 1 + samples;
}

void gl_renderer_runtime_diag(uint64_t out[6]) {
  if (out) memcpy(out, s_rt_up_diag, sizeof s_rt_up_diag);
}

} // extern "C"
