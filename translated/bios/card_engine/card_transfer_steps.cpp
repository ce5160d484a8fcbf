// The state handlers that carry an event-driven read or write on, one
// sector a completion.
#include "translated/bios/card_engine/guest_bios_card_engine.h"
#include "translated/kit/xl_kit.h"

// Read step: one sector fewer to go.
XL_BIOS_FN(1FC00FB8, 5, (BFC00FCC, 7), (BFC00FE8, 16), (BFC01028, 14), (BFC01060, 4), (BFC01070, 3), (BFC0107C, 1), (BFC01080, 5), (BFC01094, 2), (BFC0109C, 2))
XL_BLOCK(BFC00FB8)
  LW(BFC00FB8, t0, bios_card_op_count, s1);
  NOP(BFC00FBC);
  ADDIU(BFC00FC0, t0, t0, -1);
  BNE(BFC00FC4, t0, zero, BFC01028, SW(BFC00FC8, t0, bios_card_op_count, s1));
XL_BLOCK(BFC00FCC)  // the last sector: the position, the card event, then the descriptor's own
  LW(BFC00FCC, t0, 16, s2);
  NOP(BFC00FD0);
  ADDIU(BFC00FD4, t0, t0, 128);
  SW(BFC00FD8, t0, 16, s2);
  MOVE(BFC00FDC, a0, s0);
  JAL(BFC00FE0, BFC00E98, LI(BFC00FE4, a1, 4));
XL_BLOCK(BFC00FE8)
  LW(BFC00FE8, a0, 40, s2);
  LI(BFC00FEC, a1, 4);
  LW(BFC00FF0, ra, 116, sp);
  LW(BFC00FF4, fp, 112, sp);
  LW(BFC00FF8, s7, 108, sp);
  LW(BFC00FFC, s6, 104, sp);
  LW(BFC01000, s5, 100, sp);
  LW(BFC01004, s4, 96, sp);
  LW(BFC01008, s3, 92, sp);
  LW(BFC0100C, s2, 88, sp);
  LW(BFC01010, s1, 84, sp);
  LW(BFC01014, s0, 80, sp);
  LI(BFC01018, t2, 0xB0);
  LI(BFC0101C, t1, 7);
  JR(BFC01020, t2, ADDIU(BFC01024, sp, sp, 120));
XL_BLOCK(BFC01028)  // the next sector: buffer, position and index on, then its card sector
  LW(BFC01028, t0, bios_card_op_buffer, s1);
  NOP(BFC0102C);
  ADDIU(BFC01030, t0, t0, 128);
  SW(BFC01034, t0, bios_card_op_buffer, s1);
  LW(BFC01038, t0, 16, s2);
  NOP(BFC0103C);
  ADDIU(BFC01040, t0, t0, 128);
  SW(BFC01044, t0, 16, s2);
  LW(BFC01048, a2, bios_card_op_sector, s1);
  LW(BFC0104C, a1, 36, s2);
  ADDIU(BFC01050, a2, a2, 1);
  SW(BFC01054, a2, bios_card_op_sector, s1);
  JAL(BFC01058, BFC02594, MOVE(BFC0105C, a0, s0));
XL_BLOCK(BFC01060)
  MOVE(BFC01060, s7, v0);
  MOVE(BFC01064, a0, s0);
  JAL(BFC01068, BFC025EC, MOVE(BFC0106C, a1, v0));
XL_BLOCK(BFC01070)
  LI(BFC01070, t0, -1);
  BEQ(BFC01074, v0, t0, BFC01080, MOVE(BFC01078, a1, s7));
XL_BLOCK(BFC0107C)  // a broken sector: its replacement instead
  MOVE(BFC0107C, a1, v0);
XL_BLOCK(BFC01080)
  LW(BFC01080, a2, bios_card_op_buffer, s1);
  MOVE(BFC01084, a0, s4);
  LI(BFC01088, t2, 0xB0);
  JALR(BFC0108C, ra, t2, LI(BFC01090, t1, 0x4F));
XL_BLOCK(BFC01094)
  BEQ(BFC01094, v0, zero, BFC01300, NOP(BFC01098));
XL_BLOCK(BFC0109C)
  J(BFC0109C, BFC01124, NOP(BFC010A0));
XL_END

