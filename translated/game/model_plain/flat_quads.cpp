// Runs of flat quads: each drawn quad is one 24-byte packet linked by its average depth.
#include "translated/kit/xl_kit.h"

// Own colours, the four-register form.
XL_GAME_FN(801172CC, 5, (801172E0, 11), (8011730C, 31), (80117388, 7), (801173A4, 9), (801173C8, 22), (80117420, 3), (8011742C, 2))
XL_BLOCK(801172CC) // entry: the stack words and the table base
  LW(801172CC, t9, 0x14, sp);
  LW(801172D0, t7, 0x10, sp);
  LW(801172D4, t0, 4, t9);
  BEQ(801172D8, a3, zero, 8011742C, NOP(801172DC));
XL_BLOCK(801172E0) // set-up: the depth offset, the first record's vertex addresses
  LW(801172E0, t1, 8, t9);
  LW(801172E4, t2, 8, a0);
  LHU(801172E8, t3, 0xC, a0);
  SLL(801172EC, v1, t2, 0x10);
  SRL(801172F0, v1, v1, 0xD);
  ADDU(801172F4, v1, a1, v1);
  SRL(801172F8, t2, t2, 0x10);
  SLL(801172FC, t2, t2, 3);
  ADDU(80117300, t2, a1, t2);
  SLL(80117304, t3, t3, 3);
  ADDU(80117308, t3, a1, t3);
XL_BLOCK(8011730C) // loop head: RTPT, vertex 3's address, the colour into RGB2, the next record's fetch, the FLAG test
  LWC2(8011730C, VXY0, 0, v1);
  LWC2(80117310, VZ0, 4, v1);
  LWC2(80117314, VXY1, 0, t2);
  LWC2(80117318, VZ1, 4, t2);
  LWC2(8011731C, VXY2, 0, t3);
  LWC2(80117320, VZ2, 4, t3);
  COP2(80117324, RTPT, 0x280030);
  LHU(80117328, v0, 0xE, a0);
  SLL(8011732C, v0, v0, 3);
  ADDU(80117330, v0, a1, v0);
  LUI(80117334, t4, 0x801B);
  LW(80117338, t4, -0x3244, t4);
  LW(8011733C, t5, 4, a0);
  SLL(80117340, t4, t4, 0x19);
  OR(80117344, t5, t5, t4);
  MTC2(80117348, t5, RGB2);
  ADDIU(8011734C, a0, a0, 0x10);
  LW(80117350, t2, 8, a0);
  LHU(80117354, t3, 0xC, a0);
  SLL(80117358, v1, t2, 0x10);
  SRL(8011735C, v1, v1, 0xD);
  ADDU(80117360, v1, a1, v1);
  SRL(80117364, t2, t2, 0x10);
  SLL(80117368, t2, t2, 3);
  ADDU(8011736C, t2, a1, t2);
  SLL(80117370, t3, t3, 3);
  ADDU(80117374, t3, a1, t3);
  CFC2(80117378, t4, FLAG);
  NOP(8011737C);
  BLTZ(80117380, t4, 80117420, NOP(80117384));
XL_BLOCK(80117388) // the back-face test over vertices 0-2, vertex 3 loaded meanwhile
  COP2(80117388, NCLIP, 0x1400006);
  LWC2(8011738C, VXY0, 0, v0);
  LWC2(80117390, VZ0, 4, v0);
  MFC2(80117394, t4, MAC0);
  NOP(80117398);
  BLEZ(8011739C, t4, 80117420, NOP(801173A0));
XL_BLOCK(801173A4) // colour and vertices 0-2 stored, vertex 3 transformed, its FLAG test
  SWC2(801173A4, RGB2, 4, a2);
  SWC2(801173A8, SXY0, 8, a2);
  SWC2(801173AC, SXY1, 0xC, a2);
  SWC2(801173B0, SXY2, 0x10, a2);
  COP2(801173B4, RTPS, 0x180001);
  CFC2(801173B8, t4, FLAG);
  NOP(801173BC);
  BLTZ(801173C0, t4, 80117420, NOP(801173C4));
