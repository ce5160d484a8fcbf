// The lit gouraud textured quad renderers of subdivided models: each front
// face's corners, screen words, depths, four corner colours lit from the
// template 0x3C808080, ordering-table entry, command byte, clut, texture
// page and uv words go to the work area, then the gouraud textured quad
// level chain splits and draws it. Both keep the packet pointer and the
// template in the frame, the records done in fp.
#include "translated/kit/xl_kit.h"

// a0: records (36 bytes: code +3, uv words +4..+16 with the clut at +6 and
// the texture page at +10, normal and corner index pairs +20..+34; the
// cursor is record + 16), a1: vertices, a2: normals (s7), a3: p (kept at
// +64); sp+16: count (read at every tail), shift, header, work area. Frame
// words: +52 OTZ of the four corners, +56 flag, +60 template, +68 level 0,
// +72 the template's address. The code's bit 0 is cleared.
XL_GAME_FN(8011E5EC, 32, (8011E66C, 3), (8011E678, 63), (8011E774, 2), (8011E77C, 4), (8011E78C, 17), (8011E7D0, 6), (8011E7E8, 39), (8011E884, 1), (8011E888, 5), (8011E89C, 13))
XL_BLOCK(8011E5EC) // the frame, the template word, the level-0 corner words, a count of 0 goes to the exit
  ADDIU(8011E5EC, sp, sp, -120);
  SW(8011E5F0, s6, 104, sp);
  MOVE(8011E5F4, s6, a1);
  SW(8011E5F8, s7, 108, sp);
  MOVE(8011E5FC, s7, a2);
  SW(8011E600, s5, 100, sp);
  LW(8011E604, s5, 148, sp);
  SW(8011E608, ra, 116, sp);
  SW(8011E60C, fp, 112, sp);
  SW(8011E610, s4, 96, sp);
  SW(8011E614, s3, 92, sp);
  SW(8011E618, s2, 88, sp);
  SW(8011E61C, s1, 84, sp);
  SW(8011E620, s0, 80, sp);
  SW(8011E624, a3, 64, sp);
  LUI(8011E628, t0, 0x3C80);
  ORI(8011E62C, t0, t0, 0x8080);
  SW(8011E630, t0, 60, sp);
  ADDIU(8011E634, s4, s5, 24);
  ADDIU(8011E638, s3, s5, 48);
  ADDIU(8011E63C, s2, s5, 72);
  ADDIU(8011E640, s1, s5, 96);
  SW(8011E644, s4, 240, s5);
  SW(8011E648, s3, 244, s5);
  SW(8011E64C, s2, 248, s5);
  SW(8011E650, s1, 252, s5);
  ADDIU(8011E654, t0, s5, 120);
  SW(8011E658, t0, 68, sp);
  LW(8011E65C, v0, 136, sp);
  NOP(8011E660);
  BEQ(8011E664, v0, zero, 8011E89C, MOVE(8011E668, fp, zero));
XL_BLOCK(8011E66C) // the template's address, the record cursor
  ADDIU(8011E66C, t0, sp, 60);
  SW(8011E670, t0, 72, sp);
  ADDIU(8011E674, s0, a0, 16);