// Write restart: the port back in the write state.
XL_BIOS_FN(1FC010C4, 3)
XL_BLOCK(BFC010C4)
  ADDU(BFC010C4, t0, s3, s1);
  LI(BFC010C8, t1, 3);
  SW(BFC010CC, t1, 0, t0);
  XL_FALLS_INTO(1FC010D0);
XL_END

// Write step: one sector fewer to go; after the last, the status request.
XL_BIOS_FN(1FC010D0, 5, (BFC010E4, 3), (BFC010F0, 2), (BFC010F8, 3), (BFC01104, 6), (BFC0111C, 2))
XL_BLOCK(BFC010D0)
  LW(BFC010D0, t0, bios_card_op_count, s1);
  NOP(BFC010D4);
  ADDIU(BFC010D8, t0, t0, -1);
  BNE(BFC010DC, t0, zero, BFC01154, SW(BFC010E0, t0, bios_card_op_count, s1));
XL_BLOCK(BFC010E4)
  SW(BFC010E4, zero, bios_card_done, zero);
  JAL(BFC010E8, BFC00CFC, MOVE(BFC010EC, a0, s4));
XL_BLOCK(BFC010F0)
  BEQ(BFC010F0, v0, zero, BFC01104, ADDU(BFC010F4, t0, s3, s1));
XL_BLOCK(BFC010F8)  // started: the write finishes when the status request ends
  LI(BFC010F8, t1, 7);
  J(BFC010FC, BFC01124, SW(BFC01100, t1, 0, t0));
XL_BLOCK(BFC01104)  // refused: flag 1 and the error event
  LI(BFC01104, t1, 1);
  LUI(BFC01108, at, 1);
  SW(BFC0110C, t1, (s16)(bios_card_flags & 0xFFFF), at);
  MOVE(BFC01110, a0, s0);
  JAL(BFC01114, BFC00E98, ORI(BFC01118, a1, zero, 0x8000));
XL_BLOCK(BFC0111C)
  J(BFC0111C, BFC01124, NOP(BFC01120));
XL_END

// Write continuation: buffer, position and index on, then the next sector.
XL_BIOS_FN(1FC01154, 14, (BFC0118C, 4), (BFC0119C, 3), (BFC011A8, 1), (BFC011AC, 5), (BFC011C0, 2), (BFC011C8, 2))
XL_BLOCK(BFC01154)
  LW(BFC01154, t0, bios_card_op_buffer, s1);
  NOP(BFC01158);
  ADDIU(BFC0115C, t0, t0, 128);
  SW(BFC01160, t0, bios_card_op_buffer, s1);
  LW(BFC01164, t0, 16, s2);
  NOP(BFC01168);
  ADDIU(BFC0116C, t0, t0, 128);
  SW(BFC01170, t0, 16, s2);
  LW(BFC01174, a2, bios_card_op_sector, s1);
  LW(BFC01178, a1, 36, s2);
  ADDIU(BFC0117C, a2, a2, 1);
  SW(BFC01180, a2, bios_card_op_sector, s1);
  JAL(BFC01184, BFC02594, MOVE(BFC01188, a0, s0));
XL_BLOCK(BFC0118C)
  MOVE(BFC0118C, s7, v0);
  MOVE(BFC01190, a0, s0);
  JAL(BFC01194, BFC025EC, MOVE(BFC01198, a1, v0));
XL_BLOCK(BFC0119C)
  LI(BFC0119C, t0, -1);
  BEQ(BFC011A0, v0, t0, BFC011AC, MOVE(BFC011A4, a1, s7));
XL_BLOCK(BFC011A8)  // a broken sector: its replacement instead
  MOVE(BFC011A8, a1, v0);
XL_BLOCK(BFC011AC)
  LW(BFC011AC, a2, bios_card_op_buffer, s1);
  MOVE(BFC011B0, a0, s4);
  LI(BFC011B4, t2, 0xB0);
  JALR(BFC011B8, ra, t2, LI(BFC011BC, t1, 0x4E));
XL_BLOCK(BFC011C0)
  BEQ(BFC011C0, v0, zero, BFC01300, NOP(BFC011C4));
XL_BLOCK(BFC011C8)
  J(BFC011C8, BFC01124, NOP(BFC011CC));
XL_END
