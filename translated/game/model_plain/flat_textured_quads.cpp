// Runs of flat-textured quads: each drawn quad is one 40-byte packet with
// four texture words, linked by its average depth.
#include "translated/kit/xl_kit.h"

// Record colour; the code's raw-texture bit never reaches the packet.
XL_GAME_FN(80118ABC, 4, (80118ACC, 11), (80118AF8, 38), (80118B90, 7), (80118BAC, 18), (80118BF4, 20), (80118C44, 3), (80118C50, 3))
XL_BLOCK(80118ABC) // entry: the stack words, the table base in the delay slot
  LW(80118ABC, t9, 0x14, sp);
  LW(80118AC0, t7, 0x10, sp);
  BEQ(80118AC4, a3, zero, 80118C50, LW(80118AC8, t0, 4, t9));
XL_BLOCK(80118ACC) // set-up: the depth offset, the first record's vertex addresses
  LW(80118ACC, t1, 8, t9);
  LW(80118AD0, t2, 0x18, a0);
  LHU(80118AD4, t4, 0x1C, a0);
  SRL(80118AD8, t3, t2, 0x10);
  SLL(80118ADC, t2, t2, 0x10);
  SRL(80118AE0, t2, t2, 0xD);
  SLL(80118AE4, t3, t3, 3);
  SLL(80118AE8, t4, t4, 3);
  ADDU(80118AEC, t2, a1, t2);
  ADDU(80118AF0, t3, a1, t3);
  ADDU(80118AF4, t4, a1, t4);
XL_BLOCK(80118AF8) // loop head: RTPT, the colour word stored, vertex 3's address, the next record's fetch, the FLAG test
  LWC2(80118AF8, VXY0, 0, t2);
  LWC2(80118AFC, VZ0, 4, t2);
  LWC2(80118B00, VXY1, 0, t3);
  LWC2(80118B04, VZ1, 4, t3);
  LWC2(80118B08, VXY2, 0, t4);
  LWC2(80118B0C, VZ2, 4, t4);
  COP2(80118B10, RTPT, 0x280030);
  NOP(80118B14);
  LW(80118B18, v0, 0x14, a0);
  LHU(80118B1C, v1, 0x1E, a0);
  LUI(80118B20, t3, 0x801B);
  LW(80118B24, t3, -0x3244, t3);
  LB(80118B28, t2, 3, a0);
  SLL(80118B2C, t3, t3, 1);
  OR(80118B30, t2, t2, t3);
  SLL(80118B34, v0, v0, 8);
  SRL(80118B38, v0, v0, 8);
  SRL(80118B3C, t2, t2, 1);
  SLL(80118B40, t2, t2, 0x19);
  OR(80118B44, v0, t2, v0);
  SW(80118B48, v0, 4, a2);
  ADDIU(80118B4C, a0, a0, 0x20);
  SLL(80118B50, v1, v1, 3);
  ADDU(80118B54, v1, a1, v1);
  LW(80118B58, t2, 0x18, a0);
  LHU(80118B5C, t4, 0x1C, a0);
  SRL(80118B60, t3, t2, 0x10);
  SLL(80118B64, t2, t2, 0x10);
  SRL(80118B68, t2, t2, 0xD);
  SLL(80118B6C, t3, t3, 3);
  SLL(80118B70, t4, t4, 3);
  ADDU(80118B74, t2, a1, t2);
  ADDU(80118B78, t3, a1, t3);
  ADDU(80118B7C, t4, a1, t4);
  CFC2(80118B80, v0, FLAG);
  NOP(80118B84);
  BLTZ(80118B88, v0, 80118C44, NOP(80118B8C));
XL_BLOCK(80118B90) // the back-face test over vertices 0-2, vertex 3 loaded meanwhile
  COP2(80118B90, NCLIP, 0x1400006);
  LWC2(80118B94, VXY0, 0, v1);
  LWC2(80118B98, VZ0, 4, v1);
  MFC2(80118B9C, v0, MAC0);
  NOP(80118BA0);
  BLEZ(80118BA4, v0, 80118C44, NOP(80118BA8));
