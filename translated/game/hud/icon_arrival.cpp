// Arriving icons: the queue and the four-frame arrival at the end of the
// player's icon row.
#include "translated/kit/xl_kit.h"

// a0: player, a1: icons to queue (low 16 bits added) while play runs.
// Frame: 32 bytes, s0 +16, s1 +20, ra +24.
XL_GAME_FN(800F33D8, 7, (800F33F4, 2), (800F33FC, 7), (800F3418, 5))
XL_BLOCK(800F33D8)
  ADDIU(800F33D8, sp, sp, -32);
  SW(800F33DC, s0, 16, sp);
  MOVE(800F33E0, s0, a0);
  SW(800F33E4, s1, 20, sp);
  SW(800F33E8, ra, 24, sp);
  JAL(800F33EC, 800E6850, MOVE(800F33F0, s1, a1));
XL_BLOCK(800F33F4)
  BNE(800F33F4, v0, zero, 800F3418, NOP(800F33F8));
XL_BLOCK(800F33FC)
  SLL(800F33FC, v0, s0, 1);
  LUI(800F3400, at, 0x8014);
  ADDU(800F3404, at, at, v0);
  LHU(800F3408, v1, -0x4500, at); // icons still to arrive
  NOP(800F340C);
  ADDU(800F3410, v1, v1, s1);
  SH(800F3414, v1, -0x4500, at);
XL_BLOCK(800F3418)
  LW(800F3418, ra, 24, sp);
  LW(800F341C, s1, 20, sp);
  LW(800F3420, s0, 16, sp);
  JR(800F3424, ra, ADDIU(800F3428, sp, sp, 32));
XL_END

// a0: player. While play runs, one step of the arrival: shown at 84 with
// sound 52, two slides towards 7(n + 1), then landed (the landed count at
// most 10, the gauge timer cleared); the sprite placed on every call.
// Frame: 24 bytes, s0 +16, ra +20.
XL_GAME_FN(800F342C, 5, (800F3440, 2), (800F3448, 7), (800F3464, 2), (800F346C, 2), (800F3474, 2),
           (800F347C, 14), (800F34B4, 18), (800F34FC, 2), (800F3504, 19), (800F3550, 2), (800F3558, 10),
           (800F3580, 14), (800F35B8, 14), (800F35F0, 21), (800F3644, 16), (800F3684, 2), (800F368C, 3),
           (800F3698, 3), (800F36A4, 2), (800F36AC, 3), (800F36B8, 2), (800F36C0, 4))
XL_BLOCK(800F342C)
  ADDIU(800F342C, sp, sp, -24);
  SW(800F3430, s0, 16, sp);
  SW(800F3434, ra, 20, sp);
  JAL(800F3438, 800E6850, MOVE(800F343C, s0, a0));
XL_BLOCK(800F3440)
  BNE(800F3440, v0, zero, 800F36C0, NOP(800F3444));
XL_BLOCK(800F3448) // by the arrival state; 4 and up and negative states only place
  SLL(800F3448, v0, s0, 1);
  LUI(800F344C, at, 0x8014);
  ADDU(800F3450, at, at, v0);
  LH(800F3454, v1, -0x46E8, at);
  LI(800F3458, v0, 1);
  BEQ(800F345C, v1, v0, 800F3580, LI(800F3460, v0, 2));
XL_BLOCK(800F3464)
  BEQ(800F3464, v1, v0, 800F35B8, LI(800F3468, v0, 3));
XL_BLOCK(800F346C)
  BEQ(800F346C, v1, v0, 800F3504, NOP(800F3470));
XL_BLOCK(800F3474)
  BNE(800F3474, v1, zero, 800F3644, NOP(800F3478));
