// The first steps of a sector write and the exits every write step leaves
// through, which release the dispatcher's frame. Step 3 keeps the card's
// flag byte for the end, and a card that says it is new reports that
// itself, as in a read.
#include "translated/bios/cards/guest_bios_cards.h"
#include "translated/bios/pads/guest_bios_pads.h"
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(00002F9C, 25)
XL_BLOCK(00002F9C)      // write step 1: select the port, send the address byte
  SLTU(00002F9C, t0, zero, a0);
  SLL(00002FA0, t0, t0, 13);
  LUI(00002FA4, at, 0);
  SW(00002FA8, t0, bios_card_select_bits, at);
  ORI(00002FAC, t1, t0, 0x1003);
  SH(00002FB0, t1, (s16)(bios_sio0_control & 0xFFFF), v1);
  LBU(00002FB4, t2, (s16)(bios_sio0_data & 0xFFFF), v1);
  LUI(00002FB8, at, 0);
  ADDU(00002FBC, at, at, a1);
  LW(00002FC0, t3, bios_card_selectors, at); // the device selector
  NOP(00002FC4);
  ANDI(00002FC8, t3, t3, 0xF);
  ADDIU(00002FCC, t3, t3, 0x81);
  SB(00002FD0, t3, (s16)(bios_sio0_data & 0xFFFF), v1);
  LHU(00002FD4, t4, (s16)(bios_sio0_control & 0xFFFF), v1);
  NOP(00002FD8);
  ORI(00002FDC, t4, t4, 0x10);
  SH(00002FE0, t4, (s16)(bios_sio0_control & 0xFFFF), v1);
  LUI(00002FE4, at, 0xBF80);
  LI(00002FE8, t5, -129);
  SW(00002FEC, t5, (s16)(bios_irq_status & 0xFFFF), at);
  LI(00002FF0, t6, 1);
  LUI(00002FF4, at, 0);
  SW(00002FF8, t6, bios_card_transfer_active, at); // the transfer is active
  NOP(00002FFC);
  XL_FALLS_INTO(00003000);
XL_END

XL_BIOS_FN(00003000, 1)
XL_BLOCK(00003000)      // the write steps' exit with 0
  MOVE(00003000, v0, zero);
  XL_FALLS_INTO(00003004);
XL_END

XL_BIOS_FN(00003004, 1)
XL_BLOCK(00003004)      // the write steps' exit: the dispatcher's frame
  LW(00003004, ra, 20, sp);
  XL_FALLS_INTO(00003008);
XL_END

XL_BIOS_FN(00003008, 1)
XL_BLOCK(00003008)
  NOP(00003008);
  XL_FALLS_INTO(0000300C);
XL_END

XL_BIOS_FN(0000300C, 2)
XL_BLOCK(0000300C)
  JR(0000300C, ra, ADDIU(00003010, sp, sp, 24));
XL_END

XL_BIOS_FN(00003010, 1)
XL_BLOCK(00003010)
  ADDIU(00003010, sp, sp, 24);
  XL_FALLS_INTO(00003014);
XL_END

XL_BIOS_FN(00003014, 1)
XL_BLOCK(00003014)      // write step 2: the command
  LUI(00003014, v0, 0x1F80);
  XL_FALLS_INTO(00003018);
XL_END

XL_BIOS_FN(00003018, 3, (BFC20FF8, 3))
XL_BLOCK(00003018)
  LBU(00003018, t0, (s16)(bios_sio0_data & 0xFFFF), v0);
  LI(0000301C, t1, 0x57);
  SB(00003020, t1, (s16)(bios_sio0_data & 0xFFFF), v0);
XL_BLOCK(00003024)      // acknowledge the byte and the interrupt
  LHU(00003024, t2, (s16)(bios_sio0_control & 0xFFFF), v0);
  NOP(00003028);
  ORI(0000302C, t2, t2, 0x10);
  XL_FALLS_INTO(00003030);
XL_END

