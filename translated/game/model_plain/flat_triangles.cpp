// Runs of flat triangles: each drawn triangle is one 20-byte packet linked by its average depth.
#include "translated/kit/xl_kit.h"

// Own colours, the four-register form.
XL_GAME_FN(80116DBC, 5, (80116DD0, 11), (80116DFC, 28), (80116E6C, 5), (80116E80, 25), (80116EE4, 3), (80116EF0, 2))
XL_BLOCK(80116DBC) // entry: the stack words and the table base
  LW(80116DBC, t9, 0x14, sp);
  LW(80116DC0, t7, 0x10, sp);
  LW(80116DC4, t0, 4, t9);
  BEQ(80116DC8, a3, zero, 80116EF0, NOP(80116DCC));
XL_BLOCK(80116DD0) // set-up: the depth offset, the first record's vertex addresses
  LW(80116DD0, t1, 8, t9);
  LW(80116DD4, t2, 8, a0);
  LHU(80116DD8, t3, 0xC, a0);
  SLL(80116DDC, v1, t2, 0x10);
  SRL(80116DE0, v1, v1, 0xD);
  ADDU(80116DE4, v1, a1, v1);
  SRL(80116DE8, t2, t2, 0x10);
  SLL(80116DEC, t2, t2, 3);
  ADDU(80116DF0, t2, a1, t2);
  SLL(80116DF4, t3, t3, 3);
  ADDU(80116DF8, t3, a1, t3);
XL_BLOCK(80116DFC) // loop head: RTPT, the colour into RGB2, the next record's fetch, the FLAG test
  LWC2(80116DFC, VXY0, 0, v1);
  LWC2(80116E00, VZ0, 4, v1);
  LWC2(80116E04, VXY1, 0, t2);
  LWC2(80116E08, VZ1, 4, t2);
  LWC2(80116E0C, VXY2, 0, t3);
  LWC2(80116E10, VZ2, 4, t3);
  COP2(80116E14, RTPT, 0x280030);
  LUI(80116E18, t4, 0x801B);
  LW(80116E1C, t4, -0x3244, t4);
  LW(80116E20, t5, 4, a0);
  SLL(80116E24, t4, t4, 0x19);
  OR(80116E28, t5, t5, t4);
  MTC2(80116E2C, t5, RGB2);
  ADDIU(80116E30, a0, a0, 0x10);
  LW(80116E34, t2, 8, a0);
  LHU(80116E38, t3, 0xC, a0);
  SLL(80116E3C, v1, t2, 0x10);
  SRL(80116E40, v1, v1, 0xD);
  ADDU(80116E44, v1, a1, v1);
  SRL(80116E48, t2, t2, 0x10);
  SLL(80116E4C, t2, t2, 3);
  ADDU(80116E50, t2, a1, t2);
  SLL(80116E54, t3, t3, 3);
  ADDU(80116E58, t3, a1, t3);
  CFC2(80116E5C, t4, FLAG);
  NOP(80116E60);
  BLTZ(80116E64, t4, 80116EE4, NOP(80116E68));
XL_BLOCK(80116E6C) // the back-face test
  COP2(80116E6C, NCLIP, 0x1400006);
  MFC2(80116E70, t4, MAC0);
  NOP(80116E74);
  BLEZ(80116E78, t4, 80116EE4, NOP(80116E7C));