XL_BLOCK(80118BAC) // vertices 0-2 stored, vertex 3 transformed, the texture words copied, its FLAG test
  SWC2(80118BAC, SXY0, 8, a2);
  SWC2(80118BB0, SXY1, 0x10, a2);
  SWC2(80118BB4, SXY2, 0x18, a2);
  COP2(80118BB8, RTPS, 0x180001);
  NOP(80118BBC);
  ADDIU(80118BC0, v0, a0, -0x20);
  LW(80118BC4, v1, 4, v0);
  LW(80118BC8, t6, 8, v0);
  SW(80118BCC, v1, 0xC, a2);
  SW(80118BD0, t6, 0x14, a2);
  LW(80118BD4, v1, 0xC, v0);
  LW(80118BD8, t6, 0x10, v0);
  SW(80118BDC, v1, 0x1C, a2);
  SW(80118BE0, t6, 0x24, a2);
  CFC2(80118BE4, v0, FLAG);
  NOP(80118BE8);
  BLTZ(80118BEC, v0, 80118C44, NOP(80118BF0));
XL_BLOCK(80118BF4) // depth slot, vertex 3, tag, link
  COP2(80118BF4, AVSZ4, 0x168002E);
  MFC2(80118BF8, t6, OTZ);
  SWC2(80118BFC, SXY2, 0x20, a2);
  SUBU(80118C00, t6, t6, t1);
  SRLV(80118C04, t6, t6, t7);
  ANDI(80118C08, t6, t6, 0xFFFF);
  SLL(80118C0C, t6, t6, 2);
  ADDU(80118C10, t6, t6, t0);
  LW(80118C14, t5, 0, t6);
  LUI(80118C18, v0, 0x900);
  SLL(80118C1C, v1, t5, 8);
  SRL(80118C20, v1, v1, 8);
  OR(80118C24, v0, v1, v0);
  SW(80118C28, v0, 0, a2);
  XOR(80118C2C, v0, t5, a2);
  SLL(80118C30, v0, v0, 8);
  SRL(80118C34, v0, v0, 8);
  XOR(80118C38, v1, v0, t5);
  SW(80118C3C, v1, 0, t6);
  ADDIU(80118C40, a2, a2, 0x28);
XL_BLOCK(80118C44) // loop tail
  ADDIU(80118C44, a3, a3, -0x1);
  BNE(80118C48, a3, zero, 80118AF8, NOP(80118C4C));
XL_BLOCK(80118C50) // exit
  MOVE(80118C50, v0, a2);
  JR(80118C54, ra, NOP(80118C58));
XL_END

// The neutral colour; the flag is read only for quads that pass the back-face test.
XL_GAME_FN(80118C5C, 5, (80118C70, 11), (80118C9C, 26), (80118D04, 7), (80118D20, 28), (80118D90, 20), (80118DE0, 3), (80118DEC, 3))
XL_BLOCK(80118C5C) // entry: the stack words, the table base in the delay slot
  LW(80118C5C, t8, 0x10, sp);
  LW(80118C60, t9, 0x18, sp);
  LW(80118C64, t7, 0x14, sp);
  BEQ(80118C68, t8, zero, 80118DEC, LW(80118C6C, t0, 4, t9));
XL_BLOCK(80118C70) // set-up: the depth offset, the first record's vertex addresses
  LW(80118C70, t1, 8, t9);
  LW(80118C74, t3, 0x18, a0);
  LHU(80118C78, t2, 0x16, a0);
  SRL(80118C7C, t4, t3, 0x10);
  SLL(80118C80, t3, t3, 0x10);
  SRL(80118C84, t3, t3, 0xD);
  SLL(80118C88, t2, t2, 3);
  SLL(80118C8C, t4, t4, 3);
  ADDU(80118C90, t2, a1, t2);
  ADDU(80118C94, t3, a1, t3);
  ADDU(80118C98, t4, a1, t4);
