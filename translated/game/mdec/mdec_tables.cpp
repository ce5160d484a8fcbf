// Movie-decoder start-up and the coefficient tables: the read-back of the
// current tables and the load of new quantisation tables.
#include "translated/kit/xl_kit.h"

// Start-up: mode 0 restarts the interrupt system first; every mode then
// goes to the reset, whose v0 is returned.
XL_GAME_FN(8012521C, 5, (80125230, 2), (80125238, 2), (80125240, 4))
XL_BLOCK(8012521C)
  ADDIU(8012521C, sp, sp, -24);
  SW(80125220, s0, 16, sp);
  MOVE(80125224, s0, a0);
  BNE(80125228, a0, zero, 80125238, SW(8012522C, ra, 20, sp));
XL_BLOCK(80125230)
  JAL(80125230, 801062FC, NOP(80125234));
XL_BLOCK(80125238)
  JAL(80125238, 801254DC, MOVE(8012523C, a0, s0));
XL_BLOCK(80125240)
  LW(80125240, ra, 20, sp);
  LW(80125244, s0, 16, sp);
  JR(80125248, ra, ADDIU(8012524C, sp, sp, 24));
XL_END

// Read-back: both quantisation tables and the scale table into the
// caller's 256 bytes, without their command words; returns the buffer.
XL_GAME_FN(80125250, 5, (80125264, 6), (8012527C, 5), (80125290, 6), (801252A8, 5), (801252BC, 6), (801252D4, 2))
XL_BLOCK(80125250)
  LUI(80125250, v1, 0x8014);
  ADDIU(80125254, v1, v1, -22928);
  MOVE(80125258, a1, a0);
  LI(8012525C, a2, 15);
  LI(80125260, a3, -1);
XL_BLOCK(80125264) // luminance: 16 words
  LW(80125264, v0, 0, v1);
  ADDIU(80125268, v1, v1, 4);
  ADDIU(8012526C, a2, a2, -1);
  SW(80125270, v0, 0, a1);
  BNE(80125274, a2, a3, 80125264, ADDIU(80125278, a1, a1, 4));
XL_BLOCK(8012527C)
  LUI(8012527C, v1, 0x8014);
  ADDIU(80125280, v1, v1, -22864);
  ADDIU(80125284, a1, a0, 64);
  LI(80125288, a2, 15);
  LI(8012528C, a3, -1);
XL_BLOCK(80125290) // chrominance: 16 words
  LW(80125290, v0, 0, v1);
  ADDIU(80125294, v1, v1, 4);
  ADDIU(80125298, a2, a2, -1);
  SW(8012529C, v0, 0, a1);
  BNE(801252A0, a2, a3, 80125290, ADDIU(801252A4, a1, a1, 4));
XL_BLOCK(801252A8)
  LUI(801252A8, v1, 0x8014);
  ADDIU(801252AC, v1, v1, -22796);
  ADDIU(801252B0, a1, a0, 128);
  LI(801252B4, a2, 31);
  LI(801252B8, a3, -1);
XL_BLOCK(801252BC) // scale: 32 words
  LW(801252BC, v0, 0, v1);
  ADDIU(801252C0, v1, v1, 4);
  ADDIU(801252C4, a2, a2, -1);
  SW(801252C8, v0, 0, a1);
  BNE(801252CC, a2, a3, 801252BC, ADDIU(801252D0, a1, a1, 4));
XL_BLOCK(801252D4)
  JR(801252D4, ra, MOVE(801252D8, v0, a0));
XL_END

// Load: the caller's two quantisation tables replace the image's for good,
// then both blocks go to the MDEC (the scale block unchanged); returns the
// buffer.
XL_GAME_FN(801252DC, 8, (801252FC, 6), (80125314, 5), (80125328, 6), (80125340, 4), (80125350, 4), (80125360, 5))
XL_BLOCK(801252DC)
  ADDIU(801252DC, sp, sp, -24);
  SW(801252E0, s0, 16, sp);
  SW(801252E4, ra, 20, sp);
  MOVE(801252E8, s0, a0);
  LUI(801252EC, v1, 0x8014);
  ADDIU(801252F0, v1, v1, -22928);
  LI(801252F4, a2, 15);
  LI(801252F8, a3, -1);
XL_BLOCK(801252FC) // luminance: 16 words
  LW(801252FC, v0, 0, a0);
  ADDIU(80125300, a0, a0, 4);
  ADDIU(80125304, a2, a2, -1);
  SW(80125308, v0, 0, v1);
  BNE(8012530C, a2, a3, 801252FC, ADDIU(80125310, v1, v1, 4));
XL_BLOCK(80125314)
  LUI(80125314, v1, 0x8014);
  ADDIU(80125318, v1, v1, -22864);
  ADDIU(8012531C, a0, s0, 64);
  LI(80125320, a2, 15);
  LI(80125324, a3, -1);
XL_BLOCK(80125328) // chrominance: 16 words
  LW(80125328, v0, 0, a0);
  ADDIU(8012532C, a0, a0, 4);
  ADDIU(80125330, a2, a2, -1);
  SW(80125334, v0, 0, v1);
  BNE(80125338, a2, a3, 80125328, ADDIU(8012533C, v1, v1, 4));
XL_BLOCK(80125340)
  LUI(80125340, a0, 0x8014);
  ADDIU(80125344, a0, a0, -22932);
  JAL(80125348, 801255CC, LI(8012534C, a1, 32));
XL_BLOCK(80125350)
  LUI(80125350, a0, 0x8014);
  ADDIU(80125354, a0, a0, -22800);
  JAL(80125358, 801255CC, LI(8012535C, a1, 32));
XL_BLOCK(80125360)
  MOVE(80125360, v0, s0);
  LW(80125364, ra, 20, sp);
  LW(80125368, s0, 16, sp);
  JR(8012536C, ra, ADDIU(80125370, sp, sp, 24));
XL_END
