// The flat triangle's level chain: entry stub, near test and the four
// screen edge tests, the flat textured chain's instructions at this kind's
// addresses. They hand over in registers (t0-t2 corners, t9 the screen
// offset, v0/v1 the half sizes, t4-t6 the corners' screen x or y); the
// recursion is guest calls of the head.
#include "translated/kit/xl_kit.h"

// Entry stub: the root node at depth 0, then on into the head.
XL_GAME_FN(8010DB4C, 2)
XL_BLOCK(8010DB4C)
  ADDIU(8010DB4C, a3, a1, 96);
  MOVE(8010DB50, a2, zero);
  XL_FALLS_INTO(8010DB54);
XL_END

// Head: corner depths against H / 2, unsigned. A level count outside 1..7
// would recurse through the scratchpad without end: it draws nothing.
XL_GAME_FN(8010DB54, 11, (8010DB80, 3), (8010DB8C, 2), (8010DB94, 2))
XL_BLOCK(8010DB54)
  XL_GUARD_WORD_OUTSIDE(8010DB94, 0, a1, 1, 7);
  CFC2(8010DB54, t9, H);
  LW(8010DB58, t0, 72, a3);
  LW(8010DB5C, t1, 76, a3);
  LW(8010DB60, t2, 80, a3);
  SRA(8010DB64, t9, t9, 1);
  LW(8010DB68, t4, 20, t0);
  LW(8010DB6C, t5, 20, t1);
  LW(8010DB70, t6, 20, t2);
  SLTU(8010DB74, at, t4, t9);
  BEQ(8010DB78, at, zero, 8010DB9C, NOP(8010DB7C));
XL_BLOCK(8010DB80)
  SLTU(8010DB80, at, t5, t9);
  BEQ(8010DB84, at, zero, 8010DB9C, SLTU(8010DB88, at, t6, t9));
XL_BLOCK(8010DB8C)
  BEQ(8010DB8C, at, zero, 8010DB9C, NOP(8010DB90));
XL_BLOCK(8010DB94) // all three too near
  JR(8010DB94, ra, MOVE(8010DB98, v0, a0));
XL_END

// Right edge: OFX >> 16 plus half the clip width; also the half sizes.
XL_GAME_FN(8010DB9C, 13, (8010DBD0, 3), (8010DBDC, 2), (8010DBE4, 2))
XL_BLOCK(8010DB9C)
  CFC2(8010DB9C, t9, OFX);
  LW(8010DBA0, v0, 4, a1);
  LW(8010DBA4, v1, 8, a1);
  LH(8010DBA8, t4, 16, t0);
  SRA(8010DBAC, t9, t9, 16);
  SRL(8010DBB0, v0, v0, 1);
  SRL(8010DBB4, v1, v1, 1);
  LH(8010DBB8, t5, 16, t1);
  LH(8010DBBC, t6, 16, t2);
  ADDU(8010DBC0, t7, t9, v0);
  SLT(8010DBC4, at, t7, t4);
  BEQ(8010DBC8, at, zero, 8010DBEC, NOP(8010DBCC));
XL_BLOCK(8010DBD0)
  SLT(8010DBD0, at, t7, t5);
  BEQ(8010DBD4, at, zero, 8010DBEC, SLT(8010DBD8, at, t7, t6));
XL_BLOCK(8010DBDC)
  BEQ(8010DBDC, at, zero, 8010DBEC, NOP(8010DBE0));
XL_BLOCK(8010DBE4) // all three right of it
  JR(8010DBE4, ra, MOVE(8010DBE8, v0, a0));
XL_END

// Left edge: OFX >> 16 minus half the clip width.
XL_GAME_FN(8010DBEC, 4, (8010DBFC, 3), (8010DC08, 2), (8010DC10, 2))
XL_BLOCK(8010DBEC)
  SUBU(8010DBEC, t7, t9, v0);
  SLT(8010DBF0, at, t4, t7);
  BEQ(8010DBF4, at, zero, 8010DC18, NOP(8010DBF8));
XL_BLOCK(8010DBFC)
  SLT(8010DBFC, at, t5, t7);
  BEQ(8010DC00, at, zero, 8010DC18, SLT(8010DC04, at, t6, t7));
XL_BLOCK(8010DC08)
  BEQ(8010DC08, at, zero, 8010DC18, NOP(8010DC0C));
XL_BLOCK(8010DC10) // all three left of it
  JR(8010DC10, ra, MOVE(8010DC14, v0, a0));
XL_END

// Bottom edge: OFY >> 16 plus half the clip height.
XL_GAME_FN(8010DC18, 9, (8010DC3C, 3), (8010DC48, 2), (8010DC50, 2))
XL_BLOCK(8010DC18)
  CFC2(8010DC18, t9, OFY);
  LH(8010DC1C, t4, 18, t0);
  LH(8010DC20, t5, 18, t1);
  LH(8010DC24, t6, 18, t2);
  SRA(8010DC28, t9, t9, 16);
  ADDU(8010DC2C, t7, t9, v1);
  SLT(8010DC30, at, t7, t4);
  BEQ(8010DC34, at, zero, 8010DC58, NOP(8010DC38));
XL_BLOCK(8010DC3C)
  SLT(8010DC3C, at, t7, t5);
  BEQ(8010DC40, at, zero, 8010DC58, SLT(8010DC44, at, t7, t6));
XL_BLOCK(8010DC48)
  BEQ(8010DC48, at, zero, 8010DC58, NOP(8010DC4C));
XL_BLOCK(8010DC50) // all three below it
  JR(8010DC50, ra, MOVE(8010DC54, v0, a0));
XL_END

// Top edge: OFY >> 16 minus half the clip height.
XL_GAME_FN(8010DC58, 4, (8010DC68, 3), (8010DC74, 2), (8010DC7C, 2))
XL_BLOCK(8010DC58)
  SUBU(8010DC58, t7, t9, v1);
  SLT(8010DC5C, at, t4, t7);
  BEQ(8010DC60, at, zero, 8010DC84, NOP(8010DC64));
XL_BLOCK(8010DC68)
  SLT(8010DC68, at, t5, t7);
  BEQ(8010DC6C, at, zero, 8010DC84, SLT(8010DC70, at, t6, t7));
XL_BLOCK(8010DC74)
  BEQ(8010DC74, at, zero, 8010DC84, NOP(8010DC78));
XL_BLOCK(8010DC7C) // all three above it
  JR(8010DC7C, ra, MOVE(8010DC80, v0, a0));
XL_END
