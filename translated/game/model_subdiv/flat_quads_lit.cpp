// The lit flat quad renderers of subdivided models: each front face's
// corners, screen words, one lit colour, depths, ordering-table entry and
// command byte go to the work area, then the flat quad level chain splits
// and draws it. The command byte replaces the colour's fourth byte at +19.
#include "translated/kit/xl_kit.h"

// a0: records (20 bytes: code +3, colour +4, normal +8, corners +10..+16),
// a1: vertices, a2: normals (kept at sp+64), a3: p; sp+16: count (read at
// every tail), shift, header, work area. Frame words: +48 corner 3's cue
// factor, +52 OTZ, +56 flag, +60 record start, +68 level 0.
XL_GAME_FN(8011C81C, 30, (8011C894, 1), (8011C898, 63), (8011C994, 2), (8011C99C, 4), (8011C9AC, 8), (8011C9CC, 22), (8011CA24, 1), (8011CA28, 9), (8011CA4C, 13))
XL_BLOCK(8011C81C) // the frame, the level-0 corner words, a count of 0 goes to the exit
  ADDIU(8011C81C, sp, sp, -112);
  SW(8011C820, s1, 76, sp);
  LW(8011C824, s1, 140, sp);
  SW(8011C828, s6, 96, sp);
  MOVE(8011C82C, s6, a1);
  SW(8011C830, fp, 104, sp);
  MOVE(8011C834, fp, a3);
  SW(8011C838, ra, 108, sp);
  SW(8011C83C, s7, 100, sp);
  SW(8011C840, s5, 92, sp);
  SW(8011C844, s4, 88, sp);
  SW(8011C848, s3, 84, sp);
  SW(8011C84C, s2, 80, sp);
  SW(8011C850, s0, 72, sp);
  SW(8011C854, a0, 60, sp);
  SW(8011C858, a2, 64, sp);
  ADDIU(8011C85C, s5, s1, 24);
  ADDIU(8011C860, s4, s1, 48);
  ADDIU(8011C864, s3, s1, 72);
  ADDIU(8011C868, s2, s1, 96);
  SW(8011C86C, s5, 240, s1);
  SW(8011C870, s4, 244, s1);
  SW(8011C874, s3, 248, s1);
  SW(8011C878, s2, 252, s1);
  ADDIU(8011C87C, t0, s1, 120);
  SW(8011C880, t0, 68, sp);
  LW(8011C884, v0, 128, sp);
  NOP(8011C888);
  BEQ(8011C88C, v0, zero, 8011CA4C, MOVE(8011C890, s7, zero));
XL_BLOCK(8011C894) // the record cursor
  ADDIU(8011C894, s0, a0, 3);
XL_BLOCK(8011C898) // loop head: the four corners copied, the transform
  LHU(8011C898, v0, 7, s0);
  MOVE(8011C89C, a0, s5);
  SLL(8011C8A0, v0, v0, 3);
  ADDU(8011C8A4, v0, v0, s6);
  LWL(8011C8A8, v1, 3, v0);
  LWR(8011C8AC, v1, 0, v0);
  LWL(8011C8B0, t0, 7, v0);
  LWR(8011C8B4, t0, 4, v0);
  SWL(8011C8B8, v1, 3, s5);
  SWR(8011C8BC, v1, 0, s5);
  SWL(8011C8C0, t0, 7, s5);
  SWR(8011C8C4, t0, 4, s5);
  LHU(8011C8C8, v0, 9, s0);
  MOVE(8011C8CC, a1, s4);
  SLL(8011C8D0, v0, v0, 3);
  ADDU(8011C8D4, v0, v0, s6);
  LWL(8011C8D8, v1, 3, v0);
  LWR(8011C8DC, v1, 0, v0);
  LWL(8011C8E0, t0, 7, v0);
  LWR(8011C8E4, t0, 4, v0);
  SWL(8011C8E8, v1, 3, s4);
  SWR(8011C8EC, v1, 0, s4);
  SWL(8011C8F0, t0, 7, s4);
  SWR(8011C8F4, t0, 4, s4);
  LHU(8011C8F8, v0, 11, s0);
  MOVE(8011C8FC, a2, s3);
  SLL(8011C900, v0, v0, 3);
  ADDU(8011C904, v0, v0, s6);
  LWL(8011C908, v1, 3, v0);
  LWR(8011C90C, v1, 0, v0);
  LWL(8011C910, t0, 7, v0);
  LWR(8011C914, t0, 4, v0);
  SWL(8011C918, v1, 3, s3);
  SWR(8011C91C, v1, 0, s3);
  SWL(8011C920, t0, 7, s3);
  SWR(8011C924, t0, 4, s3);
  LHU(8011C928, v0, 13, s0);
  MOVE(8011C92C, a3, s2);
  SLL(8011C930, v0, v0, 3);
  ADDU(8011C934, v0, v0, s6);
  LWL(8011C938, v1, 3, v0);
  LWR(8011C93C, v1, 0, v0);
  LWL(8011C940, t0, 7, v0);
  LWR(8011C944, t0, 4, v0);
  SWL(8011C948, v1, 3, s2);
  SWR(8011C94C, v1, 0, s2);
  SWL(8011C950, t0, 7, s2);
  SWR(8011C954, t0, 4, s2);
  ADDIU(8011C958, v0, s5, 16);
  SW(8011C95C, v0, 16, sp);
  ADDIU(8011C960, v0, s4, 16);
  SW(8011C964, v0, 20, sp);
  ADDIU(8011C968, v0, s3, 16);
  SW(8011C96C, v0, 24, sp);
  ADDIU(8011C970, v0, s2, 16);
  SW(8011C974, v0, 28, sp);
  ADDIU(8011C978, v0, sp, 48);
  SW(8011C97C, v0, 32, sp);
  ADDIU(8011C980, v0, sp, 52);
  SW(8011C984, v0, 36, sp);
  ADDIU(8011C988, v0, sp, 56);
  JAL(8011C98C, 8010D46C, SW(8011C990, v0, 40, sp));
