// Movie-decoder driver transfers: the input and output transfers, their
// bounded waits, the status read and the time-out handler. Every register
// is reached through its cell, loaded again for each access.
#include "translated/kit/xl_kit.h"

// Input transfer: wait for the MDEC (started even after a time-out), enable
// DMA 0 and 1, then the data after the command word in 32-word blocks.
XL_GAME_FN(801255CC, 7, (801255E8, 29))
XL_BLOCK(801255CC)
  ADDIU(801255CC, sp, sp, -32);
  SW(801255D0, s1, 20, sp);
  MOVE(801255D4, s1, a0);
  SW(801255D8, s0, 16, sp);
  SW(801255DC, ra, 24, sp);
  JAL(801255E0, 801256E8, MOVE(801255E4, s0, a1));
XL_BLOCK(801255E8)
  LUI(801255E8, a2, 0x8014);
  LW(801255EC, v1, -22604, a2);
  NOP(801255F0);
  LW(801255F4, v0, 0, v1);
  NOP(801255F8);
  LW(801255FC, v1, -22604, a2);
  ORI(80125600, v0, v0, 0x88);
  SW(80125604, v0, 0, v1);
  LW(80125608, v1, -22660, a2);
  ADDIU(8012560C, v0, s1, 4);
  SW(80125610, v0, 0, v1);
  LW(80125614, v1, -22656, a2);
  SRL(80125618, v0, s0, 5);
  SLL(8012561C, v0, v0, 16);
  ORI(80125620, v0, v0, 32);
  SW(80125624, v0, 0, v1);
  LW(80125628, v1, -22612, a2);
  LW(8012562C, v0, 0, s1);
  NOP(80125630);
  SW(80125634, v0, 0, v1);
  LW(80125638, v0, -22652, a2);
  LUI(8012563C, a0, 0x0100);
  ORI(80125640, a0, a0, 0x0201);
  SW(80125644, a0, 0, v0);
  LW(80125648, ra, 24, sp);
  LW(8012564C, s1, 20, sp);
  LW(80125650, s0, 16, sp);
  JR(80125654, ra, ADDIU(80125658, sp, sp, 32));
XL_END

// Output transfer: wait for DMA 1 (started even after a time-out), enable
// DMA 0 and 1, stop DMA 1, then receive n words in 32-word blocks.
XL_GAME_FN(8012565C, 7, (80125678, 28))
XL_BLOCK(8012565C)
  ADDIU(8012565C, sp, sp, -32);
  SW(80125660, s1, 20, sp);
  MOVE(80125664, s1, a0);
  SW(80125668, s0, 16, sp);
  SW(8012566C, ra, 24, sp);
  JAL(80125670, 8012577C, MOVE(80125674, s0, a1));
XL_BLOCK(80125678)
  LUI(80125678, a2, 0x8014);
  LW(8012567C, v1, -22604, a2);
  NOP(80125680);
  LW(80125684, v0, 0, v1);
  NOP(80125688);
  LW(8012568C, v1, -22604, a2);
  ORI(80125690, v0, v0, 0x88);
  SW(80125694, v0, 0, v1);
  LW(80125698, v1, -22640, a2);
  NOP(8012569C);
  SW(801256A0, zero, 0, v1);
  LW(801256A4, v1, -22648, a2);
  NOP(801256A8);
  SW(801256AC, s1, 0, v1);
  LW(801256B0, v1, -22644, a2);
  SRL(801256B4, v0, s0, 5);
  SLL(801256B8, v0, v0, 16);
  ORI(801256BC, v0, v0, 32);
  SW(801256C0, v0, 0, v1);
  LW(801256C4, v0, -22640, a2);
  LUI(801256C8, a0, 0x0100);
  ORI(801256CC, a0, a0, 0x0200);
  SW(801256D0, a0, 0, v0);
  LW(801256D4, ra, 24, sp);
  LW(801256D8, s1, 20, sp);
  LW(801256DC, s0, 16, sp);
  JR(801256E0, ra, ADDIU(801256E4, sp, sp, 32));
XL_END

// Input wait: while the MDEC status shows busy (bit 29), count the word at
// sp+16 down from 0x100000; at -1 the time-out handler runs and -1 returns.
XL_GAME_FN(801256E8, 11, (80125714, 1), (80125718, 8), (80125738, 3), (80125744, 2), (8012574C, 8), (8012576C, 4))
XL_BLOCK(801256E8)
  ADDIU(801256E8, sp, sp, -32);
  LUI(801256EC, v0, 0x0010);
  SW(801256F0, v0, 16, sp);
  LUI(801256F4, v0, 0x8014);
  LW(801256F8, v0, -22608, v0);
  LUI(801256FC, v1, 0x2000);
  LW(80125700, v0, 0, v0);
  SW(80125704, ra, 24, sp);
  AND(80125708, v0, v0, v1);
  BEQ(8012570C, v0, zero, 8012576C, NOP(80125710));
XL_BLOCK(80125714)
  LI(80125714, a0, -1);
