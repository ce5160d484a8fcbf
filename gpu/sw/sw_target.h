// Render targets and the one rule by which every primitive writes a pixel
// (inside gpu/sw only). Each primitive draws up to three passes: the 1x
// VRAM, the scaled buffer and the current widened surface.
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RasterTarget {
  uint16_t *buf;
  int width, height; // pixels per row, rows
  int scale;
  int clip_x1, clip_y1, clip_x2, clip_y2; // inclusive
} RasterTarget;

RasterTarget sw_target_1x(void);
// 0 when the pass does not run (no scaled buffer, no current surface).
int sw_target_scaled(RasterTarget *out);
int sw_target_wide(RasterTarget *out);

// A 16.16 position times s, rounded half away from zero.
int sw_precise_scaled(int p16, int s);
// 1 when the wide pass of the current primitive stretches its x coordinates
// about the native picture's centre instead of only shifting them.
int sw_backdrop_stretch_applies(void);
// A 1x x coordinate stretched for the backdrop (before the wide shift).
int sw_backdrop_stretch_x(int x);

// Blends two 15-bit colours per channel in mode 0-3; bit 15 of the result is
// clear.
uint16_t blend_pixels(uint16_t dst, uint16_t src, int mode);
// Writes an untextured pixel: bounds and clip, mask check, blend when
// semi-transparency is on, mask set, dirty row.
void put_pixel(const RasterTarget *t, int x, int y, uint16_t colour);

// The shared steps of every pixel write. sw_target_dest returns the
// destination, or null when the pixel is outside the target or its clip, or
// protected by the mask check. sw_target_store applies the mask-set bit and
// marks the row dirty for the 1x VRAM.
uint16_t *sw_target_dest(const RasterTarget *t, int x, int y);
void sw_target_store(const RasterTarget *t, uint16_t *dest, int y, uint16_t colour);

#ifdef __cplusplus
}
#endif
