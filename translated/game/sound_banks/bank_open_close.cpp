// Banks whose samples go into memory from the block table: the opening
// entry, its placement callback and the closing.
#include "translated/kit/xl_kit.h"

// Closes a loaded bank: its block back to the table, the slot freed.
XL_GAME_FN(8010507C, 7, (80105098, 7), (801050B4, 5), (801050C8, 8), (801050E8, 4))
XL_BLOCK(8010507C)
  ADDIU(8010507C, sp, sp, -24);
  SW(80105080, s0, 16, sp);
  SW(80105084, ra, 20, sp);
  ANDI(80105088, v0, a0, 0xFFFF);
  SLTIU(8010508C, v0, v0, 16);
  BEQ(80105090, v0, zero, 801050E8, SLL(80105094, s0, a0, 16));
XL_BLOCK(80105098)
  SRA(80105098, s0, s0, 16);
  LUI(8010509C, v1, 0x801B);
  ADDU(801050A0, v1, v1, s0);
  LBU(801050A4, v0, -0x5B00, v1); // bank_state
  LI(801050A8, a0, 1);
  BNE(801050AC, v0, a0, 801050E8, SLL(801050B0, v0, s0, 2)); // only a loaded bank
XL_BLOCK(801050B4)
  LUI(801050B4, a0, 0x801B);
  ADDU(801050B8, a0, a0, v0);
  LW(801050BC, a0, -0x5AA0, a0); // bank_sound_addr
  JAL(801050C0, 801050FC, NOP(801050C4));
XL_BLOCK(801050C8)
  LUI(801050C8, at, 0x801B);
  ADDU(801050CC, at, at, s0);
  SB(801050D0, zero, -0x5B00, at);
  LUI(801050D4, a0, 0x801B);
  LHU(801050D8, v0, -0x5AA8, a0); // bank_count
  NOP(801050DC);
  ADDIU(801050E0, v0, v0, -1);
  SH(801050E4, v0, -0x5AA8, a0);
XL_BLOCK(801050E8)
  LW(801050E8, ra, 20, sp);
  LW(801050EC, s0, 16, sp);
  JR(801050F0, ra, ADDIU(801050F4, sp, sp, 24));
XL_END

// The header reader with the allocating callback.
XL_GAME_FN(8010547C, 8, (8010549C, 5))
XL_BLOCK(8010547C)
  ADDIU(8010547C, sp, sp, -24);
  SW(80105480, ra, 16, sp);
  SLL(80105484, a1, a1, 16);
  SRA(80105488, a1, a1, 16);
  LUI(8010548C, a2, 0x8010);
  ORI(80105490, a2, a2, 0x54B0); // func_801054B0
  JAL(80105494, 8010585C, ADDU(80105498, a3, zero, zero));
XL_BLOCK(8010549C)
  LW(8010549C, ra, 16, sp);
  SLL(801054A0, v0, v0, 16);
  SRA(801054A4, v0, v0, 16);
  JR(801054A8, ra, ADDIU(801054AC, sp, sp, 24));
XL_END

// Sound memory for a0 sample bytes from the block table; when it has none,
// the reader's claim of slot a2 is undone.
XL_GAME_FN(801054B0, 5, (801054C4, 3), (801054D0, 8), (801054F0, 6), (80105508, 4))
XL_BLOCK(801054B0)
  ADDIU(801054B0, sp, sp, -24);
  SW(801054B4, s0, 16, sp);
  SW(801054B8, ra, 20, sp);
  JAL(801054BC, 8010551C, ADDU(801054C0, s0, a2, zero));
XL_BLOCK(801054C4)
  LI(801054C4, v1, -1);
  BNE(801054C8, v0, v1, 80105508, SLL(801054CC, v1, s0, 16));
XL_BLOCK(801054D0)
  SRA(801054D0, v1, v1, 16);
  LUI(801054D4, at, 0x801B);
  ADDU(801054D8, at, at, v1);
  SB(801054DC, zero, -0x5B00, at); // the slot free again
  NOP(801054E0);
  NOP(801054E4);
  JAL(801054E8, 801037DC, ADDU(801054EC, a0, zero, zero));
XL_BLOCK(801054F0)
  LUI(801054F0, a0, 0x801B);
  LHU(801054F4, v1, -0x5AA8, a0);
  NOP(801054F8);
  ADDIU(801054FC, v1, v1, -1);
  SH(80105500, v1, -0x5AA8, a0);
  LI(80105504, v0, -1);
XL_BLOCK(80105508)
  LW(80105508, ra, 20, sp);
  LW(8010550C, s0, 16, sp);
  JR(80105510, ra, ADDIU(80105514, sp, sp, 24));
XL_END
