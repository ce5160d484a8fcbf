// Runs of gouraud-textured triangles: each drawn triangle is one packet with a
// texture word and a colour per corner, linked by its average depth.
#include "translated/kit/xl_kit.h"

// Own colours, one per corner; the record's raw-texture bit is cleared.
XL_GAME_FN(8011915C, 4, (8011916C, 11), (80119198, 43), (80119244, 5), (80119258, 25), (801192BC, 3), (801192C8, 3))
XL_BLOCK(8011915C) // entry: the stack words and the table base
  LW(8011915C, t9, 0x14, sp);
  LW(80119160, t7, 0x10, sp);
  BEQ(80119164, a3, zero, 801192C8, LW(80119168, t0, 4, t9));
XL_BLOCK(8011916C) // set-up: the depth offset, the first record's vertex addresses
  LW(8011916C, t1, 8, t9);
  LW(80119170, t3, 0x1C, a0);
  LHU(80119174, t4, 0x20, a0);
  SLL(80119178, t2, t3, 0x10);
  SRL(8011917C, t2, t2, 0xD);
  ADDU(80119180, t2, a1, t2);
  SRL(80119184, t3, t3, 0x10);
  SLL(80119188, t3, t3, 3);
  ADDU(8011918C, t3, a1, t3);
  SLL(80119190, t4, t4, 3);
  ADDU(80119194, t4, a1, t4);
XL_BLOCK(80119198) // loop head: RTPT, the colours, the texture words, the next record's fetch, the FLAG test
  LWC2(80119198, VXY0, 0, t2);
  LWC2(8011919C, VZ0, 4, t2);
  LWC2(801191A0, VXY1, 0, t3);
  LWC2(801191A4, VZ1, 4, t3);
  LWC2(801191A8, VXY2, 0, t4);
  LWC2(801191AC, VZ2, 4, t4);
  NOP(801191B0);
  COP2(801191B4, RTPT, 0x280030);
  LUI(801191B8, v1, 0x801B);
  LW(801191BC, v1, -0x3244, v1);
  LB(801191C0, v0, 3, a0);
  LW(801191C4, t5, 0x10, a0);
  SLL(801191C8, v1, v1, 1);
  OR(801191CC, v1, v1, v0);
  SRL(801191D0, v1, v1, 1);
  SLL(801191D4, v1, v1, 0x19);
  SLL(801191D8, t5, t5, 8);
  SRL(801191DC, t5, t5, 8);
  OR(801191E0, t5, t5, v1);
  MTC2(801191E4, t5, RGB0);
  LWC2(801191E8, RGB1, 0x14, a0);
  LWC2(801191EC, RGB2, 0x18, a0);
  LW(801191F0, v0, 4, a0);
  LW(801191F4, v1, 8, a0);
  LW(801191F8, t5, 0xC, a0);
  SW(801191FC, v0, 0xC, a2);
  SW(80119200, v1, 0x18, a2);
  SW(80119204, t5, 0x24, a2);
  ADDIU(80119208, a0, a0, 0x24);
  LW(8011920C, t3, 0x1C, a0);
  LHU(80119210, t4, 0x20, a0);
  SLL(80119214, t2, t3, 0x10);
  SRL(80119218, t2, t2, 0xD);
  ADDU(8011921C, t2, a1, t2);
  SRL(80119220, t3, t3, 0x10);
  SLL(80119224, t3, t3, 3);
  ADDU(80119228, t3, a1, t3);
  SLL(8011922C, t4, t4, 3);
  ADDU(80119230, t4, a1, t4);
  CFC2(80119234, v0, FLAG);
  NOP(80119238);
  BLTZ(8011923C, v0, 801192BC, NOP(80119240));
XL_BLOCK(80119244) // the back-face test
  COP2(80119244, NCLIP, 0x1400006);
  MFC2(80119248, v0, MAC0);
  NOP(8011924C);
  BLEZ(80119250, v0, 801192BC, NOP(80119254));
