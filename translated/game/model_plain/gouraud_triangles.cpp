// Runs of gouraud triangles: each drawn triangle is one 28-byte packet with a colour per corner,
// linked by its average depth.
#include "translated/kit/xl_kit.h"

// Own colours, one per corner, the four-register form.
XL_GAME_FN(8011789C, 4, (801178AC, 11), (801178D8, 31), (80117954, 5), (80117968, 25), (801179CC, 3), (801179D8, 3))
XL_BLOCK(8011789C) // entry: the stack words and the table base
  LW(8011789C, t9, 0x14, sp);
  LW(801178A0, t7, 0x10, sp);
  BEQ(801178A4, a3, zero, 801179D8, LW(801178A8, t0, 4, t9));
XL_BLOCK(801178AC) // set-up: the depth offset, the first record's vertex addresses
  LW(801178AC, t1, 8, t9);
  LW(801178B0, t3, 0x10, a0);
  LHU(801178B4, t4, 0x14, a0);
  SLL(801178B8, t2, t3, 0x10);
  SRL(801178BC, t2, t2, 0xD);
  ADDU(801178C0, t2, a1, t2);
  SRL(801178C4, t3, t3, 0x10);
  SLL(801178C8, t3, t3, 3);
  ADDU(801178CC, t3, a1, t3);
  SLL(801178D0, t4, t4, 3);
  ADDU(801178D4, t4, a1, t4);
XL_BLOCK(801178D8) // loop head: RTPT, the three colours, the next record's fetch, the FLAG test
  LWC2(801178D8, VXY0, 0, t2);
  LWC2(801178DC, VZ0, 4, t2);
  LWC2(801178E0, VXY1, 0, t3);
  LWC2(801178E4, VZ1, 4, t3);
  LWC2(801178E8, VXY2, 0, t4);
  LWC2(801178EC, VZ2, 4, t4);
  NOP(801178F0);
  COP2(801178F4, RTPT, 0x280030);
  LUI(801178F8, v1, 0x801B);
  LW(801178FC, v1, -0x3244, v1);
  LW(80117900, t5, 4, a0);
  SLL(80117904, v1, v1, 0x19);
  OR(80117908, t5, t5, v1);
  MTC2(8011790C, t5, RGB0);
  LWC2(80117910, RGB1, 8, a0);
  LWC2(80117914, RGB2, 0xC, a0);
  ADDIU(80117918, a0, a0, 0x18);
  LW(8011791C, t3, 0x10, a0);
  LHU(80117920, t4, 0x14, a0);
  SLL(80117924, t2, t3, 0x10);
  SRL(80117928, t2, t2, 0xD);
  ADDU(8011792C, t2, a1, t2);
  SRL(80117930, t3, t3, 0x10);
  SLL(80117934, t3, t3, 3);
  ADDU(80117938, t3, a1, t3);
  SLL(8011793C, t4, t4, 3);
  ADDU(80117940, t4, a1, t4);
  CFC2(80117944, v0, FLAG);
  NOP(80117948);
  BLTZ(8011794C, v0, 801179CC, NOP(80117950));
XL_BLOCK(80117954) // the back-face test
  COP2(80117954, NCLIP, 0x1400006);
  MFC2(80117958, v0, MAC0);
  NOP(8011795C);
  BLEZ(80117960, v0, 801179CC, NOP(80117964));
XL_BLOCK(80117968) // colours, screen positions, depth slot, link
  COP2(80117968, AVSZ3, 0x158002D);
  MFC2(8011796C, t6, OTZ);
  SWC2(80117970, RGB0, 4, a2);
  SWC2(80117974, RGB1, 0xC, a2);
  SWC2(80117978, RGB2, 0x14, a2);
  SWC2(8011797C, SXY0, 8, a2);
  SWC2(80117980, SXY1, 0x10, a2);
  SWC2(80117984, SXY2, 0x18, a2);
  SUBU(80117988, t6, t6, t1);
  SRLV(8011798C, t6, t6, t7);
  ANDI(80117990, t6, t6, 0xFFFF);
  SLL(80117994, t6, t6, 2);
  ADDU(80117998, t6, t6, t0);
  LW(8011799C, t5, 0, t6);
  LUI(801179A0, v1, 0x600);
  SLL(801179A4, v0, t5, 8);
  SRL(801179A8, v0, v0, 8);
  OR(801179AC, v0, v0, v1);
  SW(801179B0, v0, 0, a2);
  XOR(801179B4, v0, t5, a2);
  SLL(801179B8, v0, v0, 8);
  SRL(801179BC, v0, v0, 8);
  XOR(801179C0, v0, t5, v0);
  SW(801179C4, v0, 0, t6);
  ADDIU(801179C8, a2, a2, 0x1C);