XL_BLOCK(80118C9C) // loop head: RTPT, vertex 3's address, the next record's fetch, the FLAG test
  LWC2(80118C9C, VXY0, 0, t2);
  LWC2(80118CA0, VZ0, 4, t2);
  LWC2(80118CA4, VXY1, 0, t3);
  LWC2(80118CA8, VZ1, 4, t3);
  LWC2(80118CAC, VXY2, 0, t4);
  LWC2(80118CB0, VZ2, 4, t4);
  COP2(80118CB4, RTPT, 0x280030);
  NOP(80118CB8);
  LHU(80118CBC, v1, 0x1C, a0);
  ADDIU(80118CC0, a0, a0, 0x20);
  SLL(80118CC4, v1, v1, 3);
  ADDU(80118CC8, v1, a1, v1);
  LW(80118CCC, t3, 0x18, a0);
  LHU(80118CD0, t2, 0x16, a0);
  SRL(80118CD4, t4, t3, 0x10);
  SLL(80118CD8, t3, t3, 0x10);
  SRL(80118CDC, t3, t3, 0xD);
  SLL(80118CE0, t2, t2, 3);
  SLL(80118CE4, t4, t4, 3);
  ADDU(80118CE8, t2, a1, t2);
  ADDU(80118CEC, t3, a1, t3);
  ADDU(80118CF0, t4, a1, t4);
  CFC2(80118CF4, v0, FLAG);
  NOP(80118CF8);
  BLTZ(80118CFC, v0, 80118DE0, NOP(80118D00));
XL_BLOCK(80118D04) // the back-face test over vertices 0-2, vertex 3 loaded meanwhile
  COP2(80118D04, NCLIP, 0x1400006);
  LWC2(80118D08, VXY0, 0, v1);
  LWC2(80118D0C, VZ0, 4, v1);
  MFC2(80118D10, v0, MAC0);
  NOP(80118D14);
  BLEZ(80118D18, v0, 80118DE0, NOP(80118D1C));
XL_BLOCK(80118D20) // vertices 0-2 stored, vertex 3 transformed, the texture words and the colour word, its FLAG test
  SWC2(80118D20, SXY0, 8, a3);
  SWC2(80118D24, SXY1, 0x10, a3);
  SWC2(80118D28, SXY2, 0x18, a3);
  COP2(80118D2C, RTPS, 0x180001);
  NOP(80118D30);
  ADDIU(80118D34, v0, a0, -0x20);
  LW(80118D38, v1, 4, v0);
  LW(80118D3C, t6, 8, v0);
  SW(80118D40, v1, 0xC, a3);
  SW(80118D44, t6, 0x14, a3);
  LW(80118D48, v1, 0xC, v0);
  LW(80118D4C, t6, 0x10, v0);
  SW(80118D50, v1, 0x1C, a3);
  SW(80118D54, t6, 0x24, a3);
  LUI(80118D58, t6, 0x801B);
  LW(80118D5C, t6, -0x3244, t6);
  LB(80118D60, v1, 3, v0);
  SLL(80118D64, t6, t6, 1);
  OR(80118D68, v1, v1, t6);
  SLL(80118D6C, v1, v1, 0x18);
  LUI(80118D70, t6, 0x80);
  ORI(80118D74, t6, t6, 0x8080);
  OR(80118D78, v1, t6, v1);
  SW(80118D7C, v1, 4, a3);
  CFC2(80118D80, v0, FLAG);
  NOP(80118D84);
  BLTZ(80118D88, v0, 80118DE0, NOP(80118D8C));
XL_BLOCK(80118D90) // depth slot, vertex 3, tag, link
  COP2(80118D90, AVSZ4, 0x168002E);
  MFC2(80118D94, t6, OTZ);
  SWC2(80118D98, SXY2, 0x20, a3);
  SUBU(80118D9C, t6, t6, t1);
  SRLV(80118DA0, t6, t6, t7);
  ANDI(80118DA4, t6, t6, 0xFFFF);
  SLL(80118DA8, t6, t6, 2);
  ADDU(80118DAC, t6, t6, t0);
  LW(80118DB0, t5, 0, t6);
  LUI(80118DB4, v0, 0x900);
  SLL(80118DB8, v1, t5, 8);
  SRL(80118DBC, v1, v1, 8);
  OR(80118DC0, v0, v1, v0);
  SW(80118DC4, v0, 0, a3);
  XOR(80118DC8, v0, t5, a3);
  SLL(80118DCC, v0, v0, 8);
  SRL(80118DD0, v0, v0, 8);
  XOR(80118DD4, v1, v0, t5);
  SW(80118DD8, v1, 0, t6);
  ADDIU(80118DDC, a3, a3, 0x28);
XL_BLOCK(80118DE0) // loop tail
  ADDIU(80118DE0, t8, t8, -0x1);
  BNE(80118DE4, t8, zero, 80118C9C, NOP(80118DE8));
XL_BLOCK(80118DEC) // exit
  MOVE(80118DEC, v0, a3);
  JR(80118DF0, ra, NOP(80118DF4));
