// The time-limit display and countdown, and the empty routine the in-game
// update calls beside it.
#include "translated/kit/xl_kit.h"

// Returns at once.
XL_GAME_FN(800F2518, 2)
XL_BLOCK(800F2518)
  JR(800F2518, ra, NOP(800F251C));
XL_END

// The timer sprites from the time left (minutes and seconds; sprite 0 the
// tens of seconds as sprite 3, or the no-limit image), red and blinking with
// the beep below the warning threshold, and while play runs one off the
// time every 31 calls; at 0 sound 57 and both players' +0x5EE cleared.
// Frame: 32 bytes, s0 +16, s1 +20, ra +24.
XL_GAME_FN(800F25B0, 8, (800F25D0, 3), (800F25DC, 4), (800F25EC, 22), (800F2644, 9), (800F2668, 1),
           (800F266C, 15), (800F26A8, 1), (800F26AC, 5), (800F26C0, 4), (800F26D0, 2), (800F26D8, 2),
           (800F26E0, 4), (800F26F0, 9), (800F2714, 1), (800F2718, 6), (800F2730, 2), (800F2738, 2),
           (800F2740, 13), (800F2774, 106), (800F291C, 2), (800F2924, 2), (800F292C, 4), (800F293C, 3),
           (800F2948, 6), (800F2960, 4), (800F2970, 5), (800F2984, 6), (800F299C, 6))
XL_BLOCK(800F25B0)
  ADDIU(800F25B0, sp, sp, -32);
  SW(800F25B4, s1, 20, sp);
  SW(800F25B8, s0, 16, sp);
  SW(800F25BC, ra, 24, sp);
  LH(800F25C0, v0, 0x028E, gp); // the game state
  LI(800F25C4, v1, 12);
  BNE(800F25C8, v0, v1, 800F25DC, NOP(800F25CC));
XL_BLOCK(800F25D0) // game state 12: sprite 0 drawn, nothing else
  LUI(800F25D0, at, 0x8014);
  J(800F25D4, 800F299C, SW(800F25D8, zero, 0x2B88, at));
XL_BLOCK(800F25DC)
  LW(800F25DC, v1, 0x0138, gp); // the time left T
  LI(800F25E0, v0, -1);
  BNE(800F25E4, v1, v0, 800F2644, NOP(800F25E8));
XL_BLOCK(800F25EC) // no limit: sprite 0 shows its image
  LUI(800F25EC, v0, 0x8014);
  ADDIU(800F25F0, v0, v0, 0x2B88);
  LI(800F25F4, a0, -3);
  SH(800F25F8, a0, 4, v0);
  LI(800F25FC, a0, -90);
  SH(800F2600, a0, 6, v0);
  LI(800F2604, a0, 32);
  SH(800F2608, a0, 8, v0);
  LI(800F260C, a0, 16);
  SH(800F2610, a0, 10, v0);
  SH(800F2614, a0, 24, v0);
  LI(800F2618, a0, 208);
  SB(800F261C, a0, 14, v0);
  LI(800F2620, a0, 176);
  SB(800F2624, a0, 15, v0);
  LI(800F2628, a0, 144);
  SH(800F262C, a0, 16, v0);
  LI(800F2630, a0, 507);
  SH(800F2634, a0, 18, v0);
  LI(800F2638, a0, 8);
  J(800F263C, 800F299C, SH(800F2640, a0, 26, v0));
XL_BLOCK(800F2644)
  LHU(800F2644, v0, 0x0058, gp); // the blink counter
  NOP(800F2648);
  ADDIU(800F264C, v0, v0, 1);
  SH(800F2650, v0, 0x0058, gp);
  LW(800F2654, v0, 0x02E0, gp); // the warning threshold
  NOP(800F2658);
  SLT(800F265C, v0, v1, v0);
  BEQ(800F2660, v0, zero, 800F2738, NOP(800F2664));
XL_BLOCK(800F2668) // warning: red, blinking, and the beep
  MOVE(800F2668, s0, zero);
