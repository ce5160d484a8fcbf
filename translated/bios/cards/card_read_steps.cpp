// The steps of a sector read, one per card byte: each reads the card's
// answer to the byte before, sends the next, acknowledges the byte and the
// interrupt and gives its verdict: 0 goes on, 1 is the end, -1 a failure.
// Steps 4, 5, 8 and 9 check a fixed answer; 10 and 11 the echoed address,
// after which the data phase takes 127 bytes; 12 keeps the last one and 13
// checks the checksum and waits for the end byte. A card whose flag byte
// says it is new reports that itself at step 3.
#include "translated/bios/cards/guest_bios_cards.h"
#include "translated/bios/pads/guest_bios_pads.h"
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(00002BAC, 25, (BFC20BE4, 2))
XL_BLOCK(00002BAC)      // read step 1: select the port, send the address byte
  SLTU(00002BAC, t0, zero, a0);
  SLL(00002BB0, t0, t0, 13);
  LUI(00002BB4, at, 0);
  SW(00002BB8, t0, bios_card_select_bits, at);
  ORI(00002BBC, t1, t0, 0x1003);
  SH(00002BC0, t1, (s16)(bios_sio0_control & 0xFFFF), v1);
  LBU(00002BC4, t2, (s16)(bios_sio0_data & 0xFFFF), v1);
  LUI(00002BC8, at, 0);
  ADDU(00002BCC, at, at, a2);
  LW(00002BD0, t3, bios_card_selectors, at); // the device selector
  NOP(00002BD4);
  ANDI(00002BD8, t3, t3, 0xF);
  ADDIU(00002BDC, t3, t3, 0x81);
  SB(00002BE0, t3, (s16)(bios_sio0_data & 0xFFFF), v1);
  LHU(00002BE4, t4, (s16)(bios_sio0_control & 0xFFFF), v1);
  NOP(00002BE8);
  ORI(00002BEC, t4, t4, 0x10);
  SH(00002BF0, t4, (s16)(bios_sio0_control & 0xFFFF), v1);
  LUI(00002BF4, at, 0xBF80);
  LI(00002BF8, t5, -129);
  SW(00002BFC, t5, (s16)(bios_irq_status & 0xFFFF), at);
  LI(00002C00, t6, 1);
  LUI(00002C04, at, 0);
  SW(00002C08, t6, bios_card_transfer_active, at); // the transfer is active
  NOP(00002C0C);
XL_BLOCK(00002C10)      // the read steps' exit with 0
  JR(00002C10, ra, MOVE(00002C14, v0, zero));
XL_END

XL_BIOS_FN(00002C18, 4, (BFC20BFC, 9))
XL_BLOCK(00002C18)      // read step 2: the command
  LBU(00002C18, t0, (s16)(bios_sio0_data & 0xFFFF), v1);
  NOP(00002C1C);
  LI(00002C20, t1, 0x52);
  SB(00002C24, t1, (s16)(bios_sio0_data & 0xFFFF), v1);
XL_BLOCK(00002C28)      // acknowledge the byte and the interrupt
  LHU(00002C28, t2, (s16)(bios_sio0_control & 0xFFFF), v1);
  NOP(00002C2C);
  ORI(00002C30, t2, t2, 0x10);
  SH(00002C34, t2, (s16)(bios_sio0_control & 0xFFFF), v1);
  LUI(00002C38, at, 0xBF80);
  LI(00002C3C, t3, -129);
  SW(00002C40, t3, (s16)(bios_irq_status & 0xFFFF), at);
  J(00002C44, 00002C10, NOP(00002C48));
XL_END

XL_BIOS_FN(00002C4C, 15, (BFC20C5C, 3), (BFC20C68, 14), (BFC20CA0, 4), (BFC20CB0, 7))
XL_BLOCK(00002C4C)      // read step 3: the card's flag byte
  LBU(00002C4C, t0, (s16)(bios_sio0_data & 0xFFFF), v1);
  NOP(00002C50);
  SB(00002C54, zero, (s16)(bios_sio0_data & 0xFFFF), v1);
  LHU(00002C58, t1, (s16)(bios_sio0_control & 0xFFFF), v1);
  NOP(00002C5C);
  ORI(00002C60, t1, t1, 0x10);
  SH(00002C64, t1, (s16)(bios_sio0_control & 0xFFFF), v1);
  LUI(00002C68, at, 0xBF80);
  LI(00002C6C, t2, -129);
  SW(00002C70, t2, (s16)(bios_irq_status & 0xFFFF), at);
  LUI(00002C74, t3, 0);
  LW(00002C78, t3, bios_card_flag_check_off, t3); // flag tests off
  NOP(00002C7C);
  BNE(00002C80, t3, zero, 00002C10, NOP(00002C84));
