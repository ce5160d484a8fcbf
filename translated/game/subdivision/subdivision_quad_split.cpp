// The flat quad's split stage and packet writer.
#include "translated/kit/xl_kit.h"

// Split stage: the four edge midpoints and the centre, their transform in
// two RTPTs, then either the four sub-quads through the head one level down
// or, at the last level, their four packets. A level count outside 1-7 draws
// nothing (with 0 the guest would descend without end), and a descent whose
// next frame would end past the scratchpad takes the last-level path: seven
// levels from its base would need 0x44C bytes, and the stack lives at its top.
XL_GAME_FN(8010ECDC, 6, (8010ECF4, 80), (8010EE34, 2), (8010EE3C, 10), (8010EE64, 6), (8010EE7C, 6),
           (8010EE94, 6), (8010EEAC, 2), (8010EEB4, 2), (8010EEBC, 18), (8010EF04, 10), (8010EF2C, 10),
           (8010EF54, 10), (8010EF7C, 6))
XL_BLOCK(8010ECDC)
  LW(8010ECDC, t8, 0, a1);
  LH(8010ECE0, t4, 0, t1);
  ADDIU(8010ECE4, t8, t8, -1);
  SLTIU(8010ECE8, at, t8, 7);
  BEQ(8010ECEC, at, zero, 8010EEB4, LH(8010ECF0, t5, 0, t2));
XL_BLOCK(8010ECF4) // M01 and M02, x, y, z; c1 and c2 stay in t4-t7, t9, v0
  LH(8010ECF4, at, 0, t0);
  LH(8010ECF8, t6, 2, t1);
  ADDU(8010ECFC, v1, t4, at);
  ADDU(8010ED00, at, t5, at);
  SRA(8010ED04, v1, v1, 1);
  SRA(8010ED08, at, at, 1);
  SH(8010ED0C, v1, 0, a3);
  SH(8010ED10, at, 24, a3);
  LH(8010ED14, t7, 2, t2);
  LH(8010ED18, at, 2, t0);
  LH(8010ED1C, t9, 4, t1);
  ADDU(8010ED20, v1, t6, at);
  ADDU(8010ED24, at, t7, at);
  SRA(8010ED28, v1, v1, 1);
  SRA(8010ED2C, at, at, 1);
  SH(8010ED30, v1, 2, a3);
  SH(8010ED34, at, 26, a3);
  LH(8010ED38, v0, 4, t2);
  LH(8010ED3C, at, 4, t0);
  LWC2(8010ED40, VXY0, 0, a3);
  ADDU(8010ED44, v1, t9, at);
  ADDU(8010ED48, at, v0, at);
  SRA(8010ED4C, v1, v1, 1);
  SRA(8010ED50, at, at, 1);
  SH(8010ED54, v1, 4, a3);
  SH(8010ED58, at, 28, a3);
  LWC2(8010ED5C, VZ0, 4, a3);
  LWC2(8010ED60, VXY1, 24, a3);
  LWC2(8010ED64, VZ1, 28, a3);
  COP2(8010ED68, RTPT, 0x280030); // the third slot holds whatever it held: its results go unused
  LH(8010ED6C, at, 0, t3); // M23, M13 and the centre (M01 + M23) >> 1, x, y, z
  LH(8010ED70, v1, 0, a3);
  ADDU(8010ED74, t5, t5, at);
  ADDU(8010ED78, t4, t4, at);
  SRA(8010ED7C, t5, t5, 1);
  SRA(8010ED80, t4, t4, 1);
  SH(8010ED84, t5, 72, a3);
  SH(8010ED88, t4, 48, a3);
  ADDU(8010ED8C, v1, v1, t5);
  SRA(8010ED90, v1, v1, 1);
  SH(8010ED94, v1, 96, a3);
  LH(8010ED98, at, 2, t3);
  LH(8010ED9C, v1, 2, a3);
  ADDU(8010EDA0, t7, t7, at);
  ADDU(8010EDA4, t6, t6, at);
  SRA(8010EDA8, t7, t7, 1);
  SRA(8010EDAC, t6, t6, 1);
  SH(8010EDB0, t7, 74, a3);
  SH(8010EDB4, t6, 50, a3);
  ADDU(8010EDB8, v1, v1, t7);
  SRA(8010EDBC, v1, v1, 1);
  SH(8010EDC0, v1, 98, a3);
  LH(8010EDC4, at, 4, t3);
  LH(8010EDC8, v1, 4, a3);
  ADDU(8010EDCC, v0, v0, at);
  ADDU(8010EDD0, t9, t9, at);
  SRA(8010EDD4, v0, v0, 1);
  SRA(8010EDD8, t9, t9, 1);
  SH(8010EDDC, v0, 76, a3);
  SH(8010EDE0, t9, 52, a3);
  ADDU(8010EDE4, v1, v1, v0);
  SRA(8010EDE8, v1, v1, 1);
  SH(8010EDEC, v1, 100, a3);
  SWC2(8010EDF0, SXY0, 16, a3); // M01 and M02 from the first transform
  SWC2(8010EDF4, SXY1, 40, a3);
  SWC2(8010EDF8, SZ1, 20, a3);
  SWC2(8010EDFC, SZ2, 44, a3);
  LWC2(8010EE00, VXY0, 48, a3);
  LWC2(8010EE04, VZ0, 52, a3);
  LWC2(8010EE08, VXY1, 72, a3);
  LWC2(8010EE0C, VZ1, 76, a3);
  LWC2(8010EE10, VXY2, 96, a3);
  LWC2(8010EE14, VZ2, 100, a3);
  COP2(8010EE18, RTPT, 0x280030);
  LUI(8010EE1C, at, 0x1F80); // v1: the next frame would end in the 1 KiB past the scratchpad
  SUBU(8010EE20, v1, a3, at);
  ADDIU(8010EE24, v1, v1, -745);
  SLTIU(8010EE28, v1, v1, 0x400);
  BEQ(8010EE2C, a2, t8, 8010EE3C, ADDIU(8010EE30, a2, a2, 1)); // the last level
