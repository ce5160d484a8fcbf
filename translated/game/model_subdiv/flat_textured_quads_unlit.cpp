// The flat textured quad renderers without light calculation: the
// template colour (C) or the record's colour word (D) for the whole quad,
// then as the lit ones: corners, screen words, depths, ordering-table
// entry, command byte, clut, texture page and uv words, the level chain.
#include "translated/kit/xl_kit.h"

// The template word 0x2C808080 (kept at +60) copied whole; the normals are
// never read. Arguments as the lit ones; +64: level 0.
XL_GAME_FN(8011D6BC, 31, (8011D738, 1), (8011D73C, 63), (8011D838, 2), (8011D840, 4), (8011D850, 39), (8011D8EC, 1), (8011D8F0, 5), (8011D904, 13))
XL_BLOCK(8011D6BC) // the frame, the template word, the level-0 corner words, a count of 0 goes to the exit
  ADDIU(8011D6BC, sp, sp, -112);
  SW(8011D6C0, s6, 96, sp);
  MOVE(8011D6C4, s6, a1);
  SW(8011D6C8, fp, 104, sp);
  MOVE(8011D6CC, fp, a3);
  SW(8011D6D0, s1, 76, sp);
  LW(8011D6D4, s1, 140, sp);
  SW(8011D6D8, ra, 108, sp);
  SW(8011D6DC, s7, 100, sp);
  SW(8011D6E0, s5, 92, sp);
  SW(8011D6E4, s4, 88, sp);
  SW(8011D6E8, s3, 84, sp);
  SW(8011D6EC, s2, 80, sp);
  SW(8011D6F0, s0, 72, sp);
  LUI(8011D6F4, t0, 0x2C80);
  ORI(8011D6F8, t0, t0, 0x8080);
  SW(8011D6FC, t0, 60, sp);
  ADDIU(8011D700, s5, s1, 24);
  ADDIU(8011D704, s4, s1, 48);
  ADDIU(8011D708, s3, s1, 72);
  ADDIU(8011D70C, s2, s1, 96);
  SW(8011D710, s5, 240, s1);
  SW(8011D714, s4, 244, s1);
  SW(8011D718, s3, 248, s1);
  SW(8011D71C, s2, 252, s1);
  ADDIU(8011D720, t0, s1, 120);
  SW(8011D724, t0, 64, sp);
  LW(8011D728, v0, 128, sp);
  NOP(8011D72C);
  BEQ(8011D730, v0, zero, 8011D904, MOVE(8011D734, s7, zero));
XL_BLOCK(8011D738) // the record cursor
  ADDIU(8011D738, s0, a0, 16);
XL_BLOCK(8011D73C) // loop head: the four corners copied, the transform
  LHU(8011D73C, v0, 6, s0);
  MOVE(8011D740, a0, s5);
  SLL(8011D744, v0, v0, 3);
  ADDU(8011D748, v0, v0, s6);
  LWL(8011D74C, v1, 3, v0);
  LWR(8011D750, v1, 0, v0);
  LWL(8011D754, t0, 7, v0);
  LWR(8011D758, t0, 4, v0);
  SWL(8011D75C, v1, 3, s5);
  SWR(8011D760, v1, 0, s5);
  SWL(8011D764, t0, 7, s5);
  SWR(8011D768, t0, 4, s5);
  LHU(8011D76C, v0, 8, s0);
  MOVE(8011D770, a1, s4);
  SLL(8011D774, v0, v0, 3);
  ADDU(8011D778, v0, v0, s6);
  LWL(8011D77C, v1, 3, v0);
  LWR(8011D780, v1, 0, v0);
  LWL(8011D784, t0, 7, v0);
  LWR(8011D788, t0, 4, v0);
  SWL(8011D78C, v1, 3, s4);
  SWR(8011D790, v1, 0, s4);
  SWL(8011D794, t0, 7, s4);
  SWR(8011D798, t0, 4, s4);
  LHU(8011D79C, v0, 10, s0);
  MOVE(8011D7A0, a2, s3);
  SLL(8011D7A4, v0, v0, 3);
  ADDU(8011D7A8, v0, v0, s6);
  LWL(8011D7AC, v1, 3, v0);
  LWR(8011D7B0, v1, 0, v0);
  LWL(8011D7B4, t0, 7, v0);
  LWR(8011D7B8, t0, 4, v0);
  SWL(8011D7BC, v1, 3, s3);
  SWR(8011D7C0, v1, 0, s3);
  SWL(8011D7C4, t0, 7, s3);
  SWR(8011D7C8, t0, 4, s3);
  LHU(8011D7CC, v0, 12, s0);
  MOVE(8011D7D0, a3, s2);
  SLL(8011D7D4, v0, v0, 3);
  ADDU(8011D7D8, v0, v0, s6);
  LWL(8011D7DC, v1, 3, v0);
  LWR(8011D7E0, v1, 0, v0);
  LWL(8011D7E4, t0, 7, v0);
  LWR(8011D7E8, t0, 4, v0);
  SWL(8011D7EC, v1, 3, s2);
  SWR(8011D7F0, v1, 0, s2);
  SWL(8011D7F4, t0, 7, s2);
  SWR(8011D7F8, t0, 4, s2);
  ADDIU(8011D7FC, v0, s5, 16);
  SW(8011D800, v0, 16, sp);
  ADDIU(8011D804, v0, s4, 16);
  SW(8011D808, v0, 20, sp);
  ADDIU(8011D80C, v0, s3, 16);
  SW(8011D810, v0, 24, sp);
  ADDIU(8011D814, v0, s2, 16);
  SW(8011D818, v0, 28, sp);
  ADDIU(8011D81C, v0, sp, 48);
  SW(8011D820, v0, 32, sp);
  ADDIU(8011D824, v0, sp, 52);
  SW(8011D828, v0, 36, sp);
  ADDIU(8011D82C, v0, sp, 56);
  JAL(8011D830, 8010D46C, SW(8011D834, v0, 40, sp));