XL_BLOCK(801173C8) // depth slot, vertex 3, tag, link
  COP2(801173C8, AVSZ4, 0x168002E);
  NOP(801173CC);
  MFC2(801173D0, t6, OTZ);
  NOP(801173D4);
  SUBU(801173D8, t6, t6, t1);
  SRLV(801173DC, t6, t6, t7);
  ANDI(801173E0, t6, t6, 0xFFFF);
  SLL(801173E4, t6, t6, 2);
  ADDU(801173E8, t6, t6, t0);
  LW(801173EC, t5, 0, t6);
  LUI(801173F0, t4, 0x500);
  SWC2(801173F4, SXY2, 0x14, a2);
  SLL(801173F8, v0, t5, 8);
  SRL(801173FC, v0, v0, 8);
  OR(80117400, v0, v0, t4);
  SW(80117404, v0, 0, a2);
  XOR(80117408, v0, t5, a2);
  SLL(8011740C, v0, v0, 8);
  SRL(80117410, v0, v0, 8);
  XOR(80117414, v0, t5, v0);
  SW(80117418, v0, 0, t6);
  ADDIU(8011741C, a2, a2, 0x18);
XL_BLOCK(80117420) // loop tail
  ADDIU(80117420, a3, a3, -0x1);
  BNE(80117424, a3, zero, 8011730C, NOP(80117428));
XL_BLOCK(8011742C) // exit
  JR(8011742C, ra, MOVE(80117430, v0, a2));
XL_END

// Record colours with normal indices, which it does not read.
XL_GAME_FN(80117434, 6, (8011744C, 11), (80117478, 31), (801174F4, 7), (80117510, 9), (80117534, 22), (8011758C, 3), (80117598, 2))
XL_BLOCK(80117434) // entry: the stack words and the table base
  LW(80117434, t8, 0x10, sp);
  LW(80117438, t7, 0x14, sp);
  LW(8011743C, t9, 0x18, sp);
  LW(80117440, t0, 4, t9);
  BEQ(80117444, t8, zero, 80117598, NOP(80117448));
XL_BLOCK(8011744C) // set-up: the depth offset, the first record's vertex addresses
  LW(8011744C, t1, 8, t9);
  LHU(80117450, v1, 0xA, a0);
  LW(80117454, t3, 0xC, a0);
  SLL(80117458, v1, v1, 3);
  ADDU(8011745C, v1, a1, v1);
  SLL(80117460, t2, t3, 0x10);
  SRL(80117464, t2, t2, 0xD);
  ADDU(80117468, t2, a1, t2);
  SRL(8011746C, t3, t3, 0x10);
  SLL(80117470, t3, t3, 3);
  ADDU(80117474, t3, a1, t3);
XL_BLOCK(80117478) // loop head: RTPT, vertex 3's address, the colour into RGB2, the next record's fetch, the FLAG test
  LWC2(80117478, VXY0, 0, v1);
  LWC2(8011747C, VZ0, 4, v1);
  LWC2(80117480, VXY1, 0, t2);
  LWC2(80117484, VZ1, 4, t2);
  LWC2(80117488, VXY2, 0, t3);
  LWC2(8011748C, VZ2, 4, t3);
  COP2(80117490, RTPT, 0x280030);
  LHU(80117494, v0, 0x10, a0);
  SLL(80117498, v0, v0, 3);
  ADDU(8011749C, v0, a1, v0);
  LUI(801174A0, t4, 0x801B);
  LW(801174A4, t4, -0x3244, t4);
  LW(801174A8, t5, 4, a0);
  SLL(801174AC, t4, t4, 0x19);
  OR(801174B0, t5, t5, t4);
  MTC2(801174B4, t5, RGB2);
  ADDIU(801174B8, a0, a0, 0x14);
  LHU(801174BC, v1, 0xA, a0);
  LW(801174C0, t3, 0xC, a0);
  SLL(801174C4, v1, v1, 3);
  ADDU(801174C8, v1, a1, v1);
  SLL(801174CC, t2, t3, 0x10);
  SRL(801174D0, t2, t2, 0xD);
  ADDU(801174D4, t2, a1, t2);
  SRL(801174D8, t3, t3, 0x10);
  SLL(801174DC, t3, t3, 3);
  ADDU(801174E0, t3, a1, t3);
  CFC2(801174E4, t4, FLAG);
  NOP(801174E8);
  BLTZ(801174EC, t4, 8011758C, NOP(801174F0));
XL_BLOCK(801174F4) // the back-face test over vertices 0-2, vertex 3 loaded meanwhile
  COP2(801174F4, NCLIP, 0x1400006);
  LWC2(801174F8, VXY0, 0, v0);
  LWC2(801174FC, VZ0, 4, v0);
  MFC2(80117500, t4, MAC0);
  NOP(80117504);
  BLEZ(80117508, t4, 8011758C, NOP(8011750C));
