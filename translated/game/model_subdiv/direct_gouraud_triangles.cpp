// The direct gouraud triangle renderers for records with a colour and a
// normal per corner: one 28-byte packet per visible triangle, linked
// straight into the ordering table by its average depth (no depth offset).
// A triangle is dropped on the GTE's error summary after RTPT or on a
// facing value of 0 or less. The work-area words at +12, +16, +24, +36 and
// +52 are scratch; +0 to +11 (the dispatcher's header) stay untouched.
#include "translated/kit/xl_kit.h"

// Lit by NCCS. a0: records, a1: vertices, a2: normals, a3: p; sp+16: count,
// shift, OrderingTableHeader, work area. s0 holds the drop mask.
XL_GAME_FN(8011F9AC, 12, (8011F9DC, 7), (8011F9F8, 26), (8011FA60, 8), (8011FA80, 65), (8011FB84, 5), (8011FB98, 4))
XL_BLOCK(8011F9AC) // the frame, the arguments; shift and base are kept even for no records
  ADDIU(8011F9AC, sp, sp, -8);
  LW(8011F9B0, t7, 0x18, sp);
  LW(8011F9B4, v1, 0x1C, sp);
  LW(8011F9B8, v0, 0x20, sp);
  LW(8011F9BC, t0, 0x24, sp);
  SW(8011F9C0, s0, 0, sp);
  MOVE(8011F9C4, t2, a0);
  LW(8011F9C8, t4, 4, v0);
  MOVE(8011F9CC, t3, zero);
  SW(8011F9D0, v1, 0xC, t0);
  BLEZ(8011F9D4, t7, 8011FB98, SW(8011F9D8, t4, 0x10, t0));
XL_BLOCK(8011F9DC) // constants: the drop mask, the link mask, the tag, the scratch words
  LUI(8011F9DC, s0, 0x8000);
  LUI(8011F9E0, t5, 0x00FF);
  ORI(8011F9E4, t5, t5, 0xFFFF);
  LUI(8011F9E8, t9, 0x0600);
  ADDIU(8011F9EC, t6, t0, 24);
  ADDIU(8011F9F0, t8, t0, 36);
  ADDIU(8011F9F4, t1, t2, 24);
XL_BLOCK(8011F9F8) // loop head: the corners, RTPT, the error summary
  LHU(8011F9F8, v0, -6, t1);
  LHU(8011F9FC, v1, -2, t1);
  LHU(8011FA00, a0, 2, t1);
  SLL(8011FA04, v0, v0, 3);
  SLL(8011FA08, v1, v1, 3);
  SLL(8011FA0C, a0, a0, 3);
  ADDU(8011FA10, v0, a1, v0);
  ADDU(8011FA14, v1, a1, v1);
  ADDU(8011FA18, a0, a1, a0);
  LWC2(8011FA1C, VXY0, 0, v0);
  LWC2(8011FA20, VZ0, 4, v0);
  LWC2(8011FA24, VXY1, 0, v1);
  LWC2(8011FA28, VZ1, 4, v1);
  LWC2(8011FA2C, VXY2, 0, a0);
  LWC2(8011FA30, VZ2, 4, a0);
  NOP(8011FA34);
  NOP(8011FA38);
  COP2(8011FA3C, RTPT, 0x0280030);
  CFC2(8011FA40, v0, FLAG);
  NOP(8011FA44);
  SW(8011FA48, v0, 0, t8);
  LW(8011FA4C, v0, 0, t8);
  NOP(8011FA50);
  AND(8011FA54, v0, v0, s0);
  BNE(8011FA58, v0, zero, 8011FB84, NOP(8011FA5C));
XL_BLOCK(8011FA60) // facing
  COP2(8011FA60, NCLIP, 0x1400006);
  NOP(8011FA64);
  NOP(8011FA68);
  SWC2(8011FA6C, MAC0, 0, t6);
  LW(8011FA70, v0, 0, t6);
  NOP(8011FA74);
  BLEZ(8011FA78, v0, 8011FB84, NOP(8011FA7C));
