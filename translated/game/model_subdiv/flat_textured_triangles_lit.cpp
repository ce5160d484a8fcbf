// The lit flat-textured triangle renderers of subdivided models. Bit 1 of
// a record's flag byte makes it two-sided: transformed with no facing test
// and lit by the math library; otherwise the lit helper tests and lights
// it. Either way the vertices, screen words, lit colours (base 0x24808080),
// depths, ordering-table entry, command byte, CLUT, page and texture words
// go to the work area, then the flat-textured level chain draws it.
#include "translated/kit/xl_kit.h"

// a0: records (24 bytes: flag +2, code +3, texture words +4..+12, normal
// +16, vertices +18..+22), a1: vertices, a2: normals, a3: p; sp+16: count
// (read at every tail), shift, header, work area. Frame words: +64 base
// colour, +68 OTZ, +72 flag, +76 IR0, +80 work area + 96, +84..+104 the
// call addresses formed once per call.
XL_GAME_FN(8011A90C, 30, (8011A984, 13), (8011A9B8, 41), (8011AA5C, 29), (8011AAD0, 2), (8011AAD8, 2), (8011AAE0, 12), (8011AB10, 14), (8011AB48, 2), (8011AB50, 2), (8011AB58, 35), (8011ABE4, 1), (8011ABE8, 5), (8011ABFC, 13))
XL_BLOCK(8011A90C) // the frame, the base colour, the level-0 corner words, a count of 0 goes to the exit
  ADDIU(8011A90C, sp, sp, -152);
  SW(8011A910, s7, 140, sp);
  MOVE(8011A914, s7, a1);
  SW(8011A918, fp, 144, sp);
  MOVE(8011A91C, fp, a2);
  SW(8011A920, s5, 132, sp);
  MOVE(8011A924, s5, a3);
  LUI(8011A928, v0, 0x2480);
  SW(8011A92C, s1, 116, sp);
  LW(8011A930, s1, 180, sp);
  ORI(8011A934, v0, v0, 0x8080);
  SW(8011A938, ra, 148, sp);
  SW(8011A93C, s6, 136, sp);
  SW(8011A940, s4, 128, sp);
  SW(8011A944, s3, 124, sp);
  SW(8011A948, s2, 120, sp);
  SW(8011A94C, s0, 112, sp);
  SW(8011A950, v0, 64, sp);
  ADDIU(8011A954, s2, s1, 24);
  ADDIU(8011A958, s4, s1, 48);
  ADDIU(8011A95C, s3, s1, 72);
  ADDIU(8011A960, t0, s1, 96);
  SW(8011A964, s2, 168, s1);
  SW(8011A968, s4, 172, s1);
  SW(8011A96C, s3, 176, s1);
  SW(8011A970, t0, 80, sp);
  LW(8011A974, t0, 168, sp);
  MOVE(8011A978, s6, zero);
  BEQ(8011A97C, t0, zero, 8011ABFC, NOP(8011A980));
XL_BLOCK(8011A984) // the call addresses kept in the frame, the record cursor
  ADDIU(8011A984, t0, s1, 64);
  SW(8011A988, t0, 84, sp);
  ADDIU(8011A98C, t0, s1, 88);
  SW(8011A990, t0, 88, sp);
  ADDIU(8011A994, t0, s1, 16);
  SW(8011A998, t0, 92, sp);
  ADDIU(8011A99C, t0, s1, 60);
  SW(8011A9A0, t0, 96, sp);
  ADDIU(8011A9A4, t0, s1, 84);
  SW(8011A9A8, t0, 100, sp);
  ADDIU(8011A9AC, t0, sp, 72);
  SW(8011A9B0, t0, 104, sp);
  ADDIU(8011A9B4, s0, a0, 12);
