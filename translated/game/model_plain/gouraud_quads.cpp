// Runs of gouraud quads: each drawn quad is one 36-byte packet linked by the average depth of its four corners.
#include "translated/kit/xl_kit.h"

// Own colours, the four-register form: four record colour words, only the first with the flag.
XL_GAME_FN(80117E4C, 4, (80117E5C, 11), (80117E88, 27), (80117EF4, 7), (80117F10, 19), (80117F5C, 22), (80117FB4, 3), (80117FC0, 3))
XL_BLOCK(80117E4C) // entry: the stack words and the table base
  LW(80117E4C, t9, 0x14, sp);
  LW(80117E50, t7, 0x10, sp);
  BEQ(80117E54, a3, zero, 80117FC0, LW(80117E58, t0, 4, t9));
XL_BLOCK(80117E5C) // set-up: the depth offset, the first record's vertex addresses
  LW(80117E5C, t1, 8, t9);
  LW(80117E60, t3, 0x14, a0);
  LHU(80117E64, t4, 0x18, a0);
  SLL(80117E68, t2, t3, 0x10);
  SRL(80117E6C, t2, t2, 0xD);
  ADDU(80117E70, t2, a1, t2);
  SRL(80117E74, t3, t3, 0x10);
  SLL(80117E78, t3, t3, 3);
  ADDU(80117E7C, t3, a1, t3);
  SLL(80117E80, t4, t4, 3);
  ADDU(80117E84, t4, a1, t4);
XL_BLOCK(80117E88) // loop head: RTPT, vertex 3's address, the next record's fetch, the FLAG test
  LWC2(80117E88, VXY0, 0, t2);
  LWC2(80117E8C, VZ0, 4, t2);
  LWC2(80117E90, VXY1, 0, t3);
  LWC2(80117E94, VZ1, 4, t3);
  LWC2(80117E98, VXY2, 0, t4);
  LWC2(80117E9C, VZ2, 4, t4);
  COP2(80117EA0, RTPT, 0x280030);
  LHU(80117EA4, t5, 0x1A, a0);
  MOVE(80117EA8, v1, a0);
  ADDIU(80117EAC, a0, a0, 0x1C);
  SLL(80117EB0, t5, t5, 3);
  ADDU(80117EB4, t5, a1, t5);
  LW(80117EB8, t3, 0x14, a0);
  LHU(80117EBC, t4, 0x18, a0);
  SLL(80117EC0, t2, t3, 0x10);
  SRL(80117EC4, t2, t2, 0xD);
  ADDU(80117EC8, t2, a1, t2);
  SRL(80117ECC, t3, t3, 0x10);
  SLL(80117ED0, t3, t3, 3);
  ADDU(80117ED4, t3, a1, t3);
  SLL(80117ED8, t4, t4, 3);
  ADDU(80117EDC, t4, a1, t4);
  NOP(80117EE0);
  CFC2(80117EE4, v0, FLAG);
  NOP(80117EE8);
  BLTZ(80117EEC, v0, 80117FB4, NOP(80117EF0));
XL_BLOCK(80117EF4) // the back-face test, vertex 3 into V0
  COP2(80117EF4, NCLIP, 0x1400006);
  LWC2(80117EF8, VXY0, 0, t5);
  LWC2(80117EFC, VZ0, 4, t5);
  MFC2(80117F00, v0, MAC0);
  NOP(80117F04);
  BLEZ(80117F08, v0, 80117FB4, NOP(80117F0C));
XL_BLOCK(80117F10) // screen positions 0-2, RTPS, colours 0-2, the second FLAG test
  SWC2(80117F10, SXY0, 8, a2);
  SWC2(80117F14, SXY1, 0x10, a2);
  SWC2(80117F18, SXY2, 0x18, a2);
  COP2(80117F1C, RTPS, 0x180001);
  LUI(80117F20, t6, 0x801B);
  LW(80117F24, t6, -0x3244, t6);
  LW(80117F28, t5, 4, v1);
  SLL(80117F2C, t6, t6, 0x19);
  OR(80117F30, t5, t5, t6);
  LW(80117F34, t6, 8, v1);
  LW(80117F38, v0, 0xC, v1);
  SW(80117F3C, t5, 4, a2);
  SW(80117F40, t6, 0xC, a2);
  SW(80117F44, v0, 0x14, a2);
  NOP(80117F48);
  CFC2(80117F4C, v0, FLAG);
  NOP(80117F50);
  BLTZ(80117F54, v0, 80117FB4, NOP(80117F58));
