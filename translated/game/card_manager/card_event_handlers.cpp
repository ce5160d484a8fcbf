// The eight card-event handlers, each setting its flag word, and the card
// library's start.
#include "translated/kit/xl_kit.h"

// Event handler: software completed.
XL_GAME_FN(8012781C, 5)
XL_BLOCK(8012781C)
  LI(8012781C, v0, 1);
  LUI(80127820, at, 0x801B);
  SW(80127824, v0, 0x2D38, at);
  JR(80127828, ra, MOVE(8012782C, v0, zero));
XL_END

// Event handler: software error.
XL_GAME_FN(80127830, 5)
XL_BLOCK(80127830)
  LI(80127830, v0, 1);
  LUI(80127834, at, 0x801B);
  SW(80127838, v0, 0x2D3C, at);
  JR(8012783C, ra, MOVE(80127840, v0, zero));
XL_END

// Event handler: software time-out.
XL_GAME_FN(80127844, 5)
XL_BLOCK(80127844)
  LI(80127844, v0, 1);
  LUI(80127848, at, 0x801B);
  SW(8012784C, v0, 0x2D40, at);
  JR(80127850, ra, MOVE(80127854, v0, zero));
XL_END

// Event handler: software new card.
XL_GAME_FN(80127858, 5)
XL_BLOCK(80127858)
  LI(80127858, v0, 1);
  LUI(8012785C, at, 0x801B);
  SW(80127860, v0, 0x2D44, at);
  JR(80127864, ra, MOVE(80127868, v0, zero));
XL_END

// Event handler: hardware completed.
XL_GAME_FN(8012786C, 5)
XL_BLOCK(8012786C)
  LI(8012786C, v0, 1);
  LUI(80127870, at, 0x801B);
  SW(80127874, v0, 0x2D48, at);
  JR(80127878, ra, MOVE(8012787C, v0, zero));
XL_END

// Event handler: hardware error.
XL_GAME_FN(80127880, 5)
XL_BLOCK(80127880)
  LI(80127880, v0, 1);
  LUI(80127884, at, 0x801B);
  SW(80127888, v0, 0x2D4C, at);
  JR(8012788C, ra, MOVE(80127890, v0, zero));
XL_END

// Event handler: hardware time-out.
XL_GAME_FN(80127894, 5)
XL_BLOCK(80127894)
  LI(80127894, v0, 1);
  LUI(80127898, at, 0x801B);
  SW(8012789C, v0, 0x2D50, at);
  JR(801278A0, ra, MOVE(801278A4, v0, zero));
XL_END

// Event handler: hardware new card.
XL_GAME_FN(801278A8, 5)
XL_BLOCK(801278A8)
  LI(801278A8, v0, 1);
  LUI(801278AC, at, 0x801B);
  SW(801278B0, v0, 0x2D54, at);
  JR(801278B4, ra, MOVE(801278B8, v0, zero));
XL_END

// Card library start: the driver set up with the caller's a0 and started,
// then the kernel's card files brought up (A0 70h).
XL_GAME_FN(801278BC, 4, (801278CC, 2), (801278D4, 2), (801278DC, 4))
XL_BLOCK(801278BC)
  ADDIU(801278BC, sp, sp, -24);
  SW(801278C0, ra, 16, sp);
  JAL(801278C4, 80127EDC, NOP(801278C8));
XL_BLOCK(801278CC)
  JAL(801278CC, 80127F48, NOP(801278D0));
XL_BLOCK(801278D4)
  JAL(801278D4, 80127ECC, NOP(801278D8));
XL_BLOCK(801278DC)
  LW(801278DC, ra, 16, sp);
  NOP(801278E0);
  JR(801278E4, ra, ADDIU(801278E8, sp, sp, 24));
XL_END