XL_BLOCK(8011A9B8) // loop head: the three vertices copied, bit 1 of the flag byte picks the path
  LHU(8011A9B8, v0, 6, s0);
  NOP(8011A9BC);
  SLL(8011A9C0, v0, v0, 3);
  ADDU(8011A9C4, v0, v0, s7);
  LWL(8011A9C8, v1, 3, v0);
  LWR(8011A9CC, v1, 0, v0);
  LWL(8011A9D0, a0, 7, v0);
  LWR(8011A9D4, a0, 4, v0);
  SWL(8011A9D8, v1, 3, s2);
  SWR(8011A9DC, v1, 0, s2);
  SWL(8011A9E0, a0, 7, s2);
  SWR(8011A9E4, a0, 4, s2);
  LHU(8011A9E8, v0, 8, s0);
  NOP(8011A9EC);
  SLL(8011A9F0, v0, v0, 3);
  ADDU(8011A9F4, v0, v0, s7);
  LWL(8011A9F8, v1, 3, v0);
  LWR(8011A9FC, v1, 0, v0);
  LWL(8011AA00, a0, 7, v0);
  LWR(8011AA04, a0, 4, v0);
  SWL(8011AA08, v1, 3, s4);
  SWR(8011AA0C, v1, 0, s4);
  SWL(8011AA10, a0, 7, s4);
  SWR(8011AA14, a0, 4, s4);
  LHU(8011AA18, v0, 10, s0);
  NOP(8011AA1C);
  SLL(8011AA20, v0, v0, 3);
  ADDU(8011AA24, v0, v0, s7);
  LWL(8011AA28, v1, 3, v0);
  LWR(8011AA2C, v1, 0, v0);
  LWL(8011AA30, a0, 7, v0);
  LWR(8011AA34, a0, 4, v0);
  SWL(8011AA38, v1, 3, s3);
  SWR(8011AA3C, v1, 0, s3);
  SWL(8011AA40, a0, 7, s3);
  SWR(8011AA44, a0, 4, s3);
  LBU(8011AA48, v0, -10, s0);
  NOP(8011AA4C);
  ANDI(8011AA50, v0, v0, 2);
  BNE(8011AA54, v0, zero, 8011AAE0, MOVE(8011AA58, a0, s2));
XL_BLOCK(8011AA5C) // one-sided: the lit helper with the face normal
  MOVE(8011AA5C, a1, s4);
  MOVE(8011AA60, a2, s3);
  LHU(8011AA64, a3, 4, s0);
  LW(8011AA68, v0, 84, sp);
  SLL(8011AA6C, a3, a3, 3);
  ADDU(8011AA70, a3, a3, fp);
  SW(8011AA74, a3, 16, sp);
  SW(8011AA78, v0, 32, sp);
  ADDIU(8011AA7C, v0, sp, 64);
  SW(8011AA80, v0, 24, sp);
  LW(8011AA84, v0, 88, sp);
  LHU(8011AA88, v1, 4, s0);
  SW(8011AA8C, v0, 36, sp);
  ADDIU(8011AA90, v0, s2, 16);
  SW(8011AA94, v0, 28, sp);
  LW(8011AA98, v0, 92, sp);
  LW(8011AA9C, t0, 96, sp);
  SW(8011AAA0, v0, 40, sp);
  ADDIU(8011AAA4, v0, sp, 68);
  SW(8011AAA8, v0, 52, sp);
  SW(8011AAAC, t0, 44, sp);
  LW(8011AAB0, t0, 100, sp);
  SLL(8011AAB4, v1, v1, 3);
  SW(8011AAB8, t0, 48, sp);
  LW(8011AABC, t0, 104, sp);
  ADDU(8011AAC0, v1, v1, fp);
  SW(8011AAC4, v1, 20, sp);
  JAL(8011AAC8, 8011A14C, SW(8011AACC, t0, 56, sp));
XL_BLOCK(8011AAD0) // facing: 0 or less skips the triangle
  BLEZ(8011AAD0, v0, 8011ABE8, ADDIU(8011AAD4, a0, s2, 20));
XL_BLOCK(8011AAD8) // front face: on to the depths
  J(8011AAD8, 8011AB50, ADDIU(8011AADC, a1, s4, 20));
XL_BLOCK(8011AAE0) // two-sided: transform only, no facing test
  MOVE(8011AAE0, a1, s4);
  LW(8011AAE4, v0, 84, sp);
  MOVE(8011AAE8, a2, s3);
  ADDIU(8011AAEC, a3, s2, 16);
  SW(8011AAF0, v0, 16, sp);
  LW(8011AAF4, v0, 88, sp);
  LW(8011AAF8, t0, 104, sp);
  SW(8011AAFC, v0, 20, sp);
  ADDIU(8011AB00, v0, sp, 76);
  SW(8011AB04, v0, 24, sp);
  JAL(8011AB08, 8011AC3C, SW(8011AB0C, t0, 28, sp));
