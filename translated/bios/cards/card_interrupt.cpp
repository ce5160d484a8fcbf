// The SIO0 interrupt handler of a card operation: it acknowledges the byte
// with the port kept selected, lets the card settle for the fix-ups' count,
// runs the next protocol step through the port's step dispatcher and, on
// its verdict, waits for the next byte, completes or fails the operation.
// A completed operation reports after its record is off list 1 and the
// interrupt masked, a failed one before; a step that reported already
// leaves the report out.
#include "translated/bios/cards/guest_bios_cards.h"
#include "translated/bios/pads/guest_bios_pads.h"
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(00003834, 1)
XL_BLOCK(00003834)
  ADDIU(00003834, sp, sp, -40);
  XL_FALLS_INTO(00003838);
XL_END

XL_BIOS_FN(00003838, 14)
XL_BLOCK(00003838)
  SW(00003838, s2, 0x18, sp);
  SW(0000383C, ra, 0x24, sp);
  SW(00003840, s4, 0x20, sp);
  SW(00003844, s3, 0x1C, sp);
  SW(00003848, s1, 0x14, sp);
  SW(0000384C, s0, 0x10, sp);
  LUI(00003850, s3, 0);
  LW(00003854, v0, bios_card_current_port, s3);
  LUI(00003858, s4, 0x1F80);
  LUI(0000385C, s2, 0xBF80);
  SLTU(00003860, v0, zero, v0);
  SLL(00003864, v0, v0, 13);
  SW(00003868, v0, bios_card_select_bits, s3);
  LHU(0000386C, v1, (s16)(bios_sio0_control & 0xFFFF), s4);
  XL_FALLS_INTO(00003870);
XL_END

XL_BIOS_FN(00003870, 5, (BFC21858, 4), (BFC21868, 11), (BFC21894, 2), (BFC2189C, 2), (BFC218A4, 6), (BFC218BC, 15),
           (BFC218F8, 6))
XL_BLOCK(00003870)                     // acknowledge with the port kept selected
  LI(00003870, s1, -129);
  OR(00003874, v1, v1, v0);
  ORI(00003878, v1, v1, 0x12);
  SH(0000387C, v1, (s16)(bios_sio0_control & 0xFFFF), s4);
  MOVE(00003880, s0, zero);
XL_BLOCK(00003884)                     // the settle loop's test; its turn is at 0x3968
  LW(00003884, v0, bios_card_settle_count, s3);
  NOP(00003888);
  BNE(0000388C, s0, v0, 00003968, NOP(00003890));
XL_BLOCK(00003894)                     // the next step, through the port's dispatcher
  LW(00003894, v0, bios_card_step, s3);
  NOP(00003898);
  ADDIU(0000389C, v0, v0, 1);
  SW(000038A0, v0, bios_card_step, s3);
  LW(000038A4, v0, bios_card_current_port, s3);
  NOP(000038A8);
  SLL(000038AC, v0, v0, 2);
  LW(000038B0, v0, bios_card_dispatchers, v0);
  NOP(000038B4);
  JALR(000038B8, ra, v0, NOP(000038BC));
XL_BLOCK(000038C0)                     // the verdict: 0 goes on
  BEQ(000038C0, v0, zero, 00003970, LI(000038C4, v1, 1));
XL_BLOCK(000038C8)
  BEQ(000038C8, v0, v1, 000039AC, NOP(000038CC));
XL_BLOCK(000038D0)                     // failed
  SW(000038D0, zero, bios_card_transfer_active, s3);
  SH(000038D4, zero, (s16)(bios_sio0_control & 0xFFFF), s4);
  LW(000038D8, v0, bios_card_event_delivered, s3);
  NOP(000038DC);
  BNE(000038E0, v0, zero, 0000393C, NOP(000038E4));
XL_BLOCK(000038E8)                     // no step reported it: state 0x21 and the failure event
  SW(000038E8, zero, bios_card_flag_check_off, s3);
  LUI(000038EC, v0, 0);
  LW(000038F0, v0, bios_card_current_port, v0);
  LUI(000038F4, at, 0);
  ADDU(000038F8, at, at, v0);
  LI(000038FC, v1, 0x21);
  SB(00003900, v1, bios_card_port_state, at);
  LUI(00003904, v0, 0);
  LW(00003908, v0, bios_card_current_port, v0);
  LUI(0000390C, at, 0);
  SW(00003910, v0, bios_card_event_port, at);
  MOVE(00003914, a0, v1);
  LI(00003918, t2, 0xA0);
  JALR(0000391C, ra, t2, LI(00003920, t1, 0xA8));
XL_BLOCK(00003924)
  LUI(00003924, a0, 0xF000);
  LUI(00003928, a1, 0);
  ORI(0000392C, a1, a1, 0x8000);
  NOP(00003930);
  JAL(00003934, 00002610, ORI(00003938, a0, a0, 0x11));
XL_END

