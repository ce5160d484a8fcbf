// The two routines the card library copies into kernel RAM (they run there,
// as the patched kernel code reaches them) and the jump stub it writes into
// the kernel's exception handling.
#include "translated/kit/xl_kit.h"

// SIO0 control: the half-word at v1 + 10 ORed with v0 and bits 1 and 4,
// then 40 passes of delay.
XL_GAME_FN(80127FDC, 6, (80127FF4, 3), (80128000, 2))
XL_BLOCK(80127FDC)
  LHU(80127FDC, t7, 10, v1);
  NOP(80127FE0);
  OR(80127FE4, t8, t7, v0);
  ORI(80127FE8, t9, t8, 0x12);
  SH(80127FEC, t9, 10, v1);
  LI(80127FF0, t0, 40);
XL_BLOCK(80127FF4) // delay
  ADDIU(80127FF4, t0, t0, -1);
  BNE(80127FF8, t0, zero, 80127FF4, NOP(80127FFC));
XL_BLOCK(80128000)
  JR(80128000, ra, NOP(80128004));
XL_END

// Interrupt wait: with SIO0's mask bit (v1 + 0x1074) clear it returns to
// the patched routine's caller; else it waits for SIO0 status bit 7 to
// clear and goes on at the address kept at 0xDFFC.
XL_GAME_FN(80128008, 5, (8012801C, 2), (80128024, 5), (80128038, 5))
XL_BLOCK(80128008)
  LW(80128008, v0, 0x1074, v1);
  NOP(8012800C);
  ANDI(80128010, v0, v0, 0x80);
  BNE(80128014, v0, zero, 80128024, NOP(80128018));
XL_BLOCK(8012801C)
  JR(8012801C, ra, NOP(80128020));
XL_BLOCK(80128024) // busy
  LW(80128024, v0, 0x1044, v1);
  NOP(80128028);
  ANDI(8012802C, v0, v0, 0x80);
  BNE(80128030, v0, zero, 80128024, NOP(80128034));
XL_BLOCK(80128038)
  LUI(80128038, v0, 1);
  LW(8012803C, v0, -0x2004, v0);
  NOP(80128040);
  JR(80128044, v0, NOP(80128048));
XL_END

// Jump stub: to the interrupt-wait copy through the uncached mirror.
XL_GAME_FN(8012804C, 4)
XL_BLOCK(8012804C)
  LUI(8012804C, v0, 0xA001);
  ADDIU(80128050, v0, v0, -0x2054);
  JR(80128054, v0, NOP(80128058));
XL_END
