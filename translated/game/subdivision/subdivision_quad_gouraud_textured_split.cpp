// The gouraud textured quad's split stage and packet writer.
#include "translated/kit/xl_kit.h"

// Split stage: the four edge midpoints and the centre with their texture and
// colour bytes, both transforms stored before the level test, then either
// the four sub-quads through the head one level down or, at the last level,
// their four packets. A level count outside 1-7 draws nothing (with 0 the
// guest would descend without end), and a descent whose next frame would end
// past the scratchpad takes the last-level path: seven levels from its base
// would need 0x44C bytes, and the stack lives at its top.
XL_GAME_FN(8010FBCC, 6, (8010FBE4, 170), (8010FE8C, 2), (8010FE94, 7), (8010FEB0, 6), (8010FEC8, 6), (8010FEE0, 6), (8010FEF8, 2), (8010FF00, 2), (8010FF08, 12), (8010FF38, 10), (8010FF60, 10), (8010FF88, 10), (8010FFB0, 6))
XL_BLOCK(8010FBCC)
  LW(8010FBCC, t8, 0, a1);
  LH(8010FBD0, t4, 0, t0);
  ADDIU(8010FBD4, t8, t8, -1);
  SLTIU(8010FBD8, at, t8, 7);
  BEQ(8010FBDC, at, zero, 8010FF00, LH(8010FBE0, t5, 0, t1));
