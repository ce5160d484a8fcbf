// A sequence's start for one play from its data start, and its resume.
#include "translated/kit/xl_kit.h"

// a0 slot, a1 index.
XL_GAME_FN(800FEEEC, 63)
XL_BLOCK(800FEEEC)
  SLL(800FEEEC, a0, a0, 16);
  // Shifting right by 14 rather than 16 sign-extends the low half and multiplies it by 4 in one
  // step: slot 2 becomes 0x20000, then 8.
  SRA(800FEEF0, a0, a0, 14);
  LUI(800FEEF4, t0, 0x801B);
  ADDU(800FEEF8, t0, t0, a0); // the slot's table word
  LW(800FEEFC, v0, -0x6BB8, t0);
  SLL(800FEF00, a1, a1, 16);
  SRA(800FEF04, a1, a1, 16);
  SLL(800FEF08, t1, a1, 1);
  ADDU(800FEF0C, t1, t1, a1);
  SLL(800FEF10, t1, t1, 2);
  // The product is built as (index x 3 x 4 - index) x 16, so index 2 runs through 6, 24, 22 and
  // 352.
  SUBU(800FEF14, t1, t1, a1);
  SLL(800FEF18, t1, t1, 4); // index x 176
  ADDU(800FEF1C, v0, v0, t1);
  LI(800FEF20, v1, 1);
  SB(800FEF24, v1, 32, v0); // one play
  SB(800FEF28, zero, 33, v0);
  LW(800FEF2C, v1, 152, v0);
  // This mask clears bit 8; the ones after it clear bits 3, 1, 2 and 9. Bits 3, 1 and 2 are the
  // resume, pause and stop requests, so one left pending cannot act on the new play at the next
  // tick.
  LI(800FEF30, a2, -257);
  AND(800FEF34, v1, v1, a2);
  SW(800FEF38, v1, 152, v0);
  LW(800FEF3C, v0, -0x6BB8, t0);
  LI(800FEF40, a2, -9);
  ADDU(800FEF44, v0, v0, t1);
  LW(800FEF48, v1, 152, v0);
  NOP(800FEF4C);
  AND(800FEF50, v1, v1, a2);
  SW(800FEF54, v1, 152, v0);
  LW(800FEF58, v0, -0x6BB8, t0);
  LI(800FEF5C, a2, -3);
  ADDU(800FEF60, v0, v0, t1);
  LW(800FEF64, v1, 152, v0);
  NOP(800FEF68);
  AND(800FEF6C, v1, v1, a2);
  SW(800FEF70, v1, 152, v0);
  LW(800FEF74, v0, -0x6BB8, t0);
  LI(800FEF78, a2, -5);
  ADDU(800FEF7C, v0, v0, t1);
  LW(800FEF80, v1, 152, v0);
  NOP(800FEF84);
  AND(800FEF88, v1, v1, a2);
  SW(800FEF8C, v1, 152, v0);
  LW(800FEF90, v0, -0x6BB8, t0);
  LI(800FEF94, a2, -513);
  ADDU(800FEF98, v0, v0, t1);
  LW(800FEF9C, v1, 152, v0);
  NOP(800FEFA0);
  AND(800FEFA4, v1, v1, a2);
  SW(800FEFA8, v1, 152, v0);
  LW(800FEFAC, v0, -0x6BB8, t0);
  LI(800FEFB0, v1, 1);
  ADDU(800FEFB4, v0, v0, t1);
  SB(800FEFB8, v1, 20, v0);
  LW(800FEFBC, v1, 4, v0); // from the data start, range play or not
  NOP(800FEFC0);
  // Only the read position moves; the time to the next event at 144 and the channel tables keep
  // what they held.
  SW(800FEFC4, v1, 0, v0);
  LW(800FEFC8, v0, -0x6BB8, t0);
  NOP(800FEFCC);
  ADDU(800FEFD0, v0, v0, t1);
  LW(800FEFD4, v1, 152, v0);
  NOP(800FEFD8);
  // Bit 0 lets the tick run the time step, so it is set after the rest of the record is ready.
  ORI(800FEFDC, v1, v1, 0x1);
  JR(800FEFE0, ra, SW(800FEFE4, v1, 152, v0));
XL_END


// a0 slot, a1 index.
XL_GAME_FN(800FEFEC, 24)
XL_BLOCK(800FEFEC)
  SLL(800FEFEC, a0, a0, 16);
  SRA(800FEFF0, a0, a0, 16);
  SLL(800FEFF4, a1, a1, 16);
  SRA(800FEFF8, a1, a1, 16);
  SLL(800FEFFC, a0, a0, 2);
  LUI(800FF000, t0, 0x801B);
  ADDU(800FF004, t0, t0, a0);
  LW(800FF008, v0, -0x6BB8, t0);
  SLL(800FF00C, t1, a1, 1);
  ADDU(800FF010, t1, t1, a1);
  SLL(800FF014, t1, t1, 2);
  SUBU(800FF018, t1, t1, a1);
  SLL(800FF01C, t1, t1, 4);
  ADDU(800FF020, v0, v0, t1);
  LI(800FF024, v1, 1);
  SB(800FF028, v1, 20, v0); // active again
  LW(800FF02C, v0, -0x6BB8, t0);
  // Bit 3 must go, or the tick would call this again every frame. Bit 0 is left alone, so a record
  // that is not playing still gets no time step.
  LI(800FF030, v1, -9);
  ADDU(800FF034, v0, v0, t1);
  LW(800FF038, a0, 152, v0);
  NOP(800FF03C);
  AND(800FF040, a0, a0, v1);
  JR(800FF044, ra, SW(800FF048, a0, 152, v0));
XL_END
