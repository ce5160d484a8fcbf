// The gauge-level sprite of the head-up display.
#include "translated/kit/xl_kit.h"

// a0: player. While play runs, the gauge value limited to 1000 becomes the
// shown value and picks one of 14 cells (none below 70). Frame: 24 bytes,
// s0 +16, ra +20.
XL_GAME_FN(800F29B4, 5, (800F29C8, 2), (800F29D0, 18), (800F2A18, 2), (800F2A20, 12), (800F2A50, 9),
           (800F2A74, 11), (800F2AA0, 7), (800F2ABC, 6), (800F2AD4, 4))
XL_BLOCK(800F29B4)
  ADDIU(800F29B4, sp, sp, -24);
  SW(800F29B8, s0, 16, sp);
  SW(800F29BC, ra, 20, sp);
  JAL(800F29C0, 800E6850, MOVE(800F29C4, s0, a0));
XL_BLOCK(800F29C8)
  BNE(800F29C8, v0, zero, 800F2AD4, NOP(800F29CC));
XL_BLOCK(800F29D0) // the shown value, at most 1000
  SLL(800F29D0, v0, s0, 1);
  ADDU(800F29D4, v0, v0, s0);
  SLL(800F29D8, v0, v0, 2);
  SUBU(800F29DC, v0, v0, s0);
  SLL(800F29E0, v0, v0, 2);
  SUBU(800F29E4, v0, v0, s0);
  SLL(800F29E8, v0, v0, 6); // player * 2752
  LUI(800F29EC, v1, 0x8018);
  ADDIU(800F29F0, v1, v1, -0x06A8);
  ADDU(800F29F4, v1, v1, v0);
  LHU(800F29F8, a0, 0x04D6, v1); // the gauge value
  NOP(800F29FC);
  SH(800F2A00, a0, 0x0558, v1);
  SLL(800F2A04, a0, a0, 16);
  SRA(800F2A08, a0, a0, 16);
  SLTI(800F2A0C, a0, a0, 1001);
  BNE(800F2A10, a0, zero, 800F2A20, NOP(800F2A14));
XL_BLOCK(800F2A18)
  LI(800F2A18, a0, 1000);
  SH(800F2A1C, a0, 0x0558, v1);
XL_BLOCK(800F2A20) // cell q = shown / 70
  LH(800F2A20, a0, 0x0558, v1);
  LUI(800F2A24, a1, 0x3A83);
  ORI(800F2A28, a1, a1, 0xA83B);
  MULT(800F2A2C, a0, a1);
  SRA(800F2A30, a0, a0, 31);
  MFHI(800F2A34, a1);
  SRA(800F2A38, a1, a1, 4);
  SUBU(800F2A3C, a1, a1, a0);
  SLL(800F2A40, a1, a1, 16);
  SRA(800F2A44, a1, a1, 16);
  BNE(800F2A48, a1, zero, 800F2A74, NOP(800F2A4C));
XL_BLOCK(800F2A50)
  SLL(800F2A50, a2, s0, 3);
  ADDU(800F2A54, a2, a2, s0);
  SLL(800F2A58, a2, a2, 2);
  LUI(800F2A5C, a3, 0x8018);
  ADDIU(800F2A60, a3, a3, -0x2000); // the gauge-level sprites
  ADDU(800F2A64, a2, a2, a3);
  LUI(800F2A68, v0, 0x8000);
  J(800F2A6C, 800F2AD4, SW(800F2A70, v0, 0, a2));
XL_BLOCK(800F2A74) // seven 16-texel cells a row, rows 128 and 152
  SLL(800F2A74, a2, s0, 3);
  ADDU(800F2A78, a2, a2, s0);
  SLL(800F2A7C, a2, a2, 2);
  LUI(800F2A80, a3, 0x8018);
  ADDIU(800F2A84, a3, a3, -0x2000); // the gauge-level sprites
  ADDU(800F2A88, a2, a2, a3);
  LUI(800F2A8C, v0, 0x0100);
  SW(800F2A90, v0, 0, a2);
  SLTI(800F2A94, v0, a1, 8);
  BEQ(800F2A98, v0, zero, 800F2ABC, NOP(800F2A9C));
XL_BLOCK(800F2AA0)
  ADDIU(800F2AA0, v0, a1, -1);
  SLL(800F2AA4, v0, v0, 4);
  ANDI(800F2AA8, v0, v0, 0xFF);
  SB(800F2AAC, v0, 14, a2);
  LI(800F2AB0, v0, 128);
  J(800F2AB4, 800F2AD4, SB(800F2AB8, v0, 15, a2));
XL_BLOCK(800F2ABC)
  ADDIU(800F2ABC, v0, a1, -8);
  SLL(800F2AC0, v0, v0, 4);
  ANDI(800F2AC4, v0, v0, 0xFF);
  SB(800F2AC8, v0, 14, a2);
  LI(800F2ACC, v0, 152);
  SB(800F2AD0, v0, 15, a2);
XL_BLOCK(800F2AD4)
  LW(800F2AD4, ra, 20, sp);
  LW(800F2AD8, s0, 16, sp);
  JR(800F2ADC, ra, ADDIU(800F2AE0, sp, sp, 24));
XL_END
