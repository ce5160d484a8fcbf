// The gouraud quad's level chain: entry stub, near test and the four screen
// edge tests, the flat quad's sequence at this chain's addresses (t0-t3
// corners, t4-t7 the corners' screen x or y, t9 the screen offset, v0/v1 the
// half sizes).
#include "translated/kit/xl_kit.h"

// Entry stub: frame 0 at depth 0, then on into the head.
XL_GAME_FN(8010F50C, 2)
XL_BLOCK(8010F50C)
  ADDIU(8010F50C, a3, a1, 120);
  MOVE(8010F510, a2, zero);
  XL_FALLS_INTO(8010F514);
XL_END

// Head: the frame's corners, dropped when all four are nearer than H / 2.
XL_GAME_FN(8010F514, 11, (8010F540, 3), (8010F54C, 3), (8010F558, 3), (8010F564, 2))
XL_BLOCK(8010F514)
  LW(8010F514, t0, 120, a3);
  LW(8010F518, t1, 124, a3);
  LW(8010F51C, t2, 128, a3);
  LW(8010F520, t3, 132, a3);
  CFC2(8010F524, t8, H);
  LW(8010F528, t4, 20, t0);
  LW(8010F52C, t5, 20, t1);
  SRA(8010F530, t8, t8, 1);
  SLTU(8010F534, at, t4, t8);
  BEQ(8010F538, at, zero, 8010F56C, LW(8010F53C, t6, 20, t2));
XL_BLOCK(8010F540)
  SLTU(8010F540, at, t5, t8);
  BEQ(8010F544, at, zero, 8010F56C, LW(8010F548, t7, 20, t3));
XL_BLOCK(8010F54C)
  SLTU(8010F54C, at, t6, t8);
  BEQ(8010F550, at, zero, 8010F56C, NOP(8010F554));
XL_BLOCK(8010F558)
  SLTU(8010F558, at, t7, t8);
  BEQ(8010F55C, at, zero, 8010F56C, NOP(8010F560));
XL_BLOCK(8010F564)
  JR(8010F564, ra, MOVE(8010F568, v0, a0));
XL_END

// Right edge: half sizes, then all four screen x beyond (OFX >> 16) + w / 2.
XL_GAME_FN(8010F56C, 15, (8010F5A8, 2), (8010F5B0, 2), (8010F5B8, 2), (8010F5C0, 2))
XL_BLOCK(8010F56C)
  CFC2(8010F56C, t9, OFX);
  NOP(8010F570);
  LW(8010F574, v0, 4, a1);
  LW(8010F578, v1, 8, a1);
  SRA(8010F57C, t9, t9, 16);
  SRL(8010F580, v0, v0, 1);
  SRL(8010F584, v1, v1, 1);
  ADDU(8010F588, t8, t9, v0);
  LH(8010F58C, t4, 16, t0);
  LH(8010F590, t5, 16, t1);
  LH(8010F594, t6, 16, t2);
  LH(8010F598, t7, 16, t3);
  SLT(8010F59C, at, t8, t4);
  BEQ(8010F5A0, at, zero, 8010F5C8, SLT(8010F5A4, at, t8, t5));
XL_BLOCK(8010F5A8)
  BEQ(8010F5A8, at, zero, 8010F5C8, SLT(8010F5AC, at, t8, t6));
XL_BLOCK(8010F5B0)
  BEQ(8010F5B0, at, zero, 8010F5C8, SLT(8010F5B4, at, t8, t7));
XL_BLOCK(8010F5B8)
  BEQ(8010F5B8, at, zero, 8010F5C8, NOP(8010F5BC));
XL_BLOCK(8010F5C0)
  JR(8010F5C0, ra, MOVE(8010F5C4, v0, a0));
XL_END

// Left edge: all four screen x below (OFX >> 16) - w / 2.
XL_GAME_FN(8010F5C8, 5, (8010F5DC, 2), (8010F5E4, 2), (8010F5EC, 2), (8010F5F4, 2))
XL_BLOCK(8010F5C8)
  SUBU(8010F5C8, t8, t9, v0);
  NOP(8010F5CC);
  SLT(8010F5D0, at, t4, t8);
  BEQ(8010F5D4, at, zero, 8010F5FC, SLT(8010F5D8, at, t5, t8));
XL_BLOCK(8010F5DC)
  BEQ(8010F5DC, at, zero, 8010F5FC, SLT(8010F5E0, at, t6, t8));
XL_BLOCK(8010F5E4)
  BEQ(8010F5E4, at, zero, 8010F5FC, SLT(8010F5E8, at, t7, t8));
XL_BLOCK(8010F5EC)
  BEQ(8010F5EC, at, zero, 8010F5FC, NOP(8010F5F0));
XL_BLOCK(8010F5F4)
  JR(8010F5F4, ra, MOVE(8010F5F8, v0, a0));
XL_END

// Bottom edge: all four screen y beyond (OFY >> 16) + h / 2.
XL_GAME_FN(8010F5FC, 11, (8010F628, 2), (8010F630, 2), (8010F638, 2), (8010F640, 2))
XL_BLOCK(8010F5FC)
  CFC2(8010F5FC, t9, OFY);
  NOP(8010F600);
  SRA(8010F604, t9, t9, 16);
  ADDU(8010F608, t8, t9, v1);
  LH(8010F60C, t4, 18, t0);
  LH(8010F610, t5, 18, t1);
  LH(8010F614, t6, 18, t2);
  LH(8010F618, t7, 18, t3);
  SLT(8010F61C, at, t8, t4);
  BEQ(8010F620, at, zero, 8010F648, SLT(8010F624, at, t8, t5));
XL_BLOCK(8010F628)
  BEQ(8010F628, at, zero, 8010F648, SLT(8010F62C, at, t8, t6));
XL_BLOCK(8010F630)
  BEQ(8010F630, at, zero, 8010F648, SLT(8010F634, at, t8, t7));
XL_BLOCK(8010F638)
  BEQ(8010F638, at, zero, 8010F648, NOP(8010F63C));
XL_BLOCK(8010F640)
  JR(8010F640, ra, MOVE(8010F644, v0, a0));
XL_END

// Top edge: all four screen y below (OFY >> 16) - h / 2.
XL_GAME_FN(8010F648, 5, (8010F65C, 2), (8010F664, 2), (8010F66C, 2), (8010F674, 2))
XL_BLOCK(8010F648)
  SUBU(8010F648, t8, t9, v1);
  NOP(8010F64C);
  SLT(8010F650, at, t4, t8);
  BEQ(8010F654, at, zero, 8010F67C, SLT(8010F658, at, t5, t8));
XL_BLOCK(8010F65C)
  BEQ(8010F65C, at, zero, 8010F67C, SLT(8010F660, at, t6, t8));
XL_BLOCK(8010F664)
  BEQ(8010F664, at, zero, 8010F67C, SLT(8010F668, at, t7, t8));
XL_BLOCK(8010F66C)
  BEQ(8010F66C, at, zero, 8010F67C, NOP(8010F670));
XL_BLOCK(8010F674)
  JR(8010F674, ra, MOVE(8010F678, v0, a0));
XL_END