XL_BLOCK(80116E80) // depth slot, link, colour, screen positions
  COP2(80116E80, AVSZ3, 0x158002D);
  NOP(80116E84);
  MFC2(80116E88, t6, OTZ);
  NOP(80116E8C);
  SUBU(80116E90, t6, t6, t1);
  SRLV(80116E94, t6, t6, t7);
  ANDI(80116E98, t6, t6, 0xFFFF);
  SLL(80116E9C, t6, t6, 2);
  ADDU(80116EA0, t6, t6, t0);
  LW(80116EA4, t5, 0, t6);
  LUI(80116EA8, t4, 0x400);
  SLL(80116EAC, v0, t5, 8);
  SRL(80116EB0, v0, v0, 8);
  OR(80116EB4, v0, v0, t4);
  SW(80116EB8, v0, 0, a2);
  XOR(80116EBC, v0, t5, a2);
  SLL(80116EC0, v0, v0, 8);
  SRL(80116EC4, v0, v0, 8);
  XOR(80116EC8, v0, t5, v0);
  SW(80116ECC, v0, 0, t6);
  SWC2(80116ED0, RGB2, 4, a2);
  SWC2(80116ED4, SXY0, 8, a2);
  SWC2(80116ED8, SXY1, 0xC, a2);
  SWC2(80116EDC, SXY2, 0x10, a2);
  ADDIU(80116EE0, a2, a2, 0x14);
XL_BLOCK(80116EE4) // loop tail
  ADDIU(80116EE4, a3, a3, -0x1);
  BNE(80116EE8, a3, zero, 80116DFC, NOP(80116EEC));
XL_BLOCK(80116EF0) // exit
  JR(80116EF0, ra, MOVE(80116EF4, v0, a2));
XL_END

// Record colours with normal indices, which it does not read.
XL_GAME_FN(80116EF8, 6, (80116F10, 11), (80116F3C, 28), (80116FAC, 5), (80116FC0, 25), (80117024, 3), (80117030, 2))
XL_BLOCK(80116EF8) // entry: the stack words and the table base
  LW(80116EF8, t8, 0x10, sp);
  LW(80116EFC, t7, 0x14, sp);
  LW(80116F00, t9, 0x18, sp);
  LW(80116F04, t0, 4, t9);
  BEQ(80116F08, t8, zero, 80117030, NOP(80116F0C));
XL_BLOCK(80116F10) // set-up: the depth offset, the first record's vertex addresses
  LW(80116F10, t1, 8, t9);
  LHU(80116F14, v1, 0xA, a0);
  LW(80116F18, t3, 0xC, a0);
  SLL(80116F1C, v1, v1, 3);
  ADDU(80116F20, v1, a1, v1);
  SLL(80116F24, t2, t3, 0x10);
  SRL(80116F28, t2, t2, 0xD);
  ADDU(80116F2C, t2, a1, t2);
  SRL(80116F30, t3, t3, 0x10);
  SLL(80116F34, t3, t3, 3);
  ADDU(80116F38, t3, a1, t3);
XL_BLOCK(80116F3C) // loop head: RTPT, the colour into RGB2, the next record's fetch, the FLAG test
  LWC2(80116F3C, VXY0, 0, v1);
  LWC2(80116F40, VZ0, 4, v1);
  LWC2(80116F44, VXY1, 0, t2);
  LWC2(80116F48, VZ1, 4, t2);
  LWC2(80116F4C, VXY2, 0, t3);
  LWC2(80116F50, VZ2, 4, t3);
  COP2(80116F54, RTPT, 0x280030);
  LUI(80116F58, t4, 0x801B);
  LW(80116F5C, t4, -0x3244, t4);
  LW(80116F60, t5, 4, a0);
  SLL(80116F64, t4, t4, 0x19);
  OR(80116F68, t5, t5, t4);
  MTC2(80116F6C, t5, RGB2);
  ADDIU(80116F70, a0, a0, 0x10);
  LHU(80116F74, v1, 0xA, a0);
  LW(80116F78, t3, 0xC, a0);
  SLL(80116F7C, v1, v1, 3);
  ADDU(80116F80, v1, a1, v1);
  SLL(80116F84, t2, t3, 0x10);
  SRL(80116F88, t2, t2, 0xD);
  ADDU(80116F8C, t2, a1, t2);
  SRL(80116F90, t3, t3, 0x10);
  SLL(80116F94, t3, t3, 3);
  ADDU(80116F98, t3, a1, t3);
  CFC2(80116F9C, t4, FLAG);
  NOP(80116FA0);
  BLTZ(80116FA4, t4, 80117024, NOP(80116FA8));
