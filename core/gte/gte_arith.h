// Private to core/gte.
// Arithmetic shared by the GTE commands: instruction fields, FLAG bits, the
// 44-bit accumulator, saturation and the colour FIFO.
#pragma once

#include "core/gte/gte_canonical.h"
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
  // Bits that count towards the error summary: 30-23 and 18-13. IR0 (bit 12)
  // stays out, as documented; no measurement told otherwise.
  kFlagErrorMask = GTE_FLAG_ERROR_MASK,
  kFlagWritable = GTE_FLAG_WRITABLE,
};

// FLAG as a write leaves it, on a CPUState or a working set: bits 0-11 read
// 0, bit 31 summarises the kept bits as a command would (the documented rule:
// no measurement reached a FLAG write).
inline u32 flag_written(u32 v) { return gte_flag_as_written(v); }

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

// IRi from a 32-bit MAC value, saturated by lm.
inline void set_ir(GTEState *s, int i, s32 x, bool lm) {
  s->ir[i] = (s16)limit(s, x, lm ? 0 : -0x8000, 0x7FFF, flag_ir(i));
}

// The MAC1-3 accumulator is 44 bits wide. Each addition is checked against
// that range, then the running value wraps to 44 bits (bit 43 copied
// upwards), so a later addition works on the wrapped value.
constexpr s64 kMacMax = (s64{1} << 43) - 1;
constexpr s64 kMacMin = -(s64{1} << 43);

inline s64 mac_add(GTEState *s, int i, s64 acc, s64 term) {
  const s64 sum = acc + term;
  if ((u64)(sum - kMacMin) > (u64)(kMacMax - kMacMin)) [[unlikely]] {
    s->flag |= sum > 0 ? flag_mac_pos(i) : flag_mac_neg(i);
    return (s64)((u64)sum << 20) >> 20;
  }
  return sum;
}

// start + row . (x, y, z), one checked addition per product. Products of two
// s16 stay within 2^30, so a start this far inside the range cannot overflow
// on the way: the common case skips the checks.
constexpr s64 kMacRowSafe = kMacMax - 3 * (s64{1} << 30);

inline s64 mac_row(GTEState *s, int i, s64 start, const s16 row[3], s64 x, s64 y, s64 z) {
  const s64 p1 = row[0] * x, p2 = row[1] * y, p3 = row[2] * z;
  if ((u64)(start + kMacRowSafe) <= (u64)(2 * kMacRowSafe)) [[likely]]
    return start + p1 + p2 + p3;
  return mac_add(s, i, mac_add(s, i, mac_add(s, i, start, p1), p2), p3);
}

// MACi = the accumulator shifted by sf (low 32 bits); IRi saturated from that
// 32-bit value, so a sum past 32 bits is limited on its low word.
inline void set_mac_ir(GTEState *s, int i, s64 acc, const GteOp &op) {
  s->mac[i] = (s32)(acc >> op.shift);
  set_ir(s, i, s->mac[i], op.lm);
}

// MAC0-type sums are exact; bits 16/15 when one leaves 32 bits.
inline void check_mac0(GTEState *s, s64 x) {
  if ((s32)x != x) [[unlikely]]
    s->flag |= x > 0 ? kFlagMac0Pos : kFlagMac0Neg;
}

inline void set_mac0(GTEState *s, s64 x) {
  check_mac0(s, x);
  s->mac[0] = (s32)x;
}

// Moves the colour FIFO and pushes MAC1-3 / 16 (limited to 0..255) with the
// CODE byte of RGBC.
inline void push_color(GTEState *s) {
  u32 c1 = (u32)limit(s, s->mac[1] >> 4, 0, 255, flag_color(1));
  u32 c2 = (u32)limit(s, s->mac[2] >> 4, 0, 255, flag_color(2));
  u32 c3 = (u32)limit(s, s->mac[3] >> 4, 0, 255, flag_color(3));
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
