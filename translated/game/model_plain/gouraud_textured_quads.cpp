// Runs of gouraud-textured quads: each drawn quad is one packet with four texture words, linked by the average depth of its four corners.
#include "translated/kit/xl_kit.h"

// Record colours: the command byte from the record with the flag, bit 0 cleared, colour 0's top byte dropped.
XL_GAME_FN(8011979C, 4, (801197AC, 11), (801197D8, 42), (80119880, 7), (8011989C, 11), (801198C8, 30), (80119940, 3), (8011994C, 3))
XL_BLOCK(8011979C) // entry: the stack words and the table base
  LW(8011979C, t9, 0x14, sp);
  LW(801197A0, t7, 0x10, sp);
  BEQ(801197A4, a3, zero, 8011994C, LW(801197A8, t0, 4, t9));
XL_BLOCK(801197AC) // set-up: the depth offset, the first record's vertex addresses
  LW(801197AC, t1, 8, t9);
  LW(801197B0, t3, 0x24, a0);
  LHU(801197B4, t4, 0x28, a0);
  SLL(801197B8, t2, t3, 0x10);
  SRL(801197BC, t2, t2, 0xD);
  ADDU(801197C0, t2, a1, t2);
  SRL(801197C4, t3, t3, 0x10);
  SLL(801197C8, t3, t3, 3);
  ADDU(801197CC, t3, a1, t3);
  SLL(801197D0, t4, t4, 3);
  ADDU(801197D4, t4, a1, t4);
XL_BLOCK(801197D8) // loop head: RTPT, the first command word and colours 1-3, vertex 3's address, the next record's fetch, the FLAG test
  LWC2(801197D8, VXY0, 0, t2);
  LWC2(801197DC, VZ0, 4, t2);
  LWC2(801197E0, VXY1, 0, t3);
  LWC2(801197E4, VZ1, 4, t3);
  LWC2(801197E8, VXY2, 0, t4);
  LWC2(801197EC, VZ2, 4, t4);
  COP2(801197F0, RTPT, 0x280030);
  LUI(801197F4, t5, 0x801B);
  LW(801197F8, t5, -0x3244, t5);
  LB(801197FC, t6, 3, a0);
  LW(80119800, v0, 0x14, a0);
  SLL(80119804, t5, t5, 1);
  OR(80119808, t6, t6, t5);
  SRL(8011980C, t6, t6, 1);
  SLL(80119810, t6, t6, 0x19);
  SLL(80119814, v0, v0, 8);
  SRL(80119818, v0, v0, 8);
  OR(8011981C, v0, v0, t6);
  MTC2(80119820, v0, RGB0);
  LWC2(80119824, RGB1, 0x18, a0);
  LWC2(80119828, RGB2, 0x1C, a0);
  LWC2(8011982C, RGBC, 0x20, a0);
  LHU(80119830, t5, 0x2A, a0);
  MOVE(80119834, v1, a0);
  ADDIU(80119838, a0, a0, 0x2C);
  SLL(8011983C, t5, t5, 3);
  ADDU(80119840, t5, a1, t5);
  LW(80119844, t3, 0x24, a0);
  LHU(80119848, t4, 0x28, a0);
  SLL(8011984C, t2, t3, 0x10);
  SRL(80119850, t2, t2, 0xD);
  ADDU(80119854, t2, a1, t2);
  SRL(80119858, t3, t3, 0x10);
  SLL(8011985C, t3, t3, 3);
  ADDU(80119860, t3, a1, t3);
  SLL(80119864, t4, t4, 3);
  ADDU(80119868, t4, a1, t4);
  NOP(8011986C);
  CFC2(80119870, v0, FLAG);
  NOP(80119874);
  BLTZ(80119878, v0, 80119940, NOP(8011987C));
XL_BLOCK(80119880) // the back-face test, vertex 3 into V0
  COP2(80119880, NCLIP, 0x1400006);
  LWC2(80119884, VXY0, 0, t5);
  LWC2(80119888, VZ0, 4, t5);
  MFC2(8011988C, v0, MAC0);
  NOP(80119890);
  BLEZ(80119894, v0, 80119940, NOP(80119898));
