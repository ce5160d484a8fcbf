// The card event delivery that ends every asynchronous card operation, the
// three callbacks of the driver's other conditions and the fatal stop.
#include "translated/bios/card_engine/guest_bios_card_engine.h"
#include "translated/kit/xl_kit.h"

// The card event delivery: the port idle, then the card event.
XL_BIOS_FN(1FC00E98, 9)
XL_BLOCK(BFC00E98)
  SLL(BFC00E98, a0, a0, 2);
  SW(BFC00E9C, zero, bios_card_op_state, a0);
  SW(BFC00EA0, zero, bios_card_load_phase, a0);
  SW(BFC00EA4, zero, bios_card_load_frames, a0);
  LUI(BFC00EA8, a0, 0xF400);
  ORI(BFC00EAC, a0, a0, 1);
  LI(BFC00EB0, t2, 0xB0);
  JR(BFC00EB4, t2, LI(BFC00EB8, t1, 7));
XL_END

// The fatal stop: two messages, the debug port's stop byte, then its loop.
XL_BIOS_FN(1FC0153C, 6, (BFC01554, 3), (BFC01560, 2), (BFC01568, 2))
XL_BLOCK(BFC0153C)
  LUI(BFC0153C, a0, 0xBFC1);
  ADDIU(BFC01540, a0, a0, (s16)(bios_rom_card_fatal_format & 0xFFFF));
  LUI(BFC01544, a1, 0xBFC1);
  ADDIU(BFC01548, a1, a1, (s16)(bios_rom_card_fatal_text & 0xFFFF));
  JAL(BFC0154C, BFC091EC, LI(BFC01550, a2, 5));
XL_BLOCK(BFC01554)
  LUI(BFC01554, a0, 0xBFC1);
  JAL(BFC01558, BFC091EC, ADDIU(BFC0155C, a0, a0, (s16)(bios_rom_card_fatal_line & 0xFFFF)));
XL_BLOCK(BFC01560)
  LUI(BFC01560, t0, 0x1F80);
  SB(BFC01564, zero, 0x2081, t0);
XL_BLOCK(BFC01568)
  B(BFC01568, BFC01568, NOP(BFC0156C));
XL_END

// Callback 0x8000: flag 1; a busy port's operation ends with the error event.
XL_BIOS_FN(1FC01570, 8, (BFC01590, 9), (BFC015B4, 2), (BFC015BC, 2))
XL_BLOCK(BFC01570)
  ADDIU(BFC01570, sp, sp, -24);
  SW(BFC01574, ra, 16, sp);
  LI(BFC01578, t0, 1);
  LUI(BFC0157C, at, 1);
  SW(BFC01580, t0, (s16)(bios_card_flags & 0xFFFF), at);
  LI(BFC01584, t2, 0xB0);
  JALR(BFC01588, ra, t2, LI(BFC0158C, t1, 0x58));
XL_BLOCK(BFC01590)
  SRA(BFC01590, t0, v0, 31);
  SRL(BFC01594, t0, t0, 28);
  ADDU(BFC01598, t0, v0, t0);
  SRA(BFC0159C, a0, t0, 4);
  SLL(BFC015A0, t0, a0, 2);
  LW(BFC015A4, t1, bios_card_op_state, t0);
  LW(BFC015A8, ra, 16, sp);
  BEQ(BFC015AC, t1, zero, BFC015BC, ADDIU(BFC015B0, sp, sp, 24));
XL_BLOCK(BFC015B4)
  J(BFC015B4, BFC00E98, ORI(BFC015B8, a1, zero, 0x8000));
XL_BLOCK(BFC015BC)
  JR(BFC015BC, ra, NOP(BFC015C0));
XL_END

// Callback 0x100: flag 2; a busy port's operation ends with its event.
XL_BIOS_FN(1FC015E0, 8, (BFC01600, 9), (BFC01624, 2), (BFC0162C, 2))
XL_BLOCK(BFC015E0)
  ADDIU(BFC015E0, sp, sp, -24);
  SW(BFC015E4, ra, 16, sp);
  LI(BFC015E8, t0, 1);
  LUI(BFC015EC, at, 1);
  SW(BFC015F0, t0, (s16)(bios_card_flag1 & 0xFFFF), at);
  LI(BFC015F4, t2, 0xB0);
  JALR(BFC015F8, ra, t2, LI(BFC015FC, t1, 0x58));
XL_BLOCK(BFC01600)
  SRA(BFC01600, t0, v0, 31);
  SRL(BFC01604, t0, t0, 28);
  ADDU(BFC01608, t0, v0, t0);
  SRA(BFC0160C, a0, t0, 4);
  SLL(BFC01610, t0, a0, 2);
  LW(BFC01614, t1, bios_card_op_state, t0);
  LW(BFC01618, ra, 16, sp);
  BEQ(BFC0161C, t1, zero, BFC0162C, ADDIU(BFC01620, sp, sp, 24));
XL_BLOCK(BFC01624)
  J(BFC01624, BFC00E98, LI(BFC01628, a1, 0x100));
XL_BLOCK(BFC0162C)
  JR(BFC0162C, ra, NOP(BFC01630));
XL_END

// Callback 0x2000: flag 3; a busy port's operation ends with its event.
XL_BIOS_FN(1FC01650, 8, (BFC01670, 9), (BFC01694, 2), (BFC0169C, 2))
XL_BLOCK(BFC01650)
  ADDIU(BFC01650, sp, sp, -24);
  SW(BFC01654, ra, 16, sp);
  LI(BFC01658, t0, 1);
  LUI(BFC0165C, at, 1);
  SW(BFC01660, t0, (s16)(bios_card_flag2 & 0xFFFF), at);
  LI(BFC01664, t2, 0xB0);
  JALR(BFC01668, ra, t2, LI(BFC0166C, t1, 0x58));
XL_BLOCK(BFC01670)
  SRA(BFC01670, t0, v0, 31);
  SRL(BFC01674, t0, t0, 28);
  ADDU(BFC01678, t0, v0, t0);
  SRA(BFC0167C, a0, t0, 4);
  SLL(BFC01680, t0, a0, 2);
  LW(BFC01684, t1, bios_card_op_state, t0);
  LW(BFC01688, ra, 16, sp);
  BEQ(BFC0168C, t1, zero, BFC0169C, ADDIU(BFC01690, sp, sp, 24));
XL_BLOCK(BFC01694)
  J(BFC01694, BFC00E98, LI(BFC01698, a1, 0x2000));
XL_BLOCK(BFC0169C)
  JR(BFC0169C, ra, NOP(BFC016A0));
XL_END
