// The card device path, the card layer's four kernel-call stubs and the
// new-card acknowledgement.
#include "translated/kit/xl_kit.h"

// The six-byte device name of channel a0 into the buffer at a1 (any
// alignment): channel / 16 and channel % 16 as digits at bytes 2 and 3.
XL_GAME_FN(80127630, 13, (80127664, 1), (80127668, 9))
XL_BLOCK(80127630)
  LUI(80127630, v0, 0x800E);
  ADDIU(80127634, v0, v0, 0x3088);
  LWL(80127638, v1, 3, v0);
  LWR(8012763C, v1, 0, v0);
  LBU(80127640, t0, 4, v0);
  LBU(80127644, t1, 5, v0);
  NOP(80127648);
  SWL(8012764C, v1, 3, a1);
  SWR(80127650, v1, 0, a1);
  SB(80127654, t0, 4, a1);
  SB(80127658, t1, 5, a1);
  BGEZ(8012765C, a0, 80127668, MOVE(80127660, v0, a0));
XL_BLOCK(80127664)
  ADDIU(80127664, v0, a0, 15);
XL_BLOCK(80127668) // positive
  SRA(80127668, v0, v0, 4);
  SLL(8012766C, v1, v0, 4);
  SUBU(80127670, v1, a0, v1);
  ADDIU(80127674, v0, v0, 0x30);
  SB(80127678, v0, 2, a1);
  ADDIU(8012767C, v1, v1, 0x30);
  SB(80127680, v1, 3, a1);
  JR(80127684, ra, NOP(80127688));
XL_END

// Card-state query of channel a0: A0 ABh.
XL_GAME_FN(8012768C, 3, (80127698, 1))
XL_BLOCK(8012768C)
  LI(8012768C, t2, 0xA0);
  JR(80127690, t2, LI(80127694, t1, 0xAB));
XL_BLOCK(80127698)
  NOP(80127698);
  XL_FALLS_INTO(8012769C);
XL_END

// Directory load of channel a0: A0 ACh.
XL_GAME_FN(8012769C, 3, (801276A8, 1))
XL_BLOCK(8012769C)
  LI(8012769C, t2, 0xA0);
  JR(801276A0, t2, LI(801276A4, t1, 0xAC));
XL_BLOCK(801276A8)
  NOP(801276A8);
  XL_FALLS_INTO(801276AC);
XL_END

// One sector written: B0 4Eh (channel, sector, data).
XL_GAME_FN(801276AC, 3, (801276B8, 1))
XL_BLOCK(801276AC)
  LI(801276AC, t2, 0xB0);
  JR(801276B0, t2, LI(801276B4, t1, 0x4E));
XL_BLOCK(801276B8)
  NOP(801276B8);
  XL_FALLS_INTO(801276BC);
XL_END

// The driver's new-card acknowledgement: B0 50h.
XL_GAME_FN(801276BC, 3, (801276C8, 1))
XL_BLOCK(801276BC)
  LI(801276BC, t2, 0xB0);
  JR(801276C0, t2, LI(801276C4, t1, 0x50));
XL_BLOCK(801276C8)
  NOP(801276C8);
  XL_FALLS_INTO(801276CC);
XL_END

// New-card acknowledgement of channel a0: B0 50h, then sector 63 written
// from address 0; v0 is the write's.
XL_GAME_FN(801276CC, 5, (801276E0, 4), (801276F0, 4))
XL_BLOCK(801276CC)
  ADDIU(801276CC, sp, sp, -24);
  SW(801276D0, s0, 16, sp);
  SW(801276D4, ra, 20, sp);
  JAL(801276D8, 801276BC, MOVE(801276DC, s0, a0));
XL_BLOCK(801276E0)
  MOVE(801276E0, a0, s0);
  LI(801276E4, a1, 63);
  JAL(801276E8, 801276AC, MOVE(801276EC, a2, zero));
XL_BLOCK(801276F0)
  LW(801276F0, ra, 20, sp);
  LW(801276F4, s0, 16, sp);
  JR(801276F8, ra, ADDIU(801276FC, sp, sp, 24));
XL_END