XL_END

// Lit: NCCS from the quad's normal, the command byte through RGBC.
XL_GAME_FN(80118DF8, 5, (80118E0C, 6), (80118E24, 40), (80118EC4, 7), (80118EE0, 18), (80118F28, 25), (80118F8C, 3), (80118F98, 3))
XL_BLOCK(80118DF8) // entry: the stack words, the table base in the delay slot
  LW(80118DF8, t8, 0x10, sp);
  LW(80118DFC, t9, 0x18, sp);
  LW(80118E00, t7, 0x14, sp);
  BEQ(80118E04, t8, zero, 80118F98, LW(80118E08, t0, 4, t9));
XL_BLOCK(80118E0C) // set-up: the depth offset, the first record's index words
  LW(80118E0C, t1, 8, t9);
  LW(80118E10, t2, 0x14, a0);
  LW(80118E14, t3, 0x18, a0);
  SRL(80118E18, t4, t2, 0x10);
  SLL(80118E1C, t4, t4, 3);
  ADDU(80118E20, t4, a1, t4);
XL_BLOCK(80118E24) // loop head: RTPT, the colour word into RGBC, the normal's and vertex 3's addresses, the next record's fetch, the FLAG test
  LWC2(80118E24, VXY0, 0, t4);
  LWC2(80118E28, VZ0, 4, t4);
  SLL(80118E2C, t5, t3, 0x10);
  SRL(80118E30, t5, t5, 0xD);
  ADDU(80118E34, t5, a1, t5);
  LWC2(80118E38, VXY1, 0, t5);
  LWC2(80118E3C, VZ1, 4, t5);
  SRL(80118E40, t5, t3, 0x10);
  SLL(80118E44, t5, t5, 3);
  ADDU(80118E48, t5, a1, t5);
  LWC2(80118E4C, VXY2, 0, t5);
  LWC2(80118E50, VZ2, 4, t5);
  COP2(80118E54, RTPT, 0x280030);
  NOP(80118E58);
  LUI(80118E5C, t6, 0x801B);
  LW(80118E60, t6, -0x3244, t6);
  LB(80118E64, v1, 3, a0);
  SLL(80118E68, t6, t6, 1);
  OR(80118E6C, v1, v1, t6);
  SLL(80118E70, v1, v1, 0x18);
  LUI(80118E74, t6, 0x80);
  ORI(80118E78, t6, t6, 0x8080);
  OR(80118E7C, v1, v1, t6);
  MTC2(80118E80, v1, RGBC);
  ANDI(80118E84, t5, t2, 0xFFFF);
  SLL(80118E88, t5, t5, 3);
  ADDU(80118E8C, t5, a2, t5);
  LHU(80118E90, v1, 0x1C, a0);
  ADDIU(80118E94, a0, a0, 0x20);
  SLL(80118E98, v1, v1, 3);
  ADDU(80118E9C, v1, a1, v1);
  LW(80118EA0, t2, 0x14, a0);
  LW(80118EA4, t3, 0x18, a0);
  SRL(80118EA8, t4, t2, 0x10);
  SLL(80118EAC, t4, t4, 3);
  ADDU(80118EB0, t4, a1, t4);
  CFC2(80118EB4, v0, FLAG);
  NOP(80118EB8);
  BLTZ(80118EBC, v0, 80118F8C, NOP(80118EC0));
XL_BLOCK(80118EC4) // the back-face test over vertices 0-2, vertex 3 loaded meanwhile
  COP2(80118EC4, NCLIP, 0x1400006);
  LWC2(80118EC8, VXY0, 0, v1);
  LWC2(80118ECC, VZ0, 4, v1);
  MFC2(80118ED0, v0, MAC0);
  NOP(80118ED4);
  BLEZ(80118ED8, v0, 80118F8C, NOP(80118EDC));
XL_BLOCK(80118EE0) // vertices 0-2 stored, vertex 3 transformed, the texture words copied, its FLAG test
  SWC2(80118EE0, SXY0, 8, a3);
  SWC2(80118EE4, SXY1, 0x10, a3);
  SWC2(80118EE8, SXY2, 0x18, a3);
  COP2(80118EEC, RTPS, 0x180001);
  NOP(80118EF0);
  ADDIU(80118EF4, v0, a0, -0x20);
  LW(80118EF8, v1, 4, v0);
  LW(80118EFC, t6, 8, v0);
  SW(80118F00, v1, 0xC, a3);
  SW(80118F04, t6, 0x14, a3);
  LW(80118F08, v1, 0xC, v0);
  LW(80118F0C, t6, 0x10, v0);
  SW(80118F10, v1, 0x1C, a3);
  SW(80118F14, t6, 0x24, a3);
  CFC2(80118F18, v0, FLAG);
  NOP(80118F1C);
  BLTZ(80118F20, v0, 80118F8C, NOP(80118F24));
