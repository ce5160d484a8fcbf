// The flat quad renderers without light calculation: each front face's
// corners, screen words, depths, ordering-table entry, the record's colour
// word and the command byte over its fourth byte go to the work area, then
// the flat quad level chain splits and draws it.
#include "translated/kit/xl_kit.h"

// The record colour word copied whole; the normals are never read. a0:
// records (20 bytes), a1: vertices, a2: normals, a3: p; sp+16: count (read
// at every tail), shift, header, work area. +60: level 0.
XL_GAME_FN(8011CCFC, 28, (8011CD6C, 1), (8011CD70, 63), (8011CE6C, 2), (8011CE74, 4), (8011CE84, 24), (8011CEE4, 1), (8011CEE8, 5), (8011CEFC, 13))
XL_BLOCK(8011CCFC) // the frame, the level-0 corner words, a count of 0 goes to the exit
  ADDIU(8011CCFC, sp, sp, -104);
  SW(8011CD00, s1, 68, sp);
  LW(8011CD04, s1, 132, sp);
  SW(8011CD08, s6, 88, sp);
  MOVE(8011CD0C, s6, a1);
  SW(8011CD10, fp, 96, sp);
  MOVE(8011CD14, fp, a3);
  SW(8011CD18, ra, 100, sp);
  SW(8011CD1C, s7, 92, sp);
  SW(8011CD20, s5, 84, sp);
  SW(8011CD24, s4, 80, sp);
  SW(8011CD28, s3, 76, sp);
  SW(8011CD2C, s2, 72, sp);
  SW(8011CD30, s0, 64, sp);
  ADDIU(8011CD34, s5, s1, 24);
  ADDIU(8011CD38, s4, s1, 48);
  ADDIU(8011CD3C, s3, s1, 72);
  ADDIU(8011CD40, s2, s1, 96);
  SW(8011CD44, s5, 240, s1);
  SW(8011CD48, s4, 244, s1);
  SW(8011CD4C, s3, 248, s1);
  SW(8011CD50, s2, 252, s1);
  ADDIU(8011CD54, t0, s1, 120);
  SW(8011CD58, t0, 60, sp);
  LW(8011CD5C, v0, 120, sp);
  NOP(8011CD60);
  BEQ(8011CD64, v0, zero, 8011CEFC, MOVE(8011CD68, s7, zero));
XL_BLOCK(8011CD6C) // the record cursor
  ADDIU(8011CD6C, s0, a0, 3);
XL_BLOCK(8011CD70) // loop head: the four corners copied, the transform
  LHU(8011CD70, v0, 7, s0);
  MOVE(8011CD74, a0, s5);
  SLL(8011CD78, v0, v0, 3);
  ADDU(8011CD7C, v0, v0, s6);
  LWL(8011CD80, v1, 3, v0);
  LWR(8011CD84, v1, 0, v0);
  LWL(8011CD88, t0, 7, v0);
  LWR(8011CD8C, t0, 4, v0);
  SWL(8011CD90, v1, 3, s5);
  SWR(8011CD94, v1, 0, s5);
  SWL(8011CD98, t0, 7, s5);
  SWR(8011CD9C, t0, 4, s5);
  LHU(8011CDA0, v0, 9, s0);
  MOVE(8011CDA4, a1, s4);
  SLL(8011CDA8, v0, v0, 3);
  ADDU(8011CDAC, v0, v0, s6);
  LWL(8011CDB0, v1, 3, v0);
  LWR(8011CDB4, v1, 0, v0);
  LWL(8011CDB8, t0, 7, v0);
  LWR(8011CDBC, t0, 4, v0);
  SWL(8011CDC0, v1, 3, s4);
  SWR(8011CDC4, v1, 0, s4);
  SWL(8011CDC8, t0, 7, s4);
  SWR(8011CDCC, t0, 4, s4);
  LHU(8011CDD0, v0, 11, s0);
  MOVE(8011CDD4, a2, s3);
  SLL(8011CDD8, v0, v0, 3);
  ADDU(8011CDDC, v0, v0, s6);
  LWL(8011CDE0, v1, 3, v0);
  LWR(8011CDE4, v1, 0, v0);
  LWL(8011CDE8, t0, 7, v0);
  LWR(8011CDEC, t0, 4, v0);
  SWL(8011CDF0, v1, 3, s3);
  SWR(8011CDF4, v1, 0, s3);
  SWL(8011CDF8, t0, 7, s3);
  SWR(8011CDFC, t0, 4, s3);
  LHU(8011CE00, v0, 13, s0);
  MOVE(8011CE04, a3, s2);
  SLL(8011CE08, v0, v0, 3);
  ADDU(8011CE0C, v0, v0, s6);
  LWL(8011CE10, v1, 3, v0);
  LWR(8011CE14, v1, 0, v0);
  LWL(8011CE18, t0, 7, v0);
  LWR(8011CE1C, t0, 4, v0);
  SWL(8011CE20, v1, 3, s2);
  SWR(8011CE24, v1, 0, s2);
  SWL(8011CE28, t0, 7, s2);
  SWR(8011CE2C, t0, 4, s2);
  ADDIU(8011CE30, v0, s5, 16);
  SW(8011CE34, v0, 16, sp);
  ADDIU(8011CE38, v0, s4, 16);
  SW(8011CE3C, v0, 20, sp);
  ADDIU(8011CE40, v0, s3, 16);
  SW(8011CE44, v0, 24, sp);
  ADDIU(8011CE48, v0, s2, 16);
  SW(8011CE4C, v0, 28, sp);
  ADDIU(8011CE50, v0, sp, 48);
  SW(8011CE54, v0, 32, sp);
  ADDIU(8011CE58, v0, sp, 52);
  SW(8011CE5C, v0, 36, sp);
  ADDIU(8011CE60, v0, sp, 56);
  JAL(8011CE64, 8010D46C, SW(8011CE68, v0, 40, sp));
