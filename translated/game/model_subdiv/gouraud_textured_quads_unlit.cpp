// The gouraud textured quad renderers without light calculation: the
// template 0x3C808080 (C) or four record colour words (D) in the corners,
// then as the lit ones: corners, screen words, depths, ordering-table entry,
// command byte, clut, texture page and uv words, the level chain.
#include "translated/game/guest_game.h"
#include "translated/kit/xl_kit.h"

// The template in s7 into every corner; the normals are never read and the
// code passes whole. Arguments as the lit ones; +60: p, +64: level 0.
XL_GAME_FN(8011EBDC, 30, (8011EC54, 1), (8011EC58, 63), (8011ED54, 2), (8011ED5C, 4), (8011ED6C, 42), (8011EE14, 1), (8011EE18, 5), (8011EE2C, 13))
XL_BLOCK(8011EBDC) // the frame, the template word in s7, the level-0 corner words, a count of 0 goes to the exit
  ADDIU(8011EBDC, sp, sp, -112);
  SW(8011EBE0, s6, 96, sp);
  MOVE(8011EBE4, s6, a1);
  SW(8011EBE8, s7, 100, sp);
  LUI(8011EBEC, s7, 0x3C80);
  ORI(8011EBF0, s7, s7, 0x8080);
  SW(8011EBF4, s5, 92, sp);
  LW(8011EBF8, s5, 140, sp);
  SW(8011EBFC, ra, 108, sp);
  SW(8011EC00, fp, 104, sp);
  SW(8011EC04, s4, 88, sp);
  SW(8011EC08, s3, 84, sp);
  SW(8011EC0C, s2, 80, sp);
  SW(8011EC10, s1, 76, sp);
  SW(8011EC14, s0, 72, sp);
  SW(8011EC18, a3, 60, sp);
  ADDIU(8011EC1C, s4, s5, 24);
  ADDIU(8011EC20, s3, s5, 48);
  ADDIU(8011EC24, s2, s5, 72);
  ADDIU(8011EC28, s1, s5, 96);
  SW(8011EC2C, s4, 240, s5);
  SW(8011EC30, s3, 244, s5);
  SW(8011EC34, s2, 248, s5);
  SW(8011EC38, s1, 252, s5);
  ADDIU(8011EC3C, t0, s5, 120);
  SW(8011EC40, t0, 64, sp);
  LW(8011EC44, v0, 128, sp);
  NOP(8011EC48);
  BEQ(8011EC4C, v0, zero, 8011EE2C, MOVE(8011EC50, fp, zero));
XL_BLOCK(8011EC54) // the record cursor
  ADDIU(8011EC54, s0, a0, 16);
