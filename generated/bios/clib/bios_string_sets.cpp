// Scans of a string against a set of characters.
#include "generated/bios/guest_bios_clib.h"
#include "generated/kit/xl_kit.h"

// The first byte of a0 that occurs in the set a1, or 0; a1 and a3 are kept (the tokenizer keeps its start in a3).
XL_BIOS_FN(1FC05F08, 1, (BFC05F0C, 4), (BFC05F1C, 1), (BFC05F20, 2), (BFC05F28, 2), (BFC05F30, 4), (BFC05F40, 2))
XL_BLOCK(BFC05F08)
  MOVE(BFC05F08, v0, a0);
XL_BLOCK(BFC05F0C)
  LB(BFC05F0C, v1, 0, v0);
  ADDIU(BFC05F10, a2, a1, -1);
  BEQ(BFC05F14, v1, zero, BFC05F30, LB(BFC05F18, a0, 0, a1)); // the set's first byte
XL_BLOCK(BFC05F1C)
  ADDIU(BFC05F1C, a2, a2, 1);
XL_BLOCK(BFC05F20)
  BEQ(BFC05F20, a0, zero, BFC05F40, NOP(BFC05F24));
XL_BLOCK(BFC05F28)
  BNE(BFC05F28, a0, v1, BFC05F1C, LB(BFC05F2C, a0, 1, a2));
XL_BLOCK(BFC05F30)
  SLTU(BFC05F30, a2, zero, v1); // v0 when found, 0 at the NUL
  SUBU(BFC05F34, a2, zero, a2);
  JR(BFC05F38, ra, AND(BFC05F3C, v0, v0, a2));
XL_BLOCK(BFC05F40)
  B(BFC05F40, BFC05F0C, ADDIU(BFC05F44, v0, v0, 1));
XL_END
