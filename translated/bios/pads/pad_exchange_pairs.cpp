// HEADER
#include "translated/bios/pads/guest_bios_pads.h"
#include "translated/kit/xl_kit.h"

// @@00003C70
XL_BIOS_FN(00003C70, 1, (BFC21C48, 2), (BFC21C50, 6), (BFC21C68, 6), (BFC21C80, 5), (BFC21C94, 4), (BFC21CA4, 6), (BFC21CBC, 5), (BFC21CD0, 3), (BFC21CDC, 5), (BFC21CF0, 6), (BFC21D08, 5), (BFC21D1C, 3), (BFC21D28, 18))
XL_BLOCK(00003C70)
  LBU(00003C70, v1, 0, s1);  // the pair's first transmit byte
XL_BLOCK(00003C74)
  NOP(00003C74);
  AND(00003C78, v1, v1, s2);  // sent as it is while enabled
XL_BLOCK(00003C7C)
  SB(00003C7C, v1, (s16)(bios_sio0_data & 0xFFFF), s4);
  ADDIU(00003C80, s1, s1, 1);
  ADDIU(00003C84, s0, s0, 2);  // the pair's bytes are 0(s0) and 1(s0)
  NOP(00003C88);
  JAL(00003C8C, 00002B20, LI(00003C90, a0, 10));
XL_BLOCK(00003C94)                     // acknowledge
  LHU(00003C94, v0, (s16)(bios_sio0_control & 0xFFFF), s4);
  NOP(00003C98);
  ORI(00003C9C, v0, v0, 0x10);
  SH(00003CA0, v0, (s16)(bios_sio0_control & 0xFFFF), s4);
  LI(00003CA4, v0, -0x81);
  SW(00003CA8, v0, (s16)(bios_irq_status & 0xFFFF), s5);
XL_BLOCK(00003CAC)                     // the answer, unless the device acknowledges first
  LHU(00003CAC, v0, (s16)(bios_sio0_status & 0xFFFF), s4);
  NOP(00003CB0);
  ANDI(00003CB4, v0, v0, 2);
  BEQ(00003CB8, v0, zero, 00003E10, LUI(00003CBC, v0, 0x1F80));
XL_BLOCK(00003CC0)
  LBU(00003CC0, v1, (s16)(bios_sio0_data & 0xFFFF), v0);
  NOP(00003CC4);
  SB(00003CC8, v1, 0, s0);
  LI(00003CCC, s6, 82);
XL_BLOCK(00003CD0)                     // the device takes the first byte?
  LW(00003CD0, v0, (s16)(bios_irq_status & 0xFFFF), s5);
  NOP(00003CD4);
  ANDI(00003CD8, v0, v0, 0x80);
  ADDIU(00003CDC, s6, s6, -1);
  BEQ(00003CE0, v0, zero, 00003E48, NOP(00003CE4));
XL_BLOCK(00003CE8)
  LUI(00003CE8, v0, 1);
  LW(00003CEC, v0, (s16)bios_pad_raw_transmit, v0);  // the raw transmit flag again
  NOP(00003CF0);
  BEQ(00003CF4, v0, zero, 00003E58, NOP(00003CF8));
XL_BLOCK(00003CFC)                     // the second transmit byte
  LBU(00003CFC, v1, 0, s1);
  NOP(00003D00);
  AND(00003D04, v1, v1, s2);
XL_BLOCK(00003D08)
  SB(00003D08, v1, (s16)(bios_sio0_data & 0xFFFF), s4);
  ADDIU(00003D0C, s1, s1, 1);
  NOP(00003D10);
  JAL(00003D14, 00002B20, LI(00003D18, a0, 10));
XL_BLOCK(00003D1C)                     // acknowledge
  LHU(00003D1C, v0, (s16)(bios_sio0_control & 0xFFFF), s4);
  NOP(00003D20);
  ORI(00003D24, v0, v0, 0x10);
  SH(00003D28, v0, (s16)(bios_sio0_control & 0xFFFF), s4);
  LI(00003D2C, v0, -0x81);
  SW(00003D30, v0, (s16)(bios_irq_status & 0xFFFF), s5);
XL_BLOCK(00003D34)
  LHU(00003D34, v0, (s16)(bios_sio0_status & 0xFFFF), s4);
  NOP(00003D38);
  ANDI(00003D3C, v0, v0, 2);
  BEQ(00003D40, v0, zero, 00003D34, LUI(00003D44, v0, 0x1F80));
XL_BLOCK(00003D48)
  LBU(00003D48, v1, (s16)(bios_sio0_data & 0xFFFF), v0);
  BNE(00003D4C, s0, s3, 00003DF8, SB(00003D50, v1, 1, s0));
