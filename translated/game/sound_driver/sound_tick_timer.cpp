// The sound tick: root counter 2 at a rate or the vertical blank, with the
// chaining handler for the vertical blank and the halving one for slow
// rates.
#include "translated/game/guest_game.h"
#include "translated/game/sound_driver/guest_game_sound_driver.h"
#include "translated/kit/xl_kit.h"

// a0: for the vertical-blank kind, non-zero puts the chaining handler on
// source 0, zero uses vertical-blank slot 4.
XL_GAME_FN(80100A4C, 7, (80100A68, 2), (80100A70, 17), (80100AB4, 2), (80100ABC, 2), (80100AC4, 2), (80100ACC, 5),
           (80100AE0, 6), (80100AF8, 4), (80100B08, 1), (80100B0C, 3), (80100B18, 2), (80100B20, 1), (80100B24, 6),
           (80100B3C, 5), (80100B50, 1), (80100B54, 3), (80100B60, 2), (80100B68, 1), (80100B6C, 3), (80100B78, 2),
           (80100B80, 3), (80100B8C, 2), (80100B94, 4), (80100BA4, 2), (80100BAC, 2), (80100BB4, 4), (80100BC4, 3),
           (80100BD0, 2), (80100BD8, 2), (80100BE0, 4), (80100BF0, 4), (80100C00, 3), (80100C0C, 4), (80100C1C, 1),
           (80100C20, 5), (80100C34, 2), (80100C3C, 4), (80100C4C, 1), (80100C50, 3), (80100C5C, 2), (80100C64, 6))
XL_BLOCK(80100A4C)
  ADDIU(80100A4C, sp, sp, -32);
  SW(80100A50, s0, 16, sp);
  SW(80100A54, s1, 20, sp);
  SW(80100A58, s2, 24, sp);
  SW(80100A5C, ra, 28, sp);
  LI(80100A60, v0, 999);
  ADDIU(80100A64, v0, v0, -1);
XL_BLOCK(80100A68) // the fixed delay, 1,000 passes
  BGEZ(80100A68, v0, 80100A68, ADDIU(80100A6C, v0, v0, -1));
XL_BLOCK(80100A70)
  LUI(80100A70, s0, 0x8013);
  ADDIU(80100A74, s0, s0, 0x2890); // the slot byte; halved, source behind it
  LW(80100A78, v0, -4, s0); // the previous handler before this start
  LUI(80100A7C, s2, 0xF200);
  SW(80100A80, v0, 12, sp); // kept for a start over a start
  ORI(80100A84, s2, s2, 2); // root counter 2
  ORI(80100A88, s1, zero, 17640);
  LI(80100A8C, v0, 6);
  SB(80100A90, v0, 2, s0); // guest_sound_tick_source
  SB(80100A94, zero, 0, s0); // guest_sound_tick_vblank_slot
  SB(80100A98, zero, 1, s0); // guest_sound_tick_halved
  SW(80100A9C, zero, -4, s0); // guest_sound_tick_prev_handler
  LUI(80100AA0, v1, 0x8013);
  LW(80100AA4, v1, 0x2880, v1); // guest_sound_tick_mode
  LI(80100AA8, v0, 2);
  BEQ(80100AAC, v1, v0, 80100BAC, LI(80100AB0, v0, 3));
XL_BLOCK(80100AB4)
  BEQ(80100AB4, v1, v0, 80100B78, NOP(80100AB8));
XL_BLOCK(80100ABC)
  BEQ(80100ABC, v1, zero, 80100B80, LI(80100AC0, v0, 5));
XL_BLOCK(80100AC4)
  BEQ(80100AC4, v1, v0, 80100B8C, NOP(80100AC8));
XL_BLOCK(80100ACC)
  LUI(80100ACC, v0, 0x8013);
  LW(80100AD0, v0, 0x2884, v0); // guest_sound_tick_timer_off
  NOP(80100AD4);
  BNE(80100AD8, v0, zero, 80100C64, NOP(80100ADC));
XL_BLOCK(80100AE0)
  LUI(80100AE0, v1, 0x8013);
  LW(80100AE4, v1, 0x2880, v1); // the rate, read again
  NOP(80100AE8);
  SLTI(80100AEC, v0, v1, 70);
  BEQ(80100AF0, v0, zero, 80100B3C, LUI(80100AF4, v0, 0x0020));
XL_BLOCK(80100AF8)
  ORI(80100AF8, v0, v0, 0x4CC0); // 2,116,800: twice the rate
  DIV(80100AFC, v0, v1);
  BNE(80100B00, v1, zero, 80100B0C, NOP(80100B04));
XL_BLOCK(80100B08)
  STEP(80100B08, 7);
