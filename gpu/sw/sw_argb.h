// VRAM pixel to presented pixel (inside gpu/sw only).
#pragma once

#include <stddef.h>
#include <stdint.h>

// 0xFFRRGGBB; each 5-bit channel c widens to (c << 3) | (c >> 2), bit 15 is
// dropped.
static inline uint32_t sw_pixel_argb(uint16_t p) {
  const uint32_t r = p & 31, g = (p >> 5) & 31, b = (p >> 10) & 31;
  return 0xFF000000u | (((r << 3) | (r >> 2)) << 16) | (((g << 3) | (g >> 2)) << 8) |
         ((b << 3) | (b >> 2));
}

// Converts n pixels of one row.
static inline void sw_row_argb(uint32_t *dst, const uint16_t *src, int n) {
  for (int i = 0; i < n; ++i) dst[i] = sw_pixel_argb(src[i]);
}
