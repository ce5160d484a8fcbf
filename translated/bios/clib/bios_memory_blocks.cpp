// Block copy, clear and compare: argument tests in front of the byte
// helpers.
#include "translated/kit/xl_kit.h"

// Block copy from a0 to a1: 0 for a null source, nothing for a negative count; v0 = a0.
XL_BIOS_FN(1FC0604C, 5, (BFC06060, 2), (BFC06068, 2), (BFC06070, 5))
XL_BLOCK(BFC0604C)
  ADDIU(BFC0604C, sp, sp, -24);
  SW(BFC06050, s0, 16, sp);
  SW(BFC06054, ra, 20, sp);
  BEQ(BFC06058, a0, zero, BFC06070, MOVE(BFC0605C, s0, a0));
XL_BLOCK(BFC06060)
  BLTZ(BFC06060, a2, BFC06070, MOVE(BFC06064, a0, a1));
XL_BLOCK(BFC06068)
  JAL(BFC06068, BFC085D8, MOVE(BFC0606C, a1, s0));
XL_BLOCK(BFC06070)
  MOVE(BFC06070, v0, s0);
  LW(BFC06074, ra, 20, sp);
  LW(BFC06078, s0, 16, sp);
  JR(BFC0607C, ra, ADDIU(BFC06080, sp, sp, 24));
XL_END

// Block clear: 0 for a null block or a count of 0 or below, else v0 = a0.
XL_BIOS_FN(1FC06084, 5, (BFC06098, 2), (BFC060A0, 2), (BFC060A8, 5), (BFC060BC, 2))
XL_BLOCK(BFC06084)
  ADDIU(BFC06084, sp, sp, -24);
  SW(BFC06088, s0, 16, sp);
  SW(BFC0608C, ra, 20, sp);
  BEQ(BFC06090, a0, zero, BFC060BC, MOVE(BFC06094, s0, a0));
XL_BLOCK(BFC06098)
  BLEZ(BFC06098, a1, BFC060BC, MOVE(BFC0609C, a2, a1));
XL_BLOCK(BFC060A0)
  JAL(BFC060A0, BFC086C4, MOVE(BFC060A4, a1, zero));
XL_BLOCK(BFC060A8)
  MOVE(BFC060A8, v0, s0);
  LW(BFC060AC, ra, 20, sp);
  LW(BFC060B0, s0, 16, sp);
  JR(BFC060B4, ra, ADDIU(BFC060B8, sp, sp, 24));
XL_BLOCK(BFC060BC)
  B(BFC060BC, BFC060A8, MOVE(BFC060C0, s0, zero));
XL_END

// Block compare: 0 when either block is null, else the byte compare's answer (a tail jump).
XL_BIOS_FN(1FC060C4, 2, (BFC060CC, 2), (BFC060D4, 2), (BFC060DC, 2))
XL_BLOCK(BFC060C4)
  BEQ(BFC060C4, a0, zero, BFC060D4, NOP(BFC060C8));
XL_BLOCK(BFC060CC)
  BNE(BFC060CC, a1, zero, BFC060DC, NOP(BFC060D0));
XL_BLOCK(BFC060D4)
  JR(BFC060D4, ra, MOVE(BFC060D8, v0, zero));
XL_BLOCK(BFC060DC)
  J(BFC060DC, BFC08674, NOP(BFC060E0));
XL_END