XL_BLOCK(80119258) // screen positions, colours, depth slot, link
  COP2(80119258, AVSZ3, 0x158002D);
  MFC2(8011925C, t6, OTZ);
  SWC2(80119260, SXY0, 8, a2);
  SWC2(80119264, SXY1, 0x14, a2);
  SWC2(80119268, SXY2, 0x20, a2);
  SWC2(8011926C, RGB0, 4, a2);
  SWC2(80119270, RGB1, 0x10, a2);
  SWC2(80119274, RGB2, 0x1C, a2);
  SUBU(80119278, t6, t6, t1);
  SRLV(8011927C, t6, t6, t7);
  ANDI(80119280, t6, t6, 0xFFFF);
  SLL(80119284, t6, t6, 2);
  ADDU(80119288, t6, t6, t0);
  LW(8011928C, t5, 0, t6);
  LUI(80119290, v1, 0x900);
  SLL(80119294, v0, t5, 8);
  SRL(80119298, v0, v0, 8);
  OR(8011929C, v0, v0, v1);
  SW(801192A0, v0, 0, a2);
  XOR(801192A4, v0, t5, a2);
  SLL(801192A8, v0, v0, 8);
  SRL(801192AC, v0, v0, 8);
  XOR(801192B0, v0, t5, v0);
  SW(801192B4, v0, 0, t6);
  ADDIU(801192B8, a2, a2, 0x28);
XL_BLOCK(801192BC) // loop tail
  ADDIU(801192BC, a3, a3, -0x1);
  BNE(801192C0, a3, zero, 80119198, NOP(801192C4));
XL_BLOCK(801192C8) // exit
  MOVE(801192C8, v0, a2);
  JR(801192CC, ra, NOP(801192D0));
XL_END

// Unshaded: a raw-texture packet of the flat-textured size in the neutral
// colour, of the record's command byte only its semi-transparency bit.
XL_GAME_FN(801192D4, 5, (801192E8, 10), (80119310, 36), (801193A0, 5), (801193B4, 25), (80119418, 3), (80119424, 3))
XL_BLOCK(801192D4) // entry: the stack words and the table base
  LW(801192D4, t8, 0x10, sp);
  LW(801192D8, t9, 0x18, sp);
  LW(801192DC, t7, 0x14, sp);
  BEQ(801192E0, t8, zero, 80119424, LW(801192E4, t0, 4, t9));
XL_BLOCK(801192E8) // set-up: the depth offset, the first record's vertex addresses
  LW(801192E8, t1, 8, t9);
  LHU(801192EC, t2, 0x12, a0);
  LHU(801192F0, t3, 0x16, a0);
  LHU(801192F4, t4, 0x1A, a0);
  SLL(801192F8, t2, t2, 3);
  ADDU(801192FC, t2, a1, t2);
  SLL(80119300, t3, t3, 3);
  ADDU(80119304, t3, a1, t3);
  SLL(80119308, t4, t4, 3);
  ADDU(8011930C, t4, a1, t4);
