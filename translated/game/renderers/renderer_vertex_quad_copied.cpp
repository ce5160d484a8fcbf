// Runs of vertex-normal quads drawn with their record colours, unlit; the normals are not read.
#include "translated/kit/xl_kit.h"

// Colours copied whole, colour 0's top byte the command byte.
XL_GAME_FN(801210CC, 9, (801210F0, 8), (80121110, 29), (80121184, 11), (801211B0, 23), (8012120C, 24), (8012126C, 4), (8012127C, 2))
XL_BLOCK(801210CC) // entry: the stack words, work +12 and +16
  LW(801210CC, t8, 16, sp);
  LW(801210D0, v0, 20, sp);
  LW(801210D4, v1, 24, sp);
  LW(801210D8, t0, 28, sp);
  MOVE(801210DC, t2, zero);
  LW(801210E0, v1, 4, v1);
  SW(801210E4, v0, 12, t0);
  BLEZ(801210E8, t8, 8012127C, SW(801210EC, v1, 16, t0));
XL_BLOCK(801210F0) // loop set-up: the constants
  LUI(801210F0, t3, 0x00FF);
  ORI(801210F4, t3, t3, 0xFFFF);
  ADDIU(801210F8, t6, t0, 40);
  LUI(801210FC, t7, 0x8000);
  ADDIU(80121100, t5, t0, 24);
  LUI(80121104, t9, 0x0800);
  ADDIU(80121108, a2, a0, 16);
  ADDIU(8012110C, t1, a3, 28);
XL_BLOCK(80121110) // loop head: RTPT of vertices 0-2, colour 0, the FLAG test
  LHU(80121110, v0, 6, a2);
  LHU(80121114, v1, 10, a2);
  LHU(80121118, t4, 14, a2);
  SLL(8012111C, v0, v0, 3);
  ADDU(80121120, v0, a1, v0);
  SLL(80121124, v1, v1, 3);
  ADDU(80121128, v1, a1, v1);
  SLL(8012112C, t4, t4, 3);
  ADDU(80121130, t4, a1, t4);
  LWC2(80121134, VXY0, 0, v0);
  LWC2(80121138, VZ0, 4, v0);
  LWC2(8012113C, VXY1, 0, v1);
  LWC2(80121140, VZ1, 4, v1);
  LWC2(80121144, VXY2, 0, t4);
  LWC2(80121148, VZ2, 4, t4);
  NOP(8012114C);
  COP2(80121150, RTPT, 0x280030);
  LW(80121154, v0, -12, a2);
  NOP(80121158);
  SW(8012115C, v0, 4, a3);
  NOP(80121160);
  CFC2(80121164, t4, FLAG);
  NOP(80121168);
  SW(8012116C, t4, 0, t6);
  LW(80121170, v0, 0, t6);
  NOP(80121174);
  AND(80121178, v0, v0, t7);
  BNE(8012117C, v0, zero, 8012126C, NOP(80121180));
XL_BLOCK(80121184) // the back-face test over vertices 0-2, colour 1
  COP2(80121184, NCLIP, 0x1400006);
  LW(80121188, v0, -8, a2);
  NOP(8012118C);
  SW(80121190, v0, 12, a3);
  NOP(80121194);
  SWC2(80121198, MAC0, 0, t5);
  NOP(8012119C);
  LW(801211A0, v1, 0, t5);
  NOP(801211A4);
  BLEZ(801211A8, v1, 8012126C, NOP(801211AC));
XL_BLOCK(801211B0) // three screen positions, RTPS of vertex 3, colour 2, the second FLAG test
  SWC2(801211B0, SXY0, 8, a3);
  SWC2(801211B4, SXY1, 16, a3);
  SWC2(801211B8, SXY2, 24, a3);
  LHU(801211BC, v0, 18, a2);
  NOP(801211C0);
  SLL(801211C4, v0, v0, 3);
  ADDU(801211C8, v0, a1, v0);
  LWC2(801211CC, VXY0, 0, v0);
  LWC2(801211D0, VZ0, 4, v0);
  NOP(801211D4);
  COP2(801211D8, RTPS, 0x180001);
  LW(801211DC, v1, -4, a2);
  NOP(801211E0);
  SW(801211E4, v1, 20, a3);
  NOP(801211E8);
  CFC2(801211EC, t4, FLAG);
  NOP(801211F0);
  SW(801211F4, t4, 0, t6);
  LW(801211F8, v0, 0, t6);
  NOP(801211FC);
  AND(80121200, v0, v0, t7);
  BNE(80121204, v0, zero, 8012126C, NOP(80121208));
XL_BLOCK(8012120C) // vertex 3's position, depth, colour 3, the link
  SWC2(8012120C, SXY2, 32, a3);
  COP2(80121210, AVSZ4, 0x168002E);
  NOP(80121214);
  NOP(80121218);
  NOP(8012121C);
  LW(80121220, v0, 0, a2);
  NOP(80121224);
  SW(80121228, v0, 0, t1);
  SWC2(8012122C, OTZ, 0, t5);
  LW(80121230, v0, 0, t5);
  LW(80121234, v1, -12, t5);
  LW(80121238, t4, -8, t5);
  SRAV(8012123C, v0, v0, v1);
  SLL(80121240, v0, v0, 2);
  ADDU(80121244, v0, t4, v0);
  SW(80121248, v0, 32, t5);
  LW(8012124C, v1, 0, v0);
  ADDIU(80121250, t1, t1, 36);
  AND(80121254, v1, v1, t3);
  OR(80121258, v1, v1, t9);
  SW(8012125C, v1, 0, a3);
  AND(80121260, v1, a3, t3);
  ADDIU(80121264, a3, a3, 36);
  SW(80121268, v1, 0, v0);
XL_BLOCK(8012126C) // loop tail
  ADDIU(8012126C, t2, t2, 1);
  SLT(80121270, v0, t2, t8);
  BNE(80121274, v0, zero, 80121110, ADDIU(80121278, a2, a2, 36));
XL_BLOCK(8012127C) // exit
  JR(8012127C, ra, MOVE(80121280, v0, a3));
XL_END
