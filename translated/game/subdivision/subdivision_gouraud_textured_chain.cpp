// The gouraud textured triangle's level chain: near test and the four screen
// edge tests, the flat textured chain's instructions at this kind's
// addresses. They hand over in registers (t0-t2 corners, t9 the screen
// offset, v0/v1 the half sizes, t4-t6 the corners' screen x or y).
#include "translated/kit/xl_kit.h"

// Head: corner depths against H / 2, unsigned. A level count outside 1..7
// would recurse through the scratchpad without end: it draws nothing.
XL_GAME_FN(8010E6D4, 11, (8010E700, 3), (8010E70C, 2), (8010E714, 2))
XL_BLOCK(8010E6D4)
  XL_GUARD_WORD_OUTSIDE(8010E714, 0, a1, 1, 7);
  CFC2(8010E6D4, t9, H);
  LW(8010E6D8, t0, 72, a3);
  LW(8010E6DC, t1, 76, a3);
  LW(8010E6E0, t2, 80, a3);
  SRA(8010E6E4, t9, t9, 1);
  LW(8010E6E8, t4, 20, t0);
  LW(8010E6EC, t5, 20, t1);
  LW(8010E6F0, t6, 20, t2);
  SLTU(8010E6F4, at, t4, t9);
  BEQ(8010E6F8, at, zero, 8010E71C, NOP(8010E6FC));
XL_BLOCK(8010E700)
  SLTU(8010E700, at, t5, t9);
  BEQ(8010E704, at, zero, 8010E71C, SLTU(8010E708, at, t6, t9));
XL_BLOCK(8010E70C)
  BEQ(8010E70C, at, zero, 8010E71C, NOP(8010E710));
XL_BLOCK(8010E714) // all three too near
  JR(8010E714, ra, MOVE(8010E718, v0, a0));
XL_END

// Right edge: OFX >> 16 plus half the clip width; also the half sizes.
XL_GAME_FN(8010E71C, 13, (8010E750, 3), (8010E75C, 2), (8010E764, 2))
XL_BLOCK(8010E71C)
  CFC2(8010E71C, t9, OFX);
  LW(8010E720, v0, 4, a1);
  LW(8010E724, v1, 8, a1);
  LH(8010E728, t4, 16, t0);
  SRA(8010E72C, t9, t9, 16);
  SRL(8010E730, v0, v0, 1);
  SRL(8010E734, v1, v1, 1);
  LH(8010E738, t5, 16, t1);
  LH(8010E73C, t6, 16, t2);
  ADDU(8010E740, t7, t9, v0);
  SLT(8010E744, at, t7, t4);
  BEQ(8010E748, at, zero, 8010E76C, NOP(8010E74C));
XL_BLOCK(8010E750)
  SLT(8010E750, at, t7, t5);
  BEQ(8010E754, at, zero, 8010E76C, SLT(8010E758, at, t7, t6));
XL_BLOCK(8010E75C)
  BEQ(8010E75C, at, zero, 8010E76C, NOP(8010E760));
XL_BLOCK(8010E764) // all three right of it
  JR(8010E764, ra, MOVE(8010E768, v0, a0));
XL_END

// Left edge: OFX >> 16 minus half the clip width.
XL_GAME_FN(8010E76C, 4, (8010E77C, 3), (8010E788, 2), (8010E790, 2))
XL_BLOCK(8010E76C)
  SUBU(8010E76C, t7, t9, v0);
  SLT(8010E770, at, t4, t7);
  BEQ(8010E774, at, zero, 8010E798, NOP(8010E778));
XL_BLOCK(8010E77C)
  SLT(8010E77C, at, t5, t7);
  BEQ(8010E780, at, zero, 8010E798, SLT(8010E784, at, t6, t7));
XL_BLOCK(8010E788)
  BEQ(8010E788, at, zero, 8010E798, NOP(8010E78C));
XL_BLOCK(8010E790) // all three left of it
  JR(8010E790, ra, MOVE(8010E794, v0, a0));
XL_END

// Bottom edge: OFY >> 16 plus half the clip height.
XL_GAME_FN(8010E798, 9, (8010E7BC, 3), (8010E7C8, 2), (8010E7D0, 2))
XL_BLOCK(8010E798)
  CFC2(8010E798, t9, OFY);
  LH(8010E79C, t4, 18, t0);
  LH(8010E7A0, t5, 18, t1);
  LH(8010E7A4, t6, 18, t2);
  SRA(8010E7A8, t9, t9, 16);
  ADDU(8010E7AC, t7, t9, v1);
  SLT(8010E7B0, at, t7, t4);
  BEQ(8010E7B4, at, zero, 8010E7D8, NOP(8010E7B8));
XL_BLOCK(8010E7BC)
  SLT(8010E7BC, at, t7, t5);
  BEQ(8010E7C0, at, zero, 8010E7D8, SLT(8010E7C4, at, t7, t6));
XL_BLOCK(8010E7C8)
  BEQ(8010E7C8, at, zero, 8010E7D8, NOP(8010E7CC));
XL_BLOCK(8010E7D0) // all three below it
  JR(8010E7D0, ra, MOVE(8010E7D4, v0, a0));
XL_END

// Top edge: OFY >> 16 minus half the clip height.
XL_GAME_FN(8010E7D8, 4, (8010E7E8, 3), (8010E7F4, 2), (8010E7FC, 2))
XL_BLOCK(8010E7D8)
  SUBU(8010E7D8, t7, t9, v1);
  SLT(8010E7DC, at, t4, t7);
  BEQ(8010E7E0, at, zero, 8010E804, NOP(8010E7E4));
XL_BLOCK(8010E7E8)
  SLT(8010E7E8, at, t5, t7);
  BEQ(8010E7EC, at, zero, 8010E804, SLT(8010E7F0, at, t6, t7));
XL_BLOCK(8010E7F4)
  BEQ(8010E7F4, at, zero, 8010E804, NOP(8010E7F8));
XL_BLOCK(8010E7FC) // all three above it
  JR(8010E7FC, ra, MOVE(8010E800, v0, a0));
XL_END
