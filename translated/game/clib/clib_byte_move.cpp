// The C library's overlapping byte move: one byte a step, ascending when the
// destination lies below the source (unsigned), descending otherwise, so an
// overlapping area ends up an exact copy. A count of 0 or below moves nothing.
#include "translated/kit/xl_kit.h"

XL_GAME_FN(80128B8C, 4, (80128B9C, 2), (80128BA4, 7), (80128BC0, 2), (80128BC8, 2), (80128BD0, 1),
           (80128BD4, 7), (80128BF0, 2))
XL_BLOCK(80128B8C)
  MOVE(80128B8C, a3, a0); // the destination cursor
  SLTU(80128B90, v0, a0, a1);
  BEQ(80128B94, v0, zero, 80128BC8, NOP(80128B98));
XL_BLOCK(80128B9C) // ascending
  BLEZ(80128B9C, a2, 80128BF0, NOP(80128BA0));
XL_BLOCK(80128BA4)
  LBU(80128BA4, v0, 0, a1);
  NOP(80128BA8);
  SB(80128BAC, v0, 0, a3);
  ADDIU(80128BB0, a1, a1, 1);
  ADDIU(80128BB4, a2, a2, -1);
  BGTZ(80128BB8, a2, 80128BA4, ADDIU(80128BBC, a3, a3, 1));
XL_BLOCK(80128BC0)
  J(80128BC0, 80128BF0, NOP(80128BC4));
XL_BLOCK(80128BC8) // descending, from count - 1 down to 0
  BLEZ(80128BC8, a2, 80128BF0, NOP(80128BCC));
XL_BLOCK(80128BD0)
  ADDIU(80128BD0, v1, a2, -1);
XL_BLOCK(80128BD4)
  ADDU(80128BD4, v0, a1, v1);
  LBU(80128BD8, a2, 0, v0);
  ADDU(80128BDC, v0, a0, v1);
  SB(80128BE0, a2, 0, v0);
  ADDIU(80128BE4, v1, v1, -1);
  BGEZ(80128BE8, v1, 80128BD4, NOP(80128BEC));
XL_BLOCK(80128BF0)
  JR(80128BF0, ra, NOP(80128BF4));
XL_END
