// The vertical-blank module: the blank count and eight callback slots.
#include "translated/kit/xl_kit.h"

// Set-up: write 0x100 to the register the executable names, restart the
// count, empty the slots and install the dispatcher on source 0.
XL_GAME_FN(801069BC, 12, (801069EC, 4), (801069FC, 6))
XL_BLOCK(801069BC)
  ADDIU(801069BC, sp, sp, -0x18);
  SW(801069C0, ra, 0x10, sp);
  LUI(801069C4, v0, 0x8013);
  LW(801069C8, v0, 0x3C50, v0); // guest_vblank_setup_register_pointer
  LI(801069CC, v1, 0x100);
  SW(801069D0, v1, 0, v0);
  LUI(801069D4, at, 0x8013);
  SW(801069D8, zero, 0x3C4C, at); // guest_vblank_counter
  LUI(801069DC, a0, 0x8013);
  ADDIU(801069E0, a0, a0, 0x3C2C);
  JAL(801069E4, 80106AAC, LI(801069E8, a1, 8));
XL_BLOCK(801069EC)
  ADDU(801069EC, a0, zero, zero);
  LUI(801069F0, a1, 0x8010);
  JAL(801069F4, 8010632C, ADDIU(801069F8, a1, a1, 0x6A14)); // install on source 0
XL_BLOCK(801069FC)
  LUI(801069FC, v0, 0x8010);
  ADDIU(80106A00, v0, v0, 0x6A80);
  LW(80106A04, ra, 0x10, sp);
  NOP(80106A08);
  JR(80106A0C, ra, ADDIU(80106A10, sp, sp, 0x18));
XL_END

// Dispatcher: count the blank first, so every callback sees the new count,
// then run slots 0-7 in order.
XL_GAME_FN(80106A14, 12, (80106A44, 4), (80106A54, 2), (80106A5C, 4), (80106A6C, 5))
XL_BLOCK(80106A14)
  ADDIU(80106A14, sp, sp, -0x20);
  SW(80106A18, s0, 0x10, sp);
  SW(80106A1C, s1, 0x14, sp);
  SW(80106A20, ra, 0x18, sp);
  LUI(80106A24, v1, 0x8013);
  LW(80106A28, v0, 0x3C4C, v1);
  NOP(80106A2C);
  ADDIU(80106A30, v0, v0, 1);
  SW(80106A34, v0, 0x3C4C, v1);
  LUI(80106A38, s0, 0x8013);
  ADDIU(80106A3C, s0, s0, 0x3C2C); // guest_vblank_callbacks
  ADDU(80106A40, s1, zero, zero);
XL_BLOCK(80106A44)
  LW(80106A44, v0, 0, s0);
  NOP(80106A48);
  BEQ(80106A4C, v0, zero, 80106A5C, NOP(80106A50));
XL_BLOCK(80106A54)
  JALR(80106A54, ra, v0, NOP(80106A58));
XL_BLOCK(80106A5C)
  ADDIU(80106A5C, s1, s1, 1);
  SLTI(80106A60, v0, s1, 8);
  BNE(80106A64, v0, zero, 80106A44, ADDIU(80106A68, s0, s0, 4));
XL_BLOCK(80106A6C)
  LW(80106A6C, ra, 0x18, sp);
  LW(80106A70, s1, 0x14, sp);
  LW(80106A74, s0, 0x10, sp);
  JR(80106A78, ra, ADDIU(80106A7C, sp, sp, 0x20));
XL_END

// Slot setter: the previous routine back, stored only when it changes. A slot
// of 8 or more would reach the counter and the words past it: refused with 0.
// The slots are addressed from gp so the range check fits the routine's 11
// words: sound because only game code calls it and gp keeps the start-up's
// 0x8013B7BC in all game code, the manager's exit context included.
XL_GAME_FN(80106A80, 3, (80106A8C, 5), (80106AA0, 1), (80106AA4, 2))
XL_BLOCK(80106A80)
  SLTIU(80106A80, v0, a0, 8);
  BEQ(80106A84, v0, zero, 80106AA4, SLL(80106A88, a0, a0, 2));
XL_BLOCK(80106A8C)
  ADDU(80106A8C, v1, gp, a0);
  LW(80106A90, v0, -0x7B90, v1); // guest_vblank_callbacks
  NOP(80106A94);
  BEQ(80106A98, v0, a1, 80106AA4, NOP(80106A9C));
XL_BLOCK(80106AA0)
  SW(80106AA0, a1, -0x7B90, v1);
XL_BLOCK(80106AA4)
  JR(80106AA4, ra, NOP(80106AA8));
XL_END

// Clear a1 words from a0 upward; leaves v0 = -1 and a0 past the area.
XL_GAME_FN(80106AAC, 2, (80106AB4, 2), (80106ABC, 3), (80106AC8, 2))
XL_BLOCK(80106AAC)
  LI(80106AAC, v0, -1);
  ADDIU(80106AB0, a1, a1, -1);
XL_BLOCK(80106AB4)
  BEQ(80106AB4, a1, v0, 80106AC8, ADDIU(80106AB8, a1, a1, -1));
XL_BLOCK(80106ABC)
  SW(80106ABC, zero, 0, a0);
  J(80106AC0, 80106AB4, ADDIU(80106AC4, a0, a0, 4));
XL_BLOCK(80106AC8)
  JR(80106AC8, ra, NOP(80106ACC));
XL_END
