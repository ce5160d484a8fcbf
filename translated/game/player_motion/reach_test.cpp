// The players' horizontal reach test of a position against a point.
#include "translated/kit/xl_kit.h"

// v0 = 1 when the point at a1 lies within t0 + a2 of the position (v1, the
// words at a0+1984 and a0+1988) in x and z, else 0. v1 and t0 come from the
// caller as it left them. Each axis rejects on its own first; the squares
// come from the GTE, so a difference keeps only its low 16 bits there, and
// reach a3 (when not 0) only past both rejects. Frame: 64 bytes, the
// position at +0, the point at +16, the differences at +32, their squares at
// +48.
XL_GAME_FN(800F07E8, 18, (800F0830, 1), (800F0834, 3), (800F0840, 7), (800F085C, 1), (800F0860, 3), (800F086C, 15), (800F08A8, 5), (800F08BC, 7), (800F08D8, 1), (800F08DC, 2))
XL_BLOCK(800F07E8)
  ADDIU(800F07E8, sp, sp, -64);
  SW(800F07EC, v1, 0, sp); // the position
  LW(800F07F0, v0, 1984, a0);
  NOP(800F07F4);
  SW(800F07F8, v0, 4, sp);
  LW(800F07FC, v0, 1988, a0);
  NOP(800F0800);
  SW(800F0804, v0, 8, sp);
  LW(800F0808, v0, 0, a1); // the point
  LW(800F080C, t1, 4, a1);
  LW(800F0810, t2, 8, a1);
  SW(800F0814, v0, 16, sp);
  SW(800F0818, t1, 20, sp);
  SW(800F081C, t2, 24, sp);
  ADDU(800F0820, t0, t0, a2); // R
  SUBU(800F0824, v1, v1, v0); // dx
  BGEZ(800F0828, v1, 800F0834, SW(800F082C, v1, 32, sp));
XL_BLOCK(800F0830)
  SUBU(800F0830, v1, zero, v1); // |dx|
XL_BLOCK(800F0834)
  SLT(800F0834, v0, t0, v1); // R < |dx|: out
  BNE(800F0838, v0, zero, 800F08D8, NOP(800F083C));
XL_BLOCK(800F0840)
  LW(800F0840, t1, 8, sp);
  LW(800F0844, t2, 24, sp);
  NOP(800F0848);
  SUBU(800F084C, t1, t1, t2); // dz
  SW(800F0850, zero, 36, sp);
  BGEZ(800F0854, t1, 800F0860, SW(800F0858, t1, 40, sp));
XL_BLOCK(800F085C)
  SUBU(800F085C, t1, zero, t1);
XL_BLOCK(800F0860)
  SLT(800F0860, v0, t0, t1);
  BNE(800F0864, v0, zero, 800F08D8, NOP(800F0868));
XL_BLOCK(800F086C) // both within R: the squares
  LW(800F086C, t4, 32, sp);
  LW(800F0870, t5, 36, sp);
  LW(800F0874, t6, 40, sp);
  MULT(800F0878, t0, t0); // R squared
  MTC2(800F087C, t4, IR1);
  MTC2(800F0880, t5, IR2);
  MTC2(800F0884, t6, IR3);
  NOP(800F0888);
  NOP(800F088C);
  COP2(800F0890, SQR, 0xA00428);
  SWC2(800F0894, MAC1, 48, sp);
  SWC2(800F0898, MAC2, 52, sp);
  SWC2(800F089C, MAC3, 56, sp);
  BEQ(800F08A0, a3, zero, 800F08BC, LW(800F08A4, t4, 48, sp));
XL_BLOCK(800F08A8) // handed back
  LW(800F08A8, t5, 52, sp);
  LW(800F08AC, t6, 56, sp);
  SW(800F08B0, t4, 0, a3);
  SW(800F08B4, t5, 4, a3);
  SW(800F08B8, t6, 8, a3);
XL_BLOCK(800F08BC)
  LW(800F08BC, t6, 56, sp);
  NOP(800F08C0);
  ADDU(800F08C4, t4, t4, t6); // dx squared + dz squared
  MFLO(800F08C8, t5);
  SLT(800F08CC, v0, t4, t5); // below R squared
  J(800F08D0, 800F08DC, NOP(800F08D4));
XL_BLOCK(800F08D8) // rejected
  MOVE(800F08D8, v0, zero);
XL_BLOCK(800F08DC)
  JR(800F08DC, ra, ADDIU(800F08E0, sp, sp, 64));
XL_END
