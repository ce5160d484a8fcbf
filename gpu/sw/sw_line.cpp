// Lines: integer stepping on the 1x grid, each point repeated as an s x s
// block in the scaled buffer and the current widened surface.
#include "gpu/sw/sw_raster.h"
#include "gpu/sw/sw_renderer.h"
#include "gpu/sw/sw_state.h"
#include "gpu/sw/sw_wide.h"

#include <stdint.h>

namespace {

void put_block(const RasterTarget *t, int64_t bx, int64_t by, uint16_t colour) {
  const int s = t->scale;
  for (int r = 0; r < s; ++r)
    for (int k = 0; k < s; ++k) {
      const int64_t x = bx + k, y = by + r;
      if (x >= 0 && y >= 0 && x < t->width && y < t->height) put_pixel(t, int(x), int(y), colour);
    }
}

int channel(uint16_t c, int shift) { return (c >> shift) & 31; }

// Both ends drawn. Shaded lines step each channel from c0 to c1 and clear
// bit 15; flat lines write c0 as it is.
void walk(int x0, int y0, uint16_t c0, int x1, int y1, uint16_t c1, int shaded) {
  const int64_t dx = x1 > x0 ? int64_t(x1) - x0 : int64_t(x0) - x1;
  const int64_t dy = y1 > y0 ? int64_t(y1) - y0 : int64_t(y0) - y1;
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  const int64_t n = dx > dy ? dx : (dy > 0 ? dy : 1);
  const RasterTarget t1 = sw_target_1x();
  int64_t err = dx - dy;
  int x = x0, y = y0; // stays between the ends
  for (int64_t k = 0;; ++k) {
    uint16_t colour = c0;
    if (shaded) {
      colour = 0;
      for (int sh = 0; sh < 15; sh += 5) {
        const int64_t a = channel(c0, sh), b = channel(c1, sh);
        colour |= uint16_t((a + k * (b - a) / n) << sh);
      }
    }
    put_pixel(&t1, x, y, colour); // drops points outside VRAM and the drawing area
    hr_put_block_opaque(x, y, colour);
    wide_put_block_opaque(x, y, colour);
    if (x == x1 && y == y1) break;
    const int64_t e = 2 * err;
    if (e <= dx) y += sy;
    if (e >= -dy) x += sx;
    err += (e <= dx ? dx : 0) - (e >= -dy ? dy : 0);
  }
}

} // namespace

extern "C" {

void hr_put_block_opaque(int x, int y, uint16_t colour) {
  RasterTarget t;
  if (sw_target_scaled(&t)) put_block(&t, int64_t(t.scale) * x, int64_t(t.scale) * y, colour);
}

void wide_put_block_opaque(int x, int y, uint16_t colour) {
  RasterTarget t;
  if (sw_target_wide(&t))
    put_block(&t, int64_t(t.scale) * (int64_t(x) + g_wide_off - g_wide_cur_base),
              int64_t(t.scale) * y, colour);
}

void sw_draw_line(int x0, int y0, int x1, int y1, uint16_t colour) {
  walk(x0, y0, colour, x1, y1, colour, 0);
}

static uint16_t to15(uint32_t c) {
  return uint16_t(((c >> 3) & 0x1F) | ((c >> 6) & 0x3E0) | ((c >> 9) & 0x7C00));
}

void sw_draw_shaded_line(int x0, int y0, uint32_t c0, int x1, int y1, uint32_t c1) {
  walk(x0, y0, to15(c0), x1, y1, to15(c1), 1);
}

} // extern "C"