XL_BLOCK(80118F28) // depth, the normal lit, slot, link, vertex 3, the lit colour
  COP2(80118F28, AVSZ4, 0x168002E);
  LWC2(80118F2C, VXY0, 0, t5);
  LWC2(80118F30, VZ0, 4, t5);
  NOP(80118F34);
  MFC2(80118F38, t6, OTZ);
  COP2(80118F3C, NCCS, 0x108041B);
  SUBU(80118F40, t6, t6, t1);
  SRLV(80118F44, t6, t6, t7);
  ANDI(80118F48, t6, t6, 0xFFFF);
  SLL(80118F4C, t6, t6, 2);
  ADDU(80118F50, t6, t6, t0);
  LW(80118F54, t5, 0, t6);
  LUI(80118F58, v0, 0x900);
  SLL(80118F5C, v1, t5, 8);
  SRL(80118F60, v1, v1, 8);
  OR(80118F64, v0, v1, v0);
  SW(80118F68, v0, 0, a3);
  XOR(80118F6C, v0, t5, a3);
  SLL(80118F70, v0, v0, 8);
  SRL(80118F74, v0, v0, 8);
  XOR(80118F78, v1, v0, t5);
  SW(80118F7C, v1, 0, t6);
  SWC2(80118F80, SXY2, 0x20, a3);
  SWC2(80118F84, RGB2, 4, a3);
  ADDIU(80118F88, a3, a3, 0x28);
XL_BLOCK(80118F8C) // loop tail
  ADDIU(80118F8C, t8, t8, -0x1);
  BNE(80118F90, t8, zero, 80118E24, NOP(80118F94));
XL_BLOCK(80118F98) // exit
  MOVE(80118F98, v0, a3);
  JR(80118F9C, ra, NOP(80118FA0));
XL_END

// Lit and depth-cued: NCDS with vertex 3's IR0.
XL_GAME_FN(80118FA4, 5, (80118FB8, 6), (80118FD0, 40), (80119070, 7), (8011908C, 18), (801190D4, 25), (80119138, 3), (80119144, 3))
XL_BLOCK(80118FA4) // entry: the stack words, the table base in the delay slot
  LW(80118FA4, t8, 0x10, sp);
  LW(80118FA8, t9, 0x18, sp);
  LW(80118FAC, t7, 0x14, sp);
  BEQ(80118FB0, t8, zero, 80119144, LW(80118FB4, t0, 4, t9));
XL_BLOCK(80118FB8) // set-up: the depth offset, the first record's index words
  LW(80118FB8, t1, 8, t9);
  LW(80118FBC, t2, 0x14, a0);
  LW(80118FC0, t3, 0x18, a0);
  SRL(80118FC4, t4, t2, 0x10);
  SLL(80118FC8, t4, t4, 3);
  ADDU(80118FCC, t4, a1, t4);
