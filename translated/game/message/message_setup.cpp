// The message window's set-up: the whole record made ready, and the typing
// fields of a new text.
#include "translated/kit/xl_kit.h"

// a0: window. The background, the map, the index table, all 300 cells and
// the typing fields.
XL_GAME_FN(800F882C, 53, (800F8900, 8), (800F8920, 4), (800F8930, 3), (800F893C, 8), (800F895C, 8),
           (800F897C, 2))
XL_BLOCK(800F882C)
  LI(800F882C, v0, 6);
  SB(800F8830, v0, 30, a0);
  SB(800F8834, v0, 31, a0);
  LI(800F8838, v0, 16);
  SB(800F883C, v0, 72, a0);
  SB(800F8840, v0, 73, a0);
  LI(800F8844, v0, 20);
  SH(800F8848, v0, 74, a0);
  LI(800F884C, v0, 15);
  SH(800F8850, v0, 76, a0);
  ADDIU(800F8854, v0, a0, 88);
  SW(800F8858, v0, 80, a0);
  ADDIU(800F885C, v0, a0, 2488);
  SW(800F8860, v0, 84, a0);
  LI(800F8864, v0, -160);
  SH(800F8868, v0, 40, a0);
  LI(800F886C, v0, -120);
  SH(800F8870, v0, 42, a0);
  LI(800F8874, v0, 320);
  SH(800F8878, v0, 44, a0);
  LI(800F887C, v0, 240);
  SH(800F8880, v0, 46, a0);
  SH(800F8884, zero, 4, a0);
  SH(800F8888, zero, 6, a0);
  SH(800F888C, zero, 8, a0);
  SH(800F8890, zero, 10, a0);
  SH(800F8894, zero, 12, a0);
  SH(800F8898, zero, 14, a0);
  SH(800F889C, zero, 16, a0);
  SH(800F88A0, zero, 18, a0);
  SH(800F88A4, zero, 20, a0);
  SB(800F88A8, zero, 24, a0);
  SB(800F88AC, zero, 25, a0);
  SB(800F88B0, zero, 26, a0);
  SB(800F88B4, zero, 27, a0);
  SB(800F88B8, zero, 28, a0);
  SB(800F88BC, zero, 29, a0);
  SW(800F88C0, zero, 32, a0);
  SW(800F88C4, zero, 36, a0);
  LI(800F88C8, v0, 127);
  SB(800F88CC, v0, 52, a0);
  SB(800F88D0, v0, 53, a0);
  SB(800F88D4, v0, 54, a0);
  SH(800F88D8, zero, 48, a0);
  SH(800F88DC, zero, 50, a0);
  SH(800F88E0, zero, 60, a0);
  SH(800F88E4, zero, 62, a0);
  ADDIU(800F88E8, v0, a0, 72);
  SW(800F88EC, v0, 56, a0);
  LI(800F88F0, v0, 4096);
  SH(800F88F4, v0, 64, a0);
  SH(800F88F8, v0, 66, a0);
  MOVE(800F88FC, v1, zero);
XL_BLOCK(800F8900) // index entry i: i, while i < width x height
  LHU(800F8900, v0, 74, a0);
  LHU(800F8904, a1, 76, a0);
  NOP(800F8908);
  MULT(800F890C, v0, a1);
  MFLO(800F8910, v0);
  SLT(800F8914, v0, v1, v0);
  BEQ(800F8918, v0, zero, 800F8930, SLL(800F891C, a1, v1, 1));
XL_BLOCK(800F8920)
  ADDU(800F8920, a1, a0, a1);
  SH(800F8924, v1, 2488, a1);
  J(800F8928, 800F8900, ADDIU(800F892C, v1, v1, 1));
XL_BLOCK(800F8930)
  MOVE(800F8930, v1, zero);
  LI(800F8934, a2, 0x7D80);
  LI(800F8938, a3, 23);
XL_BLOCK(800F893C) // cell i: slot 0, the palette, page 23
  LHU(800F893C, v0, 74, a0);
  LHU(800F8940, a1, 76, a0);
  NOP(800F8944);
  MULT(800F8948, v0, a1);
  MFLO(800F894C, v0);
  SLT(800F8950, v0, v1, v0);
  BEQ(800F8954, v0, zero, 800F897C, SLL(800F8958, a1, v1, 3));
XL_BLOCK(800F895C)
  ADDU(800F895C, a1, a0, a1);
  SB(800F8960, zero, 88, a1);
  SB(800F8964, zero, 89, a1);
  SH(800F8968, a2, 90, a1);
  SH(800F896C, zero, 92, a1);
  SH(800F8970, a3, 94, a1);
  J(800F8974, 800F893C, ADDIU(800F8978, v1, v1, 1));
XL_BLOCK(800F897C)
  JR(800F897C, ra, NOP(800F8980));
XL_END

// a0: first column, a1: first row, a2: text, a3: window. The typing fields
// for a new text; the grid and the fast flag stay.
XL_GAME_FN(800F89B4, 18)
XL_BLOCK(800F89B4)
  LI(800F89B4, v0, 3);
  SH(800F89B8, v0, 4, a3);
  SH(800F89BC, zero, 8, a3);
  SH(800F89C0, zero, 10, a3);
  SH(800F89C4, a0, 12, a3);
  SH(800F89C8, a1, 14, a3);
  SH(800F89CC, zero, 16, a3);
  SH(800F89D0, zero, 18, a3);
  SH(800F89D4, zero, 20, a3);
  SB(800F89D8, zero, 26, a3);
  SB(800F89DC, zero, 27, a3);
  SB(800F89E0, zero, 28, a3);
  SB(800F89E4, zero, 29, a3);
  LI(800F89E8, v0, 6);
  SB(800F89EC, v0, 30, a3);
  SB(800F89F0, v0, 31, a3);
  JR(800F89F4, ra, SW(800F89F8, a2, 32, a3));
XL_END