XL_BLOCK(801179CC) // loop tail
  ADDIU(801179CC, a3, a3, -0x1);
  BNE(801179D0, a3, zero, 801178D8, NOP(801179D4));
XL_BLOCK(801179D8) // exit
  MOVE(801179D8, v0, a2);
  JR(801179DC, ra, NOP(801179E0));
XL_END

// One record colour for all three corners, normal indices it does not read.
XL_GAME_FN(801179E4, 5, (801179F8, 10), (80117A20, 28), (80117A90, 5), (80117AA4, 26), (80117B0C, 3), (80117B18, 3))
XL_BLOCK(801179E4) // entry: the stack words and the table base
  LW(801179E4, t8, 0x10, sp);
  LW(801179E8, t7, 0x14, sp);
  LW(801179EC, t9, 0x18, sp);
  BEQ(801179F0, t8, zero, 80117B18, LW(801179F4, t0, 4, t9));
XL_BLOCK(801179F8) // set-up: the depth offset, the first record's vertex addresses
  LW(801179F8, t1, 8, t9);
  LHU(801179FC, t2, 0xA, a0);
  LHU(80117A00, t3, 0xE, a0);
  LHU(80117A04, t4, 0x12, a0);
  SLL(80117A08, t2, t2, 3);
  ADDU(80117A0C, t2, a1, t2);
  SLL(80117A10, t3, t3, 3);
  ADDU(80117A14, t3, a1, t3);
  SLL(80117A18, t4, t4, 3);
  ADDU(80117A1C, t4, a1, t4);
XL_BLOCK(80117A20) // loop head: RTPT, the colour into RGB0, the next record's fetch, the FLAG test
  LWC2(80117A20, VXY0, 0, t2);
  LWC2(80117A24, VZ0, 4, t2);
  LWC2(80117A28, VXY1, 0, t3);
  LWC2(80117A2C, VZ1, 4, t3);
  LWC2(80117A30, VXY2, 0, t4);
  LWC2(80117A34, VZ2, 4, t4);
  NOP(80117A38);
  COP2(80117A3C, RTPT, 0x280030);
  LUI(80117A40, v1, 0x801B);
  LW(80117A44, v1, -0x3244, v1);
  LW(80117A48, t5, 4, a0);
  SLL(80117A4C, v1, v1, 0x19);
  OR(80117A50, t5, t5, v1);
  MTC2(80117A54, t5, RGB0);
  ADDIU(80117A58, a0, a0, 0x14);
  LHU(80117A5C, t2, 0xA, a0);
  LHU(80117A60, t3, 0xE, a0);
  LHU(80117A64, t4, 0x12, a0);
  SLL(80117A68, t2, t2, 3);
  ADDU(80117A6C, t2, a1, t2);
  SLL(80117A70, t3, t3, 3);
  ADDU(80117A74, t3, a1, t3);
  SLL(80117A78, t4, t4, 3);
  ADDU(80117A7C, t4, a1, t4);
  CFC2(80117A80, v0, FLAG);
  NOP(80117A84);
  BLTZ(80117A88, v0, 80117B0C, NOP(80117A8C));
XL_BLOCK(80117A90) // the back-face test
  COP2(80117A90, NCLIP, 0x1400006);
  MFC2(80117A94, v0, MAC0);
  NOP(80117A98);
  BLEZ(80117A9C, v0, 80117B0C, NOP(80117AA0));
XL_BLOCK(80117AA4) // depth slot, link, the colour thrice, screen positions
  COP2(80117AA4, AVSZ3, 0x158002D);
  MFC2(80117AA8, t6, OTZ);
  NOP(80117AAC);
  SUBU(80117AB0, t6, t6, t1);
  SRLV(80117AB4, t6, t6, t7);
  ANDI(80117AB8, t6, t6, 0xFFFF);
  SLL(80117ABC, t6, t6, 2);
  ADDU(80117AC0, t6, t6, t0);
  LW(80117AC4, t5, 0, t6);
  LUI(80117AC8, v1, 0x600);
  SLL(80117ACC, v0, t5, 8);
  SRL(80117AD0, v0, v0, 8);
  OR(80117AD4, v0, v0, v1);
  SW(80117AD8, v0, 0, a3);
  XOR(80117ADC, v0, t5, a3);
  SLL(80117AE0, v0, v0, 8);
  SRL(80117AE4, v0, v0, 8);
  XOR(80117AE8, v0, t5, v0);
  SW(80117AEC, v0, 0, t6);
  SWC2(80117AF0, RGB0, 4, a3);
  SWC2(80117AF4, RGB0, 0xC, a3);
  SWC2(80117AF8, RGB0, 0x14, a3);
  SWC2(80117AFC, SXY0, 8, a3);
  SWC2(80117B00, SXY1, 0x10, a3);
  SWC2(80117B04, SXY2, 0x18, a3);
  ADDIU(80117B08, a3, a3, 0x1C);