XL_BLOCK(00003D54)                     // complete, the buffer looked up again
  SLL(00003D54, v0, fp, 2);
  LUI(00003D58, v1, 1);
  ADDU(00003D5C, v1, v1, v0);
  LW(00003D60, v0, (s16)bios_pad_receive_pointers, v1);
  LW(00003D64, ra, 52, sp);
  SB(00003D68, zero, 0, v0);  // a complete reply
  SH(00003D6C, zero, (s16)(bios_sio0_control & 0xFFFF), s4);  // control := 0
  LW(00003D70, fp, 48, sp);
  LW(00003D74, s7, 44, sp);
  LW(00003D78, s6, 40, sp);
  LW(00003D7C, s5, 36, sp);
  LW(00003D80, s4, 32, sp);
  LW(00003D84, s3, 28, sp);
  LW(00003D88, s2, 24, sp);
  LW(00003D8C, s1, 20, sp);
  LW(00003D90, s0, 16, sp);
  JR(00003D94, ra, ADDIU(00003D98, sp, sp, 64));
XL_END

// @@00003D9C
XL_BIOS_FN(00003D9C, 2, (BFC21D78, 13))
XL_BLOCK(00003D9C)                     // the access byte's wait: read again?
  BNE(00003D9C, s6, zero, 00003B5C, NOP(00003DA0));
XL_BLOCK(00003DA4)                     // failure: the end routine returns to our caller
  MOVE(00003DA4, a0, fp);
  LW(00003DA8, ra, 52, sp);
  LW(00003DAC, fp, 48, sp);
  LW(00003DB0, s7, 44, sp);
  LW(00003DB4, s6, 40, sp);
  LW(00003DB8, s5, 36, sp);
  LW(00003DBC, s4, 32, sp);
  LW(00003DC0, s3, 28, sp);
  LW(00003DC4, s2, 24, sp);
  LW(00003DC8, s1, 20, sp);
  LW(00003DCC, s0, 16, sp);
  J(00003DD0, 00003748, ADDIU(00003DD4, sp, sp, 64));
XL_END

// @@00003DD8
XL_BIOS_FN(00003DD8, 2, (BFC21DB4, 2))
XL_BLOCK(00003DD8)                     // the poll command's wait: read again?
  BNE(00003DD8, s6, zero, 00003BD4, NOP(00003DDC));
XL_BLOCK(00003DE0)
  B(00003DE0, 00003DA4, NOP(00003DE4));
XL_END

// @@00003DE8
XL_BIOS_FN(00003DE8, 2, (BFC21DC4, 2), (BFC21DCC, 2), (BFC21DD4, 4), (BFC21DE4, 5), (BFC21DF8, 2), (BFC21E00, 5), (BFC21E14, 2), (BFC21E1C, 2))
XL_BLOCK(00003DE8)                     // the pair-start wait: read again?
  BNE(00003DE8, s6, zero, 00003C48, NOP(00003DEC));
XL_BLOCK(00003DF0)
  B(00003DF0, 00003DA4, NOP(00003DF4));
XL_BLOCK(00003DF8)
  B(00003DF8, 00003C48, LI(00003DFC, s6, 82));
XL_BLOCK(00003E00)                     // 0 or 1 for the first byte
  NOP(00003E00);
  SLTU(00003E04, v1, zero, v1);
  B(00003E08, 00003C7C, AND(00003E0C, v1, v1, s2));
XL_BLOCK(00003E10)                     // an acknowledge before the answer?
  LW(00003E10, v0, (s16)(bios_irq_status & 0xFFFF), s5);
  NOP(00003E14);
  ANDI(00003E18, v0, v0, 0x80);
  BNE(00003E1C, v0, zero, 00003E2C, NOP(00003E20));
XL_BLOCK(00003E24)
  B(00003E24, 00003CAC, NOP(00003E28));
XL_BLOCK(00003E2C)                     // the byte comes, unread, then failure
  LHU(00003E2C, v0, (s16)(bios_sio0_status & 0xFFFF), s4);
  NOP(00003E30);
  ANDI(00003E34, v0, v0, 2);
  BEQ(00003E38, v0, zero, 00003E2C, NOP(00003E3C));
XL_BLOCK(00003E40)
  B(00003E40, 00003DA4, NOP(00003E44));
XL_BLOCK(00003E48)                     // the in-pair wait: read again?
  BNE(00003E48, s6, zero, 00003CD0, NOP(00003E4C));
XL_END

// @@00003E4C
XL_BIOS_FN(00003E4C, 1, (BFC21E24, 2), (BFC21E2C, 5))
XL_BLOCK(00003E4C)
  NOP(00003E4C);
XL_BLOCK(00003E50)
  B(00003E50, 00003DA4, NOP(00003E54));
XL_BLOCK(00003E58)                     // 0 or 1 for the second byte
  LBU(00003E58, v1, 0, s1);
  NOP(00003E5C);
  SLTU(00003E60, v1, zero, v1);
  B(00003E64, 00003D08, AND(00003E68, v1, v1, s2));
XL_END