XL_BLOCK(8011FA80) // the packet: positions, depth, three lit corners and the link
  SWC2(8011FA80, SXY0, 8, a3);
  SWC2(8011FA84, SXY1, 0x10, a3);
  SWC2(8011FA88, SXY2, 0x18, a3);
  COP2(8011FA8C, AVSZ3, 0x158002D);
  NOP(8011FA90);
  NOP(8011FA94);
  SWC2(8011FA98, OTZ, 0, t6);
  LWC2(8011FA9C, RGBC, -0x14, t1);
  LHU(8011FAA0, v0, -8, t1);
  NOP(8011FAA4);
  SLL(8011FAA8, v0, v0, 3);
  ADDU(8011FAAC, v0, a2, v0);
  LWC2(8011FAB0, VXY0, 0, v0);
  LWC2(8011FAB4, VZ0, 4, v0);
  NOP(8011FAB8);
  NOP(8011FABC);
  COP2(8011FAC0, NCCS, 0x108041B);
  LW(8011FAC4, v0, 0, t6);
  LW(8011FAC8, v1, 0xC, t0);
  NOP(8011FACC);
  SRAV(8011FAD0, v0, v0, v1);
  LW(8011FAD4, v1, 0x10, t0);
  SLL(8011FAD8, v0, v0, 2);
  ADDU(8011FADC, v0, v1, v0);
  SW(8011FAE0, v0, 0x34, t0);
  NOP(8011FAE4);
  NOP(8011FAE8);
  SWC2(8011FAEC, RGB2, 4, a3);
  LWC2(8011FAF0, RGBC, -0x10, t1);
  LHU(8011FAF4, v0, -4, t1);
  NOP(8011FAF8);
  SLL(8011FAFC, v0, v0, 3);
  ADDU(8011FB00, v0, a2, v0);
  LWC2(8011FB04, VXY0, 0, v0);
  LWC2(8011FB08, VZ0, 4, v0);
  NOP(8011FB0C);
  NOP(8011FB10);
  COP2(8011FB14, NCCS, 0x108041B);
  LW(8011FB18, v0, 0x34, t0);
  NOP(8011FB1C);
  LW(8011FB20, v1, 0, v0);
  NOP(8011FB24);
  AND(8011FB28, v1, v1, t5);
  OR(8011FB2C, v1, v1, t9);
  SW(8011FB30, v1, 0, a3);
  NOP(8011FB34);
  NOP(8011FB38);
  SWC2(8011FB3C, RGB2, 0xC, a3);
  LWC2(8011FB40, RGBC, -0xC, t1);
  LHU(8011FB44, v0, 0, t1);
  NOP(8011FB48);
  SLL(8011FB4C, v0, v0, 3);
  ADDU(8011FB50, v0, a2, v0);
  LWC2(8011FB54, VXY0, 0, v0);
  LWC2(8011FB58, VZ0, 4, v0);
  NOP(8011FB5C);
  NOP(8011FB60);
  COP2(8011FB64, NCCS, 0x108041B);
  LW(8011FB68, v0, 0x34, t0);
  AND(8011FB6C, v1, a3, t5);
  SW(8011FB70, v1, 0, v0);
  NOP(8011FB74);
  NOP(8011FB78);
  SWC2(8011FB7C, RGB2, 0x14, a3);
  ADDIU(8011FB80, a3, a3, 28);
XL_BLOCK(8011FB84) // loop tail
  ADDIU(8011FB84, t3, t3, 1);
  SLT(8011FB88, v0, t3, t7);
  ADDIU(8011FB8C, t1, t1, 28);
  BNE(8011FB90, v0, zero, 8011F9F8, ADDIU(8011FB94, t2, t2, 28));
XL_BLOCK(8011FB98)
  MOVE(8011FB98, v0, a3);
  LW(8011FB9C, s0, 0, sp);
  JR(8011FBA0, ra, ADDIU(8011FBA4, sp, sp, 8));
XL_END

