// The flat textured quad's level chain: entry stub, near test and the four
// screen edge tests, the same sequence as the flat quad's at their own
// addresses (t0-t3 corners, t4-t7 the corners' screen x or y, t9 the screen
// offset, v0/v1 the half sizes).
#include "translated/kit/xl_kit.h"

// Entry stub: frame 0 at depth 0, then on into the head.
XL_GAME_FN(8010EFEC, 2)
XL_BLOCK(8010EFEC)
  ADDIU(8010EFEC, a3, a1, 120);
  MOVE(8010EFF0, a2, zero);
  XL_FALLS_INTO(8010EFF4);
XL_END

// Head: the frame's corners, dropped when all four are nearer than H / 2.
// A level count outside 1..7 would recurse through the scratchpad without
// end: it draws nothing.
XL_GAME_FN(8010EFF4, 11, (8010F020, 3), (8010F02C, 3), (8010F038, 3), (8010F044, 2))
XL_BLOCK(8010EFF4)
  XL_GUARD_WORD_OUTSIDE(8010F044, 0, a1, 1, 7);
  LW(8010EFF4, t0, 120, a3);
  LW(8010EFF8, t1, 124, a3);
  LW(8010EFFC, t2, 128, a3);
  LW(8010F000, t3, 132, a3);
  CFC2(8010F004, t8, H);
  LW(8010F008, t4, 20, t0);
  LW(8010F00C, t5, 20, t1);
  SRA(8010F010, t8, t8, 1);
  SLTU(8010F014, at, t4, t8);
  BEQ(8010F018, at, zero, 8010F04C, LW(8010F01C, t6, 20, t2));
XL_BLOCK(8010F020)
  SLTU(8010F020, at, t5, t8);
  BEQ(8010F024, at, zero, 8010F04C, LW(8010F028, t7, 20, t3));
XL_BLOCK(8010F02C)
  SLTU(8010F02C, at, t6, t8);
  BEQ(8010F030, at, zero, 8010F04C, NOP(8010F034));
XL_BLOCK(8010F038)
  SLTU(8010F038, at, t7, t8);
  BEQ(8010F03C, at, zero, 8010F04C, NOP(8010F040));
XL_BLOCK(8010F044)
  JR(8010F044, ra, MOVE(8010F048, v0, a0));
XL_END

// Right edge: half sizes, then all four screen x beyond (OFX >> 16) + w / 2.
XL_GAME_FN(8010F04C, 15, (8010F088, 2), (8010F090, 2), (8010F098, 2), (8010F0A0, 2))
XL_BLOCK(8010F04C)
  CFC2(8010F04C, t9, OFX);
  NOP(8010F050);
  LW(8010F054, v0, 4, a1);
  LW(8010F058, v1, 8, a1);
  SRA(8010F05C, t9, t9, 16);
  SRL(8010F060, v0, v0, 1);
  SRL(8010F064, v1, v1, 1);
  ADDU(8010F068, t8, t9, v0);
  LH(8010F06C, t4, 16, t0);
  LH(8010F070, t5, 16, t1);
  LH(8010F074, t6, 16, t2);
  LH(8010F078, t7, 16, t3);
  SLT(8010F07C, at, t8, t4);
  BEQ(8010F080, at, zero, 8010F0A8, SLT(8010F084, at, t8, t5));
XL_BLOCK(8010F088)
  BEQ(8010F088, at, zero, 8010F0A8, SLT(8010F08C, at, t8, t6));
XL_BLOCK(8010F090)
  BEQ(8010F090, at, zero, 8010F0A8, SLT(8010F094, at, t8, t7));
XL_BLOCK(8010F098)
  BEQ(8010F098, at, zero, 8010F0A8, NOP(8010F09C));
XL_BLOCK(8010F0A0)
  JR(8010F0A0, ra, MOVE(8010F0A4, v0, a0));
XL_END

// Left edge: all four screen x below (OFX >> 16) - w / 2.
XL_GAME_FN(8010F0A8, 5, (8010F0BC, 2), (8010F0C4, 2), (8010F0CC, 2), (8010F0D4, 2))
XL_BLOCK(8010F0A8)
  SUBU(8010F0A8, t8, t9, v0);
  NOP(8010F0AC);
  SLT(8010F0B0, at, t4, t8);
  BEQ(8010F0B4, at, zero, 8010F0DC, SLT(8010F0B8, at, t5, t8));
XL_BLOCK(8010F0BC)
  BEQ(8010F0BC, at, zero, 8010F0DC, SLT(8010F0C0, at, t6, t8));
XL_BLOCK(8010F0C4)
  BEQ(8010F0C4, at, zero, 8010F0DC, SLT(8010F0C8, at, t7, t8));
XL_BLOCK(8010F0CC)
  BEQ(8010F0CC, at, zero, 8010F0DC, NOP(8010F0D0));
XL_BLOCK(8010F0D4)
  JR(8010F0D4, ra, MOVE(8010F0D8, v0, a0));
XL_END

// Bottom edge: all four screen y beyond (OFY >> 16) + h / 2.
XL_GAME_FN(8010F0DC, 11, (8010F108, 2), (8010F110, 2), (8010F118, 2), (8010F120, 2))
XL_BLOCK(8010F0DC)
  CFC2(8010F0DC, t9, OFY);
  NOP(8010F0E0);
  SRA(8010F0E4, t9, t9, 16);
  ADDU(8010F0E8, t8, t9, v1);
  LH(8010F0EC, t4, 18, t0);
  LH(8010F0F0, t5, 18, t1);
  LH(8010F0F4, t6, 18, t2);
  LH(8010F0F8, t7, 18, t3);
  SLT(8010F0FC, at, t8, t4);
  BEQ(8010F100, at, zero, 8010F128, SLT(8010F104, at, t8, t5));
XL_BLOCK(8010F108)
  BEQ(8010F108, at, zero, 8010F128, SLT(8010F10C, at, t8, t6));
XL_BLOCK(8010F110)
  BEQ(8010F110, at, zero, 8010F128, SLT(8010F114, at, t8, t7));
XL_BLOCK(8010F118)
  BEQ(8010F118, at, zero, 8010F128, NOP(8010F11C));
XL_BLOCK(8010F120)
  JR(8010F120, ra, MOVE(8010F124, v0, a0));
XL_END

// Top edge: all four screen y below (OFY >> 16) - h / 2.
XL_GAME_FN(8010F128, 5, (8010F13C, 2), (8010F144, 2), (8010F14C, 2), (8010F154, 2))
XL_BLOCK(8010F128)
  SUBU(8010F128, t8, t9, v1);
  NOP(8010F12C);
  SLT(8010F130, at, t4, t8);
  BEQ(8010F134, at, zero, 8010F15C, SLT(8010F138, at, t5, t8));
XL_BLOCK(8010F13C)
  BEQ(8010F13C, at, zero, 8010F15C, SLT(8010F140, at, t6, t8));
XL_BLOCK(8010F144)
  BEQ(8010F144, at, zero, 8010F15C, SLT(8010F148, at, t7, t8));
XL_BLOCK(8010F14C)
  BEQ(8010F14C, at, zero, 8010F15C, NOP(8010F150));
XL_BLOCK(8010F154)
  JR(8010F154, ra, MOVE(8010F158, v0, a0));
XL_END
