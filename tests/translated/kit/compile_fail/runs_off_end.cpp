// The return of the last block left out: its path runs off the end.
// expect: the last block runs off the end of its function
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(1FC08338, 1, (BFC0833C, 4), (BFC0834C, 2), (BFC08354, 3))
XL_BLOCK(BFC08338)
  LUI(BFC08338, v1, 0x1F80);
XL_BLOCK(BFC0833C)
  LB(BFC0833C, v0, 0, a0);
  NOP(BFC08340);
  BNE(BFC08344, v0, zero, BFC08354, ADDIU(BFC08348, a0, a0, 1));
XL_BLOCK(BFC0834C)
  JR(BFC0834C, ra, NOP(BFC08350));
XL_BLOCK(BFC08354)
  SB(BFC08354, v0, 0x2080, v1);
  NOP(BFC08358);
  NOP(BFC0835C);
XL_END
