// The DMA module: one completion callback per channel behind source 3.
#include "translated/kit/xl_kit.h"

// Set-up: empty the callbacks, switch DICR off and install the dispatcher
// on source 3.
XL_GAME_FN(80106ADC, 6, (80106AF4, 7), (80106B10, 6))
XL_BLOCK(80106ADC)
  ADDIU(80106ADC, sp, sp, -0x18);
  SW(80106AE0, ra, 0x10, sp);
  LUI(80106AE4, a0, 0x8013);
  ADDIU(80106AE8, a0, a0, 0x3C60); // guest_dma_callbacks
  JAL(80106AEC, 80106D54, LI(80106AF0, a1, 8));
XL_BLOCK(80106AF4)
  LUI(80106AF4, v0, 0x8013);
  LW(80106AF8, v0, 0x3C5C, v0); // guest_dma_interrupt_pointer
  LI(80106AFC, a0, 3);
  SW(80106B00, zero, 0, v0);
  LUI(80106B04, a1, 0x8010);
  JAL(80106B08, 8010632C, ADDIU(80106B0C, a1, a1, 0x6B28));
XL_BLOCK(80106B10)
  LUI(80106B10, v0, 0x8010);
  ADDIU(80106B14, v0, v0, 0x6CA8);
  LW(80106B18, ra, 0x10, sp);
  NOP(80106B1C);
  JR(80106B20, ra, ADDIU(80106B24, sp, sp, 0x18));
XL_END

// Dispatcher: channels with a raised flag in ascending order, each flag
// acknowledged alone just before its callback, until no flag is left;
// then a master flag without a channel flag, or the force bit, is reported
// with every channel's register word.
XL_GAME_FN(80106B28, 21, (80106B7C, 3), (80106B88, 2), (80106B90, 14), (80106BC8, 2), (80106BD0, 3), (80106BDC, 9), (80106C00, 9), (80106C24, 2), (80106C2C, 9), (80106C50, 1), (80106C54, 9), (80106C78, 3), (80106C84, 9))
XL_BLOCK(80106B28)
  ADDIU(80106B28, sp, sp, -0x30);
  SW(80106B2C, s0, 0x10, sp);
  SW(80106B30, s1, 0x14, sp);
  SW(80106B34, s2, 0x18, sp);
  SW(80106B38, s3, 0x1C, sp);
  SW(80106B3C, s4, 0x20, sp);
  SW(80106B40, s5, 0x24, sp);
  SW(80106B44, ra, 0x28, sp);
  LUI(80106B48, s2, 0x8013);
  ADDIU(80106B4C, s2, s2, 0x3C60);
  LUI(80106B50, s3, 0xFF);
  ORI(80106B54, s3, s3, 0xFFFF); // the enables and the force bit, flags written 0
  LUI(80106B58, v0, 0x8013);
  LW(80106B5C, v0, 0x3C5C, v0);
  NOP(80106B60);
  LW(80106B64, v0, 0, v0);
  NOP(80106B68);
  SRL(80106B6C, v0, v0, 24);
  ANDI(80106B70, s0, v0, 0x7F);
  BEQ(80106B74, s0, zero, 80106C00, ADDU(80106B78, s1, zero, zero));
XL_BLOCK(80106B7C)
  SLTI(80106B7C, v0, s1, 7);
  BEQ(80106B80, v0, zero, 80106BDC, ANDI(80106B84, v0, s0, 1));
XL_BLOCK(80106B88)
  BEQ(80106B88, v0, zero, 80106BD0, ADDIU(80106B8C, v1, s1, 0x18));
XL_BLOCK(80106B90)
  LUI(80106B90, v0, 0x8013);
  LW(80106B94, v0, 0x3C5C, v0);
  LI(80106B98, a0, 1);
  LW(80106B9C, a1, 0, v0);
  SLLV(80106BA0, a0, a0, v1);
  OR(80106BA4, a0, a0, s3);
  AND(80106BA8, a1, a1, a0);
  SW(80106BAC, a1, 0, v0); // acknowledge this channel alone
  SLL(80106BB0, v0, s1, 2);
  ADDU(80106BB4, v0, s2, v0);
  LW(80106BB8, v0, 0, v0);
  NOP(80106BBC);
  BEQ(80106BC0, v0, zero, 80106BD0, NOP(80106BC4));
XL_BLOCK(80106BC8)
  JALR(80106BC8, ra, v0, NOP(80106BCC));
XL_BLOCK(80106BD0)
  SRL(80106BD0, s0, s0, 1);
  BNE(80106BD4, s0, zero, 80106B7C, ADDIU(80106BD8, s1, s1, 1));
XL_BLOCK(80106BDC)
  LUI(80106BDC, v0, 0x8013);
  LW(80106BE0, v0, 0x3C5C, v0);
  NOP(80106BE4);
  LW(80106BE8, v0, 0, v0);
  NOP(80106BEC);
  SRL(80106BF0, v0, v0, 24);
  ANDI(80106BF4, s0, v0, 0x7F);
  BNE(80106BF8, s0, zero, 80106B7C, ADDU(80106BFC, s1, zero, zero));
XL_BLOCK(80106C00)
  LUI(80106C00, v0, 0x8013);
  LW(80106C04, v0, 0x3C5C, v0);
  NOP(80106C08);
  LW(80106C0C, v0, 0, v0);
  LUI(80106C10, v1, 0xFF00);
  AND(80106C14, v1, v0, v1);
  LUI(80106C18, a0, 0x8000);
  BEQ(80106C1C, v1, a0, 80106C2C, ANDI(80106C20, v0, v0, 0x8000));
