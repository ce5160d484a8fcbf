// The players' contacts with the four stage records.
#include "translated/kit/xl_kit.h"

// What taking a stage record of kind a1 does to player a0: the take display,
// sound 5, and either the remaining value raised by the game's amount (kind
// 1, capped at 1000 only while it reads positive) or the player's counter,
// when the current element of its source list is above 0. Frame: 40 bytes,
// s0-s4 at +16 .. +32, ra +36.
XL_GAME_FN(800EFA48, 27, (800EFAB4, 3), (800EFAC0, 13), (800EFAF4, 4), (800EFB04, 8), (800EFB24, 7),
           (800EFB40, 8))
XL_BLOCK(800EFA48)
  ADDIU(800EFA48, sp, sp, -40);
  SW(800EFA4C, s0, 16, sp);
  SW(800EFA50, s1, 20, sp);
  SW(800EFA54, s2, 24, sp);
  SW(800EFA58, s3, 28, sp);
  SW(800EFA5C, s4, 32, sp);
  SW(800EFA60, ra, 36, sp);
  MOVE(800EFA64, s2, a0); // p
  MOVE(800EFA68, s4, a1); // kind
  SLL(800EFA6C, v0, s2, 1); // p * 2752
  ADDU(800EFA70, v0, v0, s2);
  SLL(800EFA74, v0, v0, 2);
  SUBU(800EFA78, v0, v0, s2);
  SLL(800EFA7C, v0, v0, 2);
  SUBU(800EFA80, v0, v0, s2);
  SLL(800EFA84, v0, v0, 6);
  LUI(800EFA88, v1, 0x8018);
  ADDIU(800EFA8C, v1, v1, -0x6A8);
  ADDU(800EFA90, s0, v0, v1); // the record
  LI(800EFA94, v0, 50);
  SH(800EFA98, v0, 1390, s0);
  SH(800EFA9C, s4, 1392, s0);
  LI(800EFAA0, a0, 5);
  LI(800EFAA4, a1, 60);
  LI(800EFAA8, a2, 127);
  JAL(800EFAAC, 800E40F8, LI(800EFAB0, a3, 127));
XL_BLOCK(800EFAB4)
  LI(800EFAB4, v0, 1);
  BNE(800EFAB8, s4, v0, 800EFB04, SLL(800EFABC, s1, s2, 3));
XL_BLOCK(800EFAC0) // kind 1: the remaining value
  LUI(800EFAC0, v0, 0x8018);
  ADDIU(800EFAC4, v0, v0, 0x4288);
  ADDU(800EFAC8, s1, s1, v0);
  LHU(800EFACC, v0, 0, s1);
  LHU(800EFAD0, v1, 352, gp);
  NOP(800EFAD4);
  ADDU(800EFAD8, v0, v0, v1);
  SH(800EFADC, v0, 0, s1);
  LH(800EFAE0, v0, 0, s1);
  NOP(800EFAE4);
  SLTI(800EFAE8, v0, v0, 1001);
  BNE(800EFAEC, v0, zero, 800EFB40, NOP(800EFAF0));
XL_BLOCK(800EFAF4)
  LI(800EFAF4, v0, 1000);
  SH(800EFAF8, v0, 0, s1);
  J(800EFAFC, 800EFB40, NOP(800EFB00));
XL_BLOCK(800EFB04) // any other kind: the counter, when the list element counts
  LH(800EFB04, v0, 2208, s0);
  NOP(800EFB08);
  SLL(800EFB0C, v0, v0, 1);
  ADDU(800EFB10, v0, s0, v0);
  LH(800EFB14, v0, 2210, v0);
  NOP(800EFB18);
  BLEZ(800EFB1C, v0, 800EFB40, SLL(800EFB20, s3, s2, 2));
XL_BLOCK(800EFB24)
  LUI(800EFB24, v0, 0x8014);
  ADDIU(800EFB28, v0, v0, -0x46F8);
  ADDU(800EFB2C, s3, s3, v0);
  LW(800EFB30, v0, 0, s3);
  NOP(800EFB34);
  ADDIU(800EFB38, v0, v0, 1);
  SW(800EFB3C, v0, 0, s3);
