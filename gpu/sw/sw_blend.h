// The four semi-transparency modes on 15-bit colours (inside gpu/sw only).
#pragma once

#include <stdint.h>

// B the destination, F the new colour, per 5-bit channel: mode 0
// (B + F) / 2, 1 B + F, 2 B - F, 3 B + F / 4, saturated; bit 15 clear.
template <int Mode> inline uint16_t sw_blend(uint16_t dst, uint16_t src) {
  uint16_t out = 0;
  for (int shift = 0; shift < 15; shift += 5) {
    const int b = (dst >> shift) & 31, f = (src >> shift) & 31;
    int c;
    if (Mode == 0)
      c = (b + f) >> 1;
    else if (Mode == 1)
      c = b + f > 31 ? 31 : b + f;
    else if (Mode == 2)
      c = b - f < 0 ? 0 : b - f;
    else
      c = b + (f >> 2) > 31 ? 31 : b + (f >> 2);
    out = uint16_t(out | c << shift);
  }
  return out;
}
