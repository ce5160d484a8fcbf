// Runs of flat-textured triangles: each drawn triangle is one 32-byte packet with three texture
// words copied from its record and one colour, linked by its average depth.
#include "translated/kit/xl_kit.h"

// Own colours from the record, raw-texture bit cleared, the four-register form.
XL_GAME_FN(8011850C, 4, (8011851C, 11), (80118548, 41), (801185EC, 5), (80118600, 24), (80118660, 3), (8011866C, 3))
XL_BLOCK(8011850C) // entry: the stack words and the table base
  LW(8011850C, t9, 0x14, sp);
  LW(80118510, t7, 0x10, sp);
  BEQ(80118514, a3, zero, 8011866C, LW(80118518, t0, 4, t9));
XL_BLOCK(8011851C) // set-up: the depth offset, the first record's vertex addresses
  LW(8011851C, t1, 8, t9);
  LW(80118520, t2, 0x14, a0);
  LHU(80118524, t4, 0x18, a0);
  SRL(80118528, t3, t2, 0x10);
  SLL(8011852C, t2, t2, 0x10);
  SRL(80118530, t2, t2, 0xD);
  SLL(80118534, t3, t3, 3);
  SLL(80118538, t4, t4, 3);
  ADDU(8011853C, t2, a1, t2);
  ADDU(80118540, t3, a1, t3);
  ADDU(80118544, t4, a1, t4);
XL_BLOCK(80118548) // loop head: RTPT, the colour parked in RGB2, the texture words, the next record's fetch, the FLAG test
  LWC2(80118548, VXY0, 0, t2);
  LWC2(8011854C, VZ0, 4, t2);
  LWC2(80118550, VXY1, 0, t3);
  LWC2(80118554, VZ1, 4, t3);
  LWC2(80118558, VXY2, 0, t4);
  LWC2(8011855C, VZ2, 4, t4);
  NOP(80118560);
  COP2(80118564, RTPT, 0x280030);
  LW(80118568, v0, 0x10, a0);
  LUI(8011856C, t3, 0x801B);
  LW(80118570, t3, -0x3244, t3);
  LB(80118574, t2, 3, a0);
  SLL(80118578, t3, t3, 1);
  OR(8011857C, t2, t2, t3);
  SLL(80118580, v0, v0, 8);
  SRL(80118584, v0, v0, 8);
  SRL(80118588, t2, t2, 1);
  SLL(8011858C, t2, t2, 0x19);
  OR(80118590, t2, t2, v0);
  MTC2(80118594, t2, RGB2);
  LW(80118598, t2, 4, a0);
  LW(8011859C, t3, 8, a0);
  LW(801185A0, t4, 0xC, a0);
  SW(801185A4, t2, 0xC, a2);
  SW(801185A8, t3, 0x14, a2);
  SW(801185AC, t4, 0x1C, a2);
  ADDIU(801185B0, a0, a0, 0x1C);
  LW(801185B4, t2, 0x14, a0);
  LHU(801185B8, t4, 0x18, a0);
  SRL(801185BC, t3, t2, 0x10);
  SLL(801185C0, t2, t2, 0x10);
  SRL(801185C4, t2, t2, 0xD);
  SLL(801185C8, t3, t3, 3);
  SLL(801185CC, t4, t4, 3);
  ADDU(801185D0, t2, a1, t2);
  ADDU(801185D4, t3, a1, t3);
  ADDU(801185D8, t4, a1, t4);
  CFC2(801185DC, v0, FLAG);
  NOP(801185E0);
  BLTZ(801185E4, v0, 80118660, NOP(801185E8));
XL_BLOCK(801185EC) // the back-face test
  COP2(801185EC, NCLIP, 0x1400006);
  MFC2(801185F0, v0, MAC0);
  NOP(801185F4);
  BLEZ(801185F8, v0, 80118660, NOP(801185FC));
