// The two-player round reset with mistakes a case may not run into, each
// of which the comparison with its listing names: a saved register stored
// as a half-word, a loop branch to the wrong block, a slot of the wrong
// register, a restore left out and its word declared as data, a routine
// that starts an instruction late.
#include "translated/kit/xl_kit.h"

// Reserves a 72-byte frame and releases it.
XL_GAME_FN(800F2524, 2)
XL_BLOCK(800F2524)
  JR(800F2524, ra, ADDIU(800F2528, sp, sp, 72));
XL_END

// Four routines of the loaded code (the entry's argument registers passed
// on to the first), the entry-list clear, then the per-player reset of both
// players whatever the player count. Frame: 32 bytes, s0-s2 +16.., ra +28.
XL_GAME_FN(800F252C, 6, (800F2544, 2), (800F254C, 2), (800F2554, 2), (800F255C, 2), (800F2564, 4),
           (800F2574, 3), (800F2580, 6), (800F2598, 3, 1), (800F25A8, 2))
XL_BLOCK(800F252C)
  ADDIU(800F252C, sp, sp, -32);
  SH(800F2530, s0, 16, sp);
  SW(800F2534, s1, 20, sp);
  SW(800F2538, ra, 28, sp);
  JAL(800F253C, 801C8728, SW(800F2540, s1, 24, sp));
XL_BLOCK(800F2544)
  JAL(800F2544, 801B61D4, NOP(800F2548));
XL_BLOCK(800F254C)
  JAL(800F254C, 801B6250, NOP(800F2550));
XL_BLOCK(800F2554)
  JAL(800F2554, 801B6324, NOP(800F2558));
XL_BLOCK(800F255C)
  JAL(800F255C, 800F546C, NOP(800F2560));
XL_BLOCK(800F2564)
  MOVE(800F2564, s0, zero);
  SLTI(800F2568, v0, s0, 2);
  BEQ(800F256C, v0, zero, 800F2598, NOP(800F2570));
XL_BLOCK(800F2574) // player s0, a short
  SLL(800F2574, a0, s0, 16);
  JAL(800F2578, 800F3F98, SRA(800F257C, a0, a0, 16));
XL_BLOCK(800F2580)
  ADDIU(800F2580, v0, s0, 1);
  SLL(800F2584, s0, v0, 16);
  SRA(800F2588, s0, s0, 16);
  SLTI(800F258C, v0, s0, 2);
  BNE(800F2590, v0, zero, 800F2580, NOP(800F2594));
XL_BLOCK(800F2598)
  LW(800F2598, ra, 28, sp);
  LW(800F259C, s2, 24, sp);
  LW(800F25A0, s1, 20, sp);
XL_BLOCK(800F25A8)
  JR(800F25A8, ra, ADDIU(800F25AC, sp, sp, 32));
XL_END

// A body the listings do not hold.
XL_GAME_FN(800F2600, 2)
XL_BLOCK(800F2600)
  JR(800F2600, ra, NOP(800F2604));
XL_END