XL_BLOCK(8011989C) // screen positions 0-2, RTPS, texture words 0 and 1, the second FLAG test
  SWC2(8011989C, SXY0, 8, a2);
  SWC2(801198A0, SXY1, 0x14, a2);
  SWC2(801198A4, SXY2, 0x20, a2);
  COP2(801198A8, RTPS, 0x180001);
  LW(801198AC, t5, 4, v1);
  LW(801198B0, t6, 8, v1);
  NOP(801198B4);
  CFC2(801198B8, v0, FLAG);
  NOP(801198BC);
  BLTZ(801198C0, v0, 80119940, NOP(801198C4));
XL_BLOCK(801198C8) // depth, texture words, screen position 3, the colours, slot, link
  COP2(801198C8, AVSZ4, 0x168002E);
  LW(801198CC, v0, 0xC, v1);
  SW(801198D0, t5, 0xC, a2);
  SW(801198D4, t6, 0x18, a2);
  SW(801198D8, v0, 0x24, a2);
  LW(801198DC, t5, 0x10, v1);
  MFC2(801198E0, t6, OTZ);
  SW(801198E4, t5, 0x30, a2);
  SWC2(801198E8, SXY2, 0x2C, a2);
  SWC2(801198EC, RGB0, 4, a2);
  SWC2(801198F0, RGB1, 0x10, a2);
  SWC2(801198F4, RGB2, 0x1C, a2);
  SWC2(801198F8, RGBC, 0x28, a2);
  SUBU(801198FC, t6, t6, t1);
  SRLV(80119900, t6, t6, t7);
  ANDI(80119904, t6, t6, 0xFFFF);
  SLL(80119908, t6, t6, 2);
  ADDU(8011990C, t6, t6, t0);
  LW(80119910, t5, 0, t6);
  LUI(80119914, v1, 0xC00);
  SLL(80119918, v0, t5, 8);
  SRL(8011991C, v0, v0, 8);
  OR(80119920, v0, v0, v1);
  SW(80119924, v0, 0, a2);
  XOR(80119928, v0, t5, a2);
  SLL(8011992C, v0, v0, 8);
  SRL(80119930, v0, v0, 8);
  XOR(80119934, v1, t5, v0);
  SW(80119938, v1, 0, t6);
  ADDIU(8011993C, a2, a2, 0x34);
XL_BLOCK(80119940) // loop tail
  ADDIU(80119940, a3, a3, -0x1);
  BNE(80119944, a3, zero, 801197D8, NOP(80119948));
XL_BLOCK(8011994C) // exit
  MOVE(8011994C, v0, a2);
  JR(80119950, ra, NOP(80119954));
XL_END

// Raw texture in a four-point packet of its own kind; the flag is read only past the back-face test.
XL_GAME_FN(80119958, 5, (8011996C, 10), (80119994, 26), (801199FC, 7), (80119A18, 22), (80119A70, 26), (80119AD8, 3), (80119AE4, 3))
XL_BLOCK(80119958) // entry: the stack words and the table base
  LW(80119958, t8, 0x10, sp);
  LW(8011995C, t9, 0x18, sp);
  LW(80119960, t7, 0x14, sp);
  BEQ(80119964, t8, zero, 80119AE4, LW(80119968, t0, 4, t9));
XL_BLOCK(8011996C) // set-up: the depth offset, the first record's vertex addresses
  LW(8011996C, t1, 8, t9);
  LHU(80119970, t2, 0x16, a0);
  LHU(80119974, t3, 0x1A, a0);
  LHU(80119978, t4, 0x1E, a0);
  SLL(8011997C, t2, t2, 3);
  ADDU(80119980, t2, a1, t2);
  SLL(80119984, t3, t3, 3);
  ADDU(80119988, t3, a1, t3);
  SLL(8011998C, t4, t4, 3);
  ADDU(80119990, t4, a1, t4);