XL_BLOCK(80119310) // loop head: RTPT, the texture words, the command word, the next record's fetch, the FLAG test
  LWC2(80119310, VXY0, 0, t2);
  LWC2(80119314, VZ0, 4, t2);
  LWC2(80119318, VXY1, 0, t3);
  LWC2(8011931C, VZ1, 4, t3);
  LWC2(80119320, VXY2, 0, t4);
  LWC2(80119324, VZ2, 4, t4);
  NOP(80119328);
  COP2(8011932C, RTPT, 0x280030);
  LWC2(80119330, RGB0, 4, a0);
  LWC2(80119334, RGB1, 8, a0);
  LWC2(80119338, RGB2, 0xC, a0);
  LB(8011933C, t5, 3, a0);
  LUI(80119340, v1, 0x801B);
  LW(80119344, v1, -0x3244, v1);
  ANDI(80119348, t5, t5, 2);
  SLL(8011934C, v1, v1, 1);
  OR(80119350, t5, t5, v1);
  SLL(80119354, t5, t5, 0x18);
  LUI(80119358, v1, 0x2580);
  ORI(8011935C, v1, v1, 0x8080);
  OR(80119360, t5, t5, v1);
  SW(80119364, t5, 4, a3);
  ADDIU(80119368, a0, a0, 0x1C);
  LHU(8011936C, t2, 0x12, a0);
  LHU(80119370, t3, 0x16, a0);
  LHU(80119374, t4, 0x1A, a0);
  SLL(80119378, t2, t2, 3);
  ADDU(8011937C, t2, a1, t2);
  SLL(80119380, t3, t3, 3);
  ADDU(80119384, t3, a1, t3);
  SLL(80119388, t4, t4, 3);
  ADDU(8011938C, t4, a1, t4);
  CFC2(80119390, v0, FLAG);
  NOP(80119394);
  BLTZ(80119398, v0, 80119418, NOP(8011939C));
XL_BLOCK(801193A0) // the back-face test
  COP2(801193A0, NCLIP, 0x1400006);
  MFC2(801193A4, v0, MAC0);
  NOP(801193A8);
  BLEZ(801193AC, v0, 80119418, NOP(801193B0));
XL_BLOCK(801193B4) // texture words, screen positions, depth slot, link
  COP2(801193B4, AVSZ3, 0x158002D);
  MFC2(801193B8, t6, OTZ);
  SWC2(801193BC, RGB0, 0xC, a3);
  SWC2(801193C0, RGB1, 0x14, a3);
  SWC2(801193C4, RGB2, 0x1C, a3);
  SWC2(801193C8, SXY0, 8, a3);
  SWC2(801193CC, SXY1, 0x10, a3);
  SWC2(801193D0, SXY2, 0x18, a3);
  SUBU(801193D4, t6, t6, t1);
  SRLV(801193D8, t6, t6, t7);
  ANDI(801193DC, t6, t6, 0xFFFF);
  SLL(801193E0, t6, t6, 2);
  ADDU(801193E4, t6, t6, t0);
  LW(801193E8, t5, 0, t6);
  LUI(801193EC, v1, 0x700);
  SLL(801193F0, v0, t5, 8);
  SRL(801193F4, v0, v0, 8);
  OR(801193F8, v0, v0, v1);
  SW(801193FC, v0, 0, a3);
  XOR(80119400, v0, t5, a3);
  SLL(80119404, v0, v0, 8);
  SRL(80119408, v0, v0, 8);
  XOR(8011940C, v0, t5, v0);
  SW(80119410, v0, 0, t6);
  ADDIU(80119414, a3, a3, 0x20);
XL_BLOCK(80119418) // loop tail
  ADDIU(80119418, t8, t8, -0x1);
  BNE(8011941C, t8, zero, 80119310, NOP(80119420));
XL_BLOCK(80119424) // exit
  MOVE(80119424, v0, a3);
  JR(80119428, ra, NOP(8011942C));
XL_END

// Lit: NCCT from the three corner normals over the neutral colour.
XL_GAME_FN(80119430, 5, (80119444, 1), (80119448, 3), (80119454, 40), (801194F4, 5), (80119508, 46), (801195C0, 2), (801195C8, 4), (801195D8, 3))
XL_BLOCK(80119430) // entry: the stack words and the table base
  LW(80119430, t8, 0x10, sp);
  LW(80119434, t9, 0x18, sp);
  LW(80119438, t7, 0x14, sp);
  BEQ(8011943C, t8, zero, 801195D8, LW(80119440, t0, 4, t9));
XL_BLOCK(80119444) // the depth offset
  LW(80119444, t1, 8, t9);
XL_BLOCK(80119448) // the record's index words: the loop head after a skipped triangle
  LW(80119448, t2, 0x10, a0);
  LW(8011944C, t3, 0x14, a0);
  LW(80119450, t4, 0x18, a0);
