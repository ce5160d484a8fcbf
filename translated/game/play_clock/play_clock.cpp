// The play-time clock: hours, minutes, seconds and frames, reset once by the
// main routine and advanced at the top of every pass of its frame loop.
#include "translated/kit/xl_kit.h"

// Clears the clock: hours, minutes, seconds, frames.
XL_GAME_FN(800FB2D4, 7)
XL_BLOCK(800FB2D4)
  LUI(800FB2D4, v0, 0x801A);
  ADDIU(800FB2D8, v0, v0, 0x7E30); // guest_play_time_clock
  SW(800FB2DC, zero, 0, v0);
  SW(800FB2E0, zero, 4, v0);
  SW(800FB2E4, zero, 8, v0);
  JR(800FB2E8, ra, SW(800FB2EC, zero, 12, v0));
XL_END

// One frame on: each field wraps by its remainder (reciprocal multiplies,
// exact for every word) and is written back before its test; a field that
// does not become 0 stops the carry.
XL_GAME_FN(800FB2F0, 15, (800FB32C, 11), (800FB358, 12), (800FB388, 15), (800FB3C4, 2))
XL_BLOCK(800FB2F0)
  LUI(800FB2F0, a2, 0x801A);
  ADDIU(800FB2F4, a2, a2, 0x7E30); // guest_play_time_clock
  LUI(800FB2F8, t0, 0x8888);
  ORI(800FB2FC, t0, t0, 0x8889); // 2^36 / 30 and 2^37 / 60
  LW(800FB300, v1, 12, a2); // frames
  ADDIU(800FB304, v1, v1, 1);
  MULTU(800FB308, v1, t0);
  MFHI(800FB30C, a0);
  SRL(800FB310, a0, a0, 4);
  SLL(800FB314, v0, a0, 4);
  SUBU(800FB318, v0, v0, a0);
  SLL(800FB31C, v0, v0, 1); // 30 q
  SUBU(800FB320, v1, v1, v0);
  BNE(800FB324, v1, zero, 800FB3C4, SW(800FB328, v1, 12, a2));
XL_BLOCK(800FB32C)
  LW(800FB32C, v1, 8, a2); // seconds
  ADDIU(800FB330, v1, v1, 1);
  MULTU(800FB334, v1, t0);
  MFHI(800FB338, a0);
  SRL(800FB33C, a0, a0, 5);
  SLL(800FB340, v0, a0, 4);
  SUBU(800FB344, v0, v0, a0);
  SLL(800FB348, v0, v0, 2); // 60 q
  SUBU(800FB34C, v1, v1, v0);
  BNE(800FB350, v1, zero, 800FB3C4, SW(800FB354, v1, 8, a2));
XL_BLOCK(800FB358)
  LW(800FB358, v1, 4, a2); // minutes
  NOP(800FB35C);
  ADDIU(800FB360, v1, v1, 1);
  MULTU(800FB364, v1, t0);
  MFHI(800FB368, a0);
  SRL(800FB36C, a0, a0, 5);
  SLL(800FB370, v0, a0, 4);
  SUBU(800FB374, v0, v0, a0);
  SLL(800FB378, v0, v0, 2);
  SUBU(800FB37C, v1, v1, v0);
  BNE(800FB380, v1, zero, 800FB3C4, SW(800FB384, v1, 4, a2));
XL_BLOCK(800FB388)
  LW(800FB388, v1, 0, a2); // hours
  LUI(800FB38C, v0, 0x51EB);
  ORI(800FB390, v0, v0, 0x851F); // 2^37 / 100
  ADDIU(800FB394, v1, v1, 1);
  MULTU(800FB398, v1, v0);
  MFHI(800FB39C, a0);
  NOP(800FB3A0);
  SRL(800FB3A4, a0, a0, 5);
  SLL(800FB3A8, v0, a0, 1);
  ADDU(800FB3AC, v0, v0, a0);
  SLL(800FB3B0, v0, v0, 3);
  ADDU(800FB3B4, v0, v0, a0);
  SLL(800FB3B8, v0, v0, 2); // 100 q
  SUBU(800FB3BC, v1, v1, v0);
  SW(800FB3C0, v1, 0, a2);
XL_BLOCK(800FB3C4)
  JR(800FB3C4, ra, NOP(800FB3C8));
XL_END