XL_BLOCK(80119994) // loop head: RTPT, vertex 3's address, the next record's fetch, the FLAG test
  LWC2(80119994, VXY0, 0, t2);
  LWC2(80119998, VZ0, 4, t2);
  LWC2(8011999C, VXY1, 0, t3);
  LWC2(801199A0, VZ1, 4, t3);
  LWC2(801199A4, VXY2, 0, t4);
  LWC2(801199A8, VZ2, 4, t4);
  COP2(801199AC, RTPT, 0x280030);
  LHU(801199B0, t5, 0x22, a0);
  MOVE(801199B4, v1, a0);
  ADDIU(801199B8, a0, a0, 0x24);
  SLL(801199BC, t5, t5, 3);
  ADDU(801199C0, t5, a1, t5);
  LHU(801199C4, t2, 0x16, a0);
  LHU(801199C8, t3, 0x1A, a0);
  LHU(801199CC, t4, 0x1E, a0);
  SLL(801199D0, t2, t2, 3);
  ADDU(801199D4, t2, a1, t2);
  SLL(801199D8, t3, t3, 3);
  ADDU(801199DC, t3, a1, t3);
  SLL(801199E0, t4, t4, 3);
  ADDU(801199E4, t4, a1, t4);
  NOP(801199E8);
  CFC2(801199EC, v0, FLAG);
  NOP(801199F0);
  BLTZ(801199F4, v0, 80119AD8, NOP(801199F8));
XL_BLOCK(801199FC) // the back-face test, vertex 3 into V0
  COP2(801199FC, NCLIP, 0x1400006);
  LWC2(80119A00, VXY0, 0, t5);
  LWC2(80119A04, VZ0, 4, t5);
  MFC2(80119A08, v0, MAC0);
  NOP(80119A0C);
  BLEZ(80119A10, v0, 80119AD8, NOP(80119A14));
XL_BLOCK(80119A18) // screen positions 0-2, RTPS, the command word, texture words 0 and 1, the second FLAG test
  SWC2(80119A18, SXY0, 8, a3);
  SWC2(80119A1C, SXY1, 0x10, a3);
  SWC2(80119A20, SXY2, 0x18, a3);
  COP2(80119A24, RTPS, 0x180001);
  LB(80119A28, t5, 3, v1);
  LUI(80119A2C, t6, 0x801B);
  LW(80119A30, t6, -0x3244, t6);
  NOP(80119A34);
  ANDI(80119A38, t5, t5, 0x2);
  SLL(80119A3C, t6, t6, 1);
  OR(80119A40, t5, t5, t6);
  SLL(80119A44, t5, t5, 0x18);
  LUI(80119A48, t6, 0x2D80);
  ORI(80119A4C, t6, t6, 0x8080);
  OR(80119A50, t5, t5, t6);
  SW(80119A54, t5, 4, a3);
  LW(80119A58, t5, 4, v1);
  LW(80119A5C, t6, 8, v1);
  CFC2(80119A60, v0, FLAG);
  NOP(80119A64);
  BLTZ(80119A68, v0, 80119AD8, NOP(80119A6C));
XL_BLOCK(80119A70) // depth, texture words, screen position 3, slot, link
  COP2(80119A70, AVSZ4, 0x168002E);
  LW(80119A74, v0, 0xC, v1);
  SW(80119A78, t5, 0xC, a3);
  SW(80119A7C, t6, 0x14, a3);
  SW(80119A80, v0, 0x1C, a3);
  LW(80119A84, t5, 0x10, v1);
  MFC2(80119A88, t6, OTZ);
  SW(80119A8C, t5, 0x24, a3);
  SWC2(80119A90, SXY2, 0x20, a3);
  SUBU(80119A94, t6, t6, t1);
  SRLV(80119A98, t6, t6, t7);
  ANDI(80119A9C, t6, t6, 0xFFFF);
  SLL(80119AA0, t6, t6, 2);
  ADDU(80119AA4, t6, t6, t0);
  LW(80119AA8, t5, 0, t6);
  LUI(80119AAC, v1, 0x900);
  SLL(80119AB0, v0, t5, 8);
  SRL(80119AB4, v0, v0, 8);
  OR(80119AB8, v0, v0, v1);
  SW(80119ABC, v0, 0, a3);
  XOR(80119AC0, v0, t5, a3);
  SLL(80119AC4, v0, v0, 8);
  SRL(80119AC8, v0, v0, 8);
  XOR(80119ACC, v1, t5, v0);
  SW(80119AD0, v1, 0, t6);
  ADDIU(80119AD4, a3, a3, 0x28);
