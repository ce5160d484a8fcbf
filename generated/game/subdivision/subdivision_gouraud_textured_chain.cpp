// The gouraud textured triangle's level chain: near test and the four screen
// edge tests, the same steps as the flat chain's at this kind's addresses.
// They hand over in registers (t0-t2 corners, t9 the screen offset, v0/v1
// the half sizes, t4-t6 the corner values, t8 the level count less one).
#include "generated/game/guest_game.h"
#include "generated/kit/xl_kit.h"

// Head: the node's corners, dropped when all three are nearer than H / 2.
XL_GAME_FN(8010E6D4, 10, (8010E6FC, 3), (8010E708, 3), (8010E714, 2))
XL_BLOCK(8010E6D4)
  LW(8010E6D4, t0, 72, a3);
  LW(8010E6D8, t1, 76, a3);
  LW(8010E6DC, t2, 80, a3);
  CFC2(8010E6E0, t9, H);
  LW(8010E6E4, t8, 0, a1); // level_count, for the split stage's range test
  LW(8010E6E8, t4, 20, t0);
  SRA(8010E6EC, t9, t9, 1);
  SLTU(8010E6F0, at, t4, t9);
  BEQ(8010E6F4, at, zero, 8010E71C, LW(8010E6F8, t5, 20, t1));
XL_BLOCK(8010E6FC)
  SLTU(8010E6FC, at, t5, t9);
  BEQ(8010E700, at, zero, 8010E71C, LW(8010E704, t6, 20, t2));
XL_BLOCK(8010E708)
  SLTU(8010E708, at, t6, t9);
  BEQ(8010E70C, at, zero, 8010E71C, NOP(8010E710));
XL_BLOCK(8010E714)
  JR(8010E714, ra, MOVE(8010E718, v0, a0));
XL_END

// Right edge: half sizes, then all three screen x beyond (OFX >> 16) + w / 2.
XL_GAME_FN(8010E71C, 14, (8010E754, 2), (8010E75C, 2), (8010E764, 2))
XL_BLOCK(8010E71C)
  CFC2(8010E71C, t9, OFX);
  LW(8010E720, v0, 4, a1);
  LW(8010E724, v1, 8, a1);
  ADDIU(8010E728, t8, t8, -1);
  SRA(8010E72C, t9, t9, 16);
  SRL(8010E730, v0, v0, 1);
  SRL(8010E734, v1, v1, 1);
  ADDU(8010E738, t7, t9, v0);
  LH(8010E73C, t4, 16, t0);
  LH(8010E740, t5, 16, t1);
  LH(8010E744, t6, 16, t2);
  SLT(8010E748, at, t7, t4);
  BEQ(8010E74C, at, zero, 8010E76C, SLT(8010E750, at, t7, t5));
XL_BLOCK(8010E754)
  BEQ(8010E754, at, zero, 8010E76C, SLT(8010E758, at, t7, t6));
XL_BLOCK(8010E75C)
  BEQ(8010E75C, at, zero, 8010E76C, NOP(8010E760));
XL_BLOCK(8010E764)
  JR(8010E764, ra, MOVE(8010E768, v0, a0));
XL_END

// Left edge: all three screen x below (OFX >> 16) - w / 2.
XL_GAME_FN(8010E76C, 5, (8010E780, 2), (8010E788, 2), (8010E790, 2))
XL_BLOCK(8010E76C)
  SUBU(8010E76C, t7, t9, v0);
  NOP(8010E770);
  SLT(8010E774, at, t4, t7);
  BEQ(8010E778, at, zero, 8010E798, SLT(8010E77C, at, t5, t7));
XL_BLOCK(8010E780)
  BEQ(8010E780, at, zero, 8010E798, SLT(8010E784, at, t6, t7));
XL_BLOCK(8010E788)
  BEQ(8010E788, at, zero, 8010E798, NOP(8010E78C));
XL_BLOCK(8010E790)
  JR(8010E790, ra, MOVE(8010E794, v0, a0));
XL_END

// Bottom edge: all three screen y beyond (OFY >> 16) + h / 2.
XL_GAME_FN(8010E798, 10, (8010E7C0, 2), (8010E7C8, 2), (8010E7D0, 2))
XL_BLOCK(8010E798)
  CFC2(8010E798, t9, OFY);
  NOP(8010E79C);
  SRA(8010E7A0, t9, t9, 16);
  ADDU(8010E7A4, t7, t9, v1);
  LH(8010E7A8, t4, 18, t0);
  LH(8010E7AC, t5, 18, t1);
  LH(8010E7B0, t6, 18, t2);
  SLT(8010E7B4, at, t7, t4);
  BEQ(8010E7B8, at, zero, 8010E7D8, SLT(8010E7BC, at, t7, t5));
XL_BLOCK(8010E7C0)
  BEQ(8010E7C0, at, zero, 8010E7D8, SLT(8010E7C4, at, t7, t6));
XL_BLOCK(8010E7C8)
  BEQ(8010E7C8, at, zero, 8010E7D8, NOP(8010E7CC));
XL_BLOCK(8010E7D0)
  JR(8010E7D0, ra, MOVE(8010E7D4, v0, a0));
XL_END

// Top edge: all three screen y below (OFY >> 16) - h / 2.
XL_GAME_FN(8010E7D8, 5, (8010E7EC, 2), (8010E7F4, 2), (8010E7FC, 2))
XL_BLOCK(8010E7D8)
  SUBU(8010E7D8, t7, t9, v1);
  NOP(8010E7DC);
  SLT(8010E7E0, at, t4, t7);
  BEQ(8010E7E4, at, zero, 8010E804, SLT(8010E7E8, at, t5, t7));
XL_BLOCK(8010E7EC)
  BEQ(8010E7EC, at, zero, 8010E804, SLT(8010E7F0, at, t6, t7));
XL_BLOCK(8010E7F4)
  BEQ(8010E7F4, at, zero, 8010E804, NOP(8010E7F8));
XL_BLOCK(8010E7FC)
  JR(8010E7FC, ra, MOVE(8010E800, v0, a0));
XL_END