XL_BLOCK(80100B0C)
  LI(80100B0C, at, -1);
  BNE(80100B10, v1, at, 80100B24, LUI(80100B14, at, 0x8000));
XL_BLOCK(80100B18)
  BNE(80100B18, v0, at, 80100B24, NOP(80100B1C));
XL_BLOCK(80100B20)
  STEP(80100B20, 6);
XL_BLOCK(80100B24)
  MFLO(80100B24, s1);
  LBU(80100B28, v0, 1, s0);
  NOP(80100B2C);
  ADDIU(80100B30, v0, v0, 1);
  J(80100B34, 80100BAC, SB(80100B38, v0, 1, s0)); // guest_sound_tick_halved
XL_BLOCK(80100B3C)
  LUI(80100B3C, v0, 0x0040);
  ORI(80100B40, v0, v0, 0x9980); // 4,233,600
  DIV(80100B44, v0, v1);
  BNE(80100B48, v1, zero, 80100B54, NOP(80100B4C));
XL_BLOCK(80100B50)
  STEP(80100B50, 7);
XL_BLOCK(80100B54)
  LI(80100B54, at, -1);
  BNE(80100B58, v1, at, 80100B6C, LUI(80100B5C, at, 0x8000));
XL_BLOCK(80100B60)
  BNE(80100B60, v0, at, 80100B6C, NOP(80100B64));
XL_BLOCK(80100B68)
  STEP(80100B68, 6);
XL_BLOCK(80100B6C)
  MFLO(80100B6C, s1);
  J(80100B70, 80100BAC, NOP(80100B74));
XL_BLOCK(80100B78)
  J(80100B78, 80100BAC, ORI(80100B7C, s1, zero, 35280));
XL_BLOCK(80100B80)
  LI(80100B80, v0, 127); // no tick
  J(80100B84, 80100C64, SB(80100B88, v0, 2, s0));
XL_BLOCK(80100B8C)
  BEQ(80100B8C, a0, zero, 80100BA4, SB(80100B90, zero, 2, s0)); // the vertical blank
XL_BLOCK(80100B94)
  LUI(80100B94, s2, 0xF200);
  ORI(80100B98, s2, s2, 3); // no counter: the counter calls do nothing
  J(80100B9C, 80100BAC, LI(80100BA0, s1, 1));
XL_BLOCK(80100BA4)
  LI(80100BA4, v0, 1);
  SB(80100BA8, v0, 0, s0);
XL_BLOCK(80100BAC)
  JAL(80100BAC, 80128CEC, NOP(80100BB0));
XL_BLOCK(80100BB4)
  LB(80100BB4, v0, 0, s0);
  NOP(80100BB8);
  BEQ(80100BBC, v0, zero, 80100BD8, NOP(80100BC0));
XL_BLOCK(80100BC4)
  LW(80100BC4, a0, -8, s0); // guest_sound_tick_routine
  JAL(80100BC8, 8010638C, NOP(80100BCC));
XL_BLOCK(80100BD0)
  J(80100BD0, 80100C5C, NOP(80100BD4));
XL_BLOCK(80100BD8)
  JAL(80100BD8, 80128F04, MOVE(80100BDC, a0, s2));
XL_BLOCK(80100BE0)
  MOVE(80100BE0, a0, s2);
  ANDI(80100BE4, a1, s1, 0xFFFF);
  JAL(80100BE8, 80128DCC, LI(80100BEC, a2, 0x1000));
XL_BLOCK(80100BF0)
  LB(80100BF0, v0, 2, s0);
  NOP(80100BF4);
  BNE(80100BF8, v0, zero, 80100C3C, NOP(80100BFC));
XL_BLOCK(80100C00)
  ADDU(80100C00, a0, zero, zero);
  JAL(80100C04, 8010632C, ADDU(80100C08, a1, zero, zero));
XL_BLOCK(80100C0C)
  LUI(80100C0C, v1, 0x8010);
  ADDIU(80100C10, v1, v1, 0x0CBC);
  BNE(80100C14, v0, v1, 80100C20, NOP(80100C18));
XL_BLOCK(80100C1C)
  LW(80100C1C, v0, 12, sp); // our own handler: never chain to it
XL_BLOCK(80100C20)
  SW(80100C20, v0, -4, s0); // guest_sound_tick_prev_handler
  ADDU(80100C24, a0, zero, zero);
  LUI(80100C28, a1, 0x8010);
  JAL(80100C2C, 8010632C, ADDIU(80100C30, a1, a1, 0x0CBC)); // func_80100CBC
XL_BLOCK(80100C34)
  J(80100C34, 80100C5C, NOP(80100C38));
