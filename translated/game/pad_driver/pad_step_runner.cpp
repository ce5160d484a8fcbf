// The step runner: one step of the port's frame per call, through the step
// table, with the acknowledge handshake after each step that left the port
// running.
#include "translated/kit/xl_kit.h"

// The step index is advanced before the step runs; a negative result ends
// the port with it, a handshake that times out with -3; the runner stays
// on the last step.
XL_GAME_FN(8012A27C, 13, (8012A2B0, 2), (8012A2B8, 5), (8012A2CC, 3), (8012A2D8, 2), (8012A2E0, 2),
           (8012A2E8, 5), (8012A2FC, 6), (8012A314, 3), (8012A320, 5), (8012A334, 4))
XL_BLOCK(8012A27C)
  ADDIU(8012A27C, sp, sp, -24);
  SW(8012A280, ra, 16, sp);
  LUI(8012A284, v1, 0x8014);
  LW(8012A288, v1, -0x48A8, v1);          // guest_pad_exchange_step
  LUI(8012A28C, at, 0x8014);
  ADDIU(8012A290, v0, v1, 1);
  SW(8012A294, v0, -0x48A8, at);
  SLL(8012A298, v1, v1, 2);
  ADDU(8012A29C, at, at, v1);
  LW(8012A2A0, v0, -0x4868, at);          // guest_pad_step_table[step]
  NOP(8012A2A4);
  JALR(8012A2A8, ra, v0, NOP(8012A2AC));
XL_BLOCK(8012A2B0)
  BLTZ(8012A2B0, v0, 8012A320, NOP(8012A2B4));
XL_BLOCK(8012A2B8)
  LUI(8012A2B8, v0, 0x8014);
  LW(8012A2BC, v0, -0x48A8, v0);
  NOP(8012A2C0);
  BEQ(8012A2C4, v0, zero, 8012A2FC, NOP(8012A2C8)); // the step ended the port
XL_BLOCK(8012A2CC)
  LI(8012A2CC, a0, 60);
  JAL(8012A2D0, 8012C25C, NOP(8012A2D4));
XL_BLOCK(8012A2D8)
  JAL(8012A2D8, 8012A754, NOP(8012A2DC));
XL_BLOCK(8012A2E0)
  BNE(8012A2E0, v0, zero, 8012A2FC, NOP(8012A2E4));
XL_BLOCK(8012A2E8)
  LUI(8012A2E8, v0, 0x8014);
  LW(8012A2EC, v0, -0x48EC, v0);          // end_port
  LI(8012A2F0, a0, -3);
  JALR(8012A2F4, ra, v0, NOP(8012A2F8));
XL_BLOCK(8012A2FC)
  LUI(8012A2FC, v1, 0x8014);
  LW(8012A300, v1, -0x48A8, v1);
  NOP(8012A304);
  SLTI(8012A308, v0, v1, 5);
  BNE(8012A30C, v0, zero, 8012A334, ADDIU(8012A310, v0, v1, -1));
XL_BLOCK(8012A314)
  LUI(8012A314, at, 0x8014);
  J(8012A318, 8012A334, SW(8012A31C, v0, -0x48A8, at));
XL_BLOCK(8012A320) // a failed step
  LUI(8012A320, v1, 0x8014);
  LW(8012A324, v1, -0x48EC, v1);          // end_port
  NOP(8012A328);
  JALR(8012A32C, ra, v1, MOVE(8012A330, a0, v0));
XL_BLOCK(8012A334)
  LW(8012A334, ra, 16, sp);
  NOP(8012A338);
  JR(8012A33C, ra, ADDIU(8012A340, sp, sp, 24));
XL_END
