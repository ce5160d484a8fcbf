// The stage's sound: the music choice of the set-up, the periodic ambient
// effect of two game states and the fade-in of the players' sounds.
#include "translated/game/stage_frame/guest_game_stage_frame.h"
#include "translated/kit/xl_kit.h"

// Music: in play mode 1 by record 1's kind (8 in game state 12), otherwise
// a random one of eight, the remainder taking the number's sign. Frame: 24
// bytes, ra +16.
XL_GAME_FN(800E6724, 7, (800E6740, 6), (800E6758, 9), (800E677C, 2), (800E6784, 2), (800E678C, 1), (800E6790, 3),
           (800E679C, 6))
XL_BLOCK(800E6724)
  ADDIU(800E6724, sp, sp, -24);
  LUI(800E6728, v1, 0x8014);
  LW(800E672C, v1, -0x42E0, v1);
  LI(800E6730, v0, 1);
  SW(800E6734, ra, 16, sp);
  BNE(800E6738, v1, v0, 800E677C, NOP(800E673C));
XL_BLOCK(800E6740)
  LUI(800E6740, v0, 0x8014);
  LH(800E6744, v0, -0x45B6, v0);
  NOP(800E6748);
  LI(800E674C, v1, 12);
  BEQ(800E6750, v0, v1, 800E679C, LI(800E6754, v0, 8));
XL_BLOCK(800E6758) // the kind indexes the table unchecked
  LUI(800E6758, v0, 0x8018);
  LW(800E675C, v0, 0x042C, v0);
  NOP(800E6760);
  SLL(800E6764, v0, v0, 1);
  LUI(800E6768, at, 0x8013);
  ADDU(800E676C, at, at, v0);
  LH(800E6770, v0, -0x288C, at);
  J(800E6774, 800E679C, NOP(800E6778));
XL_BLOCK(800E677C)
  JAL(800E677C, 801282BC, NOP(800E6780));
XL_BLOCK(800E6784)
  BGEZ(800E6784, v0, 800E6790, MOVE(800E6788, v1, v0));
XL_BLOCK(800E678C)
  ADDIU(800E678C, v1, v0, 7);
XL_BLOCK(800E6790)
  SRA(800E6790, v1, v1, 3);
  SLL(800E6794, v1, v1, 3);
  SUBU(800E6798, v0, v0, v1);
XL_BLOCK(800E679C)
  LUI(800E679C, at, 0x8014);
  SW(800E67A0, v0, -0x4618, at);
  LW(800E67A4, ra, 16, sp);
  ADDIU(800E67A8, sp, sp, 24);
  JR(800E67AC, ra, NOP(800E67B0));
XL_END

// The ambient effect: the timer counts every call; 59 at 46 in game state
// 2, 61 at 31 in state 11, each resetting it. Frame: 24 bytes, ra +16.
XL_GAME_FN(800E69C8, 13, (800E69FC, 3), (800E6A08, 3), (800E6A14, 3), (800E6A20, 2), (800E6A28, 6),
           (800E6A40, 1), (800E6A44, 4))
XL_BLOCK(800E69C8)
  ADDIU(800E69C8, sp, sp, -24);
  SW(800E69CC, ra, 16, sp);
  LUI(800E69D0, v1, 0x8014);
  LW(800E69D4, v1, -0x4760, v1);
  NOP(800E69D8);
  ADDIU(800E69DC, v1, v1, 1);
  LUI(800E69E0, at, 0x8014);
  SW(800E69E4, v1, -0x4760, at);
  LUI(800E69E8, v0, 0x8014);
  LH(800E69EC, v0, -0x45B6, v0);
  LI(800E69F0, a1, 2);
  BEQ(800E69F4, v0, a1, 800E6A14, NOP(800E69F8));
XL_BLOCK(800E69FC)
  LI(800E69FC, a1, 11);
  BNE(800E6A00, v0, a1, 800E6A44, NOP(800E6A04));
XL_BLOCK(800E6A08)
  SLTI(800E6A08, v0, v1, 31);
  J(800E6A0C, 800E6A20, LI(800E6A10, a0, 61));