XL_BLOCK(80117B0C) // loop tail
  ADDIU(80117B0C, t8, t8, -0x1);
  BNE(80117B10, t8, zero, 80117A20, NOP(80117B14));
XL_BLOCK(80117B18) // exit
  MOVE(80117B18, v0, a3);
  JR(80117B1C, ra, NOP(80117B20));
XL_END

// Lit: NCCT from the three corner normals.
XL_GAME_FN(80117B24, 5, (80117B38, 1), (80117B3C, 3), (80117B48, 30), (80117BC0, 11), (80117BEC, 41), (80117C90, 2), (80117C98, 4), (80117CA8, 3))
XL_BLOCK(80117B24) // entry: the stack words and the table base
  LW(80117B24, t8, 0x10, sp);
  LW(80117B28, t9, 0x18, sp);
  LW(80117B2C, t7, 0x14, sp);
  BEQ(80117B30, t8, zero, 80117CA8, LW(80117B34, t0, 4, t9));
XL_BLOCK(80117B38) // the depth offset
  LW(80117B38, t1, 8, t9);
XL_BLOCK(80117B3C) // the record's index words: the loop head after a skipped triangle
  LW(80117B3C, t2, 8, a0);
  LW(80117B40, t3, 0xC, a0);
  LW(80117B44, t4, 0x10, a0);
XL_BLOCK(80117B48) // the corners, RTPT, the normals' addresses, the FLAG test
  SRL(80117B48, t5, t2, 0x10);
  SLL(80117B4C, t5, t5, 3);
  ADDU(80117B50, t5, a1, t5);
  LWC2(80117B54, VXY0, 0, t5);
  LWC2(80117B58, VZ0, 4, t5);
  SRL(80117B5C, t5, t3, 0x10);
  SLL(80117B60, t5, t5, 3);
  ADDU(80117B64, t5, a1, t5);
  LWC2(80117B68, VXY1, 0, t5);
  LWC2(80117B6C, VZ1, 4, t5);
  SRL(80117B70, t5, t4, 0x10);
  SLL(80117B74, t5, t5, 3);
  ADDU(80117B78, t5, a1, t5);
  LWC2(80117B7C, VXY2, 0, t5);
  LWC2(80117B80, VZ2, 4, t5);
  NOP(80117B84);
  COP2(80117B88, RTPT, 0x280030);
  SLL(80117B8C, t2, t2, 0x10);
  SRL(80117B90, t2, t2, 0xD);
  ADDU(80117B94, t2, a2, t2);
  SLL(80117B98, t3, t3, 0x10);
  SRL(80117B9C, t3, t3, 0xD);
  ADDU(80117BA0, t3, a2, t3);
  SLL(80117BA4, t4, t4, 0x10);
  SRL(80117BA8, t4, t4, 0xD);
  ADDU(80117BAC, t4, a2, t4);
  CFC2(80117BB0, v0, FLAG);
  NOP(80117BB4);
  BLTZ(80117BB8, v0, 80117C98, NOP(80117BBC));
XL_BLOCK(80117BC0) // the back-face test, the colour into RGBC
  COP2(80117BC0, NCLIP, 0x1400006);
  LUI(80117BC4, v1, 0x801B);
  LW(80117BC8, v1, -0x3244, v1);
  LW(80117BCC, t5, 4, a0);
  SLL(80117BD0, v1, v1, 0x19);
  OR(80117BD4, t5, t5, v1);
  MTC2(80117BD8, t5, RGBC);
  MFC2(80117BDC, v0, MAC0);
  NOP(80117BE0);
  BLEZ(80117BE4, v0, 80117C98, NOP(80117BE8));
