// The double library's error reporter.
#include "translated/game/guest_game.h"
#include "translated/kit/xl_kit.h"

// Stores errno and origin, then delivers event 0xF4000002 with specifier 0x301
// for 33 or 0x302 for 34 through the kernel-call stub.
XL_GAME_FN(800FE18C, 9, (800FE1B0, 4), (800FE1C0, 2), (800FE1C8, 2), (800FE1D0, 4), (800FE1E0, 4))
XL_BLOCK(800FE18C)
  ADDIU(800FE18C, sp, sp, -24);
  SW(800FE190, ra, 16, sp);
  LUI(800FE194, at, 0x8013);
  SW(800FE198, a0, 0x2318, at);
  LUI(800FE19C, at, 0x8013);
  SW(800FE1A0, a1, 0x231C, at);
  LI(800FE1A4, t0, 33);
  BNE(800FE1A8, a0, t0, 800FE1C8, LI(800FE1AC, t0, 34));
XL_BLOCK(800FE1B0)
  LUI(800FE1B0, a0, 0xF400);
  ORI(800FE1B4, a0, a0, 0x2);
  JAL(800FE1B8, 80128C4C, LI(800FE1BC, a1, 0x301));
XL_BLOCK(800FE1C0)
  B(800FE1C0, 800FE1E0, NOP(800FE1C4));
XL_BLOCK(800FE1C8)
  BNE(800FE1C8, a0, t0, 800FE1E0, NOP(800FE1CC));
XL_BLOCK(800FE1D0)
  LUI(800FE1D0, a0, 0xF400);
  ORI(800FE1D4, a0, a0, 0x2);
  JAL(800FE1D8, 80128C4C, LI(800FE1DC, a1, 0x302));
XL_BLOCK(800FE1E0)
  LW(800FE1E0, ra, 16, sp);
  MOVE(800FE1E4, v0, zero);
  JR(800FE1E8, ra, ADDIU(800FE1EC, sp, sp, 24));
XL_END