XL_BLOCK(800E6A14)
  SLTI(800E6A14, v0, v1, 46);
  LI(800E6A18, a0, 59);
  NOP(800E6A1C);
XL_BLOCK(800E6A20)
  BNE(800E6A20, v0, zero, 800E6A44, LI(800E6A24, a1, 60));
XL_BLOCK(800E6A28)
  LI(800E6A28, a2, 127);
  LI(800E6A2C, a3, 127);
  LUI(800E6A30, at, 0x8014);
  SW(800E6A34, zero, -0x4760, at);
  JAL(800E6A38, 800E40F8, NOP(800E6A3C));
XL_BLOCK(800E6A40)
  NOP(800E6A40);
XL_BLOCK(800E6A44)
  LW(800E6A44, ra, 16, sp);
  ADDIU(800E6A48, sp, sp, 24);
  JR(800E6A4C, ra, NOP(800E6A50));
XL_END

// The fade-in: the volume rises by 2 to 95 and both players' sounds start
// again at it; player 1's is effect 135 at full volume while the game-state
// test answers 0. Frame: 32 bytes, the fifth argument +16, ra +24.
XL_GAME_FN(800E6A54, 7, (800E6A70, 6), (800E6A88, 1), (800E6A8C, 7), (800E6AA8, 2), (800E6AB0, 4), (800E6AC0, 5),
           (800E6AD4, 2), (800E6ADC, 2), (800E6AE4, 2), (800E6AEC, 4))
XL_BLOCK(800E6A54)
  ADDIU(800E6A54, sp, sp, -32);
  LUI(800E6A58, v1, 0x8014);
  LW(800E6A5C, v1, -0x4744, v1);
  NOP(800E6A60);
  SLTI(800E6A64, v0, v1, 95);
  BEQ(800E6A68, v0, zero, 800E6AEC, SW(800E6A6C, ra, 24, sp));
XL_BLOCK(800E6A70)
  ADDIU(800E6A70, v1, v1, 2);
  LUI(800E6A74, at, 0x8014);
  SW(800E6A78, v1, -0x4744, at);
  SLTI(800E6A7C, v0, v1, 95);
  BNE(800E6A80, v0, zero, 800E6A8C, LI(800E6A84, v0, 95));
XL_BLOCK(800E6A88)
  SW(800E6A88, v0, -0x4744, at);
XL_BLOCK(800E6A8C)
  LUI(800E6A8C, a3, 0x8014);
  LW(800E6A90, a3, -0x4744, a3);
  MOVE(800E6A94, a0, zero);
  LI(800E6A98, a1, 100);
  LI(800E6A9C, a2, 60);
  JAL(800E6AA0, 800E4478, SW(800E6AA4, a3, 16, sp));
XL_BLOCK(800E6AA8)
  JAL(800E6AA8, 800E3570, LI(800E6AAC, a0, 1));
XL_BLOCK(800E6AB0)
  LI(800E6AB0, a0, 1);
  LI(800E6AB4, a2, 60);
  BEQ(800E6AB8, v0, zero, 800E6AD4, LI(800E6ABC, a1, 100));
XL_BLOCK(800E6AC0)
  LUI(800E6AC0, a3, 0x8014);
  LW(800E6AC4, a3, -0x4744, a3);
  NOP(800E6AC8);
  J(800E6ACC, 800E6ADC, NOP(800E6AD0));
XL_BLOCK(800E6AD4)
  LI(800E6AD4, a1, 135);
  LI(800E6AD8, a3, 127);
XL_BLOCK(800E6ADC)
  JAL(800E6ADC, 800E4478, SW(800E6AE0, a3, 16, sp));
XL_BLOCK(800E6AE4)
  NOP(800E6AE4);
  NOP(800E6AE8);
XL_BLOCK(800E6AEC)
  LW(800E6AEC, ra, 24, sp);
  NOP(800E6AF0);
  JR(800E6AF4, ra, ADDIU(800E6AF8, sp, sp, 32));
XL_END
