// The clamped offset vector between two records' aim points.
#include "translated/kit/xl_kit.h"

// q = the loaded measure of the two points / 4; m = the least of q, a2
// and 4096 (q is not bounded below); a3 gets (0, -m, 4096 - m), the y
// first. Returns q. Frame: 32 bytes, s0 the limit +16, s1 the output +20,
// ra +24.
XL_GAME_FN(800F61F4, 11, (800F6220, 4), (800F6230, 1), (800F6234, 3), (800F6240, 1), (800F6244, 13))
XL_BLOCK(800F61F4)
  ADDIU(800F61F4, sp, sp, -32);
  SW(800F61F8, s1, 20, sp);
  MOVE(800F61FC, s1, a3);
  SW(800F6200, s0, 16, sp);
  MOVE(800F6204, s0, a2);
  SW(800F6208, ra, 24, sp);
  ADDIU(800F620C, a0, a0, 2012);
  ADDIU(800F6210, a1, a1, 2012);
  MOVE(800F6214, a2, zero);
  JAL(800F6218, 801D54D4, MOVE(800F621C, a3, zero));
XL_BLOCK(800F6220)
  SRA(800F6220, v1, v0, 2);
  SLTI(800F6224, v0, s0, 4097);
  BNE(800F6228, v0, zero, 800F6234, NOP(800F622C));
XL_BLOCK(800F6230)
  LI(800F6230, s0, 4096);
XL_BLOCK(800F6234) // s0 the limit, at most 4096
  SLT(800F6234, v0, s0, v1);
  BNE(800F6238, v0, zero, 800F6244, MOVE(800F623C, a0, s0));
XL_BLOCK(800F6240)
  MOVE(800F6240, a0, v1);
XL_BLOCK(800F6244) // a0 = m
  SUBU(800F6244, v0, zero, a0);
  SH(800F6248, v0, 2, s1);
  SH(800F624C, zero, 0, s1);
  LI(800F6250, v0, 4096);
  SUBU(800F6254, v0, v0, a0);
  SH(800F6258, v0, 4, s1);
  MOVE(800F625C, v0, v1);
  LW(800F6260, ra, 24, sp);
  LW(800F6264, s1, 20, sp);
  LW(800F6268, s0, 16, sp);
  NOP(800F626C);
  JR(800F6270, ra, ADDIU(800F6274, sp, sp, 32));
XL_END
