// The per-player countdown reset.
#include "generated/kit/xl_kit.h"

// a0: player. Countdown back to its start value, not running, tick count 0.
XL_GAME_FN(800F3F98, 23)
XL_BLOCK(800F3F98)
  LUI(800F3F98, v0, 0x8014);
  ADDIU(800F3F9C, v0, v0, -0x4780); // the countdowns
  SLL(800F3FA0, a1, a0, 2);
  ADDU(800F3FA4, v0, a1, v0);
  LW(800F3FA8, v1, 0x0264, gp); // the start value
  NOP(800F3FAC);
  SW(800F3FB0, v1, 0, v0);
  LUI(800F3FB4, v0, 0x8014);
  ADDIU(800F3FB8, v0, v0, -0x46A8); // the run flags
  ADDU(800F3FBC, a1, a1, v0);
  SW(800F3FC0, zero, 0, a1);
  SLL(800F3FC4, v0, a0, 1);
  ADDU(800F3FC8, v0, v0, a0);
  SLL(800F3FCC, v0, v0, 2);
  SUBU(800F3FD0, v0, v0, a0);
  SLL(800F3FD4, v0, v0, 2);
  SUBU(800F3FD8, v0, v0, a0);
  SLL(800F3FDC, v0, v0, 6); // player * 2752
  LUI(800F3FE0, at, 0x8018);
  ADDU(800F3FE4, at, at, v0);
  SH(800F3FE8, zero, 0x0202, at); // the tick count
  JR(800F3FEC, ra, NOP(800F3FF0));
XL_END