XL_BLOCK(80117BEC) // depth, the normals lit, slot, link, the next record's index words, the packet
  COP2(80117BEC, AVSZ3, 0x158002D);
  LWC2(80117BF0, VXY0, 0, t2);
  LWC2(80117BF4, VZ0, 4, t2);
  LWC2(80117BF8, VXY1, 0, t3);
  LWC2(80117BFC, VZ1, 4, t3);
  LWC2(80117C00, VXY2, 0, t4);
  LWC2(80117C04, VZ2, 4, t4);
  NOP(80117C08);
  MFC2(80117C0C, t6, OTZ);
  NOP(80117C10);
  COP2(80117C14, NCCT, 0x118043F);
  ADDIU(80117C18, a0, a0, 0x14);
  SUBU(80117C1C, t6, t6, t1);
  SRLV(80117C20, t6, t6, t7);
  ANDI(80117C24, t6, t6, 0xFFFF);
  SLL(80117C28, t6, t6, 2);
  ADDU(80117C2C, t6, t6, t0);
  LW(80117C30, t5, 0, t6);
  LUI(80117C34, v1, 0x600);
  SLL(80117C38, v0, t5, 8);
  SRL(80117C3C, v0, v0, 8);
  OR(80117C40, v0, v0, v1);
  SW(80117C44, v0, 0, a3);
  XOR(80117C48, v0, t5, a3);
  SLL(80117C4C, v0, v0, 8);
  SRL(80117C50, v0, v0, 8);
  XOR(80117C54, v0, t5, v0);
  SW(80117C58, v0, 0, t6);
  LW(80117C5C, t2, 8, a0);
  LW(80117C60, t3, 0xC, a0);
  LW(80117C64, t4, 0x10, a0);
  SWC2(80117C68, SXY0, 8, a3);
  SWC2(80117C6C, SXY1, 0x10, a3);
  SWC2(80117C70, SXY2, 0x18, a3);
  SWC2(80117C74, RGB0, 4, a3);
  SWC2(80117C78, RGB1, 0xC, a3);
  SWC2(80117C7C, RGB2, 0x14, a3);
  ADDIU(80117C80, a3, a3, 0x1C);
  ADDIU(80117C84, t8, t8, -0x1);
  BNE(80117C88, t8, zero, 80117B48, NOP(80117C8C));
XL_BLOCK(80117C90) // the last triangle drawn
  J(80117C90, 80117CA8, NOP(80117C94));
XL_BLOCK(80117C98) // skip path
  ADDIU(80117C98, a0, a0, 0x14);
  ADDIU(80117C9C, t8, t8, -0x1);
  BNE(80117CA0, t8, zero, 80117B3C, NOP(80117CA4));
XL_BLOCK(80117CA8) // exit
  MOVE(80117CA8, v0, a3);
  JR(80117CAC, ra, NOP(80117CB0));
XL_END

// Lit and depth-cued: NCDT with the third corner's IR0.
XL_GAME_FN(80117CB4, 5, (80117CC8, 1), (80117CCC, 3), (80117CD8, 30), (80117D50, 11), (80117D7C, 41), (80117E20, 2), (80117E28, 4), (80117E38, 3))
XL_BLOCK(80117CB4) // entry: the stack words and the table base
  LW(80117CB4, t8, 0x10, sp);
  LW(80117CB8, t9, 0x18, sp);
  LW(80117CBC, t7, 0x14, sp);
  BEQ(80117CC0, t8, zero, 80117E38, LW(80117CC4, t0, 4, t9));
XL_BLOCK(80117CC8) // the depth offset
  LW(80117CC8, t1, 8, t9);
XL_BLOCK(80117CCC) // the record's index words: the loop head after a skipped triangle
  LW(80117CCC, t2, 8, a0);
  LW(80117CD0, t3, 0xC, a0);
  LW(80117CD4, t4, 0x10, a0);