XL_BLOCK(800EFB40)
  LW(800EFB40, ra, 36, sp);
  LW(800EFB44, s4, 32, sp);
  LW(800EFB48, s3, 28, sp);
  LW(800EFB4C, s2, 24, sp);
  LW(800EFB50, s1, 20, sp);
  LW(800EFB54, s0, 16, sp);
  JR(800EFB58, ra, ADDIU(800EFB5C, sp, sp, 40));
XL_END

// Every player still in play (not out, not in ground state 2) against the
// active stage records, the count read again after each player: within 350
// of the record (its y shifted by 100) and moving towards it, the player
// takes it. A take switches the record off, takes the motion's projection
// off the impulse and applies the kind. Frame: 104 bytes, the difference
// +16, its squares +32, the motion copy +48, the projection +64, s0 (p), s1
// (the record), s2 (k), s3 (the stage record), s4 at +80 .. +96, ra +100.
XL_GAME_FN(800EFB60, 11, (800EFB8C, 2), (800EFB94, 4), (800EFBA4, 4), (800EFBB4, 2), (800EFBBC, 4),
           (800EFBCC, 19), (800EFC18, 6), (800EFC30, 3), (800EFC3C, 11), (800EFC68, 2), (800EFC70, 20),
           (800EFCC0, 1), (800EFCC4, 4), (800EFCD4, 6), (800EFCEC, 8))
XL_BLOCK(800EFB60)
  ADDIU(800EFB60, sp, sp, -104);
  SW(800EFB64, ra, 100, sp);
  SW(800EFB68, s4, 96, sp);
  SW(800EFB6C, s3, 92, sp);
  SW(800EFB70, s2, 88, sp);
  SW(800EFB74, s1, 84, sp);
  SW(800EFB78, s0, 80, sp);
  LH(800EFB7C, v0, 656, gp); // the player count
  NOP(800EFB80);
  BLEZ(800EFB84, v0, 800EFCEC, MOVE(800EFB88, s0, zero));
XL_BLOCK(800EFB8C)
  LUI(800EFB8C, s1, 0x8018);
  ADDIU(800EFB90, s1, s1, -0x6A8);
XL_BLOCK(800EFB94) // a player
  LW(800EFB94, v0, 8, s1);
  NOP(800EFB98);
  BNE(800EFB9C, v0, zero, 800EFCD4, LI(800EFBA0, v1, 2));
XL_BLOCK(800EFBA4)
  LH(800EFBA4, v0, 1506, s1);
  NOP(800EFBA8);
  BEQ(800EFBAC, v0, v1, 800EFCD4, MOVE(800EFBB0, s2, zero));
XL_BLOCK(800EFBB4)
  LUI(800EFBB4, s3, 0x8018);
  ADDIU(800EFBB8, s3, s3, 0x40B8);
XL_BLOCK(800EFBBC) // a stage record
  LH(800EFBBC, v0, 0, s3);
  NOP(800EFBC0);
  BEQ(800EFBC4, v0, zero, 800EFCC4, NOP(800EFBC8));
XL_BLOCK(800EFBCC)
  LW(800EFBCC, v0, 60, s3);
  LW(800EFBD0, v1, 532, s1);
  NOP(800EFBD4);
  SUBU(800EFBD8, v0, v0, v1);
  SW(800EFBDC, v0, 16, sp);
  LW(800EFBE0, v0, 64, s3);
  LW(800EFBE4, v1, 536, s1);
  NOP(800EFBE8);
  SUBU(800EFBEC, v0, v0, v1);
  ADDIU(800EFBF0, v0, v0, -100);
  SW(800EFBF4, v0, 20, sp);
  LW(800EFBF8, v0, 68, s3);
  LW(800EFBFC, v1, 540, s1);
  NOP(800EFC00);
  SUBU(800EFC04, v0, v0, v1);
  SW(800EFC08, v0, 24, sp);
  ADDIU(800EFC0C, a0, sp, 16);
  JAL(800EFC10, 8010C084, ADDIU(800EFC14, a1, sp, 32));