XL_BLOCK(8011C994) // facing of corners 0-2: 0 or less skips the quad
  BLEZ(8011C994, v0, 8011CA28, ADDIU(8011C998, a0, s5, 20));
XL_BLOCK(8011C99C) // the screen depths
  ADDIU(8011C99C, a1, s4, 20);
  ADDIU(8011C9A0, a2, s3, 20);
  JAL(8011C9A4, 8010D44C, ADDIU(8011C9A8, a3, s2, 20));
XL_BLOCK(8011C9AC) // the record colour lit by the normal into the work area
  ADDIU(8011C9AC, a2, s1, 16);
  LW(8011C9B0, t0, 60, sp);
  LHU(8011C9B4, v0, 5, s0);
  LW(8011C9B8, t1, 64, sp);
  SLL(8011C9BC, v0, v0, 3);
  ADDU(8011C9C0, a0, t1, v0);
  JAL(8011C9C4, 8010BED0, ADDIU(8011C9C8, a1, t0, 4));
XL_BLOCK(8011C9CC) // ordering-table slot (unbounded), command byte, the flat quad level chain
  MOVE(8011C9CC, a0, fp);
  MOVE(8011C9D0, a1, s1);
  LW(8011C9D4, t0, 136, sp);
  LHU(8011C9D8, v0, 52, sp);
  LW(8011C9DC, v1, 8, t0);
  LW(8011C9E0, t0, 132, sp);
  SUBU(8011C9E4, v0, v0, v1);
  SRLV(8011C9E8, v0, v0, t0);
  LW(8011C9EC, t0, 136, sp);
  LW(8011C9F0, a3, 68, sp);
  LW(8011C9F4, v1, 4, t0);
  SLL(8011C9F8, v0, v0, 2);
  ADDU(8011C9FC, v1, v1, v0);
  LUI(8011CA00, v0, 0x801B);
  LBU(8011CA04, v0, -0x3244, v0);
  MOVE(8011CA08, a2, zero);
  SW(8011CA0C, v1, 20, s1);
  LBU(8011CA10, v1, 0, s0);
  SLL(8011CA14, v0, v0, 1);
  OR(8011CA18, v1, v1, v0);
  JAL(8011CA1C, 8010EB74, SB(8011CA20, v1, 19, s1));
XL_BLOCK(8011CA24) // the chain's packet pointer
  MOVE(8011CA24, fp, v0);
XL_BLOCK(8011CA28) // loop tail: the record start kept in the frame moves too
  LW(8011CA28, t0, 60, sp);
  ADDIU(8011CA2C, s7, s7, 1);
  ADDIU(8011CA30, t0, t0, 20);
  SW(8011CA34, t0, 60, sp);
  LW(8011CA38, v1, 128, sp);
  NOP(8011CA3C);
  SLTU(8011CA40, v0, s7, v1);
  BNE(8011CA44, v0, zero, 8011C898, ADDIU(8011CA48, s0, s0, 20));
XL_BLOCK(8011CA4C) // exit: the packet pointer
  MOVE(8011CA4C, v0, fp);
  LW(8011CA50, ra, 108, sp);
  LW(8011CA54, fp, 104, sp);
  LW(8011CA58, s7, 100, sp);
  LW(8011CA5C, s6, 96, sp);
  LW(8011CA60, s5, 92, sp);
  LW(8011CA64, s4, 88, sp);
  LW(8011CA68, s3, 84, sp);
  LW(8011CA6C, s2, 80, sp);
  LW(8011CA70, s1, 76, sp);
  LW(8011CA74, s0, 72, sp);
  JR(8011CA78, ra, ADDIU(8011CA7C, sp, sp, 112));