XL_BLOCK(00002C88)
  ANDI(00002C88, v0, t0, 8);
  BEQ(00002C8C, v0, zero, 00002F3C, NOP(00002C90)); // returns the 0
XL_BLOCK(00002C94)      // the card reports: the port ends here
  ADDIU(00002C94, sp, sp, -24);
  SW(00002C98, ra, 20, sp);
  LUI(00002C9C, at, 0);
  ADDU(00002CA0, at, at, a0);
  LI(00002CA4, t0, 1);
  SB(00002CA8, t0, bios_card_port_state, at);
  LUI(00002CAC, t1, 0);
  LW(00002CB0, t1, bios_card_current_port, t1);
  NOP(00002CB4);
  LUI(00002CB8, at, 0);
  SW(00002CBC, t1, bios_card_event_port, at); // the event's port
  LI(00002CC0, t2, 0xA0);
  JALR(00002CC4, ra, t2, LI(00002CC8, t1, 0xAA));
XL_BLOCK(00002CCC)
  LUI(00002CCC, a0, 0xF000);
  LI(00002CD0, a1, 0x2000);
  JAL(00002CD4, 00002610, ORI(00002CD8, a0, a0, 0x11));
XL_BLOCK(00002CDC)
  LI(00002CDC, t0, 1);
  LUI(00002CE0, at, 0);
  SW(00002CE4, t0, bios_card_event_delivered, at); // reported: the handler adds none
  LW(00002CE8, ra, 20, sp);
  LI(00002CEC, v0, -1);
  JR(00002CF0, ra, ADDIU(00002CF4, sp, sp, 24));
XL_END

XL_BIOS_FN(00002CF8, 11, (BFC20CF8, 2))
XL_BLOCK(00002CF8)      // read step 4: 0x5A
  LBU(00002CF8, t0, (s16)(bios_sio0_data & 0xFFFF), v1);
  SB(00002CFC, zero, (s16)(bios_sio0_data & 0xFFFF), v1);
  LHU(00002D00, t1, (s16)(bios_sio0_control & 0xFFFF), v1);
  NOP(00002D04);
  ORI(00002D08, t1, t1, 0x10);
  SH(00002D0C, t1, (s16)(bios_sio0_control & 0xFFFF), v1);
  LUI(00002D10, at, 0xBF80);
  LI(00002D14, t2, -129);
  SW(00002D18, t2, (s16)(bios_irq_status & 0xFFFF), at);
  XORI(00002D1C, t0, t0, 0x5A);
  SLTU(00002D20, v0, zero, t0);
XL_BLOCK(00002D24)      // 0 on a match, else -1
  JR(00002D24, ra, SUBU(00002D28, v0, zero, v0));
XL_END

XL_BIOS_FN(00002D2C, 4, (BFC20D10, 9))
XL_BLOCK(00002D2C)      // read step 5: 0x5D, the high address byte out
  LBU(00002D2C, t0, (s16)(bios_sio0_data & 0xFFFF), v1);
  NOP(00002D30);
  SRA(00002D34, t1, v0, 8);
  SB(00002D38, t1, (s16)(bios_sio0_data & 0xFFFF), v1);
XL_BLOCK(00002D3C)
  LHU(00002D3C, t1, (s16)(bios_sio0_control & 0xFFFF), v1);
  XORI(00002D40, t0, t0, 0x5D);
  ORI(00002D44, t1, t1, 0x10);
  SH(00002D48, t1, (s16)(bios_sio0_control & 0xFFFF), v1);
  LUI(00002D4C, at, 0xBF80);
  LI(00002D50, t2, -129);
  SW(00002D54, t2, (s16)(bios_irq_status & 0xFFFF), at);
  J(00002D58, 00002D24, SLTU(00002D5C, v0, zero, t0));
XL_END