XL_BLOCK(8010EE34)
  BEQ(8010EE34, v1, zero, 8010EEBC, NOP(8010EE38)); // room for the next frame: descend
XL_BLOCK(8010EE3C) // last level: M13, M23 and C get their screen words, then four packets
  MOVE(8010EE3C, v1, ra);
  SWC2(8010EE40, SXY0, 64, a3);
  SWC2(8010EE44, SXY1, 88, a3);
  SWC2(8010EE48, SXY2, 112, a3);
  LW(8010EE4C, t0, 120, a3);
  MOVE(8010EE50, t1, a3);
  ADDIU(8010EE54, t2, a3, 24);
  ADDIU(8010EE58, t3, a3, 96);
  JAL(8010EE5C, 8010EF94, NOP(8010EE60)); // (c0, M01, M02, C)
XL_BLOCK(8010EE64)
  LW(8010EE64, t0, 124, a3);
  ADDIU(8010EE68, t1, a3, 48);
  MOVE(8010EE6C, t2, a3);
  ADDIU(8010EE70, t3, a3, 96);
  JAL(8010EE74, 8010EF94, NOP(8010EE78)); // (c1, M13, M01, C)
XL_BLOCK(8010EE7C)
  LW(8010EE7C, t0, 128, a3);
  ADDIU(8010EE80, t1, a3, 24);
  ADDIU(8010EE84, t2, a3, 72);
  ADDIU(8010EE88, t3, a3, 96);
  JAL(8010EE8C, 8010EF94, NOP(8010EE90)); // (c2, M02, M23, C)
XL_BLOCK(8010EE94)
  LW(8010EE94, t0, 132, a3);
  ADDIU(8010EE98, t1, a3, 72);
  ADDIU(8010EE9C, t2, a3, 48);
  ADDIU(8010EEA0, t3, a3, 96);
  JAL(8010EEA4, 8010EF94, NOP(8010EEA8)); // (c3, M23, M13, C)
XL_BLOCK(8010EEAC)
  MOVE(8010EEAC, ra, v1);
  ADDIU(8010EEB0, a2, a2, -1);
XL_BLOCK(8010EEB4)
  JR(8010EEB4, ra, MOVE(8010EEB8, v0, a0));
