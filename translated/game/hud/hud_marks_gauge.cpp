// The per-player marks, countdown and gauge value of the HUD pass.
#include "translated/kit/xl_kit.h"

// a0: player. Hides the countdown sprite while the countdown stands at its
// start value, shows the first marks (at most two) in texture row 160, the
// rest in 172, and runs a running countdown down to 0.
XL_GAME_FN(800F327C, 13, (800F32B0, 1), (800F32B4, 23), (800F3310, 1), (800F3314, 4), (800F3324, 1),
           (800F3328, 16), (800F3368, 7), (800F3384, 15), (800F33C0, 4), (800F33D0, 2))
XL_BLOCK(800F327C)
  SLL(800F327C, v0, a0, 2);
  LUI(800F3280, at, 0x8014);
  ADDU(800F3284, at, at, v0);
  LW(800F3288, v1, -0x4780, at); // the countdown
  LW(800F328C, a1, 0x0264, gp); // its start value
  SLL(800F3290, a2, a0, 3);
  ADDU(800F3294, a2, a2, a0);
  SLL(800F3298, a2, a2, 2); // player * 36
  LUI(800F329C, a3, 0x8014);
  ADDIU(800F32A0, a3, a3, -0x06A0); // the countdown sprites
  ADDU(800F32A4, a3, a2, a3);
  BEQ(800F32A8, v1, a1, 800F32B4, LUI(800F32AC, v0, 0x8000));
XL_BLOCK(800F32B0)
  MOVE(800F32B0, v0, zero);
XL_BLOCK(800F32B4) // both marks in row 172
  SW(800F32B4, v0, 0, a3);
  SLL(800F32B8, a2, a2, 1); // player * 72
  LI(800F32BC, v0, 172);
  LUI(800F32C0, at, 0x8014);
  ADDU(800F32C4, at, at, a2);
  SB(800F32C8, v0, -0x40A1, at); // mark 0's v
  LUI(800F32CC, at, 0x8014);
  ADDU(800F32D0, at, at, a2);
  SB(800F32D4, v0, -0x407D, at); // mark 1's v
  SLL(800F32D8, v0, a0, 1);
  ADDU(800F32DC, v0, v0, a0);
  SLL(800F32E0, v0, v0, 2);
  SUBU(800F32E4, v0, v0, a0);
  SLL(800F32E8, v0, v0, 2);
  SUBU(800F32EC, v0, v0, a0);
  SLL(800F32F0, v0, v0, 6); // player * 2752
  LUI(800F32F4, at, 0x8018);
  ADDU(800F32F8, at, at, v0);
  LH(800F32FC, v1, -0x06A8, at); // marks shown
  NOP(800F3300);
  SLTI(800F3304, v0, v1, 3);
  BNE(800F3308, v0, zero, 800F3314, NOP(800F330C));
XL_BLOCK(800F3310)
  LI(800F3310, v1, 2);
XL_BLOCK(800F3314) // a short count
  SLL(800F3314, v1, v1, 16);
  SRA(800F3318, v1, v1, 16);
  BLEZ(800F331C, v1, 800F3368, MOVE(800F3320, a1, zero));
XL_BLOCK(800F3324)
  LI(800F3324, a3, 160);
XL_BLOCK(800F3328) // mark a1 shown
  SLL(800F3328, v0, a0, 3);
  ADDU(800F332C, v0, v0, a0);
  SLL(800F3330, v0, v0, 3);
  SLL(800F3334, t0, a1, 3);
  ADDU(800F3338, t0, t0, a1);
  SLL(800F333C, t0, t0, 2);
  ADDU(800F3340, v0, v0, t0);
  LUI(800F3344, at, 0x8014);
  ADDU(800F3348, at, at, v0);
  SB(800F334C, a3, -0x40A1, at);
  ADDIU(800F3350, a1, a1, 1);
  SLL(800F3354, a1, a1, 16);
  SRA(800F3358, a1, a1, 16);
  SLT(800F335C, v0, a1, v1);
  BNE(800F3360, v0, zero, 800F3328, NOP(800F3364));