XL_BLOCK(80117F5C) // depth, colour 3, screen position 3, slot, link
  COP2(80117F5C, AVSZ4, 0x168002E);
  LW(80117F60, t5, 0x10, v1);
  MFC2(80117F64, t6, OTZ);
  SW(80117F68, t5, 0x1C, a2);
  SWC2(80117F6C, SXY2, 0x20, a2);
  SUBU(80117F70, t6, t6, t1);
  SRLV(80117F74, t6, t6, t7);
  ANDI(80117F78, t6, t6, 0xFFFF);
  SLL(80117F7C, t6, t6, 2);
  ADDU(80117F80, t6, t6, t0);
  LW(80117F84, t5, 0, t6);
  LUI(80117F88, v1, 0x800);
  SLL(80117F8C, v0, t5, 8);
  SRL(80117F90, v0, v0, 8);
  OR(80117F94, v0, v0, v1);
  SW(80117F98, v0, 0, a2);
  XOR(80117F9C, v0, t5, a2);
  SLL(80117FA0, v0, v0, 8);
  SRL(80117FA4, v0, v0, 8);
  XOR(80117FA8, v1, t5, v0);
  SW(80117FAC, v1, 0, t6);
  ADDIU(80117FB0, a2, a2, 0x24);
XL_BLOCK(80117FB4) // loop tail
  ADDIU(80117FB4, a3, a3, -0x1);
  BNE(80117FB8, a3, zero, 80117E88, NOP(80117FBC));
XL_BLOCK(80117FC0) // exit
  MOVE(80117FC0, v0, a2);
  JR(80117FC4, ra, NOP(80117FC8));
XL_END

// One record colour for all four corners; normal indices and a2 unread.
XL_GAME_FN(80117FCC, 5, (80117FE0, 10), (80118008, 31), (80118084, 7), (801180A0, 9), (801180C4, 25), (80118128, 3), (80118134, 3))
XL_BLOCK(80117FCC) // entry: the stack words and the table base
  LW(80117FCC, t8, 0x10, sp);
  LW(80117FD0, t9, 0x18, sp);
  LW(80117FD4, t7, 0x14, sp);
  BEQ(80117FD8, t8, zero, 80118134, LW(80117FDC, t0, 4, t9));
XL_BLOCK(80117FE0) // set-up: the depth offset, the first record's vertex addresses
  LW(80117FE0, t1, 8, t9);
  LHU(80117FE4, t2, 0xA, a0);
  LHU(80117FE8, t3, 0xE, a0);
  LHU(80117FEC, t4, 0x12, a0);
  SLL(80117FF0, t2, t2, 3);
  ADDU(80117FF4, t2, a1, t2);
  SLL(80117FF8, t3, t3, 3);
  ADDU(80117FFC, t3, a1, t3);
  SLL(80118000, t4, t4, 3);
  ADDU(80118004, t4, a1, t4);
XL_BLOCK(80118008) // loop head: RTPT, the colour into RGB0, vertex 3's address, the next record's fetch, the FLAG test
  LWC2(80118008, VXY0, 0, t2);
  LWC2(8011800C, VZ0, 4, t2);
  LWC2(80118010, VXY1, 0, t3);
  LWC2(80118014, VZ1, 4, t3);
  LWC2(80118018, VXY2, 0, t4);
  LWC2(8011801C, VZ2, 4, t4);
  COP2(80118020, RTPT, 0x280030);
  LUI(80118024, t3, 0x801B);
  LW(80118028, t3, -0x3244, t3);
  LW(8011802C, t2, 4, a0);
  SLL(80118030, t3, t3, 0x19);
  OR(80118034, t2, t2, t3);
  MTC2(80118038, t2, RGB0);
  LHU(8011803C, t5, 0x16, a0);
  ADDIU(80118040, a0, a0, 0x18);
  SLL(80118044, t5, t5, 3);
  ADDU(80118048, t5, a1, t5);
  LHU(8011804C, t2, 0xA, a0);
  LHU(80118050, t3, 0xE, a0);
  LHU(80118054, t4, 0x12, a0);
  SLL(80118058, t2, t2, 3);
  ADDU(8011805C, t2, a1, t2);
  SLL(80118060, t3, t3, 3);
  ADDU(80118064, t3, a1, t3);
  SLL(80118068, t4, t4, 3);
  ADDU(8011806C, t4, a1, t4);
  NOP(80118070);
  CFC2(80118074, v0, FLAG);
  NOP(80118078);
  BLTZ(8011807C, v0, 80118128, NOP(80118080));