XL_BLOCK(800F347C) // idle: hidden, or a new arrival at 84 with sound 52
  SLL(800F347C, v0, s0, 3);
  ADDU(800F3480, v0, v0, s0);
  SLL(800F3484, v0, v0, 2);
  LUI(800F3488, at, 0x8014);
  ADDU(800F348C, at, at, v0);
  LUI(800F3490, v1, 0x8000);
  SW(800F3494, v1, -0x3F58, at); // the arrival sprite
  SLL(800F3498, v0, s0, 1);
  LUI(800F349C, at, 0x8014);
  ADDU(800F34A0, at, at, v0);
  LH(800F34A4, v1, -0x4500, at); // icons still to arrive
  NOP(800F34A8);
  BEQ(800F34AC, v1, zero, 800F3644, NOP(800F34B0));
XL_BLOCK(800F34B4)
  SLL(800F34B4, v0, s0, 3);
  ADDU(800F34B8, v0, v0, s0);
  SLL(800F34BC, v0, v0, 2);
  LUI(800F34C0, at, 0x8014);
  ADDU(800F34C4, at, at, v0);
  SW(800F34C8, zero, -0x3F58, at);
  SLL(800F34CC, v0, s0, 1);
  LUI(800F34D0, at, 0x8014);
  ADDU(800F34D4, at, at, v0);
  LI(800F34D8, v1, 84);
  SH(800F34DC, v1, -0x46C4, at); // the position
  LI(800F34E0, v1, 1);
  SH(800F34E4, v1, -0x46E8, at);
  LI(800F34E8, a0, 52);
  LI(800F34EC, a1, 60);
  LI(800F34F0, a2, 127);
  JAL(800F34F4, 800E40F8, LI(800F34F8, a3, 127));
XL_BLOCK(800F34FC)
  J(800F34FC, 800F3644, NOP(800F3500));
XL_BLOCK(800F3504) // landing: one off the queue, one more landed (at most 10)
  SLL(800F3504, v0, s0, 1);
  LUI(800F3508, at, 0x8014);
  ADDU(800F350C, at, at, v0);
  LHU(800F3510, v1, -0x4500, at);
  NOP(800F3514);
  ADDIU(800F3518, v1, v1, -1);
  SH(800F351C, v1, -0x4500, at);
  SLL(800F3520, v0, s0, 3);
  LUI(800F3524, at, 0x8018);
  ADDU(800F3528, at, at, v0);
  LHU(800F352C, v1, 0x428A, at); // the landed count
  NOP(800F3530);
  ADDIU(800F3534, v1, v1, 1);
  SH(800F3538, v1, 0x428A, at);
  SLL(800F353C, v1, v1, 16);
  SRA(800F3540, v1, v1, 16);
  SLTI(800F3544, v1, v1, 10);
  BNE(800F3548, v1, zero, 800F3558, NOP(800F354C));
XL_BLOCK(800F3550)
  LI(800F3550, v1, 10);
  SH(800F3554, v1, 0x428A, at);
XL_BLOCK(800F3558)
  SLL(800F3558, v0, s0, 2);
  LUI(800F355C, at, 0x8014);
  ADDU(800F3560, at, at, v0);
  SW(800F3564, zero, -0x4798, at); // the gauge timer
  SLL(800F3568, v0, s0, 1);
  LUI(800F356C, at, 0x8014);
  ADDU(800F3570, at, at, v0);
  SH(800F3574, zero, -0x46E8, at);
  J(800F3578, 800F3644, NOP(800F357C));
XL_BLOCK(800F3580) // d = (84 - 7n) / 2
  SLL(800F3580, v0, s0, 2);
  LUI(800F3584, at, 0x8014);
  ADDU(800F3588, at, at, v0);
  LW(800F358C, a0, -0x4600, at); // the shown count n
  NOP(800F3590);
  LI(800F3594, v1, 7);
  MULT(800F3598, a0, v1);
  MFLO(800F359C, v1);
  LI(800F35A0, v0, 84);
  SUBU(800F35A4, v0, v0, v1);
  SRL(800F35A8, v1, v0, 31);
  ADDU(800F35AC, v0, v0, v1);
  J(800F35B0, 800F35F0, SRA(800F35B4, v0, v0, 1));
