// A player's object slots by kind: counted, marked and removed. Pools lie
// at 0x80180ED8 + 6384 * p, 28 slots of 228 bytes.
#include "translated/kit/xl_kit.h"

// Counts player a0's objects of kind a1 that have a target; those without
// one get state 5.
XL_GAME_FN(800F6070, 13, (800F60A4, 4), (800F60B4, 4), (800F60C4, 2), (800F60CC, 2), (800F60D4, 4), (800F60E4, 3))
XL_BLOCK(800F6070)
  SLL(800F6070, v0, a0, 1);
  ADDU(800F6074, v0, v0, a0);
  SLL(800F6078, v0, v0, 3);
  ADDU(800F607C, v0, v0, a0);
  SLL(800F6080, v0, v0, 4);
  SUBU(800F6084, v0, v0, a0);
  SLL(800F6088, v0, v0, 4);
  LUI(800F608C, at, 0x8018);
  ADDIU(800F6090, at, at, 0x0ED8);
  ADDU(800F6094, a2, v0, at);
  MOVE(800F6098, v1, zero);
  MOVE(800F609C, t0, zero);
  LI(800F60A0, a3, 28);
XL_BLOCK(800F60A4) // slot t0 at a2
  LH(800F60A4, v0, 0, a2);
  NOP(800F60A8);
  BNE(800F60AC, v0, a1, 800F60D4, NOP(800F60B0));
XL_BLOCK(800F60B4)
  LH(800F60B4, v0, 8, a2);
  NOP(800F60B8);
  BLTZ(800F60BC, v0, 800F60CC, NOP(800F60C0));
XL_BLOCK(800F60C4)
  J(800F60C4, 800F60D4, ADDIU(800F60C8, v1, v1, 1));
XL_BLOCK(800F60CC)
  LI(800F60CC, v0, 5);
  SB(800F60D0, v0, 134, a2);
XL_BLOCK(800F60D4)
  ADDIU(800F60D4, t0, t0, 1);
  SLT(800F60D8, v0, t0, a3);
  BNE(800F60DC, v0, zero, 800F60A4, ADDIU(800F60E0, a2, a2, 228));
XL_BLOCK(800F60E4)
  MOVE(800F60E4, v0, v1);
  JR(800F60E8, ra, NOP(800F60EC));
XL_END

// Removes player a0's objects of kind a1 whose flag byte meets the mask
// a2 and counts the others. Frame: 40 bytes, s0 the slot, s1 its index,
// s2 the count, s3 the kind, s4 the mask at +16 .. +32, ra +36.
XL_GAME_FN(800F60F0, 21, (800F6144, 4), (800F6154, 5), (800F6168, 2), (800F6170, 2), (800F6178, 1), (800F617C, 4),
           (800F618C, 9))
XL_BLOCK(800F60F0)
  ADDIU(800F60F0, sp, sp, -40);
  SW(800F60F4, s4, 32, sp);
  MOVE(800F60F8, s4, a2);
  SW(800F60FC, s3, 28, sp);
  MOVE(800F6100, s3, a1);
  SW(800F6104, s2, 24, sp);
  MOVE(800F6108, s2, zero);
  SW(800F610C, s1, 20, sp);
  MOVE(800F6110, s1, zero);
  SW(800F6114, s0, 16, sp);
  SW(800F6118, ra, 36, sp);
  SLL(800F611C, v0, a0, 1);
  ADDU(800F6120, v0, v0, a0);
  SLL(800F6124, v0, v0, 3);
  ADDU(800F6128, v0, v0, a0);
  SLL(800F612C, v0, v0, 4);
  SUBU(800F6130, v0, v0, a0);
  SLL(800F6134, v0, v0, 4);
  LUI(800F6138, at, 0x8018);
  ADDIU(800F613C, at, at, 0x0ED8);
  ADDU(800F6140, s0, v0, at);
XL_BLOCK(800F6144)
  LH(800F6144, v0, 0, s0);
  NOP(800F6148);
  BNE(800F614C, v0, s3, 800F617C, NOP(800F6150));
XL_BLOCK(800F6154)
  LBU(800F6154, v0, 10, s0);
  NOP(800F6158);
  AND(800F615C, v0, v0, s4);
  BEQ(800F6160, v0, zero, 800F6178, NOP(800F6164));
XL_BLOCK(800F6168)
  JAL(800F6168, 800F61B0, MOVE(800F616C, a0, s0));
XL_BLOCK(800F6170)
  J(800F6170, 800F617C, NOP(800F6174));
XL_BLOCK(800F6178)
  ADDIU(800F6178, s2, s2, 1);
XL_BLOCK(800F617C)
  ADDIU(800F617C, s1, s1, 1);
  SLTI(800F6180, v0, s1, 28);
  BNE(800F6184, v0, zero, 800F6144, ADDIU(800F6188, s0, s0, 228));
XL_BLOCK(800F618C)
  MOVE(800F618C, v0, s2);
  LW(800F6190, ra, 36, sp);
  LW(800F6194, s4, 32, sp);
  LW(800F6198, s3, 28, sp);
  LW(800F619C, s2, 24, sp);
  LW(800F61A0, s1, 20, sp);
  LW(800F61A4, s0, 16, sp);
  JR(800F61A8, ra, ADDIU(800F61AC, sp, sp, 40));
XL_END

// Removes the object at a0: the loaded release first when its definition
// asks for it, then kind 0. Frame: 24 bytes, s0 the slot +16, ra +20.
XL_GAME_FN(800F61B0, 10, (800F61D8, 2), (800F61E0, 5))
XL_BLOCK(800F61B0)
  ADDIU(800F61B0, sp, sp, -24);
  SW(800F61B4, s0, 16, sp);
  MOVE(800F61B8, s0, a0);
  SW(800F61BC, ra, 20, sp);
  LW(800F61C0, v0, 12, a0);
  NOP(800F61C4);
  LBU(800F61C8, v0, 5, v0);
  NOP(800F61CC);
  BEQ(800F61D0, v0, zero, 800F61E0, NOP(800F61D4));
XL_BLOCK(800F61D8)
  JAL(800F61D8, 801D949C, MOVE(800F61DC, a0, s0));
XL_BLOCK(800F61E0)
  SH(800F61E0, zero, 0, s0);
  LW(800F61E4, ra, 20, sp);
  LW(800F61E8, s0, 16, sp);
  JR(800F61EC, ra, ADDIU(800F61F0, sp, sp, 24));
XL_END
