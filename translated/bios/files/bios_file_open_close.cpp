// Open, seek and close.
#include "translated/bios/files/guest_bios_files.h"
#include "translated/kit/xl_kit.h"

// Open: a free descriptor, the device from the path, the device's open. The
// mode is written before the device opens, so the descriptor counts as taken
// meanwhile; the position is 0 whatever the device left there.
XL_BIOS_FN(1FC046C0, 6, (BFC046D8, 3), (BFC046E4, 4), (BFC046F4, 3), (BFC04700, 12), (BFC04730, 2),
           (BFC04738, 3), (BFC04744, 2), (BFC0474C, 4), (BFC0475C, 2), (BFC04764, 4))
XL_BLOCK(BFC046C0)
  ADDIU(BFC046C0, sp, sp, -32);
  SW(BFC046C4, a0, 32, sp); // the path
  SW(BFC046C8, a1, 36, sp); // the mode
  SW(BFC046CC, ra, 28, sp);
  JAL(BFC046D0, BFC04374, SW(BFC046D4, s0, 24, sp));
XL_BLOCK(BFC046D8)
  MOVE(BFC046D8, s0, v0);
  BEQ(BFC046DC, v0, zero, BFC0475C, LI(BFC046E0, v1, 24));
XL_BLOCK(BFC046E4)
  LW(BFC046E4, a0, 32, sp);
  ADDIU(BFC046E8, a1, sp, 16);
  JAL(BFC046EC, BFC043D0, ADDIU(BFC046F0, a2, sp, 20));
XL_BLOCK(BFC046F4)
  LI(BFC046F4, v1, -1);
  BEQ(BFC046F8, v0, v1, BFC0474C, LI(BFC046FC, v1, 19));
XL_BLOCK(BFC04700)
  LW(BFC04700, a2, 36, sp);
  LW(BFC04704, t0, 20, sp);
  LW(BFC04708, t1, 16, sp);
  SW(BFC0470C, a2, BIOS_FD(mode), s0);
  SW(BFC04710, t0, BIOS_FD(unit), s0);
  SW(BFC04714, t1, BIOS_FD(device), s0);
  LW(BFC04718, t0, BIOS_DEV(flags), t1);
  LW(BFC0471C, t1, BIOS_DEV(open_op), t1);
  SW(BFC04720, t0, BIOS_FD(flags), s0);
  MOVE(BFC04724, a1, v0); // the path after the ':'
  JALR(BFC04728, ra, t1, MOVE(BFC0472C, a0, s0));
XL_BLOCK(BFC04730)
  BNE(BFC04730, v0, zero, BFC04744, NOP(BFC04734));
XL_BLOCK(BFC04738)
  SW(BFC04738, zero, BIOS_FD(position), s0);
  B(BFC0473C, BFC04764, LW(BFC04740, v0, BIOS_FD(number), s0));
XL_BLOCK(BFC04744)
  LW(BFC04744, v1, BIOS_FD(error), s0);
  NOP(BFC04748);
XL_BLOCK(BFC0474C)
  SW(BFC0474C, v1, BiosFileLastError, zero);
  SW(BFC04750, zero, BIOS_FD(mode), s0); // free again
  B(BFC04754, BFC04764, LI(BFC04758, v0, -1));
XL_BLOCK(BFC0475C)
  SW(BFC0475C, v1, BiosFileLastError, zero);
  LI(BFC04760, v0, -1);
XL_BLOCK(BFC04764)
  LW(BFC04764, ra, 28, sp);
  LW(BFC04768, s0, 24, sp);
  JR(BFC0476C, ra, ADDIU(BFC04770, sp, sp, 32));
XL_END

// Seek: origin 0 from the start, 1 from the position, 2 leaves the position
// as it is; any other origin is reported and refused.
XL_BIOS_FN(1FC04790, 6, (BFC047A8, 3), (BFC047B4, 5), (BFC047C8, 4), (BFC047D8, 2), (BFC047E0, 2),
           (BFC047E8, 2), (BFC047F0, 5), (BFC04804, 3), (BFC04810, 1), (BFC04814, 2), (BFC0481C, 2),
           (BFC04824, 4))
XL_BLOCK(BFC04790)
  ADDIU(BFC04790, sp, sp, -24);
  SW(BFC04794, s0, 16, sp);
  SW(BFC04798, ra, 20, sp);
  SW(BFC0479C, a1, 28, sp); // the offset
  JAL(BFC047A0, BFC04304, SW(BFC047A4, a2, 32, sp)); // the origin
XL_BLOCK(BFC047A8)
  MOVE(BFC047A8, s0, v0);
  BEQ(BFC047AC, v0, zero, BFC0481C, LI(BFC047B0, v1, 9));
