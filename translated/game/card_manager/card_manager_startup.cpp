// The memory-card manager's two start-up steps, its card-library stop and
// its close.
#include "translated/kit/xl_kit.h"

// First start-up step: no card known, no callback, then the card library
// starts with the caller's a0.
XL_GAME_FN(80125D1C, 7, (80125D38, 4))
XL_BLOCK(80125D1C)
  ADDIU(80125D1C, sp, sp, -24);
  SW(80125D20, ra, 16, sp);
  LUI(80125D24, at, 0x801B);
  SW(80125D28, zero, 0x2C6C, at); // guest_card_known_mask
  LUI(80125D2C, at, 0x801B);
  JAL(80125D30, 801278BC, SW(80125D34, zero, 0x2CB0, at));
XL_BLOCK(80125D38)
  LW(80125D38, ra, 16, sp);
  NOP(80125D3C);
  JR(80125D40, ra, ADDIU(80125D44, sp, sp, 24));
XL_END

// Card-library stop; the request step and the events stay.
XL_GAME_FN(80125D48, 4, (80125D58, 4))
XL_BLOCK(80125D48)
  ADDIU(80125D48, sp, sp, -24);
  SW(80125D4C, ra, 16, sp);
  JAL(80125D50, 80127AC8, NOP(80125D54));
XL_BLOCK(80125D58)
  LW(80125D58, ra, 16, sp);
  NOP(80125D5C);
  JR(80125D60, ra, ADDIU(80125D64, sp, sp, 24));
XL_END

// Second start-up step: empty stack, idle record, no file, the events
// open and the request step as vertical-blank callback 7.
XL_GAME_FN(80125D68, 4, (80125D78, 8), (80125D98, 4), (80125DA8, 4))
XL_BLOCK(80125D68)
  ADDIU(80125D68, sp, sp, -24);
  SW(80125D6C, ra, 16, sp);
  JAL(80125D70, 8012770C, NOP(80125D74));
XL_BLOCK(80125D78)
  LUI(80125D78, v1, 0x801B);
  LI(80125D7C, v0, -1);
  SW(80125D80, zero, 0x2C70, v1);
  SW(80125D84, zero, 0x2C74, v1);
  SW(80125D88, zero, 0x2C78, v1);
  SW(80125D8C, v0, 0x2C80, v1); // no file open
  JAL(80125D90, 801278EC, NOP(80125D94));
XL_BLOCK(80125D98)
  LI(80125D98, a0, 7);
  LUI(80125D9C, a1, 0x8012);
  JAL(80125DA0, 801063C0, ORI(80125DA4, a1, a1, 0x75AC));
XL_BLOCK(80125DA8)
  LW(80125DA8, ra, 16, sp);
  NOP(80125DAC);
  JR(80125DB0, ra, ADDIU(80125DB4, sp, sp, 24));
XL_END

// Close: spin until the request step has finished the operation, then
// empty slot 7 and close the events.
XL_GAME_FN(80125DB8, 4, (80125DC8, 4), (80125DD8, 2), (80125DE0, 2), (80125DE8, 4))
XL_BLOCK(80125DB8)
  ADDIU(80125DB8, sp, sp, -24);
  SW(80125DBC, ra, 16, sp);
  LUI(80125DC0, v1, 0x801B);
  MOVE(80125DC4, a1, zero);
XL_BLOCK(80125DC8) // spin
  LW(80125DC8, v0, 0x2C70, v1);
  NOP(80125DCC);
  BNE(80125DD0, v0, zero, 80125DC8, NOP(80125DD4));
XL_BLOCK(80125DD8)
  JAL(80125DD8, 801063C0, LI(80125DDC, a0, 7));
XL_BLOCK(80125DE0)
  JAL(80125DE0, 80127AE8, NOP(80125DE4));
XL_BLOCK(80125DE8)
  LW(80125DE8, ra, 16, sp);
  NOP(80125DEC);
  JR(80125DF0, ra, ADDIU(80125DF4, sp, sp, 24));
XL_END