XL_BLOCK(800F3368)
  SLL(800F3368, v0, a0, 2);
  LUI(800F336C, at, 0x8014);
  ADDU(800F3370, at, at, v0);
  LW(800F3374, v1, -0x46A8, at); // the run flag
  NOP(800F3378);
  BEQ(800F337C, v1, zero, 800F33D0, NOP(800F3380));
XL_BLOCK(800F3384) // one down, stored, then read back
  SLL(800F3384, v0, a0, 2);
  LUI(800F3388, at, 0x8014);
  ADDU(800F338C, at, at, v0);
  LW(800F3390, v1, -0x4780, at);
  NOP(800F3394);
  ADDIU(800F3398, v1, v1, -1);
  LUI(800F339C, at, 0x8014);
  ADDU(800F33A0, at, at, v0);
  SW(800F33A4, v1, -0x4780, at);
  LUI(800F33A8, at, 0x8014);
  ADDU(800F33AC, at, at, v0);
  LW(800F33B0, v1, -0x4780, at);
  NOP(800F33B4);
  BGEZ(800F33B8, v1, 800F33D0, NOP(800F33BC));
XL_BLOCK(800F33C0)
  SLL(800F33C0, v0, a0, 2);
  LUI(800F33C4, at, 0x8014);
  ADDU(800F33C8, at, at, v0);
  SW(800F33CC, zero, -0x4780, at);
XL_BLOCK(800F33D0)
  JR(800F33D0, ra, NOP(800F33D4));
XL_END

// a0: player. The gauge value: while fewer icons are held than the target,
// the per-mille share of the missing ones less 100/120 of the timer, which
// grows by 1000 / N / M a frame; once reached, down by 20 a frame to 0.
// Frame: 32 bytes, s0-s2 +16.., ra +28; s0 the target, s1 the player, s2
// the record.
XL_GAME_FN(800F36D0, 20, (800F3720, 2), (800F3728, 2), (800F3730, 2), (800F3738, 13), (800F376C, 1),
           (800F3770, 3), (800F377C, 2), (800F3784, 1), (800F3788, 4), (800F3798, 5), (800F37AC, 1),
           (800F37B0, 3), (800F37BC, 2), (800F37C4, 1), (800F37C8, 29), (800F383C, 4), (800F384C, 2),
           (800F3854, 2), (800F385C, 1), (800F3860, 6))
XL_BLOCK(800F36D0)
  ADDIU(800F36D0, sp, sp, -32);
  SW(800F36D4, s1, 20, sp);
  MOVE(800F36D8, s1, a0);
  SLL(800F36DC, v0, s1, 1);
  ADDU(800F36E0, v0, v0, s1);
  SLL(800F36E4, v0, v0, 2);
  SUBU(800F36E8, v0, v0, s1);
  SLL(800F36EC, v0, v0, 2);
  SUBU(800F36F0, v0, v0, s1);
  SLL(800F36F4, v0, v0, 6); // player * 2752
  SW(800F36F8, s2, 24, sp);
  LUI(800F36FC, s2, 0x8018);
  ADDIU(800F3700, s2, s2, -0x06A8);
  ADDU(800F3704, s2, s2, v0); // the player's record
  SW(800F3708, ra, 28, sp);
  SW(800F370C, s0, 16, sp);
  LH(800F3710, s0, 0x088C, s2); // the icon target N
  NOP(800F3714);
  BEQ(800F3718, s0, zero, 800F3860, NOP(800F371C));
XL_BLOCK(800F3720)
  JAL(800F3720, 800E3570, MOVE(800F3724, a0, s1));
XL_BLOCK(800F3728)
  BNE(800F3728, v0, zero, 800F3738, NOP(800F372C));
XL_BLOCK(800F3730) // player 1 in game state 12: no gauge
  J(800F3730, 800F3860, SH(800F3734, zero, 0x04D6, s2));
XL_BLOCK(800F3738) // held = landed - to remove, step1 = 1000 / N
  SLL(800F3738, v0, s1, 3);
  LUI(800F373C, at, 0x8018);
  ADDU(800F3740, at, at, v0);
  LH(800F3744, v1, 0x428A, at);
  SLL(800F3748, v0, s1, 1);
  LUI(800F374C, at, 0x8014);
  ADDU(800F3750, at, at, v0);
  LH(800F3754, v0, -0x44DC, at);
  LI(800F3758, a0, 1000);
  SUBU(800F375C, a2, v1, v0);
  DIV(800F3760, a0, s0);
  BNE(800F3764, s0, zero, 800F3770, NOP(800F3768));