XL_BLOCK(800EFC18)
  LW(800EFC18, a0, 32, sp);
  LW(800EFC1C, v0, 36, sp);
  LW(800EFC20, v1, 40, sp);
  ADDU(800EFC24, a0, a0, v0);
  JAL(800EFC28, 8010B10C, ADDU(800EFC2C, a0, a0, v1));
XL_BLOCK(800EFC30)
  SLTI(800EFC30, v0, v0, 350);
  BEQ(800EFC34, v0, zero, 800EFCC4, ADDIU(800EFC38, a0, sp, 16));
XL_BLOCK(800EFC3C) // near: the motion along the difference
  LW(800EFC3C, v0, 1128, s1);
  LW(800EFC40, v1, 1132, s1);
  LW(800EFC44, t0, 1136, s1);
  LW(800EFC48, t1, 1140, s1);
  SW(800EFC4C, v0, 48, sp);
  SW(800EFC50, v1, 52, sp);
  SW(800EFC54, t0, 56, sp);
  SW(800EFC58, t1, 60, sp);
  ADDIU(800EFC5C, a1, sp, 48);
  JAL(800EFC60, 800F2108, ADDIU(800EFC64, a2, sp, 64));
XL_BLOCK(800EFC68)
  BLEZ(800EFC68, v0, 800EFCC4, LUI(800EFC6C, v0, 0x8000));
XL_BLOCK(800EFC70) // the take
  SW(800EFC70, v0, 4, s3);
  SW(800EFC74, v0, 20, s3);
  LW(800EFC78, v0, 1100, s1);
  LW(800EFC7C, v1, 64, sp);
  NOP(800EFC80);
  SUBU(800EFC84, v0, v0, v1);
  SW(800EFC88, v0, 1100, s1);
  LW(800EFC8C, v0, 1104, s1);
  LW(800EFC90, v1, 68, sp);
  NOP(800EFC94);
  SUBU(800EFC98, v0, v0, v1);
  SW(800EFC9C, v0, 1104, s1);
  LW(800EFCA0, v0, 1108, s1);
  LW(800EFCA4, v1, 72, sp);
  NOP(800EFCA8);
  SUBU(800EFCAC, v0, v0, v1);
  SW(800EFCB0, v0, 1108, s1);
  LH(800EFCB4, a1, 0, s3);
  JAL(800EFCB8, 800EFA48, MOVE(800EFCBC, a0, s0));
XL_BLOCK(800EFCC0)
  SH(800EFCC0, zero, 0, s3);
XL_BLOCK(800EFCC4)
  ADDIU(800EFCC4, s2, s2, 1);
  SLTI(800EFCC8, v0, s2, 4);
  BNE(800EFCCC, v0, zero, 800EFBBC, ADDIU(800EFCD0, s3, s3, 116));
XL_BLOCK(800EFCD4) // the next player while the count allows
  ADDIU(800EFCD4, s0, s0, 1);
  LH(800EFCD8, v0, 656, gp);
  ADDIU(800EFCDC, s1, s1, 2752);
  SLT(800EFCE0, v0, s0, v0);
  BNE(800EFCE4, v0, zero, 800EFB94, NOP(800EFCE8));
XL_BLOCK(800EFCEC)
  LW(800EFCEC, ra, 100, sp);
  LW(800EFCF0, s4, 96, sp);
  LW(800EFCF4, s3, 92, sp);
  LW(800EFCF8, s2, 88, sp);
  LW(800EFCFC, s1, 84, sp);
  LW(800EFD00, s0, 80, sp);
  JR(800EFD04, ra, ADDIU(800EFD08, sp, sp, 104));
XL_END

// The stage records' per-frame hook: nothing to do, it returns at once.
XL_GAME_FN(800EFD0C, 2)
XL_BLOCK(800EFD0C)
  JR(800EFD0C, ra, NOP(800EFD10));
XL_END