XL_BLOCK(8011EC58) // loop head: the four corners copied, the transform
  LHU(8011EC58, v0, 6, s0);
  MOVE(8011EC5C, a0, s4);
  SLL(8011EC60, v0, v0, 3);
  ADDU(8011EC64, v0, v0, s6);
  LWL(8011EC68, v1, 3, v0);
  LWR(8011EC6C, v1, 0, v0);
  LWL(8011EC70, t0, 7, v0);
  LWR(8011EC74, t0, 4, v0);
  SWL(8011EC78, v1, 3, s4);
  SWR(8011EC7C, v1, 0, s4);
  SWL(8011EC80, t0, 7, s4);
  SWR(8011EC84, t0, 4, s4);
  LHU(8011EC88, v0, 10, s0);
  MOVE(8011EC8C, a1, s3);
  SLL(8011EC90, v0, v0, 3);
  ADDU(8011EC94, v0, v0, s6);
  LWL(8011EC98, v1, 3, v0);
  LWR(8011EC9C, v1, 0, v0);
  LWL(8011ECA0, t0, 7, v0);
  LWR(8011ECA4, t0, 4, v0);
  SWL(8011ECA8, v1, 3, s3);
  SWR(8011ECAC, v1, 0, s3);
  SWL(8011ECB0, t0, 7, s3);
  SWR(8011ECB4, t0, 4, s3);
  LHU(8011ECB8, v0, 14, s0);
  MOVE(8011ECBC, a2, s2);
  SLL(8011ECC0, v0, v0, 3);
  ADDU(8011ECC4, v0, v0, s6);
  LWL(8011ECC8, v1, 3, v0);
  LWR(8011ECCC, v1, 0, v0);
  LWL(8011ECD0, t0, 7, v0);
  LWR(8011ECD4, t0, 4, v0);
  SWL(8011ECD8, v1, 3, s2);
  SWR(8011ECDC, v1, 0, s2);
  SWL(8011ECE0, t0, 7, s2);
  SWR(8011ECE4, t0, 4, s2);
  LHU(8011ECE8, v0, 18, s0);
  MOVE(8011ECEC, a3, s1);
  SLL(8011ECF0, v0, v0, 3);
  ADDU(8011ECF4, v0, v0, s6);
  LWL(8011ECF8, v1, 3, v0);
  LWR(8011ECFC, v1, 0, v0);
  LWL(8011ED00, t0, 7, v0);
  LWR(8011ED04, t0, 4, v0);
  SWL(8011ED08, v1, 3, s1);
  SWR(8011ED0C, v1, 0, s1);
  SWL(8011ED10, t0, 7, s1);
  SWR(8011ED14, t0, 4, s1);
  ADDIU(8011ED18, v0, s4, 16);
  SW(8011ED1C, v0, 16, sp);
  ADDIU(8011ED20, v0, s3, 16);
  SW(8011ED24, v0, 20, sp);
  ADDIU(8011ED28, v0, s2, 16);
  SW(8011ED2C, v0, 24, sp);
  ADDIU(8011ED30, v0, s1, 16);
  SW(8011ED34, v0, 28, sp);
  ADDIU(8011ED38, v0, sp, 48);
  SW(8011ED3C, v0, 32, sp);
  ADDIU(8011ED40, v0, sp, 52);
  SW(8011ED44, v0, 36, sp);
  ADDIU(8011ED48, v0, sp, 56);
  JAL(8011ED4C, 8010D46C, SW(8011ED50, v0, 40, sp));
XL_BLOCK(8011ED54) // facing of corners 0-2: 0 or less skips the quad
  BLEZ(8011ED54, v0, 8011EE18, ADDIU(8011ED58, a0, s4, 20));
XL_BLOCK(8011ED5C) // the screen depths
  ADDIU(8011ED5C, a1, s3, 20);
  ADDIU(8011ED60, a2, s2, 20);
  JAL(8011ED64, 8010D44C, ADDIU(8011ED68, a3, s1, 20));
XL_BLOCK(8011ED6C) // ordering-table slot (unbounded), command byte, clut, texture page, the template into every corner, the four uv words, the level chain
  LW(8011ED6C, t0, 136, sp);
  LHU(8011ED70, v0, 52, sp);
  LW(8011ED74, v1, 8, t0);
  LW(8011ED78, t2, 132, sp);
  LW(8011ED7C, t0, 136, sp);
  SUBU(8011ED80, v0, v0, v1);
  SRLV(8011ED84, v0, v0, t2);
  LW(8011ED88, v1, 4, t0);
  SLL(8011ED8C, v0, v0, 2);
  ADDU(8011ED90, v1, v1, v0);
  SW(8011ED94, v1, 20, s5);
  LBU(8011ED98, v1, -13, s0);
  LUI(8011ED9C, t1, 0x801B);
  LBU(8011EDA0, t1, -0x3244, t1);
  NOP(8011EDA4);
  SLL(8011EDA8, t1, t1, 1);
  OR(8011EDAC, v1, v1, t1);
  SB(8011EDB0, v1, 19, s5);
  LHU(8011EDB4, v0, -10, s0);
  LHU(8011EDB8, v1, -6, s0);
  SH(8011EDBC, v0, 12, s5);
  SH(8011EDC0, v1, 14, s5);
  SW(8011EDC4, s7, 12, s4);
  SW(8011EDC8, s7, 12, s3);
  SW(8011EDCC, s7, 12, s2);
  SW(8011EDD0, s7, 12, s1);
  LW(8011EDD4, v0, -12, s0);
  NOP(8011EDD8);
  SW(8011EDDC, v0, 8, s4);
  LW(8011EDE0, v0, -8, s0);
  NOP(8011EDE4);
  SW(8011EDE8, v0, 8, s3);
  LW(8011EDEC, v0, -4, s0);
  NOP(8011EDF0);
  SW(8011EDF4, v0, 8, s2);
  LW(8011EDF8, t2, 0, s0);
  LW(8011EDFC, a0, 60, sp);
  MOVE(8011EE00, a1, s5);
  MOVE(8011EE04, a2, zero);
  LW(8011EE08, a3, 64, sp);
  JAL(8011EE0C, 8010FA64, SW(8011EE10, t2, 8, s1));