XL_BLOCK(8011E678) // loop head: the four corners copied, the transform
  LHU(8011E678, v0, 6, s0);
  MOVE(8011E67C, a0, s4);
  SLL(8011E680, v0, v0, 3);
  ADDU(8011E684, v0, v0, s6);
  LWL(8011E688, v1, 3, v0);
  LWR(8011E68C, v1, 0, v0);
  LWL(8011E690, t0, 7, v0);
  LWR(8011E694, t0, 4, v0);
  SWL(8011E698, v1, 3, s4);
  SWR(8011E69C, v1, 0, s4);
  SWL(8011E6A0, t0, 7, s4);
  SWR(8011E6A4, t0, 4, s4);
  LHU(8011E6A8, v0, 10, s0);
  MOVE(8011E6AC, a1, s3);
  SLL(8011E6B0, v0, v0, 3);
  ADDU(8011E6B4, v0, v0, s6);
  LWL(8011E6B8, v1, 3, v0);
  LWR(8011E6BC, v1, 0, v0);
  LWL(8011E6C0, t0, 7, v0);
  LWR(8011E6C4, t0, 4, v0);
  SWL(8011E6C8, v1, 3, s3);
  SWR(8011E6CC, v1, 0, s3);
  SWL(8011E6D0, t0, 7, s3);
  SWR(8011E6D4, t0, 4, s3);
  LHU(8011E6D8, v0, 14, s0);
  MOVE(8011E6DC, a2, s2);
  SLL(8011E6E0, v0, v0, 3);
  ADDU(8011E6E4, v0, v0, s6);
  LWL(8011E6E8, v1, 3, v0);
  LWR(8011E6EC, v1, 0, v0);
  LWL(8011E6F0, t0, 7, v0);
  LWR(8011E6F4, t0, 4, v0);
  SWL(8011E6F8, v1, 3, s2);
  SWR(8011E6FC, v1, 0, s2);
  SWL(8011E700, t0, 7, s2);
  SWR(8011E704, t0, 4, s2);
  LHU(8011E708, v0, 18, s0);
  MOVE(8011E70C, a3, s1);
  SLL(8011E710, v0, v0, 3);
  ADDU(8011E714, v0, v0, s6);
  LWL(8011E718, v1, 3, v0);
  LWR(8011E71C, v1, 0, v0);
  LWL(8011E720, t0, 7, v0);
  LWR(8011E724, t0, 4, v0);
  SWL(8011E728, v1, 3, s1);
  SWR(8011E72C, v1, 0, s1);
  SWL(8011E730, t0, 7, s1);
  SWR(8011E734, t0, 4, s1);
  ADDIU(8011E738, v0, s4, 16);
  SW(8011E73C, v0, 16, sp);
  ADDIU(8011E740, v0, s3, 16);
  SW(8011E744, v0, 20, sp);
  ADDIU(8011E748, v0, s2, 16);
  SW(8011E74C, v0, 24, sp);
  ADDIU(8011E750, v0, s1, 16);
  SW(8011E754, v0, 28, sp);
  ADDIU(8011E758, v0, sp, 48);
  SW(8011E75C, v0, 32, sp);
  ADDIU(8011E760, v0, sp, 52);
  SW(8011E764, v0, 36, sp);
  ADDIU(8011E768, v0, sp, 56);
  JAL(8011E76C, 8010D46C, SW(8011E770, v0, 40, sp));
XL_BLOCK(8011E774) // facing of corners 0-2: 0 or less skips the quad
  BLEZ(8011E774, v0, 8011E888, ADDIU(8011E778, a0, s4, 20));
XL_BLOCK(8011E77C) // the screen depths
  ADDIU(8011E77C, a1, s3, 20);
  ADDIU(8011E780, a2, s2, 20);
  JAL(8011E784, 8010D44C, ADDIU(8011E788, a3, s1, 20));
XL_BLOCK(8011E78C) // corners 0-2 lit from the template by their normals
  LHU(8011E78C, a0, 4, s0);
  LHU(8011E790, a1, 8, s0);
  LHU(8011E794, a2, 12, s0);
  LW(8011E798, a3, 72, sp);
  ADDIU(8011E79C, v0, s4, 12);
  SW(8011E7A0, v0, 16, sp);
  ADDIU(8011E7A4, v0, s3, 12);
  SW(8011E7A8, v0, 20, sp);
  ADDIU(8011E7AC, v0, s2, 12);
  SW(8011E7B0, v0, 24, sp);
  SLL(8011E7B4, a0, a0, 3);
  SLL(8011E7B8, a1, a1, 3);
  SLL(8011E7BC, a2, a2, 3);
  ADDU(8011E7C0, a0, a0, s7);
  ADDU(8011E7C4, a1, a1, s7);
  JAL(8011E7C8, 8010BEF0, ADDU(8011E7CC, a2, a2, s7));
