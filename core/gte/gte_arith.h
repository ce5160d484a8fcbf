// Arithmetic shared by the GTE commands: instruction fields, FLAG bits,
// saturation and the colour FIFO.
#pragma once

#include "core/gte/gte_state.h"

namespace Vantrelix::GTE {

enum : u32 {
  kFlagIr0 = 1u << 12,
  kFlagSy2 = 1u << 13,
  kFlagSx2 = 1u << 14,
  kFlagMac0Neg = 1u << 15,
  kFlagMac0Pos = 1u << 16,
  kFlagDivide = 1u << 17,
  kFlagSzOtz = 1u << 18,
  kFlagError = 1u << 31,
  // Bits that count towards the error summary: 30-23 and 18-13.
  kFlagErrorMask = 0x7F87E000u,
};

// MAC1-3 too large positive / negative, IR1-3 saturated, colour R/G/B limited.
inline u32 flag_mac_pos(int i) { return 1u << (31 - i); } // i = 1..3: 30, 29, 28
inline u32 flag_mac_neg(int i) { return 1u << (28 - i); } // 27, 26, 25
inline u32 flag_ir(int i) { return 1u << (25 - i); }      // 24, 23, 22
inline u32 flag_color(int i) { return 1u << (22 - i); }   // 21, 20, 19 for i = 1..3

struct GteOp {
  int shift; // sf: 12 or 0
  bool lm;   // IR results limited to 0..0x7FFF
  u32 tx, v, mx;
};

inline GteOp gte_decode(u32 instruction) {
  return GteOp{(instruction >> 19) & 1u ? 12 : 0, ((instruction >> 10) & 1u) != 0, (instruction >> 13) & 3u,
               (instruction >> 15) & 3u, (instruction >> 17) & 3u};
}

// x limited to lo..hi, raising `flag` when it was outside.
inline s64 limit(GTEState *s, s64 x, s64 lo, s64 hi, u32 flag) {
  if (x < lo) {
    s->flag |= flag;
    return lo;
  }
  if (x > hi) {
    s->flag |= flag;
    return hi;
  }
  return x;
}

// IRi from a value, saturated by lm.
inline void set_ir(GTEState *s, int i, s64 x, bool lm) { s->ir[i] = (s16)limit(s, x, lm ? 0 : -0x8000, 0x7FFF, flag_ir(i)); }

// MACi = x, IRi = sat(MACi).
inline void set_mac_ir(GTEState *s, int i, s64 x, bool lm) {
  s->mac[i] = (s32)x;
  set_ir(s, i, s->mac[i], lm);
}

// MAC0 takes the low 32 bits; bits 16/15 when the result does not fit.
inline void set_mac0(GTEState *s, s64 x) {
  if (x > INT32_MAX) s->flag |= kFlagMac0Pos;
  if (x < INT32_MIN) s->flag |= kFlagMac0Neg;
  s->mac[0] = (s32)x;
}

// Row i of a matrix times a vector of three s16, in 64 bits.
inline s64 dot_row(const s16 m[3][3], int row, s64 x, s64 y, s64 z) {
  return m[row][0] * x + m[row][1] * y + m[row][2] * z;
}

// Moves the colour FIFO and pushes the components (limited to 0..255) with
// the CODE byte of RGBC.
inline void push_color(GTEState *s, s64 r, s64 g, s64 b) {
  u32 c1 = (u32)limit(s, r, 0, 255, flag_color(1));
  u32 c2 = (u32)limit(s, g, 0, 255, flag_color(2));
  u32 c3 = (u32)limit(s, b, 0, 255, flag_color(3));
  s->rgb[0] = s->rgb[1];
  s->rgb[1] = s->rgb[2];
  s->rgb[2] = c1 | (c2 << 8) | (c3 << 16) | (s->rgbc & 0xFF000000u);
}

inline u32 color_byte(u32 rgb, int i) { return (rgb >> (8 * (i - 1))) & 0xFFu; } // i = 1..3

inline u32 finish_flag(GTEState *s) {
  if (s->flag & kFlagErrorMask) s->flag |= kFlagError;
  return s->flag;
}

} // namespace Vantrelix::GTE