XL_BLOCK(80117510) // colour and vertices 0-2 stored, vertex 3 transformed, its FLAG test
  SWC2(80117510, RGB2, 4, a3);
  SWC2(80117514, SXY0, 8, a3);
  SWC2(80117518, SXY1, 0xC, a3);
  SWC2(8011751C, SXY2, 0x10, a3);
  COP2(80117520, RTPS, 0x180001);
  CFC2(80117524, t4, FLAG);
  NOP(80117528);
  BLTZ(8011752C, t4, 8011758C, NOP(80117530));
XL_BLOCK(80117534) // depth slot, vertex 3, tag, link
  COP2(80117534, AVSZ4, 0x168002E);
  NOP(80117538);
  MFC2(8011753C, t6, OTZ);
  NOP(80117540);
  SUBU(80117544, t6, t6, t1);
  SRLV(80117548, t6, t6, t7);
  ANDI(8011754C, t6, t6, 0xFFFF);
  SLL(80117550, t6, t6, 2);
  ADDU(80117554, t6, t6, t0);
  LW(80117558, t5, 0, t6);
  LUI(8011755C, t4, 0x500);
  SWC2(80117560, SXY2, 0x14, a3);
  SLL(80117564, v0, t5, 8);
  SRL(80117568, v0, v0, 8);
  OR(8011756C, v0, v0, t4);
  SW(80117570, v0, 0, a3);
  XOR(80117574, v0, t5, a3);
  SLL(80117578, v0, v0, 8);
  SRL(8011757C, v0, v0, 8);
  XOR(80117580, v0, t5, v0);
  SW(80117584, v0, 0, t6);
  ADDIU(80117588, a3, a3, 0x18);
XL_BLOCK(8011758C) // loop tail
  ADDIU(8011758C, t8, t8, -0x1);
  BNE(80117590, t8, zero, 80117478, NOP(80117594));
XL_BLOCK(80117598) // exit
  JR(80117598, ra, MOVE(8011759C, v0, a3));
XL_END

// Lit: NCCS from the face normal.
XL_GAME_FN(801175A0, 6, (801175B8, 6), (801175D0, 35), (8011765C, 7), (80117678, 9), (8011769C, 26), (80117704, 3), (80117710, 2))
XL_BLOCK(801175A0) // entry: the stack words and the table base
  LW(801175A0, t8, 0x10, sp);
  LW(801175A4, t7, 0x14, sp);
  LW(801175A8, t9, 0x18, sp);
  LW(801175AC, t0, 4, t9);
  BEQ(801175B0, t8, zero, 80117710, NOP(801175B4));
XL_BLOCK(801175B8) // set-up: the depth offset, the first record's index words
  LW(801175B8, t1, 8, t9);
  LW(801175BC, t2, 8, a0);
  LW(801175C0, t3, 0xC, a0);
  SRL(801175C4, v1, t2, 0x10);
  SLL(801175C8, v1, v1, 3);
  ADDU(801175CC, v1, a1, v1);
XL_BLOCK(801175D0) // loop head: RTPT, the normal's and vertex 3's addresses, the colour into RGBC, the next record's fetch, the FLAG test
  LWC2(801175D0, VXY0, 0, v1);
  LWC2(801175D4, VZ0, 4, v1);
  SLL(801175D8, v0, t3, 0x10);
  SRL(801175DC, v0, v0, 0xD);
  ADDU(801175E0, v0, a1, v0);
  LWC2(801175E4, VXY1, 0, v0);
  LWC2(801175E8, VZ1, 4, v0);
  SRL(801175EC, v0, t3, 0x10);
  SLL(801175F0, v0, v0, 3);
  ADDU(801175F4, v0, a1, v0);
  LWC2(801175F8, VXY2, 0, v0);
  LWC2(801175FC, VZ2, 4, v0);
  COP2(80117600, RTPT, 0x280030);
  ANDI(80117604, t6, t2, 0xFFFF);
  SLL(80117608, t6, t6, 3);
  ADDU(8011760C, t6, a2, t6);
  LHU(80117610, v0, 0x10, a0);
  SLL(80117614, v0, v0, 3);
  ADDU(80117618, v0, a1, v0);
  LUI(8011761C, t4, 0x801B);
  LW(80117620, t4, -0x3244, t4);
  LW(80117624, t5, 4, a0);
  SLL(80117628, t4, t4, 0x19);
  OR(8011762C, t5, t5, t4);
  MTC2(80117630, t5, RGBC);
  ADDIU(80117634, a0, a0, 0x14);
  LW(80117638, t2, 8, a0);
  LW(8011763C, t3, 0xC, a0);
  SRL(80117640, v1, t2, 0x10);
  SLL(80117644, v1, v1, 3);
  ADDU(80117648, v1, a1, v1);
  CFC2(8011764C, t4, FLAG);
  NOP(80117650);
  BLTZ(80117654, t4, 80117704, NOP(80117658));