XL_BLOCK(8010FBE4) // x, y, z: M13, M02, M01, M23 and the centre (c0 + c1 + c2 + c3) >> 2
  LH(8010FBE4, t6, 0, t2);
  LH(8010FBE8, t7, 0, t3);
  ADDU(8010FBEC, at, t6, t4);
  ADDU(8010FBF0, v1, t5, t7);
  SRA(8010FBF4, at, at, 1);
  SRA(8010FBF8, v1, v1, 1);
  SH(8010FBFC, v1, 48, a3);
  SH(8010FC00, at, 24, a3);
  ADDU(8010FC04, t5, t5, t4);
  ADDU(8010FC08, t6, t6, t7);
  SRA(8010FC0C, at, t5, 1);
  SRA(8010FC10, v1, t6, 1);
  ADDU(8010FC14, t5, t5, t6);
  SRA(8010FC18, t5, t5, 2);
  SH(8010FC1C, at, 0, a3);
  SH(8010FC20, v1, 72, a3);
  SH(8010FC24, t5, 96, a3);
  LH(8010FC28, t4, 2, t0);
  LH(8010FC2C, t5, 2, t1);
  LH(8010FC30, t6, 2, t2);
  LH(8010FC34, t7, 2, t3);
  ADDU(8010FC38, at, t6, t4);
  ADDU(8010FC3C, v1, t5, t7);
  SRA(8010FC40, at, at, 1);
  SRA(8010FC44, v1, v1, 1);
  SH(8010FC48, v1, 50, a3);
  SH(8010FC4C, at, 26, a3);
  ADDU(8010FC50, t5, t5, t4);
  ADDU(8010FC54, t6, t6, t7);
  SRA(8010FC58, at, t5, 1);
  SRA(8010FC5C, v1, t6, 1);
  ADDU(8010FC60, t5, t5, t6);
  SRA(8010FC64, t5, t5, 2);
  SH(8010FC68, at, 2, a3);
  SH(8010FC6C, v1, 74, a3);
  SH(8010FC70, t5, 98, a3);
  LH(8010FC74, t4, 4, t0);
  LH(8010FC78, t5, 4, t1);
  LH(8010FC7C, t6, 4, t2);
  LH(8010FC80, t7, 4, t3);
  ADDU(8010FC84, at, t6, t4);
  ADDU(8010FC88, v1, t5, t7);
  SRA(8010FC8C, at, at, 1);
  SRA(8010FC90, v1, v1, 1);
  SH(8010FC94, v1, 52, a3);
  SH(8010FC98, at, 28, a3);
  ADDU(8010FC9C, t5, t5, t4);
  ADDU(8010FCA0, t6, t6, t7);
  SRA(8010FCA4, at, t5, 1);
  SRA(8010FCA8, v1, t6, 1);
  ADDU(8010FCAC, t5, t5, t6);
  SRA(8010FCB0, t5, t5, 2);
  SH(8010FCB4, at, 4, a3);
  SH(8010FCB8, v1, 76, a3);
  SH(8010FCBC, t5, 100, a3);
  LWC2(8010FCC0, VXY0, 0, a3); // M01, M02 and the centre
  LWC2(8010FCC4, VZ0, 4, a3);
  LWC2(8010FCC8, VXY1, 24, a3);
  LWC2(8010FCCC, VZ1, 28, a3);
  LWC2(8010FCD0, VXY2, 96, a3);
  LWC2(8010FCD4, VZ2, 100, a3);
  COP2(8010FCD8, RTPT, 0x280030);
  LBU(8010FCDC, t4, 8, t0); // u and v while the transform runs
  LBU(8010FCE0, t5, 8, t1);
  LBU(8010FCE4, t6, 8, t2);
  LBU(8010FCE8, t7, 8, t3);
  ADDU(8010FCEC, at, t6, t4);
  ADDU(8010FCF0, v1, t5, t7);
  SRA(8010FCF4, at, at, 1);
  SRA(8010FCF8, v1, v1, 1);
  SB(8010FCFC, v1, 56, a3);
  SB(8010FD00, at, 32, a3);
  ADDU(8010FD04, t5, t5, t4);
  ADDU(8010FD08, t6, t6, t7);
  SRA(8010FD0C, at, t5, 1);
  SRA(8010FD10, v1, t6, 1);
  ADDU(8010FD14, t5, t5, t6);
  SRA(8010FD18, t5, t5, 2);
  SB(8010FD1C, at, 8, a3);
  SB(8010FD20, v1, 80, a3);
  SB(8010FD24, t5, 104, a3);
  LBU(8010FD28, t4, 9, t0);
  LBU(8010FD2C, t5, 9, t1);
  LBU(8010FD30, t6, 9, t2);
  LBU(8010FD34, t7, 9, t3);
  ADDU(8010FD38, at, t6, t4);
  ADDU(8010FD3C, v1, t5, t7);
  SRA(8010FD40, at, at, 1);
  SRA(8010FD44, v1, v1, 1);
  SB(8010FD48, v1, 57, a3);
  SB(8010FD4C, at, 33, a3);
  ADDU(8010FD50, t5, t5, t4);
  ADDU(8010FD54, t6, t6, t7);
  SRA(8010FD58, at, t5, 1);
  SRA(8010FD5C, v1, t6, 1);
  ADDU(8010FD60, t5, t5, t6);
  SRA(8010FD64, t5, t5, 2);
  SB(8010FD68, at, 9, a3);
  SB(8010FD6C, v1, 81, a3);
  SB(8010FD70, t5, 105, a3);
  SWC2(8010FD74, SXY0, 16, a3);
  SWC2(8010FD78, SXY1, 40, a3);
  SWC2(8010FD7C, SXY2, 112, a3);
  SWC2(8010FD80, SZ1, 20, a3);
  SWC2(8010FD84, SZ2, 44, a3);
  SWC2(8010FD88, SZ3, 116, a3);
  LWC2(8010FD8C, VXY0, 48, a3); // M13 and M23; the third slot still holds the centre
  LWC2(8010FD90, VZ0, 52, a3);
  LWC2(8010FD94, VXY1, 72, a3);
  LWC2(8010FD98, VZ1, 76, a3);
  COP2(8010FD9C, RTPT, 0x280030);
  // red and blue as two lanes of one word, each wide enough for a sum of four;
  // SWL writes bytes 12-14 of a record and green then takes byte 13
  LUI(8010FDA0, v0, 0x00FF);
  ORI(8010FDA4, v0, v0, 0x00FF);
  LW(8010FDA8, t4, 12, t0);
  LW(8010FDAC, t5, 12, t1);
  LW(8010FDB0, t6, 12, t2);
  LW(8010FDB4, t7, 12, t3);
  AND(8010FDB8, t4, t4, v0);
  AND(8010FDBC, t5, t5, v0);
  AND(8010FDC0, t6, t6, v0);
  AND(8010FDC4, t7, t7, v0);
  ADDU(8010FDC8, at, t6, t4);
  ADDU(8010FDCC, v1, t5, t7);
  SRA(8010FDD0, at, at, 1);
  SRA(8010FDD4, v1, v1, 1);
  SLL(8010FDD8, at, at, 8);
  SLL(8010FDDC, v1, v1, 8);
  SWL(8010FDE0, v1, 62, a3);
  SWL(8010FDE4, at, 38, a3);
  ADDU(8010FDE8, t5, t5, t4);
  ADDU(8010FDEC, t6, t6, t7);
  SRA(8010FDF0, at, t5, 1);
  SRA(8010FDF4, v1, t6, 1);
  ADDU(8010FDF8, t5, t5, t6);
  SRA(8010FDFC, t5, t5, 2);
  SLL(8010FE00, at, at, 8);
  SLL(8010FE04, v1, v1, 8);
  SLL(8010FE08, t5, t5, 8);
  SWL(8010FE0C, at, 14, a3);
  SWL(8010FE10, v1, 86, a3);
  SWL(8010FE14, t5, 110, a3);
  LBU(8010FE18, t4, 13, t0);
  LBU(8010FE1C, t5, 13, t1);
  LBU(8010FE20, t6, 13, t2);
  LBU(8010FE24, t7, 13, t3);
  ADDU(8010FE28, at, t6, t4);
  ADDU(8010FE2C, v1, t5, t7);
  SRA(8010FE30, at, at, 1);
  SRA(8010FE34, v1, v1, 1);
  SB(8010FE38, v1, 61, a3);
  SB(8010FE3C, at, 37, a3);
  ADDU(8010FE40, t5, t5, t4);
  ADDU(8010FE44, t6, t6, t7);
  SRA(8010FE48, at, t5, 1);
  SRA(8010FE4C, v1, t6, 1);
  ADDU(8010FE50, t5, t5, t6);
  SRA(8010FE54, t5, t5, 2);
  SB(8010FE58, at, 13, a3);
  SB(8010FE5C, v1, 85, a3);
  SB(8010FE60, t5, 109, a3);
  SWC2(8010FE64, SXY0, 64, a3); // M13 and M23 from the second transform, before the level test
  SWC2(8010FE68, SXY1, 88, a3);
  SWC2(8010FE6C, SZ1, 68, a3);
  SWC2(8010FE70, SZ2, 92, a3);
  LUI(8010FE74, at, 0x1F80); // v1: the next frame would end in the 1 KiB past the scratchpad
  SUBU(8010FE78, v1, a3, at);
  ADDIU(8010FE7C, v1, v1, -745);
  SLTIU(8010FE80, v1, v1, 0x0400);
  BEQ(8010FE84, a2, t8, 8010FE94, ADDIU(8010FE88, a2, a2, 1)); // the last level
