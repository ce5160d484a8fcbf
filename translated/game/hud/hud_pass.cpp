// The per-player HUD pass: the health bar from the health, the frame
// counter, then the marks, icon row, gauge value and gauge-level sprite.
#include "translated/kit/xl_kit.h"

// Both players whatever the player count. Frame: 40 bytes, s0-s3 +16..,
// ra +32; s0 the player, s1 the records, s2 the bar sprite, s3 the counters.
XL_GAME_FN(800F3154, 13, (800F3188, 2), (800F3190, 3), (800F319C, 5), (800F31B0, 6), (800F31C8, 28),
           (800F3238, 2), (800F3240, 2), (800F3248, 2), (800F3250, 4), (800F3260, 7))
XL_BLOCK(800F3154)
  ADDIU(800F3154, sp, sp, -40);
  SW(800F3158, s3, 28, sp);
  LUI(800F315C, s3, 0x8018);
  ADDIU(800F3160, s3, s3, 0x4288); // the counters
  SW(800F3164, s2, 24, sp);
  LUI(800F3168, s2, 0x8014);
  ADDIU(800F316C, s2, s2, -0x4160); // the health bars
  SW(800F3170, s1, 20, sp);
  LUI(800F3174, s1, 0x8018);
  ADDIU(800F3178, s1, s1, -0x06A8); // the player records
  SW(800F317C, s0, 16, sp);
  MOVE(800F3180, s0, zero);
  SW(800F3184, ra, 32, sp);
XL_BLOCK(800F3188)
  JAL(800F3188, 800E3570, MOVE(800F318C, a0, s0));
XL_BLOCK(800F3190) // player 1 in game state 12 takes the wider bar
  LH(800F3190, v1, 0, s3); // the health
  BEQ(800F3194, v0, zero, 800F31B0, NOP(800F3198));
XL_BLOCK(800F319C)
  SLL(800F319C, v0, v1, 4);
  ADDU(800F31A0, v0, v0, v1);
  SLL(800F31A4, v0, v0, 2); // 68 * health
  J(800F31A8, 800F31C8, LI(800F31AC, a1, 88));
XL_BLOCK(800F31B0)
  SLL(800F31B0, v0, v1, 3);
  ADDU(800F31B4, v0, v0, v1);
  SLL(800F31B8, v0, v0, 2);
  ADDU(800F31BC, v0, v0, v1);
  SLL(800F31C0, v0, v0, 1); // 74 * health
  LI(800F31C4, a1, 80);
XL_BLOCK(800F31C8) // width = product / 1000; the bar ends at column base - 1
  LUI(800F31C8, v1, 0x1062);
  ORI(800F31CC, v1, v1, 0x4DD3);
  MULT(800F31D0, v0, v1);
  SRA(800F31D4, v0, v0, 31);
  MFHI(800F31D8, v1);
  SRA(800F31DC, v1, v1, 6);
  SUBU(800F31E0, v1, v1, v0);
  SH(800F31E4, v1, 8, s2);
  LBU(800F31E8, v0, 8, s2);
  NOP(800F31EC);
  SUBU(800F31F0, a1, a1, v0);
  SB(800F31F4, a1, 14, s2);
  ADDIU(800F31F8, s2, s2, 36);
  ADDIU(800F31FC, s3, s3, 8);
  SLL(800F3200, v0, s0, 1);
  ADDU(800F3204, v0, v0, s0);
  SLL(800F3208, v0, v0, 2);
  SUBU(800F320C, v0, v0, s0);
  SLL(800F3210, v0, v0, 2);
  SUBU(800F3214, v0, v0, s0);
  SLL(800F3218, v0, v0, 6); // player * 2752
  ADDU(800F321C, at, s1, v0);
  LHU(800F3220, v1, 0x054E, at); // the frame counter
  NOP(800F3224);
  ADDIU(800F3228, v1, v1, 1);
  SH(800F322C, v1, 0x054E, at);
  JAL(800F3230, 800F327C, MOVE(800F3234, a0, s0));
XL_BLOCK(800F3238)
  JAL(800F3238, 800F3878, MOVE(800F323C, a0, s0));
XL_BLOCK(800F3240)
  JAL(800F3240, 800F36D0, MOVE(800F3244, a0, s0));
XL_BLOCK(800F3248)
  JAL(800F3248, 800F29B4, MOVE(800F324C, a0, s0));
XL_BLOCK(800F3250)
  ADDIU(800F3250, s0, s0, 1);
  SLTI(800F3254, v0, s0, 2);
  BNE(800F3258, v0, zero, 800F3188, NOP(800F325C));
XL_BLOCK(800F3260)
  LW(800F3260, ra, 32, sp);
  LW(800F3264, s3, 28, sp);
  LW(800F3268, s2, 24, sp);
  LW(800F326C, s1, 20, sp);
  LW(800F3270, s0, 16, sp);
  JR(800F3274, ra, ADDIU(800F3278, sp, sp, 40));
XL_END