XL_BLOCK(8011EE14) // the chain's packet pointer, kept in the frame
  SW(8011EE14, v0, 60, sp);
XL_BLOCK(8011EE18) // loop tail
  LW(8011EE18, v1, 128, sp);
  ADDIU(8011EE1C, fp, fp, 1);
  SLTU(8011EE20, v0, fp, v1);
  BNE(8011EE24, v0, zero, 8011EC58, ADDIU(8011EE28, s0, s0, 36));
XL_BLOCK(8011EE2C) // exit: the packet pointer
  LW(8011EE2C, v0, 60, sp);
  LW(8011EE30, ra, 108, sp);
  LW(8011EE34, fp, 104, sp);
  LW(8011EE38, s7, 100, sp);
  LW(8011EE3C, s6, 96, sp);
  LW(8011EE40, s5, 92, sp);
  LW(8011EE44, s4, 88, sp);
  LW(8011EE48, s3, 84, sp);
  LW(8011EE4C, s2, 80, sp);
  LW(8011EE50, s1, 76, sp);
  LW(8011EE54, s0, 72, sp);
  JR(8011EE58, ra, ADDIU(8011EE5C, sp, sp, 112));
XL_END

// Four colour words per record (+20..+32, corners +36..+42, 44 bytes); the
// code's bit 0 is cleared. a0: records, a1: vertices, a2: p, a3: count
// (kept at +60); sp+16: shift, header, work area. +64: level 0.
XL_GAME_FN(8011EE6C, 29, (8011EEE0, 1), (8011EEE4, 63), (8011EFE0, 2), (8011EFE8, 4), (8011EFF8, 51), (8011F0C4, 1), (8011F0C8, 5), (8011F0DC, 13))
XL_BLOCK(8011EE6C) // the frame, the level-0 corner words, a count of 0 goes to the exit
  ADDIU(8011EE6C, sp, sp, -112);
  SW(8011EE70, s5, 92, sp);
  LW(8011EE74, s5, 136, sp);
  SW(8011EE78, s6, 96, sp);
  MOVE(8011EE7C, s6, a1);
  SW(8011EE80, fp, 104, sp);
  MOVE(8011EE84, fp, a2);
  SW(8011EE88, ra, 108, sp);
  SW(8011EE8C, s7, 100, sp);
  SW(8011EE90, s4, 88, sp);
  SW(8011EE94, s3, 84, sp);
  SW(8011EE98, s2, 80, sp);
  SW(8011EE9C, s1, 76, sp);
  SW(8011EEA0, s0, 72, sp);
  SW(8011EEA4, a3, 60, sp);
  ADDIU(8011EEA8, s4, s5, 24);
  ADDIU(8011EEAC, s3, s5, 48);
  ADDIU(8011EEB0, s2, s5, 72);
  ADDIU(8011EEB4, s1, s5, 96);
  SW(8011EEB8, s4, 240, s5);
  SW(8011EEBC, s3, 244, s5);
  SW(8011EEC0, s2, 248, s5);
  SW(8011EEC4, s1, 252, s5);
  ADDIU(8011EEC8, t0, s5, 120);
  SW(8011EECC, t0, 64, sp);
  LW(8011EED0, v0, 60, sp);
  NOP(8011EED4);
  BEQ(8011EED8, v0, zero, 8011F0DC, MOVE(8011EEDC, s7, zero));
