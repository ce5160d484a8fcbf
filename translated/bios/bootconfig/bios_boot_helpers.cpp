// The start-up's helpers around the boot configuration: the blank test,
// the private bounded compare, the SPU volume silence, the fatal start-up
// error, the private string copy and append, and the program-start wrapper.
#include "translated/kit/xl_kit.h"

// Blank test: 1 for 32 and 9-13, else 0; a0 comes back less 9 unless it
// was 32.
XL_BIOS_FN(1FC0699C, 3, (BFC069A8, 2), (BFC069B0, 2))
XL_BLOCK(BFC0699C)
  LI(BFC0699C, v1, 32);
  BEQ(BFC069A0, a0, v1, BFC069B0, LI(BFC069A4, v0, 1));
XL_BLOCK(BFC069A8)
  ADDIU(BFC069A8, a0, a0, -9);
  SLTIU(BFC069AC, v0, a0, 5);
XL_BLOCK(BFC069B0)
  JR(BFC069B0, ra, NOP(BFC069B4));
XL_END

// Bounded compare of a0 and a1 over a2 bytes: 0 when equal (or both end
// equal before), else a0's byte less a1's, both sign-extended. Keeps a0-a2.
XL_BIOS_FN(1FC069B8, 1, (BFC069BC, 2), (BFC069C4, 2), (BFC069CC, 6), (BFC069E4, 2), (BFC069EC, 2))
XL_BLOCK(BFC069B8)
  MOVE(BFC069B8, t0, zero);
XL_BLOCK(BFC069BC)
  BEQ(BFC069BC, t0, a2, BFC069EC, MOVE(BFC069C0, v0, zero));
XL_BLOCK(BFC069C4)
  ADDU(BFC069C4, t1, a0, t0);
  ADDU(BFC069C8, t2, a1, t0);
XL_BLOCK(BFC069CC)
  LB(BFC069CC, t1, 0, t1);
  LB(BFC069D0, t2, 0, t2);
  ADDIU(BFC069D4, t0, t0, 1);
  SUBU(BFC069D8, v0, t1, t2);
  BNE(BFC069DC, t1, t2, BFC069EC, NOP(BFC069E0));
XL_BLOCK(BFC069E4) // equal: on unless both ended
  BNE(BFC069E4, t1, zero, BFC069BC, NOP(BFC069E8));
XL_BLOCK(BFC069EC)
  JR(BFC069EC, ra, NOP(BFC069F0));
XL_END

// SPU volume silence: reverb right and left, then main right and left.
XL_BIOS_FN(1FC069F4, 7)
XL_BLOCK(BFC069F4)
  LUI(BFC069F4, v0, 0x1F80);
  SH(BFC069F8, zero, 0x1D86, v0);
  SH(BFC069FC, zero, 0x1D84, v0);
  SH(BFC06A00, zero, 0x1D82, v0);
  SH(BFC06A04, zero, 0x1D80, v0);
  JR(BFC06A08, ra, NOP(BFC06A0C));
XL_END

// Fatal start-up error with the code in a0: POST code 0x0F, then A0
// function A1h with 0x42 and the code, which does not come back.
XL_BIOS_FN(1FC06A10, 10)
XL_BLOCK(BFC06A10)
  ADDIU(BFC06A10, sp, sp, -24);
  SW(BFC06A14, ra, 20, sp);
  MOVE(BFC06A18, a1, a0);
  LUI(BFC06A1C, v0, 0xBF80);
  LI(BFC06A20, v1, 0x0F);
  SB(BFC06A24, v1, 0x2041, v0);
  LI(BFC06A28, t2, 0xA0);
  LI(BFC06A2C, a0, 0x42);
  JALR(BFC06A30, ra, t2, LI(BFC06A34, t1, 0xA1));
XL_END

// String copy a1 to a0, NUL included; gives the NUL.
XL_BIOS_FN(1FC06A8C, 5, (BFC06AA0, 2))
XL_BLOCK(BFC06A8C)
  LB(BFC06A8C, v0, 0, a1);
  ADDIU(BFC06A90, a1, a1, 1);
  ADDIU(BFC06A94, a0, a0, 1);
  BNE(BFC06A98, v0, zero, BFC06A8C, SB(BFC06A9C, v0, -1, a0));
XL_BLOCK(BFC06AA0)
  JR(BFC06AA0, ra, NOP(BFC06AA4));
XL_END

// String append a1 to a0; gives the NUL.
XL_BIOS_FN(1FC06AA8, 4, (BFC06AB8, 4), (BFC06AC8, 2), (BFC06AD0, 2), (BFC06AD8, 3))
XL_BLOCK(BFC06AA8)
  LB(BFC06AA8, v0, 0, a0);
  NOP(BFC06AAC);
  BNE(BFC06AB0, v0, zero, BFC06AD8, NOP(BFC06AB4));
XL_BLOCK(BFC06AB8) // at a0's NUL: copy up to and with a1's
  LB(BFC06AB8, v0, 0, a1);
  ADDIU(BFC06ABC, a1, a1, 1);
  BEQ(BFC06AC0, v0, zero, BFC06AD0, SB(BFC06AC4, v0, 0, a0));
XL_BLOCK(BFC06AC8)
  B(BFC06AC8, BFC06AB8, ADDIU(BFC06ACC, a0, a0, 1));
XL_BLOCK(BFC06AD0)
  JR(BFC06AD0, ra, NOP(BFC06AD4));
XL_BLOCK(BFC06AD8)
  ADDIU(BFC06AD8, a0, a0, 1);
  J(BFC06ADC, BFC06AA8, NOP(BFC06AE0));
XL_END

// Program start (BiosExecInfo a0, a1, a2 passed on): out of the critical
// section and back in, the display on (GP1 03h), then a jump to the
// executable start.
XL_BIOS_FN(1FC06C54, 10)
XL_BLOCK(BFC06C54)
  MOVE(BFC06C54, t0, a0);
  LI(BFC06C58, a0, 2);
  SYSCALL(BFC06C5C, 0);
  LI(BFC06C60, a0, 1);
  SYSCALL(BFC06C64, 0);
  LUI(BFC06C68, v0, 0x1F80);
  LUI(BFC06C6C, v1, 0x0300);
  SW(BFC06C70, v1, 0x1814, v0);
  J(BFC06C74, BFC06634, MOVE(BFC06C78, a0, t0));
XL_END
