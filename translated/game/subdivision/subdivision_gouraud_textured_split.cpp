// The gouraud textured triangle's split stage and packet writer. The
// recursion is guest calls of the head.
#include "translated/kit/xl_kit.h"

// Split stage: the three midpoints and their transform, the texture and colour bytes worked
// while it runs, then either the four pieces through the head one level down or,
// at the last level, the four packets. The head refuses a level count
// outside 1-7 (with 0 the guest would descend without end through the
// scratchpad); a descent whose next node would end past the scratchpad
// draws this level instead.
XL_GAME_FN(8010E804, 107, (8010E9B0, 9), (8010E9D4, 5), (8010E9E8, 5), (8010E9FC, 5), (8010EA10, 4), (8010EA20, 16), (8010EA60, 8), (8010EA80, 8), (8010EAA0, 8), (8010EAC0, 6))
XL_BLOCK(8010E804) // x, y, z: (c0 + c1) >> 1, (c1 + c2) >> 1, (c2 + c0) >> 1; then texture and colour bytes
  LH(8010E804, t4, 0, t0);
  LH(8010E808, t5, 0, t1);
  LH(8010E80C, t6, 0, t2);
  ADDU(8010E810, t7, t4, t5);
  ADDU(8010E814, t9, t5, t6);
  ADDU(8010E818, v0, t6, t4);
  SRA(8010E81C, t7, t7, 1);
  SRA(8010E820, t9, t9, 1);
  SRA(8010E824, v0, v0, 1);
  SH(8010E828, t7, 0, a3);
  SH(8010E82C, t9, 24, a3);
  SH(8010E830, v0, 48, a3);
  LH(8010E834, t4, 2, t0);
  LH(8010E838, t5, 2, t1);
  LH(8010E83C, t6, 2, t2);
  ADDU(8010E840, t7, t4, t5);
  ADDU(8010E844, t9, t5, t6);
  ADDU(8010E848, v0, t6, t4);
  SRA(8010E84C, t7, t7, 1);
  SRA(8010E850, t9, t9, 1);
  SRA(8010E854, v0, v0, 1);
  SH(8010E858, t7, 2, a3);
  SH(8010E85C, t9, 26, a3);
  SH(8010E860, v0, 50, a3);
  LH(8010E864, t4, 4, t0);
  LH(8010E868, t5, 4, t1);
  LH(8010E86C, t6, 4, t2);
  ADDU(8010E870, t7, t4, t5);
  ADDU(8010E874, t9, t5, t6);
  ADDU(8010E878, v0, t6, t4);
  SRA(8010E87C, t7, t7, 1);
  SRA(8010E880, t9, t9, 1);
  SRA(8010E884, v0, v0, 1);
  SH(8010E888, t7, 4, a3);
  SH(8010E88C, t9, 28, a3);
  SH(8010E890, v0, 52, a3);
  LWC2(8010E894, VXY0, 0, a3);
  LWC2(8010E898, VZ0, 4, a3);
  LWC2(8010E89C, VXY1, 24, a3);
  LWC2(8010E8A0, VZ1, 28, a3);
  LWC2(8010E8A4, VXY2, 48, a3);
  LWC2(8010E8A8, VZ2, 52, a3);
  LBU(8010E8AC, t4, 8, t0);
  LBU(8010E8B0, t5, 8, t1);
  LBU(8010E8B4, t6, 8, t2);
  ADDU(8010E8B8, t7, t4, t5);
  ADDU(8010E8BC, t9, t5, t6);
  ADDU(8010E8C0, v0, t6, t4);
  SRL(8010E8C4, t7, t7, 1);
  SRL(8010E8C8, t9, t9, 1);
  SRL(8010E8CC, v0, v0, 1);
  SB(8010E8D0, t7, 8, a3);
  SB(8010E8D4, t9, 32, a3);
  SB(8010E8D8, v0, 56, a3);
  COP2(8010E8DC, RTPT, 0x280030);
  LBU(8010E8E0, t4, 9, t0);
  LBU(8010E8E4, t5, 9, t1);
  LBU(8010E8E8, t6, 9, t2);
  ADDU(8010E8EC, t7, t4, t5);
  ADDU(8010E8F0, t9, t5, t6);
  ADDU(8010E8F4, v0, t6, t4);
  SRL(8010E8F8, t7, t7, 1);
  SRL(8010E8FC, t9, t9, 1);
  SRL(8010E900, v0, v0, 1);
  SB(8010E904, t7, 9, a3);
  SB(8010E908, t9, 33, a3);
  SB(8010E90C, v0, 57, a3);
  LBU(8010E910, t4, 12, t0);
  LBU(8010E914, t5, 12, t1);
  LBU(8010E918, t6, 12, t2);
  ADDU(8010E91C, t7, t4, t5);
  ADDU(8010E920, t9, t5, t6);
  ADDU(8010E924, v0, t6, t4);
  SRL(8010E928, t7, t7, 1);
  SRL(8010E92C, t9, t9, 1);
  SRL(8010E930, v0, v0, 1);
  SB(8010E934, t7, 12, a3);
  SB(8010E938, t9, 36, a3);
  SB(8010E93C, v0, 60, a3);
  LBU(8010E940, t4, 13, t0);
  LBU(8010E944, t5, 13, t1);
  LBU(8010E948, t6, 13, t2);
  ADDU(8010E94C, t7, t4, t5);
  ADDU(8010E950, t9, t5, t6);
  ADDU(8010E954, v0, t6, t4);
  SRL(8010E958, t7, t7, 1);
  SRL(8010E95C, t9, t9, 1);
  SRL(8010E960, v0, v0, 1);
  SB(8010E964, t7, 13, a3);
  SB(8010E968, t9, 37, a3);
  SB(8010E96C, v0, 61, a3);
  LBU(8010E970, t4, 14, t0);
  LBU(8010E974, t5, 14, t1);
  LBU(8010E978, t6, 14, t2);
  ADDU(8010E97C, t7, t4, t5);
  ADDU(8010E980, t9, t5, t6);
  ADDU(8010E984, v0, t6, t4);
  SRL(8010E988, t7, t7, 1);
  SRL(8010E98C, t9, t9, 1);
  SRL(8010E990, v0, v0, 1);
  SB(8010E994, t7, 14, a3);
  SB(8010E998, t9, 38, a3);
  SB(8010E99C, v0, 62, a3);
  LW(8010E9A0, t4, 0, a1);
  ADDIU(8010E9A4, a2, a2, 1);
  BNE(8010E9A8, a2, t4, 8010EA20, NOP(8010E9AC)); // not yet the last level: descend
