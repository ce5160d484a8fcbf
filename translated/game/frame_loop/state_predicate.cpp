// The game-state test the game logic asks with a player number (0 only for
// 1 in state 12) and the two routines that return at once.
#include "translated/kit/xl_kit.h"

// a0: player number or 1. 0 when the state is 12 and a0 is 1, else 1.
XL_GAME_FN(800E3570, 4, (800E3580, 4), (800E3590, 2))
XL_BLOCK(800E3570)
  LH(800E3570, v1, 654, gp); // guest_game_state
  LI(800E3574, v0, 12);
  BNE(800E3578, v1, v0, 800E3590, LI(800E357C, v0, 1));
XL_BLOCK(800E3580)
  XORI(800E3580, v0, a0, 1);
  SLTU(800E3584, v0, zero, v0);
  JR(800E3588, ra, NOP(800E358C));
XL_BLOCK(800E3590)
  JR(800E3590, ra, NOP(800E3594));
XL_END

XL_GAME_FN(800E3598, 2)
XL_BLOCK(800E3598)
  JR(800E3598, ra, NOP(800E359C));
XL_END

XL_GAME_FN(800E35A0, 2)
XL_BLOCK(800E35A0)
  JR(800E35A0, ra, NOP(800E35A4));
XL_END