XL_BLOCK(80118600) // depth slot, link, colour, screen positions
  COP2(80118600, AVSZ3, 0x158002D);
  MFC2(80118604, t6, OTZ);
  NOP(80118608);
  SUBU(8011860C, t6, t6, t1);
  SRLV(80118610, t6, t6, t7);
  ANDI(80118614, t6, t6, 0xFFFF);
  SLL(80118618, t6, t6, 2);
  ADDU(8011861C, t6, t6, t0);
  LW(80118620, t5, 0, t6);
  SLL(80118624, v1, t5, 8);
  SRL(80118628, v1, v1, 8);
  LUI(8011862C, v0, 0x700);
  OR(80118630, v0, v1, v0);
  SW(80118634, v0, 0, a2);
  XOR(80118638, v0, t5, a2);
  SLL(8011863C, v0, v0, 8);
  SRL(80118640, v0, v0, 8);
  XOR(80118644, v1, v0, t5);
  SW(80118648, v1, 0, t6);
  SWC2(8011864C, RGB2, 4, a2);
  SWC2(80118650, SXY0, 8, a2);
  SWC2(80118654, SXY1, 0x10, a2);
  SWC2(80118658, SXY2, 0x18, a2);
  ADDIU(8011865C, a2, a2, 0x20);
XL_BLOCK(80118660) // loop tail
  ADDIU(80118660, a3, a3, -0x1);
  BNE(80118664, a3, zero, 80118548, NOP(80118668));
XL_BLOCK(8011866C) // exit
  MOVE(8011866C, v0, a2);
  JR(80118670, ra, NOP(80118674));
XL_END

// The neutral colour 0x808080 on the lit layout, normal index and a2 not read.
XL_GAME_FN(80118678, 5, (8011868C, 11), (801186B8, 39), (80118754, 5), (80118768, 23), (801187C4, 3), (801187D0, 3))
XL_BLOCK(80118678) // entry: the stack words and the table base
  LW(80118678, t8, 0x10, sp);
  LW(8011867C, t9, 0x18, sp);
  LW(80118680, t7, 0x14, sp);
  BEQ(80118684, t8, zero, 801187D0, LW(80118688, t0, 4, t9));
XL_BLOCK(8011868C) // set-up: the depth offset, the first record's vertex addresses
  LW(8011868C, t1, 8, t9);
  LW(80118690, t3, 0x14, a0);
  LHU(80118694, t2, 0x12, a0);
  SRL(80118698, t4, t3, 0x10);
  SLL(8011869C, t3, t3, 0x10);
  SRL(801186A0, t3, t3, 0xD);
  SLL(801186A4, t2, t2, 3);
  SLL(801186A8, t4, t4, 3);
  ADDU(801186AC, t2, a1, t2);
  ADDU(801186B0, t3, a1, t3);
  ADDU(801186B4, t4, a1, t4);
XL_BLOCK(801186B8) // loop head: RTPT, the neutral colour and the texture words stored, the next record's fetch, the FLAG test
  LWC2(801186B8, VXY0, 0, t2);
  LWC2(801186BC, VZ0, 4, t2);
  LWC2(801186C0, VXY1, 0, t3);
  LWC2(801186C4, VZ1, 4, t3);
  LWC2(801186C8, VXY2, 0, t4);
  LWC2(801186CC, VZ2, 4, t4);
  NOP(801186D0);
  COP2(801186D4, RTPT, 0x280030);
  LUI(801186D8, v0, 0x80);
  ORI(801186DC, v0, v0, 0x8080);
  LUI(801186E0, t3, 0x801B);
  LW(801186E4, t3, -0x3244, t3);
  LB(801186E8, t2, 3, a0);
  SLL(801186EC, t3, t3, 1);
  OR(801186F0, t2, t2, t3);
  SLL(801186F4, t2, t2, 0x18);
  OR(801186F8, v0, v0, t2);
  LW(801186FC, t2, 4, a0);
  LW(80118700, t3, 8, a0);
  LW(80118704, t4, 0xC, a0);
  SW(80118708, t2, 0xC, a3);
  SW(8011870C, t3, 0x14, a3);
  SW(80118710, t4, 0x1C, a3);
  SW(80118714, v0, 4, a3);
  ADDIU(80118718, a0, a0, 0x18);
  LW(8011871C, t3, 0x14, a0);
  LHU(80118720, t2, 0x12, a0);
  SRL(80118724, t4, t3, 0x10);
  SLL(80118728, t3, t3, 0x10);
  SRL(8011872C, t3, t3, 0xD);
  SLL(80118730, t2, t2, 3);
  SLL(80118734, t4, t4, 3);
  ADDU(80118738, t2, a1, t2);
  ADDU(8011873C, t3, a1, t3);
  ADDU(80118740, t4, a1, t4);
  CFC2(80118744, v0, FLAG);
  NOP(80118748);
  BLTZ(8011874C, v0, 801187C4, NOP(80118750));