XL_BLOCK(80118FD0) // loop head: RTPT, the colour word into RGBC, the normal's and vertex 3's addresses, the next record's fetch, the FLAG test
  LWC2(80118FD0, VXY0, 0, t4);
  LWC2(80118FD4, VZ0, 4, t4);
  SLL(80118FD8, t5, t3, 0x10);
  SRL(80118FDC, t5, t5, 0xD);
  ADDU(80118FE0, t5, a1, t5);
  LWC2(80118FE4, VXY1, 0, t5);
  LWC2(80118FE8, VZ1, 4, t5);
  SRL(80118FEC, t5, t3, 0x10);
  SLL(80118FF0, t5, t5, 3);
  ADDU(80118FF4, t5, a1, t5);
  LWC2(80118FF8, VXY2, 0, t5);
  LWC2(80118FFC, VZ2, 4, t5);
  COP2(80119000, RTPT, 0x280030);
  NOP(80119004);
  LUI(80119008, t6, 0x801B);
  LW(8011900C, t6, -0x3244, t6);
  LB(80119010, v1, 3, a0);
  SLL(80119014, t6, t6, 1);
  OR(80119018, v1, v1, t6);
  SLL(8011901C, v1, v1, 0x18);
  LUI(80119020, t6, 0x80);
  ORI(80119024, t6, t6, 0x8080);
  OR(80119028, v1, v1, t6);
  MTC2(8011902C, v1, RGBC);
  ANDI(80119030, t5, t2, 0xFFFF);
  SLL(80119034, t5, t5, 3);
  ADDU(80119038, t5, a2, t5);
  LHU(8011903C, v1, 0x1C, a0);
  ADDIU(80119040, a0, a0, 0x20);
  SLL(80119044, v1, v1, 3);
  ADDU(80119048, v1, a1, v1);
  LW(8011904C, t2, 0x14, a0);
  LW(80119050, t3, 0x18, a0);
  SRL(80119054, t4, t2, 0x10);
  SLL(80119058, t4, t4, 3);
  ADDU(8011905C, t4, a1, t4);
  CFC2(80119060, v0, FLAG);
  NOP(80119064);
  BLTZ(80119068, v0, 80119138, NOP(8011906C));
XL_BLOCK(80119070) // the back-face test over vertices 0-2, vertex 3 loaded meanwhile
  COP2(80119070, NCLIP, 0x1400006);
  LWC2(80119074, VXY0, 0, v1);
  LWC2(80119078, VZ0, 4, v1);
  MFC2(8011907C, v0, MAC0);
  NOP(80119080);
  BLEZ(80119084, v0, 80119138, NOP(80119088));
XL_BLOCK(8011908C) // vertices 0-2 stored, vertex 3 transformed, the texture words copied, its FLAG test
  SWC2(8011908C, SXY0, 8, a3);
  SWC2(80119090, SXY1, 0x10, a3);
  SWC2(80119094, SXY2, 0x18, a3);
  COP2(80119098, RTPS, 0x180001);
  NOP(8011909C);
  ADDIU(801190A0, v0, a0, -0x20);
  LW(801190A4, v1, 4, v0);
  LW(801190A8, t6, 8, v0);
  SW(801190AC, v1, 0xC, a3);
  SW(801190B0, t6, 0x14, a3);
  LW(801190B4, v1, 0xC, v0);
  LW(801190B8, t6, 0x10, v0);
  SW(801190BC, v1, 0x1C, a3);
  SW(801190C0, t6, 0x24, a3);
  CFC2(801190C4, v0, FLAG);
  NOP(801190C8);
  BLTZ(801190CC, v0, 80119138, NOP(801190D0));
XL_BLOCK(801190D4) // depth, the normal lit, slot, link, vertex 3, the lit colour
  COP2(801190D4, AVSZ4, 0x168002E);
  LWC2(801190D8, VXY0, 0, t5);
  LWC2(801190DC, VZ0, 4, t5);
  NOP(801190E0);
  MFC2(801190E4, t6, OTZ);
  COP2(801190E8, NCDS, 0xE80413);
  SUBU(801190EC, t6, t6, t1);
  SRLV(801190F0, t6, t6, t7);
  ANDI(801190F4, t6, t6, 0xFFFF);
  SLL(801190F8, t6, t6, 2);
  ADDU(801190FC, t6, t6, t0);
  LW(80119100, t5, 0, t6);
  LUI(80119104, v0, 0x900);
  SLL(80119108, v1, t5, 8);
  SRL(8011910C, v1, v1, 8);
  OR(80119110, v0, v1, v0);
  SW(80119114, v0, 0, a3);
  XOR(80119118, v0, t5, a3);
  SLL(8011911C, v0, v0, 8);
  SRL(80119120, v0, v0, 8);
  XOR(80119124, v1, v0, t5);
  SW(80119128, v1, 0, t6);
  SWC2(8011912C, SXY2, 0x20, a3);
  SWC2(80119130, RGB2, 4, a3);
  ADDIU(80119134, a3, a3, 0x28);
XL_BLOCK(80119138) // loop tail
  ADDIU(80119138, t8, t8, -0x1);
  BNE(8011913C, t8, zero, 80118FD0, NOP(80119140));
XL_BLOCK(80119144) // exit
  MOVE(80119144, v0, a3);
  JR(80119148, ra, NOP(8011914C));
XL_END
