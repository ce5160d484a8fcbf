// The card layer's request stack: empty, push, run the top routine and the
// empty test.
#include "translated/kit/xl_kit.h"

// guest_card_request_count = -1.
XL_GAME_FN(8012770C, 4)
XL_BLOCK(8012770C)
  LI(8012770C, v0, -1);
  LUI(80127710, at, 0x8014);
  JR(80127714, ra, SW(80127718, v0, -0x49E4, at));
XL_END

// Pushes routine a0 with cleared parameters; a fifth push prints the
// stack-full message and changes nothing.
XL_GAME_FN(8012771C, 9, (80127740, 3), (8012774C, 2), (80127754, 13), (80127788, 4))
XL_BLOCK(8012771C)
  ADDIU(8012771C, sp, sp, -24);
  SW(80127720, ra, 16, sp);
  LUI(80127724, v1, 0x8014);
  LW(80127728, v1, -0x49E4, v1);
  NOP(8012772C);
  ADDIU(80127730, v1, v1, 1);
  SLTI(80127734, v0, v1, 4);
  BNE(80127738, v0, zero, 80127754, NOP(8012773C));
XL_BLOCK(80127740)
  LUI(80127740, a0, 0x800E);
  JAL(80127744, 801282DC, ADDIU(80127748, a0, a0, 0x3098));
XL_BLOCK(8012774C)
  J(8012774C, 80127788, NOP(80127750));
XL_BLOCK(80127754) // room
  LUI(80127754, at, 0x8014);
  SW(80127758, v1, -0x49E4, at);
  SLL(8012775C, v0, v1, 2);
  LUI(80127760, at, 0x801B);
  ADDU(80127764, at, at, v0);
  SW(80127768, a0, 0x2D08, at);
  SLL(8012776C, v0, v1, 4);
  LUI(80127770, at, 0x801B);
  ADDU(80127774, at, at, v0);
  SW(80127778, zero, 0x2CD4, at);
  SW(8012777C, zero, 0x2CD0, at);
  SW(80127780, zero, 0x2CCC, at);
  SW(80127784, zero, 0x2CC8, at);
XL_BLOCK(80127788) // leave
  LW(80127788, ra, 16, sp);
  NOP(8012778C);
  JR(80127790, ra, ADDIU(80127794, sp, sp, 24));
XL_END

// Runs the top routine with its parameters; a finished one pops the entry
// on top when it returns, which is a sub-request it pushed, if any.
XL_GAME_FN(80127798, 7, (801277B4, 8), (801277D4, 2), (801277DC, 5), (801277F0, 5))
XL_BLOCK(80127798)
  ADDIU(80127798, sp, sp, -24);
  SW(8012779C, ra, 16, sp);
  LUI(801277A0, v1, 0x8014);
  LW(801277A4, v1, -0x49E4, v1);
  NOP(801277A8);
  BLTZ(801277AC, v1, 801277F0, SLL(801277B0, v0, v1, 2));
XL_BLOCK(801277B4)
  LUI(801277B4, at, 0x801B);
  ADDU(801277B8, at, at, v0);
  LW(801277BC, v0, 0x2D08, at);
  SLL(801277C0, a0, v1, 4);
  LUI(801277C4, a1, 0x801B);
  ADDIU(801277C8, a1, a1, 0x2CC8);
  JALR(801277CC, ra, v0, ADDU(801277D0, a0, a0, a1));
XL_BLOCK(801277D4)
  BEQ(801277D4, v0, zero, 801277F0, NOP(801277D8));
XL_BLOCK(801277DC)
  LUI(801277DC, v1, 0x8014);
  LW(801277E0, v0, -0x49E4, v1);
  NOP(801277E4);
  ADDIU(801277E8, v0, v0, -1);
  SW(801277EC, v0, -0x49E4, v1);
XL_BLOCK(801277F0) // leave
  LW(801277F0, ra, 16, sp);
  NOP(801277F4);
  NOP(801277F8);
  JR(801277FC, ra, ADDIU(80127800, sp, sp, 24));
XL_END

// 1 when the stack is empty: the count's sign bit.
XL_GAME_FN(80127804, 4)
XL_BLOCK(80127804)
  LUI(80127804, v0, 0x8014);
  LW(80127808, v0, -0x49E4, v0);
  JR(8012780C, ra, SRL(80127810, v0, v0, 31));
XL_END
