// The gouraud triangle's level chain: near test and the four screen edge
// tests, the flat textured chain's instructions at this kind's addresses.
// They hand over in registers (t0-t2 corners, t9 the screen offset, v0/v1
// the half sizes, t4-t6 the corners' screen x or y).
#include "translated/kit/xl_kit.h"

// Head: corner depths against H / 2, unsigned. A level count outside 1..7
// would recurse through the scratchpad without end: it draws nothing.
XL_GAME_FN(8010E2C4, 11, (8010E2F0, 3), (8010E2FC, 2), (8010E304, 2))
XL_BLOCK(8010E2C4)
  XL_GUARD_WORD_OUTSIDE(8010E304, 0, a1, 1, 7);
  CFC2(8010E2C4, t9, H);
  LW(8010E2C8, t0, 72, a3);
  LW(8010E2CC, t1, 76, a3);
  LW(8010E2D0, t2, 80, a3);
  SRA(8010E2D4, t9, t9, 1);
  LW(8010E2D8, t4, 20, t0);
  LW(8010E2DC, t5, 20, t1);
  LW(8010E2E0, t6, 20, t2);
  SLTU(8010E2E4, at, t4, t9);
  BEQ(8010E2E8, at, zero, 8010E30C, NOP(8010E2EC));
XL_BLOCK(8010E2F0)
  SLTU(8010E2F0, at, t5, t9);
  BEQ(8010E2F4, at, zero, 8010E30C, SLTU(8010E2F8, at, t6, t9));
XL_BLOCK(8010E2FC)
  BEQ(8010E2FC, at, zero, 8010E30C, NOP(8010E300));
XL_BLOCK(8010E304) // all three too near
  JR(8010E304, ra, MOVE(8010E308, v0, a0));
XL_END

// Right edge: OFX >> 16 plus half the clip width; also the half sizes.
XL_GAME_FN(8010E30C, 13, (8010E340, 3), (8010E34C, 2), (8010E354, 2))
XL_BLOCK(8010E30C)
  CFC2(8010E30C, t9, OFX);
  LW(8010E310, v0, 4, a1);
  LW(8010E314, v1, 8, a1);
  LH(8010E318, t4, 16, t0);
  SRA(8010E31C, t9, t9, 16);
  SRL(8010E320, v0, v0, 1);
  SRL(8010E324, v1, v1, 1);
  LH(8010E328, t5, 16, t1);
  LH(8010E32C, t6, 16, t2);
  ADDU(8010E330, t7, t9, v0);
  SLT(8010E334, at, t7, t4);
  BEQ(8010E338, at, zero, 8010E35C, NOP(8010E33C));
XL_BLOCK(8010E340)
  SLT(8010E340, at, t7, t5);
  BEQ(8010E344, at, zero, 8010E35C, SLT(8010E348, at, t7, t6));
XL_BLOCK(8010E34C)
  BEQ(8010E34C, at, zero, 8010E35C, NOP(8010E350));
XL_BLOCK(8010E354) // all three right of it
  JR(8010E354, ra, MOVE(8010E358, v0, a0));
XL_END

// Left edge: OFX >> 16 minus half the clip width.
XL_GAME_FN(8010E35C, 4, (8010E36C, 3), (8010E378, 2), (8010E380, 2))
XL_BLOCK(8010E35C)
  SUBU(8010E35C, t7, t9, v0);
  SLT(8010E360, at, t4, t7);
  BEQ(8010E364, at, zero, 8010E388, NOP(8010E368));
XL_BLOCK(8010E36C)
  SLT(8010E36C, at, t5, t7);
  BEQ(8010E370, at, zero, 8010E388, SLT(8010E374, at, t6, t7));
XL_BLOCK(8010E378)
  BEQ(8010E378, at, zero, 8010E388, NOP(8010E37C));
XL_BLOCK(8010E380) // all three left of it
  JR(8010E380, ra, MOVE(8010E384, v0, a0));
XL_END

// Bottom edge: OFY >> 16 plus half the clip height.
XL_GAME_FN(8010E388, 9, (8010E3AC, 3), (8010E3B8, 2), (8010E3C0, 2))
XL_BLOCK(8010E388)
  CFC2(8010E388, t9, OFY);
  LH(8010E38C, t4, 18, t0);
  LH(8010E390, t5, 18, t1);
  LH(8010E394, t6, 18, t2);
  SRA(8010E398, t9, t9, 16);
  ADDU(8010E39C, t7, t9, v1);
  SLT(8010E3A0, at, t7, t4);
  BEQ(8010E3A4, at, zero, 8010E3C8, NOP(8010E3A8));
XL_BLOCK(8010E3AC)
  SLT(8010E3AC, at, t7, t5);
  BEQ(8010E3B0, at, zero, 8010E3C8, SLT(8010E3B4, at, t7, t6));
XL_BLOCK(8010E3B8)
  BEQ(8010E3B8, at, zero, 8010E3C8, NOP(8010E3BC));
XL_BLOCK(8010E3C0) // all three below it
  JR(8010E3C0, ra, MOVE(8010E3C4, v0, a0));
XL_END

// Top edge: OFY >> 16 minus half the clip height.
XL_GAME_FN(8010E3C8, 4, (8010E3D8, 3), (8010E3E4, 2), (8010E3EC, 2))
XL_BLOCK(8010E3C8)
  SUBU(8010E3C8, t7, t9, v1);
  SLT(8010E3CC, at, t4, t7);
  BEQ(8010E3D0, at, zero, 8010E3F4, NOP(8010E3D4));
XL_BLOCK(8010E3D8)
  SLT(8010E3D8, at, t5, t7);
  BEQ(8010E3DC, at, zero, 8010E3F4, SLT(8010E3E0, at, t6, t7));
XL_BLOCK(8010E3E4)
  BEQ(8010E3E4, at, zero, 8010E3F4, NOP(8010E3E8));
XL_BLOCK(8010E3EC) // all three above it
  JR(8010E3EC, ra, MOVE(8010E3F0, v0, a0));
XL_END