XL_BLOCK(8011AB10) // the OTZ's low half, the face normal lit three times
  SH(8011AB10, v0, 68, sp);
  LHU(8011AB14, v0, 4, s0);
  LW(8011AB18, t0, 92, sp);
  SLL(8011AB1C, v0, v0, 3);
  ADDU(8011AB20, a0, v0, fp);
  SW(8011AB24, t0, 16, sp);
  LW(8011AB28, t0, 96, sp);
  MOVE(8011AB2C, a1, a0);
  SW(8011AB30, t0, 20, sp);
  LW(8011AB34, t0, 100, sp);
  MOVE(8011AB38, a2, a0);
  ADDIU(8011AB3C, a3, sp, 64);
  JAL(8011AB40, 8010BEF0, SW(8011AB44, t0, 24, sp));
XL_BLOCK(8011AB48) // the depth addresses
  ADDIU(8011AB48, a0, s2, 20);
  ADDIU(8011AB4C, a1, s4, 20);
XL_BLOCK(8011AB50) // the screen depths
  JAL(8011AB50, 8010CCFC, ADDIU(8011AB54, a2, s3, 20));
XL_BLOCK(8011AB58) // ordering-table slot (unbounded), command byte, CLUT, page, texture words, the flat-textured level chain
  LW(8011AB58, t0, 176, sp);
  LHU(8011AB5C, v0, 68, sp);
  LW(8011AB60, v1, 8, t0);
  LW(8011AB64, t0, 172, sp);
  SUBU(8011AB68, v0, v0, v1);
  SRLV(8011AB6C, v0, v0, t0);
  LW(8011AB70, t0, 176, sp);
  SLL(8011AB74, v0, v0, 2);
  LW(8011AB78, v1, 4, t0);
  NOP(8011AB7C);
  ADDU(8011AB80, v1, v1, v0);
  LUI(8011AB84, v0, 0x801B);
  LBU(8011AB88, v0, -0x3244, v0);
  SW(8011AB8C, v1, 20, s1);
  LBU(8011AB90, v1, -9, s0);
  SLL(8011AB94, v0, v0, 1);
  OR(8011AB98, v1, v1, v0);
  SB(8011AB9C, v1, 19, s1);
  LHU(8011ABA0, v0, -6, s0);
  NOP(8011ABA4);
  SH(8011ABA8, v0, 12, s1);
  LHU(8011ABAC, v0, -2, s0);
  NOP(8011ABB0);
  SH(8011ABB4, v0, 14, s1);
  LW(8011ABB8, v0, -8, s0);
  MOVE(8011ABBC, a0, s5);
  SW(8011ABC0, v0, 32, s1);
  LW(8011ABC4, v0, -4, s0);
  MOVE(8011ABC8, a1, s1);
  SW(8011ABCC, v0, 56, s1);
  LW(8011ABD0, a3, 80, sp);
  LW(8011ABD4, v0, 0, s0);
  MOVE(8011ABD8, a2, zero);
  JAL(8011ABDC, 8010DEC4, SW(8011ABE0, v0, 80, s1));
XL_BLOCK(8011ABE4) // the chain's packet pointer
  MOVE(8011ABE4, s5, v0);
XL_BLOCK(8011ABE8) // loop tail
  LW(8011ABE8, t0, 168, sp);
  ADDIU(8011ABEC, s6, s6, 1);
  SLTU(8011ABF0, v0, s6, t0);
  BNE(8011ABF4, v0, zero, 8011A9B8, ADDIU(8011ABF8, s0, s0, 24));
XL_BLOCK(8011ABFC) // exit: the packet pointer
  MOVE(8011ABFC, v0, s5);
  LW(8011AC00, ra, 148, sp);
  LW(8011AC04, fp, 144, sp);
  LW(8011AC08, s7, 140, sp);
  LW(8011AC0C, s6, 136, sp);
  LW(8011AC10, s5, 132, sp);
  LW(8011AC14, s4, 128, sp);
  LW(8011AC18, s3, 124, sp);
  LW(8011AC1C, s2, 120, sp);
  LW(8011AC20, s1, 116, sp);
  LW(8011AC24, s0, 112, sp);
  JR(8011AC28, ra, ADDIU(8011AC2C, sp, sp, 152));
