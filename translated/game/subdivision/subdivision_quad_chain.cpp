// The flat quad's level chain: entry stub, near test and the four screen
// edge tests. The stages hand over in registers (t0-t3 corners, t4-t7 the
// corners' screen x or y, t9 the screen offset, v0/v1 the half sizes); the
// other quad kinds run the same sequence at their own addresses.
#include "translated/kit/xl_kit.h"

// Entry stub: frame 0 at depth 0, then on into the head.
XL_GAME_FN(8010EB6C, 2)
XL_BLOCK(8010EB6C)
  ADDIU(8010EB6C, a3, a1, 120);
  MOVE(8010EB70, a2, zero);
  XL_FALLS_INTO(8010EB74);
XL_END

// Head: the frame's corners, dropped when all four are nearer than H / 2.
XL_GAME_FN(8010EB74, 11, (8010EBA0, 3), (8010EBAC, 3), (8010EBB8, 3), (8010EBC4, 2))
XL_BLOCK(8010EB74)
  LW(8010EB74, t0, 120, a3);
  LW(8010EB78, t1, 124, a3);
  LW(8010EB7C, t2, 128, a3);
  LW(8010EB80, t3, 132, a3);
  CFC2(8010EB84, t8, H);
  LW(8010EB88, t4, 20, t0);
  LW(8010EB8C, t5, 20, t1);
  SRA(8010EB90, t8, t8, 1);
  SLTU(8010EB94, at, t4, t8);
  BEQ(8010EB98, at, zero, 8010EBCC, LW(8010EB9C, t6, 20, t2));
XL_BLOCK(8010EBA0)
  SLTU(8010EBA0, at, t5, t8);
  BEQ(8010EBA4, at, zero, 8010EBCC, LW(8010EBA8, t7, 20, t3));
XL_BLOCK(8010EBAC)
  SLTU(8010EBAC, at, t6, t8);
  BEQ(8010EBB0, at, zero, 8010EBCC, NOP(8010EBB4));
XL_BLOCK(8010EBB8)
  SLTU(8010EBB8, at, t7, t8);
  BEQ(8010EBBC, at, zero, 8010EBCC, NOP(8010EBC0));
XL_BLOCK(8010EBC4)
  JR(8010EBC4, ra, MOVE(8010EBC8, v0, a0));
XL_END

// Right edge: half sizes, then all four screen x beyond (OFX >> 16) + w / 2.
XL_GAME_FN(8010EBCC, 15, (8010EC08, 2), (8010EC10, 2), (8010EC18, 2), (8010EC20, 2))
XL_BLOCK(8010EBCC)
  CFC2(8010EBCC, t9, OFX);
  NOP(8010EBD0);
  LW(8010EBD4, v0, 4, a1);
  LW(8010EBD8, v1, 8, a1);
  SRA(8010EBDC, t9, t9, 16);
  SRL(8010EBE0, v0, v0, 1);
  SRL(8010EBE4, v1, v1, 1);
  ADDU(8010EBE8, t8, t9, v0);
  LH(8010EBEC, t4, 16, t0);
  LH(8010EBF0, t5, 16, t1);
  LH(8010EBF4, t6, 16, t2);
  LH(8010EBF8, t7, 16, t3);
  SLT(8010EBFC, at, t8, t4);
  BEQ(8010EC00, at, zero, 8010EC28, SLT(8010EC04, at, t8, t5));
XL_BLOCK(8010EC08)
  BEQ(8010EC08, at, zero, 8010EC28, SLT(8010EC0C, at, t8, t6));
XL_BLOCK(8010EC10)
  BEQ(8010EC10, at, zero, 8010EC28, SLT(8010EC14, at, t8, t7));
XL_BLOCK(8010EC18)
  BEQ(8010EC18, at, zero, 8010EC28, NOP(8010EC1C));
XL_BLOCK(8010EC20)
  JR(8010EC20, ra, MOVE(8010EC24, v0, a0));
XL_END

// Left edge: all four screen x below (OFX >> 16) - w / 2.
XL_GAME_FN(8010EC28, 5, (8010EC3C, 2), (8010EC44, 2), (8010EC4C, 2), (8010EC54, 2))
XL_BLOCK(8010EC28)
  SUBU(8010EC28, t8, t9, v0);
  NOP(8010EC2C);
  SLT(8010EC30, at, t4, t8);
  BEQ(8010EC34, at, zero, 8010EC5C, SLT(8010EC38, at, t5, t8));
XL_BLOCK(8010EC3C)
  BEQ(8010EC3C, at, zero, 8010EC5C, SLT(8010EC40, at, t6, t8));
XL_BLOCK(8010EC44)
  BEQ(8010EC44, at, zero, 8010EC5C, SLT(8010EC48, at, t7, t8));
XL_BLOCK(8010EC4C)
  BEQ(8010EC4C, at, zero, 8010EC5C, NOP(8010EC50));
XL_BLOCK(8010EC54)
  JR(8010EC54, ra, MOVE(8010EC58, v0, a0));
XL_END

// Bottom edge: all four screen y beyond (OFY >> 16) + h / 2.
XL_GAME_FN(8010EC5C, 11, (8010EC88, 2), (8010EC90, 2), (8010EC98, 2), (8010ECA0, 2))
XL_BLOCK(8010EC5C)
  CFC2(8010EC5C, t9, OFY);
  NOP(8010EC60);
  SRA(8010EC64, t9, t9, 16);
  ADDU(8010EC68, t8, t9, v1);
  LH(8010EC6C, t4, 18, t0);
  LH(8010EC70, t5, 18, t1);
  LH(8010EC74, t6, 18, t2);
  LH(8010EC78, t7, 18, t3);
  SLT(8010EC7C, at, t8, t4);
  BEQ(8010EC80, at, zero, 8010ECA8, SLT(8010EC84, at, t8, t5));
XL_BLOCK(8010EC88)
  BEQ(8010EC88, at, zero, 8010ECA8, SLT(8010EC8C, at, t8, t6));
XL_BLOCK(8010EC90)
  BEQ(8010EC90, at, zero, 8010ECA8, SLT(8010EC94, at, t8, t7));
XL_BLOCK(8010EC98)
  BEQ(8010EC98, at, zero, 8010ECA8, NOP(8010EC9C));
XL_BLOCK(8010ECA0)
  JR(8010ECA0, ra, MOVE(8010ECA4, v0, a0));
XL_END

// Top edge: all four screen y below (OFY >> 16) - h / 2.
XL_GAME_FN(8010ECA8, 5, (8010ECBC, 2), (8010ECC4, 2), (8010ECCC, 2), (8010ECD4, 2))
XL_BLOCK(8010ECA8)
  SUBU(8010ECA8, t8, t9, v1);
  NOP(8010ECAC);
  SLT(8010ECB0, at, t4, t8);
  BEQ(8010ECB4, at, zero, 8010ECDC, SLT(8010ECB8, at, t5, t8));
XL_BLOCK(8010ECBC)
  BEQ(8010ECBC, at, zero, 8010ECDC, SLT(8010ECC0, at, t6, t8));
XL_BLOCK(8010ECC4)
  BEQ(8010ECC4, at, zero, 8010ECDC, SLT(8010ECC8, at, t7, t8));
XL_BLOCK(8010ECCC)
  BEQ(8010ECCC, at, zero, 8010ECDC, NOP(8010ECD0));
XL_BLOCK(8010ECD4)
  JR(8010ECD4, ra, MOVE(8010ECD8, v0, a0));
XL_END