XL_BIOS_FN(00002D60, 5)
XL_BLOCK(00002D60)      // read step 6: the low address byte out
  LBU(00002D60, t0, (s16)(bios_sio0_data & 0xFFFF), v1);
  ANDI(00002D64, t1, v0, 0xFF);
  SB(00002D68, t1, (s16)(bios_sio0_data & 0xFFFF), v1);
  J(00002D6C, 00002C28, NOP(00002D70));
XL_END

XL_BIOS_FN(00002D74, 5)
XL_BLOCK(00002D74)      // read step 7
  LBU(00002D74, t0, (s16)(bios_sio0_data & 0xFFFF), v1);
  NOP(00002D78);
  SB(00002D7C, zero, (s16)(bios_sio0_data & 0xFFFF), v1);
  J(00002D80, 00002C28, NOP(00002D84));
XL_END

XL_BIOS_FN(00002D88, 12)
XL_BLOCK(00002D88)      // read step 8: 0x5C
  LBU(00002D88, t0, (s16)(bios_sio0_data & 0xFFFF), v1);
  SB(00002D8C, zero, (s16)(bios_sio0_data & 0xFFFF), v1);
  LHU(00002D90, t1, (s16)(bios_sio0_control & 0xFFFF), v1);
  NOP(00002D94);
  ORI(00002D98, t1, t1, 0x10);
  SH(00002D9C, t1, (s16)(bios_sio0_control & 0xFFFF), v1);
  LUI(00002DA0, at, 0xBF80);
  LI(00002DA4, t2, -129);
  SW(00002DA8, t2, (s16)(bios_irq_status & 0xFFFF), at);
  XORI(00002DAC, t0, t0, 0x5C);
  J(00002DB0, 00002D24, SLTU(00002DB4, v0, zero, t0));
XL_END

XL_BIOS_FN(00002DB8, 5)
XL_BLOCK(00002DB8)      // read step 9: 0x5D
  LBU(00002DB8, t0, (s16)(bios_sio0_data & 0xFFFF), v1);
  NOP(00002DBC);
  SB(00002DC0, zero, (s16)(bios_sio0_data & 0xFFFF), v1);
  J(00002DC4, 00002D3C, NOP(00002DC8));
XL_END

XL_BIOS_FN(00002DCC, 13, (BFC20DD4, 10))
XL_BLOCK(00002DCC)      // read step 10: the high address byte back
  LBU(00002DCC, t0, (s16)(bios_sio0_data & 0xFFFF), v1);
  SB(00002DD0, zero, (s16)(bios_sio0_data & 0xFFFF), v1);
  LHU(00002DD4, t1, (s16)(bios_sio0_control & 0xFFFF), v1);
  NOP(00002DD8);
  ORI(00002DDC, t1, t1, 0x10);
  SH(00002DE0, t1, (s16)(bios_sio0_control & 0xFFFF), v1);
  LUI(00002DE4, at, 0xBF80);
  LI(00002DE8, t2, -129);
  SW(00002DEC, t2, (s16)(bios_irq_status & 0xFFFF), at);
  SRA(00002DF0, t3, v0, 8);
  ANDI(00002DF4, t3, t3, 0xFF);
  BNE(00002DF8, t0, t3, 00002F38, NOP(00002DFC));
XL_BLOCK(00002E00)      // the checksum starts with both address bytes
  XOR(00002E00, t4, t0, v0);
  ANDI(00002E04, t4, t4, 0xFF);
  LUI(00002E08, at, 0);
  ADDU(00002E0C, at, at, a2);
  SW(00002E10, t4, bios_card_checksums, at);
  LUI(00002E14, at, 1);
  ADDU(00002E18, at, at, a0);
  SB(00002E1C, zero, (s16)(bios_card_read_step11_byte & 0xFFFF), at); // step 11's byte
  JR(00002E20, ra, MOVE(00002E24, v0, zero));
XL_END

XL_BIOS_FN(00002E28, 16, (BFC20E3C, 3))
XL_BLOCK(00002E28)      // read step 11: the low address byte back
  LBU(00002E28, t0, (s16)(bios_sio0_data & 0xFFFF), v1);
  LUI(00002E2C, at, 1);
  ADDU(00002E30, at, at, a0);
  LBU(00002E34, t1, (s16)(bios_card_read_step11_byte & 0xFFFF), at);
  NOP(00002E38);
  SB(00002E3C, t1, (s16)(bios_sio0_data & 0xFFFF), v1);
  LHU(00002E40, t2, (s16)(bios_sio0_control & 0xFFFF), v1);
  NOP(00002E44);
  ORI(00002E48, t2, t2, 0x10);
  SH(00002E4C, t2, (s16)(bios_sio0_control & 0xFFFF), v1);
  LUI(00002E50, at, 0xBF80);
  LI(00002E54, t3, -129);
  SW(00002E58, t3, (s16)(bios_irq_status & 0xFFFF), at);
  ANDI(00002E5C, t4, v0, 0xFF);
  BNE(00002E60, t0, t4, 00002F38, LUI(00002E64, at, 0));
