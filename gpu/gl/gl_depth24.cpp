// Movie pictures: the CPU copy shows them through the CPU path, so frame
// after frame of them never needs to reach the card.
#include "gpu/gl/gl.h"
#include "gpu/gl/gl_depth24.h"

#include "gpu/gl/gl_draw.h"
#include "gpu/gl/gl_pipeline.h"
#include "gpu/gl/present/present.h"
#include "gpu/gl/gl_sync.h"
#include "gpu/gpu.h"
#include "gpu/gpu_vblank.h"

#include <string.h>

// Follows the display's colour depth and keeps 24-bit movie pictures from being uploaded to the
// card. While the display is 24-bit, transfers that look like movie pictures only extend a band
// covering the displayed area; other transfers are queued as usual. When the display leaves 24-bit
// mode, that band is cleared on the card, because the card never received those pictures. The
// policy call must see a mode change before transfers are queued, since s_depth24_skip_up decides
// their path.
static int s_depth24_skip_up = 0;
static int s_d24_band[4];
static int s_d24_band_valid = 0;

namespace {

struct Area {
  int x, y, w, h;
};

// The displayed area in VRAM words (24-bit pixels take one and a half).
Area displayed_area(void) {
  GpuDisplayInfo d{};
  gpu_get_display_info(&d);
  // A 24-bit pixel is 3 bytes and a VRAM word 2, so 320 pixels take 480 words; the added 1 rounds
  // odd widths up, 321 giving 482. The minimum of 8 by 1 keeps the area from being empty.
  return Area{d.display_x & (GL_VRAM_W - 1), d.display_y & (GL_VRAM_H - 1),
              gl_max_i(8, (3 * d.width + 1) / 2), gl_max_i(1, d.height)};
}

// Grows the band to the union of the displayed areas seen so far, so a movie that alternates
// between two buffers has both covered. Corners are inclusive and cut off at the edge of VRAM, not
// wrapped.
void mark_scanout_band(void) {
  const Area a = displayed_area();
  const int b[4] = {a.x, a.y, gl_min_i(a.x + a.w - 1, GL_VRAM_W - 1),
                    gl_min_i(a.y + a.h - 1, GL_VRAM_H - 1)};
  if (!s_d24_band_valid) {
    for (int i = 0; i < 4; ++i) s_d24_band[i] = b[i];
  } else {
    s_d24_band[0] = gl_min_i(s_d24_band[0], b[0]);
    s_d24_band[1] = gl_min_i(s_d24_band[1], b[1]);
    s_d24_band[2] = gl_max_i(s_d24_band[2], b[2]);
    s_d24_band[3] = gl_max_i(s_d24_band[3], b[3]);
  }
  s_d24_band_valid = 1;
}

// The band the movie covered shows black on the card until redrawn.
void clear_band(void) {
  const int s = g_gl_scale;
  const int x0 = s_d24_band[0], y0 = s_d24_band[1];
  const int w = s_d24_band[2] - x0 + 1, h = s_d24_band[3] - y0 + 1;
  // Pending triangles are older than the clear, so they are drawn first; drawn later, they would
  // reappear on top of it.
  gl_flush_batches();
  glEnable(GL_SCISSOR_TEST);
  g_gl.BindFramebuffer(GL_FRAMEBUFFER, g_glp.hr_fbo);
  glScissor(x0 * s, y0 * s, w * s, h * s);
  glStencilMask(0xFF);
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  gl_end_draw();
  // The raw texture holds the same band as 16-bit words and is zeroed too, so both textures agree.
  // Two bytes per word always fit in conv, which has four.
  memset(g_glp.conv, 0, size_t(w) * size_t(h) * 2);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
  glBindTexture(GL_TEXTURE_2D, g_glp.raw_tex);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x0, y0, w, h, GL_RED_INTEGER, GL_UNSIGNED_SHORT, g_glp.conv);
  glBindTexture(GL_TEXTURE_2D, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  gl_pack_dirty_add(x0, y0, s_d24_band[2], s_d24_band[3]);
  s_d24_band_valid = 0;
}

bool is_movie_picture(int x, int y, int w, int h) {
  // A transfer no larger than 256 in both directions is never taken for a movie picture and goes
  // to the card.
  if (w <= 0 || h <= 0 || (w <= 256 && h <= 256)) return false;
  GpuDisplayInfo d{};
  gpu_get_display_info(&d);
  const Area a = displayed_area();
  x &= GL_VRAM_W - 1;
  y &= GL_VRAM_H - 1;
  const bool meets = x < a.x + a.w && x + w > a.x && y < a.y + a.h && y + h > a.y;
  if (!meets) return false;
  // For a 320 by 240 display the area is 480 words wide: a transfer of 232 to 256 rows and at
  // least 360 words counts as a frame. Otherwise it must cover at least half the area, here 57600
  // words.
  const bool frame_rows = h >= d.height - 8 && h <= d.height + 16 && 4 * w >= 3 * a.w;
  const bool big = 2 * int64_t(w) * h >= int64_t(a.w) * a.h;
  return frame_rows || big;
}

} // namespace

extern "C" {

void gl_depth24_upload_policy(void) {
  const int now = gpu_display_is_depth24() != 0;
  if (now && !s_depth24_skip_up) {
    // Only the change of mode acts, not every call. Uploads still queued at that moment are
    // discarded in both directions.
    gl_up_drop();
    s_d24_band_valid = 0;
  } else if (!now && s_depth24_skip_up) {
    gl_up_drop();
    if (g_gl_raster_ok && s_d24_band_valid) clear_band();
    gpu_depth24_upload_span_reset();
    gl_renderer_invalidate_present();
  }
  s_depth24_skip_up = now;
}

void gl_depth24_queue_transfer(int x, int y, int w, int h) {
  if (s_depth24_skip_up && gpu_display_is_depth24() && is_movie_picture(x, y, w, h)) {
    // A transfer of all of VRAM also holds data outside the picture, so it is uploaded after all.
    // It replaces what earlier pictures left, and the band starts again from the current area.
    if (w >= GL_VRAM_W && h >= GL_VRAM_H) {
      gl_up_add_transfer(x, y, w, h);
      s_d24_band_valid = 0;
    }
    mark_scanout_band();
    return;
  }
  gl_up_add_transfer(x, y, w, h);
}

void gl_depth24_reset(void) {
  s_depth24_skip_up = 0;
  s_d24_band_valid = 0;
}

void gl_renderer_restage_vram_after_savestate(void) {
  if (!g_gl_raster_ok || !g_gl_vram) return;
  gl_up_drop();
  gl_depth24_reset();
  // One rectangle over all of VRAM stands in for the queued ones dropped above, and it is sent at
  // once.
  gl_up_add(0, 0, GL_VRAM_W - 1, GL_VRAM_H - 1);
  gl_flush_cpu_upload();
  if (gpu_display_is_depth24()) {
    // Set directly, so the next policy call sees no change of mode. The band is marked so that
    // leaving 24-bit mode still clears the displayed area.
    s_depth24_skip_up = 1;
    mark_scanout_band();
  }
  if (g_gl_cpu_auth_dual) g_gl_gpu_dirty = 0;
}

void gl_renderer_sync_cpu(void) { gl_ensure_cpu(); }

void gl_renderer_flush_cpu_uploads(void) {
  if (!g_gl_raster_ok) return;
  // Batched triangles are drawn before the upload, so that newer CPU data ends up on top of them.
  gl_flush_batches();
  gl_flush_cpu_upload();
}

} // extern "C"
