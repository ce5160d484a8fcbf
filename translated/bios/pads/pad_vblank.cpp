// HEADER
#include "translated/bios/pads/guest_bios_pads.h"
#include "translated/kit/xl_kit.h"

// @@00003E6C
XL_BIOS_FN(00003E6C, 9, (BFC21E64, 2), (BFC21E6C, 2), (BFC21E74, 5), (BFC21E88, 2), (BFC21E90, 5), (BFC21EA4, 5), (BFC21EB8, 2), (BFC21EC0, 5), (BFC21ED4, 3), (BFC21EE0, 3), (BFC21EEC, 3), (BFC21EF8, 3), (BFC21F04, 3), (BFC21F10, 5), (BFC21F24, 20), (BFC21F74, 3), (BFC21F80, 4), (BFC21F90, 7), (BFC21FAC, 5), (BFC21FC0, 5))
XL_BLOCK(00003E6C)
  ADDIU(00003E6C, sp, sp, -32);
  // s0 will hold the event class base and s1 the hardware base. Both must outlive the calls below,
  // so they are kept in saved registers.
  SW(00003E70, s0, 20, sp);
  SW(00003E74, s1, 24, sp);
  SW(00003E78, ra, 28, sp);
  LUI(00003E7C, v0, 1);
  LW(00003E80, v0, (s16)bios_pad_polling, v0);  // the polling flag (0xAEE8)
  NOP(00003E84);
  BEQ(00003E88, v0, zero, 00003EBC, NOP(00003E8C));
// Both ports are exchanged before the pad read, so 000045A4 runs only after both calls have
// returned. A zero polling flag skips all three calls.
XL_BLOCK(00003E90)                     // port 0
  JAL(00003E90, 00003A4C, MOVE(00003E94, a0, zero));
XL_BLOCK(00003E98)                     // port 1
  JAL(00003E98, 00003A4C, LI(00003E9C, a0, 1));
XL_BLOCK(00003EA0)
  LUI(00003EA0, v0, 0);
  LW(00003EA4, v0, bios_pad_result_pointer, v0);  // the pad word's address
  NOP(00003EA8);
  // A null pointer skips only the pad read; the two exchanges have already run.
  BEQ(00003EAC, v0, zero, 00003EBC, NOP(00003EB0));
XL_BLOCK(00003EB4)                     // the pad read
  JAL(00003EB4, 000045A4, NOP(00003EB8));
XL_BLOCK(00003EBC)
  LUI(00003EBC, v0, 1);
  LW(00003EC0, v0, (s16)bios_pad_no_ack, v0);  // the no-acknowledge flag (0xAEF4)
  NOP(00003EC4);
  BNE(00003EC8, v0, zero, 00003EEC, NOP(00003ECC));
XL_BLOCK(00003ED0)
  LUI(00003ED0, v0, 1);
  LW(00003ED4, v0, (s16)bios_pad_vblank_ack, v0);  // the VBLANK-acknowledge flag (0xAEC8)
  NOP(00003ED8);
  // The acknowledge needs bios_pad_no_ack zero and bios_pad_vblank_ack nonzero. The slot loads -2,
  // whose only 0 is in bit 0, so the write clears the vertical blank and no other pending
  // interrupt.
  BEQ(00003EDC, v0, zero, 00003EEC, LI(00003EE0, v1, -2));
XL_BLOCK(00003EE4)
  LUI(00003EE4, at, 0x1F80);
  SW(00003EE8, v1, (s16)(bios_irq_status & 0xFFFF), at);  // I_STAT: the vertical blank
XL_BLOCK(00003EEC)
  LUI(00003EEC, v0, 1);
  LW(00003EF0, v0, (s16)bios_pad_card_service, v0);  // the card-service flag (0xAEE4)
  NOP(00003EF4);
  BEQ(00003EF8, v0, zero, 00003FD8, LUI(00003EFC, s0, 0xF000));
// Five specs of class 0xF0000011 are withdrawn before the paths split, so a result left from an
// earlier transfer is not taken for that of the one abandoned or started below.
XL_BLOCK(00003F00)                     // the card events taken back
  ORI(00003F00, a0, s0, 0x11);
  JAL(00003F04, 000026E4, LI(00003F08, a1, 4));
XL_BLOCK(00003F0C)
  ORI(00003F0C, a0, s0, 0x11);
  // ORI keeps the spec at 0x00008000; a sign-extended load of the same 16 bits would give
  // 0xFFFF8000.
  JAL(00003F10, 000026E4, ORI(00003F14, a1, zero, 0x8000));
XL_BLOCK(00003F18)
  ORI(00003F18, a0, s0, 0x11);
  JAL(00003F1C, 000026E4, LI(00003F20, a1, 0x100));
