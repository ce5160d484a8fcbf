// The rest of a sector write: the fixed answers, the address bytes that
// start the checksum and the data phase that sends the 128 bytes, then the
// checksum byte and the end. The end byte is awaited by polling; a card
// whose step-3 flag byte had bit 2 set reports it before the end byte is
// read, and the end byte still decides the verdict.
#include "translated/bios/pads/guest_bios_pads.h"
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(000030EC, 11, (BFC210EC, 2))
XL_BLOCK(000030EC)      // write step 4: 0x5A
  LBU(000030EC, t0, (s16)(bios_sio0_data & 0xFFFF), v1);
  SB(000030F0, zero, (s16)(bios_sio0_data & 0xFFFF), v1);
  LHU(000030F4, t1, (s16)(bios_sio0_control & 0xFFFF), v1);
  NOP(000030F8);
  ORI(000030FC, t1, t1, 0x10);
  SH(00003100, t1, (s16)(bios_sio0_control & 0xFFFF), v1);
  LUI(00003104, at, 0xBF80);
  LI(00003108, t2, -129);
  SW(0000310C, t2, (s16)(bios_irq_status & 0xFFFF), at);
  XORI(00003110, t0, t0, 0x5A);
  SLTU(00003114, v0, zero, t0);
XL_BLOCK(00003118)      // 0 on a match, else -1
  J(00003118, 00003004, SUBU(0000311C, v0, zero, v0));
XL_END

XL_BIOS_FN(00003120, 4)
XL_BLOCK(00003120)      // write step 5: 0x5D, the high address byte out
  LBU(00003120, t0, (s16)(bios_sio0_data & 0xFFFF), v1);
  SRA(00003124, t1, v0, 8);
  SB(00003128, t1, (s16)(bios_sio0_data & 0xFFFF), v1);
  LHU(0000312C, t2, (s16)(bios_sio0_control & 0xFFFF), v1);
  XL_FALLS_INTO(00003130);
XL_END

XL_BIOS_FN(00003130, 10, (BFC2112C, 4))
XL_BLOCK(00003130)
  NOP(00003130);
  ORI(00003134, t2, t2, 0x10);
  SH(00003138, t2, (s16)(bios_sio0_control & 0xFFFF), v1);
  LUI(0000313C, at, 0xBF80);
  LI(00003140, t3, -129);
  SW(00003144, t3, (s16)(bios_irq_status & 0xFFFF), at);
  LI(00003148, t4, 0x5D);
  NOP(0000314C);
  BNE(00003150, t0, t4, 000030E4, NOP(00003154));
XL_BLOCK(00003158)      // the checksum starts with the high address byte
  LUI(00003158, at, 0);
  ADDU(0000315C, at, at, a1);
  J(00003160, 00003000, SW(00003164, t1, bios_card_checksums, at));
XL_END

XL_BIOS_FN(00003168, 21)
XL_BLOCK(00003168)      // write step 6: the low address byte out
  LBU(00003168, t0, (s16)(bios_sio0_data & 0xFFFF), v1);
  ANDI(0000316C, t1, v0, 0xFF);
  SB(00003170, t1, (s16)(bios_sio0_data & 0xFFFF), v1);
  LHU(00003174, t2, (s16)(bios_sio0_control & 0xFFFF), v1);
  NOP(00003178);
  ORI(0000317C, t2, t2, 0x10);
  SH(00003180, t2, (s16)(bios_sio0_control & 0xFFFF), v1);
  LUI(00003184, at, 0xBF80);
  LI(00003188, t3, -129);
  SW(0000318C, t3, (s16)(bios_irq_status & 0xFFFF), at);
  LUI(00003190, at, 0);
  ADDU(00003194, at, at, a1);
  LW(00003198, t4, bios_card_checksums, at);
  NOP(0000319C);
  XOR(000031A0, t4, t4, t1);
  SW(000031A4, t4, bios_card_checksums, at);
  LI(000031A8, t5, 1);
  LUI(000031AC, at, 0);
  SW(000031B0, t5, bios_card_data_flag, at); // the data phase sends the bytes
  J(000031B4, 00003000, NOP(000031B8));
XL_END

XL_BIOS_FN(000031BC, 10)
XL_BLOCK(000031BC)      // write step 7: the checksum out
  LBU(000031BC, t0, (s16)(bios_sio0_data & 0xFFFF), v1);
  LBU(000031C0, t2, (s16)(bios_sio0_data & 0xFFFF), v1);
  LUI(000031C4, at, 0);
  ADDU(000031C8, at, at, a1);
  LW(000031CC, t1, bios_card_checksums, at);
  NOP(000031D0);
  ANDI(000031D4, t1, t1, 0xFF);
  SB(000031D8, t1, (s16)(bios_sio0_data & 0xFFFF), v1);
  J(000031DC, 00003024, MOVE(000031E0, v0, v1));
XL_END