XL_BLOCK(8011E7D0) // corner 3 lit by its normal
  LHU(8011E7D0, a0, 16, s0);
  LW(8011E7D4, a1, 72, sp);
  SLL(8011E7D8, a0, a0, 3);
  ADDU(8011E7DC, a0, a0, s7);
  JAL(8011E7E0, 8010BED0, ADDIU(8011E7E4, a2, s1, 12));
XL_BLOCK(8011E7E8) // ordering-table slot (unbounded), command byte with bit 0 cleared, clut, texture page, the four uv words, the level chain
  LW(8011E7E8, t0, 144, sp);
  LHU(8011E7EC, v0, 52, sp);
  LW(8011E7F0, v1, 8, t0);
  LW(8011E7F4, t2, 140, sp);
  LW(8011E7F8, t0, 144, sp);
  SUBU(8011E7FC, v0, v0, v1);
  SRLV(8011E800, v0, v0, t2);
  LW(8011E804, v1, 4, t0);
  SLL(8011E808, v0, v0, 2);
  ADDU(8011E80C, v1, v1, v0);
  SW(8011E810, v1, 20, s5);
  LBU(8011E814, v1, -13, s0);
  LUI(8011E818, t1, 0x801B);
  LBU(8011E81C, t1, -0x3244, t1);
  NOP(8011E820);
  SLL(8011E824, t1, t1, 1);
  OR(8011E828, v1, v1, t1);
  ANDI(8011E82C, v1, v1, 0xFE);
  SB(8011E830, v1, 19, s5);
  LHU(8011E834, v0, -10, s0);
  LHU(8011E838, v1, -6, s0);
  SH(8011E83C, v0, 12, s5);
  SH(8011E840, v1, 14, s5);
  LW(8011E844, v0, -12, s0);
  NOP(8011E848);
  SW(8011E84C, v0, 8, s4);
  LW(8011E850, v0, -8, s0);
  NOP(8011E854);
  SW(8011E858, v0, 8, s3);
  LW(8011E85C, v0, -4, s0);
  NOP(8011E860);
  SW(8011E864, v0, 8, s2);
  LW(8011E868, t2, 0, s0);
  LW(8011E86C, a0, 64, sp);
  MOVE(8011E870, a1, s5);
  MOVE(8011E874, a2, zero);
  LW(8011E878, a3, 68, sp);
  JAL(8011E87C, 8010FA64, SW(8011E880, t2, 8, s1));
XL_BLOCK(8011E884) // the chain's packet pointer, kept in the frame
  SW(8011E884, v0, 64, sp);
XL_BLOCK(8011E888) // loop tail
  LW(8011E888, v1, 136, sp);
  ADDIU(8011E88C, fp, fp, 1);
  SLTU(8011E890, v0, fp, v1);
  BNE(8011E894, v0, zero, 8011E678, ADDIU(8011E898, s0, s0, 36));
XL_BLOCK(8011E89C) // exit: the packet pointer
  LW(8011E89C, v0, 64, sp);
  LW(8011E8A0, ra, 116, sp);
  LW(8011E8A4, fp, 112, sp);
  LW(8011E8A8, s7, 108, sp);
  LW(8011E8AC, s6, 104, sp);
  LW(8011E8B0, s5, 100, sp);
  LW(8011E8B4, s4, 96, sp);
  LW(8011E8B8, s3, 92, sp);
  LW(8011E8BC, s2, 88, sp);
  LW(8011E8C0, s1, 84, sp);
  LW(8011E8C4, s0, 80, sp);
  JR(8011E8C8, ra, ADDIU(8011E8CC, sp, sp, 120));
XL_END