XL_BLOCK(80119AD8) // loop tail
  ADDIU(80119AD8, t8, t8, -0x1);
  BNE(80119ADC, t8, zero, 80119994, NOP(80119AE0));
XL_BLOCK(80119AE4) // exit
  MOVE(80119AE4, v0, a3);
  JR(80119AE8, ra, NOP(80119AEC));
XL_END

// Lit: NCCS for vertex 3, then NCCT for vertices 0-2; the command byte rides in RGBC.
XL_GAME_FN(80119AF0, 5, (80119B04, 1), (80119B08, 3), (80119B14, 47), (80119BD0, 7), (80119BEC, 13), (80119C20, 46), (80119CD8, 2), (80119CE0, 4), (80119CF0, 3))
XL_BLOCK(80119AF0) // entry: the stack words and the table base
  LW(80119AF0, t8, 0x10, sp);
  LW(80119AF4, t9, 0x18, sp);
  LW(80119AF8, t7, 0x14, sp);
  BEQ(80119AFC, t8, zero, 80119CF0, LW(80119B00, t0, 4, t9));
XL_BLOCK(80119B04) // the depth offset
  LW(80119B04, t1, 8, t9);
XL_BLOCK(80119B08) // loop head for the first quad and after a skipped one: the index words
  LW(80119B08, t2, 0x14, a0);
  LW(80119B0C, t3, 0x18, a0);
  LW(80119B10, t4, 0x1C, a0);
XL_BLOCK(80119B14) // loop head after a drawn quad: RTPT, the command byte into RGBC, the normals' and vertex 3's addresses, the FLAG test
  SRL(80119B14, t5, t2, 0x10);
  SLL(80119B18, t5, t5, 3);
  ADDU(80119B1C, t5, a1, t5);
  LWC2(80119B20, VXY0, 0, t5);
  LWC2(80119B24, VZ0, 4, t5);
  SRL(80119B28, t5, t3, 0x10);
  SLL(80119B2C, t5, t5, 3);
  ADDU(80119B30, t5, a1, t5);
  LWC2(80119B34, VXY1, 0, t5);
  LWC2(80119B38, VZ1, 4, t5);
  SRL(80119B3C, t5, t4, 0x10);
  SLL(80119B40, t5, t5, 3);
  ADDU(80119B44, t5, a1, t5);
  LWC2(80119B48, VXY2, 0, t5);
  LWC2(80119B4C, VZ2, 4, t5);
  COP2(80119B50, RTPT, 0x280030);
  LUI(80119B54, t6, 0x801B);
  LW(80119B58, t6, -0x3244, t6);
  LB(80119B5C, v0, 3, a0);
  LUI(80119B60, v1, 0x80);
  SLL(80119B64, t6, t6, 1);
  OR(80119B68, v0, v0, t6);
  SLL(80119B6C, v0, v0, 0x18);
  ORI(80119B70, v1, v1, 0x8080);
  OR(80119B74, v0, v0, v1);
  MTC2(80119B78, v0, RGBC);
  LW(80119B7C, t5, 0x20, a0);
  SLL(80119B80, t2, t2, 0x10);
  SRL(80119B84, t2, t2, 0xD);
  ADDU(80119B88, t2, a2, t2);
  SLL(80119B8C, t3, t3, 0x10);
  SRL(80119B90, t3, t3, 0xD);
  ADDU(80119B94, t3, a2, t3);
  SLL(80119B98, t4, t4, 0x10);
  SRL(80119B9C, t4, t4, 0xD);
  ADDU(80119BA0, t4, a2, t4);
  SRL(80119BA4, v1, t5, 0x10);
  SLL(80119BA8, v1, v1, 3);
  ADDU(80119BAC, v1, a1, v1);
  SLL(80119BB0, t5, t5, 0x10);
  SRL(80119BB4, t5, t5, 0xD);
  ADDU(80119BB8, t5, a2, t5);
  NOP(80119BBC);
  CFC2(80119BC0, v0, FLAG);
  NOP(80119BC4);
  BLTZ(80119BC8, v0, 80119CE0, NOP(80119BCC));