XL_BLOCK(8011D838) // facing of corners 0-2: 0 or less skips the quad
  BLEZ(8011D838, v0, 8011D8F0, ADDIU(8011D83C, a0, s5, 20));
XL_BLOCK(8011D840) // the screen depths
  ADDIU(8011D840, a1, s4, 20);
  ADDIU(8011D844, a2, s3, 20);
  JAL(8011D848, 8010D44C, ADDIU(8011D84C, a3, s2, 20));
XL_BLOCK(8011D850) // the template word, ordering-table slot (unbounded), command byte, clut, texture page, the four uv words, the level chain
  LW(8011D850, t2, 60, sp);
  LW(8011D854, t0, 136, sp);
  SW(8011D858, t2, 16, s1);
  LHU(8011D85C, v0, 52, sp);
  LW(8011D860, v1, 8, t0);
  LW(8011D864, t3, 132, sp);
  SUBU(8011D868, v0, v0, v1);
  SRLV(8011D86C, v0, v0, t3);
  LUI(8011D870, t1, 0x801B);
  LW(8011D874, v1, 4, t0);
  SLL(8011D878, v0, v0, 2);
  ADDU(8011D87C, v1, v1, v0);
  LBU(8011D880, t1, -0x3244, t1);
  SW(8011D884, v1, 20, s1);
  LBU(8011D888, v1, -13, s0);
  SLL(8011D88C, t1, t1, 1);
  OR(8011D890, v1, v1, t1);
  SB(8011D894, v1, 19, s1);
  LHU(8011D898, v0, -10, s0);
  LHU(8011D89C, v1, -6, s0);
  SH(8011D8A0, v0, 12, s1);
  SH(8011D8A4, v1, 14, s1);
  LW(8011D8A8, v0, -12, s0);
  NOP(8011D8AC);
  SW(8011D8B0, v0, 8, s5);
  LW(8011D8B4, v0, -8, s0);
  NOP(8011D8B8);
  SW(8011D8BC, v0, 8, s4);
  LW(8011D8C0, v0, -4, s0);
  NOP(8011D8C4);
  SW(8011D8C8, v0, 8, s3);
  LW(8011D8CC, v0, 0, s0);
  NOP(8011D8D0);
  SW(8011D8D4, v0, 8, s2);
  LW(8011D8D8, a3, 64, sp);
  MOVE(8011D8DC, a0, fp);
  MOVE(8011D8E0, a1, s1);
  JAL(8011D8E4, 8010EFF4, MOVE(8011D8E8, a2, zero));
XL_BLOCK(8011D8EC) // the chain's packet pointer
  MOVE(8011D8EC, fp, v0);
XL_BLOCK(8011D8F0) // loop tail
  LW(8011D8F0, v1, 128, sp);
  ADDIU(8011D8F4, s7, s7, 1);
  SLTU(8011D8F8, v0, s7, v1);
  BNE(8011D8FC, v0, zero, 8011D73C, ADDIU(8011D900, s0, s0, 32));
XL_BLOCK(8011D904) // exit: the packet pointer
  MOVE(8011D904, v0, fp);
  LW(8011D908, ra, 108, sp);
  LW(8011D90C, fp, 104, sp);
  LW(8011D910, s7, 100, sp);
  LW(8011D914, s6, 96, sp);
  LW(8011D918, s5, 92, sp);
  LW(8011D91C, s4, 88, sp);
  LW(8011D920, s3, 84, sp);
  LW(8011D924, s2, 80, sp);
  LW(8011D928, s1, 76, sp);
  LW(8011D92C, s0, 72, sp);
  JR(8011D930, ra, ADDIU(8011D934, sp, sp, 112));
