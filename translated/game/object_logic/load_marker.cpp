// The load buffer's marker: stamped in front of the buffer after the first
// table file is loaded, checked once a frame.
#include "translated/kit/xl_kit.h"

// Copies the four marker words in front of the load buffer and sets the flag.
XL_GAME_FN(800F53D8, 5, (800F53EC, 7), (800F5408, 4))
XL_BLOCK(800F53D8)
  LUI(800F53D8, a2, 0x8013);
  ADDIU(800F53DC, a2, a2, 0x0BBC);
  LUI(800F53E0, a1, 0x800D);
  ADDIU(800F53E4, a1, a1, -0x2000);
  MOVE(800F53E8, a0, zero);
XL_BLOCK(800F53EC)
  LW(800F53EC, v0, 0, a2);
  ADDIU(800F53F0, a0, a0, 1);
  SW(800F53F4, v0, 0, a1);
  ADDIU(800F53F8, a2, a2, 4);
  SLTI(800F53FC, v1, a0, 4);
  BNE(800F5400, v1, zero, 800F53EC, ADDIU(800F5404, a1, a1, 4));
XL_BLOCK(800F5408)
  LI(800F5408, v0, 1);
  LUI(800F540C, at, 0x8014);
  JR(800F5410, ra, SW(800F5414, v0, -0x43F0, at));
XL_END

// The check: a0 counts the words compared, a1 walks the buffer head, a2
// the marker; the compare and the step follow at 0x800F542C and 0x800F544C.
XL_GAME_FN(800F5418, 5)
XL_BLOCK(800F5418)
  MOVE(800F5418, a0, zero);
  LUI(800F541C, a1, 0x800D);
  ADDIU(800F5420, a1, a1, -0x2000);
  LUI(800F5424, a2, 0x8013);
  ADDIU(800F5428, a2, a2, 0x0BBC);
  XL_FALLS_INTO(800F542C);
XL_END

// One word: a difference clears the flag and returns 0.
XL_GAME_FN(800F542C, 5, (800F5440, 3))
XL_BLOCK(800F542C)
  LW(800F542C, v0, 0, a2);
  LW(800F5430, v1, 0, a1);
  ADDIU(800F5434, a0, a0, 1);
  BEQ(800F5438, v0, v1, 800F544C, LUI(800F543C, at, 0x8014));
XL_BLOCK(800F5440)
  SW(800F5440, zero, -0x43F0, at);
  JR(800F5444, ra, MOVE(800F5448, v0, zero));
XL_END

// The next word, or all four equal: the flag set and 1.
XL_GAME_FN(800F544C, 4, (800F545C, 4))
XL_BLOCK(800F544C)
  ADDIU(800F544C, a1, a1, 4);
  SLTI(800F5450, v0, a0, 4);
  BNE(800F5454, v0, zero, 800F542C, ADDIU(800F5458, a2, a2, 4));
XL_BLOCK(800F545C)
  LI(800F545C, v0, 1);
  LUI(800F5460, at, 0x8014);
  JR(800F5464, ra, SW(800F5468, v0, -0x43F0, at));
XL_END