XL_BLOCK(80119BD0) // the back-face test, vertex 3 into V0
  COP2(80119BD0, NCLIP, 0x1400006);
  LWC2(80119BD4, VXY0, 0, v1);
  LWC2(80119BD8, VZ0, 4, v1);
  MFC2(80119BDC, v1, MAC0);
  NOP(80119BE0);
  BLEZ(80119BE4, v1, 80119CE0, NOP(80119BE8));
XL_BLOCK(80119BEC) // screen positions 0-2, RTPS, normals 1 and 2, the second FLAG test
  SWC2(80119BEC, SXY0, 8, a3);
  SWC2(80119BF0, SXY1, 0x14, a3);
  SWC2(80119BF4, SXY2, 0x20, a3);
  COP2(80119BF8, RTPS, 0x180001);
  LWC2(80119BFC, VXY1, 0, t3);
  LWC2(80119C00, VZ1, 4, t3);
  LWC2(80119C04, VXY2, 0, t4);
  LWC2(80119C08, VZ2, 4, t4);
  NOP(80119C0C);
  CFC2(80119C10, v0, FLAG);
  NOP(80119C14);
  BLTZ(80119C18, v0, 80119CE0, NOP(80119C1C));
XL_BLOCK(80119C20) // depth, vertex 3 lit and stored, texture words, vertices 0-2 lit, slot, link, the next record's fetch, the rest
  COP2(80119C20, AVSZ4, 0x168002E);
  LWC2(80119C24, VXY0, 0, t5);
  LWC2(80119C28, VZ0, 4, t5);
  MFC2(80119C2C, t6, OTZ);
  COP2(80119C30, NCCS, 0x108041B);
  LW(80119C34, v0, 4, a0);
  LW(80119C38, t3, 8, a0);
  LW(80119C3C, t4, 0xC, a0);
  LW(80119C40, t5, 0x10, a0);
  LWC2(80119C44, VXY0, 0, t2);
  SW(80119C48, v0, 0xC, a3);
  SW(80119C4C, t3, 0x18, a3);
  SW(80119C50, t4, 0x24, a3);
  SW(80119C54, t5, 0x30, a3);
  SWC2(80119C58, RGB2, 0x28, a3);
  LWC2(80119C5C, VZ0, 4, t2);
  COP2(80119C60, NCCT, 0x118043F);
  NOP(80119C64);
  SUBU(80119C68, t6, t6, t1);
  SRLV(80119C6C, t6, t6, t7);
  ANDI(80119C70, t6, t6, 0xFFFF);
  SLL(80119C74, t6, t6, 2);
  ADDU(80119C78, t6, t6, t0);
  LW(80119C7C, t5, 0, t6);
  LUI(80119C80, v1, 0xC00);
  SLL(80119C84, v0, t5, 8);
  SRL(80119C88, v0, v0, 8);
  OR(80119C8C, v0, v0, v1);
  SW(80119C90, v0, 0, a3);
  XOR(80119C94, v0, t5, a3);
  SLL(80119C98, v0, v0, 8);
  SRL(80119C9C, v0, v0, 8);
  XOR(80119CA0, v1, t5, v0);
  SW(80119CA4, v1, 0, t6);
  ADDIU(80119CA8, a0, a0, 0x24);
  LW(80119CAC, t2, 0x14, a0);
  LW(80119CB0, t3, 0x18, a0);
  LW(80119CB4, t4, 0x1C, a0);
  SWC2(80119CB8, SXY2, 0x2C, a3);
  SWC2(80119CBC, RGB0, 4, a3);
  SWC2(80119CC0, RGB1, 0x10, a3);
  SWC2(80119CC4, RGB2, 0x1C, a3);
  ADDIU(80119CC8, a3, a3, 0x34);
  ADDIU(80119CCC, t8, t8, -0x1);
  BNE(80119CD0, t8, zero, 80119B14, NOP(80119CD4));
XL_BLOCK(80119CD8) // the last quad drawn: on to the exit
  J(80119CD8, 80119CF0, NOP(80119CDC));
XL_BLOCK(80119CE0) // a dropped quad
  ADDIU(80119CE0, a0, a0, 0x24);
  ADDIU(80119CE4, t8, t8, -0x1);
  BNE(80119CE8, t8, zero, 80119B08, NOP(80119CEC));