XL_BLOCK(80119454) // the corners, RTPT, the command byte into RGBC, the normals' addresses, the FLAG test
  SRL(80119454, t5, t2, 0x10);
  SLL(80119458, t5, t5, 3);
  ADDU(8011945C, t5, a1, t5);
  LWC2(80119460, VXY0, 0, t5);
  LWC2(80119464, VZ0, 4, t5);
  SRL(80119468, t5, t3, 0x10);
  SLL(8011946C, t5, t5, 3);
  ADDU(80119470, t5, a1, t5);
  LWC2(80119474, VXY1, 0, t5);
  LWC2(80119478, VZ1, 4, t5);
  SRL(8011947C, t5, t4, 0x10);
  SLL(80119480, t5, t5, 3);
  ADDU(80119484, t5, a1, t5);
  LWC2(80119488, VXY2, 0, t5);
  LWC2(8011948C, VZ2, 4, t5);
  NOP(80119490);
  COP2(80119494, RTPT, 0x280030);
  LUI(80119498, v1, 0x801B);
  LW(8011949C, v1, -0x3244, v1);
  LB(801194A0, v0, 3, a0);
  SLL(801194A4, v1, v1, 1);
  OR(801194A8, v1, v1, v0);
  SLL(801194AC, v1, v1, 0x18);
  LUI(801194B0, t5, 0x80);
  ORI(801194B4, t5, t5, 0x8080);
  OR(801194B8, t5, t5, v1);
  MTC2(801194BC, t5, RGBC);
  SLL(801194C0, t2, t2, 0x10);
  SRL(801194C4, t2, t2, 0xD);
  ADDU(801194C8, t2, a2, t2);
  SLL(801194CC, t3, t3, 0x10);
  SRL(801194D0, t3, t3, 0xD);
  ADDU(801194D4, t3, a2, t3);
  SLL(801194D8, t4, t4, 0x10);
  SRL(801194DC, t4, t4, 0xD);
  ADDU(801194E0, t4, a2, t4);
  CFC2(801194E4, v0, FLAG);
  NOP(801194E8);
  BLTZ(801194EC, v0, 801195C8, NOP(801194F0));
XL_BLOCK(801194F4) // the back-face test
  COP2(801194F4, NCLIP, 0x1400006);
  MFC2(801194F8, v0, MAC0);
  NOP(801194FC);
  BLEZ(80119500, v0, 801195C8, NOP(80119504));
XL_BLOCK(80119508) // depth, the normals lit, slot, link, the packet, the next record's index words
  COP2(80119508, AVSZ3, 0x158002D);
  LWC2(8011950C, VXY0, 0, t2);
  LWC2(80119510, VZ0, 4, t2);
  LWC2(80119514, VXY1, 0, t3);
  LWC2(80119518, VZ1, 4, t3);
  LWC2(8011951C, VXY2, 0, t4);
  LWC2(80119520, VZ2, 4, t4);
  NOP(80119524);
  MFC2(80119528, t6, OTZ);
  COP2(8011952C, NCCT, 0x118043F);
  SUBU(80119530, t6, t6, t1);
  SRLV(80119534, t6, t6, t7);
  ANDI(80119538, t6, t6, 0xFFFF);
  SLL(8011953C, t6, t6, 2);
  ADDU(80119540, t6, t6, t0);
  LW(80119544, t5, 0, t6);
  LUI(80119548, v1, 0x900);
  SLL(8011954C, v0, t5, 8);
  SRL(80119550, v0, v0, 8);
  OR(80119554, v0, v0, v1);
  SW(80119558, v0, 0, a3);
  XOR(8011955C, v0, t5, a3);
  SLL(80119560, v0, v0, 8);
  SRL(80119564, v0, v0, 8);
  XOR(80119568, v0, t5, v0);
  SW(8011956C, v0, 0, t6);
  LW(80119570, v0, 4, a0);
  LW(80119574, v1, 8, a0);
  LW(80119578, t5, 0xC, a0);
  SW(8011957C, v0, 0xC, a3);
  SW(80119580, v1, 0x18, a3);
  SW(80119584, t5, 0x24, a3);
  SWC2(80119588, SXY0, 8, a3);
  SWC2(8011958C, SXY1, 0x14, a3);
  SWC2(80119590, SXY2, 0x20, a3);
  SWC2(80119594, RGB0, 4, a3);
  SWC2(80119598, RGB1, 0x10, a3);
  SWC2(8011959C, RGB2, 0x1C, a3);
  ADDIU(801195A0, a0, a0, 0x1C);
  LW(801195A4, t2, 0x10, a0);
  LW(801195A8, t3, 0x14, a0);
  LW(801195AC, t4, 0x18, a0);
  ADDIU(801195B0, a3, a3, 0x28);
  ADDIU(801195B4, t8, t8, -0x1);
  BNE(801195B8, t8, zero, 80119454, NOP(801195BC));