XL_BLOCK(80118754) // the back-face test
  COP2(80118754, NCLIP, 0x1400006);
  MFC2(80118758, v0, MAC0);
  NOP(8011875C);
  BLEZ(80118760, v0, 801187C4, NOP(80118764));
XL_BLOCK(80118768) // depth slot, link, screen positions
  COP2(80118768, AVSZ3, 0x158002D);
  MFC2(8011876C, t6, OTZ);
  NOP(80118770);
  SUBU(80118774, t6, t6, t1);
  SRLV(80118778, t6, t6, t7);
  ANDI(8011877C, t6, t6, 0xFFFF);
  SLL(80118780, t6, t6, 2);
  ADDU(80118784, t6, t6, t0);
  LW(80118788, t5, 0, t6);
  SLL(8011878C, v1, t5, 8);
  SRL(80118790, v1, v1, 8);
  LUI(80118794, v0, 0x700);
  OR(80118798, v0, v1, v0);
  SW(8011879C, v0, 0, a3);
  XOR(801187A0, v0, t5, a3);
  SLL(801187A4, v0, v0, 8);
  SRL(801187A8, v0, v0, 8);
  XOR(801187AC, v1, v0, t5);
  SW(801187B0, v1, 0, t6);
  SWC2(801187B4, SXY0, 8, a3);
  SWC2(801187B8, SXY1, 0x10, a3);
  SWC2(801187BC, SXY2, 0x18, a3);
  ADDIU(801187C0, a3, a3, 0x20);
XL_BLOCK(801187C4) // loop tail
  ADDIU(801187C4, t8, t8, -0x1);
  BNE(801187C8, t8, zero, 801186B8, NOP(801187CC));
XL_BLOCK(801187D0) // exit
  MOVE(801187D0, v0, a3);
  JR(801187D4, ra, NOP(801187D8));
XL_END

// Lit: NCCS from the face normal, the command byte carried through RGBC.
XL_GAME_FN(801187DC, 5, (801187F0, 6), (80118808, 43), (801188B4, 5), (801188C8, 27), (80118934, 3), (80118940, 3))
XL_BLOCK(801187DC) // entry: the stack words and the table base
  LW(801187DC, t8, 0x10, sp);
  LW(801187E0, t9, 0x18, sp);
  LW(801187E4, t7, 0x14, sp);
  BEQ(801187E8, t8, zero, 80118940, LW(801187EC, t0, 4, t9));
XL_BLOCK(801187F0) // set-up: the depth offset, the first record's index words
  LW(801187F0, t1, 8, t9);
  LW(801187F4, t2, 0x10, a0);
  LW(801187F8, t3, 0x14, a0);
  SRL(801187FC, t4, t2, 0x10);
  SLL(80118800, t4, t4, 3);
  ADDU(80118804, t4, a1, t4);
XL_BLOCK(80118808) // loop head: RTPT, the normal's address, the colour into RGBC, the texture words, the next record's fetch, the FLAG test
  LWC2(80118808, VXY0, 0, t4);
  LWC2(8011880C, VZ0, 4, t4);
  SLL(80118810, t5, t3, 0x10);
  SRL(80118814, t5, t5, 0xD);
  ADDU(80118818, t5, a1, t5);
  LWC2(8011881C, VXY1, 0, t5);
  LWC2(80118820, VZ1, 4, t5);
  SRL(80118824, t5, t3, 0x10);
  SLL(80118828, t5, t5, 3);
  ADDU(8011882C, t5, a1, t5);
  LWC2(80118830, VXY2, 0, t5);
  LWC2(80118834, VZ2, 4, t5);
  NOP(80118838);
  COP2(8011883C, RTPT, 0x280030);
  ANDI(80118840, t5, t2, 0xFFFF);
  SLL(80118844, t5, t5, 3);
  ADDU(80118848, t5, a2, t5);
  LUI(8011884C, v0, 0x80);
  ORI(80118850, v0, v0, 0x8080);
  LUI(80118854, t3, 0x801B);
  LW(80118858, t3, -0x3244, t3);
  LB(8011885C, t2, 3, a0);
  SLL(80118860, t3, t3, 1);
  OR(80118864, t2, t2, t3);
  SLL(80118868, t2, t2, 0x18);
  OR(8011886C, v0, v0, t2);
  MTC2(80118870, v0, RGBC);
  LW(80118874, t2, 4, a0);
  LW(80118878, t3, 8, a0);
  LW(8011887C, t4, 0xC, a0);
  SW(80118880, t2, 0xC, a3);
  SW(80118884, t3, 0x14, a3);
  SW(80118888, t4, 0x1C, a3);
  ADDIU(8011888C, a0, a0, 0x18);
  LW(80118890, t2, 0x10, a0);
  LW(80118894, t3, 0x14, a0);
  SRL(80118898, t4, t2, 0x10);
  SLL(8011889C, t4, t4, 3);
  ADDU(801188A0, t4, a1, t4);
  CFC2(801188A4, v0, FLAG);
  NOP(801188A8);
  BLTZ(801188AC, v0, 80118934, NOP(801188B0));