XL_BLOCK(80118084) // the back-face test, vertex 3 into V0
  COP2(80118084, NCLIP, 0x1400006);
  LWC2(80118088, VXY0, 0, t5);
  LWC2(8011808C, VZ0, 4, t5);
  MFC2(80118090, v0, MAC0);
  NOP(80118094);
  BLEZ(80118098, v0, 80118128, NOP(8011809C));
XL_BLOCK(801180A0) // screen positions 0-2, RTPS, the second FLAG test
  SWC2(801180A0, SXY0, 8, a3);
  SWC2(801180A4, SXY1, 0x10, a3);
  SWC2(801180A8, SXY2, 0x18, a3);
  COP2(801180AC, RTPS, 0x180001);
  NOP(801180B0);
  CFC2(801180B4, v0, FLAG);
  NOP(801180B8);
  BLTZ(801180BC, v0, 80118128, NOP(801180C0));
XL_BLOCK(801180C4) // depth, slot, link, the colour four times, screen position 3
  COP2(801180C4, AVSZ4, 0x168002E);
  MFC2(801180C8, t6, OTZ);
  NOP(801180CC);
  SUBU(801180D0, t6, t6, t1);
  SRLV(801180D4, t6, t6, t7);
  ANDI(801180D8, t6, t6, 0xFFFF);
  SLL(801180DC, t6, t6, 2);
  ADDU(801180E0, t6, t6, t0);
  LW(801180E4, t5, 0, t6);
  LUI(801180E8, v1, 0x800);
  SLL(801180EC, v0, t5, 8);
  SRL(801180F0, v0, v0, 8);
  OR(801180F4, v0, v0, v1);
  SW(801180F8, v0, 0, a3);
  XOR(801180FC, v0, t5, a3);
  SLL(80118100, v0, v0, 8);
  SRL(80118104, v0, v0, 8);
  XOR(80118108, v1, t5, v0);
  SW(8011810C, v1, 0, t6);
  SWC2(80118110, RGB0, 4, a3);
  SWC2(80118114, RGB0, 0xC, a3);
  SWC2(80118118, RGB0, 0x14, a3);
  SWC2(8011811C, RGB0, 0x1C, a3);
  SWC2(80118120, SXY2, 0x20, a3);
  ADDIU(80118124, a3, a3, 0x24);
XL_BLOCK(80118128) // loop tail
  ADDIU(80118128, t8, t8, -0x1);
  BNE(8011812C, t8, zero, 80118008, NOP(80118130));
XL_BLOCK(80118134) // exit
  MOVE(80118134, v0, a3);
  JR(80118138, ra, NOP(8011813C));
XL_END

// Lit: NCCS for vertex 3, then NCCT for vertices 0-2.
XL_GAME_FN(80118140, 5, (80118154, 1), (80118158, 3), (80118164, 37), (801181F8, 7), (80118214, 19), (80118260, 39), (801182FC, 2), (80118304, 4), (80118314, 3))
XL_BLOCK(80118140) // entry: the stack words and the table base
  LW(80118140, t8, 0x10, sp);
  LW(80118144, t9, 0x18, sp);
  LW(80118148, t7, 0x14, sp);
  BEQ(8011814C, t8, zero, 80118314, LW(80118150, t0, 4, t9));
XL_BLOCK(80118154) // the depth offset
  LW(80118154, t1, 8, t9);
XL_BLOCK(80118158) // loop head for the first quad and after a skipped one: the index words
  LW(80118158, t2, 8, a0);
  LW(8011815C, t3, 0xC, a0);
  LW(80118160, t4, 0x10, a0);
