// The gouraud textured quad's level chain: entry stub, near test and the
// four screen edge tests, the flat quad's sequence at this chain's own
// addresses. The stages hand over in registers (t0-t3 corners, t4-t7 the
// corners' screen x or y, t9 the screen offset, v0/v1 the half sizes).
#include "translated/kit/xl_kit.h"

// Entry stub: frame 0 at depth 0, then on into the head.
XL_GAME_FN(8010FA5C, 2)
XL_BLOCK(8010FA5C)
  ADDIU(8010FA5C, a3, a1, 120);
  MOVE(8010FA60, a2, zero);
  XL_FALLS_INTO(8010FA64);
XL_END

// Head: the frame's corners, dropped when all four are nearer than H / 2.
XL_GAME_FN(8010FA64, 11, (8010FA90, 3), (8010FA9C, 3), (8010FAA8, 3), (8010FAB4, 2))
XL_BLOCK(8010FA64)
  LW(8010FA64, t0, 120, a3);
  LW(8010FA68, t1, 124, a3);
  LW(8010FA6C, t2, 128, a3);
  LW(8010FA70, t3, 132, a3);
  CFC2(8010FA74, t8, H);
  LW(8010FA78, t4, 20, t0);
  LW(8010FA7C, t5, 20, t1);
  SRA(8010FA80, t8, t8, 1);
  SLTU(8010FA84, at, t4, t8);
  BEQ(8010FA88, at, zero, 8010FABC, LW(8010FA8C, t6, 20, t2));
XL_BLOCK(8010FA90)
  SLTU(8010FA90, at, t5, t8);
  BEQ(8010FA94, at, zero, 8010FABC, LW(8010FA98, t7, 20, t3));
XL_BLOCK(8010FA9C)
  SLTU(8010FA9C, at, t6, t8);
  BEQ(8010FAA0, at, zero, 8010FABC, NOP(8010FAA4));
XL_BLOCK(8010FAA8)
  SLTU(8010FAA8, at, t7, t8);
  BEQ(8010FAAC, at, zero, 8010FABC, NOP(8010FAB0));
XL_BLOCK(8010FAB4)
  JR(8010FAB4, ra, MOVE(8010FAB8, v0, a0));
XL_END

// Right edge: half sizes, then all four screen x beyond (OFX >> 16) + w / 2.
XL_GAME_FN(8010FABC, 15, (8010FAF8, 2), (8010FB00, 2), (8010FB08, 2), (8010FB10, 2))
XL_BLOCK(8010FABC)
  CFC2(8010FABC, t9, OFX);
  NOP(8010FAC0);
  LW(8010FAC4, v0, 4, a1);
  LW(8010FAC8, v1, 8, a1);
  SRA(8010FACC, t9, t9, 16);
  SRL(8010FAD0, v0, v0, 1);
  SRL(8010FAD4, v1, v1, 1);
  ADDU(8010FAD8, t8, t9, v0);
  LH(8010FADC, t4, 16, t0);
  LH(8010FAE0, t5, 16, t1);
  LH(8010FAE4, t6, 16, t2);
  LH(8010FAE8, t7, 16, t3);
  SLT(8010FAEC, at, t8, t4);
  BEQ(8010FAF0, at, zero, 8010FB18, SLT(8010FAF4, at, t8, t5));
XL_BLOCK(8010FAF8)
  BEQ(8010FAF8, at, zero, 8010FB18, SLT(8010FAFC, at, t8, t6));
XL_BLOCK(8010FB00)
  BEQ(8010FB00, at, zero, 8010FB18, SLT(8010FB04, at, t8, t7));
XL_BLOCK(8010FB08)
  BEQ(8010FB08, at, zero, 8010FB18, NOP(8010FB0C));
XL_BLOCK(8010FB10)
  JR(8010FB10, ra, MOVE(8010FB14, v0, a0));
XL_END

// Left edge: all four screen x below (OFX >> 16) - w / 2.
XL_GAME_FN(8010FB18, 5, (8010FB2C, 2), (8010FB34, 2), (8010FB3C, 2), (8010FB44, 2))
XL_BLOCK(8010FB18)
  SUBU(8010FB18, t8, t9, v0);
  NOP(8010FB1C);
  SLT(8010FB20, at, t4, t8);
  BEQ(8010FB24, at, zero, 8010FB4C, SLT(8010FB28, at, t5, t8));
XL_BLOCK(8010FB2C)
  BEQ(8010FB2C, at, zero, 8010FB4C, SLT(8010FB30, at, t6, t8));
XL_BLOCK(8010FB34)
  BEQ(8010FB34, at, zero, 8010FB4C, SLT(8010FB38, at, t7, t8));
XL_BLOCK(8010FB3C)
  BEQ(8010FB3C, at, zero, 8010FB4C, NOP(8010FB40));
XL_BLOCK(8010FB44)
  JR(8010FB44, ra, MOVE(8010FB48, v0, a0));
XL_END

// Bottom edge: all four screen y beyond (OFY >> 16) + h / 2.
XL_GAME_FN(8010FB4C, 11, (8010FB78, 2), (8010FB80, 2), (8010FB88, 2), (8010FB90, 2))
XL_BLOCK(8010FB4C)
  CFC2(8010FB4C, t9, OFY);
  NOP(8010FB50);
  SRA(8010FB54, t9, t9, 16);
  ADDU(8010FB58, t8, t9, v1);
  LH(8010FB5C, t4, 18, t0);
  LH(8010FB60, t5, 18, t1);
  LH(8010FB64, t6, 18, t2);
  LH(8010FB68, t7, 18, t3);
  SLT(8010FB6C, at, t8, t4);
  BEQ(8010FB70, at, zero, 8010FB98, SLT(8010FB74, at, t8, t5));
XL_BLOCK(8010FB78)
  BEQ(8010FB78, at, zero, 8010FB98, SLT(8010FB7C, at, t8, t6));
XL_BLOCK(8010FB80)
  BEQ(8010FB80, at, zero, 8010FB98, SLT(8010FB84, at, t8, t7));
XL_BLOCK(8010FB88)
  BEQ(8010FB88, at, zero, 8010FB98, NOP(8010FB8C));
XL_BLOCK(8010FB90)
  JR(8010FB90, ra, MOVE(8010FB94, v0, a0));
XL_END

// Top edge: all four screen y below (OFY >> 16) - h / 2.
XL_GAME_FN(8010FB98, 5, (8010FBAC, 2), (8010FBB4, 2), (8010FBBC, 2), (8010FBC4, 2))
XL_BLOCK(8010FB98)
  SUBU(8010FB98, t8, t9, v1);
  NOP(8010FB9C);
  SLT(8010FBA0, at, t4, t8);
  BEQ(8010FBA4, at, zero, 8010FBCC, SLT(8010FBA8, at, t5, t8));
XL_BLOCK(8010FBAC)
  BEQ(8010FBAC, at, zero, 8010FBCC, SLT(8010FBB0, at, t6, t8));
XL_BLOCK(8010FBB4)
  BEQ(8010FBB4, at, zero, 8010FBCC, SLT(8010FBB8, at, t7, t8));
XL_BLOCK(8010FBBC)
  BEQ(8010FBBC, at, zero, 8010FBCC, NOP(8010FBC0));
XL_BLOCK(8010FBC4)
  JR(8010FBC4, ra, MOVE(8010FBC8, v0, a0));
XL_END
