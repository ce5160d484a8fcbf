// The contact test of player 0 against the probe points along player 1's
// drive axis.
#include "translated/kit/xl_kit.h"

// Player 0 against the nine probe points along player 1's drive axis, pass
// i taking its probe offset from the case that word i of the game's table at
// 0x800E1CB4 names; the limit is 1000 for passes 0-6 and 600 for 7 and 8.
// Any contact pushes player 0 along its push angle turned by half a turn,
// once, and, while its hold-off is 0, runs the pair outcome (1, 0, 1) and
// sound 15; the random sound follows while player 0 has a remaining value
// and its sound hold-off is 0. Records 0 and 1 always, whatever the count.
// Frame: 152 bytes, the fifth argument +16, the difference +24, its squares
// +40, the probe offset +56, the turned offset +64, the matrix copy +80, s0
// (the pass), s1 (the table cursor), s2 (the contact flag), s3 (record 0),
// s4 (record 1), s5 (the limit), s6, fp, s7 (record 1's x, y, z) at +112 ..
// +144, ra +148.
XL_GAME_SWITCH_FN_SHARED(800EF74C, (800EF7B8, 800EF7C0, 800EF7C8, 800EF7D0, 800EF7D8, 800EF7E0, 800EF7E8, 800EF7F0, 800EF7F8),
                         (800EF79C, 800EF7A8), 20, (800EF79C, 3), (800EF7A8, 4), (800EF7B8, 2), (800EF7C0, 2), (800EF7C8, 2), (800EF7D0, 2), (800EF7D8, 2), (800EF7E0, 2), (800EF7E8, 2), (800EF7F0, 2), (800EF7F8, 1), (800EF7FC, 1), (800EF800, 4), (800EF810, 1), (800EF814, 9), (800EF838, 22), (800EF890, 6), (800EF8A8, 3), (800EF8B4, 1), (800EF8B8, 4), (800EF8C8, 2), (800EF8D0, 34), (800EF958, 4), (800EF968, 16), (800EF9A8, 3), (800EF9B4, 5), (800EF9C8, 5), (800EF9DC, 4), (800EF9EC, 11), (800EFA18, 12))
XL_BLOCK(800EF74C)
  ADDIU(800EF74C, sp, sp, -152);
  SW(800EF750, s0, 112, sp);
  SW(800EF754, s1, 116, sp);
  SW(800EF758, s2, 120, sp);
  SW(800EF75C, s3, 124, sp);
  SW(800EF760, s4, 128, sp);
  SW(800EF764, s5, 132, sp);
  SW(800EF768, s6, 136, sp);
  SW(800EF76C, s7, 140, sp);
  SW(800EF770, fp, 144, sp);
  SW(800EF774, ra, 148, sp);
  MOVE(800EF778, s2, zero);
  MOVE(800EF77C, s0, zero);
  LUI(800EF780, s1, 0x800E);
  ADDIU(800EF784, s1, s1, 0x1CB4);
  LUI(800EF788, s3, 0x8018);
  ADDIU(800EF78C, s3, s3, -0x6A8);
  ADDIU(800EF790, s4, s3, 2752);
  SH(800EF794, zero, 56, sp);
  SH(800EF798, zero, 58, sp);
XL_END
XL_ALIAS_BODY(800EF74C)
XL_BLOCK(800EF79C) // the probe offset of pass i, through the game's table
  SLTIU(800EF79C, v0, s0, 9);
  BEQ(800EF7A0, v0, zero, 800EF800, NOP(800EF7A4));
XL_BLOCK(800EF7A8)
  LW(800EF7A8, v0, 0, s1);
  NOP(800EF7AC);
  JR(800EF7B0, v0, NOP(800EF7B4));
XL_BLOCK(800EF7B8)
  J(800EF7B8, 800EF7FC, LI(800EF7BC, v0, -1600));
XL_BLOCK(800EF7C0)
  J(800EF7C0, 800EF7FC, LI(800EF7C4, v0, -1500));
XL_BLOCK(800EF7C8)
  J(800EF7C8, 800EF7FC, LI(800EF7CC, v0, -1000));
XL_BLOCK(800EF7D0)
  J(800EF7D0, 800EF7FC, LI(800EF7D4, v0, -500));