XL_BLOCK(801188B4) // the back-face test
  COP2(801188B4, NCLIP, 0x1400006);
  MFC2(801188B8, v0, MAC0);
  NOP(801188BC);
  BLEZ(801188C0, v0, 80118934, NOP(801188C4));
XL_BLOCK(801188C8) // depth, the normal lit, slot, link, screen positions, the lit colour
  COP2(801188C8, AVSZ3, 0x158002D);
  LWC2(801188CC, VXY0, 0, t5);
  LWC2(801188D0, VZ0, 4, t5);
  MFC2(801188D4, t6, OTZ);
  NOP(801188D8);
  COP2(801188DC, NCCS, 0x108041B);
  SUBU(801188E0, t6, t6, t1);
  SRLV(801188E4, t6, t6, t7);
  ANDI(801188E8, t6, t6, 0xFFFF);
  SLL(801188EC, t6, t6, 2);
  ADDU(801188F0, t6, t6, t0);
  LW(801188F4, t5, 0, t6);
  SLL(801188F8, v1, t5, 8);
  SRL(801188FC, v1, v1, 8);
  LUI(80118900, v0, 0x700);
  OR(80118904, v0, v1, v0);
  SW(80118908, v0, 0, a3);
  XOR(8011890C, v0, t5, a3);
  SLL(80118910, v0, v0, 8);
  SRL(80118914, v0, v0, 8);
  XOR(80118918, v1, v0, t5);
  SW(8011891C, v1, 0, t6);
  SWC2(80118920, SXY0, 8, a3);
  SWC2(80118924, SXY1, 0x10, a3);
  SWC2(80118928, SXY2, 0x18, a3);
  SWC2(8011892C, RGB2, 4, a3);
  ADDIU(80118930, a3, a3, 0x20);
XL_BLOCK(80118934) // loop tail
  ADDIU(80118934, t8, t8, -0x1);
  BNE(80118938, t8, zero, 80118808, NOP(8011893C));
XL_BLOCK(80118940) // exit
  MOVE(80118940, v0, a3);
  JR(80118944, ra, NOP(80118948));
XL_END

// Lit and depth-cued: NCDS with the third corner's IR0.
XL_GAME_FN(8011894C, 5, (80118960, 6), (80118978, 43), (80118A24, 5), (80118A38, 27), (80118AA4, 3), (80118AB0, 3))
XL_BLOCK(8011894C) // entry: the stack words and the table base
  LW(8011894C, t8, 0x10, sp);
  LW(80118950, t9, 0x18, sp);
  LW(80118954, t7, 0x14, sp);
  BEQ(80118958, t8, zero, 80118AB0, LW(8011895C, t0, 4, t9));
XL_BLOCK(80118960) // set-up: the depth offset, the first record's index words
  LW(80118960, t1, 8, t9);
  LW(80118964, t2, 0x10, a0);
  LW(80118968, t3, 0x14, a0);
  SRL(8011896C, t4, t2, 0x10);
  SLL(80118970, t4, t4, 3);
  ADDU(80118974, t4, a1, t4);
