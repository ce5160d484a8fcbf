// The four semi-transparency modes on 15-bit colours (inside gpu/sw only).
#pragma once

#include <stdint.h>

// B the destination, F the new colour, per 5-bit channel: mode 0
// (B + F) / 2, 1 B + F, 2 B - F, 3 B + F / 4, saturated; bit 15 clear.
template <int Mode> inline int sw_blend_channel(int b, int f) {
  if (Mode == 0) return (b + f) >> 1;
  if (Mode == 1) return b + f > 31 ? 31 : b + f;
  if (Mode == 2) return b - f < 0 ? 0 : b - f;
  return b + (f >> 2) > 31 ? 31 : b + (f >> 2);
}

template <int Mode> inline uint16_t sw_blend(uint16_t dst, uint16_t src) {
  return uint16_t(sw_blend_channel<Mode>(dst & 31, src & 31) |
                  sw_blend_channel<Mode>((dst >> 5) & 31, (src >> 5) & 31) << 5 |
                  sw_blend_channel<Mode>((dst >> 10) & 31, (src >> 10) & 31) << 10);
}
