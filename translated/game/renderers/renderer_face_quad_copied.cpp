// Runs of face-normal quads drawn with their record colours, unlit.
#include "translated/kit/xl_kit.h"

// Colours copied; colour 0's top byte is replaced by (record byte +3) OR 0x10.
XL_GAME_FN(801209FC, 9, (80120A20, 8), (80120A40, 34), (80120AC8, 11), (80120AF4, 23), (80120B50, 24), (80120BB0, 4), (80120BC0, 2))
XL_BLOCK(801209FC) // entry: the stack words, work +12 and +16
  LW(801209FC, t8, 16, sp);
  LW(80120A00, v0, 20, sp);
  LW(80120A04, v1, 24, sp);
  LW(80120A08, t0, 28, sp);
  MOVE(80120A0C, t2, zero);
  LW(80120A10, v1, 4, v1);
  SW(80120A14, v0, 12, t0);
  BLEZ(80120A18, t8, 80120BC0, SW(80120A1C, v1, 16, t0));
XL_BLOCK(80120A20) // loop set-up: the constants
  LUI(80120A20, t3, 0x00FF);
  ORI(80120A24, t3, t3, 0xFFFF);
  ADDIU(80120A28, t6, t0, 40);
  LUI(80120A2C, t7, 0x8000);
  ADDIU(80120A30, t5, t0, 24);
  LUI(80120A34, t9, 0x0800);
  ADDIU(80120A38, a2, a0, 16);
  ADDIU(80120A3C, t1, a3, 28);
XL_BLOCK(80120A40) // loop head: RTPT of vertices 0-2, colour 0, the FLAG test
  LHU(80120A40, v0, 6, a2);
  LHU(80120A44, v1, 8, a2);
  LHU(80120A48, t4, 10, a2);
  SLL(80120A4C, v0, v0, 3);
  ADDU(80120A50, v0, a1, v0);
  SLL(80120A54, v1, v1, 3);
  ADDU(80120A58, v1, a1, v1);
  SLL(80120A5C, t4, t4, 3);
  ADDU(80120A60, t4, a1, t4);
  LWC2(80120A64, VXY0, 0, v0);
  LWC2(80120A68, VZ0, 4, v0);
  LWC2(80120A6C, VXY1, 0, v1);
  LWC2(80120A70, VZ1, 4, v1);
  LWC2(80120A74, VXY2, 0, t4);
  LWC2(80120A78, VZ2, 4, t4);
  NOP(80120A7C);
  COP2(80120A80, RTPT, 0x280030);
  LW(80120A84, v0, -12, a2);
  LBU(80120A88, v1, -13, a2);
  AND(80120A8C, v0, v0, t3);
  SW(80120A90, v0, 4, a3);
  ORI(80120A94, v1, v1, 0x10);
  SB(80120A98, v1, 7, a3);
  NOP(80120A9C);
  NOP(80120AA0);
  NOP(80120AA4);
  CFC2(80120AA8, t4, FLAG);
  NOP(80120AAC);
  SW(80120AB0, t4, 0, t6);
  LW(80120AB4, v0, 0, t6);
  NOP(80120AB8);
  AND(80120ABC, v0, v0, t7);
  BNE(80120AC0, v0, zero, 80120BB0, NOP(80120AC4));
XL_BLOCK(80120AC8) // the back-face test over vertices 0-2, colour 1
  COP2(80120AC8, NCLIP, 0x1400006);
  LW(80120ACC, v0, -8, a2);
  NOP(80120AD0);
  SW(80120AD4, v0, 12, a3);
  NOP(80120AD8);
  SWC2(80120ADC, MAC0, 0, t5);
  NOP(80120AE0);
  LW(80120AE4, v1, 0, t5);
  NOP(80120AE8);
  BLEZ(80120AEC, v1, 80120BB0, NOP(80120AF0));
XL_BLOCK(80120AF4) // three screen positions, RTPS of vertex 3, colour 2, the second FLAG test
  SWC2(80120AF4, SXY0, 8, a3);
  SWC2(80120AF8, SXY1, 16, a3);
  SWC2(80120AFC, SXY2, 24, a3);
  LHU(80120B00, v0, 12, a2);
  NOP(80120B04);
  SLL(80120B08, v0, v0, 3);
  ADDU(80120B0C, v0, a1, v0);
  LWC2(80120B10, VXY0, 0, v0);
  LWC2(80120B14, VZ0, 4, v0);
  NOP(80120B18);
  COP2(80120B1C, RTPS, 0x180001);
  LW(80120B20, v1, -4, a2);
  NOP(80120B24);
  SW(80120B28, v1, 20, a3);
  NOP(80120B2C);
  CFC2(80120B30, t4, FLAG);
  NOP(80120B34);
  SW(80120B38, t4, 0, t6);
  LW(80120B3C, v0, 0, t6);
  NOP(80120B40);
  AND(80120B44, v0, v0, t7);
  BNE(80120B48, v0, zero, 80120BB0, NOP(80120B4C));
XL_BLOCK(80120B50) // vertex 3's position, depth, colour 3, the link
  SWC2(80120B50, SXY2, 32, a3);
  COP2(80120B54, AVSZ4, 0x168002E);
  NOP(80120B58);
  NOP(80120B5C);
  NOP(80120B60);
  LW(80120B64, v0, 0, a2);
  NOP(80120B68);
  SW(80120B6C, v0, 0, t1);
  SWC2(80120B70, OTZ, 0, t5);
  LW(80120B74, v0, 0, t5);
  LW(80120B78, v1, -12, t5);
  LW(80120B7C, t4, -8, t5);
  SRAV(80120B80, v0, v0, v1);
  SLL(80120B84, v0, v0, 2);
  ADDU(80120B88, v0, t4, v0);
  SW(80120B8C, v0, 32, t5);
  LW(80120B90, v1, 0, v0);
  ADDIU(80120B94, t1, t1, 36);
  AND(80120B98, v1, v1, t3);
  OR(80120B9C, v1, v1, t9);
  SW(80120BA0, v1, 0, a3);
  AND(80120BA4, v1, a3, t3);
  ADDIU(80120BA8, a3, a3, 36);
  SW(80120BAC, v1, 0, v0);
XL_BLOCK(80120BB0) // loop tail
  ADDIU(80120BB0, t2, t2, 1);
  SLT(80120BB4, v0, t2, t8);
  BNE(80120BB8, v0, zero, 80120A40, ADDIU(80120BBC, a2, a2, 32));
XL_BLOCK(80120BC0) // exit
  JR(80120BC0, ra, MOVE(80120BC4, v0, a3));
XL_END
