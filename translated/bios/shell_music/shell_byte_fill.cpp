// The shell's byte fill: a2 bytes from a0 on get a1's low byte, one store at
// a time going up; v0 = a0.
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(1FC0B160, 4, (BFC0B170, 4), (BFC0B180, 2))
XL_BLOCK(80030C60)
  MOVE(80030C60, v0, a0);
  ADDU(80030C64, a2, a0, a2);
  BEQ(80030C68, a0, a2, 80030C80, NOP(80030C6C));
XL_BLOCK(80030C70)
  SB(80030C70, a1, 0, a0);
  ADDIU(80030C74, a0, a0, 1);
  BNE(80030C78, a0, a2, 80030C70, NOP(80030C7C));
XL_BLOCK(80030C80)
  JR(80030C80, ra, LUI(80030C84, t0, 0x1F80)); // the slot is the sector fetch's first instruction
XL_END

