// A one-word view of the buttons over the kernel's own controller service.
#include "translated/kit/xl_kit.h"

// Start: store the mode and an all-released word, bring the manager and the
// controller library up with that word as the kernel's button destination,
// and take the vertical-blank acknowledge from the kernel's pad handler.
XL_GAME_FN(8010604C, 8, (8010606C, 5), (80106080, 2), (80106088, 4))
XL_BLOCK(8010604C)
  ADDIU(8010604C, sp, sp, -0x18);
  SW(80106050, ra, 0x10, sp);
  LUI(80106054, at, 0x801B);
  SW(80106058, a0, -0x5940, at); // guest_button_init_mode
  LI(8010605C, v0, -1);
  LUI(80106060, at, 0x801B);
  JAL(80106064, 801062FC, SW(80106068, v0, -0x5950, at)); // guest_button_word, set before the manager's start
XL_BLOCK(8010606C)
  LUI(8010606C, a0, 0x2000);
  ORI(80106070, a0, a0, 1);
  LUI(80106074, a1, 0x801B);
  JAL(80106078, 80129208, ADDIU(8010607C, a1, a1, -0x5950)); // controller library start-up
XL_BLOCK(80106080)
  JAL(80106080, 80128D9C, ADDU(80106084, a0, zero, zero)); // B0 5Bh
XL_BLOCK(80106088)
  LW(80106088, ra, 0x10, sp);
  NOP(8010608C);
  JR(80106090, ra, ADDIU(80106094, sp, sp, 0x18));
XL_END

// Read: the complement of the button word, after the kernel's own read.
XL_GAME_FN(80106098, 4, (801060A8, 6))
XL_BLOCK(80106098)
  ADDIU(80106098, sp, sp, -0x18);
  SW(8010609C, ra, 0x10, sp);
  JAL(801060A0, 80128CAC, NOP(801060A4)); // B0 16h, its result dropped
XL_BLOCK(801060A8)
  LUI(801060A8, v0, 0x801B);
  LW(801060AC, v0, -0x5950, v0);
  LW(801060B0, ra, 0x10, sp);
  NOR(801060B4, v0, v0, zero);
  JR(801060B8, ra, ADDIU(801060BC, sp, sp, 0x18));
XL_END

// Stop: the controller library's stop and its result.
XL_GAME_FN(801060C0, 4, (801060D0, 4))
XL_BLOCK(801060C0)
  ADDIU(801060C0, sp, sp, -0x18);
  SW(801060C4, ra, 0x10, sp);
  JAL(801060C8, 80129358, NOP(801060CC));
XL_BLOCK(801060D0)
  LW(801060D0, ra, 0x10, sp);
  NOP(801060D4);
  JR(801060D8, ra, ADDIU(801060DC, sp, sp, 0x18));
XL_END
