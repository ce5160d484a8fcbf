// One-colour rectangles, and where a rectangle lands in a widened surface.
#include "gpu/sw/sw_raster.h"
#include "gpu/sw/sw.h"
#include "gpu/sw/sw_span.h"
#include "gpu/sw/sw_state.h"
#include "gpu/sw/sw_wide.h"

#include <stdint.h>

extern "C" {

// Clips a one-colour rectangle to the drawing area and the buffer, then writes the rows left, as
// spans on the fast path and through put_pixel otherwise. sw_draw_flat_rect runs this on the 1x,
// scaled and widened targets in turn, with coordinates multiplied by the target's scale, and
// sw_wide_span places x for the last. Blend and mask state comes from globals, so it must be set
// before the draw.
void raster_flat_rect(const RasterTarget *t, int x, int y, int w, int h, uint16_t colour,
                      SwPath path) {
  if (w <= 0 || h <= 0) return;
  // Inside the clip and the buffer.
  const int64_t top = t->clip_y1 > 0 ? t->clip_y1 : 0, left = t->clip_x1 > 0 ? t->clip_x1 : 0;
  const int64_t bottom = t->clip_y2 < t->height - 1 ? t->clip_y2 : t->height - 1;
  const int64_t right = t->clip_x2 < t->width - 1 ? t->clip_x2 : t->width - 1;
  // Summed in 64 bits because y + h - 1 can pass the int range; the clipped bounds fit an int
  // again.
  const int64_t r0 = y > top ? y : top,
                r1 = int64_t(y) + h - 1 < bottom ? int64_t(y) + h - 1 : bottom;
  const int64_t c0 = x > left ? x : left,
                c1 = int64_t(x) + w - 1 < right ? int64_t(x) + w - 1 : right;
  if (c0 > c1) return;
  const SwSpanOut out = sw_span_out();
  for (int64_t r = r0; r <= r1; ++r) {
    if (path == SW_PATH_FAST) {
      sw_span_fill(t, &out, int(r), int(c0), int(c1 + 1), colour);
      continue;
    }
    for (int64_t c = c0; c <= c1; ++c) put_pixel(t, int(c), int(r), colour);
  }
}

void sw_wide_span(int x, int w, int stretch, int *out_x, int *out_w) {
  const int s = g_scale, shift = g_wide_off - g_wide_cur_base;
  if (stretch) {
    // Both edges are stretched and then subtracted, so neighbouring rectangles still share an edge
    // after rounding.
    const int e0 = sw_backdrop_stretch_x(x), e1 = sw_backdrop_stretch_x(x + w);
    *out_x = s * (shift + e0);
    *out_w = s * (e1 - e0);
  } else {
    *out_x = s * (shift + x);
    *out_w = s * w;
  }
}

void sw_draw_flat_rect(int x, int y, int w, int h, uint16_t colour) {
  RasterTarget t = sw_target_1x();
  raster_flat_rect(&t, x, y, w, h, colour, SW_PATH_FAST);
  if (sw_target_scaled(&t))
    raster_flat_rect(&t, t.scale * x, t.scale * y, t.scale * w, t.scale * h, colour, SW_PATH_FAST);
  if (!sw_target_wide(&t)) return;
  // n is the surface without its two margins: a width of 400 with an offset of 40 gives 320.
  const int s = t.scale, n = g_wide_w - 2 * g_wide_off, base = g_wide_cur_base;
  int wx, ww;
  if (n > 0 && x <= base && int64_t(x) + w - base >= n) {
    // Covers the whole native picture: the margins are filled with it.
    wx = 0;
    ww = s * g_wide_w;
  } else {
    sw_wide_span(x, w, sw_backdrop_stretch_applies(), &wx, &ww);
  }
  raster_flat_rect(&t, wx, s * y, ww, s * h, colour, SW_PATH_FAST);
}

} // extern "C"
