// SDL stick axes to pad stick bytes.
#include <algorithm>
#include <cmath>

#include "frontend/input/pad_sample/pad_sample.h"

// Scales both axes of a stick by one factor, so its direction is kept, and shifts the signed
// 16-bit result into a byte centred on 0x80.
static int stick_byte(double v) {
  double r = std::round(v); // halves away from zero
  if (r < -32767.0) r = -32768.0;
  if (r >= 32767.0) r = 32767.0;
  return (static_cast<int>(r) >> 8) + 128;
}

void psx_stick_to_dualshock(int x, int y, int deadzone, int anti_deadzone, u8 *out_x, u8 *out_y) {
  u8 bx = 0x80, by = 0x80;
  const int anti = std::clamp(anti_deadzone, 0, 32767);
  // A larger dead zone leaves the stick centred; the test also keeps the divisor below above zero.
  if (deadzone < 32767) {
    const double sx = static_cast<s16>(x), sy = static_cast<s16>(y);
    const double m = std::sqrt(sx * sx + sy * sy);
    const double dz = deadzone < 0 ? 0.0 : deadzone;
    if (m > dz) {
      const double t = std::clamp((std::min(m, 32767.0) - dz) / (32767.0 - dz), 0.0, 1.0);
      // With dead zone 8000, anti-dead zone 0 and a push of (16000, 0), t is 0.323, the scaled X
      // 10584 and its byte 169.
      const double k = (anti + (32767.0 - anti) * t) / m;
      bx = static_cast<u8>(stick_byte(sx * k));
      by = static_cast<u8>(stick_byte(sy * k));
    }
  }
  if (out_x) *out_x = bx;
  if (out_y) *out_y = by;
}
