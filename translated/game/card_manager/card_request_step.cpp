// The card layer's result map and its vertical-blank request step.
#include "translated/kit/xl_kit.h"

// Result code of an event code: 0 -> 0, 1 -> 2, 2 -> 1, 4 -> 3, any other
// code with bit 0x8000 set; tested in the order 1, 0, 2, 4.
XL_GAME_FN(80127558, 3, (80127564, 2), (8012756C, 2), (80127574, 2), (8012757C, 3), (80127588, 3),
           (80127594, 2), (8012759C, 2), (801275A4, 2))
XL_BLOCK(80127558)
  LI(80127558, v0, 1);
  BEQ(8012755C, a0, v0, 8012759C, SLTI(80127560, v0, a0, 2));
XL_BLOCK(80127564)
  BEQ(80127564, v0, zero, 8012757C, NOP(80127568));
XL_BLOCK(8012756C)
  BEQ(8012756C, a0, zero, 801275A4, MOVE(80127570, v0, zero));
XL_BLOCK(80127574)
  J(80127574, 80127594, NOP(80127578));
XL_BLOCK(8012757C) // two up
  LI(8012757C, v0, 2);
  BEQ(80127580, a0, v0, 801275A4, LI(80127584, v0, 1));
XL_BLOCK(80127588)
  LI(80127588, v0, 4);
  BEQ(8012758C, a0, v0, 801275A4, LI(80127590, v0, 3));
XL_BLOCK(80127594) // other
  J(80127594, 801275A4, ORI(80127598, v0, a0, 0x8000));
XL_BLOCK(8012759C) // one
  J(8012759C, 801275A4, LI(801275A0, v0, 2));
XL_BLOCK(801275A4) // done
  JR(801275A4, ra, NOP(801275A8));
XL_END

// Vertical-blank callback 7: one step of the top request; the step that
// empties the stack completes the operation and calls the callback.
XL_GAME_FN(801275AC, 4, (801275BC, 2), (801275C4, 2), (801275CC, 2), (801275D4, 2), (801275DC, 15),
           (80127618, 2), (80127620, 4))
XL_BLOCK(801275AC)
  ADDIU(801275AC, sp, sp, -24);
  SW(801275B0, ra, 16, sp);
  JAL(801275B4, 80127804, NOP(801275B8));
XL_BLOCK(801275BC)
  BNE(801275BC, v0, zero, 80127620, NOP(801275C0)); // empty: v0 1
XL_BLOCK(801275C4)
  JAL(801275C4, 80127798, NOP(801275C8));
XL_BLOCK(801275CC)
  JAL(801275CC, 80127804, NOP(801275D0));
XL_BLOCK(801275D4)
  BEQ(801275D4, v0, zero, 80127620, LI(801275D8, v0, 1));
XL_BLOCK(801275DC)
  LUI(801275DC, v1, 0x801B);
  ADDIU(801275E0, v1, v1, 0x2C70);
  LI(801275E4, v0, 1);
  SW(801275E8, v0, 8, v1); // done
  LW(801275EC, a0, 0, v1);
  LW(801275F0, a1, 4, v1);
  SW(801275F4, a0, 0x48, v1); // last kind
  SW(801275F8, a1, 0x4C, v1); // last result
  SW(801275FC, zero, 0, v1);
  SW(80127600, zero, 4, v1);
  LW(80127604, t0, 0x40, v1); // callback
  NOP(80127608);
  MOVE(8012760C, v0, a1);
  BEQ(80127610, t0, zero, 80127620, NOP(80127614));
XL_BLOCK(80127618)
  JALR(80127618, ra, t0, NOP(8012761C));
XL_BLOCK(80127620) // leave
  LW(80127620, ra, 16, sp);
  NOP(80127624);
  JR(80127628, ra, ADDIU(8012762C, sp, sp, 24));
XL_END