XL_BIOS_FN(000031E4, 5)
XL_BLOCK(000031E4)      // write step 8
  LBU(000031E4, t0, (s16)(bios_sio0_data & 0xFFFF), v1);
  NOP(000031E8);
  SB(000031EC, zero, (s16)(bios_sio0_data & 0xFFFF), v1);
  J(000031F0, 00003024, MOVE(000031F4, v0, v1));
XL_END

XL_BIOS_FN(000031F8, 12)
XL_BLOCK(000031F8)      // write step 9: 0x5C
  LBU(000031F8, t0, (s16)(bios_sio0_data & 0xFFFF), v1);
  SB(000031FC, zero, (s16)(bios_sio0_data & 0xFFFF), v1);
  LHU(00003200, t1, (s16)(bios_sio0_control & 0xFFFF), v1);
  NOP(00003204);
  ORI(00003208, t1, t1, 0x10);
  SH(0000320C, t1, (s16)(bios_sio0_control & 0xFFFF), v1);
  LUI(00003210, at, 0xBF80);
  LI(00003214, t2, -129);
  SW(00003218, t2, (s16)(bios_irq_status & 0xFFFF), at);
  XORI(0000321C, t0, t0, 0x5C);
  J(00003220, 00003118, SLTU(00003224, v0, zero, t0));
XL_END

XL_BIOS_FN(00003228, 13, (BFC21230, 5), (BFC21244, 4), (BFC21254, 7), (BFC21270, 12), (BFC212A0, 4), (BFC212B0, 3),
           (BFC212BC, 5), (BFC212D0, 2), (BFC212D8, 2))
XL_BLOCK(00003228)      // write step 10: 0x5D, then the end byte
  LBU(00003228, t0, (s16)(bios_sio0_data & 0xFFFF), v1);
  SB(0000322C, zero, (s16)(bios_sio0_data & 0xFFFF), v1);
  LHU(00003230, t1, (s16)(bios_sio0_control & 0xFFFF), v1);
  NOP(00003234);
  ORI(00003238, t1, t1, 0x10);
  SH(0000323C, t1, (s16)(bios_sio0_control & 0xFFFF), v1);
  LUI(00003240, at, 0xBF80);
  LI(00003244, t2, -129);
  SW(00003248, t2, (s16)(bios_irq_status & 0xFFFF), at);
  LI(0000324C, t3, 0x5D);
  LI(00003250, t4, 2);
  BNE(00003254, t0, t3, 000030E4, NOP(00003258));
XL_BLOCK(0000325C)      // the end byte arrives with no interrupt
  LHU(0000325C, t5, (s16)(bios_sio0_status & 0xFFFF), v1);
  NOP(00003260);
  AND(00003264, t5, t5, t4);
  BEQ(00003268, t5, zero, 0000325C, LUI(0000326C, t6, 0));
XL_BLOCK(00003270)      // flag tests off
  LW(00003270, t6, bios_card_flag_check_off, t6);
  NOP(00003274);
  BNE(00003278, t6, zero, 000032E8, LUI(0000327C, at, 1));
XL_BLOCK(00003280)      // the flag byte step 3 kept
  ADDIU(00003280, at, at, -0x516C);
  ADDU(00003284, a0, a0, at);
  LBU(00003288, t0, 0, a0);
  NOP(0000328C);
  ANDI(00003290, t0, t0, 4);
  BEQ(00003294, t0, zero, 000032E8, NOP(00003298));
XL_BLOCK(0000329C)      // the card reports; the end byte still counts
  LUI(0000329C, t1, 0);
  LW(000032A0, t1, bios_card_current_port, t1);
  NOP(000032A4);
  LUI(000032A8, at, 0);
  SW(000032AC, t1, bios_card_event_port, at); // the event's port
  LUI(000032B0, at, 0);
  ADDU(000032B4, at, at, t1);
  LI(000032B8, t2, 1);
  SB(000032BC, t2, bios_card_port_state, at);
  LI(000032C0, t2, 0xA0);
  JALR(000032C4, ra, t2, LI(000032C8, t1, 0xAA));
XL_BLOCK(000032CC)
  LUI(000032CC, a0, 0xF000);
  ORI(000032D0, a1, zero, 0x8001);
  JAL(000032D4, 00002610, ORI(000032D8, a0, a0, 0x11));
XL_BLOCK(000032DC)
  LI(000032DC, t0, 1);
  LUI(000032E0, at, 0);
  SW(000032E4, t0, bios_card_event_delivered, at); // reported: the handler adds none
XL_BLOCK(000032E8)      // the end byte
  LUI(000032E8, t7, 0x1F80);
  LBU(000032EC, t7, (s16)(bios_sio0_data & 0xFFFF), t7);
  LI(000032F0, t8, 0x47);
  BNE(000032F4, t7, t8, 000030E4, NOP(000032F8));
XL_BLOCK(000032FC)
  J(000032FC, 00003004, LI(00003300, v0, 1));
XL_BLOCK(00003304)      // out of range: -1, no frame
  JR(00003304, ra, LI(00003308, v0, -1));
XL_END