// Lit and depth-cued by NCDS: every corner takes the third vertex's IR0,
// which RTPT leaves and nothing after it changes.
XL_GAME_FN(8011FBAC, 12, (8011FBDC, 7), (8011FBF8, 26), (8011FC60, 8), (8011FC80, 65), (8011FD84, 5), (8011FD98, 4))
XL_BLOCK(8011FBAC) // the frame, the arguments; shift and base are kept even for no records
  ADDIU(8011FBAC, sp, sp, -8);
  LW(8011FBB0, t7, 0x18, sp);
  LW(8011FBB4, v1, 0x1C, sp);
  LW(8011FBB8, v0, 0x20, sp);
  LW(8011FBBC, t0, 0x24, sp);
  SW(8011FBC0, s0, 0, sp);
  MOVE(8011FBC4, t2, a0);
  LW(8011FBC8, t4, 4, v0);
  MOVE(8011FBCC, t3, zero);
  SW(8011FBD0, v1, 0xC, t0);
  BLEZ(8011FBD4, t7, 8011FD98, SW(8011FBD8, t4, 0x10, t0));
XL_BLOCK(8011FBDC) // constants: the drop mask, the link mask, the tag, the scratch words
  LUI(8011FBDC, s0, 0x8000);
  LUI(8011FBE0, t5, 0x00FF);
  ORI(8011FBE4, t5, t5, 0xFFFF);
  LUI(8011FBE8, t9, 0x0600);
  ADDIU(8011FBEC, t6, t0, 24);
  ADDIU(8011FBF0, t8, t0, 36);
  ADDIU(8011FBF4, t1, t2, 24);
XL_BLOCK(8011FBF8) // loop head: the corners, RTPT, the error summary
  LHU(8011FBF8, v0, -6, t1);
  LHU(8011FBFC, v1, -2, t1);
  LHU(8011FC00, a0, 2, t1);
  SLL(8011FC04, v0, v0, 3);
  SLL(8011FC08, v1, v1, 3);
  SLL(8011FC0C, a0, a0, 3);
  ADDU(8011FC10, v0, a1, v0);
  ADDU(8011FC14, v1, a1, v1);
  ADDU(8011FC18, a0, a1, a0);
  LWC2(8011FC1C, VXY0, 0, v0);
  LWC2(8011FC20, VZ0, 4, v0);
  LWC2(8011FC24, VXY1, 0, v1);
  LWC2(8011FC28, VZ1, 4, v1);
  LWC2(8011FC2C, VXY2, 0, a0);
  LWC2(8011FC30, VZ2, 4, a0);
  NOP(8011FC34);
  NOP(8011FC38);
  COP2(8011FC3C, RTPT, 0x0280030);
  CFC2(8011FC40, v0, FLAG);
  NOP(8011FC44);
  SW(8011FC48, v0, 0, t8);
  LW(8011FC4C, v0, 0, t8);
  NOP(8011FC50);
  AND(8011FC54, v0, v0, s0);
  BNE(8011FC58, v0, zero, 8011FD84, NOP(8011FC5C));
XL_BLOCK(8011FC60) // facing
  COP2(8011FC60, NCLIP, 0x1400006);
  NOP(8011FC64);
  NOP(8011FC68);
  SWC2(8011FC6C, MAC0, 0, t6);
  LW(8011FC70, v0, 0, t6);
  NOP(8011FC74);
  BLEZ(8011FC78, v0, 8011FD84, NOP(8011FC7C));