XL_BLOCK(80119CF0) // exit
  MOVE(80119CF0, v0, a3);
  JR(80119CF4, ra, NOP(80119CF8));
XL_END

// Lit and depth-cued: NCDS for vertex 3, then NCDT for vertices 0-2, both cued by vertex 3's IR0.
XL_GAME_FN(80119CFC, 5, (80119D10, 1), (80119D14, 3), (80119D20, 47), (80119DDC, 7), (80119DF8, 13), (80119E2C, 46), (80119EE4, 2), (80119EEC, 4), (80119EFC, 3))
XL_BLOCK(80119CFC) // entry: the stack words and the table base
  LW(80119CFC, t8, 0x10, sp);
  LW(80119D00, t9, 0x18, sp);
  LW(80119D04, t7, 0x14, sp);
  BEQ(80119D08, t8, zero, 80119EFC, LW(80119D0C, t0, 4, t9));
XL_BLOCK(80119D10) // the depth offset
  LW(80119D10, t1, 8, t9);
XL_BLOCK(80119D14) // loop head for the first quad and after a skipped one: the index words
  LW(80119D14, t2, 0x14, a0);
  LW(80119D18, t3, 0x18, a0);
  LW(80119D1C, t4, 0x1C, a0);
XL_BLOCK(80119D20) // loop head after a drawn quad: RTPT, the command byte into RGBC, the normals' and vertex 3's addresses, the FLAG test
  SRL(80119D20, t5, t2, 0x10);
  SLL(80119D24, t5, t5, 3);
  ADDU(80119D28, t5, a1, t5);
  LWC2(80119D2C, VXY0, 0, t5);
  LWC2(80119D30, VZ0, 4, t5);
  SRL(80119D34, t5, t3, 0x10);
  SLL(80119D38, t5, t5, 3);
  ADDU(80119D3C, t5, a1, t5);
  LWC2(80119D40, VXY1, 0, t5);
  LWC2(80119D44, VZ1, 4, t5);
  SRL(80119D48, t5, t4, 0x10);
  SLL(80119D4C, t5, t5, 3);
  ADDU(80119D50, t5, a1, t5);
  LWC2(80119D54, VXY2, 0, t5);
  LWC2(80119D58, VZ2, 4, t5);
  COP2(80119D5C, RTPT, 0x280030);
  LUI(80119D60, t6, 0x801B);
  LW(80119D64, t6, -0x3244, t6);
  LB(80119D68, v0, 3, a0);
  LUI(80119D6C, v1, 0x80);
  SLL(80119D70, t6, t6, 1);
  OR(80119D74, v0, v0, t6);
  SLL(80119D78, v0, v0, 0x18);
  ORI(80119D7C, v1, v1, 0x8080);
  OR(80119D80, v0, v0, v1);
  MTC2(80119D84, v0, RGBC);
  LW(80119D88, t5, 0x20, a0);
  SLL(80119D8C, t2, t2, 0x10);
  SRL(80119D90, t2, t2, 0xD);
  ADDU(80119D94, t2, a2, t2);
  SLL(80119D98, t3, t3, 0x10);
  SRL(80119D9C, t3, t3, 0xD);
  ADDU(80119DA0, t3, a2, t3);
  SLL(80119DA4, t4, t4, 0x10);
  SRL(80119DA8, t4, t4, 0xD);
  ADDU(80119DAC, t4, a2, t4);
  SRL(80119DB0, v1, t5, 0x10);
  SLL(80119DB4, v1, v1, 3);
  ADDU(80119DB8, v1, a1, v1);
  SLL(80119DBC, t5, t5, 0x10);
  SRL(80119DC0, t5, t5, 0xD);
  ADDU(80119DC4, t5, a2, t5);
  NOP(80119DC8);
  CFC2(80119DCC, v0, FLAG);
  NOP(80119DD0);
  BLTZ(80119DD4, v0, 80119EEC, NOP(80119DD8));
XL_BLOCK(80119DDC) // the back-face test, vertex 3 into V0
  COP2(80119DDC, NCLIP, 0x1400006);
  LWC2(80119DE0, VXY0, 0, v1);
  LWC2(80119DE4, VZ0, 4, v1);
  MFC2(80119DE8, v1, MAC0);
  NOP(80119DEC);
  BLEZ(80119DF0, v1, 80119EEC, NOP(80119DF4));