XL_BLOCK(8010EEBC) // descend: the next frame keeps ra; M13, M23 and C get screen word and depth
  ADDIU(8010EEBC, a3, a3, 140);
  SW(8010EEC0, ra, 136, a3);
  LW(8010EEC4, t7, -20, a3);
  ADDIU(8010EEC8, t9, a3, -140);
  ADDIU(8010EECC, v0, a3, -116);
  ADDIU(8010EED0, v1, a3, -44);
  SW(8010EED4, t7, 120, a3);
  SW(8010EED8, t9, 124, a3);
  SW(8010EEDC, v0, 128, a3);
  SW(8010EEE0, v1, 132, a3);
  SWC2(8010EEE4, SXY0, -76, a3);
  SWC2(8010EEE8, SXY1, -52, a3);
  SWC2(8010EEEC, SXY2, -28, a3);
  SWC2(8010EEF0, SZ1, -72, a3);
  SWC2(8010EEF4, SZ2, -48, a3);
  SWC2(8010EEF8, SZ3, -24, a3);
  JAL(8010EEFC, 8010EB74, NOP(8010EF00)); // (c0, M01, M02, C)
XL_BLOCK(8010EF04)
  LW(8010EF04, t7, -16, a3);
  ADDIU(8010EF08, t9, a3, -92);
  ADDIU(8010EF0C, v0, a3, -140);
  ADDIU(8010EF10, v1, a3, -44);
  SW(8010EF14, t7, 120, a3);
  SW(8010EF18, t9, 124, a3);
  SW(8010EF1C, v0, 128, a3);
  SW(8010EF20, v1, 132, a3);
  JAL(8010EF24, 8010EB74, NOP(8010EF28)); // (c1, M13, M01, C)
XL_BLOCK(8010EF2C)
  LW(8010EF2C, t7, -12, a3);
  ADDIU(8010EF30, t9, a3, -116);
  ADDIU(8010EF34, v0, a3, -68);
  ADDIU(8010EF38, v1, a3, -44);
  SW(8010EF3C, t7, 120, a3);
  SW(8010EF40, t9, 124, a3);
  SW(8010EF44, v0, 128, a3);
  SW(8010EF48, v1, 132, a3);
  JAL(8010EF4C, 8010EB74, NOP(8010EF50)); // (c2, M02, M23, C)
XL_BLOCK(8010EF54)
  LW(8010EF54, t7, -8, a3);
  ADDIU(8010EF58, t9, a3, -68);
  ADDIU(8010EF5C, v0, a3, -92);
  ADDIU(8010EF60, v1, a3, -44);
  SW(8010EF64, t7, 120, a3);
  SW(8010EF68, t9, 124, a3);
  SW(8010EF6C, v0, 128, a3);
  SW(8010EF70, v1, 132, a3);
  JAL(8010EF74, 8010EB74, NOP(8010EF78)); // (c3, M23, M13, C)
XL_BLOCK(8010EF7C)
  LW(8010EF7C, ra, 136, a3);
  NOP(8010EF80);
  ADDIU(8010EF84, a3, a3, -140);
  ADDIU(8010EF88, a2, a2, -1);
  JR(8010EF8C, ra, MOVE(8010EF90, v0, a0));
XL_END

// Packet writer: one flat quad at a0 (t0-t3 its corners), linked in front
// of the entry's list. The entry's old top byte is kept in the tag.
XL_GAME_FN(8010EF94, 21)
XL_BLOCK(8010EF94)
  LW(8010EF94, t4, 16, a1);
  LW(8010EF98, t5, 16, t0);
  LW(8010EF9C, t6, 16, t1);
  LW(8010EFA0, t7, 16, t2);
  LW(8010EFA4, t8, 16, t3);
  SW(8010EFA8, t4, 4, a0);
  SW(8010EFAC, t5, 8, a0);
  SW(8010EFB0, t6, 12, a0);
  SW(8010EFB4, t7, 16, a0);
  SW(8010EFB8, t8, 20, a0);
  LW(8010EFBC, t9, 20, a1);
  NOP(8010EFC0);
  SLL(8010EFC4, t4, a0, 8);
  SRL(8010EFC8, t4, t4, 8);
  LW(8010EFCC, t5, 0, t9);
  LUI(8010EFD0, t6, 0x0500);
  SW(8010EFD4, t4, 0, t9);
  OR(8010EFD8, t5, t5, t6);
  SW(8010EFDC, t5, 0, a0);
  JR(8010EFE0, ra, ADDIU(8010EFE4, a0, a0, 24));
XL_END