XL_BLOCK(80106C24)
  BEQ(80106C24, v0, zero, 80106C84, NOP(80106C28));
XL_BLOCK(80106C2C)
  LUI(80106C2C, v0, 0x8013);
  LW(80106C30, v0, 0x3C5C, v0);
  NOP(80106C34);
  LW(80106C38, a1, 0, v0);
  NOP(80106C3C);
  LUI(80106C40, a0, 0x800E);
  ADDIU(80106C44, a0, a0, 0x2388);
  JAL(80106C48, 801282DC, NOP(80106C4C));
XL_BLOCK(80106C50)
  ADDU(80106C50, s5, zero, zero);
XL_BLOCK(80106C54)
  LUI(80106C54, v0, 0x8013);
  LW(80106C58, v0, 0x3C80, v0); // guest_dma_channel_registers_pointer
  SLL(80106C5C, v1, s5, 4);
  ADDU(80106C60, v0, v0, v1);
  LW(80106C64, a2, 0, v0);
  ADDU(80106C68, a1, s5, zero);
  LUI(80106C6C, a0, 0x800E);
  JAL(80106C70, 801282DC, ADDIU(80106C74, a0, a0, 0x23A4));
XL_BLOCK(80106C78)
  SLTI(80106C78, v0, s5, 6);
  BNE(80106C7C, v0, zero, 80106C54, ADDIU(80106C80, s5, s5, 1));
XL_BLOCK(80106C84)
  LW(80106C84, ra, 0x28, sp);
  LW(80106C88, s5, 0x24, sp);
  LW(80106C8C, s4, 0x20, sp);
  LW(80106C90, s3, 0x1C, sp);
  LW(80106C94, s2, 0x18, sp);
  LW(80106C98, s1, 0x14, sp);
  LW(80106C9C, s0, 0x10, sp);
  JR(80106CA0, ra, ADDIU(80106CA4, sp, sp, 0x30));
XL_END

// Callback setter: the previous routine back. A change rewrites DICR with
// every flag written 0 (nothing acknowledged), the master enable set and
// this channel's enable set or cleared. A channel past the last is
// refused with 0.
XL_GAME_FN(80106CA8, 3, (80106CB4, 7), (80106CD0, 3), (80106CDC, 14), (80106D14, 14), (80106D4C, 2))
XL_BLOCK(80106CA8)
  SLTIU(80106CA8, v0, a0, 7);
  BEQ(80106CAC, v0, zero, 80106D4C, SLL(80106CB0, v1, a0, 2));
XL_BLOCK(80106CB4)
  LUI(80106CB4, v0, 0x8013);
  ADDIU(80106CB8, v0, v0, 0x3C60);
  ADDU(80106CBC, v1, v0, v1);
  LW(80106CC0, v0, 0, v1);
  NOP(80106CC4);
  BEQ(80106CC8, v0, a1, 80106D4C, ADDIU(80106CCC, t0, a0, 0x10));
XL_BLOCK(80106CD0)
  LI(80106CD0, t1, 1);
  BEQ(80106CD4, a1, zero, 80106D14, SLLV(80106CD8, t1, t1, t0)); // this channel's enable
XL_BLOCK(80106CDC)
  SW(80106CDC, a1, 0, v1);
  LUI(80106CE0, t2, 0x8013);
  LW(80106CE4, t2, 0x3C5C, t2);
  LUI(80106CE8, t3, 0xFF);
  LW(80106CEC, t4, 0, t2);
  ORI(80106CF0, t3, t3, 0xFFFF);
  AND(80106CF4, t4, t4, t3);
  LUI(80106CF8, t3, 0x80);
  OR(80106CFC, t4, t4, t3);
  LUI(80106D00, t2, 0x8013);
  LW(80106D04, t2, 0x3C5C, t2);
  OR(80106D08, t4, t4, t1);
  J(80106D0C, 80106D4C, SW(80106D10, t4, 0, t2));
XL_BLOCK(80106D14)
  SW(80106D14, zero, 0, v1);
  LUI(80106D18, t2, 0x8013);
  LW(80106D1C, t2, 0x3C5C, t2);
  LUI(80106D20, t3, 0xFF);
  LW(80106D24, t4, 0, t2);
  ORI(80106D28, t3, t3, 0xFFFF);
  AND(80106D2C, t4, t4, t3);
  LUI(80106D30, t3, 0x80);
  OR(80106D34, t4, t4, t3);
  LUI(80106D38, t2, 0x8013);
  LW(80106D3C, t2, 0x3C5C, t2);
  NOR(80106D40, t1, t1, zero);
  AND(80106D44, t4, t4, t1);
  SW(80106D48, t4, 0, t2);
XL_BLOCK(80106D4C)
  JR(80106D4C, ra, NOP(80106D50));
XL_END

// Clear a1 words from a0 upward; leaves v0 = -1 and a0 past the area.
XL_GAME_FN(80106D54, 2, (80106D5C, 2), (80106D64, 3), (80106D70, 2))
XL_BLOCK(80106D54)
  LI(80106D54, v0, -1);
  ADDIU(80106D58, a1, a1, -1);
XL_BLOCK(80106D5C)
  BEQ(80106D5C, a1, v0, 80106D70, ADDIU(80106D60, a1, a1, -1));
XL_BLOCK(80106D64)
  SW(80106D64, zero, 0, a0);
  J(80106D68, 80106D5C, ADDIU(80106D6C, a0, a0, 4));
XL_BLOCK(80106D70)
  JR(80106D70, ra, NOP(80106D74));
XL_END
