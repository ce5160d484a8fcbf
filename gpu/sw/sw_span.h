// Writing a span of pixels through a row pointer (inside gpu/sw only). A
// span source fills a buffer with one word per pixel; the writer, chosen
// once per primitive for its blend mode and mask check, applies the pixel
// rule to the whole span.
#pragma once

#include "gpu/sw/sw_target.h"

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum {
  SW_SPAN_CHUNK = 256,  // pixels per source call
  SW_PX_BLEND = 0x8000, // the pixel blends when semi-transparency is on
  SW_PX_SKIP = 0x10000, // nothing is written (a transparent texel)
};

// Writes n pixels px (colour in bits 0-14) over dst: mask check, blend,
// then `set` ORed in. Returns non-zero when any pixel was written.
typedef int (*SwSpanWriter)(uint16_t *dst, const uint32_t *px, int n, uint16_t set);

typedef struct SwSpanOut {
  SwSpanWriter write;
  uint16_t set; // bit 15 when mask setting is on
  int fills;    // pixels are stored as they are: a constant colour is a fill
  int blends;   // semi-transparency is on
} SwSpanOut;

// The writer of the current semi-transparency and mask state.
SwSpanOut sw_span_out(void);
// n pixels of one value, stored as they are.
void sw_fill_pixels(uint16_t *dst, size_t n, uint16_t v);
// One row of a constant colour (bit 15 kept unless it blends).
void sw_span_fill(const RasterTarget *t, const SwSpanOut *o, int y, int x0, int x1,
                  uint16_t colour);
// Marks row y of the 1x VRAM dirty after a span wrote into it.
void sw_span_done(const RasterTarget *t, int y, int wrote);
// Whether sw_span_done marks the rows of t at all (fixed over a primitive).
int sw_span_marks(const RasterTarget *t);
// The first pixel of row y in the target.
static inline uint16_t *sw_row(const RasterTarget *t, int y) {
  return t->buf + (size_t)y * (size_t)t->width;
}

#ifdef __cplusplus
}
#endif