XL_END

// The same with the depth-cued light: the whole quad cued by corner 3.
XL_GAME_FN(8011CA8C, 30, (8011CB04, 1), (8011CB08, 63), (8011CC04, 2), (8011CC0C, 4), (8011CC1C, 9), (8011CC40, 22), (8011CC98, 1), (8011CC9C, 9), (8011CCC0, 13))
XL_BLOCK(8011CA8C) // the frame, the level-0 corner words, a count of 0 goes to the exit
  ADDIU(8011CA8C, sp, sp, -112);
  SW(8011CA90, s1, 76, sp);
  LW(8011CA94, s1, 140, sp);
  SW(8011CA98, s6, 96, sp);
  MOVE(8011CA9C, s6, a1);
  SW(8011CAA0, fp, 104, sp);
  MOVE(8011CAA4, fp, a3);
  SW(8011CAA8, ra, 108, sp);
  SW(8011CAAC, s7, 100, sp);
  SW(8011CAB0, s5, 92, sp);
  SW(8011CAB4, s4, 88, sp);
  SW(8011CAB8, s3, 84, sp);
  SW(8011CABC, s2, 80, sp);
  SW(8011CAC0, s0, 72, sp);
  SW(8011CAC4, a0, 60, sp);
  SW(8011CAC8, a2, 64, sp);
  ADDIU(8011CACC, s5, s1, 24);
  ADDIU(8011CAD0, s4, s1, 48);
  ADDIU(8011CAD4, s3, s1, 72);
  ADDIU(8011CAD8, s2, s1, 96);
  SW(8011CADC, s5, 240, s1);
  SW(8011CAE0, s4, 244, s1);
  SW(8011CAE4, s3, 248, s1);
  SW(8011CAE8, s2, 252, s1);
  ADDIU(8011CAEC, t0, s1, 120);
  SW(8011CAF0, t0, 68, sp);
  LW(8011CAF4, v0, 128, sp);
  NOP(8011CAF8);
  BEQ(8011CAFC, v0, zero, 8011CCC0, MOVE(8011CB00, s7, zero));
XL_BLOCK(8011CB04) // the record cursor
  ADDIU(8011CB04, s0, a0, 3);
XL_BLOCK(8011CB08) // loop head: the four corners copied, the transform
  LHU(8011CB08, v0, 7, s0);
  MOVE(8011CB0C, a0, s5);
  SLL(8011CB10, v0, v0, 3);
  ADDU(8011CB14, v0, v0, s6);
  LWL(8011CB18, v1, 3, v0);
  LWR(8011CB1C, v1, 0, v0);
  LWL(8011CB20, t0, 7, v0);
  LWR(8011CB24, t0, 4, v0);
  SWL(8011CB28, v1, 3, s5);
  SWR(8011CB2C, v1, 0, s5);
  SWL(8011CB30, t0, 7, s5);
  SWR(8011CB34, t0, 4, s5);
  LHU(8011CB38, v0, 9, s0);
  MOVE(8011CB3C, a1, s4);
  SLL(8011CB40, v0, v0, 3);
  ADDU(8011CB44, v0, v0, s6);
  LWL(8011CB48, v1, 3, v0);
  LWR(8011CB4C, v1, 0, v0);
  LWL(8011CB50, t0, 7, v0);
  LWR(8011CB54, t0, 4, v0);
  SWL(8011CB58, v1, 3, s4);
  SWR(8011CB5C, v1, 0, s4);
  SWL(8011CB60, t0, 7, s4);
  SWR(8011CB64, t0, 4, s4);
  LHU(8011CB68, v0, 11, s0);
  MOVE(8011CB6C, a2, s3);
  SLL(8011CB70, v0, v0, 3);
  ADDU(8011CB74, v0, v0, s6);
  LWL(8011CB78, v1, 3, v0);
  LWR(8011CB7C, v1, 0, v0);
  LWL(8011CB80, t0, 7, v0);
  LWR(8011CB84, t0, 4, v0);
  SWL(8011CB88, v1, 3, s3);
  SWR(8011CB8C, v1, 0, s3);
  SWL(8011CB90, t0, 7, s3);
  SWR(8011CB94, t0, 4, s3);
  LHU(8011CB98, v0, 13, s0);
  MOVE(8011CB9C, a3, s2);
  SLL(8011CBA0, v0, v0, 3);
  ADDU(8011CBA4, v0, v0, s6);
  LWL(8011CBA8, v1, 3, v0);
  LWR(8011CBAC, v1, 0, v0);
  LWL(8011CBB0, t0, 7, v0);
  LWR(8011CBB4, t0, 4, v0);
  SWL(8011CBB8, v1, 3, s2);
  SWR(8011CBBC, v1, 0, s2);
  SWL(8011CBC0, t0, 7, s2);
  SWR(8011CBC4, t0, 4, s2);
  ADDIU(8011CBC8, v0, s5, 16);
  SW(8011CBCC, v0, 16, sp);
  ADDIU(8011CBD0, v0, s4, 16);
  SW(8011CBD4, v0, 20, sp);
  ADDIU(8011CBD8, v0, s3, 16);
  SW(8011CBDC, v0, 24, sp);
  ADDIU(8011CBE0, v0, s2, 16);
  SW(8011CBE4, v0, 28, sp);
  ADDIU(8011CBE8, v0, sp, 48);
  SW(8011CBEC, v0, 32, sp);
  ADDIU(8011CBF0, v0, sp, 52);
  SW(8011CBF4, v0, 36, sp);
  ADDIU(8011CBF8, v0, sp, 56);
  JAL(8011CBFC, 8010D46C, SW(8011CC00, v0, 40, sp));