XL_BLOCK(80100C3C)
  LBU(80100C3C, v1, 1, s0);
  LUI(80100C40, a1, 0x8010);
  BNE(80100C44, v1, zero, 80100C50, ADDIU(80100C48, a1, a1, 0x0D08)); // func_80100D08
XL_BLOCK(80100C4C)
  LW(80100C4C, a1, -8, s0); // guest_sound_tick_routine
XL_BLOCK(80100C50)
  LB(80100C50, a0, 2, s0);
  JAL(80100C54, 8010632C, NOP(80100C58));
XL_BLOCK(80100C5C)
  JAL(80100C5C, 80128CFC, NOP(80100C60));
XL_BLOCK(80100C64)
  LW(80100C64, ra, 28, sp);
  LW(80100C68, s2, 24, sp);
  LW(80100C6C, s1, 20, sp);
  LW(80100C70, s0, 16, sp);
  JR(80100C74, ra, ADDIU(80100C78, sp, sp, 32));
XL_END

// The tick start with the chaining vertical-blank handler.
XL_GAME_FN(80100C7C, 4, (80100C8C, 4))
XL_BLOCK(80100C7C)
  ADDIU(80100C7C, sp, sp, -24);
  SW(80100C80, ra, 16, sp);
  JAL(80100C84, 80100A4C, LI(80100C88, a0, 1));
XL_BLOCK(80100C8C)
  LW(80100C8C, ra, 16, sp);
  NOP(80100C90);
  JR(80100C94, ra, ADDIU(80100C98, sp, sp, 24));
XL_END

// The tick start with vertical-blank slot 4.
XL_GAME_FN(80100C9C, 4, (80100CAC, 4))
XL_BLOCK(80100C9C)
  ADDIU(80100C9C, sp, sp, -24);
  SW(80100CA0, ra, 16, sp);
  JAL(80100CA4, 80100A4C, ADDU(80100CA8, a0, zero, zero));
XL_BLOCK(80100CAC)
  LW(80100CAC, ra, 16, sp);
  NOP(80100CB0);
  JR(80100CB4, ra, ADDIU(80100CB8, sp, sp, 24));
XL_END

// Source 0: the handler it replaced first, then the tick routine.
XL_GAME_FN(80100CBC, 9, (80100CE0, 2), (80100CE8, 4), (80100CF8, 4))
XL_BLOCK(80100CBC)
  ADDIU(80100CBC, sp, sp, -24);
  SW(80100CC0, s0, 16, sp);
  LUI(80100CC4, s0, 0x8013);
  ADDIU(80100CC8, s0, s0, 0x288C); // guest_sound_tick_prev_handler
  SW(80100CCC, ra, 20, sp);
  LW(80100CD0, v0, 0, s0);
  NOP(80100CD4);
  BEQ(80100CD8, v0, zero, 80100CE8, NOP(80100CDC));
XL_BLOCK(80100CE0)
  JALR(80100CE0, ra, v0, NOP(80100CE4));
XL_BLOCK(80100CE8)
  LW(80100CE8, v0, -4, s0); // guest_sound_tick_routine
  NOP(80100CEC);
  JALR_IF_SET(80100CF0, ra, v0, NOP(80100CF4));
XL_BLOCK(80100CF8)
  LW(80100CF8, ra, 20, sp);
  LW(80100CFC, s0, 16, sp);
  JR(80100D00, ra, ADDIU(80100D04, sp, sp, 24));
XL_END

// Source 6 at twice the rate: the tick routine on every second interrupt.
XL_GAME_FN(80100D08, 7, (80100D24, 5), (80100D38, 4), (80100D48, 2))
XL_BLOCK(80100D08)
  ADDIU(80100D08, sp, sp, -24);
  SW(80100D0C, ra, 16, sp);
  LUI(80100D10, v1, 0x8013);
  LW(80100D14, v0, 0x2894, v1); // guest_sound_tick_phase
  NOP(80100D18);
  BEQ(80100D1C, v0, zero, 80100D48, LI(80100D20, v0, 1));
XL_BLOCK(80100D24)
  SW(80100D24, zero, 0x2894, v1); // cleared before the call
  LW(80100D28, v0, 0x2888, v1); // guest_sound_tick_routine
  NOP(80100D2C);
  JALR_IF_SET(80100D30, ra, v0, NOP(80100D34));
XL_BLOCK(80100D38)
  LW(80100D38, ra, 16, sp);
  NOP(80100D3C);
  JR(80100D40, ra, ADDIU(80100D44, sp, sp, 24));
XL_BLOCK(80100D48)
  J(80100D48, 80100D38, SW(80100D4C, v0, 0x2894, v1));
XL_END
