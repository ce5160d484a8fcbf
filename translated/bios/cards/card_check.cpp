// The card check, the third kind of step dispatcher: select the card, send
// the read command, test its flag byte and its first answer. A card that
// reports a failure or a new card at step 3 ends the check itself.
#include "translated/bios/cards/guest_bios_cards.h"
#include "translated/bios/pads/guest_bios_pads.h"
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(0000330C, 8, (BFC21300, 3), (BFC2130C, 2), (BFC21314, 2), (BFC2131C, 6), (BFC21334, 1), (BFC21338, 10),
           (BFC21360, 2), (BFC21368, 2), (BFC21370, 2), (BFC21378, 26), (BFC213E0, 13), (BFC21414, 15),
           (BFC21450, 2), (BFC21458, 13), (BFC2148C, 4), (BFC2149C, 4), (BFC214AC, 7), (BFC214C8, 4), (BFC214D8, 2))
XL_BLOCK(0000330C)      // the card check: is a card there, and clean?
  LUI(0000330C, v0, 0);
  LW(00003310, a0, bios_card_current_port, v0); // the current port
  LUI(00003314, v1, 0);
  LW(00003318, v1, bios_card_step, v1); // the step number
  LUI(0000331C, t9, 0x1F80);
  LI(00003320, at, 1);
  BEQ(00003324, v1, at, 000033A4, SLL(00003328, a1, a0, 2));
XL_BLOCK(0000332C)
  LI(0000332C, at, 2);
  BEQ(00003330, v1, at, 0000340C, LI(00003334, at, 3));
XL_BLOCK(00003338)
  BEQ(00003338, v1, at, 00003440, LI(0000333C, at, 4));
XL_BLOCK(00003340)      // no such step: -1, nothing touched
  BNE(00003340, v1, at, 00003394, NOP(00003344));
XL_BLOCK(00003348)      // step 4: 0x5A
  LBU(00003348, t0, (s16)(bios_sio0_data & 0xFFFF), t9);
  LUI(0000334C, t1, 0);
  LW(00003350, t1, bios_card_step4_quiet, t1); // its byte left out
  NOP(00003354);
  BNE(00003358, t1, zero, 00003364, NOP(0000335C));
XL_BLOCK(00003360)
  SB(00003360, zero, (s16)(bios_sio0_data & 0xFFFF), t9);
XL_BLOCK(00003364)
  LHU(00003364, t2, (s16)(bios_sio0_control & 0xFFFF), t9);
  NOP(00003368);
  ORI(0000336C, t2, t2, 0x10);
  SH(00003370, t2, (s16)(bios_sio0_control & 0xFFFF), t9);
  LUI(00003374, at, 0xBF80);
  LI(00003378, t3, -129);
  SW(0000337C, t3, (s16)(bios_irq_status & 0xFFFF), at);
  LI(00003380, t4, 0x5A);
  BNE(00003384, t0, t4, 00003394, NOP(00003388));
XL_BLOCK(0000338C)      // a card answered
  JR(0000338C, ra, LI(00003390, v0, 1));
XL_BLOCK(00003394)      // no card, or no such step
  JR(00003394, ra, LI(00003398, v0, -1));
XL_BLOCK(0000339C)
  JR(0000339C, ra, MOVE(000033A0, v0, zero));
XL_BLOCK(000033A4)      // step 1: select the port, send the address byte
  SLTU(000033A4, t0, zero, a0);
  SLL(000033A8, t0, t0, 13);
  LUI(000033AC, at, 0);
  SW(000033B0, t0, bios_card_select_bits, at);
  ORI(000033B4, t1, t0, 0x1003);
  SH(000033B8, t1, (s16)(bios_sio0_control & 0xFFFF), t9);
  LBU(000033BC, t2, (s16)(bios_sio0_data & 0xFFFF), t9);
  LUI(000033C0, at, 0);
  ADDU(000033C4, at, at, a1);
  LW(000033C8, t3, bios_card_selectors, at); // the device selector
  NOP(000033CC);
  ANDI(000033D0, t3, t3, 0xF);
  ADDIU(000033D4, t3, t3, 0x81);
  SB(000033D8, t3, (s16)(bios_sio0_data & 0xFFFF), t9);
  LHU(000033DC, t4, (s16)(bios_sio0_control & 0xFFFF), t9);
  NOP(000033E0);
  ORI(000033E4, t4, t4, 0x10);
  SH(000033E8, t4, (s16)(bios_sio0_control & 0xFFFF), t9);
  LUI(000033EC, at, 0xBF80);
  LI(000033F0, t5, -129);
  SW(000033F4, t5, (s16)(bios_irq_status & 0xFFFF), at);
  LI(000033F8, t6, 1);
  LUI(000033FC, at, 0);
  SW(00003400, t6, bios_card_transfer_active, at); // the transfer is active
  JR(00003404, ra, MOVE(00003408, v0, zero));
