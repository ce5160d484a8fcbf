// Movie-decoder driver entry points: the buffer's count, the start of
// decoding with its output format, the output start, the two queries and
// the completion-routine installers.
#include "translated/kit/xl_kit.h"

// The word count in the low half of a buffer's command word.
XL_GAME_FN(80125374, 3)
XL_BLOCK(80125374)
  LHU(80125374, v0, 0, a0);
  JR(80125378, ra, NOP(8012537C));
XL_END

// Start of decoding: mode bit 0 clear asks for 15-bit pixels (bit 27 set),
// mode bit 1 sets their bit 15 (bit 25); the buffer keeps the changed
// word, then the input transfer sends it.
XL_GAME_FN(80125380, 4, (80125390, 5), (801253A4, 3), (801253B0, 4), (801253C0, 3), (801253CC, 4), (801253DC, 4),
           (801253EC, 4))
XL_BLOCK(80125380)
  ADDIU(80125380, sp, sp, -24);
  ANDI(80125384, v1, a1, 1);
  BEQ(80125388, v1, zero, 801253A4, SW(8012538C, ra, 16, sp));
XL_BLOCK(80125390)
  LW(80125390, v0, 0, a0);
  LUI(80125394, v1, 0xF7FF);
  ORI(80125398, v1, v1, 0xFFFF);
  B(8012539C, 801253B0, AND(801253A0, v0, v0, v1));
XL_BLOCK(801253A4)
  LW(801253A4, v0, 0, a0);
  LUI(801253A8, v1, 0x0800);
  OR(801253AC, v0, v0, v1);
XL_BLOCK(801253B0)
  SW(801253B0, v0, 0, a0);
  ANDI(801253B4, v1, a1, 2);
  BEQ(801253B8, v1, zero, 801253CC, LW(801253BC, v0, 0, a0));
XL_BLOCK(801253C0)
  LUI(801253C0, v1, 0x0200);
  B(801253C4, 801253DC, OR(801253C8, v0, v0, v1));
XL_BLOCK(801253CC)
  LUI(801253CC, v1, 0xFDFF);
  ORI(801253D0, v1, v1, 0xFFFF);
  B(801253D4, 801253DC, AND(801253D8, v0, v0, v1));
XL_BLOCK(801253DC)
  SW(801253DC, v0, 0, a0);
  LHU(801253E0, a1, 0, a0);
  JAL(801253E4, 801255CC, NOP(801253E8));
XL_BLOCK(801253EC)
  LW(801253EC, ra, 16, sp);
  NOP(801253F0);
  JR(801253F4, ra, ADDIU(801253F8, sp, sp, 24));
XL_END

// Output start: the output transfer with the caller's arguments.
XL_GAME_FN(801253FC, 4, (8012540C, 4))
XL_BLOCK(801253FC)
  ADDIU(801253FC, sp, sp, -24);
  SW(80125400, ra, 16, sp);
  JAL(80125404, 8012565C, NOP(80125408));
XL_BLOCK(8012540C)
  LW(8012540C, ra, 16, sp);
  NOP(80125410);
  JR(80125414, ra, ADDIU(80125418, sp, sp, 24));
XL_END

// Input query: mode 0 waits (0, or -1 after a time-out); any other mode
// answers the MDEC's busy bit at once.
XL_GAME_FN(8012541C, 3, (80125428, 2), (80125430, 2), (80125438, 2), (80125440, 2), (80125448, 4))
XL_BLOCK(8012541C)
  ADDIU(8012541C, sp, sp, -24);
  BNE(80125420, a0, zero, 80125438, SW(80125424, ra, 16, sp));
XL_BLOCK(80125428)
  JAL(80125428, 801256E8, NOP(8012542C));
XL_BLOCK(80125430)
  B(80125430, 80125448, NOP(80125434));
XL_BLOCK(80125438)
  JAL(80125438, 80125810, NOP(8012543C));
XL_BLOCK(80125440)
  SRL(80125440, v0, v0, 29);
  ANDI(80125444, v0, v0, 1);
XL_BLOCK(80125448)
  LW(80125448, ra, 16, sp);
  NOP(8012544C);
  JR(80125450, ra, ADDIU(80125454, sp, sp, 24));
XL_END

// Output query: mode 0 waits for DMA 1; any other mode answers the MDEC's
// status bit 24 (its signed-output flag, not the channel's busy bit).
XL_GAME_FN(80125458, 3, (80125464, 2), (8012546C, 2), (80125474, 2), (8012547C, 2), (80125484, 4))
XL_BLOCK(80125458)
  ADDIU(80125458, sp, sp, -24);
  BNE(8012545C, a0, zero, 80125474, SW(80125460, ra, 16, sp));
XL_BLOCK(80125464)
  JAL(80125464, 8012577C, NOP(80125468));
XL_BLOCK(8012546C)
  B(8012546C, 80125484, NOP(80125470));
XL_BLOCK(80125474)
  JAL(80125474, 80125810, NOP(80125478));
XL_BLOCK(8012547C)
  SRL(8012547C, v0, v0, 24);
  ANDI(80125480, v0, v0, 1);
XL_BLOCK(80125484)
  LW(80125484, ra, 16, sp);
  NOP(80125488);
  JR(8012548C, ra, ADDIU(80125490, sp, sp, 24));
XL_END

// Completion routine of DMA 0 (MDEC input).
XL_GAME_FN(80125494, 5, (801254A8, 4))
XL_BLOCK(80125494)
  ADDIU(80125494, sp, sp, -24);
  SW(80125498, ra, 16, sp);
  MOVE(8012549C, a1, a0);
  JAL(801254A0, 8010635C, MOVE(801254A4, a0, zero));
XL_BLOCK(801254A8)
  LW(801254A8, ra, 16, sp);
  NOP(801254AC);
  JR(801254B0, ra, ADDIU(801254B4, sp, sp, 24));
XL_END

// Completion routine of DMA 1 (MDEC output).
XL_GAME_FN(801254B8, 5, (801254CC, 4))
XL_BLOCK(801254B8)
  ADDIU(801254B8, sp, sp, -24);
  SW(801254BC, ra, 16, sp);
  MOVE(801254C0, a1, a0);
  JAL(801254C4, 8010635C, LI(801254C8, a0, 1));
XL_BLOCK(801254CC)
  LW(801254CC, ra, 16, sp);
  NOP(801254D0);
  JR(801254D4, ra, ADDIU(801254D8, sp, sp, 24));
XL_END