XL_BLOCK(8011CE6C) // facing of corners 0-2: 0 or less skips the quad
  BLEZ(8011CE6C, v0, 8011CEE8, ADDIU(8011CE70, a0, s5, 20));
XL_BLOCK(8011CE74) // the screen depths
  ADDIU(8011CE74, a1, s4, 20);
  ADDIU(8011CE78, a2, s3, 20);
  JAL(8011CE7C, 8010D44C, ADDIU(8011CE80, a3, s2, 20));
XL_BLOCK(8011CE84) // ordering-table slot (unbounded), colour word, command byte, the flat quad level chain
  MOVE(8011CE84, a0, fp);
  MOVE(8011CE88, a1, s1);
  LW(8011CE8C, t0, 128, sp);
  LHU(8011CE90, v0, 52, sp);
  LW(8011CE94, v1, 8, t0);
  LW(8011CE98, t0, 124, sp);
  SUBU(8011CE9C, v0, v0, v1);
  SRLV(8011CEA0, v0, v0, t0);
  LW(8011CEA4, t0, 128, sp);
  LW(8011CEA8, a3, 60, sp);
  LW(8011CEAC, v1, 4, t0);
  SLL(8011CEB0, v0, v0, 2);
  ADDU(8011CEB4, v1, v1, v0);
  LUI(8011CEB8, v0, 0x801B);
  LBU(8011CEBC, v0, -0x3244, v0);
  MOVE(8011CEC0, a2, zero);
  SW(8011CEC4, v1, 20, s1);
  LW(8011CEC8, t1, 1, s0);
  LBU(8011CECC, v1, 0, s0);
  SLL(8011CED0, v0, v0, 1);
  SW(8011CED4, t1, 16, s1);
  OR(8011CED8, v1, v1, v0);
  JAL(8011CEDC, 8010EB74, SB(8011CEE0, v1, 19, s1));
XL_BLOCK(8011CEE4) // the chain's packet pointer
  MOVE(8011CEE4, fp, v0);
XL_BLOCK(8011CEE8) // loop tail
  LW(8011CEE8, v1, 120, sp);
  ADDIU(8011CEEC, s7, s7, 1);
  SLTU(8011CEF0, v0, s7, v1);
  BNE(8011CEF4, v0, zero, 8011CD70, ADDIU(8011CEF8, s0, s0, 20));
XL_BLOCK(8011CEFC) // exit: the packet pointer
  MOVE(8011CEFC, v0, fp);
  LW(8011CF00, ra, 100, sp);
  LW(8011CF04, fp, 96, sp);
  LW(8011CF08, s7, 92, sp);
  LW(8011CF0C, s6, 88, sp);
  LW(8011CF10, s5, 84, sp);
  LW(8011CF14, s4, 80, sp);
  LW(8011CF18, s3, 76, sp);
  LW(8011CF1C, s2, 72, sp);
  LW(8011CF20, s1, 68, sp);
  LW(8011CF24, s0, 64, sp);
  JR(8011CF28, ra, ADDIU(8011CF2C, sp, sp, 104));
