// The completion handler the card driver reaches after each transfer, and
// the exits its state handlers share.
#include "translated/bios/card_engine/guest_bios_card_engine.h"
#include "translated/kit/xl_kit.h"

// The completion handler: the frame, the done word, then the state's handler.
XL_BIOS_FN(1FC00EE0, 17, (BFC00F24, 16), (BFC00F64, 6))
XL_BLOCK(BFC00EE0)
  ADDIU(BFC00EE0, sp, sp, -120);
  SW(BFC00EE4, s0, 80, sp);
  SW(BFC00EE8, s1, 84, sp);
  SW(BFC00EEC, s2, 88, sp);
  SW(BFC00EF0, s3, 92, sp);
  SW(BFC00EF4, s4, 96, sp);
  SW(BFC00EF8, s5, 100, sp);
  SW(BFC00EFC, s6, 104, sp);
  SW(BFC00F00, s7, 108, sp);
  SW(BFC00F04, fp, 112, sp);
  SW(BFC00F08, ra, 116, sp);
  MOVE(BFC00F0C, s5, zero);
  LI(BFC00F10, v0, 1);
  SW(BFC00F14, v0, bios_card_done, zero);
  LI(BFC00F18, t2, 0xB0);
  JALR(BFC00F1C, ra, t2, LI(BFC00F20, t1, 0x58));
XL_BLOCK(BFC00F24)  // the channel the driver reports: its port and the port's words
  MOVE(BFC00F24, s4, v0);
  SRA(BFC00F28, t0, v0, 31);
  SRL(BFC00F2C, t0, t0, 28);
  ADDU(BFC00F30, t0, v0, t0);
  SRA(BFC00F34, s0, t0, 4);
  SLL(BFC00F38, s1, s0, 2);
  LI(BFC00F3C, s6, bios_card_op_descriptor);
  ADDU(BFC00F40, t0, s6, s1);
  LW(BFC00F44, s2, 0, t0);
  LI(BFC00F48, s3, bios_card_op_state);
  ADDU(BFC00F4C, t0, s3, s1);
  LW(BFC00F50, v0, 0, t0);
  NOP(BFC00F54);
  SLTIU(BFC00F58, t0, v0, 9);
  BEQ(BFC00F5C, t0, zero, BFC01300, SLL(BFC00F60, v1, v0, 2));
XL_BLOCK(BFC00F64)  // the state's handler from the image's table
  LUI(BFC00F64, t0, 0xBFC1);
  ADDU(BFC00F68, t0, t0, v1);
  LW(BFC00F6C, t0, (s16)(bios_card_handler_table & 0xFFFF), t0);
  NOP(BFC00F70);
  JR(BFC00F74, t0, NOP(BFC00F78));
XL_END

// Write finish: the descriptor's own event, the last sector's position.
XL_BIOS_FN(1FC00F8C, 5, (BFC00FA0, 4))
XL_BLOCK(BFC00F8C)
  LW(BFC00F8C, a0, 40, s2);
  LI(BFC00F90, a1, 4);
  LI(BFC00F94, t2, 0xB0);
  JALR(BFC00F98, ra, t2, LI(BFC00F9C, t1, 7));
XL_BLOCK(BFC00FA0)
  LW(BFC00FA0, t0, 16, s2);
  NOP(BFC00FA4);
  ADDIU(BFC00FA8, t0, t0, 128);
  SW(BFC00FAC, t0, 16, s2);
  XL_FALLS_INTO(1FC00FB0);
XL_END

// Success exit: the card event, spec 4.
XL_BIOS_FN(1FC00FB0, 2)
XL_BLOCK(BFC00FB0)
  J(BFC00FB0, BFC0127C, LI(BFC00FB4, a1, 4));
XL_END

// Handler exit: the saved registers back, the frame released.
XL_BIOS_FN(1FC01124, 12)
XL_BLOCK(BFC01124)
  LW(BFC01124, ra, 116, sp);
  LW(BFC01128, fp, 112, sp);
  LW(BFC0112C, s7, 108, sp);
  LW(BFC01130, s6, 104, sp);
  LW(BFC01134, s5, 100, sp);
  LW(BFC01138, s4, 96, sp);
  LW(BFC0113C, s3, 92, sp);
  LW(BFC01140, s2, 88, sp);
  LW(BFC01144, s1, 84, sp);
  LW(BFC01148, s0, 80, sp);
  JR(BFC0114C, ra, ADDIU(BFC01150, sp, sp, 120));
XL_END

// Event exit: the saved registers back, then the card event with a1.
XL_BIOS_FN(1FC0127C, 13)
XL_BLOCK(BFC0127C)
  LW(BFC0127C, ra, 116, sp);
  LW(BFC01280, fp, 112, sp);
  LW(BFC01284, s7, 108, sp);
  LW(BFC01288, s6, 104, sp);
  LW(BFC0128C, s5, 100, sp);
  LW(BFC01290, s4, 96, sp);
  LW(BFC01294, s3, 92, sp);
  LW(BFC01298, s2, 88, sp);
  LW(BFC0129C, s1, 84, sp);
  MOVE(BFC012A0, a0, s0);
  LW(BFC012A4, s0, 80, sp);
  J(BFC012A8, BFC00E98, ADDIU(BFC012AC, sp, sp, 120));
XL_END

// Failure exit: done word 0, flag 1, the error event.
XL_BIOS_FN(1FC01300, 2, (BFC01308, 4))
XL_BLOCK(BFC01300)
  SW(BFC01300, zero, bios_card_done, zero);
  LI(BFC01304, t0, 1);
XL_BLOCK(BFC01308)
  LUI(BFC01308, at, 1);
  SW(BFC0130C, t0, (s16)(bios_card_flags & 0xFFFF), at);
  J(BFC01310, BFC0127C, ORI(BFC01314, a1, zero, 0x8000));
XL_END