// Corners 0-2 through the per-vertex cued helper, corner 3 transformed on
// its own and lit with its own cue factor (+76); the slot comes from the
// three-corner depth at +68 and the code passes whole. Frame words: +64
// template (its address at +92), +72 flag (its address at +88), +80 p,
// +84 level 0.
XL_GAME_FN(8011E8DC, 32, (8011E95C, 5), (8011E970, 79), (8011EAAC, 2), (8011EAB4, 4), (8011EAC4, 5), (8011EAD8, 7), (8011EAF4, 38), (8011EB8C, 1), (8011EB90, 5), (8011EBA4, 13))
XL_BLOCK(8011E8DC) // the frame, the template word, the level-0 corner words, a count of 0 goes to the exit
  ADDIU(8011E8DC, sp, sp, -136);
  SW(8011E8E0, s6, 120, sp);
  MOVE(8011E8E4, s6, a1);
  SW(8011E8E8, s7, 124, sp);
  MOVE(8011E8EC, s7, a2);
  SW(8011E8F0, s5, 116, sp);
  LW(8011E8F4, s5, 164, sp);
  SW(8011E8F8, ra, 132, sp);
  SW(8011E8FC, fp, 128, sp);
  SW(8011E900, s4, 112, sp);
  SW(8011E904, s3, 108, sp);
  SW(8011E908, s2, 104, sp);
  SW(8011E90C, s1, 100, sp);
  SW(8011E910, s0, 96, sp);
  SW(8011E914, a3, 80, sp);
  LUI(8011E918, t0, 0x3C80);
  ORI(8011E91C, t0, t0, 0x8080);
  SW(8011E920, t0, 64, sp);
  ADDIU(8011E924, s4, s5, 24);
  ADDIU(8011E928, s3, s5, 48);
  ADDIU(8011E92C, s2, s5, 72);
  ADDIU(8011E930, s1, s5, 96);
  SW(8011E934, s4, 240, s5);
  SW(8011E938, s3, 244, s5);
  SW(8011E93C, s2, 248, s5);
  SW(8011E940, s1, 252, s5);
  ADDIU(8011E944, t0, s5, 120);
  SW(8011E948, t0, 84, sp);
  LW(8011E94C, v0, 152, sp);
  NOP(8011E950);
  BEQ(8011E954, v0, zero, 8011EBA4, MOVE(8011E958, fp, zero));
XL_BLOCK(8011E95C) // the template's and the flag word's addresses, the record cursor
  ADDIU(8011E95C, t0, sp, 64);
  SW(8011E960, t0, 92, sp);
  ADDIU(8011E964, t1, sp, 72);
  SW(8011E968, t1, 88, sp);
  ADDIU(8011E96C, s0, a0, 16);