XL_BLOCK(8010E9B0) // last level: the screen words only, then four packets
  MOVE(8010E9B0, v1, ra);
  SWC2(8010E9B4, SXY0, 16, a3);
  SWC2(8010E9B8, SXY1, 40, a3);
  SWC2(8010E9BC, SXY2, 64, a3);
  LW(8010E9C0, t0, 76, a3);
  ADDIU(8010E9C4, t1, a3, 24);
  MOVE(8010E9C8, t2, a3);
  JAL(8010E9CC, 8010EAD8, NOP(8010E9D0)); // (c1, m12, m01)
XL_BLOCK(8010E9D4)
  MOVE(8010E9D4, t0, a3);
  ADDIU(8010E9D8, t1, a3, 24);
  ADDIU(8010E9DC, t2, a3, 48);
  JAL(8010E9E0, 8010EAD8, NOP(8010E9E4)); // (m01, m12, m20)
XL_BLOCK(8010E9E8)
  LW(8010E9E8, t0, 72, a3);
  MOVE(8010E9EC, t1, a3);
  ADDIU(8010E9F0, t2, a3, 48);
  JAL(8010E9F4, 8010EAD8, NOP(8010E9F8)); // (c0, m01, m20)
XL_BLOCK(8010E9FC)
  LW(8010E9FC, t0, 80, a3);
  ADDIU(8010EA00, t1, a3, 48);
  ADDIU(8010EA04, t2, a3, 24);
  JAL(8010EA08, 8010EAD8, NOP(8010EA0C)); // (c2, m20, m12)
XL_BLOCK(8010EA10)
  MOVE(8010EA10, ra, v1);
  ADDIU(8010EA14, a2, a2, -1);
  JR(8010EA18, ra, MOVE(8010EA1C, v0, a0));
XL_BLOCK(8010EA20) // descend: the next node keeps ra; the midpoints get depth and screen word
  XL_GUARD_SCRATCH_PAST(8010E9B0, a1, a3, 0xB0);
  ADDIU(8010EA20, a3, a3, 88);
  SW(8010EA24, ra, 84, a3);
  SWC2(8010EA28, SZ1, -68, a3);
  SWC2(8010EA2C, SZ2, -44, a3);
  SWC2(8010EA30, SZ3, -20, a3);
  SWC2(8010EA34, SXY0, -72, a3);
  SWC2(8010EA38, SXY1, -48, a3);
  SWC2(8010EA3C, SXY2, -24, a3);
  LW(8010EA40, t7, -16, a3);
  ADDIU(8010EA44, t9, a3, -88);
  ADDIU(8010EA48, v0, a3, -40);
  SW(8010EA4C, t7, 72, a3);
  SW(8010EA50, t9, 76, a3);
  SW(8010EA54, v0, 80, a3);
  JAL(8010EA58, 8010E6D4, NOP(8010EA5C)); // (c0, m01, m20)