XL_END

// Records without a normal (16 bytes: corners +8..+14). a0: records,
// a1: vertices, a2: p, a3: count (kept at +60); sp+16: shift, header, work
// area. +64: level 0.
XL_GAME_FN(8011CF3C, 29, (8011CFB0, 1), (8011CFB4, 63), (8011D0B0, 2), (8011D0B8, 4), (8011D0C8, 24), (8011D128, 1), (8011D12C, 5), (8011D140, 13))
XL_BLOCK(8011CF3C) // the frame, the level-0 corner words, a count of 0 goes to the exit
  ADDIU(8011CF3C, sp, sp, -112);
  SW(8011CF40, s1, 76, sp);
  LW(8011CF44, s1, 136, sp);
  SW(8011CF48, s6, 96, sp);
  MOVE(8011CF4C, s6, a1);
  SW(8011CF50, fp, 104, sp);
  MOVE(8011CF54, fp, a2);
  SW(8011CF58, ra, 108, sp);
  SW(8011CF5C, s7, 100, sp);
  SW(8011CF60, s5, 92, sp);
  SW(8011CF64, s4, 88, sp);
  SW(8011CF68, s3, 84, sp);
  SW(8011CF6C, s2, 80, sp);
  SW(8011CF70, s0, 72, sp);
  SW(8011CF74, a3, 60, sp);
  ADDIU(8011CF78, s5, s1, 24);
  ADDIU(8011CF7C, s4, s1, 48);
  ADDIU(8011CF80, s3, s1, 72);
  ADDIU(8011CF84, s2, s1, 96);
  SW(8011CF88, s5, 240, s1);
  SW(8011CF8C, s4, 244, s1);
  SW(8011CF90, s3, 248, s1);
  SW(8011CF94, s2, 252, s1);
  ADDIU(8011CF98, t0, s1, 120);
  SW(8011CF9C, t0, 64, sp);
  LW(8011CFA0, v0, 60, sp);
  NOP(8011CFA4);
  BEQ(8011CFA8, v0, zero, 8011D140, MOVE(8011CFAC, s7, zero));
XL_BLOCK(8011CFB0) // the record cursor
  ADDIU(8011CFB0, s0, a0, 3);
XL_BLOCK(8011CFB4) // loop head: the four corners copied, the transform
  LHU(8011CFB4, v0, 5, s0);
  MOVE(8011CFB8, a0, s5);
  SLL(8011CFBC, v0, v0, 3);
  ADDU(8011CFC0, v0, v0, s6);
  LWL(8011CFC4, v1, 3, v0);
  LWR(8011CFC8, v1, 0, v0);
  LWL(8011CFCC, t0, 7, v0);
  LWR(8011CFD0, t0, 4, v0);
  SWL(8011CFD4, v1, 3, s5);
  SWR(8011CFD8, v1, 0, s5);
  SWL(8011CFDC, t0, 7, s5);
  SWR(8011CFE0, t0, 4, s5);
  LHU(8011CFE4, v0, 7, s0);
  MOVE(8011CFE8, a1, s4);
  SLL(8011CFEC, v0, v0, 3);
  ADDU(8011CFF0, v0, v0, s6);
  LWL(8011CFF4, v1, 3, v0);
  LWR(8011CFF8, v1, 0, v0);
  LWL(8011CFFC, t0, 7, v0);
  LWR(8011D000, t0, 4, v0);
  SWL(8011D004, v1, 3, s4);
  SWR(8011D008, v1, 0, s4);
  SWL(8011D00C, t0, 7, s4);
  SWR(8011D010, t0, 4, s4);
  LHU(8011D014, v0, 9, s0);
  MOVE(8011D018, a2, s3);
  SLL(8011D01C, v0, v0, 3);
  ADDU(8011D020, v0, v0, s6);
  LWL(8011D024, v1, 3, v0);
  LWR(8011D028, v1, 0, v0);
  LWL(8011D02C, t0, 7, v0);
  LWR(8011D030, t0, 4, v0);
  SWL(8011D034, v1, 3, s3);
  SWR(8011D038, v1, 0, s3);
  SWL(8011D03C, t0, 7, s3);
  SWR(8011D040, t0, 4, s3);
  LHU(8011D044, v0, 11, s0);
  MOVE(8011D048, a3, s2);
  SLL(8011D04C, v0, v0, 3);
  ADDU(8011D050, v0, v0, s6);
  LWL(8011D054, v1, 3, v0);
  LWR(8011D058, v1, 0, v0);
  LWL(8011D05C, t0, 7, v0);
  LWR(8011D060, t0, 4, v0);
  SWL(8011D064, v1, 3, s2);
  SWR(8011D068, v1, 0, s2);
  SWL(8011D06C, t0, 7, s2);
  SWR(8011D070, t0, 4, s2);
  ADDIU(8011D074, v0, s5, 16);
  SW(8011D078, v0, 16, sp);
  ADDIU(8011D07C, v0, s4, 16);
  SW(8011D080, v0, 20, sp);
  ADDIU(8011D084, v0, s3, 16);
  SW(8011D088, v0, 24, sp);
  ADDIU(8011D08C, v0, s2, 16);
  SW(8011D090, v0, 28, sp);
  ADDIU(8011D094, v0, sp, 48);
  SW(8011D098, v0, 32, sp);
  ADDIU(8011D09C, v0, sp, 52);
  SW(8011D0A0, v0, 36, sp);
  ADDIU(8011D0A4, v0, sp, 56);
  JAL(8011D0A8, 8010D46C, SW(8011D0AC, v0, 40, sp));