XL_BLOCK(800F35B8) // d = (84 - 7n) / 8
  SLL(800F35B8, v0, s0, 2);
  LUI(800F35BC, at, 0x8014);
  ADDU(800F35C0, at, at, v0);
  LW(800F35C4, a0, -0x4600, at);
  NOP(800F35C8);
  LI(800F35CC, v1, 7);
  MULT(800F35D0, a0, v1);
  MFLO(800F35D4, v1);
  LI(800F35D8, v0, 84);
  SUBU(800F35DC, v0, v0, v1);
  SRA(800F35E0, v1, v0, 31);
  SRL(800F35E4, v1, v1, 29);
  ADDU(800F35E8, v0, v0, v1);
  SRA(800F35EC, v0, v0, 3);
XL_BLOCK(800F35F0) // position d + 7(n + 1), next state
  SLL(800F35F0, v1, s0, 2);
  LUI(800F35F4, at, 0x8014);
  ADDU(800F35F8, at, at, v1);
  LW(800F35FC, a0, -0x4600, at);
  NOP(800F3600);
  ADDIU(800F3604, v1, a0, 1);
  LI(800F3608, a1, 7);
  MULT(800F360C, v1, a1);
  MFLO(800F3610, v1);
  ADDU(800F3614, v0, v0, v1);
  SLL(800F3618, a1, s0, 1);
  LUI(800F361C, at, 0x8014);
  ADDU(800F3620, at, at, a1);
  SH(800F3624, v0, -0x46C4, at);
  LUI(800F3628, at, 0x8014);
  ADDU(800F362C, at, at, a1);
  LHU(800F3630, v0, -0x46E8, at);
  NOP(800F3634);
  ADDIU(800F3638, v0, v0, 1);
  J(800F363C, 800F3644, SH(800F3640, v0, -0x46E8, at));
XL_BLOCK(800F3644) // y -79, x the position plus the player's and view's offset
  SLL(800F3644, v0, s0, 3);
  ADDU(800F3648, v0, v0, s0);
  SLL(800F364C, v0, v0, 2);
  LUI(800F3650, a0, 0x8014);
  ADDIU(800F3654, a0, a0, -0x3F58);
  ADDU(800F3658, a0, a0, v0);
  LI(800F365C, v1, -79);
  SH(800F3660, v1, 6, a0);
  SLL(800F3664, v0, s0, 1);
  LUI(800F3668, at, 0x8014);
  ADDU(800F366C, at, at, v0);
  LHU(800F3670, v1, -0x46C4, at);
  LH(800F3674, v0, 0x028C, gp); // the second view
  NOP(800F3678);
  BNE(800F367C, v0, zero, 800F36A4, NOP(800F3680));
XL_BLOCK(800F3684)
  BNE(800F3684, s0, zero, 800F3698, NOP(800F3688));
XL_BLOCK(800F368C)
  ADDIU(800F368C, v1, v1, -153);
  J(800F3690, 800F36C0, SH(800F3694, v1, 4, a0));
XL_BLOCK(800F3698)
  ADDIU(800F3698, v1, v1, 42);
  J(800F369C, 800F36C0, SH(800F36A0, v1, 4, a0));
XL_BLOCK(800F36A4)
  BNE(800F36A4, s0, zero, 800F36B8, NOP(800F36A8));
XL_BLOCK(800F36AC)
  ADDIU(800F36AC, v1, v1, -74);
  J(800F36B0, 800F36C0, SH(800F36B4, v1, 4, a0));
XL_BLOCK(800F36B8)
  ADDIU(800F36B8, v1, v1, -37);
  SH(800F36BC, v1, 4, a0);
XL_BLOCK(800F36C0)
  LW(800F36C0, ra, 20, sp);
  LW(800F36C4, s0, 16, sp);
  JR(800F36C8, ra, ADDIU(800F36CC, sp, sp, 24));
XL_END
