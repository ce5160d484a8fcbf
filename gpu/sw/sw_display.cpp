// Display read-out of the 1x VRAM and of the scaled buffer.
#include "gpu/sw/sw_argb.h"
#include "gpu/sw/sw.h"
#include "gpu/sw/sw_state.h"

static uint32_t *row_out(uint32_t *dst, int pitch, int i) {
  return reinterpret_cast<uint32_t *>(reinterpret_cast<uint8_t *>(dst) + ptrdiff_t(i) * pitch);
}

// Reads a w x h rectangle of a buffer, wrapping at its edges.
static int read_out(uint32_t *dst, int pitch, const uint16_t *buf, int bw, int bh, int x, int y,
                    int w, int h) {
  const int x0 = ((x % bw) + bw) % bw, y0 = ((y % bh) + bh) % bh;
  for (int i = 0; i < h; ++i) {
    const uint16_t *src = buf + size_t((y0 + i) % bh) * size_t(bw);
    uint32_t *out = row_out(dst, pitch, i);
    if (x0 + w <= bw) {
      sw_row_argb(out, src + x0, w);
      continue;
    }
    for (int j = 0; j < w; ++j) out[j] = sw_pixel_argb(src[(x0 + j) % bw]);
  }
  return w * h;
}

extern "C" {

int sw_render_display(uint32_t *dst, int pitch, int x, int y, int w, int h) {
  if (w <= 0 || h <= 0 || !dst || !g_vram) return 0;
  return read_out(dst, pitch, g_vram, SW_VRAM_W, SW_VRAM_H, x, y, w, h);
}

int sw_render_display_hires(uint32_t *dst, int pitch, int x, int y, int w, int h) {
  if (!g_hr) return sw_render_display(dst, pitch, x, y, w, h);
  const int s = g_scale;
  if (w <= 0 || h <= 0 || !dst) return 0;
  return read_out(dst, pitch, g_hr, g_hr_w, g_hr_h, s * x, s * y, s * w, s * h);
}

} // extern "C"
