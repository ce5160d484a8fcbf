// The guarded directory update and the two stand-alone entries beside it:
// the auto-format flag exchange and the card busy test.
#include "translated/bios/card_engine/guest_bios_card_engine.h"
#include "translated/kit/xl_kit.h"

// Guarded directory update: a0 = channel, a1 = marks. The frames marked
// 0x52 first, then those marked 0x51, each pass closed by its status
// request; a failed step comes back through the context save with 1.
// Channel and marks wait in the caller's argument slots.
XL_BIOS_FN(1FC0175C, 6, (BFC01774, 2), (BFC0177C, 5), (BFC01790, 6), (BFC017A8, 1), (BFC017AC, 4))
XL_BLOCK(BFC0175C)
  ADDIU(BFC0175C, sp, sp, -72);
  SW(BFC01760, ra, 64, sp);
  SW(BFC01764, a0, 72, sp);
  SW(BFC01768, a1, 76, sp);
  JAL(BFC0176C, BFC066B0, ADDIU(BFC01770, a0, sp, 16));
XL_BLOCK(BFC01774)  // nonzero: a write-back failed and restored the context
  BNE(BFC01774, v0, zero, BFC017AC, LW(BFC01778, a0, 72, sp));
XL_BLOCK(BFC0177C)
  LW(BFC0177C, a3, 76, sp);
  ADDIU(BFC01780, a1, sp, 16);
  LUI(BFC01784, a2, 0xBFC0);
  JAL(BFC01788, BFC00D60, ORI(BFC0178C, a2, a2, 0x0514));
XL_BLOCK(BFC01790)
  LW(BFC01790, a0, 72, sp);
  LW(BFC01794, a3, 76, sp);
  ADDIU(BFC01798, a1, sp, 16);
  LUI(BFC0179C, a2, 0xBFC0);
  JAL(BFC017A0, BFC00D60, ORI(BFC017A4, a2, a2, 0x0520));
XL_BLOCK(BFC017A8)
  MOVE(BFC017A8, v0, zero);
XL_BLOCK(BFC017AC)
  LW(BFC017AC, ra, 64, sp);
  NOP(BFC017B0);
  JR(BFC017B4, ra, ADDIU(BFC017B8, sp, sp, 72));
XL_END

// Auto-format flag exchange: a0 = the new flag; the old one.
XL_BIOS_FN(1FC017C0, 4)
XL_BLOCK(BFC017C0)
  LW(BFC017C0, v0, bios_card_auto_format, zero);
  SW(BFC017C4, a0, bios_card_auto_format, zero);
  JR(BFC017C8, ra, NOP(BFC017CC));
XL_END

// Card busy test: a0 = descriptor. 1 while its port's state word is set;
// else the card events reset and 0.
XL_BIOS_FN(1FC017D0, 11, (BFC017FC, 2), (BFC01804, 4), (BFC01814, 4))
XL_BLOCK(BFC017D0)
  LW(BFC017D0, t0, 4, a0);
  NOP(BFC017D4);
  SRA(BFC017D8, t1, t0, 31);
  SRL(BFC017DC, t1, t1, 28);
  ADDU(BFC017E0, t0, t0, t1);
  SRA(BFC017E4, t0, t0, 4);
  SLL(BFC017E8, t0, t0, 2);
  LW(BFC017EC, t1, bios_card_op_state, t0);
  NOP(BFC017F0);
  BEQ(BFC017F4, t1, zero, BFC01804, NOP(BFC017F8));
XL_BLOCK(BFC017FC)
  JR(BFC017FC, ra, LI(BFC01800, v0, 1));
XL_BLOCK(BFC01804)
  ADDIU(BFC01804, sp, sp, -24);
  SW(BFC01808, ra, 16, sp);
  JAL(BFC0180C, BFC07578, NOP(BFC01810));
XL_BLOCK(BFC01814)
  LW(BFC01814, ra, 16, sp);
  MOVE(BFC01818, v0, zero);
  JR(BFC0181C, ra, ADDIU(BFC01820, sp, sp, 24));
XL_END