XL_BLOCK(8011FC80) // the packet: positions, depth, three lit corners and the link
  SWC2(8011FC80, SXY0, 8, a3);
  SWC2(8011FC84, SXY1, 0x10, a3);
  SWC2(8011FC88, SXY2, 0x18, a3);
  COP2(8011FC8C, AVSZ3, 0x158002D);
  NOP(8011FC90);
  NOP(8011FC94);
  SWC2(8011FC98, OTZ, 0, t6);
  LWC2(8011FC9C, RGBC, -0x14, t1);
  LHU(8011FCA0, v0, -8, t1);
  NOP(8011FCA4);
  SLL(8011FCA8, v0, v0, 3);
  ADDU(8011FCAC, v0, a2, v0);
  LWC2(8011FCB0, VXY0, 0, v0);
  LWC2(8011FCB4, VZ0, 4, v0);
  NOP(8011FCB8);
  NOP(8011FCBC);
  COP2(8011FCC0, NCDS, 0x0E80413);
  LW(8011FCC4, v0, 0, t6);
  LW(8011FCC8, v1, 0xC, t0);
  NOP(8011FCCC);
  SRAV(8011FCD0, v0, v0, v1);
  LW(8011FCD4, v1, 0x10, t0);
  SLL(8011FCD8, v0, v0, 2);
  ADDU(8011FCDC, v0, v1, v0);
  SW(8011FCE0, v0, 0x34, t0);
  NOP(8011FCE4);
  NOP(8011FCE8);
  SWC2(8011FCEC, RGB2, 4, a3);
  LWC2(8011FCF0, RGBC, -0x10, t1);
  LHU(8011FCF4, v0, -4, t1);
  NOP(8011FCF8);
  SLL(8011FCFC, v0, v0, 3);
  ADDU(8011FD00, v0, a2, v0);
  LWC2(8011FD04, VXY0, 0, v0);
  LWC2(8011FD08, VZ0, 4, v0);
  NOP(8011FD0C);
  NOP(8011FD10);
  COP2(8011FD14, NCDS, 0x0E80413);
  LW(8011FD18, v0, 0x34, t0);
  NOP(8011FD1C);
  LW(8011FD20, v1, 0, v0);
  NOP(8011FD24);
  AND(8011FD28, v1, v1, t5);
  OR(8011FD2C, v1, v1, t9);
  SW(8011FD30, v1, 0, a3);
  NOP(8011FD34);
  NOP(8011FD38);
  SWC2(8011FD3C, RGB2, 0xC, a3);
  LWC2(8011FD40, RGBC, -0xC, t1);
  LHU(8011FD44, v0, 0, t1);
  NOP(8011FD48);
  SLL(8011FD4C, v0, v0, 3);
  ADDU(8011FD50, v0, a2, v0);
  LWC2(8011FD54, VXY0, 0, v0);
  LWC2(8011FD58, VZ0, 4, v0);
  NOP(8011FD5C);
  NOP(8011FD60);
  COP2(8011FD64, NCDS, 0x0E80413);
  LW(8011FD68, v0, 0x34, t0);
  AND(8011FD6C, v1, a3, t5);
  SW(8011FD70, v1, 0, v0);
  NOP(8011FD74);
  NOP(8011FD78);
  SWC2(8011FD7C, RGB2, 0x14, a3);
  ADDIU(8011FD80, a3, a3, 28);
XL_BLOCK(8011FD84) // loop tail
  ADDIU(8011FD84, t3, t3, 1);
  SLT(8011FD88, v0, t3, t7);
  ADDIU(8011FD8C, t1, t1, 28);
  BNE(8011FD90, v0, zero, 8011FBF8, ADDIU(8011FD94, t2, t2, 28));
XL_BLOCK(8011FD98)
  MOVE(8011FD98, v0, a3);
  LW(8011FD9C, s0, 0, sp);
  JR(8011FDA0, ra, ADDIU(8011FDA4, sp, sp, 8));
XL_END

// Unlit: the record's colour words as they stand; the colours are copied
// while the GTE works, so a dropped triangle leaves them at p+4 and p+12.
XL_GAME_FN(8011FDAC, 9, (8011FDD0, 8), (8011FDF0, 29), (8011FE64, 11), (8011FE90, 26), (8011FEF8, 4), (8011FF08, 2))
XL_BLOCK(8011FDAC) // the arguments; shift and base are kept even for no records
  LW(8011FDAC, t6, 0x10, sp);
  LW(8011FDB0, v1, 0x14, sp);
  LW(8011FDB4, v0, 0x18, sp);
  LW(8011FDB8, t0, 0x1C, sp);
  MOVE(8011FDBC, t2, zero);
  LW(8011FDC0, t4, 4, v0);
  SW(8011FDC4, v1, 0xC, t0);
  BLEZ(8011FDC8, t6, 8011FF08, SW(8011FDCC, t4, 0x10, t0));
XL_BLOCK(8011FDD0) // constants: the drop mask, the link mask, the tag, the scratch words, the cursors
  LUI(8011FDD0, t9, 0x8000);
  LUI(8011FDD4, t3, 0x00FF);
  ORI(8011FDD8, t3, t3, 0xFFFF);
  LUI(8011FDDC, t8, 0x0600);
  ADDIU(8011FDE0, t5, t0, 24);
  ADDIU(8011FDE4, t7, t0, 36);
  ADDIU(8011FDE8, a2, a0, 12);
  ADDIU(8011FDEC, t1, a3, 20);