XL_BLOCK(80116FAC) // the back-face test
  COP2(80116FAC, NCLIP, 0x1400006);
  MFC2(80116FB0, t4, MAC0);
  NOP(80116FB4);
  BLEZ(80116FB8, t4, 80117024, NOP(80116FBC));
XL_BLOCK(80116FC0) // depth slot, link, colour, screen positions
  COP2(80116FC0, AVSZ3, 0x158002D);
  NOP(80116FC4);
  MFC2(80116FC8, t6, OTZ);
  NOP(80116FCC);
  SUBU(80116FD0, t6, t6, t1);
  SRLV(80116FD4, t6, t6, t7);
  ANDI(80116FD8, t6, t6, 0xFFFF);
  SLL(80116FDC, t6, t6, 2);
  ADDU(80116FE0, t6, t6, t0);
  LW(80116FE4, t5, 0, t6);
  LUI(80116FE8, t4, 0x400);
  SLL(80116FEC, v0, t5, 8);
  SRL(80116FF0, v0, v0, 8);
  OR(80116FF4, v0, v0, t4);
  SW(80116FF8, v0, 0, a3);
  XOR(80116FFC, v0, t5, a3);
  SLL(80117000, v0, v0, 8);
  SRL(80117004, v0, v0, 8);
  XOR(80117008, v0, t5, v0);
  SW(8011700C, v0, 0, t6);
  SWC2(80117010, RGB2, 4, a3);
  SWC2(80117014, SXY0, 8, a3);
  SWC2(80117018, SXY1, 0xC, a3);
  SWC2(8011701C, SXY2, 0x10, a3);
  ADDIU(80117020, a3, a3, 0x14);
XL_BLOCK(80117024) // loop tail
  ADDIU(80117024, t8, t8, -0x1);
  BNE(80117028, t8, zero, 80116F3C, NOP(8011702C));
XL_BLOCK(80117030) // exit
  JR(80117030, ra, MOVE(80117034, v0, a3));
XL_END

// Lit: NCCS from the face normal.
XL_GAME_FN(80117038, 6, (80117050, 6), (80117068, 32), (801170E8, 5), (801170FC, 28), (8011716C, 3), (80117178, 2))
XL_BLOCK(80117038) // entry: the stack words and the table base
  LW(80117038, t8, 0x10, sp);
  LW(8011703C, t7, 0x14, sp);
  LW(80117040, t9, 0x18, sp);
  LW(80117044, t0, 4, t9);
  BEQ(80117048, t8, zero, 80117178, NOP(8011704C));
XL_BLOCK(80117050) // set-up: the depth offset, the first record's index words
  LW(80117050, t1, 8, t9);
  LW(80117054, t2, 8, a0);
  LW(80117058, t3, 0xC, a0);
  SRL(8011705C, v1, t2, 0x10);
  SLL(80117060, v1, v1, 3);
  ADDU(80117064, v1, a1, v1);
