// The per-tick voice update run once under the library's lock; a lock
// already at 1 returns 1 at once.
#include "translated/kit/xl_kit.h"

XL_GAME_FN(80101CFC, 6, (80101D14, 3), (80101D20, 2), (80101D28, 4))
XL_BLOCK(80101CFC)
  ADDIU(80101CFC, sp, sp, -24);
  LUI(80101D00, v1, 0x801B);
  LW(80101D04, v1, -0x6BC4, v1);  // guest_sound_lock
  LI(80101D08, v0, 1);
  BEQ(80101D0C, v1, v0, 80101D28, SW(80101D10, ra, 16, sp));
XL_BLOCK(80101D14)
  LUI(80101D14, at, 0x801B);
  JAL(80101D18, 80102A9C, SW(80101D1C, v0, -0x6BC4, at));
XL_BLOCK(80101D20)
  LUI(80101D20, at, 0x801B);
  SW(80101D24, zero, -0x6BC4, at);
XL_BLOCK(80101D28)
  LW(80101D28, ra, 16, sp);
  NOP(80101D2C);
  JR(80101D30, ra, ADDIU(80101D34, sp, sp, 24));
XL_END