XL_BLOCK(0000340C)      // step 2: the read command
  LBU(0000340C, t0, (s16)(bios_sio0_data & 0xFFFF), t9);
  NOP(00003410);
  LI(00003414, t1, 0x52);
  SB(00003418, t1, (s16)(bios_sio0_data & 0xFFFF), t9);
  LHU(0000341C, t2, (s16)(bios_sio0_control & 0xFFFF), t9);
  NOP(00003420);
  ORI(00003424, t2, t2, 0x10);
  SH(00003428, t2, (s16)(bios_sio0_control & 0xFFFF), t9);
  LUI(0000342C, at, 0xBF80);
  LI(00003430, t3, -129);
  SW(00003434, t3, (s16)(bios_irq_status & 0xFFFF), at);
  JR(00003438, ra, MOVE(0000343C, v0, zero));
XL_BLOCK(00003440)      // step 3: the card's flag byte
  LBU(00003440, t0, (s16)(bios_sio0_data & 0xFFFF), t9);
  NOP(00003444);
  SB(00003448, zero, (s16)(bios_sio0_data & 0xFFFF), t9);
  LHU(0000344C, t2, (s16)(bios_sio0_control & 0xFFFF), t9);
  NOP(00003450);
  ORI(00003454, t2, t2, 0x10);
  SH(00003458, t2, (s16)(bios_sio0_control & 0xFFFF), t9);
  LUI(0000345C, at, 0xBF80);
  LI(00003460, t3, -129);
  SW(00003464, t3, (s16)(bios_irq_status & 0xFFFF), at);
  LUI(00003468, t4, 0);
  LW(0000346C, t4, bios_card_flag_check_off, t4); // flag tests off
  ANDI(00003470, t5, t0, 0xC);
  BNE(00003474, t4, zero, 0000339C, NOP(00003478));
XL_BLOCK(0000347C)
  BEQ(0000347C, t5, zero, 0000339C, ANDI(00003480, t6, t0, 4));
XL_BLOCK(00003484)      // the card reports: the port ends here
  ADDIU(00003484, sp, sp, -24);
  SW(00003488, ra, 20, sp);
  LUI(0000348C, at, 0);
  ADDU(00003490, at, at, a0);
  LI(00003494, t7, 1);
  SB(00003498, t7, bios_card_port_state, at);
  LUI(0000349C, t8, 0);
  LW(000034A0, t8, bios_card_current_port, t8);
  NOP(000034A4);
  LUI(000034A8, at, 0);
  SW(000034AC, t8, bios_card_event_port, at); // the event's port
  BEQ(000034B0, t6, zero, 000034F4, LI(000034B4, t2, 0xA0));
XL_BLOCK(000034B8)      // bit 2: the card failed
  ORI(000034B8, t3, zero, 0x8000);
  SW(000034BC, t3, 16, sp); // the event specifier, kept over the call
  JALR(000034C0, ra, t2, LI(000034C4, t1, 0xA8));
XL_BLOCK(000034C8)
  LW(000034C8, a1, 16, sp);
  LUI(000034CC, a0, 0xF000);
  JAL(000034D0, 00002610, ORI(000034D4, a0, a0, 0x11));
XL_BLOCK(000034D8)
  LI(000034D8, t0, 1);
  LUI(000034DC, at, 0);
  SW(000034E0, t0, bios_card_event_delivered, at); // reported: the handler adds none
  LW(000034E4, ra, 20, sp);
  LI(000034E8, v0, -1);
  JR(000034EC, ra, ADDIU(000034F0, sp, sp, 24));
XL_BLOCK(000034F4)      // bit 3 alone: a new card
  LI(000034F4, t3, 0x2000);
  SW(000034F8, t3, 16, sp);
  JALR(000034FC, ra, t2, LI(00003500, t1, 0xAA));
XL_BLOCK(00003504)
  J(00003504, 000034C8, NOP(00003508));
XL_END