XL_END

// The same with NCDT: the lit helper cues by its RTPT's IR0, the two-sided
// path hands the transform's IR0 word to the lighting routine.
XL_GAME_FN(8011AC9C, 30, (8011AD14, 13), (8011AD48, 41), (8011ADEC, 29), (8011AE60, 2), (8011AE68, 2), (8011AE70, 12), (8011AEA0, 16), (8011AEE0, 2), (8011AEE8, 2), (8011AEF0, 35), (8011AF7C, 1), (8011AF80, 5), (8011AF94, 13))
XL_BLOCK(8011AC9C) // the frame, the base colour, the level-0 corner words, a count of 0 goes to the exit
  ADDIU(8011AC9C, sp, sp, -152);
  SW(8011ACA0, s7, 140, sp);
  MOVE(8011ACA4, s7, a1);
  SW(8011ACA8, fp, 144, sp);
  MOVE(8011ACAC, fp, a2);
  SW(8011ACB0, s5, 132, sp);
  MOVE(8011ACB4, s5, a3);
  LUI(8011ACB8, v0, 0x2480);
  SW(8011ACBC, s1, 116, sp);
  LW(8011ACC0, s1, 180, sp);
  ORI(8011ACC4, v0, v0, 0x8080);
  SW(8011ACC8, ra, 148, sp);
  SW(8011ACCC, s6, 136, sp);
  SW(8011ACD0, s4, 128, sp);
  SW(8011ACD4, s3, 124, sp);
  SW(8011ACD8, s2, 120, sp);
  SW(8011ACDC, s0, 112, sp);
  SW(8011ACE0, v0, 64, sp);
  ADDIU(8011ACE4, s2, s1, 24);
  ADDIU(8011ACE8, s4, s1, 48);
  ADDIU(8011ACEC, s3, s1, 72);
  ADDIU(8011ACF0, t0, s1, 96);
  SW(8011ACF4, s2, 168, s1);
  SW(8011ACF8, s4, 172, s1);
  SW(8011ACFC, s3, 176, s1);
  SW(8011AD00, t0, 80, sp);
  LW(8011AD04, t0, 168, sp);
  MOVE(8011AD08, s6, zero);
  BEQ(8011AD0C, t0, zero, 8011AF94, NOP(8011AD10));
XL_BLOCK(8011AD14) // the call addresses kept in the frame, the record cursor
  ADDIU(8011AD14, t0, s1, 64);
  SW(8011AD18, t0, 84, sp);
  ADDIU(8011AD1C, t0, s1, 88);
  SW(8011AD20, t0, 88, sp);
  ADDIU(8011AD24, t0, s1, 16);
  SW(8011AD28, t0, 92, sp);
  ADDIU(8011AD2C, t0, s1, 60);
  SW(8011AD30, t0, 96, sp);
  ADDIU(8011AD34, t0, s1, 84);
  SW(8011AD38, t0, 100, sp);
  ADDIU(8011AD3C, t0, sp, 72);
  SW(8011AD40, t0, 104, sp);
  ADDIU(8011AD44, s0, a0, 12);
