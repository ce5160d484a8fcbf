// The reader's two movers: a word copy from a memory source and one DMA
// transfer programmed and started on a channel.
#include "translated/kit/xl_kit.h"

// Word copy, ascending.
XL_GAME_FN(8010ACB8, 2, (8010ACC0, 7), (8010ACDC, 2))
XL_BLOCK(8010ACB8)
  BEQ(8010ACB8, a2, zero, 8010ACDC, MOVE(8010ACBC, v1, zero));
XL_BLOCK(8010ACC0)
  LW(8010ACC0, v0, 0, a1);
  ADDIU(8010ACC4, v1, v1, 1);
  ADDIU(8010ACC8, a1, a1, 4);
  SW(8010ACCC, v0, 0, a0);
  SLTU(8010ACD0, v0, v1, a2);
  BNE(8010ACD4, v0, zero, 8010ACC0, ADDIU(8010ACD8, a0, a0, 4));
XL_BLOCK(8010ACDC)
  JR(8010ACDC, ra, NOP(8010ACE0));
XL_END

// One DMA transfer: wait (bounded) for the channel, its interrupt and enable bits, address and size, the drive's data, then the start.
XL_GAME_FN(8010ACE4, 21, (8010AD38, 2), (8010AD40, 5), (8010AD54, 2), (8010AD5C, 4), (8010AD6C, 7), (8010AD88, 2), (8010AD90, 2), (8010AD98, 23), (8010ADF4, 8), (8010AE14, 14))
XL_BLOCK(8010ACE4)
  ADDIU(8010ACE4, sp, sp, -48);
  SW(8010ACE8, s0, 24, sp);
  MOVE(8010ACEC, s0, a0);
  SW(8010ACF0, s2, 32, sp);
  MOVE(8010ACF4, s2, a1);
  SW(8010ACF8, s3, 36, sp);
  MOVE(8010ACFC, s3, a2);
  SW(8010AD00, s4, 40, sp);
  MOVE(8010AD04, s4, a3);
  SW(8010AD08, ra, 44, sp);
  SW(8010AD0C, s1, 28, sp);
  SLL(8010AD10, v1, s0, 4);
  LUI(8010AD14, v0, 0x1F80);
  ADDU(8010AD18, v1, v1, v0);
  LW(8010AD1C, v0, 0x1088, v1); // CHCR
  LBU(8010AD20, s1, 68, sp); // the sixth argument's low byte
  LUI(8010AD24, a0, 0x100);
  AND(8010AD28, v0, v0, a0);
  LUI(8010AD2C, a2, 1);
  BEQ(8010AD30, v0, zero, 8010AD6C, MOVE(8010AD34, a1, zero));
XL_BLOCK(8010AD38)
  BEQ(8010AD38, a1, a2, 8010AD5C, NOP(8010AD3C));
XL_BLOCK(8010AD40)
  LW(8010AD40, v0, 0x1088, v1);
  ADDIU(8010AD44, a1, a1, 1);
  AND(8010AD48, v0, v0, a0);
  BNE(8010AD4C, v0, zero, 8010AD38, NOP(8010AD50));
XL_BLOCK(8010AD54)
  J(8010AD54, 8010AD6C, NOP(8010AD58));
XL_BLOCK(8010AD5C) // still busy: say so once and go on
  LW(8010AD5C, a1, 0x1088, v1);
  LUI(8010AD60, a0, 0x800E);
  JAL(8010AD64, 801282DC, ADDIU(8010AD68, a0, a0, 0x2888));
XL_BLOCK(8010AD6C)
  LUI(8010AD6C, v0, 0x8013);
  LW(8010AD70, v0, 0x4138, v0);
  LI(8010AD74, a1, 1);
  LBU(8010AD78, v1, 2, v0);
  SLLV(8010AD7C, a0, a1, s0);
  BNE(8010AD80, s1, a1, 8010AD90, NOP(8010AD84));
XL_BLOCK(8010AD88)
  J(8010AD88, 8010AD98, OR(8010AD8C, v1, v1, a0));
XL_BLOCK(8010AD90)
  NOR(8010AD90, a0, zero, a0);
  AND(8010AD94, v1, v1, a0);
XL_BLOCK(8010AD98)
  SB(8010AD98, v1, 2, v0);
  LUI(8010AD9C, v0, 0x8013);
  LW(8010ADA0, v0, 0x4138, v0);
  NOP(8010ADA4);
  LW(8010ADA8, v0, 0, v0);
  NOP(8010ADAC);
  SW(8010ADB0, v0, 16, sp);
  LUI(8010ADB4, a0, 0x8013);
  LW(8010ADB8, a0, 0x4134, a0);
  SLL(8010ADBC, v1, s0, 2);
  LW(8010ADC0, v0, 0, a0);
  ADDIU(8010ADC4, v1, v1, 3);
  LI(8010ADC8, a1, 1);
  SLLV(8010ADCC, v1, a1, v1);
  OR(8010ADD0, v0, v0, v1);
  SW(8010ADD4, v0, 0, a0);
  SLL(8010ADD8, v1, s0, 4);
  LUI(8010ADDC, v0, 0x1F80);
  ADDU(8010ADE0, v1, v1, v0);
  SW(8010ADE4, s2, 0x1080, v1); // MADR
  SLL(8010ADE8, v0, s3, 16);
  OR(8010ADEC, v0, v0, s4);
  SW(8010ADF0, v0, 0x1084, v1); // BCR
XL_BLOCK(8010ADF4) // until the drive's FIFO holds the sector's bytes
  LUI(8010ADF4, v0, 0x8013);
  LW(8010ADF8, v0, 0x411C, v0);
  NOP(8010ADFC);
  LBU(8010AE00, v0, 0, v0);
  NOP(8010AE04);
  ANDI(8010AE08, v0, v0, 64);
  BEQ(8010AE0C, v0, zero, 8010ADF4, NOP(8010AE10));
XL_BLOCK(8010AE14)
  LW(8010AE14, v0, 64, sp);
  NOP(8010AE18);
  SW(8010AE1C, v0, 0x1088, v1); // CHCR: start
  LW(8010AE20, v0, 0x1088, v1);
  NOP(8010AE24);
  SW(8010AE28, v0, 16, sp);
  LW(8010AE2C, ra, 44, sp);
  LW(8010AE30, s4, 40, sp);
  LW(8010AE34, s3, 36, sp);
  LW(8010AE38, s2, 32, sp);
  LW(8010AE3C, s1, 28, sp);
  LW(8010AE40, s0, 24, sp);
  JR(8010AE44, ra, ADDIU(8010AE48, sp, sp, 48));
XL_END