XL_BLOCK(8011CC04) // facing of corners 0-2: 0 or less skips the quad
  BLEZ(8011CC04, v0, 8011CC9C, ADDIU(8011CC08, a0, s5, 20));
XL_BLOCK(8011CC0C) // the screen depths
  ADDIU(8011CC0C, a1, s4, 20);
  ADDIU(8011CC10, a2, s3, 20);
  JAL(8011CC14, 8010D44C, ADDIU(8011CC18, a3, s2, 20));
XL_BLOCK(8011CC1C) // the record colour lit and cued by corner 3's factor into the work area
  ADDIU(8011CC1C, a3, s1, 16);
  LW(8011CC20, t0, 60, sp);
  LHU(8011CC24, v0, 5, s0);
  LW(8011CC28, t1, 64, sp);
  SLL(8011CC2C, v0, v0, 3);
  LW(8011CC30, a2, 48, sp);
  ADDU(8011CC34, a0, t1, v0);
  JAL(8011CC38, 8010BE64, ADDIU(8011CC3C, a1, t0, 4));
XL_BLOCK(8011CC40) // ordering-table slot (unbounded), command byte, the flat quad level chain
  MOVE(8011CC40, a0, fp);
  MOVE(8011CC44, a1, s1);
  LW(8011CC48, t0, 136, sp);
  LHU(8011CC4C, v0, 52, sp);
  LW(8011CC50, v1, 8, t0);
  LW(8011CC54, t0, 132, sp);
  SUBU(8011CC58, v0, v0, v1);
  SRLV(8011CC5C, v0, v0, t0);
  LW(8011CC60, t0, 136, sp);
  LW(8011CC64, a3, 68, sp);
  LW(8011CC68, v1, 4, t0);
  SLL(8011CC6C, v0, v0, 2);
  ADDU(8011CC70, v1, v1, v0);
  LUI(8011CC74, v0, 0x801B);
  LBU(8011CC78, v0, -0x3244, v0);
  MOVE(8011CC7C, a2, zero);
  SW(8011CC80, v1, 20, s1);
  LBU(8011CC84, v1, 0, s0);
  SLL(8011CC88, v0, v0, 1);
  OR(8011CC8C, v1, v1, v0);
  JAL(8011CC90, 8010EB74, SB(8011CC94, v1, 19, s1));
XL_BLOCK(8011CC98) // the chain's packet pointer
  MOVE(8011CC98, fp, v0);
XL_BLOCK(8011CC9C) // loop tail: the record start kept in the frame moves too
  LW(8011CC9C, t0, 60, sp);
  ADDIU(8011CCA0, s7, s7, 1);
  ADDIU(8011CCA4, t0, t0, 20);
  SW(8011CCA8, t0, 60, sp);
  LW(8011CCAC, v1, 128, sp);
  NOP(8011CCB0);
  SLTU(8011CCB4, v0, s7, v1);
  BNE(8011CCB8, v0, zero, 8011CB08, ADDIU(8011CCBC, s0, s0, 20));
XL_BLOCK(8011CCC0) // exit: the packet pointer
  MOVE(8011CCC0, v0, fp);
  LW(8011CCC4, ra, 108, sp);
  LW(8011CCC8, fp, 104, sp);
  LW(8011CCCC, s7, 100, sp);
  LW(8011CCD0, s6, 96, sp);
  LW(8011CCD4, s5, 92, sp);
  LW(8011CCD8, s4, 88, sp);
  LW(8011CCDC, s3, 84, sp);
  LW(8011CCE0, s2, 80, sp);
  LW(8011CCE4, s1, 76, sp);
  LW(8011CCE8, s0, 72, sp);
  JR(8011CCEC, ra, ADDIU(8011CCF0, sp, sp, 112));
XL_END
