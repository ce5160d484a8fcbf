// Lines: the console's point rule on the 1x grid, each point repeated as an
// s x s block in the scaled buffer and the current widened surface.
#include "gpu/sw/sw_raster.h"
#include "gpu/sw/sw.h"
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

int64_t floor_div(int64_t a, int64_t b) { return a >= 0 ? a / b : -((b - 1 - a) / b); }

// A channel stepped with 12 fractional bits: the step truncated toward
// zero, each point rounded.
struct ChannelSteps {
  int64_t start[3], step[3];
  ChannelSteps(uint32_t c0, uint32_t c1, int64_t n) {
    for (int k = 0; k < 3; ++k) {
      const int64_t a = (c0 >> (8 * k)) & 255, b = (c1 >> (8 * k)) & 255;
      start[k] = a * 4096 + 2048;
      step[k] = n ? (b - a) * 4096 / n : 0;
    }
  }
  uint16_t at(int64_t k) const {
    uint16_t out = 0;
    for (int c = 0; c < 3; ++c) out = uint16_t(out | ((start[c] + k * step[c]) >> 15) << (5 * c));
    return out;
  }
};

// Points k = 0 .. n, n the longer side: (x0, y0) plus k / n of the way,
// each axis rounded to the nearest pixel; an exact half goes to the smaller
// x and to the larger y. Shaded lines step c0 to c1 (colour24); flat lines
// write `flat` as it is.
void walk(int x0, int y0, int x1, int y1, int shaded, uint32_t c0, uint32_t c1, uint16_t flat) {
  const int64_t dx = int64_t(x1) - x0, dy = int64_t(y1) - y0;
  const int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  const int64_t n = adx > ady ? adx : ady;
  const ChannelSteps shade(c0, c1, n);
  const RasterTarget t1 = sw_target_1x();
  for (int64_t k = 0; k <= n; ++k) {
    const int x = n ? int(x0 - floor_div(n - 2 * k * dx, 2 * n)) : x0;
    const int y = n ? int(y0 + floor_div(2 * k * dy + n, 2 * n)) : y0;
    const uint16_t colour = shaded ? shade.at(k) : flat;
    put_pixel(&t1, x, y, colour); // drops points outside VRAM and the drawing area
    hr_put_block_opaque(x, y, colour);
    wide_put_block_opaque(x, y, colour);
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
  walk(x0, y0, x1, y1, 0, 0, 0, colour);
}

void sw_draw_shaded_line(int x0, int y0, uint32_t c0, int x1, int y1, uint32_t c1) {
  walk(x0, y0, x1, y1, 1, c0, c1, 0);
}

} // extern "C"