XL_BLOCK(80118164) // loop head after a drawn quad: RTPT, the normals' and vertex 3's addresses, the FLAG test
  SRL(80118164, t5, t2, 0x10);
  SLL(80118168, t5, t5, 3);
  ADDU(8011816C, t5, a1, t5);
  LWC2(80118170, VXY0, 0, t5);
  LWC2(80118174, VZ0, 4, t5);
  SRL(80118178, t5, t3, 0x10);
  SLL(8011817C, t5, t5, 3);
  ADDU(80118180, t5, a1, t5);
  LWC2(80118184, VXY1, 0, t5);
  LWC2(80118188, VZ1, 4, t5);
  SRL(8011818C, t5, t4, 0x10);
  SLL(80118190, t5, t5, 3);
  ADDU(80118194, t5, a1, t5);
  LWC2(80118198, VXY2, 0, t5);
  LWC2(8011819C, VZ2, 4, t5);
  COP2(801181A0, RTPT, 0x280030);
  LW(801181A4, t5, 0x14, a0);
  SLL(801181A8, t2, t2, 0x10);
  SRL(801181AC, t2, t2, 0xD);
  ADDU(801181B0, t2, a2, t2);
  SLL(801181B4, t3, t3, 0x10);
  SRL(801181B8, t3, t3, 0xD);
  ADDU(801181BC, t3, a2, t3);
  SLL(801181C0, t4, t4, 0x10);
  SRL(801181C4, t4, t4, 0xD);
  ADDU(801181C8, t4, a2, t4);
  SRL(801181CC, v1, t5, 0x10);
  SLL(801181D0, v1, v1, 3);
  ADDU(801181D4, v1, a1, v1);
  SLL(801181D8, t5, t5, 0x10);
  SRL(801181DC, t5, t5, 0xD);
  ADDU(801181E0, t5, a2, t5);
  NOP(801181E4);
  CFC2(801181E8, v0, FLAG);
  NOP(801181EC);
  BLTZ(801181F0, v0, 80118304, NOP(801181F4));
XL_BLOCK(801181F8) // the back-face test, vertex 3 into V0
  COP2(801181F8, NCLIP, 0x1400006);
  LWC2(801181FC, VXY0, 0, v1);
  LWC2(80118200, VZ0, 4, v1);
  MFC2(80118204, v1, MAC0);
  NOP(80118208);
  BLEZ(8011820C, v1, 80118304, NOP(80118210));
XL_BLOCK(80118214) // screen positions 0-2, RTPS, the colour into RGBC, normals 1 and 2, the second FLAG test
  SWC2(80118214, SXY0, 8, a3);
  SWC2(80118218, SXY1, 0x10, a3);
  SWC2(8011821C, SXY2, 0x18, a3);
  COP2(80118220, RTPS, 0x180001);
  LUI(80118224, t6, 0x801B);
  LW(80118228, t6, -0x3244, t6);
  LW(8011822C, v0, 4, a0);
  SLL(80118230, t6, t6, 0x19);
  OR(80118234, v0, v0, t6);
  MTC2(80118238, v0, RGBC);
  LWC2(8011823C, VXY1, 0, t3);
  LWC2(80118240, VZ1, 4, t3);
  LWC2(80118244, VXY2, 0, t4);
  LWC2(80118248, VZ2, 4, t4);
  NOP(8011824C);
  CFC2(80118250, v0, FLAG);
  NOP(80118254);
  BLTZ(80118258, v0, 80118304, NOP(8011825C));
XL_BLOCK(80118260) // depth, vertex 3 lit and stored, vertices 0-2 lit, slot, link, the next record's fetch, the rest
  COP2(80118260, AVSZ4, 0x168002E);
  LWC2(80118264, VXY0, 0, t5);
  LWC2(80118268, VZ0, 4, t5);
  NOP(8011826C);
  MFC2(80118270, t6, OTZ);
  NOP(80118274);
  COP2(80118278, NCCS, 0x108041B);
  SWC2(8011827C, RGB2, 0x1C, a3);
  LWC2(80118280, VXY0, 0, t2);
  LWC2(80118284, VZ0, 4, t2);
  COP2(80118288, NCCT, 0x118043F);
  ADDIU(8011828C, a0, a0, 0x18);
  SUBU(80118290, t6, t6, t1);
  SRLV(80118294, t6, t6, t7);
  ANDI(80118298, t6, t6, 0xFFFF);
  SLL(8011829C, t6, t6, 2);
  ADDU(801182A0, t6, t6, t0);
  LW(801182A4, t5, 0, t6);
  LUI(801182A8, v1, 0x800);
  SLL(801182AC, v0, t5, 8);
  SRL(801182B0, v0, v0, 8);
  OR(801182B4, v0, v0, v1);
  SW(801182B8, v0, 0, a3);
  XOR(801182BC, v0, t5, a3);
  SLL(801182C0, v0, v0, 8);
  SRL(801182C4, v0, v0, 8);
  XOR(801182C8, v1, t5, v0);
  SW(801182CC, v1, 0, t6);
  LW(801182D0, t2, 8, a0);
  LW(801182D4, t3, 0xC, a0);
  LW(801182D8, t4, 0x10, a0);
  SWC2(801182DC, SXY2, 0x20, a3);
  SWC2(801182E0, RGB0, 4, a3);
  SWC2(801182E4, RGB1, 0xC, a3);
  SWC2(801182E8, RGB2, 0x14, a3);
  ADDIU(801182EC, a3, a3, 0x24);
  ADDIU(801182F0, t8, t8, -0x1);
  BNE(801182F4, t8, zero, 80118164, NOP(801182F8));