XL_BLOCK(8011AD48) // loop head: the three vertices copied, bit 1 of the flag byte picks the path
  LHU(8011AD48, v0, 6, s0);
  NOP(8011AD4C);
  SLL(8011AD50, v0, v0, 3);
  ADDU(8011AD54, v0, v0, s7);
  LWL(8011AD58, v1, 3, v0);
  LWR(8011AD5C, v1, 0, v0);
  LWL(8011AD60, a0, 7, v0);
  LWR(8011AD64, a0, 4, v0);
  SWL(8011AD68, v1, 3, s2);
  SWR(8011AD6C, v1, 0, s2);
  SWL(8011AD70, a0, 7, s2);
  SWR(8011AD74, a0, 4, s2);
  LHU(8011AD78, v0, 8, s0);
  NOP(8011AD7C);
  SLL(8011AD80, v0, v0, 3);
  ADDU(8011AD84, v0, v0, s7);
  LWL(8011AD88, v1, 3, v0);
  LWR(8011AD8C, v1, 0, v0);
  LWL(8011AD90, a0, 7, v0);
  LWR(8011AD94, a0, 4, v0);
  SWL(8011AD98, v1, 3, s4);
  SWR(8011AD9C, v1, 0, s4);
  SWL(8011ADA0, a0, 7, s4);
  SWR(8011ADA4, a0, 4, s4);
  LHU(8011ADA8, v0, 10, s0);
  NOP(8011ADAC);
  SLL(8011ADB0, v0, v0, 3);
  ADDU(8011ADB4, v0, v0, s7);
  LWL(8011ADB8, v1, 3, v0);
  LWR(8011ADBC, v1, 0, v0);
  LWL(8011ADC0, a0, 7, v0);
  LWR(8011ADC4, a0, 4, v0);
  SWL(8011ADC8, v1, 3, s3);
  SWR(8011ADCC, v1, 0, s3);
  SWL(8011ADD0, a0, 7, s3);
  SWR(8011ADD4, a0, 4, s3);
  LBU(8011ADD8, v0, -10, s0);
  NOP(8011ADDC);
  ANDI(8011ADE0, v0, v0, 2);
  BNE(8011ADE4, v0, zero, 8011AE70, MOVE(8011ADE8, a0, s2));
XL_BLOCK(8011ADEC) // one-sided: the lit helper with the face normal
  MOVE(8011ADEC, a1, s4);
  MOVE(8011ADF0, a2, s3);
  LHU(8011ADF4, a3, 4, s0);
  LW(8011ADF8, v0, 84, sp);
  SLL(8011ADFC, a3, a3, 3);
  ADDU(8011AE00, a3, a3, fp);
  SW(8011AE04, a3, 16, sp);
  SW(8011AE08, v0, 32, sp);
  ADDIU(8011AE0C, v0, sp, 64);
  SW(8011AE10, v0, 24, sp);
  LW(8011AE14, v0, 88, sp);
  LHU(8011AE18, v1, 4, s0);
  SW(8011AE1C, v0, 36, sp);
  ADDIU(8011AE20, v0, s2, 16);
  SW(8011AE24, v0, 28, sp);
  LW(8011AE28, v0, 92, sp);
  LW(8011AE2C, t0, 96, sp);
  SW(8011AE30, v0, 40, sp);
  ADDIU(8011AE34, v0, sp, 68);
  SW(8011AE38, v0, 52, sp);
  SW(8011AE3C, t0, 44, sp);
  LW(8011AE40, t0, 100, sp);
  SLL(8011AE44, v1, v1, 3);
  SW(8011AE48, t0, 48, sp);
  LW(8011AE4C, t0, 104, sp);
  ADDU(8011AE50, v1, v1, fp);
  SW(8011AE54, v1, 20, sp);
  JAL(8011AE58, 8011A45C, SW(8011AE5C, t0, 56, sp));
XL_BLOCK(8011AE60) // facing: 0 or less skips the triangle
  BLEZ(8011AE60, v0, 8011AF80, ADDIU(8011AE64, a0, s2, 20));
XL_BLOCK(8011AE68) // front face: on to the depths
  J(8011AE68, 8011AEE8, ADDIU(8011AE6C, a1, s4, 20));
XL_BLOCK(8011AE70) // two-sided: transform only, no facing test
  MOVE(8011AE70, a1, s4);
  LW(8011AE74, v0, 84, sp);
  MOVE(8011AE78, a2, s3);
  ADDIU(8011AE7C, a3, s2, 16);
  SW(8011AE80, v0, 16, sp);
  LW(8011AE84, v0, 88, sp);
  LW(8011AE88, t0, 104, sp);
  SW(8011AE8C, v0, 20, sp);
  ADDIU(8011AE90, v0, sp, 76);
  SW(8011AE94, v0, 24, sp);
  JAL(8011AE98, 8011AC3C, SW(8011AE9C, t0, 28, sp));