XL_BLOCK(800F266C) // sprite s0
  SLL(800F266C, v0, s0, 3);
  ADDU(800F2670, v0, v0, s0);
  SLL(800F2674, v0, v0, 2);
  LUI(800F2678, s1, 0x8014);
  ADDIU(800F267C, s1, s1, 0x2B88);
  ADDU(800F2680, s1, s1, v0);
  LI(800F2684, v0, 255);
  SB(800F2688, v0, 20, s1);
  SB(800F268C, zero, 21, s1);
  SB(800F2690, zero, 22, s1);
  LHU(800F2694, v0, 0x0058, gp);
  NOP(800F2698);
  ANDI(800F269C, v0, v0, 2);
  BEQ(800F26A0, v0, zero, 800F26AC, LUI(800F26A4, v1, 0x8000));
XL_BLOCK(800F26A8)
  MOVE(800F26A8, v1, zero);
XL_BLOCK(800F26AC)
  SW(800F26AC, v1, 0, s1);
  LH(800F26B0, v0, 0x0334, gp); // the beep phase
  NOP(800F26B4);
  BNE(800F26B8, v0, zero, 800F26F0, NOP(800F26BC));
XL_BLOCK(800F26C0)
  LW(800F26C0, v0, 0x0138, gp);
  NOP(800F26C4);
  BEQ(800F26C8, v0, zero, 800F26F0, NOP(800F26CC));
XL_BLOCK(800F26D0)
  JAL(800F26D0, 800E6850, NOP(800F26D4));
XL_BLOCK(800F26D8)
  BNE(800F26D8, v0, zero, 800F26F0, LI(800F26DC, a0, 56));
XL_BLOCK(800F26E0)
  LI(800F26E0, a1, 60);
  LI(800F26E4, a2, 127);
  JAL(800F26E8, 800E40F8, LI(800F26EC, a3, 127));
XL_BLOCK(800F26F0)
  LHU(800F26F0, v0, 0x0334, gp);
  NOP(800F26F4);
  ADDIU(800F26F8, v0, v0, 1);
  SH(800F26FC, v0, 0x0334, gp);
  SLL(800F2700, v0, v0, 16);
  SRA(800F2704, v0, v0, 16);
  SLTI(800F2708, v0, v0, 31);
  BNE(800F270C, v0, zero, 800F2718, NOP(800F2710));
XL_BLOCK(800F2714)
  SH(800F2714, zero, 0x0334, gp);
XL_BLOCK(800F2718)
  ADDIU(800F2718, v0, s0, 1);
  SLL(800F271C, s0, v0, 16);
  SRA(800F2720, s0, s0, 16);
  SLTI(800F2724, v0, s0, 5);
  BNE(800F2728, v0, zero, 800F266C, NOP(800F272C));
XL_BLOCK(800F2730)
  J(800F2730, 800F2774, NOP(800F2734));
XL_BLOCK(800F2738) // at or above the threshold: grey and drawn
  LI(800F2738, a0, 128);
  MOVE(800F273C, v1, zero);
XL_BLOCK(800F2740)
  SLL(800F2740, v0, v1, 3);
  ADDU(800F2744, v0, v0, v1);
  SLL(800F2748, v0, v0, 2);
  LUI(800F274C, at, 0x8014);
  ADDU(800F2750, at, at, v0);
  SB(800F2754, a0, 0x2B9C, at);
  SB(800F2758, a0, 0x2B9D, at);
  SB(800F275C, a0, 0x2B9E, at);
  SW(800F2760, zero, 0x2B88, at);
  ADDIU(800F2764, v1, v1, 1);
  SLTI(800F2768, a1, v1, 5);
  BNE(800F276C, a1, zero, 800F2740, NOP(800F2770));