XL_BLOCK(00002E68)
  LI(00002E68, t5, 1);
  J(00002E6C, 00002C10, SW(00002E70, t5, bios_card_data_flag, at)); // the data phase takes the bytes
XL_END

XL_BIOS_FN(00002E74, 23)
XL_BLOCK(00002E74)      // read step 12: the last data byte
  LBU(00002E74, t0, (s16)(bios_sio0_data & 0xFFFF), v1);
  SB(00002E78, zero, (s16)(bios_sio0_data & 0xFFFF), v1);
  LHU(00002E7C, t1, (s16)(bios_sio0_control & 0xFFFF), v1);
  NOP(00002E80);
  ORI(00002E84, t1, t1, 0x10);
  SH(00002E88, t1, (s16)(bios_sio0_control & 0xFFFF), v1);
  LUI(00002E8C, at, 0xBF80);
  LI(00002E90, t2, -129);
  SW(00002E94, t2, (s16)(bios_irq_status & 0xFFFF), at);
  LUI(00002E98, at, 0);
  ADDU(00002E9C, at, at, a2);
  LW(00002EA0, t3, bios_card_buffers, at); // the buffer
  NOP(00002EA4);
  ADDIU(00002EA8, t3, t3, 0x7F);
  SB(00002EAC, t0, 0, t3);
  LUI(00002EB0, at, 0);
  ADDU(00002EB4, at, at, a2);
  LW(00002EB8, t4, bios_card_checksums, at);
  NOP(00002EBC);
  XOR(00002EC0, t4, t4, t0);
  SW(00002EC4, t4, bios_card_checksums, at);
  JR(00002EC8, ra, MOVE(00002ECC, v0, zero));
XL_END

XL_BIOS_FN(00002ED0, 17, (BFC20EE8, 5), (BFC20EFC, 4), (BFC20F0C, 1), (BFC20F10, 2))
XL_BLOCK(00002ED0)      // read step 13: the checksum, then the end byte
  LBU(00002ED0, t0, (s16)(bios_sio0_data & 0xFFFF), v1);
  SB(00002ED4, zero, (s16)(bios_sio0_data & 0xFFFF), v1);
  LHU(00002ED8, t1, (s16)(bios_sio0_control & 0xFFFF), v1);
  NOP(00002EDC);
  ORI(00002EE0, t1, t1, 0x10);
  SH(00002EE4, t1, (s16)(bios_sio0_control & 0xFFFF), v1);
  LUI(00002EE8, at, 0xBF80);
  LI(00002EEC, t2, -129);
  SW(00002EF0, t2, (s16)(bios_irq_status & 0xFFFF), at);
  LUI(00002EF4, at, 0);
  ADDU(00002EF8, at, at, a2);
  LW(00002EFC, t3, bios_card_checksums, at);
  LI(00002F00, t5, 0x47);
  LI(00002F04, t4, 2);
  NOP(00002F08);
  BNE(00002F0C, t0, t3, 00002F38, NOP(00002F10));
XL_BLOCK(00002F14)      // the end byte arrives with no interrupt
  LHU(00002F14, t6, (s16)(bios_sio0_status & 0xFFFF), v1);
  NOP(00002F18);
  AND(00002F1C, t6, t6, t4);
  BEQ(00002F20, t6, zero, 00002F14, NOP(00002F24));
XL_BLOCK(00002F28)
  LBU(00002F28, t7, (s16)(bios_sio0_data & 0xFFFF), v1);
  NOP(00002F2C);
  BEQ(00002F30, t7, t5, 00002F3C, LI(00002F34, v0, 1));
XL_BLOCK(00002F38)      // the read steps' exit with -1
  LI(00002F38, v0, -1);
XL_BLOCK(00002F3C)
  JR(00002F3C, ra, NOP(00002F40));
XL_END

