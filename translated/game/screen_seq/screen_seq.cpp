// Sprite placement and the screen sequence: entries of the sprite list
// switched on and placed, and the five-state zoom of entries 22-33 stepped
// once a frame through its table of state pieces.
#include "translated/kit/xl_kit.h"

// a0: slot from entry 22, a1: flags, a2: x, a3: y, sp+16: depth word.
XL_GAME_FN(800F9D70, 15)
XL_BLOCK(800F9D70)
  SLL(800F9D70, v0, a0, 4);
  ADDU(800F9D74, v0, v0, a0);
  SLL(800F9D78, v0, v0, 2); // slot * 68
  LUI(800F9D7C, at, 0x801A);
  ADDIU(800F9D80, at, at, 0x6180); // entry 22
  ADDU(800F9D84, at, at, v0);
  LI(800F9D88, v0, 1);
  SW(800F9D8C, v0, 0, at);
  SW(800F9D90, a1, 28, at);
  SH(800F9D94, a2, 36, at);
  SH(800F9D98, a3, 38, at);
  LW(800F9D9C, v0, 16, sp);
  NOP(800F9DA0);
  JR(800F9DA4, ra, SW(800F9DA8, v0, 4, at));
XL_END

// The same with a0 counted from entry 0.
XL_GAME_FN(800F9DAC, 14)
XL_BLOCK(800F9DAC)
  SLL(800F9DAC, v0, a0, 4);
  ADDU(800F9DB0, v0, v0, a0);
  SLL(800F9DB4, v0, v0, 2);
  LUI(800F9DB8, at, 0x801A);
  ADDU(800F9DBC, at, at, v0);
  LI(800F9DC0, v0, 1);
  SW(800F9DC4, v0, 0x5BA8, at); // guest_sprite_list
  SW(800F9DC8, a1, 0x5BC4, at);
  SH(800F9DCC, a2, 0x5BCC, at);
  SH(800F9DD0, a3, 0x5BCE, at);
  LW(800F9DD4, v0, 16, sp);
  NOP(800F9DD8);
  JR(800F9DDC, ra, SW(800F9DE0, v0, 0x5BAC, at));
XL_END

// a0: hold length in steps. Starts the sequence and runs its first state.
XL_GAME_FN(800F9DE4, 7, (800F9E00, 5))
XL_BLOCK(800F9DE4)
  ADDIU(800F9DE4, sp, sp, -24);
  SW(800F9DE8, ra, 16, sp);
  LI(800F9DEC, v0, 1);
  SW(800F9DF0, a0, 0x494, gp); // guest_zoom_hold_frames
  SW(800F9DF4, v0, 0x52C, gp); // guest_zoom_active
  JAL(800F9DF8, 800F9E14, SW(800F9DFC, v0, 0x538, gp)); // guest_zoom_state
XL_BLOCK(800F9E00)
  LW(800F9E00, ra, 16, sp);
  NOP(800F9E04);
  ADDIU(800F9E08, sp, sp, 24);
  JR(800F9E0C, ra, NOP(800F9E10));
XL_END

// The step: the state's piece through the table, nothing while idle.
XL_GAME_SWITCH_FN(800F9E14, (800F9E48), 6, (800F9E2C, 7), (800F9E48, 3), (800F9E54, 6), (800F9E6C, 2))
XL_BLOCK(800F9E14)
  LW(800F9E14, v1, 0x538, gp);
  NOP(800F9E18);
  ADDIU(800F9E1C, v0, v1, -1);
  SLTIU(800F9E20, v0, v0, 5);
  BEQ(800F9E24, v0, zero, 800F9E84, ADDIU(800F9E28, v0, v1, -1));
XL_BLOCK(800F9E2C)
  SLL(800F9E2C, v0, v0, 2);
  LUI(800F9E30, at, 0x800E);
  ADDU(800F9E34, at, at, v0);
  LW(800F9E38, v0, 0x2014, at); // guest_zoom_table
  NOP(800F9E3C);
  JR(800F9E40, v0, NOP(800F9E44));
XL_END
XL_ALIAS_BODY(800F9E14)
XL_BLOCK(800F9E48) // state 1: the twelve scale pairs from 0
  LUI(800F9E48, v1, 0x801A);
  ADDIU(800F9E4C, v1, v1, 0x61BC); // entry 22's scales
  ADDIU(800F9E50, a0, v1, 816);
XL_BLOCK(800F9E54)
  SH(800F9E54, zero, 0, v1);
  SH(800F9E58, zero, 2, v1);
  ADDIU(800F9E5C, v1, v1, 68);
  SLTU(800F9E60, v0, v1, a0);
  BNE(800F9E64, v0, zero, 800F9E54, NOP(800F9E68));
XL_BLOCK(800F9E6C)
  J(800F9E6C, 800F9E74, NOP(800F9E70));
XL_END

// The shared tail: the next state, a given state, the return.
XL_GAME_FN(800F9E74, 3)
XL_BLOCK(800F9E74)
  LW(800F9E74, v0, 0x538, gp);
  NOP(800F9E78);
  ADDIU(800F9E7C, v0, v0, 1);
  XL_FALLS_INTO(800F9E80);
XL_END

XL_GAME_FN(800F9E80, 1)
XL_BLOCK(800F9E80)
  SW(800F9E80, v0, 0x538, gp);
  XL_FALLS_INTO(800F9E84);
XL_END

XL_GAME_FN(800F9E84, 2)
XL_BLOCK(800F9E84)
  JR(800F9E84, ra, NOP(800F9E88));
XL_END