XL_BLOCK(800F2774) // S = T / 60, R = T - 60S; cells of S mod 10, R / 10, R mod 10
  LW(800F2774, v1, 0x0138, gp);
  NOP(800F2778);
  LUI(800F277C, v0, 0x8888);
  ORI(800F2780, v0, v0, 0x8889);
  MULT(800F2784, v1, v0);
  MFHI(800F2788, v0);
  ADDU(800F278C, v0, v0, v1);
  SRA(800F2790, v0, v0, 5);
  SRA(800F2794, a0, v1, 31);
  SUBU(800F2798, a0, v0, a0); // S
  SLL(800F279C, v0, a0, 4);
  SUBU(800F27A0, v0, v0, a0);
  SLL(800F27A4, v0, v0, 2);
  SUBU(800F27A8, a1, v1, v0); // R
  LUI(800F27AC, v0, 0x6666);
  ORI(800F27B0, v0, v0, 0x6667);
  MULT(800F27B4, a0, v0);
  MFHI(800F27B8, v0);
  SRA(800F27BC, v0, v0, 2);
  SRA(800F27C0, a2, a0, 31);
  SUBU(800F27C4, v0, v0, a2);
  SLL(800F27C8, a2, v0, 2);
  ADDU(800F27CC, a2, a2, v0);
  SLL(800F27D0, a2, a2, 1);
  SUBU(800F27D4, a2, a0, a2); // D2
  LUI(800F27D8, v0, 0x6666);
  ORI(800F27DC, v0, v0, 0x6667);
  MULT(800F27E0, a1, v0);
  MFHI(800F27E4, v0);
  SRA(800F27E8, v0, v0, 2);
  SRA(800F27EC, a3, a1, 31);
  SUBU(800F27F0, a3, v0, a3); // D3
  SLL(800F27F4, v0, a3, 2);
  ADDU(800F27F8, v0, v0, a3);
  SLL(800F27FC, v0, v0, 1);
  SUBU(800F2800, t0, a1, v0); // D4
  LUI(800F2804, t1, 0x8013);
  ADDIU(800F2808, t1, t1, -0x26FC); // the digit cells
  SLL(800F280C, v0, a2, 2);
  ADDU(800F2810, v0, v0, t1);
  LH(800F2814, v1, 0, v0); // column c
  LH(800F2818, v0, 2, v0); // row r
  SLL(800F281C, t2, v1, 1);
  ADDU(800F2820, t2, t2, v1);
  SLL(800F2824, t2, t2, 2);
  ADDIU(800F2828, t2, t2, 96); // u = 12c + 96
  SLL(800F282C, t3, v0, 2);
  ADDU(800F2830, t3, t3, v0);
  SLL(800F2834, t3, t3, 2);
  ADDU(800F2838, t3, t3, v0); // v = 21r
  LUI(800F283C, at, 0x8014);
  SB(800F2840, t2, 0x2BBA, at);
  LUI(800F2844, at, 0x8014);
  SB(800F2848, t3, 0x2BBB, at);
  SLL(800F284C, v0, a3, 2);
  ADDU(800F2850, v0, v0, t1);
  LH(800F2854, v1, 0, v0); // column c
  LH(800F2858, v0, 2, v0); // row r
  SLL(800F285C, t2, v1, 1);
  ADDU(800F2860, t2, t2, v1);
  SLL(800F2864, t2, t2, 2);
  ADDIU(800F2868, t2, t2, 96); // u = 12c + 96
  SLL(800F286C, t3, v0, 2);
  ADDU(800F2870, t3, t3, v0);
  SLL(800F2874, t3, t3, 2);
  ADDU(800F2878, t3, t3, v0); // v = 21r
  LUI(800F287C, at, 0x8014);
  SB(800F2880, t2, 0x2c02, at);
  LUI(800F2884, at, 0x8014);
  SB(800F2888, t3, 0x2c03, at);
  SLL(800F288C, v0, a3, 2);
  ADDU(800F2890, v0, v0, t1);
  LH(800F2894, v1, 0, v0); // column c
  LH(800F2898, v0, 2, v0); // row r
  SLL(800F289C, t2, v1, 1);
  ADDU(800F28A0, t2, t2, v1);
  SLL(800F28A4, t2, t2, 2);
  ADDIU(800F28A8, t2, t2, 96); // u = 12c + 96
  SLL(800F28AC, t3, v0, 2);
  ADDU(800F28B0, t3, t3, v0);
  SLL(800F28B4, t3, t3, 2);
  ADDU(800F28B8, t3, t3, v0); // v = 21r
  LUI(800F28BC, at, 0x8014);
  SB(800F28C0, t2, 0x2B96, at);
  LUI(800F28C4, at, 0x8014);
  SB(800F28C8, t3, 0x2B97, at); // sprite 0: the tens of seconds too
  SLL(800F28CC, v0, t0, 2);
  ADDU(800F28D0, v0, v0, t1);
  LH(800F28D4, v1, 0, v0); // column c
  LH(800F28D8, v0, 2, v0); // row r
  SLL(800F28DC, t2, v1, 1);
  ADDU(800F28E0, t2, t2, v1);
  SLL(800F28E4, t2, t2, 2);
  ADDIU(800F28E8, t2, t2, 96); // u = 12c + 96
  SLL(800F28EC, t3, v0, 2);
  ADDU(800F28F0, t3, t3, v0);
  SLL(800F28F4, t3, t3, 2);
  ADDU(800F28F8, t3, t3, v0); // v = 21r
  LUI(800F28FC, at, 0x8014);
  SB(800F2900, t2, 0x2c26, at);
  LUI(800F2904, at, 0x8014);
  SB(800F2908, t3, 0x2c27, at);
  LW(800F290C, v0, 0x00F8, gp); // the game-flow phase
  NOP(800F2910);
  BNE(800F2914, v0, zero, 800F299C, NOP(800F2918));