XL_BLOCK(8011FDF0) // loop head: the corners, RTPT, colour 0, the error summary
  LHU(8011FDF0, v0, 6, a2);
  LHU(8011FDF4, v1, 0xA, a2);
  LHU(8011FDF8, a0, 0xE, a2);
  SLL(8011FDFC, v0, v0, 3);
  SLL(8011FE00, v1, v1, 3);
  SLL(8011FE04, a0, a0, 3);
  ADDU(8011FE08, v0, a1, v0);
  ADDU(8011FE0C, v1, a1, v1);
  ADDU(8011FE10, a0, a1, a0);
  LWC2(8011FE14, VXY0, 0, v0);
  LWC2(8011FE18, VZ0, 4, v0);
  LWC2(8011FE1C, VXY1, 0, v1);
  LWC2(8011FE20, VZ1, 4, v1);
  LWC2(8011FE24, VXY2, 0, a0);
  LWC2(8011FE28, VZ2, 4, a0);
  NOP(8011FE2C);
  NOP(8011FE30);
  COP2(8011FE34, RTPT, 0x0280030);
  LW(8011FE38, v0, -8, a2);
  NOP(8011FE3C);
  SW(8011FE40, v0, -0x10, t1);
  CFC2(8011FE44, v0, FLAG);
  NOP(8011FE48);
  SW(8011FE4C, v0, 0, t7);
  LW(8011FE50, v0, 0, t7);
  NOP(8011FE54);
  AND(8011FE58, v0, v0, t9);
  BNE(8011FE5C, v0, zero, 8011FEF8, NOP(8011FE60));
XL_BLOCK(8011FE64) // facing, colour 1
  COP2(8011FE64, NCLIP, 0x1400006);
  LW(8011FE68, v0, -4, a2);
  NOP(8011FE6C);
  SW(8011FE70, v0, -8, t1);
  NOP(8011FE74);
  NOP(8011FE78);
  SWC2(8011FE7C, MAC0, 0, t5);
  LW(8011FE80, v0, 0, t5);
  NOP(8011FE84);
  BLEZ(8011FE88, v0, 8011FEF8, NOP(8011FE8C));
XL_BLOCK(8011FE90) // the packet: positions, depth, colour 2 and the link
  SWC2(8011FE90, SXY0, -0xC, t1);
  SWC2(8011FE94, SXY1, -4, t1);
  SWC2(8011FE98, SXY2, 4, t1);
  COP2(8011FE9C, AVSZ3, 0x158002D);
  LW(8011FEA0, v0, 0, a2);
  NOP(8011FEA4);
  SW(8011FEA8, v0, 0, t1);
  SWC2(8011FEAC, OTZ, 0, t5);
  LW(8011FEB0, v0, 0, t5);
  LW(8011FEB4, v1, 0xC, t0);
  NOP(8011FEB8);
  SRAV(8011FEBC, v0, v0, v1);
  LW(8011FEC0, v1, 0x10, t0);
  SLL(8011FEC4, v0, v0, 2);
  ADDU(8011FEC8, v0, v1, v0);
  SW(8011FECC, v0, 0x34, t0);
  LW(8011FED0, v1, 0, v0);
  NOP(8011FED4);
  AND(8011FED8, v1, v1, t3);
  OR(8011FEDC, v1, v1, t8);
  SW(8011FEE0, v1, -0x14, t1);
  LW(8011FEE4, v0, 0x34, t0);
  AND(8011FEE8, v1, a3, t3);
  ADDIU(8011FEEC, a3, a3, 28);
  SW(8011FEF0, v1, 0, v0);
  ADDIU(8011FEF4, t1, t1, 28);
XL_BLOCK(8011FEF8) // loop tail
  ADDIU(8011FEF8, t2, t2, 1);
  SLT(8011FEFC, v0, t2, t6);
  BNE(8011FF00, v0, zero, 8011FDF0, ADDIU(8011FF04, a2, a2, 28));
XL_BLOCK(8011FF08)
  JR(8011FF08, ra, MOVE(8011FF0C, v0, a3));
XL_END