XL_BLOCK(800EF7D8)
  J(800EF7D8, 800EF800, SH(800EF7DC, zero, 60, sp));
XL_BLOCK(800EF7E0)
  J(800EF7E0, 800EF7FC, LI(800EF7E4, v0, 500));
XL_BLOCK(800EF7E8)
  J(800EF7E8, 800EF7FC, LI(800EF7EC, v0, 1000));
XL_BLOCK(800EF7F0)
  J(800EF7F0, 800EF7FC, LI(800EF7F4, v0, 1500));
XL_BLOCK(800EF7F8)
  LI(800EF7F8, v0, 1800);
XL_BLOCK(800EF7FC)
  SH(800EF7FC, v0, 60, sp);
XL_BLOCK(800EF800)
  LI(800EF800, s5, 1000);
  SLTIU(800EF804, v0, s0, 7);
  BNE(800EF808, v0, zero, 800EF814, NOP(800EF80C));
XL_BLOCK(800EF810)
  LI(800EF810, s5, 600);
XL_BLOCK(800EF814) // the probe offset turned by record 1's matrix
  LW(800EF814, s6, 1084, s4);
  LW(800EF818, fp, 1088, s4);
  LW(800EF81C, s7, 1092, s4);
  ADDIU(800EF820, a0, s4, 512);
  ADDIU(800EF824, a1, sp, 56);
  NOP(800EF828);
  NOP(800EF82C);
  JAL(800EF830, 8010B9FC, ADDIU(800EF834, a2, sp, 64));
XL_BLOCK(800EF838) // from record 0 to the probe point, no offset in y
  LW(800EF838, v0, 64, sp);
  LW(800EF83C, v1, 1084, s3);
  ADDU(800EF840, v0, s6, v0);
  SUBU(800EF844, v0, v0, v1);
  SW(800EF848, v0, 24, sp);
  LW(800EF84C, v1, 1088, s3);
  NOP(800EF850);
  SUBU(800EF854, v0, fp, v1);
  SW(800EF858, v0, 28, sp);
  LW(800EF85C, v0, 72, sp);
  LW(800EF860, v1, 1092, s3);
  ADDU(800EF864, v0, s7, v0);
  SUBU(800EF868, v0, v0, v1);
  SW(800EF86C, v0, 32, sp);
  ADDIU(800EF870, a0, sp, 24);
  NOP(800EF874);
  NOP(800EF878);
  NOP(800EF87C);
  NOP(800EF880);
  NOP(800EF884);
  JAL(800EF888, 8010C084, ADDIU(800EF88C, a1, sp, 40));
XL_BLOCK(800EF890)
  LW(800EF890, a0, 40, sp);
  LW(800EF894, v0, 44, sp);
  LW(800EF898, v1, 48, sp);
  ADDU(800EF89C, a0, a0, v0);
  JAL(800EF8A0, 8010B10C, ADDU(800EF8A4, a0, a0, v1));
XL_BLOCK(800EF8A8)
  SLT(800EF8A8, v0, v0, s5);
  BEQ(800EF8AC, v0, zero, 800EF8B8, NOP(800EF8B0));
XL_BLOCK(800EF8B4)
  LI(800EF8B4, s2, 1);
XL_BLOCK(800EF8B8) // every pass runs, contact or not
  ADDIU(800EF8B8, s0, s0, 1);
  SLTI(800EF8BC, v0, s0, 9);
  BNE(800EF8C0, v0, zero, 800EF79C, ADDIU(800EF8C4, s1, s1, 4));
XL_BLOCK(800EF8C8)
  BEQ(800EF8C8, s2, zero, 800EFA18, NOP(800EF8CC));
