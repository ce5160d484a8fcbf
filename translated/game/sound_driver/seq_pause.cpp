// A sequence's pause: its voices released and its active byte cleared.
#include "translated/kit/xl_kit.h"

// a0 slot, a1 index.
XL_GAME_FN(800FE67C, 24, (800FE6DC, 14))
XL_BLOCK(800FE67C)
  ADDIU(800FE67C, sp, sp, -32);
  SW(800FE680, s0, 16, sp);
  SW(800FE684, s1, 20, sp);
  SW(800FE688, s2, 24, sp);
  SW(800FE68C, ra, 28, sp);
  SLL(800FE690, v0, a0, 16);
  SRA(800FE694, v0, v0, 16); // slot
  SLL(800FE698, v1, a1, 16);
  SRA(800FE69C, v1, v1, 16); // index
  SLL(800FE6A0, a0, v1, 8);
  OR(800FE6A4, a0, a0, v0);
  SLL(800FE6A8, a0, a0, 16);
  SRA(800FE6AC, a0, a0, 16); // the owner id
  SLL(800FE6B0, v0, v0, 2);
  LUI(800FE6B4, s0, 0x801B);
  ADDU(800FE6B8, s0, s0, v0); // the slot's table word
  SLL(800FE6BC, s1, v1, 1);
  ADDU(800FE6C0, s1, s1, v1);
  SLL(800FE6C4, s1, s1, 2);
  SUBU(800FE6C8, s1, s1, v1);
  SLL(800FE6CC, s1, s1, 4); // index x 176
  LW(800FE6D0, s2, -0x6BB8, s0);
  JAL(800FE6D4, 80104EE4, ADDU(800FE6D8, s2, s2, s1)); // its voices released
XL_BLOCK(800FE6DC)
  SB(800FE6DC, zero, 20, s2); // silent; its time goes on while bit 0 stays
  LW(800FE6E0, v0, -0x6BB8, s0);
  LI(800FE6E4, v1, -3);
  ADDU(800FE6E8, v0, v0, s1);
  LW(800FE6EC, a0, 152, v0);
  NOP(800FE6F0);
  AND(800FE6F4, a0, a0, v1);
  SW(800FE6F8, a0, 152, v0);
  LW(800FE6FC, ra, 28, sp);
  LW(800FE700, s2, 24, sp);
  LW(800FE704, s1, 20, sp);
  LW(800FE708, s0, 16, sp);
  JR(800FE70C, ra, ADDIU(800FE710, sp, sp, 32));
XL_END