XL_BLOCK(8011765C) // the back-face test over vertices 0-2, vertex 3 loaded meanwhile
  COP2(8011765C, NCLIP, 0x1400006);
  LWC2(80117660, VXY0, 0, v0);
  LWC2(80117664, VZ0, 4, v0);
  MFC2(80117668, t4, MAC0);
  NOP(8011766C);
  BLEZ(80117670, t4, 80117704, NOP(80117674));
XL_BLOCK(80117678) // vertices 0-2 stored, vertex 3 transformed, its FLAG test (the colour is stored once lit)
  NOP(80117678);
  SWC2(8011767C, SXY0, 8, a3);
  SWC2(80117680, SXY1, 0xC, a3);
  SWC2(80117684, SXY2, 0x10, a3);
  COP2(80117688, RTPS, 0x180001);
  CFC2(8011768C, t4, FLAG);
  NOP(80117690);
  BLTZ(80117694, t4, 80117704, NOP(80117698));
XL_BLOCK(8011769C) // depth, the normal lit, slot, link, vertex 3, the lit colour
  COP2(8011769C, AVSZ4, 0x168002E);
  LWC2(801176A0, VXY0, 0, t6);
  LWC2(801176A4, VZ0, 4, t6);
  NOP(801176A8);
  MFC2(801176AC, t6, OTZ);
  NOP(801176B0);
  COP2(801176B4, NCCS, 0x108041B);
  SUBU(801176B8, t6, t6, t1);
  SRLV(801176BC, t6, t6, t7);
  ANDI(801176C0, t6, t6, 0xFFFF);
  SLL(801176C4, t6, t6, 2);
  ADDU(801176C8, t6, t6, t0);
  LW(801176CC, t5, 0, t6);
  LUI(801176D0, t4, 0x500);
  SLL(801176D4, v0, t5, 8);
  SRL(801176D8, v0, v0, 8);
  OR(801176DC, v0, v0, t4);
  SW(801176E0, v0, 0, a3);
  XOR(801176E4, v0, t5, a3);
  SLL(801176E8, v0, v0, 8);
  SRL(801176EC, v0, v0, 8);
  XOR(801176F0, v0, t5, v0);
  SW(801176F4, v0, 0, t6);
  SWC2(801176F8, SXY2, 0x14, a3);
  SWC2(801176FC, RGB2, 4, a3);
  ADDIU(80117700, a3, a3, 0x18);
XL_BLOCK(80117704) // loop tail
  ADDIU(80117704, t8, t8, -0x1);
  BNE(80117708, t8, zero, 801175D0, NOP(8011770C));
XL_BLOCK(80117710) // exit
  JR(80117710, ra, MOVE(80117714, v0, a3));
XL_END

// Lit and depth-cued: NCDS with vertex 3's IR0.
XL_GAME_FN(80117718, 6, (80117730, 6), (80117748, 35), (801177D4, 7), (801177F0, 9), (80117814, 26), (8011787C, 3), (80117888, 2))
XL_BLOCK(80117718) // entry: the stack words and the table base
  LW(80117718, t8, 0x10, sp);
  LW(8011771C, t7, 0x14, sp);
  LW(80117720, t9, 0x18, sp);
  LW(80117724, t0, 4, t9);
  BEQ(80117728, t8, zero, 80117888, NOP(8011772C));
XL_BLOCK(80117730) // set-up: the depth offset, the first record's index words
  LW(80117730, t1, 8, t9);
  LW(80117734, t2, 8, a0);
  LW(80117738, t3, 0xC, a0);
  SRL(8011773C, v1, t2, 0x10);
  SLL(80117740, v1, v1, 3);
  ADDU(80117744, v1, a1, v1);
