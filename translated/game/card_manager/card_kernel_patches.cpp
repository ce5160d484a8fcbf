// The card library's kernel patches: the jump stub into the exception
// handling, the block beside the controller-acknowledge service, the
// routine copy and the rewrite at stop. The table queries run in line and
// may rewrite the code after them before they return.
#include "translated/game/guest_game.h"
#include "translated/kit/xl_kit.h"

// A = (word H + 0x70 low half) << 16 + (word H + 0x74 low half), H the
// C0 table's entry 6: the jump stub to A + 0x28, A + 0x3C kept at 0xDFFC.
// The critical section stays entered.
XL_GAME_FN(80128074, 4, (80128084, 4), (80128094, 13), (801280C8, 6), (801280E0, 5), (801280F4, 5))
XL_BLOCK(80128074)
  LUI(80128074, at, 0x801B);
  SW(80128078, ra, 0x2D58, at);
  JAL(8012807C, 80128CEC, NOP(80128080));
XL_BLOCK(80128084)
  LI(80128084, t1, 0x56);
  LI(80128088, t2, 0xB0);
  JALR(8012808C, ra, t2, NOP(80128090));
XL_BLOCK(80128094)
  LW(80128094, v0, 0x18, v0); // H
  NOP(80128098);
  LW(8012809C, v1, 0x70, v0);
  LW(801280A0, a0, 0x74, v0);
  NOP(801280A4);
  ANDI(801280A8, v1, v1, 0xFFFF);
  SLL(801280AC, v1, v1, 16);
  ANDI(801280B0, a0, a0, 0xFFFF);
  ADDU(801280B4, a1, v1, a0); // A
  LUI(801280B8, a2, 0x8013);
  ADDIU(801280BC, a2, a2, -0x7FB4);
  ADDIU(801280C0, a3, a1, 0x28);
  LI(801280C4, t0, 5);
XL_BLOCK(801280C8) // copy
  LW(801280C8, t1, 0, a2);
  ADDIU(801280CC, a2, a2, 4);
  ADDIU(801280D0, t0, t0, -1);
  SW(801280D4, t1, 0, a3);
  BNE(801280D8, t0, zero, 801280C8, ADDIU(801280DC, a3, a3, 4));
XL_BLOCK(801280E0)
  NOP(801280E0);
  ADDIU(801280E4, a1, a1, 0x3C);
  LUI(801280E8, at, 1);
  JAL(801280EC, 80128C0C, SW(801280F0, a1, -0x2004, at));
XL_BLOCK(801280F4)
  LUI(801280F4, at, 0x801B);
  LW(801280F8, ra, 0x2D58, at);
  NOP(801280FC);
  JR(80128100, ra, NOP(80128104));
XL_END

// The five words at 0x80128060 to E + 0x9C8, E the B0 table's entry 5Bh;
// the critical section stays entered.
XL_GAME_FN(80128108, 4, (80128118, 4), (80128128, 6), (80128140, 6), (80128158, 3), (80128164, 5))
XL_BLOCK(80128108)
  LUI(80128108, at, 0x801B);
  SW(8012810C, ra, 0x2D58, at);
  JAL(80128110, 80128CEC, NOP(80128114));
XL_BLOCK(80128118)
  LI(80128118, t1, 0x57);
  LI(8012811C, t2, 0xB0);
  JALR(80128120, ra, t2, NOP(80128124));
XL_BLOCK(80128128)
  LW(80128128, v0, 0x16C, v0); // E
  NOP(8012812C);
  LUI(80128130, a2, 0x8013);
  ADDIU(80128134, a2, a2, -0x7FA0);
  ADDIU(80128138, a3, v0, 0x9C8);
  LI(8012813C, t0, 5);
XL_BLOCK(80128140) // copy
  LW(80128140, t1, 0, a2);
  ADDIU(80128144, a2, a2, 4);
  ADDIU(80128148, t0, t0, -1);
  SW(8012814C, t1, 0, a3);
  BNE(80128150, t0, zero, 80128140, ADDIU(80128154, a3, a3, 4));
XL_BLOCK(80128158)
  NOP(80128158);
  JAL(8012815C, 80128C0C, NOP(80128160));
XL_BLOCK(80128164)
  LUI(80128164, at, 0x801B);
  LW(80128168, ra, 0x2D58, at);
  NOP(8012816C);
  JR(80128170, ra, NOP(80128174));
XL_END

// The 28 words of the two routines to 0xDF80 upward.
XL_GAME_FN(80128178, 4, (80128188, 6), (801281A0, 3))
XL_BLOCK(80128178)
  LUI(80128178, a0, 0x8012);
  ADDIU(8012817C, a0, a0, 0x7FDC);
  ORI(80128180, a1, zero, 0xDF80);
  LI(80128184, a2, 28);
XL_BLOCK(80128188) // copy
  LW(80128188, v0, 0, a0);
  ADDIU(8012818C, a0, a0, 4);
  ADDIU(80128190, a2, a2, -1);
  SW(80128194, v0, 0, a1);
  BNE(80128198, a2, zero, 80128188, ADDIU(8012819C, a1, a1, 4));
XL_BLOCK(801281A0)
  NOP(801281A0);
  JR(801281A4, ra, NOP(801281A8));
XL_END

// Stop: the three words at 0x8012821C over H + 0x70, flushed, then the
// critical section left.
XL_GAME_FN(801281AC, 4, (801281BC, 4), (801281CC, 5), (801281E0, 6), (801281F8, 2), (80128200, 2),
           (80128208, 5))
XL_BLOCK(801281AC)
  LUI(801281AC, at, 0x801B);
  SW(801281B0, ra, 0x2D68, at);
  JAL(801281B4, 80128CEC, NOP(801281B8));
XL_BLOCK(801281BC)
  LI(801281BC, t1, 0x56);
  LI(801281C0, t2, 0xB0);
  JALR(801281C4, ra, t2, NOP(801281C8));
XL_BLOCK(801281CC)
  LW(801281CC, v0, 0x18, v0); // H
  LUI(801281D0, a2, 0x8013);
  ADDIU(801281D4, a2, a2, -0x7DE4);
  ADDIU(801281D8, a3, v0, 0x70);
  LI(801281DC, t0, 3);
XL_BLOCK(801281E0) // copy
  LW(801281E0, t1, 0, a2);
  ADDIU(801281E4, a2, a2, 4);
  ADDIU(801281E8, t0, t0, -1);
  SW(801281EC, t1, 0, a3);
  BNE(801281F0, t0, zero, 801281E0, ADDIU(801281F4, a3, a3, 4));
XL_BLOCK(801281F8)
  JAL(801281F8, 80128C0C, NOP(801281FC));
XL_BLOCK(80128200)
  JAL(80128200, 80128CFC, NOP(80128204));
XL_BLOCK(80128208)
  LUI(80128208, at, 0x801B);
  LW(8012820C, ra, 0x2D68, at);
  NOP(80128210);
  JR(80128214, ra, NOP(80128218));
XL_END