XL_BLOCK(00003F24)
  ORI(00003F24, a0, s0, 0x11);
  JAL(00003F28, 000026E4, LI(00003F2C, a1, 0x200));
XL_BLOCK(00003F30)
  ORI(00003F30, a0, s0, 0x11);
  JAL(00003F34, 000026E4, LI(00003F38, a1, 0x2000));
XL_BLOCK(00003F3C)
  LUI(00003F3C, v1, 0);
  // A nonzero word means the transfer outlasted the time up to this vertical blank, and it is
  // dropped instead of being given another.
  LW(00003F40, v0, bios_card_transfer_active, v1);  // a transfer still active?
  NOP(00003F44);
  BEQ(00003F48, v0, zero, 00003FEC, LUI(00003F4C, s1, 0x1F80));
XL_BLOCK(00003F50)                     // abandoned
  SW(00003F50, zero, bios_card_transfer_active, v1);
  SW(00003F54, zero, bios_card_step, v1);  // the step number
  // One constant serves twice: written to I_STAT it clears bit 7, and ANDed into I_MASK it turns
  // off bit 7 and keeps the other enables.
  LI(00003F58, a0, -0x81);
  SW(00003F5C, a0, (s16)(bios_irq_status & 0xFFFF), s1);  // I_STAT: SIO0
  LW(00003F60, v0, (s16)(bios_irq_mask & 0xFFFF), s1);
  NOP(00003F64);
  AND(00003F68, v0, v0, a0);
  SW(00003F6C, v0, (s16)(bios_irq_mask & 0xFFFF), s1);  // I_MASK: SIO0 off
  SH(00003F70, zero, (s16)(bios_sio0_control & 0xFFFF), s1);
  LUI(00003F74, at, 0);
  SW(00003F78, zero, bios_card_flag_check_off, at);  // the flag-check suppression word
  LUI(00003F7C, v1, 0);
  LW(00003F80, v0, bios_card_current_port, v1);  // the current port
  // 0x11 has bit 0 set, so the idle test at 00004010 will pass over this port until its state byte
  // changes. The value stays in a0 as the argument of the A0 call.
  LI(00003F84, a0, 0x11);
  ADDU(00003F88, at, v1, v0);
  SB(00003F8C, a0, bios_card_port_state, at);  // its state: abandoned
  SW(00003F90, v0, bios_card_event_port, v1);  // the event port
  LI(00003F94, t2, 0xA0);
  JALR(00003F98, ra, t2, LI(00003F9C, t1, 0xA9));  // A0 function A9h, a0 = 0x11
// Class and spec match the third withdrawal above, so this call has to come after it.
XL_BLOCK(00003FA0)
  ORI(00003FA0, a0, s0, 0x11);
  JAL(00003FA4, 00002610, LI(00003FA8, a1, 0x100));
XL_BLOCK(00003FAC)
  LUI(00003FAC, a1, 1);
  ADDIU(00003FB0, a1, a1, (s16)bios_pad_sio0_record);  // the SIO0 record (0xAEB0)
  JAL(00003FB4, 00001EDC, LI(00003FB8, a0, 1));
// The reset comes first because it would undo the baud and mode settings written after it.
XL_BLOCK(00003FBC)                     // SIO0 reset
  LI(00003FBC, v0, 64);
  SH(00003FC0, v0, (s16)(bios_sio0_control & 0xFFFF), s1);
  LI(00003FC4, v0, 0x88);
  SH(00003FC8, v0, (s16)(bios_sio0_baud & 0xFFFF), s1);
  LI(00003FCC, v0, 0xD);
  SH(00003FD0, v0, (s16)(bios_sio0_mode & 0xFFFF), s1);
  SH(00003FD4, zero, (s16)(bios_sio0_control & 0xFFFF), s1);
XL_BLOCK(00003FD8)
  LW(00003FD8, ra, 28, sp);
  LW(00003FDC, s1, 24, sp);
  LW(00003FE0, s0, 20, sp);
  JR(00003FE4, ra, ADDIU(00003FE8, sp, sp, 32));
// 1 - port swaps 0 and 1, so the ports alternate. The new port is stored before its state is
// tested, so an idle port still uses up its turn.
XL_BLOCK(00003FEC)                     // the other port's turn
  LUI(00003FEC, v0, 0);
  LW(00003FF0, v0, bios_card_current_port, v0);
  LI(00003FF4, v1, 1);
  SUBU(00003FF8, v1, v1, v0);
  LUI(00003FFC, at, 0);
  XL_FALLS_INTO(00004000);
XL_END

