// Flat textured triangle chain, the tests before a split: the near limit,
// then the right, left, bottom and top edges of the clip rectangle. Each
// drops the triangle (v0 = a0) when all three corners lie beyond its limit
// and otherwise branches on to the next stage, handing over the corners in
// t0-t2, the whole-pixel screen offset in t9, the half sizes in v0 and v1
// and the corners' screen x or y in t4-t6. The other triangle chains use
// the same instructions at their own addresses.
#include "translated/kit/xl_kit.h"

// Head: corner depths against H / 2, unsigned. A level count outside 1..7
// would recurse through the scratchpad without end: it draws nothing.
XL_GAME_FN(8010DEC4, 11, (8010DEF0, 3), (8010DEFC, 2), (8010DF04, 2))
XL_BLOCK(8010DEC4)
  XL_GUARD_WORD_OUTSIDE(8010DF04, 0, a1, 1, 7);
  CFC2(8010DEC4, t9, H);
  LW(8010DEC8, t0, 72, a3);
  LW(8010DECC, t1, 76, a3);
  LW(8010DED0, t2, 80, a3);
  SRA(8010DED4, t9, t9, 1);
  LW(8010DED8, t4, 20, t0);
  LW(8010DEDC, t5, 20, t1);
  LW(8010DEE0, t6, 20, t2);
  SLTU(8010DEE4, at, t4, t9);
  BEQ(8010DEE8, at, zero, 8010DF0C, NOP(8010DEEC));
XL_BLOCK(8010DEF0)
  SLTU(8010DEF0, at, t5, t9);
  BEQ(8010DEF4, at, zero, 8010DF0C, SLTU(8010DEF8, at, t6, t9));
XL_BLOCK(8010DEFC)
  BEQ(8010DEFC, at, zero, 8010DF0C, NOP(8010DF00));
XL_BLOCK(8010DF04) // all three too near
  JR(8010DF04, ra, MOVE(8010DF08, v0, a0));
XL_END

// Right edge: OFX >> 16 plus half the clip width; also the half sizes.
XL_GAME_FN(8010DF0C, 13, (8010DF40, 3), (8010DF4C, 2), (8010DF54, 2))
XL_BLOCK(8010DF0C)
  CFC2(8010DF0C, t9, OFX);
  LW(8010DF10, v0, 4, a1);
  LW(8010DF14, v1, 8, a1);
  LH(8010DF18, t4, 16, t0);
  SRA(8010DF1C, t9, t9, 16);
  SRL(8010DF20, v0, v0, 1);
  SRL(8010DF24, v1, v1, 1);
  LH(8010DF28, t5, 16, t1);
  LH(8010DF2C, t6, 16, t2);
  ADDU(8010DF30, t7, t9, v0);
  SLT(8010DF34, at, t7, t4);
  BEQ(8010DF38, at, zero, 8010DF5C, NOP(8010DF3C));
XL_BLOCK(8010DF40)
  SLT(8010DF40, at, t7, t5);
  BEQ(8010DF44, at, zero, 8010DF5C, SLT(8010DF48, at, t7, t6));
XL_BLOCK(8010DF4C)
  BEQ(8010DF4C, at, zero, 8010DF5C, NOP(8010DF50));
XL_BLOCK(8010DF54) // all three right of it
  JR(8010DF54, ra, MOVE(8010DF58, v0, a0));
XL_END

// Left edge: OFX >> 16 minus half the clip width.
XL_GAME_FN(8010DF5C, 4, (8010DF6C, 3), (8010DF78, 2), (8010DF80, 2))
XL_BLOCK(8010DF5C)
  SUBU(8010DF5C, t7, t9, v0);
  SLT(8010DF60, at, t4, t7);
  BEQ(8010DF64, at, zero, 8010DF88, NOP(8010DF68));
XL_BLOCK(8010DF6C)
  SLT(8010DF6C, at, t5, t7);
  BEQ(8010DF70, at, zero, 8010DF88, SLT(8010DF74, at, t6, t7));
XL_BLOCK(8010DF78)
  BEQ(8010DF78, at, zero, 8010DF88, NOP(8010DF7C));
XL_BLOCK(8010DF80) // all three left of it
  JR(8010DF80, ra, MOVE(8010DF84, v0, a0));
XL_END

// Bottom edge: OFY >> 16 plus half the clip height.
XL_GAME_FN(8010DF88, 9, (8010DFAC, 3), (8010DFB8, 2), (8010DFC0, 2))
XL_BLOCK(8010DF88)
  CFC2(8010DF88, t9, OFY);
  LH(8010DF8C, t4, 18, t0);
  LH(8010DF90, t5, 18, t1);
  LH(8010DF94, t6, 18, t2);
  SRA(8010DF98, t9, t9, 16);
  ADDU(8010DF9C, t7, t9, v1);
  SLT(8010DFA0, at, t7, t4);
  BEQ(8010DFA4, at, zero, 8010DFC8, NOP(8010DFA8));
XL_BLOCK(8010DFAC)
  SLT(8010DFAC, at, t7, t5);
  BEQ(8010DFB0, at, zero, 8010DFC8, SLT(8010DFB4, at, t7, t6));
XL_BLOCK(8010DFB8)
  BEQ(8010DFB8, at, zero, 8010DFC8, NOP(8010DFBC));
XL_BLOCK(8010DFC0) // all three below it
  JR(8010DFC0, ra, MOVE(8010DFC4, v0, a0));
XL_END

// Top edge: OFY >> 16 minus half the clip height.
XL_GAME_FN(8010DFC8, 4, (8010DFD8, 3), (8010DFE4, 2), (8010DFEC, 2))
XL_BLOCK(8010DFC8)
  SUBU(8010DFC8, t7, t9, v1);
  SLT(8010DFCC, at, t4, t7);
  BEQ(8010DFD0, at, zero, 8010DFF4, NOP(8010DFD4));
XL_BLOCK(8010DFD8)
  SLT(8010DFD8, at, t5, t7);
  BEQ(8010DFDC, at, zero, 8010DFF4, SLT(8010DFE0, at, t6, t7));
XL_BLOCK(8010DFE4)
  BEQ(8010DFE4, at, zero, 8010DFF4, NOP(8010DFE8));
XL_BLOCK(8010DFEC) // all three above it
  JR(8010DFEC, ra, MOVE(8010DFF0, v0, a0));
XL_END