// Entered at the delivery call's slot, it builds the class and goes on with
// the end of a failed operation.
XL_BIOS_FN(00003938, 1, (BFC21910, 5), (BFC21924, 6), (BFC2193C, 2), (BFC21944, 7), (BFC21960, 8))
XL_BLOCK(00003938)
  ORI(00003938, a0, a0, 0x11);
XL_BLOCK(0000393C)                     // the operation off: its record off list 1
  SW(0000393C, zero, bios_card_step, s3);
  SW(00003940, zero, bios_card_event_delivered, s3);
  LI(00003944, a0, 1);
  JAL(00003948, 00001EDC, ORI(0000394C, a1, zero, bios_pad_sio0_record));
XL_BLOCK(00003950)                     // SIO0 acknowledged and masked
  SW(00003950, s1, (s16)(bios_irq_status & 0xFFFF), s2);
  LW(00003954, v0, (s16)(bios_irq_mask & 0xFFFF), s2);
  NOP(00003958);
  AND(0000395C, v0, v0, s1);
  J(00003960, 0000398C, SW(00003964, v0, (s16)(bios_irq_mask & 0xFFFF), s2));
XL_BLOCK(00003968)                     // one settle turn
  J(00003968, 00003884, ADDIU(0000396C, s0, s0, 1));
XL_BLOCK(00003970)                     // go on: SIO0 acknowledged and left unmasked
  LUI(00003970, v1, 0xBF80);
  LI(00003974, v0, -129);
  SW(00003978, v0, (s16)(bios_irq_status & 0xFFFF), v1);
  LW(0000397C, v0, (s16)(bios_irq_mask & 0xFFFF), v1);
  NOP(00003980);
  ORI(00003984, v0, v0, 0x80);
  SW(00003988, v0, (s16)(bios_irq_mask & 0xFFFF), v1);
XL_BLOCK(0000398C)
  LW(0000398C, ra, 0x24, sp);
  LW(00003990, s4, 0x20, sp);
  LW(00003994, s3, 0x1C, sp);
  LW(00003998, s2, 0x18, sp);
  LW(0000399C, s1, 0x14, sp);
  LW(000039A0, s0, 0x10, sp);
  JR(000039A4, ra, ADDIU(000039A8, sp, sp, 40));
XL_END

XL_BIOS_FN(000039AC, 6, (BFC21998, 9), (BFC219BC, 14), (BFC219F4, 4))
XL_BLOCK(000039AC)                     // completed: the operation off first
  SW(000039AC, zero, bios_card_transfer_active, s3);
  SH(000039B0, zero, (s16)(bios_sio0_control & 0xFFFF), s4);
  SW(000039B4, zero, bios_card_step, s3);
  LI(000039B8, a0, 1);
  JAL(000039BC, 00001EDC, ORI(000039C0, a1, zero, bios_pad_sio0_record));
XL_BLOCK(000039C4)
  SW(000039C4, s1, (s16)(bios_irq_status & 0xFFFF), s2);
  LW(000039C8, v0, (s16)(bios_irq_mask & 0xFFFF), s2);
  NOP(000039CC);
  AND(000039D0, v0, v0, s1);
  SW(000039D4, v0, (s16)(bios_irq_mask & 0xFFFF), s2);
  LW(000039D8, v0, bios_card_event_delivered, s3);
  NOP(000039DC);
  BNE(000039E0, v0, zero, 0000398C, NOP(000039E4));
XL_BLOCK(000039E8)                     // no step reported it: state 1 and the completion event
  SW(000039E8, zero, bios_card_flag_check_off, s3);
  LUI(000039EC, v0, 0);
  LW(000039F0, v0, bios_card_current_port, v0);
  LUI(000039F4, at, 0);
  ADDU(000039F8, at, at, v0);
  LI(000039FC, v1, 1);
  SB(00003A00, v1, bios_card_port_state, at);
  LUI(00003A04, v0, 0);
  LW(00003A08, v0, bios_card_current_port, v0);
  LUI(00003A0C, at, 0);
  SW(00003A10, v0, bios_card_event_port, at);
  LI(00003A14, t2, 0xA0);
  JALR(00003A18, ra, t2, LI(00003A1C, t1, 0xA7));
XL_BLOCK(00003A20)
  LW(00003A20, ra, 0x24, sp);
  LW(00003A24, s4, 0x20, sp);
  LW(00003A28, s3, 0x1C, sp);
  LW(00003A2C, s2, 0x18, sp);
  XL_FALLS_INTO(00003A30);
XL_END

// The delivery returns straight to the handler's caller.
XL_BIOS_FN(00003A30, 7)
XL_BLOCK(00003A30)
  LW(00003A30, s1, 0x14, sp);
  LW(00003A34, s0, 0x10, sp);
  LUI(00003A38, a0, 0xF000);
  ORI(00003A3C, a0, a0, 0x11);
  LI(00003A40, a1, 4);
  J(00003A44, 00002610, ADDIU(00003A48, sp, sp, 40));
XL_END