XL_BLOCK(801182FC) // the last quad drawn: on to the exit
  J(801182FC, 80118314, NOP(80118300));
XL_BLOCK(80118304) // a dropped quad
  ADDIU(80118304, a0, a0, 0x18);
  ADDIU(80118308, t8, t8, -0x1);
  BNE(8011830C, t8, zero, 80118158, NOP(80118310));
XL_BLOCK(80118314) // exit
  MOVE(80118314, v0, a3);
  JR(80118318, ra, NOP(8011831C));
XL_END

// Lit and depth-cued: NCDS and NCDT, all four cued by vertex 3's IR0.
XL_GAME_FN(80118320, 5, (80118334, 1), (80118338, 3), (80118344, 37), (801183D8, 7), (801183F4, 19), (80118440, 39), (801184DC, 2), (801184E4, 4), (801184F4, 3))
XL_BLOCK(80118320) // entry: the stack words and the table base
  LW(80118320, t8, 0x10, sp);
  LW(80118324, t9, 0x18, sp);
  LW(80118328, t7, 0x14, sp);
  BEQ(8011832C, t8, zero, 801184F4, LW(80118330, t0, 4, t9));
XL_BLOCK(80118334) // the depth offset
  LW(80118334, t1, 8, t9);
XL_BLOCK(80118338) // loop head for the first quad and after a skipped one: the index words
  LW(80118338, t2, 8, a0);
  LW(8011833C, t3, 0xC, a0);
  LW(80118340, t4, 0x10, a0);
XL_BLOCK(80118344) // loop head after a drawn quad: RTPT, the normals' and vertex 3's addresses, the FLAG test
  SRL(80118344, t5, t2, 0x10);
  SLL(80118348, t5, t5, 3);
  ADDU(8011834C, t5, a1, t5);
  LWC2(80118350, VXY0, 0, t5);
  LWC2(80118354, VZ0, 4, t5);
  SRL(80118358, t5, t3, 0x10);
  SLL(8011835C, t5, t5, 3);
  ADDU(80118360, t5, a1, t5);
  LWC2(80118364, VXY1, 0, t5);
  LWC2(80118368, VZ1, 4, t5);
  SRL(8011836C, t5, t4, 0x10);
  SLL(80118370, t5, t5, 3);
  ADDU(80118374, t5, a1, t5);
  LWC2(80118378, VXY2, 0, t5);
  LWC2(8011837C, VZ2, 4, t5);
  COP2(80118380, RTPT, 0x280030);
  LW(80118384, t5, 0x14, a0);
  SLL(80118388, t2, t2, 0x10);
  SRL(8011838C, t2, t2, 0xD);
  ADDU(80118390, t2, a2, t2);
  SLL(80118394, t3, t3, 0x10);
  SRL(80118398, t3, t3, 0xD);
  ADDU(8011839C, t3, a2, t3);
  SLL(801183A0, t4, t4, 0x10);
  SRL(801183A4, t4, t4, 0xD);
  ADDU(801183A8, t4, a2, t4);
  SRL(801183AC, v1, t5, 0x10);
  SLL(801183B0, v1, v1, 3);
  ADDU(801183B4, v1, a1, v1);
  SLL(801183B8, t5, t5, 0x10);
  SRL(801183BC, t5, t5, 0xD);
  ADDU(801183C0, t5, a2, t5);
  NOP(801183C4);
  CFC2(801183C8, v0, FLAG);
  NOP(801183CC);
  BLTZ(801183D0, v0, 801184E4, NOP(801183D4));