XL_BLOCK(800EF8D0) // along the push angle plus half a turn
  LI(800EF8D0, v0, 1000);
  SH(800EF8D4, v0, 60, sp);
  LUI(800EF8D8, v1, 0x801B);
  ADDIU(800EF8DC, v1, v1, -0x32C8);
  LW(800EF8E0, v0, 0, v1);
  NOP(800EF8E4);
  SW(800EF8E8, v0, 80, sp);
  LW(800EF8EC, v0, 4, v1);
  NOP(800EF8F0);
  SW(800EF8F4, v0, 84, sp);
  LW(800EF8F8, v0, 8, v1);
  NOP(800EF8FC);
  SW(800EF900, v0, 88, sp);
  LW(800EF904, v0, 12, v1);
  NOP(800EF908);
  SW(800EF90C, v0, 92, sp);
  LW(800EF910, v0, 16, v1);
  NOP(800EF914);
  SW(800EF918, v0, 96, sp);
  LW(800EF91C, v0, 20, v1);
  NOP(800EF920);
  SW(800EF924, v0, 100, sp);
  LW(800EF928, v0, 24, v1);
  NOP(800EF92C);
  SW(800EF930, v0, 104, sp);
  LW(800EF934, v0, 28, v1);
  NOP(800EF938);
  SW(800EF93C, v0, 108, sp);
  LH(800EF940, a0, 1208, s3);
  NOP(800EF944);
  ADDIU(800EF948, a0, a0, 2048);
  NOP(800EF94C);
  JAL(800EF950, 8010C65C, ADDIU(800EF954, a1, sp, 80));
XL_BLOCK(800EF958)
  ADDIU(800EF958, a0, sp, 80);
  ADDIU(800EF95C, a1, sp, 56);
  JAL(800EF960, 8010B9FC, ADDIU(800EF964, a2, sp, 64));
XL_BLOCK(800EF968)
  LW(800EF968, v0, 64, sp);
  LW(800EF96C, v1, 1128, s3);
  SLL(800EF970, a0, v0, 2);
  ADDU(800EF974, a0, a0, v0);
  ADDU(800EF978, v1, v1, a0);
  SW(800EF97C, v1, 1128, s3);
  LW(800EF980, v0, 72, sp);
  LW(800EF984, v1, 1136, s3);
  SLL(800EF988, a0, v0, 2);
  ADDU(800EF98C, a0, a0, v0);
  ADDU(800EF990, v1, v1, a0);
  SW(800EF994, v1, 1136, s3);
  LH(800EF998, v0, 1326, s3);
  NOP(800EF99C);
  BNE(800EF9A0, v0, zero, 800EF9C8, LI(800EF9A4, a0, 1));
XL_BLOCK(800EF9A8)
  MOVE(800EF9A8, a1, zero);
  JAL(800EF9AC, 800EE3C8, LI(800EF9B0, a2, 1));
XL_BLOCK(800EF9B4)
  LI(800EF9B4, a0, 15);
  LI(800EF9B8, a1, 60);
  LI(800EF9BC, a2, 127);
  JAL(800EF9C0, 800E40F8, LI(800EF9C4, a3, 127));
XL_BLOCK(800EF9C8) // player 0's remaining value and sound hold-off
  LUI(800EF9C8, v0, 0x8018);
  LH(800EF9CC, v0, 0x4288, v0);
  NOP(800EF9D0);
  BEQ(800EF9D4, v0, zero, 800EFA18, NOP(800EF9D8));
XL_BLOCK(800EF9DC)
  LH(800EF9DC, v0, 1438, s3);
  NOP(800EF9E0);
  BNE(800EF9E4, v0, zero, 800EFA18, LI(800EF9E8, v0, 100));
XL_BLOCK(800EF9EC)
  SH(800EF9EC, v0, 1438, s3);
  LI(800EF9F0, v0, 127);
  SW(800EF9F4, v0, 16, sp);
  MOVE(800EF9F8, a0, zero);
  LI(800EF9FC, a1, 118);
  LI(800EFA00, a2, 60);
  NOP(800EFA04);
  NOP(800EFA08);
  NOP(800EFA0C);
  JAL(800EFA10, 800E425C, LI(800EFA14, a3, 127));
XL_BLOCK(800EFA18)
  LW(800EFA18, ra, 148, sp);
  LW(800EFA1C, fp, 144, sp);
  LW(800EFA20, s7, 140, sp);
  LW(800EFA24, s6, 136, sp);
  LW(800EFA28, s5, 132, sp);
  LW(800EFA2C, s4, 128, sp);
  LW(800EFA30, s3, 124, sp);
  LW(800EFA34, s2, 120, sp);
  LW(800EFA38, s1, 116, sp);
  LW(800EFA3C, s0, 112, sp);
  JR(800EFA40, ra, ADDIU(800EFA44, sp, sp, 152));
XL_END