XL_BLOCK(80118978) // loop head: RTPT, the normal's address, the colour into RGBC, the texture words, the next record's fetch, the FLAG test
  LWC2(80118978, VXY0, 0, t4);
  LWC2(8011897C, VZ0, 4, t4);
  SLL(80118980, t5, t3, 0x10);
  SRL(80118984, t5, t5, 0xD);
  ADDU(80118988, t5, a1, t5);
  LWC2(8011898C, VXY1, 0, t5);
  LWC2(80118990, VZ1, 4, t5);
  SRL(80118994, t5, t3, 0x10);
  SLL(80118998, t5, t5, 3);
  ADDU(8011899C, t5, a1, t5);
  LWC2(801189A0, VXY2, 0, t5);
  LWC2(801189A4, VZ2, 4, t5);
  NOP(801189A8);
  COP2(801189AC, RTPT, 0x280030);
  ANDI(801189B0, t5, t2, 0xFFFF);
  SLL(801189B4, t5, t5, 3);
  ADDU(801189B8, t5, a2, t5);
  LUI(801189BC, v0, 0x80);
  ORI(801189C0, v0, v0, 0x8080);
  LUI(801189C4, t3, 0x801B);
  LW(801189C8, t3, -0x3244, t3);
  LB(801189CC, t2, 3, a0);
  SLL(801189D0, t3, t3, 1);
  OR(801189D4, t2, t2, t3);
  SLL(801189D8, t2, t2, 0x18);
  OR(801189DC, v0, v0, t2);
  MTC2(801189E0, v0, RGBC);
  LW(801189E4, t2, 4, a0);
  LW(801189E8, t3, 8, a0);
  LW(801189EC, t4, 0xC, a0);
  SW(801189F0, t2, 0xC, a3);
  SW(801189F4, t3, 0x14, a3);
  SW(801189F8, t4, 0x1C, a3);
  ADDIU(801189FC, a0, a0, 0x18);
  LW(80118A00, t2, 0x10, a0);
  LW(80118A04, t3, 0x14, a0);
  SRL(80118A08, t4, t2, 0x10);
  SLL(80118A0C, t4, t4, 3);
  ADDU(80118A10, t4, a1, t4);
  CFC2(80118A14, v0, FLAG);
  NOP(80118A18);
  BLTZ(80118A1C, v0, 80118AA4, NOP(80118A20));
XL_BLOCK(80118A24) // the back-face test
  COP2(80118A24, NCLIP, 0x1400006);
  MFC2(80118A28, v0, MAC0);
  NOP(80118A2C);
  BLEZ(80118A30, v0, 80118AA4, NOP(80118A34));
XL_BLOCK(80118A38) // depth, the normal lit, slot, link, screen positions, the lit colour
  COP2(80118A38, AVSZ3, 0x158002D);
  LWC2(80118A3C, VXY0, 0, t5);
  LWC2(80118A40, VZ0, 4, t5);
  MFC2(80118A44, t6, OTZ);
  NOP(80118A48);
  COP2(80118A4C, NCDS, 0xE80413);
  SUBU(80118A50, t6, t6, t1);
  SRLV(80118A54, t6, t6, t7);
  ANDI(80118A58, t6, t6, 0xFFFF);
  SLL(80118A5C, t6, t6, 2);
  ADDU(80118A60, t6, t6, t0);
  LW(80118A64, t5, 0, t6);
  SLL(80118A68, v1, t5, 8);
  SRL(80118A6C, v1, v1, 8);
  LUI(80118A70, v0, 0x700);
  OR(80118A74, v0, v1, v0);
  SW(80118A78, v0, 0, a3);
  XOR(80118A7C, v0, t5, a3);
  SLL(80118A80, v0, v0, 8);
  SRL(80118A84, v0, v0, 8);
  XOR(80118A88, v1, v0, t5);
  SW(80118A8C, v1, 0, t6);
  SWC2(80118A90, SXY0, 8, a3);
  SWC2(80118A94, SXY1, 0x10, a3);
  SWC2(80118A98, SXY2, 0x18, a3);
  SWC2(80118A9C, RGB2, 4, a3);
  ADDIU(80118AA0, a3, a3, 0x20);
XL_BLOCK(80118AA4) // loop tail
  ADDIU(80118AA4, t8, t8, -0x1);
  BNE(80118AA8, t8, zero, 80118978, NOP(80118AAC));
XL_BLOCK(80118AB0) // exit
  MOVE(80118AB0, v0, a3);
  JR(80118AB4, ra, NOP(80118AB8));
XL_END