XL_BLOCK(800F291C)
  JAL(800F291C, 800E6850, NOP(800F2920));
XL_BLOCK(800F2924)
  BNE(800F2924, v0, zero, 800F299C, NOP(800F2928));
XL_BLOCK(800F292C)
  LH(800F292C, v0, 0x0314, gp); // the frame sub-counter
  NOP(800F2930);
  BLEZ(800F2934, v0, 800F2948, NOP(800F2938));
XL_BLOCK(800F293C)
  ADDIU(800F293C, v0, v0, -1);
  J(800F2940, 800F299C, SH(800F2944, v0, 0x0314, gp));
XL_BLOCK(800F2948) // 30 again and one off the time
  LI(800F2948, v0, 30);
  SH(800F294C, v0, 0x0314, gp);
  LW(800F2950, v0, 0x0138, gp);
  NOP(800F2954);
  BEQ(800F2958, v0, zero, 800F2970, NOP(800F295C));
XL_BLOCK(800F2960)
  ADDIU(800F2960, v0, v0, -1);
  SW(800F2964, v0, 0x0138, gp);
  BNE(800F2968, v0, zero, 800F299C, NOP(800F296C));
XL_BLOCK(800F2970) // time is up
  LI(800F2970, a0, 57);
  LI(800F2974, a1, 60);
  LI(800F2978, a2, 127);
  JAL(800F297C, 800E40F8, LI(800F2980, a3, 127));
XL_BLOCK(800F2984)
  LUI(800F2984, v0, 0x8018);
  ADDIU(800F2988, v0, v0, -0x06A8);
  SH(800F298C, zero, 0x05EE, v0); // both players whatever the count
  LUI(800F2990, v0, 0x8018);
  ADDIU(800F2994, v0, v0, 0x0418);
  SH(800F2998, zero, 0x05EE, v0);
XL_BLOCK(800F299C)
  LW(800F299C, ra, 24, sp);
  LW(800F29A0, s1, 20, sp);
  LW(800F29A4, s0, 16, sp);
  NOP(800F29A8);
  JR(800F29AC, ra, ADDIU(800F29B0, sp, sp, 32));
XL_END
