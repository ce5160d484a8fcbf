// The 2D sorters: a flat line and a flat rectangle, and the step that links
// a finished primitive into an ordering table.
#include "translated/kit/xl_kit.h"

// Draw a LineRecord (a0) as a flat line at guest_next_primitive, linked at depth a2 of the header a1.
XL_GAME_FN(80111C2C, 8, (80111C4C, 40), (80111CEC, 2), (80111CF4, 4))
XL_BLOCK(80111C2C)
  ADDIU(80111C2C, sp, sp, -24);
  MOVE(80111C30, a3, a0);
  MOVE(80111C34, t0, a1);
  SW(80111C38, ra, 16, sp);
  LW(80111C3C, a1, 0, a3);
  NOP(80111C40);
  BLTZ(80111C44, a1, 80111CF4, LUI(80111C48, v1, 0xE100));
XL_BLOCK(80111C4C) // draw mode: dither and the semi-transparency mode
  ORI(80111C4C, v1, v1, 0x200);
  SRA(80111C50, v0, a1, 23);
  ANDI(80111C54, v0, v0, 0x60);
  LUI(80111C58, a0, 0x801B);
  LW(80111C5C, a0, -0x3250, a0);  // guest_next_primitive
  OR(80111C60, v0, v1, v0);
  SW(80111C64, v0, 4, a0);
  LBU(80111C68, v0, 12, a3);
  NOP(80111C6C);
  SB(80111C70, v0, 8, a0);
  LBU(80111C74, v0, 13, a3);
  NOP(80111C78);
  SB(80111C7C, v0, 9, a0);
  SRA(80111C80, v0, a1, 29);
  LBU(80111C84, v1, 14, a3);
  ANDI(80111C88, v0, v0, 2);
  ORI(80111C8C, v0, v0, 0x40);
  SB(80111C90, v0, 11, a0);
  SB(80111C94, v1, 10, a0);
  LHU(80111C98, v0, 4, a3);
  LUI(80111C9C, a1, 0x801B);
  LHU(80111CA0, a1, -0x33E4, a1);  // guest_gte_offset_x
  LUI(80111CA4, v1, 0x801B);
  LHU(80111CA8, v1, -0x33E2, v1);  // guest_gte_offset_y
  ADDU(80111CAC, v0, v0, a1);
  SH(80111CB0, v0, 12, a0);
  LHU(80111CB4, v0, 6, a3);
  NOP(80111CB8);
  ADDU(80111CBC, v0, v0, v1);
  SH(80111CC0, v0, 14, a0);
  LHU(80111CC4, v0, 8, a3);
  ANDI(80111CC8, a2, a2, 0xFFFF);
  ADDU(80111CCC, v0, v0, a1);
  MOVE(80111CD0, a1, t0);
  SH(80111CD4, v0, 16, a0);
  LHU(80111CD8, v0, 10, a3);
  LI(80111CDC, a3, 4);
  ADDU(80111CE0, v0, v0, v1);
  JAL(80111CE4, 80111D0C, SH(80111CE8, v0, 18, a0));
XL_BLOCK(80111CEC)
  LUI(80111CEC, at, 0x801B);
  SW(80111CF0, v0, -0x3250, at);
XL_BLOCK(80111CF4)
  LW(80111CF4, ra, 16, sp);
  ADDIU(80111CF8, sp, sp, 24);
  JR(80111CFC, ra, NOP(80111D00));
XL_END

// Link the primitive at a0 (a3 data words) into the table of the header a1 at depth a2; v0 = the
// address behind it. A depth below the header's first slot is printed and linked at entry 0: below it
// lies no entry of the table.
XL_GAME_FN(80111D0C, 15, (80111D48, 3), (80111D54, 20))
XL_BLOCK(80111D0C)
  ADDIU(80111D0C, sp, sp, -40);
  SW(80111D10, s0, 16, sp);
  MOVE(80111D14, s0, a0);
  SW(80111D18, s2, 24, sp);
  MOVE(80111D1C, s2, a1);
  SW(80111D20, s4, 32, sp);
  MOVE(80111D24, s4, a3);
  SW(80111D28, s3, 28, sp);
  SW(80111D2C, ra, 36, sp);
  SW(80111D30, s1, 20, sp);
  LW(80111D34, v0, 8, a1);
  ANDI(80111D38, a2, a2, 0xFFFF);
  SUBU(80111D3C, s1, a2, v0);
  BGEZ(80111D40, s1, 80111D54, LUI(80111D44, a0, 0x800E));