XL_BLOCK(801195C0) // the last triangle drawn
  J(801195C0, 801195D8, NOP(801195C4));
XL_BLOCK(801195C8) // skip path
  ADDIU(801195C8, a0, a0, 0x1C);
  ADDIU(801195CC, t8, t8, -0x1);
  BNE(801195D0, t8, zero, 80119448, NOP(801195D4));
XL_BLOCK(801195D8) // exit
  MOVE(801195D8, v0, a3);
  JR(801195DC, ra, NOP(801195E0));
XL_END

// Lit and depth-cued: NCDT with the third corner's IR0.
XL_GAME_FN(801195E4, 5, (801195F8, 1), (801195FC, 3), (80119608, 40), (801196A8, 5), (801196BC, 46), (80119774, 2), (8011977C, 4), (8011978C, 3))
XL_BLOCK(801195E4) // entry: the stack words and the table base
  LW(801195E4, t8, 0x10, sp);
  LW(801195E8, t9, 0x18, sp);
  LW(801195EC, t7, 0x14, sp);
  BEQ(801195F0, t8, zero, 8011978C, LW(801195F4, t0, 4, t9));
XL_BLOCK(801195F8) // the depth offset
  LW(801195F8, t1, 8, t9);
XL_BLOCK(801195FC) // the record's index words: the loop head after a skipped triangle
  LW(801195FC, t2, 0x10, a0);
  LW(80119600, t3, 0x14, a0);
  LW(80119604, t4, 0x18, a0);
XL_BLOCK(80119608) // the corners, RTPT, the command byte into RGBC, the normals' addresses, the FLAG test
  SRL(80119608, t5, t2, 0x10);
  SLL(8011960C, t5, t5, 3);
  ADDU(80119610, t5, a1, t5);
  LWC2(80119614, VXY0, 0, t5);
  LWC2(80119618, VZ0, 4, t5);
  SRL(8011961C, t5, t3, 0x10);
  SLL(80119620, t5, t5, 3);
  ADDU(80119624, t5, a1, t5);
  LWC2(80119628, VXY1, 0, t5);
  LWC2(8011962C, VZ1, 4, t5);
  SRL(80119630, t5, t4, 0x10);
  SLL(80119634, t5, t5, 3);
  ADDU(80119638, t5, a1, t5);
  LWC2(8011963C, VXY2, 0, t5);
  LWC2(80119640, VZ2, 4, t5);
  NOP(80119644);
  COP2(80119648, RTPT, 0x280030);
  LUI(8011964C, v1, 0x801B);
  LW(80119650, v1, -0x3244, v1);
  LB(80119654, v0, 3, a0);
  SLL(80119658, v1, v1, 1);
  OR(8011965C, v1, v1, v0);
  SLL(80119660, v1, v1, 0x18);
  LUI(80119664, t5, 0x80);
  ORI(80119668, t5, t5, 0x8080);
  OR(8011966C, t5, t5, v1);
  MTC2(80119670, t5, RGBC);
  SLL(80119674, t2, t2, 0x10);
  SRL(80119678, t2, t2, 0xD);
  ADDU(8011967C, t2, a2, t2);
  SLL(80119680, t3, t3, 0x10);
  SRL(80119684, t3, t3, 0xD);
  ADDU(80119688, t3, a2, t3);
  SLL(8011968C, t4, t4, 0x10);
  SRL(80119690, t4, t4, 0xD);
  ADDU(80119694, t4, a2, t4);
  CFC2(80119698, v0, FLAG);
  NOP(8011969C);
  BLTZ(801196A0, v0, 8011977C, NOP(801196A4));
