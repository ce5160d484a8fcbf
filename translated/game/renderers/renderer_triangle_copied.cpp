// Runs of face-normal triangles drawn with their record colours, unlit.
#include "translated/kit/xl_kit.h"

// Colours copied; a skipped triangle leaves p+4..7 (and p+12 after the back-face test) written.
XL_GAME_FN(8012035C, 9, (80120380, 8), (801203A0, 34), (80120428, 11), (80120454, 26), (801204BC, 4), (801204CC, 2))
XL_BLOCK(8012035C) // entry: the stack words, work +12 and +16
  LW(8012035C, t6, 16, sp);
  LW(80120360, v0, 20, sp);
  LW(80120364, v1, 24, sp);
  LW(80120368, t0, 28, sp);
  MOVE(8012036C, t2, zero);
  LW(80120370, v1, 4, v1);
  SW(80120374, v0, 12, t0);
  BLEZ(80120378, t6, 801204CC, SW(8012037C, v1, 16, t0));
XL_BLOCK(80120380) // loop set-up: the constants
  LUI(80120380, t3, 0x00FF);
  ORI(80120384, t3, t3, 0xFFFF);
  ADDIU(80120388, t7, t0, 36);
  LUI(8012038C, t9, 0x8000);
  ADDIU(80120390, t5, t0, 24);
  LUI(80120394, t8, 0x0600);
  ADDIU(80120398, a2, a0, 12);
  ADDIU(8012039C, t1, a3, 20);
XL_BLOCK(801203A0) // loop head: RTPT, colour 0 with the command byte, the FLAG test
  LHU(801203A0, v0, 6, a2);
  LHU(801203A4, v1, 8, a2);
  LHU(801203A8, t4, 10, a2);
  SLL(801203AC, v0, v0, 3);
  ADDU(801203B0, v0, a1, v0);
  SLL(801203B4, v1, v1, 3);
  ADDU(801203B8, v1, a1, v1);
  SLL(801203BC, t4, t4, 3);
  ADDU(801203C0, t4, a1, t4);
  LWC2(801203C4, VXY0, 0, v0);
  LWC2(801203C8, VZ0, 4, v0);
  LWC2(801203CC, VXY1, 0, v1);
  LWC2(801203D0, VZ1, 4, v1);
  LWC2(801203D4, VXY2, 0, t4);
  LWC2(801203D8, VZ2, 4, t4);
  NOP(801203DC);
  COP2(801203E0, RTPT, 0x280030);
  LW(801203E4, v0, -8, a2);
  LBU(801203E8, v1, -9, a2);
  AND(801203EC, v0, v0, t3);
  SW(801203F0, v0, 4, a3);
  ORI(801203F4, v1, v1, 0x10);
  SB(801203F8, v1, 7, a3);
  NOP(801203FC);
  NOP(80120400);
  NOP(80120404);
  CFC2(80120408, t4, FLAG);
  NOP(8012040C);
  SW(80120410, t4, 0, t7);
  LW(80120414, v0, 0, t7);
  NOP(80120418);
  AND(8012041C, v0, v0, t9);
  BNE(80120420, v0, zero, 801204BC, NOP(80120424));
XL_BLOCK(80120428) // the back-face test, colour 1
  COP2(80120428, NCLIP, 0x1400006);
  LW(8012042C, v0, -4, a2);
  NOP(80120430);
  SW(80120434, v0, 12, a3);
  NOP(80120438);
  SWC2(8012043C, MAC0, 0, t5);
  NOP(80120440);
  LW(80120444, v1, 0, t5);
  NOP(80120448);
  BLEZ(8012044C, v1, 801204BC, NOP(80120450));
XL_BLOCK(80120454) // screen positions, depth, colour 2, the link
  SWC2(80120454, SXY0, 8, a3);
  SWC2(80120458, SXY1, 16, a3);
  SWC2(8012045C, SXY2, 24, a3);
  COP2(80120460, AVSZ3, 0x158002D);
  NOP(80120464);
  NOP(80120468);
  NOP(8012046C);
  LW(80120470, v0, 0, a2);
  NOP(80120474);
  SW(80120478, v0, 0, t1);
  SWC2(8012047C, OTZ, 0, t5);
  LW(80120480, v0, 0, t5);
  LW(80120484, v1, -12, t5);
  LW(80120488, t4, -8, t5);
  SRAV(8012048C, v0, v0, v1);
  SLL(80120490, v0, v0, 2);
  ADDU(80120494, v0, t4, v0);
  SW(80120498, v0, 28, t5);
  LW(8012049C, v1, 0, v0);
  ADDIU(801204A0, t1, t1, 28);
  AND(801204A4, v1, v1, t3);
  OR(801204A8, v1, v1, t8);
  SW(801204AC, v1, 0, a3);
  AND(801204B0, v1, a3, t3);
  ADDIU(801204B4, a3, a3, 28);
  SW(801204B8, v1, 0, v0);
XL_BLOCK(801204BC) // loop tail
  ADDIU(801204BC, t2, t2, 1);
  SLT(801204C0, v0, t2, t6);
  BNE(801204C4, v0, zero, 801203A0, ADDIU(801204C8, a2, a2, 24));
XL_BLOCK(801204CC) // exit
  JR(801204CC, ra, MOVE(801204D0, v0, a3));
XL_END