XL_BLOCK(8011EEE0) // the record cursor
  ADDIU(8011EEE0, s0, a0, 16);
XL_BLOCK(8011EEE4) // loop head: the four corners copied, the transform
  LHU(8011EEE4, v0, 20, s0);
  MOVE(8011EEE8, a0, s4);
  SLL(8011EEEC, v0, v0, 3);
  ADDU(8011EEF0, v0, v0, s6);
  LWL(8011EEF4, v1, 3, v0);
  LWR(8011EEF8, v1, 0, v0);
  LWL(8011EEFC, t0, 7, v0);
  LWR(8011EF00, t0, 4, v0);
  SWL(8011EF04, v1, 3, s4);
  SWR(8011EF08, v1, 0, s4);
  SWL(8011EF0C, t0, 7, s4);
  SWR(8011EF10, t0, 4, s4);
  LHU(8011EF14, v0, 22, s0);
  MOVE(8011EF18, a1, s3);
  SLL(8011EF1C, v0, v0, 3);
  ADDU(8011EF20, v0, v0, s6);
  LWL(8011EF24, v1, 3, v0);
  LWR(8011EF28, v1, 0, v0);
  LWL(8011EF2C, t0, 7, v0);
  LWR(8011EF30, t0, 4, v0);
  SWL(8011EF34, v1, 3, s3);
  SWR(8011EF38, v1, 0, s3);
  SWL(8011EF3C, t0, 7, s3);
  SWR(8011EF40, t0, 4, s3);
  LHU(8011EF44, v0, 24, s0);
  MOVE(8011EF48, a2, s2);
  SLL(8011EF4C, v0, v0, 3);
  ADDU(8011EF50, v0, v0, s6);
  LWL(8011EF54, v1, 3, v0);
  LWR(8011EF58, v1, 0, v0);
  LWL(8011EF5C, t0, 7, v0);
  LWR(8011EF60, t0, 4, v0);
  SWL(8011EF64, v1, 3, s2);
  SWR(8011EF68, v1, 0, s2);
  SWL(8011EF6C, t0, 7, s2);
  SWR(8011EF70, t0, 4, s2);
  LHU(8011EF74, v0, 26, s0);
  MOVE(8011EF78, a3, s1);
  SLL(8011EF7C, v0, v0, 3);
  ADDU(8011EF80, v0, v0, s6);
  LWL(8011EF84, v1, 3, v0);
  LWR(8011EF88, v1, 0, v0);
  LWL(8011EF8C, t0, 7, v0);
  LWR(8011EF90, t0, 4, v0);
  SWL(8011EF94, v1, 3, s1);
  SWR(8011EF98, v1, 0, s1);
  SWL(8011EF9C, t0, 7, s1);
  SWR(8011EFA0, t0, 4, s1);
  ADDIU(8011EFA4, v0, s4, 16);
  SW(8011EFA8, v0, 16, sp);
  ADDIU(8011EFAC, v0, s3, 16);
  SW(8011EFB0, v0, 20, sp);
  ADDIU(8011EFB4, v0, s2, 16);
  SW(8011EFB8, v0, 24, sp);
  ADDIU(8011EFBC, v0, s1, 16);
  SW(8011EFC0, v0, 28, sp);
  ADDIU(8011EFC4, v0, sp, 48);
  SW(8011EFC8, v0, 32, sp);
  ADDIU(8011EFCC, v0, sp, 52);
  SW(8011EFD0, v0, 36, sp);
  ADDIU(8011EFD4, v0, sp, 56);
  JAL(8011EFD8, 8010D46C, SW(8011EFDC, v0, 40, sp));
XL_BLOCK(8011EFE0) // facing of corners 0-2: 0 or less skips the quad
  BLEZ(8011EFE0, v0, 8011F0C8, ADDIU(8011EFE4, a0, s4, 20));