XL_BLOCK(8011D0B0) // facing of corners 0-2: 0 or less skips the quad
  BLEZ(8011D0B0, v0, 8011D12C, ADDIU(8011D0B4, a0, s5, 20));
XL_BLOCK(8011D0B8) // the screen depths
  ADDIU(8011D0B8, a1, s4, 20);
  ADDIU(8011D0BC, a2, s3, 20);
  JAL(8011D0C0, 8010D44C, ADDIU(8011D0C4, a3, s2, 20));
XL_BLOCK(8011D0C8) // ordering-table slot (unbounded), colour word, command byte, the flat quad level chain
  MOVE(8011D0C8, a0, fp);
  MOVE(8011D0CC, a1, s1);
  LW(8011D0D0, t0, 132, sp);
  LHU(8011D0D4, v0, 52, sp);
  LW(8011D0D8, v1, 8, t0);
  LW(8011D0DC, t0, 128, sp);
  SUBU(8011D0E0, v0, v0, v1);
  SRLV(8011D0E4, v0, v0, t0);
  LW(8011D0E8, t0, 132, sp);
  LW(8011D0EC, a3, 64, sp);
  LW(8011D0F0, v1, 4, t0);
  SLL(8011D0F4, v0, v0, 2);
  ADDU(8011D0F8, v1, v1, v0);
  LUI(8011D0FC, v0, 0x801B);
  LBU(8011D100, v0, -0x3244, v0);
  MOVE(8011D104, a2, zero);
  SW(8011D108, v1, 20, s1);
  LW(8011D10C, t1, 1, s0);
  LBU(8011D110, v1, 0, s0);
  SLL(8011D114, v0, v0, 1);
  SW(8011D118, t1, 16, s1);
  OR(8011D11C, v1, v1, v0);
  JAL(8011D120, 8010EB74, SB(8011D124, v1, 19, s1));
XL_BLOCK(8011D128) // the chain's packet pointer
  MOVE(8011D128, fp, v0);
XL_BLOCK(8011D12C) // loop tail
  LW(8011D12C, v1, 60, sp);
  ADDIU(8011D130, s7, s7, 1);
  SLTU(8011D134, v0, s7, v1);
  BNE(8011D138, v0, zero, 8011CFB4, ADDIU(8011D13C, s0, s0, 16));
XL_BLOCK(8011D140) // exit: the packet pointer
  MOVE(8011D140, v0, fp);
  LW(8011D144, ra, 108, sp);
  LW(8011D148, fp, 104, sp);
  LW(8011D14C, s7, 100, sp);
  LW(8011D150, s6, 96, sp);
  LW(8011D154, s5, 92, sp);
  LW(8011D158, s4, 88, sp);
  LW(8011D15C, s3, 84, sp);
  LW(8011D160, s2, 80, sp);
  LW(8011D164, s1, 76, sp);
  LW(8011D168, s0, 72, sp);
  JR(8011D16C, ra, ADDIU(8011D170, sp, sp, 112));
XL_END