XL_BLOCK(80117CD8) // the corners, RTPT, the normals' addresses, the FLAG test
  SRL(80117CD8, t5, t2, 0x10);
  SLL(80117CDC, t5, t5, 3);
  ADDU(80117CE0, t5, a1, t5);
  LWC2(80117CE4, VXY0, 0, t5);
  LWC2(80117CE8, VZ0, 4, t5);
  SRL(80117CEC, t5, t3, 0x10);
  SLL(80117CF0, t5, t5, 3);
  ADDU(80117CF4, t5, a1, t5);
  LWC2(80117CF8, VXY1, 0, t5);
  LWC2(80117CFC, VZ1, 4, t5);
  SRL(80117D00, t5, t4, 0x10);
  SLL(80117D04, t5, t5, 3);
  ADDU(80117D08, t5, a1, t5);
  LWC2(80117D0C, VXY2, 0, t5);
  LWC2(80117D10, VZ2, 4, t5);
  NOP(80117D14);
  COP2(80117D18, RTPT, 0x280030);
  SLL(80117D1C, t2, t2, 0x10);
  SRL(80117D20, t2, t2, 0xD);
  ADDU(80117D24, t2, a2, t2);
  SLL(80117D28, t3, t3, 0x10);
  SRL(80117D2C, t3, t3, 0xD);
  ADDU(80117D30, t3, a2, t3);
  SLL(80117D34, t4, t4, 0x10);
  SRL(80117D38, t4, t4, 0xD);
  ADDU(80117D3C, t4, a2, t4);
  CFC2(80117D40, v0, FLAG);
  NOP(80117D44);
  BLTZ(80117D48, v0, 80117E28, NOP(80117D4C));
XL_BLOCK(80117D50) // the back-face test, the colour into RGBC
  COP2(80117D50, NCLIP, 0x1400006);
  LUI(80117D54, v1, 0x801B);
  LW(80117D58, v1, -0x3244, v1);
  LW(80117D5C, t5, 4, a0);
  SLL(80117D60, v1, v1, 0x19);
  OR(80117D64, t5, t5, v1);
  MTC2(80117D68, t5, RGBC);
  MFC2(80117D6C, v0, MAC0);
  NOP(80117D70);
  BLEZ(80117D74, v0, 80117E28, NOP(80117D78));
XL_BLOCK(80117D7C) // depth, the normals lit, slot, link, the next record's index words, the packet
  COP2(80117D7C, AVSZ3, 0x158002D);
  LWC2(80117D80, VXY0, 0, t2);
  LWC2(80117D84, VZ0, 4, t2);
  LWC2(80117D88, VXY1, 0, t3);
  LWC2(80117D8C, VZ1, 4, t3);
  LWC2(80117D90, VXY2, 0, t4);
  LWC2(80117D94, VZ2, 4, t4);
  NOP(80117D98);
  MFC2(80117D9C, t6, OTZ);
  NOP(80117DA0);
  COP2(80117DA4, NCDT, 0xF80416);
  ADDIU(80117DA8, a0, a0, 0x14);
  SUBU(80117DAC, t6, t6, t1);
  SRLV(80117DB0, t6, t6, t7);
  ANDI(80117DB4, t6, t6, 0xFFFF);
  SLL(80117DB8, t6, t6, 2);
  ADDU(80117DBC, t6, t6, t0);
  LW(80117DC0, t5, 0, t6);
  LUI(80117DC4, v1, 0x600);
  SLL(80117DC8, v0, t5, 8);
  SRL(80117DCC, v0, v0, 8);
  OR(80117DD0, v0, v0, v1);
  SW(80117DD4, v0, 0, a3);
  XOR(80117DD8, v0, t5, a3);
  SLL(80117DDC, v0, v0, 8);
  SRL(80117DE0, v0, v0, 8);
  XOR(80117DE4, v0, t5, v0);
  SW(80117DE8, v0, 0, t6);
  LW(80117DEC, t2, 8, a0);
  LW(80117DF0, t3, 0xC, a0);
  LW(80117DF4, t4, 0x10, a0);
  SWC2(80117DF8, SXY0, 8, a3);
  SWC2(80117DFC, SXY1, 0x10, a3);
  SWC2(80117E00, SXY2, 0x18, a3);
  SWC2(80117E04, RGB0, 4, a3);
  SWC2(80117E08, RGB1, 0xC, a3);
  SWC2(80117E0C, RGB2, 0x14, a3);
  ADDIU(80117E10, a3, a3, 0x1C);
  ADDIU(80117E14, t8, t8, -0x1);
  BNE(80117E18, t8, zero, 80117CD8, NOP(80117E1C));
XL_BLOCK(80117E20) // the last triangle drawn
  J(80117E20, 80117E38, NOP(80117E24));
XL_BLOCK(80117E28) // skip path
  ADDIU(80117E28, a0, a0, 0x14);
  ADDIU(80117E2C, t8, t8, -0x1);
  BNE(80117E30, t8, zero, 80117CCC, NOP(80117E34));
XL_BLOCK(80117E38) // exit
  MOVE(80117E38, v0, a3);
  JR(80117E3C, ra, NOP(80117E40));
XL_END