XL_BLOCK(8011E970) // loop head: the four corners copied; corners 0-2 transformed, tested and lit with depth cueing
  LHU(8011E970, v0, 6, s0);
  MOVE(8011E974, a0, s4);
  SLL(8011E978, v0, v0, 3);
  ADDU(8011E97C, v0, v0, s6);
  LWL(8011E980, v1, 3, v0);
  LWR(8011E984, v1, 0, v0);
  LWL(8011E988, t0, 7, v0);
  LWR(8011E98C, t0, 4, v0);
  SWL(8011E990, v1, 3, s4);
  SWR(8011E994, v1, 0, s4);
  SWL(8011E998, t0, 7, s4);
  SWR(8011E99C, t0, 4, s4);
  LHU(8011E9A0, v0, 10, s0);
  MOVE(8011E9A4, a1, s3);
  SLL(8011E9A8, v0, v0, 3);
  ADDU(8011E9AC, v0, v0, s6);
  LWL(8011E9B0, v1, 3, v0);
  LWR(8011E9B4, v1, 0, v0);
  LWL(8011E9B8, t0, 7, v0);
  LWR(8011E9BC, t0, 4, v0);
  SWL(8011E9C0, v1, 3, s3);
  SWR(8011E9C4, v1, 0, s3);
  SWL(8011E9C8, t0, 7, s3);
  SWR(8011E9CC, t0, 4, s3);
  LHU(8011E9D0, v0, 14, s0);
  MOVE(8011E9D4, a2, s2);
  SLL(8011E9D8, v0, v0, 3);
  ADDU(8011E9DC, v0, v0, s6);
  LWL(8011E9E0, v1, 3, v0);
  LWR(8011E9E4, v1, 0, v0);
  LWL(8011E9E8, t0, 7, v0);
  LWR(8011E9EC, t0, 4, v0);
  SWL(8011E9F0, v1, 3, s2);
  SWR(8011E9F4, v1, 0, s2);
  SWL(8011E9F8, t0, 7, s2);
  SWR(8011E9FC, t0, 4, s2);
  LHU(8011EA00, v0, 18, s0);
  LHU(8011EA04, a3, 4, s0);
  SLL(8011EA08, v0, v0, 3);
  ADDU(8011EA0C, v0, v0, s6);
  LWL(8011EA10, v1, 3, v0);
  LWR(8011EA14, v1, 0, v0);
  LWL(8011EA18, t0, 7, v0);
  LWR(8011EA1C, t0, 4, v0);
  SWL(8011EA20, v1, 3, s1);
  SWR(8011EA24, v1, 0, s1);
  SWL(8011EA28, t0, 7, s1);
  SWR(8011EA2C, t0, 4, s1);
  LHU(8011EA30, v0, 8, s0);
  LHU(8011EA34, v1, 12, s0);
  SLL(8011EA38, a3, a3, 3);
  ADDU(8011EA3C, a3, a3, s7);
  SLL(8011EA40, v0, v0, 3);
  ADDU(8011EA44, v0, v0, s7);
  SW(8011EA48, v0, 16, sp);
  SLL(8011EA4C, v1, v1, 3);
  ADDU(8011EA50, v1, v1, s7);
  SW(8011EA54, v1, 20, sp);
  LW(8011EA58, t0, 92, sp);
  NOP(8011EA5C);
  SW(8011EA60, t0, 24, sp);
  ADDIU(8011EA64, v0, s4, 16);
  SW(8011EA68, v0, 28, sp);
  ADDIU(8011EA6C, v0, s3, 16);
  SW(8011EA70, v0, 32, sp);
  ADDIU(8011EA74, v0, s2, 16);
  SW(8011EA78, v0, 36, sp);
  ADDIU(8011EA7C, v0, s4, 12);
  SW(8011EA80, v0, 40, sp);
  ADDIU(8011EA84, v0, s3, 12);
  SW(8011EA88, v0, 44, sp);
  ADDIU(8011EA8C, v0, s2, 12);
  SW(8011EA90, v0, 48, sp);
  ADDIU(8011EA94, v0, sp, 68);
  SW(8011EA98, v0, 52, sp);
  LW(8011EA9C, t1, 88, sp);
  NOP(8011EAA0);
  JAL(8011EAA4, 8011B9AC, SW(8011EAA8, t1, 56, sp));
XL_BLOCK(8011EAAC) // facing of corners 0-2: 0 or less skips the quad
  BLEZ(8011EAAC, v0, 8011EB90, MOVE(8011EAB0, a0, s1));
XL_BLOCK(8011EAB4) // corner 3 transformed, its cue factor at +76
  LW(8011EAB4, a3, 88, sp);
  ADDIU(8011EAB8, a1, s1, 16);
  JAL(8011EABC, 8010C1BC, ADDIU(8011EAC0, a2, sp, 76));
XL_BLOCK(8011EAC4) // the screen depths
  ADDIU(8011EAC4, a0, s4, 20);
  ADDIU(8011EAC8, a1, s3, 20);
  ADDIU(8011EACC, a2, s2, 20);
  JAL(8011EAD0, 8010D44C, ADDIU(8011EAD4, a3, s1, 20));
