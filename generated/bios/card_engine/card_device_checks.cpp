// The card device's entries into the layer: the format entry.
#include "generated/bios/guest_bios_card_engine.h"
#include "generated/kit/xl_kit.h"

// Format entry: a0 = descriptor; 0 and error 0 when the card was formatted,
// 1 and error 16 when the port is busy or the format failed.
XL_BIOS_FN(1FC019B4, 15, (BFC019F0, 2), (BFC019F8, 3), (BFC01A04, 2), (BFC01A0C, 4), (BFC01A1C, 2),
           (BFC01A24, 4))
XL_BLOCK(BFC019B4)
  ADDIU(BFC019B4, sp, sp, -24);
  SW(BFC019B8, ra, 20, sp);
  SW(BFC019BC, s0, 16, sp);
  MOVE(BFC019C0, s0, a0);
  LW(BFC019C4, t0, 4, a0);
  NOP(BFC019C8);
  SRA(BFC019CC, t1, t0, 31);
  SRL(BFC019D0, t1, t1, 28);
  ADDU(BFC019D4, t1, t0, t1);
  SRA(BFC019D8, t1, t1, 4);
  SLL(BFC019DC, t1, t1, 2);
  LW(BFC019E0, t1, bios_card_op_state, t1);
  NOP(BFC019E4);
  BNE(BFC019E8, t1, zero, BFC01A0C, NOP(BFC019EC));
XL_BLOCK(BFC019F0)
  JAL(BFC019F0, BFC07578, NOP(BFC019F4));
XL_BLOCK(BFC019F8)
  LW(BFC019F8, a0, 4, s0);
  JAL(BFC019FC, BFC006C8, NOP(BFC01A00));
XL_BLOCK(BFC01A04)
  BNE(BFC01A04, v0, zero, BFC01A1C, NOP(BFC01A08));
XL_BLOCK(BFC01A0C)  // busy or failed: error 16
  LI(BFC01A0C, t0, 16);
  SW(BFC01A10, t0, 0x18, s0);
  B(BFC01A14, BFC01A24, LI(BFC01A18, v0, 1));
XL_BLOCK(BFC01A1C)
  SW(BFC01A1C, zero, 0x18, s0);
  MOVE(BFC01A20, v0, zero);
XL_BLOCK(BFC01A24)
  LW(BFC01A24, ra, 20, sp);
  LW(BFC01A28, s0, 16, sp);
  JR(BFC01A2C, ra, ADDIU(BFC01A30, sp, sp, 24));
XL_END