XL_BLOCK(80117068) // loop head: RTPT, the normal's address, the colour into RGBC, the next record's fetch, the FLAG test
  LWC2(80117068, VXY0, 0, v1);
  LWC2(8011706C, VZ0, 4, v1);
  SLL(80117070, v0, t3, 0x10);
  SRL(80117074, v0, v0, 0xD);
  ADDU(80117078, v0, a1, v0);
  LWC2(8011707C, VXY1, 0, v0);
  LWC2(80117080, VZ1, 4, v0);
  SRL(80117084, v0, t3, 0x10);
  SLL(80117088, v0, v0, 3);
  ADDU(8011708C, v0, a1, v0);
  LWC2(80117090, VXY2, 0, v0);
  LWC2(80117094, VZ2, 4, v0);
  COP2(80117098, RTPT, 0x280030);
  ANDI(8011709C, t6, t2, 0xFFFF);
  SLL(801170A0, t6, t6, 3);
  ADDU(801170A4, t6, a2, t6);
  LUI(801170A8, t4, 0x801B);
  LW(801170AC, t4, -0x3244, t4);
  LW(801170B0, t5, 4, a0);
  SLL(801170B4, t4, t4, 0x19);
  OR(801170B8, t5, t5, t4);
  MTC2(801170BC, t5, RGBC);
  ADDIU(801170C0, a0, a0, 0x10);
  LW(801170C4, t2, 8, a0);
  LW(801170C8, t3, 0xC, a0);
  SRL(801170CC, v1, t2, 0x10);
  SLL(801170D0, v1, v1, 3);
  ADDU(801170D4, v1, a1, v1);
  CFC2(801170D8, t4, FLAG);
  NOP(801170DC);
  BLTZ(801170E0, t4, 8011716C, NOP(801170E4));
XL_BLOCK(801170E8) // the back-face test
  COP2(801170E8, NCLIP, 0x1400006);
  MFC2(801170EC, t4, MAC0);
  NOP(801170F0);
  BLEZ(801170F4, t4, 8011716C, NOP(801170F8));
XL_BLOCK(801170FC) // depth, the normal lit, slot, link, screen positions, the lit colour
  COP2(801170FC, AVSZ3, 0x158002D);
  LWC2(80117100, VXY0, 0, t6);
  LWC2(80117104, VZ0, 4, t6);
  NOP(80117108);
  MFC2(8011710C, t6, OTZ);
  NOP(80117110);
  COP2(80117114, NCCS, 0x108041B);
  SUBU(80117118, t6, t6, t1);
  SRLV(8011711C, t6, t6, t7);
  ANDI(80117120, t6, t6, 0xFFFF);
  SLL(80117124, t6, t6, 2);
  ADDU(80117128, t6, t6, t0);
  LW(8011712C, t5, 0, t6);
  LUI(80117130, t4, 0x400);
  SLL(80117134, v0, t5, 8);
  SRL(80117138, v0, v0, 8);
  OR(8011713C, v0, v0, t4);
  SW(80117140, v0, 0, a3);
  XOR(80117144, v0, t5, a3);
  SLL(80117148, v0, v0, 8);
  SRL(8011714C, v0, v0, 8);
  XOR(80117150, v0, t5, v0);
  SW(80117154, v0, 0, t6);
  SWC2(80117158, SXY0, 8, a3);
  SWC2(8011715C, SXY1, 0xC, a3);
  SWC2(80117160, SXY2, 0x10, a3);
  SWC2(80117164, RGB2, 4, a3);
  ADDIU(80117168, a3, a3, 0x14);
XL_BLOCK(8011716C) // loop tail
  ADDIU(8011716C, t8, t8, -0x1);
  BNE(80117170, t8, zero, 80117068, NOP(80117174));
XL_BLOCK(80117178) // exit
  JR(80117178, ra, MOVE(8011717C, v0, a3));
XL_END

// Lit and depth-cued: NCDS with the third corner's IR0.
XL_GAME_FN(80117180, 6, (80117198, 6), (801171B0, 32), (80117230, 5), (80117244, 28), (801172B4, 3), (801172C0, 2))
XL_BLOCK(80117180) // entry: the stack words and the table base
  LW(80117180, t8, 0x10, sp);
  LW(80117184, t7, 0x14, sp);
  LW(80117188, t9, 0x18, sp);
  LW(8011718C, t0, 4, t9);
  BEQ(80117190, t8, zero, 801172C0, NOP(80117194));
XL_BLOCK(80117198) // set-up: the depth offset, the first record's index words
  LW(80117198, t1, 8, t9);
  LW(8011719C, t2, 8, a0);
  LW(801171A0, t3, 0xC, a0);
  SRL(801171A4, v1, t2, 0x10);
  SLL(801171A8, v1, v1, 3);
  ADDU(801171AC, v1, a1, v1);