XL_BLOCK(801183D8) // the back-face test, vertex 3 into V0
  COP2(801183D8, NCLIP, 0x1400006);
  LWC2(801183DC, VXY0, 0, v1);
  LWC2(801183E0, VZ0, 4, v1);
  MFC2(801183E4, v1, MAC0);
  NOP(801183E8);
  BLEZ(801183EC, v1, 801184E4, NOP(801183F0));
XL_BLOCK(801183F4) // screen positions 0-2, RTPS, the colour into RGBC, normals 1 and 2, the second FLAG test
  SWC2(801183F4, SXY0, 8, a3);
  SWC2(801183F8, SXY1, 0x10, a3);
  SWC2(801183FC, SXY2, 0x18, a3);
  COP2(80118400, RTPS, 0x180001);
  LUI(80118404, t6, 0x801B);
  LW(80118408, t6, -0x3244, t6);
  LW(8011840C, v0, 4, a0);
  SLL(80118410, t6, t6, 0x19);
  OR(80118414, v0, v0, t6);
  MTC2(80118418, v0, RGBC);
  LWC2(8011841C, VXY1, 0, t3);
  LWC2(80118420, VZ1, 4, t3);
  LWC2(80118424, VXY2, 0, t4);
  LWC2(80118428, VZ2, 4, t4);
  NOP(8011842C);
  CFC2(80118430, v0, FLAG);
  NOP(80118434);
  BLTZ(80118438, v0, 801184E4, NOP(8011843C));
XL_BLOCK(80118440) // depth, vertex 3 lit and stored, vertices 0-2 lit, slot, link, the next record's fetch, the rest
  COP2(80118440, AVSZ4, 0x168002E);
  LWC2(80118444, VXY0, 0, t5);
  LWC2(80118448, VZ0, 4, t5);
  NOP(8011844C);
  MFC2(80118450, t6, OTZ);
  NOP(80118454);
  COP2(80118458, NCDS, 0xE80413);
  SWC2(8011845C, RGB2, 0x1C, a3);
  LWC2(80118460, VXY0, 0, t2);
  LWC2(80118464, VZ0, 4, t2);
  COP2(80118468, NCDT, 0xF80416);
  ADDIU(8011846C, a0, a0, 0x18);
  SUBU(80118470, t6, t6, t1);
  SRLV(80118474, t6, t6, t7);
  ANDI(80118478, t6, t6, 0xFFFF);
  SLL(8011847C, t6, t6, 2);
  ADDU(80118480, t6, t6, t0);
  LW(80118484, t5, 0, t6);
  LUI(80118488, v1, 0x800);
  SLL(8011848C, v0, t5, 8);
  SRL(80118490, v0, v0, 8);
  OR(80118494, v0, v0, v1);
  SW(80118498, v0, 0, a3);
  XOR(8011849C, v0, t5, a3);
  SLL(801184A0, v0, v0, 8);
  SRL(801184A4, v0, v0, 8);
  XOR(801184A8, v1, t5, v0);
  SW(801184AC, v1, 0, t6);
  LW(801184B0, t2, 8, a0);
  LW(801184B4, t3, 0xC, a0);
  LW(801184B8, t4, 0x10, a0);
  SWC2(801184BC, SXY2, 0x20, a3);
  SWC2(801184C0, RGB0, 4, a3);
  SWC2(801184C4, RGB1, 0xC, a3);
  SWC2(801184C8, RGB2, 0x14, a3);
  ADDIU(801184CC, a3, a3, 0x24);
  ADDIU(801184D0, t8, t8, -0x1);
  BNE(801184D4, t8, zero, 80118344, NOP(801184D8));
XL_BLOCK(801184DC) // the last quad drawn: on to the exit
  J(801184DC, 801184F4, NOP(801184E0));
XL_BLOCK(801184E4) // a dropped quad
  ADDIU(801184E4, a0, a0, 0x18);
  ADDIU(801184E8, t8, t8, -0x1);
  BNE(801184EC, t8, zero, 80118338, NOP(801184F0));
XL_BLOCK(801184F4) // exit
  MOVE(801184F4, v0, a3);
  JR(801184F8, ra, NOP(801184FC));
XL_END