XL_BLOCK(8010FE8C)
  BEQ(8010FE8C, v1, zero, 8010FF08, NOP(8010FE90)); // room for the next frame: descend
XL_BLOCK(8010FE94) // last level: four packets, every screen word already stored
  MOVE(8010FE94, v1, ra);
  LW(8010FE98, t0, 120, a3);
  MOVE(8010FE9C, t1, a3);
  ADDIU(8010FEA0, t2, a3, 24);
  ADDIU(8010FEA4, t3, a3, 96);
  JAL(8010FEA8, 8010FFC8, NOP(8010FEAC)); // (c0, M01, M02, C)
XL_BLOCK(8010FEB0)
  LW(8010FEB0, t0, 124, a3);
  ADDIU(8010FEB4, t1, a3, 48);
  MOVE(8010FEB8, t2, a3);
  ADDIU(8010FEBC, t3, a3, 96);
  JAL(8010FEC0, 8010FFC8, NOP(8010FEC4)); // (c1, M13, M01, C)
XL_BLOCK(8010FEC8)
  LW(8010FEC8, t0, 128, a3);
  ADDIU(8010FECC, t1, a3, 24);
  ADDIU(8010FED0, t2, a3, 72);
  ADDIU(8010FED4, t3, a3, 96);
  JAL(8010FED8, 8010FFC8, NOP(8010FEDC)); // (c2, M02, M23, C)
XL_BLOCK(8010FEE0)
  LW(8010FEE0, t0, 132, a3);
  ADDIU(8010FEE4, t1, a3, 72);
  ADDIU(8010FEE8, t2, a3, 48);
  ADDIU(8010FEEC, t3, a3, 96);
  JAL(8010FEF0, 8010FFC8, NOP(8010FEF4)); // (c3, M23, M13, C)
XL_BLOCK(8010FEF8)
  MOVE(8010FEF8, ra, v1);
  ADDIU(8010FEFC, a2, a2, -1);
XL_BLOCK(8010FF00)
  JR(8010FF00, ra, MOVE(8010FF04, v0, a0));
XL_BLOCK(8010FF08) // descend: the next frame keeps ra and names the sub-quad's corners
  ADDIU(8010FF08, a3, a3, 140);
  SW(8010FF0C, ra, 136, a3);
  LW(8010FF10, t7, -20, a3);
  ADDIU(8010FF14, t9, a3, -140);
  ADDIU(8010FF18, v0, a3, -116);
  ADDIU(8010FF1C, v1, a3, -44);
  SW(8010FF20, t7, 120, a3);
  SW(8010FF24, t9, 124, a3);
  SW(8010FF28, v0, 128, a3);
  SW(8010FF2C, v1, 132, a3);
  JAL(8010FF30, 8010FA64, NOP(8010FF34)); // (c0, M01, M02, C)