XL_BIOS_FN(00003030, 4)
XL_BLOCK(00003030)
  SH(00003030, t2, (s16)(bios_sio0_control & 0xFFFF), v0);
  LUI(00003034, at, 0xBF80);
  LI(00003038, t3, -129);
  SW(0000303C, t3, (s16)(bios_irq_status & 0xFFFF), at);
  XL_FALLS_INTO(00003040);
XL_END

XL_BIOS_FN(00003040, 2)
XL_BLOCK(00003040)
  J(00003040, 00003004, MOVE(00003044, v0, zero));
XL_END

XL_BIOS_FN(00003048, 1)
XL_BLOCK(00003048)      // write step 3: the card's flag byte, kept for step 10
  LUI(00003048, v0, 0x1F80);
  XL_FALLS_INTO(0000304C);
XL_END

XL_BIOS_FN(0000304C, 3)
XL_BLOCK(0000304C)
  LBU(0000304C, t0, (s16)(bios_sio0_data & 0xFFFF), v0);
  SB(00003050, zero, (s16)(bios_sio0_data & 0xFFFF), v0);
  LHU(00003054, t1, (s16)(bios_sio0_control & 0xFFFF), v0);
  XL_FALLS_INTO(00003058);
XL_END

XL_BIOS_FN(00003058, 2)
XL_BLOCK(00003058)
  NOP(00003058);
  ORI(0000305C, t1, t1, 0x10);
  XL_FALLS_INTO(00003060);
XL_END

XL_BIOS_FN(00003060, 4)
XL_BLOCK(00003060)
  SH(00003060, t1, (s16)(bios_sio0_control & 0xFFFF), v0);
  LUI(00003064, at, 0xBF80);
  LI(00003068, t2, -129);
  SW(0000306C, t2, (s16)(bios_irq_status & 0xFFFF), at);
  XL_FALLS_INTO(00003070);
XL_END

XL_BIOS_FN(00003070, 2)
XL_BLOCK(00003070)
  LUI(00003070, v0, 1);
  ADDIU(00003074, v0, v0, -0x516C);
  XL_FALLS_INTO(00003078);
XL_END

XL_BIOS_FN(00003078, 7, (BFC21068, 2), (BFC21070, 11), (BFC2109C, 4), (BFC210AC, 3), (BFC210B8, 2))
XL_BLOCK(00003078)
  ADDU(00003078, v0, v0, a0);
  SB(0000307C, t0, 0, v0);
  LUI(00003080, t3, 0);
  LW(00003084, t3, bios_card_flag_check_off, t3); // flag tests off
  NOP(00003088);
  BNE(0000308C, t3, zero, 00003000, ANDI(00003090, t4, t0, 8));
XL_BLOCK(00003094)
  BEQ(00003094, t4, zero, 00003000, NOP(00003098));
XL_BLOCK(0000309C)      // the card reports: the port ends here
  LUI(0000309C, at, 0);
  ADDU(000030A0, at, at, a0);
  LI(000030A4, t5, 1);
  SB(000030A8, t5, bios_card_port_state, at);
  LUI(000030AC, t6, 0);
  LW(000030B0, t6, bios_card_current_port, t6);
  LUI(000030B4, at, 0);
  SW(000030B8, t6, bios_card_event_port, at); // the event's port
  LI(000030BC, t2, 0xA0);
  JALR(000030C0, ra, t2, LI(000030C4, t1, 0xAA));
XL_BLOCK(000030C8)
  LUI(000030C8, a0, 0xF000);
  LI(000030CC, a1, 0x2000);
  JAL(000030D0, 00002610, ORI(000030D4, a0, a0, 0x11));
XL_BLOCK(000030D8)
  LI(000030D8, t0, 1);
  LUI(000030DC, at, 0);
  SW(000030E0, t0, bios_card_event_delivered, at); // reported: the handler adds none
XL_BLOCK(000030E4)      // the write steps' exit with -1
  J(000030E4, 00003004, LI(000030E8, v0, -1));
XL_END