XL_BLOCK(8011EFE8) // the screen depths
  ADDIU(8011EFE8, a1, s3, 20);
  ADDIU(8011EFEC, a2, s2, 20);
  JAL(8011EFF0, 8010D44C, ADDIU(8011EFF4, a3, s1, 20));
XL_BLOCK(8011EFF8) // ordering-table slot (unbounded), command byte with bit 0 cleared, clut, texture page, the four record colour words, the four uv words, the level chain
  LW(8011EFF8, t0, 132, sp);
  LHU(8011EFFC, v0, 52, sp);
  LW(8011F000, v1, 8, t0);
  LW(8011F004, t2, 128, sp);
  LW(8011F008, t0, 132, sp);
  SUBU(8011F00C, v0, v0, v1);
  SRLV(8011F010, v0, v0, t2);
  LW(8011F014, v1, 4, t0);
  SLL(8011F018, v0, v0, 2);
  ADDU(8011F01C, v1, v1, v0);
  SW(8011F020, v1, 20, s5);
  LBU(8011F024, v1, -13, s0);
  LUI(8011F028, t1, 0x801B);
  LBU(8011F02C, t1, -0x3244, t1);
  NOP(8011F030);
  SLL(8011F034, t1, t1, 1);
  ANDI(8011F038, v1, v1, 0xFE);
  OR(8011F03C, v1, v1, t1);
  SB(8011F040, v1, 19, s5);
  LHU(8011F044, v0, -10, s0);
  LHU(8011F048, v1, -6, s0);
  SH(8011F04C, v0, 12, s5);
  SH(8011F050, v1, 14, s5);
  LW(8011F054, t1, 4, s0);
  NOP(8011F058);
  SW(8011F05C, t1, 12, s4);
  LW(8011F060, t1, 8, s0);
  NOP(8011F064);
  SW(8011F068, t1, 12, s3);
  LW(8011F06C, t1, 12, s0);
  NOP(8011F070);
  SW(8011F074, t1, 12, s2);
  LW(8011F078, t1, 16, s0);
  NOP(8011F07C);
  SW(8011F080, t1, 12, s1);
  LW(8011F084, v0, -12, s0);
  NOP(8011F088);
  SW(8011F08C, v0, 8, s4);
  LW(8011F090, v0, -8, s0);
  NOP(8011F094);
  SW(8011F098, v0, 8, s3);
  LW(8011F09C, v0, -4, s0);
  NOP(8011F0A0);
  SW(8011F0A4, v0, 8, s2);
  LW(8011F0A8, t2, 0, s0);
  MOVE(8011F0AC, a0, fp);
  MOVE(8011F0B0, a1, s5);
  MOVE(8011F0B4, a2, zero);
  LW(8011F0B8, a3, 64, sp);
  JAL(8011F0BC, 8010FA64, SW(8011F0C0, t2, 8, s1));
XL_BLOCK(8011F0C4) // the chain's packet pointer
  MOVE(8011F0C4, fp, v0);
XL_BLOCK(8011F0C8) // loop tail
  LW(8011F0C8, v1, 60, sp);
  ADDIU(8011F0CC, s7, s7, 1);
  SLTU(8011F0D0, v0, s7, v1);
  BNE(8011F0D4, v0, zero, 8011EEE4, ADDIU(8011F0D8, s0, s0, 44));
XL_BLOCK(8011F0DC) // exit: the packet pointer
  MOVE(8011F0DC, v0, fp);
  LW(8011F0E0, ra, 108, sp);
  LW(8011F0E4, fp, 104, sp);
  LW(8011F0E8, s7, 100, sp);
  LW(8011F0EC, s6, 96, sp);
  LW(8011F0F0, s5, 92, sp);
  LW(8011F0F4, s4, 88, sp);
  LW(8011F0F8, s3, 84, sp);
  LW(8011F0FC, s2, 80, sp);
  LW(8011F100, s1, 76, sp);
  LW(8011F104, s0, 72, sp);
  JR(8011F108, ra, ADDIU(8011F10C, sp, sp, 112));
XL_END