XL_BLOCK(8010FF38)
  LW(8010FF38, t7, -16, a3);
  ADDIU(8010FF3C, t9, a3, -92);
  ADDIU(8010FF40, v0, a3, -140);
  ADDIU(8010FF44, v1, a3, -44);
  SW(8010FF48, t7, 120, a3);
  SW(8010FF4C, t9, 124, a3);
  SW(8010FF50, v0, 128, a3);
  SW(8010FF54, v1, 132, a3);
  JAL(8010FF58, 8010FA64, NOP(8010FF5C)); // (c1, M13, M01, C)
XL_BLOCK(8010FF60)
  LW(8010FF60, t7, -12, a3);
  ADDIU(8010FF64, t9, a3, -116);
  ADDIU(8010FF68, v0, a3, -68);
  ADDIU(8010FF6C, v1, a3, -44);
  SW(8010FF70, t7, 120, a3);
  SW(8010FF74, t9, 124, a3);
  SW(8010FF78, v0, 128, a3);
  SW(8010FF7C, v1, 132, a3);
  JAL(8010FF80, 8010FA64, NOP(8010FF84)); // (c2, M02, M23, C)
XL_BLOCK(8010FF88)
  LW(8010FF88, t7, -8, a3);
  ADDIU(8010FF8C, t9, a3, -68);
  ADDIU(8010FF90, v0, a3, -92);
  ADDIU(8010FF94, v1, a3, -44);
  SW(8010FF98, t7, 120, a3);
  SW(8010FF9C, t9, 124, a3);
  SW(8010FFA0, v0, 128, a3);
  SW(8010FFA4, v1, 132, a3);
  JAL(8010FFA8, 8010FA64, NOP(8010FFAC)); // (c3, M23, M13, C)
XL_BLOCK(8010FFB0)
  LW(8010FFB0, ra, 136, a3);
  NOP(8010FFB4);
  ADDIU(8010FFB8, a3, a3, -140);
  ADDIU(8010FFBC, a2, a2, -1);
  JR(8010FFC0, ra, MOVE(8010FFC4, v0, a0));
XL_END

// Packet writer: one gouraud textured quad at a0 (t0-t3 its corners), linked
// in front of the entry's list. The command byte goes into corner 0's colour
// word; corners 1-3 keep whatever top byte their records hold.
XL_GAME_FN(8010FFC8, 43)
XL_BLOCK(8010FFC8)
  LBU(8010FFC8, t4, 19, a1);
  LHU(8010FFCC, t5, 12, a1);
  LHU(8010FFD0, t6, 14, a1);
  SB(8010FFD4, t4, 15, t0);
  LW(8010FFD8, t4, 12, t0);
  LW(8010FFDC, t7, 16, t0);
  LHU(8010FFE0, t8, 8, t0);
  SLL(8010FFE4, t5, t5, 16);
  ADDU(8010FFE8, t8, t8, t5);
  SW(8010FFEC, t4, 4, a0);
  SW(8010FFF0, t7, 8, a0);
  SW(8010FFF4, t8, 12, a0);
  LW(8010FFF8, t4, 12, t1);
  LW(8010FFFC, t7, 16, t1);
  LHU(80110000, t8, 8, t1);
  SLL(80110004, t6, t6, 16);
  ADDU(80110008, t8, t8, t6);
  SW(8011000C, t4, 16, a0);
  SW(80110010, t7, 20, a0);
  SW(80110014, t8, 24, a0);
  LW(80110018, t4, 12, t2);
  LW(8011001C, t7, 16, t2);
  LHU(80110020, t8, 8, t2);
  SW(80110024, t4, 28, a0);
  SW(80110028, t7, 32, a0);
  SW(8011002C, t8, 36, a0);
  LW(80110030, t4, 12, t3);
  LW(80110034, t7, 16, t3);
  LHU(80110038, t8, 8, t3);
  SW(8011003C, t4, 40, a0);
  SW(80110040, t7, 44, a0);
  SW(80110044, t8, 48, a0);
  LW(80110048, t9, 20, a1);
  NOP(8011004C);
  SLL(80110050, t4, a0, 8);
  SRL(80110054, t4, t4, 8);
  LW(80110058, t5, 0, t9);
  LUI(8011005C, t6, 0x0C00);
  SW(80110060, t4, 0, t9);
  OR(80110064, t5, t5, t6);
  SW(80110068, t5, 0, a0);
  JR(8011006C, ra, ADDIU(80110070, a0, a0, 52));
XL_END