XL_BLOCK(8011EAD8) // corner 3 lit from the template and cued by its own factor
  LHU(8011EAD8, a0, 16, s0);
  LW(8011EADC, a1, 92, sp);
  SLL(8011EAE0, a0, a0, 3);
  ADDU(8011EAE4, a0, a0, s7);
  LW(8011EAE8, a2, 76, sp);
  JAL(8011EAEC, 8010BE64, ADDIU(8011EAF0, a3, s1, 12));
XL_BLOCK(8011EAF4) // ordering-table slot from the three-corner depth (unbounded), command byte, clut, texture page, the four uv words, the level chain
  LW(8011EAF4, t0, 160, sp);
  LHU(8011EAF8, v0, 68, sp);
  LW(8011EAFC, v1, 8, t0);
  LW(8011EB00, t2, 156, sp);
  LW(8011EB04, t0, 160, sp);
  SUBU(8011EB08, v0, v0, v1);
  SRLV(8011EB0C, v0, v0, t2);
  LW(8011EB10, v1, 4, t0);
  SLL(8011EB14, v0, v0, 2);
  ADDU(8011EB18, v1, v1, v0);
  SW(8011EB1C, v1, 20, s5);
  LBU(8011EB20, v1, -13, s0);
  LUI(8011EB24, t1, 0x801B);
  LBU(8011EB28, t1, -0x3244, t1);
  NOP(8011EB2C);
  SLL(8011EB30, t1, t1, 1);
  OR(8011EB34, v1, v1, t1);
  SB(8011EB38, v1, 19, s5);
  LHU(8011EB3C, v0, -10, s0);
  LHU(8011EB40, v1, -6, s0);
  SH(8011EB44, v0, 12, s5);
  SH(8011EB48, v1, 14, s5);
  LW(8011EB4C, v0, -12, s0);
  NOP(8011EB50);
  SW(8011EB54, v0, 8, s4);
  LW(8011EB58, v0, -8, s0);
  NOP(8011EB5C);
  SW(8011EB60, v0, 8, s3);
  LW(8011EB64, v0, -4, s0);
  NOP(8011EB68);
  SW(8011EB6C, v0, 8, s2);
  LW(8011EB70, t2, 0, s0);
  LW(8011EB74, a0, 80, sp);
  MOVE(8011EB78, a1, s5);
  MOVE(8011EB7C, a2, zero);
  LW(8011EB80, a3, 84, sp);
  JAL(8011EB84, 8010FA64, SW(8011EB88, t2, 8, s1));
XL_BLOCK(8011EB8C) // the chain's packet pointer, kept in the frame
  SW(8011EB8C, v0, 80, sp);
XL_BLOCK(8011EB90) // loop tail
  LW(8011EB90, v1, 152, sp);
  ADDIU(8011EB94, fp, fp, 1);
  SLTU(8011EB98, v0, fp, v1);
  BNE(8011EB9C, v0, zero, 8011E970, ADDIU(8011EBA0, s0, s0, 36));
XL_BLOCK(8011EBA4) // exit: the packet pointer
  LW(8011EBA4, v0, 80, sp);
  LW(8011EBA8, ra, 132, sp);
  LW(8011EBAC, fp, 128, sp);
  LW(8011EBB0, s7, 124, sp);
  LW(8011EBB4, s6, 120, sp);
  LW(8011EBB8, s5, 116, sp);
  LW(8011EBBC, s4, 112, sp);
  LW(8011EBC0, s3, 108, sp);
  LW(8011EBC4, s2, 104, sp);
  LW(8011EBC8, s1, 100, sp);
  LW(8011EBCC, s0, 96, sp);
  JR(8011EBD0, ra, ADDIU(8011EBD4, sp, sp, 136));
XL_END