XL_END

// Records with a colour word at +20 in place of the normal (corners
// +24..+30); the code's bit 0 is cleared. a0: records, a1: vertices, a2: p,
// a3: count (kept at +60); sp+16: shift, header, work area. +64: level 0.
XL_GAME_FN(8011D93C, 29, (8011D9B0, 1), (8011D9B4, 63), (8011DAB0, 2), (8011DAB8, 4), (8011DAC8, 42), (8011DB70, 1), (8011DB74, 5), (8011DB88, 13))
XL_BLOCK(8011D93C) // the frame, the level-0 corner words, a count of 0 goes to the exit
  ADDIU(8011D93C, sp, sp, -112);
  SW(8011D940, s6, 96, sp);
  MOVE(8011D944, s6, a1);
  SW(8011D948, fp, 104, sp);
  MOVE(8011D94C, fp, a2);
  SW(8011D950, s1, 76, sp);
  LW(8011D954, s1, 136, sp);
  SW(8011D958, ra, 108, sp);
  SW(8011D95C, s7, 100, sp);
  SW(8011D960, s5, 92, sp);
  SW(8011D964, s4, 88, sp);
  SW(8011D968, s3, 84, sp);
  SW(8011D96C, s2, 80, sp);
  SW(8011D970, s0, 72, sp);
  SW(8011D974, a3, 60, sp);
  ADDIU(8011D978, s5, s1, 24);
  ADDIU(8011D97C, s4, s1, 48);
  ADDIU(8011D980, s3, s1, 72);
  ADDIU(8011D984, s2, s1, 96);
  SW(8011D988, s5, 240, s1);
  SW(8011D98C, s4, 244, s1);
  SW(8011D990, s3, 248, s1);
  SW(8011D994, s2, 252, s1);
  ADDIU(8011D998, t0, s1, 120);
  SW(8011D99C, t0, 64, sp);
  LW(8011D9A0, v0, 60, sp);
  NOP(8011D9A4);
  BEQ(8011D9A8, v0, zero, 8011DB88, MOVE(8011D9AC, s7, zero));
XL_BLOCK(8011D9B0) // the record cursor
  ADDIU(8011D9B0, s0, a0, 16);
XL_BLOCK(8011D9B4) // loop head: the four corners copied, the transform
  LHU(8011D9B4, v0, 8, s0);
  MOVE(8011D9B8, a0, s5);
  SLL(8011D9BC, v0, v0, 3);
  ADDU(8011D9C0, v0, v0, s6);
  LWL(8011D9C4, v1, 3, v0);
  LWR(8011D9C8, v1, 0, v0);
  LWL(8011D9CC, t0, 7, v0);
  LWR(8011D9D0, t0, 4, v0);
  SWL(8011D9D4, v1, 3, s5);
  SWR(8011D9D8, v1, 0, s5);
  SWL(8011D9DC, t0, 7, s5);
  SWR(8011D9E0, t0, 4, s5);
  LHU(8011D9E4, v0, 10, s0);
  MOVE(8011D9E8, a1, s4);
  SLL(8011D9EC, v0, v0, 3);
  ADDU(8011D9F0, v0, v0, s6);
  LWL(8011D9F4, v1, 3, v0);
  LWR(8011D9F8, v1, 0, v0);
  LWL(8011D9FC, t0, 7, v0);
  LWR(8011DA00, t0, 4, v0);
  SWL(8011DA04, v1, 3, s4);
  SWR(8011DA08, v1, 0, s4);
  SWL(8011DA0C, t0, 7, s4);
  SWR(8011DA10, t0, 4, s4);
  LHU(8011DA14, v0, 12, s0);
  MOVE(8011DA18, a2, s3);
  SLL(8011DA1C, v0, v0, 3);
  ADDU(8011DA20, v0, v0, s6);
  LWL(8011DA24, v1, 3, v0);
  LWR(8011DA28, v1, 0, v0);
  LWL(8011DA2C, t0, 7, v0);
  LWR(8011DA30, t0, 4, v0);
  SWL(8011DA34, v1, 3, s3);
  SWR(8011DA38, v1, 0, s3);
  SWL(8011DA3C, t0, 7, s3);
  SWR(8011DA40, t0, 4, s3);
  LHU(8011DA44, v0, 14, s0);
  MOVE(8011DA48, a3, s2);
  SLL(8011DA4C, v0, v0, 3);
  ADDU(8011DA50, v0, v0, s6);
  LWL(8011DA54, v1, 3, v0);
  LWR(8011DA58, v1, 0, v0);
  LWL(8011DA5C, t0, 7, v0);
  LWR(8011DA60, t0, 4, v0);
  SWL(8011DA64, v1, 3, s2);
  SWR(8011DA68, v1, 0, s2);
  SWL(8011DA6C, t0, 7, s2);
  SWR(8011DA70, t0, 4, s2);
  ADDIU(8011DA74, v0, s5, 16);
  SW(8011DA78, v0, 16, sp);
  ADDIU(8011DA7C, v0, s4, 16);
  SW(8011DA80, v0, 20, sp);
  ADDIU(8011DA84, v0, s3, 16);
  SW(8011DA88, v0, 24, sp);
  ADDIU(8011DA8C, v0, s2, 16);
  SW(8011DA90, v0, 28, sp);
  ADDIU(8011DA94, v0, sp, 48);
  SW(8011DA98, v0, 32, sp);
  ADDIU(8011DA9C, v0, sp, 52);
  SW(8011DAA0, v0, 36, sp);
  ADDIU(8011DAA4, v0, sp, 56);
  JAL(8011DAA8, 8010D46C, SW(8011DAAC, v0, 40, sp));