// @@00004000
XL_BIOS_FN(00004000, 1)
XL_BLOCK(00004000)
  SW(00004000, v1, bios_card_current_port, at);
  XL_FALLS_INTO(00004004);
XL_END

// @@00004004
XL_BIOS_FN(00004004, 1)
XL_BLOCK(00004004)
  LBU(00004004, v0, bios_card_port_state, v1);  // its state byte
  XL_FALLS_INTO(00004008);
XL_END

// @@00004008
XL_BIOS_FN(00004008, 1)
XL_BLOCK(00004008)
  NOP(00004008);
  XL_FALLS_INTO(0000400C);
XL_END

// @@0000400C
XL_BIOS_FN(0000400C, 1)
XL_BLOCK(0000400C)
  ANDI(0000400C, v0, v0, 1);
  XL_FALLS_INTO(00004010);
XL_END

// @@00004010
XL_BIOS_FN(00004010, 2, (BFC21FEC, 2))
XL_BLOCK(00004010)
  BNE(00004010, v0, zero, 00003FD8, SLL(00004014, a2, v1, 2));  // idle
// The branch slot left port * 4 in a2 for the word tables, while v1 keeps the plain port number
// for the state bytes.
XL_BLOCK(00004018)
  LUI(00004018, at, 0);
  SW(0000401C, zero, bios_card_data_count, at);  // the data-phase count
  XL_FALLS_INTO(00004020);
XL_END

// @@00004020
XL_BIOS_FN(00004020, 4)
XL_BLOCK(00004020)
  LUI(00004020, at, 0);
  SW(00004024, zero, bios_card_data_flag, at);  // the data-phase flag
  LUI(00004028, v0, 0);
  ADDIU(0000402C, v0, v0, bios_card_buffers);  // the buffer addresses
  XL_FALLS_INTO(00004030);
XL_END

// @@00004030
XL_BIOS_FN(00004030, 4)
XL_BLOCK(00004030)
  ADDU(00004030, v0, v0, a2);
  LW(00004034, v0, 0, v0);
  LUI(00004038, at, 0);
  // The buffer's address is read out of the table, whereas for the state byte and the checksum the
  // address of the port's own entry is stored.
  SW(0000403C, v0, bios_card_data_buffer, at);  // the data-phase buffer
  XL_FALLS_INTO(00004040);
XL_END

// @@00004040
XL_BIOS_FN(00004040, 3)
XL_BLOCK(00004040)
  ADDIU(00004040, v0, v1, bios_card_port_state);
  LUI(00004044, at, 0);
  SW(00004048, v0, bios_card_data_state, at);  // the data-phase state byte's address
  XL_FALLS_INTO(0000404C);
XL_END

// @@0000404C
XL_BIOS_FN(0000404C, 5)
XL_BLOCK(0000404C)
  LUI(0000404C, v0, 0);
  ADDIU(00004050, v0, v0, bios_card_checksums);
  ADDU(00004054, v0, v0, a2);  // the port's checksum word
  LUI(00004058, a1, 1);
  ADDIU(0000405C, a1, a1, (s16)bios_pad_sio0_record);  // the SIO0 record
  XL_FALLS_INTO(00004060);
XL_END

// @@00004060
XL_BIOS_FN(00004060, 3, (BFC22040, 4), (BFC22050, 9))
XL_BLOCK(00004060)
  LI(00004060, a0, 1);
  // The store in the slot uses at = 0 from 00004044, so nothing between may change at. It
  // completes before 00001EDC starts.
  JAL(00004064, 00001EDC, SW(00004068, v0, bios_card_data_checksum, at));  // the data-phase checksum pointer
// 00001EDC has just been given this same list and record; the abandon path makes that call without
// linking the record again.
XL_BLOCK(0000406C)
  LUI(0000406C, a1, 1);
  ADDIU(00004070, a1, a1, (s16)bios_pad_sio0_record);
  JAL(00004074, 00001EB8, LI(00004078, a0, 1));  // first on list 1
// The frame is undone before the jump because 00003834 returns straight to our caller. The
// data-phase words must all be set by now, and the last store, in the jump's slot, still runs
// before the first step.
XL_BLOCK(0000407C)
  LW(0000407C, ra, 28, sp);
  LW(00004080, s1, 24, sp);
  LW(00004084, s0, 20, sp);
  LUI(00004088, at, 0);
  SW(0000408C, zero, bios_card_step, at);  // the step number
  LI(00004090, a0, 1);
  ADDIU(00004094, sp, sp, 32);
  J(00004098, 00003834, SW(0000409C, zero, bios_card_event_delivered, at));  // the first step, back to our caller
XL_END
