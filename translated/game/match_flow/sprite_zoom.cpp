// The zoom of the announcement sprites: the cases after the reset.
#include "translated/kit/xl_kit.h"

// Cases 2 to 5 of the zoom step, reached by its jump with the caller's ra:
// grow, hold, shrink and hide SpriteList entries 22-33. Only entry 22's
// scale x is tested (signed); the state moves on through the step's own
// tails at 0x800F9E74 (state + 1) and 0x800F9E80 (state := v0).
XL_GAME_SWITCH_FN(800F9E8C, (800F9EF0, 800F9F10, 800F9F68), 3, (800F9E98, 10), (800F9EC0, 6), (800F9ED8, 6),
                  (800F9EF0, 6), (800F9F08, 2), (800F9F10, 3), (800F9F1C, 10), (800F9F44, 5), (800F9F58, 2),
                  (800F9F60, 2), (800F9F68, 3), (800F9F74, 5), (800F9F88, 3), (800F9F94, 2))
XL_BLOCK(800F9E8C) // Grow: every scale + 512 (16-bit stores, x before y, entry by entry).
  LUI(800F9E8C, v1, 0x801A);
  ADDIU(800F9E90, v1, v1, 0x6180); // entry 22
  MOVE(800F9E94, a0, zero);
XL_BLOCK(800F9E98)
  LHU(800F9E98, v0, 60, v1);
  LHU(800F9E9C, a1, 62, v1);
  ADDIU(800F9EA0, v0, v0, 512);
  ADDIU(800F9EA4, a1, a1, 512);
  SH(800F9EA8, v0, 60, v1);
  SH(800F9EAC, a1, 62, v1);
  ADDIU(800F9EB0, a0, a0, 1);
  SLTI(800F9EB4, a2, a0, 12);
  BNE(800F9EB8, a2, zero, 800F9E98, ADDIU(800F9EBC, v1, v1, 68));
XL_BLOCK(800F9EC0)
  LUI(800F9EC0, v0, 0x801A);
  LH(800F9EC4, v0, 0x61BC, v0); // entry 22's scale x
  NOP(800F9EC8);
  SLTI(800F9ECC, v0, v0, 4096);
  BNE(800F9ED0, v0, zero, 800F9F94, NOP(800F9ED4));
XL_BLOCK(800F9ED8)
  LUI(800F9ED8, at, 0x8014);
  SW(800F9EDC, zero, -0x43AC, at); // guest_zoom_hold_count
  LW(800F9EE0, v0, 1336, gp); // guest_zoom_state
  NOP(800F9EE4);
  J(800F9EE8, 800F9E80, ADDIU(800F9EEC, v0, v0, 1));
XL_END
XL_ALIAS_BODY(800F9E8C)
XL_BLOCK(800F9EF0) // Hold: the n-th call moves on (n = 0 holds for 2^32 calls).
  LW(800F9EF0, v0, 1176, gp); // guest_zoom_hold_count
  LW(800F9EF4, v1, 1172, gp); // guest_zoom_hold_frames
  ADDIU(800F9EF8, v0, v0, 1);
  SW(800F9EFC, v0, 1176, gp);
  BNE(800F9F00, v0, v1, 800F9F94, NOP(800F9F04));
XL_BLOCK(800F9F08)
  J(800F9F08, 800F9E74, NOP(800F9F0C));
XL_BLOCK(800F9F10) // Shrink: every scale - 512; moves on when entry 22's reaches 0.
  LUI(800F9F10, v1, 0x801A);
  ADDIU(800F9F14, v1, v1, 0x6180);
  MOVE(800F9F18, a0, zero);
XL_BLOCK(800F9F1C)
  LHU(800F9F1C, v0, 60, v1);
  LHU(800F9F20, a1, 62, v1);
  ADDIU(800F9F24, v0, v0, -512);
  ADDIU(800F9F28, a1, a1, -512);
  SH(800F9F2C, v0, 60, v1);
  SH(800F9F30, a1, 62, v1);
  ADDIU(800F9F34, a0, a0, 1);
  SLTI(800F9F38, a2, a0, 12);
  BNE(800F9F3C, a2, zero, 800F9F1C, ADDIU(800F9F40, v1, v1, 68));
XL_BLOCK(800F9F44)
  LUI(800F9F44, v0, 0x801A);
  LH(800F9F48, v0, 0x61BC, v0);
  NOP(800F9F4C);
  BEQ(800F9F50, v0, zero, 800F9F60, NOP(800F9F54));
XL_BLOCK(800F9F58)
  J(800F9F58, 800F9F94, NOP(800F9F5C));
XL_BLOCK(800F9F60)
  J(800F9F60, 800F9E74, NOP(800F9F64));
XL_BLOCK(800F9F68) // Hide: the twelve entries off and the zoom done; the state stays 5.
  LUI(800F9F68, v1, 0x801A);
  ADDIU(800F9F6C, v1, v1, 0x6180);
  MOVE(800F9F70, a0, zero);
XL_BLOCK(800F9F74)
  SW(800F9F74, zero, 0, v1);
  ADDIU(800F9F78, a0, a0, 1);
  SLTI(800F9F7C, a2, a0, 12);
  BNE(800F9F80, a2, zero, 800F9F74, ADDIU(800F9F84, v1, v1, 68));
XL_BLOCK(800F9F88)
  LUI(800F9F88, at, 0x8014);
  SW(800F9F8C, zero, -0x4318, at); // guest_zoom_active
  NOP(800F9F90);
XL_BLOCK(800F9F94)
  JR(800F9F94, ra, NOP(800F9F98));
XL_END