XL_BLOCK(801171B0) // loop head: RTPT, the normal's address, the colour into RGBC, the next record's fetch, the FLAG test
  LWC2(801171B0, VXY0, 0, v1);
  LWC2(801171B4, VZ0, 4, v1);
  SLL(801171B8, v0, t3, 0x10);
  SRL(801171BC, v0, v0, 0xD);
  ADDU(801171C0, v0, a1, v0);
  LWC2(801171C4, VXY1, 0, v0);
  LWC2(801171C8, VZ1, 4, v0);
  SRL(801171CC, v0, t3, 0x10);
  SLL(801171D0, v0, v0, 3);
  ADDU(801171D4, v0, a1, v0);
  LWC2(801171D8, VXY2, 0, v0);
  LWC2(801171DC, VZ2, 4, v0);
  COP2(801171E0, RTPT, 0x280030);
  ANDI(801171E4, t6, t2, 0xFFFF);
  SLL(801171E8, t6, t6, 3);
  ADDU(801171EC, t6, a2, t6);
  LUI(801171F0, t4, 0x801B);
  LW(801171F4, t4, -0x3244, t4);
  LW(801171F8, t5, 4, a0);
  SLL(801171FC, t4, t4, 0x19);
  OR(80117200, t5, t5, t4);
  MTC2(80117204, t5, RGBC);
  ADDIU(80117208, a0, a0, 0x10);
  LW(8011720C, t2, 8, a0);
  LW(80117210, t3, 0xC, a0);
  SRL(80117214, v1, t2, 0x10);
  SLL(80117218, v1, v1, 3);
  ADDU(8011721C, v1, a1, v1);
  CFC2(80117220, t4, FLAG);
  NOP(80117224);
  BLTZ(80117228, t4, 801172B4, NOP(8011722C));
XL_BLOCK(80117230) // the back-face test
  COP2(80117230, NCLIP, 0x1400006);
  MFC2(80117234, t4, MAC0);
  NOP(80117238);
  BLEZ(8011723C, t4, 801172B4, NOP(80117240));
XL_BLOCK(80117244) // depth, the normal lit, slot, link, screen positions, the lit colour
  COP2(80117244, AVSZ3, 0x158002D);
  LWC2(80117248, VXY0, 0, t6);
  LWC2(8011724C, VZ0, 4, t6);
  NOP(80117250);
  MFC2(80117254, t6, OTZ);
  NOP(80117258);
  COP2(8011725C, NCDS, 0xE80413);
  SUBU(80117260, t6, t6, t1);
  SRLV(80117264, t6, t6, t7);
  ANDI(80117268, t6, t6, 0xFFFF);
  SLL(8011726C, t6, t6, 2);
  ADDU(80117270, t6, t6, t0);
  LW(80117274, t5, 0, t6);
  LUI(80117278, t4, 0x400);
  SLL(8011727C, v0, t5, 8);
  SRL(80117280, v0, v0, 8);
  OR(80117284, v0, v0, t4);
  SW(80117288, v0, 0, a3);
  XOR(8011728C, v0, t5, a3);
  SLL(80117290, v0, v0, 8);
  SRL(80117294, v0, v0, 8);
  XOR(80117298, v0, t5, v0);
  SW(8011729C, v0, 0, t6);
  SWC2(801172A0, SXY0, 8, a3);
  SWC2(801172A4, SXY1, 0xC, a3);
  SWC2(801172A8, SXY2, 0x10, a3);
  SWC2(801172AC, RGB2, 4, a3);
  ADDIU(801172B0, a3, a3, 0x14);
XL_BLOCK(801172B4) // loop tail
  ADDIU(801172B4, t8, t8, -0x1);
  BNE(801172B8, t8, zero, 801171B0, NOP(801172BC));
XL_BLOCK(801172C0) // exit
  JR(801172C0, ra, MOVE(801172C4, v0, a3));
XL_END