XL_BLOCK(80117748) // loop head: RTPT, the normal's and vertex 3's addresses, the colour into RGBC, the next record's fetch, the FLAG test
  LWC2(80117748, VXY0, 0, v1);
  LWC2(8011774C, VZ0, 4, v1);
  SLL(80117750, v0, t3, 0x10);
  SRL(80117754, v0, v0, 0xD);
  ADDU(80117758, v0, a1, v0);
  LWC2(8011775C, VXY1, 0, v0);
  LWC2(80117760, VZ1, 4, v0);
  SRL(80117764, v0, t3, 0x10);
  SLL(80117768, v0, v0, 3);
  ADDU(8011776C, v0, a1, v0);
  LWC2(80117770, VXY2, 0, v0);
  LWC2(80117774, VZ2, 4, v0);
  COP2(80117778, RTPT, 0x280030);
  ANDI(8011777C, t6, t2, 0xFFFF);
  SLL(80117780, t6, t6, 3);
  ADDU(80117784, t6, a2, t6);
  LHU(80117788, v0, 0x10, a0);
  SLL(8011778C, v0, v0, 3);
  ADDU(80117790, v0, a1, v0);
  LUI(80117794, t4, 0x801B);
  LW(80117798, t4, -0x3244, t4);
  LW(8011779C, t5, 4, a0);
  SLL(801177A0, t4, t4, 0x19);
  OR(801177A4, t5, t5, t4);
  MTC2(801177A8, t5, RGBC);
  ADDIU(801177AC, a0, a0, 0x14);
  LW(801177B0, t2, 8, a0);
  LW(801177B4, t3, 0xC, a0);
  SRL(801177B8, v1, t2, 0x10);
  SLL(801177BC, v1, v1, 3);
  ADDU(801177C0, v1, a1, v1);
  CFC2(801177C4, t4, FLAG);
  NOP(801177C8);
  BLTZ(801177CC, t4, 8011787C, NOP(801177D0));
XL_BLOCK(801177D4) // the back-face test over vertices 0-2, vertex 3 loaded meanwhile
  COP2(801177D4, NCLIP, 0x1400006);
  LWC2(801177D8, VXY0, 0, v0);
  LWC2(801177DC, VZ0, 4, v0);
  MFC2(801177E0, t4, MAC0);
  NOP(801177E4);
  BLEZ(801177E8, t4, 8011787C, NOP(801177EC));
XL_BLOCK(801177F0) // vertices 0-2 stored, vertex 3 transformed, its FLAG test (the colour is stored once lit)
  NOP(801177F0);
  SWC2(801177F4, SXY0, 8, a3);
  SWC2(801177F8, SXY1, 0xC, a3);
  SWC2(801177FC, SXY2, 0x10, a3);
  COP2(80117800, RTPS, 0x180001);
  CFC2(80117804, t4, FLAG);
  NOP(80117808);
  BLTZ(8011780C, t4, 8011787C, NOP(80117810));
XL_BLOCK(80117814) // depth, the normal lit, slot, link, vertex 3, the lit colour
  COP2(80117814, AVSZ4, 0x168002E);
  LWC2(80117818, VXY0, 0, t6);
  LWC2(8011781C, VZ0, 4, t6);
  NOP(80117820);
  MFC2(80117824, t6, OTZ);
  NOP(80117828);
  COP2(8011782C, NCDS, 0xE80413);
  SUBU(80117830, t6, t6, t1);
  SRLV(80117834, t6, t6, t7);
  ANDI(80117838, t6, t6, 0xFFFF);
  SLL(8011783C, t6, t6, 2);
  ADDU(80117840, t6, t6, t0);
  LW(80117844, t5, 0, t6);
  LUI(80117848, t4, 0x500);
  SLL(8011784C, v0, t5, 8);
  SRL(80117850, v0, v0, 8);
  OR(80117854, v0, v0, t4);
  SW(80117858, v0, 0, a3);
  XOR(8011785C, v0, t5, a3);
  SLL(80117860, v0, v0, 8);
  SRL(80117864, v0, v0, 8);
  XOR(80117868, v0, t5, v0);
  SW(8011786C, v0, 0, t6);
  SWC2(80117870, SXY2, 0x14, a3);
  SWC2(80117874, RGB2, 4, a3);
  ADDIU(80117878, a3, a3, 0x18);
XL_BLOCK(8011787C) // loop tail
  ADDIU(8011787C, t8, t8, -0x1);
  BNE(80117880, t8, zero, 80117748, NOP(80117884));
XL_BLOCK(80117888) // exit
  JR(80117888, ra, MOVE(8011788C, v0, a3));
XL_END