XL_BLOCK(801196A8) // the back-face test
  COP2(801196A8, NCLIP, 0x1400006);
  MFC2(801196AC, v0, MAC0);
  NOP(801196B0);
  BLEZ(801196B4, v0, 8011977C, NOP(801196B8));
XL_BLOCK(801196BC) // depth, the normals lit, slot, link, the packet, the next record's index words
  COP2(801196BC, AVSZ3, 0x158002D);
  LWC2(801196C0, VXY0, 0, t2);
  LWC2(801196C4, VZ0, 4, t2);
  LWC2(801196C8, VXY1, 0, t3);
  LWC2(801196CC, VZ1, 4, t3);
  LWC2(801196D0, VXY2, 0, t4);
  LWC2(801196D4, VZ2, 4, t4);
  NOP(801196D8);
  MFC2(801196DC, t6, OTZ);
  COP2(801196E0, NCDT, 0xF80416);
  SUBU(801196E4, t6, t6, t1);
  SRLV(801196E8, t6, t6, t7);
  ANDI(801196EC, t6, t6, 0xFFFF);
  SLL(801196F0, t6, t6, 2);
  ADDU(801196F4, t6, t6, t0);
  LW(801196F8, t5, 0, t6);
  LUI(801196FC, v1, 0x900);
  SLL(80119700, v0, t5, 8);
  SRL(80119704, v0, v0, 8);
  OR(80119708, v0, v0, v1);
  SW(8011970C, v0, 0, a3);
  XOR(80119710, v0, t5, a3);
  SLL(80119714, v0, v0, 8);
  SRL(80119718, v0, v0, 8);
  XOR(8011971C, v0, t5, v0);
  SW(80119720, v0, 0, t6);
  LW(80119724, v0, 4, a0);
  LW(80119728, v1, 8, a0);
  LW(8011972C, t5, 0xC, a0);
  SW(80119730, v0, 0xC, a3);
  SW(80119734, v1, 0x18, a3);
  SW(80119738, t5, 0x24, a3);
  SWC2(8011973C, SXY0, 8, a3);
  SWC2(80119740, SXY1, 0x14, a3);
  SWC2(80119744, SXY2, 0x20, a3);
  SWC2(80119748, RGB0, 4, a3);
  SWC2(8011974C, RGB1, 0x10, a3);
  SWC2(80119750, RGB2, 0x1C, a3);
  ADDIU(80119754, a0, a0, 0x1C);
  LW(80119758, t2, 0x10, a0);
  LW(8011975C, t3, 0x14, a0);
  LW(80119760, t4, 0x18, a0);
  ADDIU(80119764, a3, a3, 0x28);
  ADDIU(80119768, t8, t8, -0x1);
  BNE(8011976C, t8, zero, 80119608, NOP(80119770));
XL_BLOCK(80119774) // the last triangle drawn
  J(80119774, 8011978C, NOP(80119778));
XL_BLOCK(8011977C) // skip path
  ADDIU(8011977C, a0, a0, 0x1C);
  ADDIU(80119780, t8, t8, -0x1);
  BNE(80119784, t8, zero, 801195FC, NOP(80119788));
XL_BLOCK(8011978C) // exit
  MOVE(8011978C, v0, a3);
  JR(80119790, ra, NOP(80119794));
XL_END