XL_BLOCK(8011AEA0) // the OTZ's low half, the face normal lit three times, cued by the transform's IR0
  SH(8011AEA0, v0, 68, sp);
  LW(8011AEA4, v1, 76, sp);
  LHU(8011AEA8, v0, 4, s0);
  LW(8011AEAC, t0, 92, sp);
  SLL(8011AEB0, v0, v0, 3);
  ADDU(8011AEB4, a0, v0, fp);
  SW(8011AEB8, t0, 20, sp);
  LW(8011AEBC, t0, 96, sp);
  MOVE(8011AEC0, a1, a0);
  SW(8011AEC4, t0, 24, sp);
  SW(8011AEC8, v1, 16, sp);
  LW(8011AECC, t0, 100, sp);
  MOVE(8011AED0, a2, a0);
  ADDIU(8011AED4, a3, sp, 64);
  JAL(8011AED8, 8010BE88, SW(8011AEDC, t0, 28, sp));
XL_BLOCK(8011AEE0) // the depth addresses
  ADDIU(8011AEE0, a0, s2, 20);
  ADDIU(8011AEE4, a1, s4, 20);
XL_BLOCK(8011AEE8) // the screen depths
  JAL(8011AEE8, 8010CCFC, ADDIU(8011AEEC, a2, s3, 20));
XL_BLOCK(8011AEF0) // ordering-table slot (unbounded), command byte, CLUT, page, texture words, the flat-textured level chain
  LW(8011AEF0, t0, 176, sp);
  LHU(8011AEF4, v0, 68, sp);
  LW(8011AEF8, v1, 8, t0);
  LW(8011AEFC, t0, 172, sp);
  SUBU(8011AF00, v0, v0, v1);
  SRLV(8011AF04, v0, v0, t0);
  LW(8011AF08, t0, 176, sp);
  SLL(8011AF0C, v0, v0, 2);
  LW(8011AF10, v1, 4, t0);
  NOP(8011AF14);
  ADDU(8011AF18, v1, v1, v0);
  LUI(8011AF1C, v0, 0x801B);
  LBU(8011AF20, v0, -0x3244, v0);
  SW(8011AF24, v1, 20, s1);
  LBU(8011AF28, v1, -9, s0);
  SLL(8011AF2C, v0, v0, 1);
  OR(8011AF30, v1, v1, v0);
  SB(8011AF34, v1, 19, s1);
  LHU(8011AF38, v0, -6, s0);
  NOP(8011AF3C);
  SH(8011AF40, v0, 12, s1);
  LHU(8011AF44, v0, -2, s0);
  NOP(8011AF48);
  SH(8011AF4C, v0, 14, s1);
  LW(8011AF50, v0, -8, s0);
  MOVE(8011AF54, a0, s5);
  SW(8011AF58, v0, 32, s1);
  LW(8011AF5C, v0, -4, s0);
  MOVE(8011AF60, a1, s1);
  SW(8011AF64, v0, 56, s1);
  LW(8011AF68, a3, 80, sp);
  LW(8011AF6C, v0, 0, s0);
  MOVE(8011AF70, a2, zero);
  JAL(8011AF74, 8010DEC4, SW(8011AF78, v0, 80, s1));
XL_BLOCK(8011AF7C) // the chain's packet pointer
  MOVE(8011AF7C, s5, v0);
XL_BLOCK(8011AF80) // loop tail
  LW(8011AF80, t0, 168, sp);
  ADDIU(8011AF84, s6, s6, 1);
  SLTU(8011AF88, v0, s6, t0);
  BNE(8011AF8C, v0, zero, 8011AD48, ADDIU(8011AF90, s0, s0, 24));
XL_BLOCK(8011AF94) // exit: the packet pointer
  MOVE(8011AF94, v0, s5);
  LW(8011AF98, ra, 148, sp);
  LW(8011AF9C, fp, 144, sp);
  LW(8011AFA0, s7, 140, sp);
  LW(8011AFA4, s6, 136, sp);
  LW(8011AFA8, s5, 132, sp);
  LW(8011AFAC, s4, 128, sp);
  LW(8011AFB0, s3, 124, sp);
  LW(8011AFB4, s2, 120, sp);
  LW(8011AFB8, s1, 116, sp);
  LW(8011AFBC, s0, 112, sp);
  JR(8011AFC0, ra, ADDIU(8011AFC4, sp, sp, 152));
XL_END