XL_BLOCK(80119DF8) // screen positions 0-2, RTPS, normals 1 and 2, the second FLAG test
  SWC2(80119DF8, SXY0, 8, a3);
  SWC2(80119DFC, SXY1, 0x14, a3);
  SWC2(80119E00, SXY2, 0x20, a3);
  COP2(80119E04, RTPS, 0x180001);
  LWC2(80119E08, VXY1, 0, t3);
  LWC2(80119E0C, VZ1, 4, t3);
  LWC2(80119E10, VXY2, 0, t4);
  LWC2(80119E14, VZ2, 4, t4);
  NOP(80119E18);
  CFC2(80119E1C, v0, FLAG);
  NOP(80119E20);
  BLTZ(80119E24, v0, 80119EEC, NOP(80119E28));
XL_BLOCK(80119E2C) // depth, vertex 3 lit and stored, texture words, vertices 0-2 lit, slot, link, the next record's fetch, the rest
  COP2(80119E2C, AVSZ4, 0x168002E);
  LWC2(80119E30, VXY0, 0, t5);
  LWC2(80119E34, VZ0, 4, t5);
  MFC2(80119E38, t6, OTZ);
  COP2(80119E3C, NCDS, 0xE80413);
  LW(80119E40, v0, 4, a0);
  LW(80119E44, t3, 8, a0);
  LW(80119E48, t4, 0xC, a0);
  LW(80119E4C, t5, 0x10, a0);
  LWC2(80119E50, VXY0, 0, t2);
  SW(80119E54, v0, 0xC, a3);
  SW(80119E58, t3, 0x18, a3);
  SW(80119E5C, t4, 0x24, a3);
  SW(80119E60, t5, 0x30, a3);
  SWC2(80119E64, RGB2, 0x28, a3);
  LWC2(80119E68, VZ0, 4, t2);
  COP2(80119E6C, NCDT, 0xF80416);
  ADDIU(80119E70, a0, a0, 0x24);
  SUBU(80119E74, t6, t6, t1);
  SRLV(80119E78, t6, t6, t7);
  ANDI(80119E7C, t6, t6, 0xFFFF);
  SLL(80119E80, t6, t6, 2);
  ADDU(80119E84, t6, t6, t0);
  LW(80119E88, t5, 0, t6);
  LUI(80119E8C, v1, 0xC00);
  SLL(80119E90, v0, t5, 8);
  SRL(80119E94, v0, v0, 8);
  OR(80119E98, v0, v0, v1);
  SW(80119E9C, v0, 0, a3);
  XOR(80119EA0, v0, t5, a3);
  SLL(80119EA4, v0, v0, 8);
  SRL(80119EA8, v0, v0, 8);
  XOR(80119EAC, v1, t5, v0);
  SW(80119EB0, v1, 0, t6);
  NOP(80119EB4);
  LW(80119EB8, t2, 0x14, a0);
  LW(80119EBC, t3, 0x18, a0);
  LW(80119EC0, t4, 0x1C, a0);
  SWC2(80119EC4, SXY2, 0x2C, a3);
  SWC2(80119EC8, RGB0, 4, a3);
  SWC2(80119ECC, RGB1, 0x10, a3);
  SWC2(80119ED0, RGB2, 0x1C, a3);
  ADDIU(80119ED4, a3, a3, 0x34);
  ADDIU(80119ED8, t8, t8, -0x1);
  BNE(80119EDC, t8, zero, 80119D20, NOP(80119EE0));
XL_BLOCK(80119EE4) // the last quad drawn: on to the exit
  J(80119EE4, 80119EFC, NOP(80119EE8));
XL_BLOCK(80119EEC) // a dropped quad
  ADDIU(80119EEC, a0, a0, 0x24);
  ADDIU(80119EF0, t8, t8, -0x1);
  BNE(80119EF4, t8, zero, 80119D14, NOP(80119EF8));
XL_BLOCK(80119EFC) // exit
  MOVE(80119EFC, v0, a3);
  JR(80119F00, ra, NOP(80119F04));
XL_END