XL_BLOCK(8010EA60)
  LW(8010EA60, t7, -12, a3);
  ADDIU(8010EA64, t9, a3, -64);
  ADDIU(8010EA68, v0, a3, -88);
  SW(8010EA6C, t7, 72, a3);
  SW(8010EA70, t9, 76, a3);
  SW(8010EA74, v0, 80, a3);
  JAL(8010EA78, 8010E6D4, NOP(8010EA7C)); // (c1, m12, m01)
XL_BLOCK(8010EA80)
  LW(8010EA80, t7, -8, a3);
  ADDIU(8010EA84, t9, a3, -40);
  ADDIU(8010EA88, v0, a3, -64);
  SW(8010EA8C, t7, 72, a3);
  SW(8010EA90, t9, 76, a3);
  SW(8010EA94, v0, 80, a3);
  JAL(8010EA98, 8010E6D4, NOP(8010EA9C)); // (c2, m20, m12)
XL_BLOCK(8010EAA0)
  ADDIU(8010EAA0, t7, a3, -88);
  ADDIU(8010EAA4, t9, a3, -64);
  ADDIU(8010EAA8, v0, a3, -40);
  SW(8010EAAC, t7, 72, a3);
  SW(8010EAB0, t9, 76, a3);
  SW(8010EAB4, v0, 80, a3);
  JAL(8010EAB8, 8010E6D4, NOP(8010EABC)); // (m01, m12, m20)
XL_BLOCK(8010EAC0)
  LW(8010EAC0, ra, 84, a3);
  NOP(8010EAC4);
  ADDIU(8010EAC8, a3, a3, -88);
  ADDIU(8010EACC, a2, a2, -1);
  JR(8010EAD0, ra, MOVE(8010EAD4, v0, a0));
XL_END

// Packet writer: one gouraud textured triangle at a0 (t0, t1, t2 its corners),
// linked in front of the entry's list; clut and texture page ride on the first
// two texture words, vertex 0 carries the command byte.
XL_GAME_FN(8010EAD8, 37)
XL_BLOCK(8010EAD8)
  LHU(8010EAD8, t4, 12, a1);
  LHU(8010EADC, t5, 14, a1);
  LHU(8010EAE0, t6, 8, t0);
  LHU(8010EAE4, t7, 8, t1);
  LHU(8010EAE8, t8, 8, t2);
  SLL(8010EAEC, t4, t4, 16);
  SLL(8010EAF0, t5, t5, 16);
  ADDU(8010EAF4, t6, t6, t4);
  ADDU(8010EAF8, t7, t7, t5);
  SW(8010EAFC, t6, 12, a0);
  SW(8010EB00, t7, 24, a0);
  SW(8010EB04, t8, 36, a0);
  LBU(8010EB08, t4, 19, a1);
  LW(8010EB0C, t5, 16, t0);
  SB(8010EB10, t4, 15, t0); // the command byte into vertex 0's colour word
  LW(8010EB14, t6, 16, t1);
  LW(8010EB18, t7, 16, t2);
  SW(8010EB1C, t5, 8, a0);
  SW(8010EB20, t6, 20, a0);
  SW(8010EB24, t7, 32, a0);
  LW(8010EB28, t9, 20, a1);
  NOP(8010EB2C);
  SLL(8010EB30, t4, a0, 8);
  SRL(8010EB34, t4, t4, 8);
  LW(8010EB38, t5, 0, t9);
  LUI(8010EB3C, t6, 0x0900);
  SW(8010EB40, t4, 0, t9);
  OR(8010EB44, t8, t5, t6);
  LW(8010EB48, t4, 12, t0);
  LW(8010EB4C, t5, 12, t1);
  LW(8010EB50, t6, 12, t2);
  SW(8010EB54, t4, 4, a0);
  SW(8010EB58, t5, 16, a0);
  SW(8010EB5C, t6, 28, a0);
  SW(8010EB60, t8, 0, a0);
  JR(8010EB64, ra, ADDIU(8010EB68, a0, a0, 40));
XL_END