XL_BLOCK(800F376C)
  STEP(800F376C, 7);
XL_BLOCK(800F3770)
  LI(800F3770, at, -1);
  BNE(800F3774, s0, at, 800F3788, LUI(800F3778, at, 0x8000));
XL_BLOCK(800F377C)
  BNE(800F377C, a0, at, 800F3788, NOP(800F3780));
XL_BLOCK(800F3784)
  STEP(800F3784, 6);
XL_BLOCK(800F3788)
  MFLO(800F3788, a1);
  SLT(800F378C, v0, a2, s0);
  BEQ(800F3790, v0, zero, 800F383C, NOP(800F3794));
XL_BLOCK(800F3798) // step2 = step1 / M onto the gauge timer
  LH(800F3798, v0, 0x0888, s2);
  NOP(800F379C);
  DIV(800F37A0, a1, v0);
  BNE(800F37A4, v0, zero, 800F37B0, NOP(800F37A8));
XL_BLOCK(800F37AC)
  STEP(800F37AC, 7);
XL_BLOCK(800F37B0)
  LI(800F37B0, at, -1);
  BNE(800F37B4, v0, at, 800F37C8, LUI(800F37B8, at, 0x8000));
XL_BLOCK(800F37BC)
  BNE(800F37BC, a1, at, 800F37C8, NOP(800F37C0));
XL_BLOCK(800F37C4)
  STEP(800F37C4, 6);
XL_BLOCK(800F37C8)
  MFLO(800F37C8, v1);
  SLL(800F37CC, a3, s1, 2);
  LUI(800F37D0, at, 0x8014);
  ADDU(800F37D4, at, at, a3);
  LW(800F37D8, v0, -0x4798, at);
  NOP(800F37DC);
  ADDU(800F37E0, v0, v0, v1);
  LUI(800F37E4, at, 0x8014);
  ADDU(800F37E8, at, at, a3);
  SW(800F37EC, v0, -0x4798, at);
  SUBU(800F37F0, a2, s0, a2);
  MULT(800F37F4, a2, a1);
  MFLO(800F37F8, a2); // (N - held) * step1
  SLL(800F37FC, a0, v0, 2);
  ADDU(800F3800, a0, a0, v0);
  SLL(800F3804, v1, a0, 2);
  ADDU(800F3808, a0, v1, a0);
  SLL(800F380C, a0, a0, 2); // 100 * T
  LUI(800F3810, v1, 0x8888);
  ORI(800F3814, v1, v1, 0x8889);
  MULT(800F3818, a0, v1);
  MFHI(800F381C, v1);
  ADDU(800F3820, v1, v1, a0);
  SRA(800F3824, v1, v1, 6);
  SRA(800F3828, a0, a0, 31);
  SUBU(800F382C, v1, v1, a0); // 100 * T / 120
  SUBU(800F3830, a2, a2, v1);
  J(800F3834, 800F3860, SH(800F3838, a2, 0x04D6, s2));
XL_BLOCK(800F383C) // target reached: down by 20 to 0
  LH(800F383C, v0, 0x04D6, s2);
  NOP(800F3840);
  BLEZ(800F3844, v0, 800F3854, NOP(800F3848));
XL_BLOCK(800F384C)
  ADDIU(800F384C, v0, v0, -20);
  SH(800F3850, v0, 0x04D6, s2);
XL_BLOCK(800F3854)
  BGEZ(800F3854, v0, 800F3860, NOP(800F3858));
XL_BLOCK(800F385C)
  SH(800F385C, zero, 0x04D6, s2);
XL_BLOCK(800F3860)
  LW(800F3860, ra, 28, sp);
  LW(800F3864, s2, 24, sp);
  LW(800F3868, s1, 20, sp);
  LW(800F386C, s0, 16, sp);
  JR(800F3870, ra, ADDIU(800F3874, sp, sp, 32));
XL_END