XL_BLOCK(80125718) // the loop head: one count a turn
  LW(80125718, v0, 16, sp);
  NOP(8012571C);
  ADDIU(80125720, v0, v0, -1);
  SW(80125724, v0, 16, sp);
  LW(80125728, v0, 16, sp);
  NOP(8012572C);
  BNE(80125730, v0, a0, 8012574C, NOP(80125734));
XL_BLOCK(80125738)
  LUI(80125738, a0, 0x800E);
  JAL(8012573C, 80125828, ADDIU(80125740, a0, a0, 12004));
XL_BLOCK(80125744)
  B(80125744, 8012576C, LI(80125748, v0, -1));
XL_BLOCK(8012574C)
  LUI(8012574C, v0, 0x8014);
  LW(80125750, v0, -22608, v0);
  NOP(80125754);
  LW(80125758, v0, 0, v0);
  LUI(8012575C, v1, 0x2000);
  AND(80125760, v0, v0, v1);
  BNE(80125764, v0, zero, 80125718, NOP(80125768));
XL_BLOCK(8012576C)
  LW(8012576C, ra, 24, sp);
  NOP(80125770);
  JR(80125774, ra, ADDIU(80125778, sp, sp, 32));
XL_END

// Output wait: the same count while DMA 1 is busy (CHCR bit 24).
XL_GAME_FN(8012577C, 11, (801257A8, 1), (801257AC, 8), (801257CC, 3), (801257D8, 2), (801257E0, 8), (80125800, 4))
XL_BLOCK(8012577C)
  ADDIU(8012577C, sp, sp, -32);
  LUI(80125780, v0, 0x0010);
  SW(80125784, v0, 16, sp);
  LUI(80125788, v0, 0x8014);
  LW(8012578C, v0, -22640, v0);
  LUI(80125790, v1, 0x0100);
  LW(80125794, v0, 0, v0);
  SW(80125798, ra, 24, sp);
  AND(8012579C, v0, v0, v1);
  BEQ(801257A0, v0, zero, 80125800, NOP(801257A4));
XL_BLOCK(801257A8)
  LI(801257A8, a0, -1);
XL_BLOCK(801257AC) // the loop head: one count a turn
  LW(801257AC, v0, 16, sp);
  NOP(801257B0);
  ADDIU(801257B4, v0, v0, -1);
  SW(801257B8, v0, 16, sp);
  LW(801257BC, v0, 16, sp);
  NOP(801257C0);
  BNE(801257C4, v0, a0, 801257E0, NOP(801257C8));
XL_BLOCK(801257CC)
  LUI(801257CC, a0, 0x800E);
  JAL(801257D0, 80125828, ADDIU(801257D4, a0, a0, 12020));
XL_BLOCK(801257D8)
  B(801257D8, 80125800, LI(801257DC, v0, -1));
XL_BLOCK(801257E0)
  LUI(801257E0, v0, 0x8014);
  LW(801257E4, v0, -22640, v0);
  NOP(801257E8);
  LW(801257EC, v0, 0, v0);
  LUI(801257F0, v1, 0x0100);
  AND(801257F4, v0, v0, v1);
  BNE(801257F8, v0, zero, 801257AC, NOP(801257FC));
XL_BLOCK(80125800)
  LW(80125800, ra, 24, sp);
  NOP(80125804);
  JR(80125808, ra, ADDIU(8012580C, sp, sp, 32));
XL_END

// MDEC status word.
XL_GAME_FN(80125810, 6)
XL_BLOCK(80125810)
  LUI(80125810, v0, 0x8014);
  LW(80125814, v0, -22608, v0);
  NOP(80125818);
  LW(8012581C, v0, 0, v0);
  JR(80125820, ra, NOP(80125824));
XL_END

// Time-out: print the waiting routine's name, reset the MDEC, stop DMA 0
// and 1 (the tables are not sent again); returns 0.
XL_GAME_FN(80125828, 7, (80125844, 24))
XL_BLOCK(80125828)
  ADDIU(80125828, sp, sp, -24);
  SW(8012582C, ra, 16, sp);
  MOVE(80125830, a1, a0);
  LUI(80125834, a0, 0x800E);
  ADDIU(80125838, a0, a0, 12036);
  JAL(8012583C, 801282DC, NOP(80125840));
XL_BLOCK(80125844)
  LUI(80125844, v1, 0x8014);
  LW(80125848, v1, -22608, v1);
  LUI(8012584C, v0, 0x8000);
  SW(80125850, v0, 0, v1);
  LUI(80125854, v1, 0x8014);
  LW(80125858, v1, -22652, v1);
  NOP(8012585C);
  SW(80125860, zero, 0, v1);
  LUI(80125864, v1, 0x8014);
  LW(80125868, v1, -22640, v1);
  NOP(8012586C);
  SW(80125870, zero, 0, v1);
  LUI(80125874, v1, 0x8014);
  LW(80125878, v1, -22640, v1);
  MOVE(8012587C, v0, zero);
  LW(80125880, a0, 0, v1);
  LUI(80125884, v1, 0x8014);
  LW(80125888, v1, -22608, v1);
  LUI(8012588C, a0, 0x6000);
  SW(80125890, a0, 0, v1);
  LW(80125894, ra, 16, sp);
  NOP(80125898);
  JR(8012589C, ra, ADDIU(801258A0, sp, sp, 24));
XL_END
