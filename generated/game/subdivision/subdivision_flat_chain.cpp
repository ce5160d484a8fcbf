// The flat triangle's level chain: entry stub, near test, the four screen
// edge tests, the split stage and the packet writer, then the next kind's
// entry stub. The stages hand over in registers (t0-t2 corners, t9 the
// screen offset, v0/v1 the half sizes, t4-t6 the corner values, t8 the
// level count less one); the recursion is guest calls of the head.
#include "generated/game/guest_game.h"
#include "generated/kit/xl_kit.h"

// Entry stub: the root node at depth 0, then on into the head.
XL_GAME_FN(8010DB4C, 2)
XL_BLOCK(8010DB4C)
  ADDIU(8010DB4C, a3, a1, 96);
  MOVE(8010DB50, a2, zero);
  XL_FALLS_INTO(8010DB54);
XL_END

// Head: the node's corners, dropped when all three are nearer than H / 2.
XL_GAME_FN(8010DB54, 10, (8010DB7C, 3), (8010DB88, 3), (8010DB94, 2))
XL_BLOCK(8010DB54)
  LW(8010DB54, t0, 72, a3);
  LW(8010DB58, t1, 76, a3);
  LW(8010DB5C, t2, 80, a3);
  CFC2(8010DB60, t9, H);
  LW(8010DB64, t8, 0, a1); // level_count, for the split stage's range test
  LW(8010DB68, t4, 20, t0);
  SRA(8010DB6C, t9, t9, 1);
  SLTU(8010DB70, at, t4, t9);
  BEQ(8010DB74, at, zero, 8010DB9C, LW(8010DB78, t5, 20, t1));
XL_BLOCK(8010DB7C)
  SLTU(8010DB7C, at, t5, t9);
  BEQ(8010DB80, at, zero, 8010DB9C, LW(8010DB84, t6, 20, t2));
XL_BLOCK(8010DB88)
  SLTU(8010DB88, at, t6, t9);
  BEQ(8010DB8C, at, zero, 8010DB9C, NOP(8010DB90));
XL_BLOCK(8010DB94)
  JR(8010DB94, ra, MOVE(8010DB98, v0, a0));
XL_END

// Right edge: half sizes, then all three screen x beyond (OFX >> 16) + w / 2.
XL_GAME_FN(8010DB9C, 14, (8010DBD4, 2), (8010DBDC, 2), (8010DBE4, 2))
XL_BLOCK(8010DB9C)
  CFC2(8010DB9C, t9, OFX);
  LW(8010DBA0, v0, 4, a1);
  LW(8010DBA4, v1, 8, a1);
  ADDIU(8010DBA8, t8, t8, -1);
  SRA(8010DBAC, t9, t9, 16);
  SRL(8010DBB0, v0, v0, 1);
  SRL(8010DBB4, v1, v1, 1);
  ADDU(8010DBB8, t7, t9, v0);
  LH(8010DBBC, t4, 16, t0);
  LH(8010DBC0, t5, 16, t1);
  LH(8010DBC4, t6, 16, t2);
  SLT(8010DBC8, at, t7, t4);
  BEQ(8010DBCC, at, zero, 8010DBEC, SLT(8010DBD0, at, t7, t5));
XL_BLOCK(8010DBD4)
  BEQ(8010DBD4, at, zero, 8010DBEC, SLT(8010DBD8, at, t7, t6));
XL_BLOCK(8010DBDC)
  BEQ(8010DBDC, at, zero, 8010DBEC, NOP(8010DBE0));
XL_BLOCK(8010DBE4)
  JR(8010DBE4, ra, MOVE(8010DBE8, v0, a0));
XL_END

// Left edge: all three screen x below (OFX >> 16) - w / 2.
XL_GAME_FN(8010DBEC, 5, (8010DC00, 2), (8010DC08, 2), (8010DC10, 2))
XL_BLOCK(8010DBEC)
  SUBU(8010DBEC, t7, t9, v0);
  NOP(8010DBF0);
  SLT(8010DBF4, at, t4, t7);
  BEQ(8010DBF8, at, zero, 8010DC18, SLT(8010DBFC, at, t5, t7));
XL_BLOCK(8010DC00)
  BEQ(8010DC00, at, zero, 8010DC18, SLT(8010DC04, at, t6, t7));
XL_BLOCK(8010DC08)
  BEQ(8010DC08, at, zero, 8010DC18, NOP(8010DC0C));
XL_BLOCK(8010DC10)
  JR(8010DC10, ra, MOVE(8010DC14, v0, a0));
XL_END

// Bottom edge: all three screen y beyond (OFY >> 16) + h / 2.
XL_GAME_FN(8010DC18, 10, (8010DC40, 2), (8010DC48, 2), (8010DC50, 2))
XL_BLOCK(8010DC18)
  CFC2(8010DC18, t9, OFY);
  NOP(8010DC1C);
  SRA(8010DC20, t9, t9, 16);
  ADDU(8010DC24, t7, t9, v1);
  LH(8010DC28, t4, 18, t0);
  LH(8010DC2C, t5, 18, t1);
  LH(8010DC30, t6, 18, t2);
  SLT(8010DC34, at, t7, t4);
  BEQ(8010DC38, at, zero, 8010DC58, SLT(8010DC3C, at, t7, t5));
XL_BLOCK(8010DC40)
  BEQ(8010DC40, at, zero, 8010DC58, SLT(8010DC44, at, t7, t6));
XL_BLOCK(8010DC48)
  BEQ(8010DC48, at, zero, 8010DC58, NOP(8010DC4C));
XL_BLOCK(8010DC50)
  JR(8010DC50, ra, MOVE(8010DC54, v0, a0));
XL_END

// Top edge: all three screen y below (OFY >> 16) - h / 2.
XL_GAME_FN(8010DC58, 5, (8010DC6C, 2), (8010DC74, 2), (8010DC7C, 2))
XL_BLOCK(8010DC58)
  SUBU(8010DC58, t7, t9, v1);
  NOP(8010DC5C);
  SLT(8010DC60, at, t4, t7);
  BEQ(8010DC64, at, zero, 8010DC84, SLT(8010DC68, at, t5, t7));
XL_BLOCK(8010DC6C)
  BEQ(8010DC6C, at, zero, 8010DC84, SLT(8010DC70, at, t6, t7));
XL_BLOCK(8010DC74)
  BEQ(8010DC74, at, zero, 8010DC84, NOP(8010DC78));
XL_BLOCK(8010DC7C)
  JR(8010DC7C, ra, MOVE(8010DC80, v0, a0));
XL_END