XL_BLOCK(8011DAB0) // facing of corners 0-2: 0 or less skips the quad
  BLEZ(8011DAB0, v0, 8011DB74, ADDIU(8011DAB4, a0, s5, 20));
XL_BLOCK(8011DAB8) // the screen depths
  ADDIU(8011DAB8, a1, s4, 20);
  ADDIU(8011DABC, a2, s3, 20);
  JAL(8011DAC0, 8010D44C, ADDIU(8011DAC4, a3, s2, 20));
XL_BLOCK(8011DAC8) // ordering-table slot (unbounded), the record's colour word, command byte with bit 0 cleared, clut, texture page, the four uv words, the level chain
  LW(8011DAC8, t0, 132, sp);
  LHU(8011DACC, v0, 52, sp);
  LW(8011DAD0, v1, 8, t0);
  LW(8011DAD4, t3, 128, sp);
  SUBU(8011DAD8, v0, v0, v1);
  SRLV(8011DADC, v0, v0, t3);
  LW(8011DAE0, t0, 132, sp);
  LUI(8011DAE4, t1, 0x801B);
  LW(8011DAE8, v1, 4, t0);
  SLL(8011DAEC, v0, v0, 2);
  ADDU(8011DAF0, v1, v1, v0);
  LBU(8011DAF4, t1, -0x3244, t1);
  SW(8011DAF8, v1, 20, s1);
  LW(8011DAFC, t2, 4, s0);
  NOP(8011DB00);
  SW(8011DB04, t2, 16, s1);
  LBU(8011DB08, v1, -13, s0);
  SLL(8011DB0C, t1, t1, 1);
  ANDI(8011DB10, v1, v1, 0xFE);
  OR(8011DB14, v1, v1, t1);
  SB(8011DB18, v1, 19, s1);
  LHU(8011DB1C, v0, -10, s0);
  LHU(8011DB20, v1, -6, s0);
  SH(8011DB24, v0, 12, s1);
  SH(8011DB28, v1, 14, s1);
  LW(8011DB2C, v0, -12, s0);
  NOP(8011DB30);
  SW(8011DB34, v0, 8, s5);
  LW(8011DB38, v0, -8, s0);
  NOP(8011DB3C);
  SW(8011DB40, v0, 8, s4);
  LW(8011DB44, v0, -4, s0);
  NOP(8011DB48);
  SW(8011DB4C, v0, 8, s3);
  LW(8011DB50, v0, 0, s0);
  NOP(8011DB54);
  SW(8011DB58, v0, 8, s2);
  LW(8011DB5C, a3, 64, sp);
  MOVE(8011DB60, a0, fp);
  MOVE(8011DB64, a1, s1);
  JAL(8011DB68, 8010EFF4, MOVE(8011DB6C, a2, zero));
XL_BLOCK(8011DB70) // the chain's packet pointer
  MOVE(8011DB70, fp, v0);
XL_BLOCK(8011DB74) // loop tail
  LW(8011DB74, v1, 60, sp);
  ADDIU(8011DB78, s7, s7, 1);
  SLTU(8011DB7C, v0, s7, v1);
  BNE(8011DB80, v0, zero, 8011D9B4, ADDIU(8011DB84, s0, s0, 32));
XL_BLOCK(8011DB88) // exit: the packet pointer
  MOVE(8011DB88, v0, fp);
  LW(8011DB8C, ra, 108, sp);
  LW(8011DB90, fp, 104, sp);
  LW(8011DB94, s7, 100, sp);
  LW(8011DB98, s6, 96, sp);
  LW(8011DB9C, s5, 92, sp);
  LW(8011DBA0, s4, 88, sp);
  LW(8011DBA4, s3, 84, sp);
  LW(8011DBA8, s2, 80, sp);
  LW(8011DBAC, s1, 76, sp);
  LW(8011DBB0, s0, 72, sp);
  JR(8011DBB4, ra, ADDIU(8011DBB8, sp, sp, 112));
XL_END
