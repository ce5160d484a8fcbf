// The drawing-mode word and the ordering-table header: prepare a header and
// its cleared table, draw a table at once.
#include "translated/kit/xl_kit.h"

// draw_mode = a0 for 0 to 3; anything else is printed and refused.
XL_GAME_FN(80113B4C, 4, (80113B5C, 2), (80113B64, 2), (80113B6C, 2), (80113B74, 4), (80113B84, 2),
           (80113B8C, 3), (80113B98, 3), (80113BA4, 3), (80113BB0, 2), (80113BB8, 4))
XL_BLOCK(80113B4C)
  ADDIU(80113B4C, sp, sp, -24);
  SW(80113B50, ra, 16, sp);
  BEQ(80113B54, a0, zero, 80113B8C, LI(80113B58, v0, 1));
XL_BLOCK(80113B5C)
  BEQ(80113B5C, a0, v0, 80113B98, LI(80113B60, v0, 2));
XL_BLOCK(80113B64)
  BEQ(80113B64, a0, v0, 80113BA4, LI(80113B68, v0, 3));
XL_BLOCK(80113B6C)
  BEQ(80113B6C, a0, v0, 80113BB0, NOP(80113B70));
XL_BLOCK(80113B74)
  MOVE(80113B74, a1, a0);
  LUI(80113B78, a0, 0x800E);
  JAL(80113B7C, 801282DC, ADDIU(80113B80, a0, a0, 0x2938));  // guest_draw_mode_format
XL_BLOCK(80113B84)
  B(80113B84, 80113BB8, NOP(80113B88));
XL_BLOCK(80113B8C)
  LUI(80113B8C, at, 0x801B);
  B(80113B90, 80113BB8, SW(80113B94, zero, -0x3344, at));
XL_BLOCK(80113B98)
  LUI(80113B98, at, 0x801B);
  B(80113B9C, 80113BB8, SW(80113BA0, a0, -0x3344, at));
XL_BLOCK(80113BA4)
  LUI(80113BA4, at, 0x801B);
  B(80113BA8, 80113BB8, SW(80113BAC, a0, -0x3344, at));
XL_BLOCK(80113BB0)
  LUI(80113BB0, at, 0x801B);
  SW(80113BB4, a0, -0x3344, at);  // draw_mode
XL_BLOCK(80113BB8)
  LW(80113BB8, ra, 16, sp);
  NOP(80113BBC);
  JR(80113BC0, ra, ADDIU(80113BC4, sp, sp, 24));
XL_END

// Draw the table of the header at a0 from its last entry.
XL_GAME_FN(80113BFC, 5, (80113C10, 4))
XL_BLOCK(80113BFC)
  ADDIU(80113BFC, sp, sp, -24);
  SW(80113C00, ra, 16, sp);
  LW(80113C04, a0, 16, a0);  // last_entry
  JAL(80113C08, 8012291C, NOP(80113C0C));
XL_BLOCK(80113C10)
  LW(80113C10, ra, 16, sp);
  NOP(80113C14);
  JR(80113C18, ra, ADDIU(80113C1C, sp, sp, 24));
XL_END

// Header a2 (size_shift and first_entry set): depth_base = a0, value_b =
// a1, both 16 bits; last_entry from the size; the table cleared.
XL_GAME_FN(80113C2C, 18, (80113C74, 4))
XL_BLOCK(80113C2C)
  ADDIU(80113C2C, sp, sp, -24);
  SW(80113C30, ra, 16, sp);
  ANDI(80113C34, a0, a0, 0xFFFF);
  ANDI(80113C38, a1, a1, 0xFFFF);
  SW(80113C3C, a0, 8, a2);
  SW(80113C40, a1, 12, a2);
  LW(80113C44, v0, 0, a2);  // size_shift
  LW(80113C48, a0, 4, a2);  // first_entry
  NOP(80113C4C);
  LI(80113C50, v1, 4);
  SLLV(80113C54, v1, v1, v0);
  ADDU(80113C58, v1, a0, v1);
  ADDIU(80113C5C, v1, v1, -4);
  SW(80113C60, v1, 16, a2);  // last_entry
  LI(80113C64, a1, 1);
  SLLV(80113C68, a1, a1, v0);
  JAL(80113C6C, 80122814, NOP(80113C70));  // clear 1 << size_shift entries
XL_BLOCK(80113C74)
  LW(80113C74, ra, 16, sp);
  NOP(80113C78);
  JR(80113C7C, ra, ADDIU(80113C80, sp, sp, 24));
XL_END