XL_BLOCK(BFC047B4)
  LW(BFC047B4, v1, BIOS_FD(mode), s0);
  LW(BFC047B8, a1, 28, sp);
  SLL(BFC047BC, v1, v1, 1); // 0: free, or kept by the directory search
  BEQ(BFC047C0, v1, zero, BFC0481C, LI(BFC047C4, v1, 9));
XL_BLOCK(BFC047C8)
  LW(BFC047C8, a2, 32, sp);
  LI(BFC047CC, v1, 1);
  BEQ(BFC047D0, a2, zero, BFC04810, NOP(BFC047D4));
XL_BLOCK(BFC047D8)
  BEQ(BFC047D8, a2, v1, BFC04804, LI(BFC047DC, v1, 2));
XL_BLOCK(BFC047E0)
  BEQ(BFC047E0, a2, v1, BFC04814, LUI(BFC047E4, a0, 0xBFC1));
XL_BLOCK(BFC047E8)
  JAL(BFC047E8, BFC06990, ADDIU(BFC047EC, a0, a0, (s16)(bios_rom_bad_seek & 0xFFFF))); // a1: the offset, a2: the origin
XL_BLOCK(BFC047F0)
  LI(BFC047F0, v0, 22);
  SW(BFC047F4, v0, BiosFileLastError, zero);
  SW(BFC047F8, v0, BIOS_FD(error), s0);
  B(BFC047FC, BFC04824, LI(BFC04800, v0, -1));
XL_BLOCK(BFC04804)
  LW(BFC04804, v0, BIOS_FD(position), s0);
  NOP(BFC04808);
  ADDU(BFC0480C, a1, a1, v0);
XL_BLOCK(BFC04810)
  SW(BFC04810, a1, BIOS_FD(position), s0);
XL_BLOCK(BFC04814)
  B(BFC04814, BFC04824, LW(BFC04818, v0, BIOS_FD(position), s0));
XL_BLOCK(BFC0481C)
  SW(BFC0481C, v1, BiosFileLastError, zero);
  LI(BFC04820, v0, -1);
XL_BLOCK(BFC04824)
  LW(BFC04824, ra, 20, sp);
  LW(BFC04828, s0, 16, sp);
  JR(BFC0482C, ra, ADDIU(BFC04830, sp, sp, 24));
XL_END

// Close: the device's close, and the descriptor free whatever it answers.
XL_BIOS_FN(1FC04AA8, 5, (BFC04ABC, 3), (BFC04AC8, 5), (BFC04ADC, 6), (BFC04AF4, 3), (BFC04B00, 2),
           (BFC04B08, 1), (BFC04B0C, 2), (BFC04B14, 4))
XL_BLOCK(BFC04AA8)
  ADDIU(BFC04AA8, sp, sp, -24);
  SW(BFC04AAC, s0, 16, sp);
  SW(BFC04AB0, ra, 20, sp);
  JAL(BFC04AB4, BFC04304, SW(BFC04AB8, a0, 24, sp)); // the number, our result
XL_BLOCK(BFC04ABC)
  MOVE(BFC04ABC, s0, v0);
  BEQ(BFC04AC0, v0, zero, BFC04B0C, LI(BFC04AC4, v1, 9));
XL_BLOCK(BFC04AC8)
  LW(BFC04AC8, v1, BIOS_FD(mode), s0);
  NOP(BFC04ACC);
  SLL(BFC04AD0, v1, v1, 1); // 0: free, or kept by the directory search
  BEQ(BFC04AD4, v1, zero, BFC04B0C, LI(BFC04AD8, v1, 9));
XL_BLOCK(BFC04ADC)
  LW(BFC04ADC, t0, BIOS_FD(device), s0);
  NOP(BFC04AE0);
  LW(BFC04AE4, t0, BIOS_DEV(close_op), t0);
  NOP(BFC04AE8);
  JALR(BFC04AEC, ra, t0, MOVE(BFC04AF0, a0, s0));
XL_BLOCK(BFC04AF4)
  SW(BFC04AF4, zero, BIOS_FD(mode), s0);
  BNE(BFC04AF8, v0, zero, BFC04B08, NOP(BFC04AFC));
XL_BLOCK(BFC04B00)
  B(BFC04B00, BFC04B14, LW(BFC04B04, v0, 24, sp));
XL_BLOCK(BFC04B08)
  LW(BFC04B08, v1, BIOS_FD(error), s0);
XL_BLOCK(BFC04B0C)
  LI(BFC04B0C, v0, -1);
  SW(BFC04B10, v1, BiosFileLastError, zero);
XL_BLOCK(BFC04B14)
  LW(BFC04B14, ra, 20, sp);
  LW(BFC04B18, s0, 16, sp);
  JR(BFC04B1C, ra, ADDIU(BFC04B20, sp, sp, 24));
XL_END
