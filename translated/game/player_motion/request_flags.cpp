// The players' request flags: cleared at the start of the object logic and
// served at its end.
#include "translated/kit/xl_kit.h"

// Clears both players' request flags, player 0's first.
XL_GAME_FN(800EEC08, 6)
XL_BLOCK(800EEC08)
  LUI(800EEC08, v0, 0x8014);
  ADDIU(800EEC0C, v0, v0, -0x4730);
  SH(800EEC10, zero, 0, v0);
  SH(800EEC14, zero, 2, v0);
  JR(800EEC18, ra, NOP(800EEC1C));
XL_END

// Hands every flagged player to the loaded code, player 0 first, whatever
// the player count; the flags stay set. Frame: 32 bytes, s0 (the player)
// +16, s1 (its flag) +20, ra +24.
XL_GAME_FN(800EEC20, 7, (800EEC3C, 4), (800EEC4C, 2), (800EEC54, 4), (800EEC64, 5))
XL_BLOCK(800EEC20)
  ADDIU(800EEC20, sp, sp, -32);
  SW(800EEC24, s1, 20, sp);
  LUI(800EEC28, s1, 0x8014);
  ADDIU(800EEC2C, s1, s1, -0x4730);
  SW(800EEC30, s0, 16, sp);
  SW(800EEC34, ra, 24, sp);
  MOVE(800EEC38, s0, zero);
XL_BLOCK(800EEC3C)
  LH(800EEC3C, v0, 0, s1);
  NOP(800EEC40);
  BEQ(800EEC44, v0, zero, 800EEC54, NOP(800EEC48));
XL_BLOCK(800EEC4C)
  JAL(800EEC4C, 801E243C, MOVE(800EEC50, a0, s0));
XL_BLOCK(800EEC54)
  ADDIU(800EEC54, s0, s0, 1);
  SLTI(800EEC58, v0, s0, 2);
  BNE(800EEC5C, v0, zero, 800EEC3C, ADDIU(800EEC60, s1, s1, 2));
XL_BLOCK(800EEC64)
  LW(800EEC64, ra, 24, sp);
  LW(800EEC68, s1, 20, sp);
  LW(800EEC6C, s0, 16, sp);
  JR(800EEC70, ra, ADDIU(800EEC74, sp, sp, 32));
XL_END