XL_BLOCK(80111D48) // a slot below the table
  MOVE(80111D48, s1, zero);
  JAL(80111D4C, 801282DC, ADDIU(80111D50, a0, a0, 0x28D8)); // guest_link_slot_format
XL_BLOCK(80111D54)
  LW(80111D54, v1, 4, s2);
  SLL(80111D58, v0, s1, 2);
  ADDU(80111D5C, v1, v1, v0);
  ANDI(80111D60, v0, s4, 0xFF);
  SLL(80111D64, v0, v0, 2);
  ADDIU(80111D68, v0, v0, 4);
  LW(80111D6C, a0, 0, v1);
  ADDU(80111D70, v0, v0, s0);
  SW(80111D74, a0, 0, s0);
  SB(80111D78, s4, 3, s0);
  SW(80111D7C, s0, 0, v1);
  SB(80111D80, zero, 3, v1);
  LW(80111D84, ra, 36, sp);
  LW(80111D88, s4, 32, sp);
  LW(80111D8C, s3, 28, sp);
  LW(80111D90, s2, 24, sp);
  LW(80111D94, s1, 20, sp);
  LW(80111D98, s0, 16, sp);
  JR(80111D9C, ra, ADDIU(80111DA0, sp, sp, 40));
XL_END

// Draw a BoxRecord (a0) as a flat rectangle at guest_next_primitive, linked at depth a2 of the header
// a1.
XL_GAME_FN(80111DAC, 7, (80111DC8, 41), (80111E6C, 2), (80111E74, 4))
XL_BLOCK(80111DAC)
  ADDIU(80111DAC, sp, sp, -24);
  MOVE(80111DB0, a3, a0);
  SW(80111DB4, ra, 16, sp);
  LW(80111DB8, t0, 0, a3);
  NOP(80111DBC);
  BLTZ(80111DC0, t0, 80111E74, LUI(80111DC4, a0, 0xE100));
XL_BLOCK(80111DC8) // draw mode: dither, the semi-transparency mode and bits 24-25
  ORI(80111DC8, a0, a0, 0x200);
  SRA(80111DCC, v1, t0, 17);
  ANDI(80111DD0, v1, v1, 0x180);
  SRA(80111DD4, v0, t0, 23);
  ANDI(80111DD8, v0, v0, 0x60);
  OR(80111DDC, v0, v0, a0);
  LUI(80111DE0, a0, 0x801B);
  LW(80111DE4, a0, -0x3250, a0);  // guest_next_primitive
  OR(80111DE8, v1, v0, v1);
  SW(80111DEC, v1, 4, a0);
  LBU(80111DF0, v0, 12, a3);
  NOP(80111DF4);
  SB(80111DF8, v0, 8, a0);
  LBU(80111DFC, v0, 13, a3);
  NOP(80111E00);
  SB(80111E04, v0, 9, a0);
  SRA(80111E08, v0, t0, 29);
  LBU(80111E0C, v1, 14, a3);
  ANDI(80111E10, v0, v0, 2);
  ORI(80111E14, v0, v0, 0x60);
  SB(80111E18, v0, 11, a0);
  SB(80111E1C, v1, 10, a0);
  LHU(80111E20, v0, 4, a3);
  LUI(80111E24, v1, 0x801B);
  LHU(80111E28, v1, -0x33E4, v1);  // guest_gte_offset_x
  NOP(80111E2C);
  ADDU(80111E30, v0, v0, v1);
  SH(80111E34, v0, 12, a0);
  LHU(80111E38, v0, 6, a3);
  LUI(80111E3C, v1, 0x801B);
  LHU(80111E40, v1, -0x33E2, v1);  // guest_gte_offset_y
  NOP(80111E44);
  ADDU(80111E48, v0, v0, v1);
  SH(80111E4C, v0, 14, a0);
  LHU(80111E50, v0, 8, a3);
  ANDI(80111E54, a2, a2, 0xFFFF);
  SH(80111E58, v0, 16, a0);
  LHU(80111E5C, v0, 10, a3);
  LI(80111E60, a3, 4);
  JAL(80111E64, 80111D0C, SH(80111E68, v0, 18, a0));
XL_BLOCK(80111E6C)
  LUI(80111E6C, at, 0x801B);
  SW(80111E70, v0, -0x3250, at);
XL_BLOCK(80111E74)
  LW(80111E74, ra, 16, sp);
  ADDIU(80111E78, sp, sp, 24);
  JR(80111E7C, ra, NOP(80111E80));
XL_END

