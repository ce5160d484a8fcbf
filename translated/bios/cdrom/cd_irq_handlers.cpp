// The CD-ROM driver's two records on interrupt list 0: the controller's
// verifier, which acknowledges the controller and runs the case of the
// interrupt type, and the two handlers, which end the exception once the
// driver has served the interrupt.
#include "translated/bios/cdrom/guest_bios_cdrom.h"
#include "translated/kit/xl_kit.h"

// The controller record's handler: with its flag set it acknowledges the
// controller interrupt alone and ends the exception through B0 function
// 17h, so no later record is offered it; else it returns 0xBF800000 and
// leaves I_STAT to the records that follow. B0 17h does not come back; were
// it to, the return would jump to itself.
XL_BIOS_FN(00000A14, 5, (BFC1E9FC, 8), (BFC1EA1C, 2))
XL_BLOCK(00000A14)
  LUI(00000A14, v0, 0);
  LW(00000A18, v0, bios_cd_handler_flags, v0);
  NOP(00000A1C);
  BEQ(00000A20, v0, zero, 00000A48, LUI(00000A24, v0, 0xBF80));
XL_BLOCK(00000A28)
  ADDIU(00000A28, sp, sp, -24);
  LI(00000A2C, v1, -5);
  LI(00000A30, t1, 0x17);
  SW(00000A34, ra, 20, sp);
  SW(00000A38, v1, bios_io_i_stat, v0);
  LI(00000A3C, v0, 0xB0);
  JALR(00000A40, ra, v0, NOP(00000A44));
XL_BLOCK(00000A48)
  JR(00000A48, ra, NOP(00000A4C));
XL_END

// The DMA record's handler: the same for the DMA interrupt (bit 3).
XL_BIOS_FN(00000A50, 5, (BFC1EA38, 8), (BFC1EA58, 2))
XL_BLOCK(00000A50)
  LUI(00000A50, v0, 0);
  LW(00000A54, v0, bios_cd_dma_handler_flag, v0);
  NOP(00000A58);
  BEQ(00000A5C, v0, zero, 00000A84, LUI(00000A60, v0, 0xBF80));
XL_BLOCK(00000A64)
  ADDIU(00000A64, sp, sp, -24);
  LI(00000A68, v1, -9);
  LI(00000A6C, t1, 0x17);
  SW(00000A70, ra, 20, sp);
  SW(00000A74, v1, bios_io_i_stat, v0);
  LI(00000A78, v0, 0xB0);
  JALR(00000A7C, ra, v0, NOP(00000A80));
XL_BLOCK(00000A84)
  JR(00000A84, ra, NOP(00000A88));
XL_END

// The controller record's verifier: 0 unless the controller interrupt is
// enabled and pending. Else it reads the flags at index 1, keeps them,
// acknowledges the type bits and then bits 3-4 (each write followed by
// four dummy stores to guest 0), and jumps on a 32-byte frame to the case the image's type table names for
// types 1-5. Types 0, 6 and 7 run no case; every road returns 1.
XL_BIOS_FN(00000A8C, 6, (BFC1EA78, 5), (BFC1EA8C, 9), (BFC1EAB0, 7), (BFC1EACC, 5), (BFC1EAE0, 11), (BFC1EB0C, 8), (BFC1EB2C, 9))
XL_BLOCK(00000A8C)
  LUI(00000A8C, v1, 0xBF80);
  LW(00000A90, v0, bios_io_i_mask, v1);
  NOP(00000A94);
  ANDI(00000A98, v0, v0, 4);
  BEQ(00000A9C, v0, zero, 000012B4, NOP(00000AA0));
XL_BLOCK(00000AA4)         // I_STAT
  LW(00000AA4, v0, bios_io_i_stat, v1);
  NOP(00000AA8);
  ANDI(00000AAC, v0, v0, 4);
  BEQ(00000AB0, v0, zero, 000012B4, NOP(00000AB4));
XL_BLOCK(00000AB8)
  LUI(00000AB8, v1, 0x1F80);
  LI(00000ABC, a1, 1);
  SB(00000AC0, a1, bios_io_cd_index, v1);
  LBU(00000AC4, a0, bios_io_cd_flags, v1);
  LUI(00000AC8, v0, 0);
  SB(00000ACC, a0, bios_cd_irq_flags, v0);
  ANDI(00000AD0, a0, a0, 7);
  BEQ(00000AD4, a0, zero, 00000AF8, LI(00000AD8, a0, 7));
XL_BLOCK(00000ADC)         // acknowledge the type
  SB(00000ADC, a1, bios_io_cd_index, v1);
  SB(00000AE0, a0, bios_io_cd_flags, v1);
  LUI(00000AE4, v1, 0);
  SW(00000AE8, zero, bios_cd_dummy_word, v1);
  SW(00000AEC, zero, bios_cd_dummy_word, v1);
  SW(00000AF0, zero, bios_cd_dummy_word, v1);
  SW(00000AF4, zero, bios_cd_dummy_word, v1);
XL_BLOCK(00000AF8)
  LBU(00000AF8, v1, bios_cd_irq_flags, zero);
  NOP(00000AFC);
  ANDI(00000B00, v1, v1, 0x18);
  BEQ(00000B04, v1, zero, 00000B38, LUI(00000B08, a0, 0x1F80));
XL_BLOCK(00000B0C)         // acknowledge bits 3-4
  SB(00000B0C, a1, bios_io_cd_index, a0);
  LUI(00000B10, v1, 0);
  LBU(00000B14, v1, bios_cd_irq_flags, v1);
  NOP(00000B18);
  ANDI(00000B1C, v1, v1, 0x18);
  SB(00000B20, v1, bios_io_cd_flags, a0);
  LUI(00000B24, v1, 0);
  SW(00000B28, zero, bios_cd_dummy_word, v1);
  SW(00000B2C, zero, bios_cd_dummy_word, v1);
  SW(00000B30, zero, bios_cd_dummy_word, v1);
  SW(00000B34, zero, bios_cd_dummy_word, v1);
XL_BLOCK(00000B38)
  LBU(00000B38, v0, bios_cd_irq_flags, v1);
  NOP(00000B3C);
  ANDI(00000B40, v0, v0, 7);
  ADDIU(00000B44, v0, v0, -1);
  ANDI(00000B48, v0, v0, 0xFF);
  SLTIU(00000B4C, v1, v0, 5);
  BEQ(00000B50, v1, zero, 000012B0, LUI(00000B54, v1, 0xBFC1));
XL_BLOCK(00000B58)
  SLL(00000B58, v0, v0, 2);
  ADDIU(00000B5C, v1, v1, -0x5F90);
  ADDU(00000B60, v0, v1, v0);
  LW(00000B64, v0, 0, v0);
  ADDIU(00000B68, sp, sp, -32);
  SW(00000B6C, ra, 28, sp);
  SW(00000B70, s1, 24, sp);
  JR(00000B74, v0, SW(00000B78, s0, 20, sp));
XL_END
