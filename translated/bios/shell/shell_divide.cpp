// The shell's fixed-point division a0 x 2^24 / a1 by a 64-bit restoring
// division on the magnitudes: t1:t2 the dividend, t3:t4 the divisor, t5:t6
// the quotient bit, t0 the sign. A zero divisor traps in the division of
// the high word.
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(1FC0CB20, 2, (BFC0CB28, 2), (BFC0CB30, 2), (BFC0CB38, 2), (BFC0CB40, 4), (BFC0CB50, 3),
           (BFC0CB5C, 1), (BFC0CB60, 1), (BFC0CB64, 5), (BFC0CB78, 2), (BFC0CB80, 3), (BFC0CB8C, 2),
           (BFC0CB94, 2), (BFC0CB9C, 9), (BFC0CBC0, 3), (BFC0CBCC, 2), (BFC0CBD4, 2), (BFC0CBDC, 5),
           (BFC0CBF0, 11), (BFC0CC1C, 4))
XL_BLOCK(80032620)
  BGEZ(80032620, a0, 80032630, LI(80032624, t0, 1));
XL_BLOCK(80032628)
  SUBU(80032628, a0, zero, a0);
  LI(8003262C, t0, -1);
XL_BLOCK(80032630) // the high word after the negation: -2^31 gives 0xFF800000
  BGEZ(80032630, a1, 80032640, SRA(80032634, t1, a0, 8));
XL_BLOCK(80032638)
  SUBU(80032638, a1, zero, a1);
  SUBU(8003263C, t0, zero, t0);
XL_BLOCK(80032640)
  SLL(80032640, t2, a0, 24);
  SLTU(80032644, v0, t1, a1);
  BNE(80032648, v0, zero, 80032664, NOP(8003264C));
XL_BLOCK(80032650) // its quotient would only reach bits above 31: keep the remainder
  DIVU(80032650, t1, a1);
  BNE(80032654, a1, zero, 80032660, NOP(80032658));
XL_BLOCK(8003265C)
  BREAK(8003265C, 0x1C00);
XL_BLOCK(80032660)
  MFHI(80032660, t1);
XL_BLOCK(80032664)
  MOVE(80032664, t3, zero);
  MOVE(80032668, t4, a1);
  MOVE(8003266C, t5, zero);
  LI(80032670, t6, 1);
  MOVE(80032674, v0, zero);
XL_BLOCK(80032678) // raise the divisor while bit 63 is clear and it is below the dividend
  BLTZ(80032678, t3, 800326C0, NOP(8003267C));
XL_BLOCK(80032680)
  SLTU(80032680, v1, t3, t1);
  BNE(80032684, v1, zero, 8003269C, NOP(80032688));
XL_BLOCK(8003268C)
  BNE(8003268C, t3, t1, 800326C0, SLTU(80032690, v1, t4, t2));
XL_BLOCK(80032694)
  BEQ(80032694, v1, zero, 800326C0, NOP(80032698));
XL_BLOCK(8003269C)
  SRL(8003269C, v1, t4, 31);
  SLL(800326A0, t3, t3, 1);
  OR(800326A4, t3, t3, v1);
  SLL(800326A8, t4, t4, 1);
  SRL(800326AC, v1, t6, 31);
  SLL(800326B0, t5, t5, 1);
  OR(800326B4, t5, t5, v1);
  B(800326B8, 80032678, SLL(800326BC, t6, t6, 1));
XL_BLOCK(800326C0) // subtract where the dividend is at or above the divisor
  SLTU(800326C0, v1, t1, t3);
  BNE(800326C4, v1, zero, 800326F0, NOP(800326C8));
XL_BLOCK(800326CC)
  BNE(800326CC, t1, t3, 800326DC, SLTU(800326D0, v1, t2, t4));
XL_BLOCK(800326D4)
  BNE(800326D4, v1, zero, 800326F0, NOP(800326D8));
XL_BLOCK(800326DC)
  SUBU(800326DC, t1, t1, t3);
  SLTU(800326E0, v1, t2, t4);
  SUBU(800326E4, t1, t1, v1);
  SUBU(800326E8, t2, t2, t4);
  ADDU(800326EC, v0, v0, t6);
XL_BLOCK(800326F0) // then the divisor and the bit one place down
  SLL(800326F0, v1, t3, 31);
  SRL(800326F4, t4, t4, 1);
  OR(800326F8, t4, t4, v1);
  SRL(800326FC, t3, t3, 1);
  SLL(80032700, v1, t5, 31);
  SRL(80032704, t6, t6, 1);
  OR(80032708, t6, t6, v1);
  SRL(8003270C, t5, t5, 1);
  OR(80032710, v1, t5, t6);
  BNE(80032714, v1, zero, 800326C0, NOP(80032718));
XL_BLOCK(8003271C)
  MULT(8003271C, v0, t0);
  MFLO(80032720, v0);
  JR(80032724, ra, NOP(80032728));
XL_END
