// MFC2/MTC2/CFC2/CTC2 for holders of a working set instead of a CPUState:
// the same read extensions and write side rules, without notifying the
// precision tracker.
#include "core/gte/gte.h"
#include "core/gte/gte_arith.h"
#include "core/gte/gte_state.h"

namespace Vantrelix::GTE {

namespace {

// Moves single registers between 32-bit transfer words and the fields of a GTEState, the register
// number picking the field in a switch. Data registers go through gte_mfc2 and gte_mtc2, control
// registers through gte_cfc2 and gte_ctc2, which share the matrix helpers for the three 3x3
// matrices. The state lives in the set passed in, so callers may hold several sets side by side.
inline u32 sext16(s32 v) { return (u32)(s32)(s16)v; }
// Each half passes through u16 so that a negative low half cannot spread its sign upwards: lo =
// -1, hi = 2 gives 0x0002FFFF.
inline u32 pair(s16 lo, s16 hi) { return (u32)(u16)lo | (u32)(u16)hi << 16; }

// Five control words per 3x3 matrix: pairs in row order, the ninth alone.
u32 matrix_word(const s16 m[3][3], u32 k) {
  const s16 *e = &m[0][0];
  return k == 4 ? sext16(e[8]) : pair(e[2 * k], e[2 * k + 1]);
}

// Word k covers elements 2k and 2k + 1 in row order, so k = 1 sets m[0][2] and m[1][0]. Word 4
// holds element 8 alone; storing its upper half too would write past the matrix.
void set_matrix_word(s16 m[3][3], u32 k, u32 v) {
  s16 *e = &m[0][0];
  e[2 * k] = (s16)v;
  if (k < 4) e[2 * k + 1] = (s16)(v >> 16);
}

} // namespace

u32 gte_mfc2(const GTEState &s, u8 n) {
  switch (n) {
  case 0: case 2: case 4: return pair(s.v[n / 2].x, s.v[n / 2].y);
  case 1: case 3: case 5: return sext16(s.v[n / 2].z);
  case 6: return s.rgbc;
  case 7: return s.otz;
  case 8: case 9: case 10: case 11: return sext16(s.ir[n - 8]);
  case 12: case 13: case 14: return s.sxy[n - 12];
  case 15: return s.sxy[2];
  case 16: case 17: case 18: case 19: return s.sz[n - 16];
  case 20: case 21: case 22: return s.rgb[n - 20];
  case 24: case 25: case 26: case 27: return (u32)s.mac[n - 24];
  case 28: case 29: return gte_pack_ir(s.ir[1], s.ir[2], s.ir[3]);
  case 30: return (u32)s.lzcs;
  case 31: return (u32)s.lzcr;
  default: return 0; // 23 and beyond the file
  }
}

void gte_mtc2(GTEState &s, u8 n, u32 v) {
  switch (n) {
  case 0: case 2: case 4:
    s.v[n / 2].x = (s16)v;
    s.v[n / 2].y = (s16)(v >> 16);
    return;
  case 1: case 3: case 5: s.v[n / 2].z = (s16)v; return;
  case 6: s.rgbc = v; return;
  case 7: s.otz = (u16)v; return;
  case 8: case 9: case 10: case 11: s.ir[n - 8] = (s16)v; return;
  case 12: case 13: s.sxy[n - 12] = v; return;
  // The two older entries must move before the fall-through overwrites sxy[2]; a write to 14
  // replaces the newest entry without moving them.
  case 15:
    s.sxy[0] = s.sxy[1];
    s.sxy[1] = s.sxy[2];
    [[fallthrough]];
  case 14: s.sxy[2] = s.sxy[3] = v; return;
  case 16: case 17: case 18: case 19: s.sz[n - 16] = (u16)v; return;
  case 20: case 21: case 22: s.rgb[n - 20] = v; return;
  case 24: case 25: case 26: case 27: s.mac[n - 24] = (s32)v; return;
  // Each 5-bit component is scaled by 0x80, so 31 becomes 0xF80 and packs back to 31. IR0 is
  // untouched.
  case 28:
    s.ir[1] = (s16)((v & 0x1Fu) << 7);
    s.ir[2] = (s16)(((v >> 5) & 0x1Fu) << 7);
    s.ir[3] = (s16)(((v >> 10) & 0x1Fu) << 7);
    return;
  // The count is stored here because a read of register 31 just returns the field. Writing 1 gives
  // 31.
  case 30:
    s.lzcs = (s32)v;
    s.lzcr = gte_count_leading(s.lzcs);
    return;
  default: return; // 23, ORGB, LZCR and beyond the file
  }
}

u32 gte_cfc2(const GTEState &s, u8 n) {
  switch (n) {
  case 0: case 1: case 2: case 3: case 4: return matrix_word(s.rt, n);
  case 5: case 6: case 7: return (u32)s.tr[n - 5];
  case 8: case 9: case 10: case 11: case 12: return matrix_word(s.llm, n - 8u);
  case 13: case 14: case 15: return (u32)s.bk[n - 13];
  case 16: case 17: case 18: case 19: case 20: return matrix_word(s.lcm, n - 16u);
  case 21: case 22: case 23: return (u32)s.fc[n - 21];
  case 24: return (u32)s.ofx;
  case 25: return (u32)s.ofy;
  // H is held unsigned but reads back sign-extended: 0x8000 returns 0xFFFF8000.
  case 26: return sext16((s16)s.h);
  case 27: return sext16(s.dqa);
  case 28: return (u32)s.dqb;
  case 29: return sext16(s.zsf3);
  case 30: return sext16(s.zsf4);
  case 31: return s.flag;
  default: return 0;
  }
}

void gte_ctc2(GTEState &s, u8 n, u32 v) {
  switch (n) {
  case 0: case 1: case 2: case 3: case 4: set_matrix_word(s.rt, n, v); return;
  case 5: case 6: case 7: s.tr[n - 5] = (s32)v; return;
  case 8: case 9: case 10: case 11: case 12: set_matrix_word(s.llm, n - 8u, v); return;
  case 13: case 14: case 15: s.bk[n - 13] = (s32)v; return;
  case 16: case 17: case 18: case 19: case 20: set_matrix_word(s.lcm, n - 16u, v); return;
  case 21: case 22: case 23: s.fc[n - 21] = (s32)v; return;
  case 24: s.ofx = (s32)v; return;
  case 25: s.ofy = (s32)v; return;
  case 26: s.h = (u16)v; return;
  case 27: s.dqa = (s16)v; return;
  case 28: s.dqb = (s32)v; return;
  case 29: s.zsf3 = (s16)v; return;
  case 30: s.zsf4 = (s16)v; return;
  case 31: s.flag = flag_written(v); return;
  default: return;
  }
}

} // namespace Vantrelix::GTE
