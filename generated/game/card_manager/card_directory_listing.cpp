// The card directory listing: a synchronous walk of the kernel's first-
// and next-file searches in the caller's flow, in a 144-byte frame (path
// +16, entry +48, local result +88, count address +92, copy end +96, saved
// s0-s7, fp +104, ra +140); s7 channel, s0 pattern, s6 array, s3 the
// record, fp first index, s1 entry index, s2 failed searches, s4 array
// offset, s5 entries copied.
#include "generated/game/guest_game.h"
#include "generated/kit/xl_kit.h"

// Lists the card files of channel a0 that match the pattern a1: passes
// over the first (sp+16) and copies at most (sp+20) 40-byte entries to the
// array a2, their number to the word a3. 0, -1 when busy or when the
// pattern would not fit the path (27 characters or more), or the card
// check's result after four failed first searches.
XL_GAME_FN(80126CC4, 21, (80126D18, 3), (80126D24, 4), (80126D34, 2), (80126D3C, 3), (80126D48, 15),
           (80126D84, 2), (80126D8C, 2), (80126D94, 2), (80126D9C, 3), (80126DA8, 2), (80126DB0, 2),
           (80126DB8, 2), (80126DC0, 2), (80126DC8, 4), (80126DD8, 2), (80126DE0, 4), (80126DF0, 3),
           (80126DFC, 2), (80126E04, 8), (80126E24, 4), (80126E34, 3), (80126E40, 2), (80126E48, 2),
           (80126E50, 2), (80126E58, 2), (80126E60, 2), (80126E68, 2), (80126E70, 11), (80126E9C, 6),
           (80126EB4, 6), (80126ECC, 4), (80126EDC, 2), (80126EE4, 3), (80126EF0, 1), (80126EF4, 12))
XL_BLOCK(80126CC4)
  ADDIU(80126CC4, sp, sp, -144);
  SW(80126CC8, s0, 104, sp);
  SW(80126CCC, s1, 108, sp);
  SW(80126CD0, s2, 112, sp);
  SW(80126CD4, s3, 116, sp);
  SW(80126CD8, s4, 120, sp);
  SW(80126CDC, s5, 124, sp);
  SW(80126CE0, s6, 128, sp);
  SW(80126CE4, s7, 132, sp);
  SW(80126CE8, fp, 136, sp);
  SW(80126CEC, ra, 140, sp);
  MOVE(80126CF0, s7, a0);
  MOVE(80126CF4, s0, a1);
  MOVE(80126CF8, s6, a2);
  LUI(80126CFC, s3, 0x801B);
  ADDIU(80126D00, s3, s3, 0x2C70);
  SW(80126D04, a3, 92, sp);
  LW(80126D08, v0, 0, s3);
  MOVE(80126D0C, t0, s0);
  BNE(80126D10, v0, zero, 80126EE4, LI(80126D14, v0, 28));
XL_BLOCK(80126D18) // measure the pattern: 26 characters and the NUL fit after the prefix
  ADDIU(80126D18, v0, v0, -1);
  BEQ(80126D1C, v0, zero, 80126EF0, ADDIU(80126D20, t0, t0, 1));
XL_BLOCK(80126D24)
  LBU(80126D24, v1, -1, t0);
  NOP(80126D28);
  BNE(80126D2C, v1, zero, 80126D18, MOVE(80126D30, a0, s7));
XL_BLOCK(80126D34)
  JAL(80126D34, 80127630, ADDIU(80126D38, a1, sp, 16));
XL_BLOCK(80126D3C)
  ADDIU(80126D3C, a0, sp, 16);
  JAL(80126D40, 8012825C, MOVE(80126D44, a1, s0));
XL_BLOCK(80126D48)
  MOVE(80126D48, s2, zero);
  MOVE(80126D4C, s1, zero);
  SW(80126D50, zero, 88, sp);
  LW(80126D54, v0, 0xC, s3); // the channel of the last request, not a0
  LW(80126D58, t1, -4, s3);
  LI(80126D5C, v1, 1);
  SLLV(80126D60, v1, v1, v0);
  OR(80126D64, t1, t1, v1);
  SW(80126D68, t1, -4, s3);
  LW(80126D6C, fp, 160, sp);
  LW(80126D70, v1, 164, sp);
  MOVE(80126D74, s5, zero);
  ADDU(80126D78, v0, fp, v1);
  BLEZ(80126D7C, v0, 80126ECC, ADDIU(80126D80, v0, sp, 80));
XL_BLOCK(80126D84)
  SW(80126D84, v0, 96, sp);
  MOVE(80126D88, s4, zero);
XL_BLOCK(80126D8C) // one entry a turn
  BNE(80126D8C, s1, zero, 80126E48, NOP(80126D90));
XL_BLOCK(80126D94) // the first search, four attempts
  JAL(80126D94, 80127B9C, NOP(80126D98));
XL_BLOCK(80126D9C)
  ADDIU(80126D9C, a0, sp, 16);
  JAL(80126DA0, 80128F3C, ADDIU(80126DA4, a1, sp, 48));
XL_BLOCK(80126DA8)
  BNE(80126DA8, v0, zero, 80126E58, SLT(80126DAC, v0, s1, fp));
XL_BLOCK(80126DB0)
  JAL(80126DB0, 80127D7C, NOP(80126DB4));
XL_BLOCK(80126DB8)
  JAL(80126DB8, 80127558, MOVE(80126DBC, a0, v0));
XL_BLOCK(80126DC0)
  BEQ(80126DC0, v0, zero, 80126ECC, SW(80126DC4, v0, 88, sp));
XL_BLOCK(80126DC8)
  ADDIU(80126DC8, s2, s2, 1);
  SLTI(80126DCC, v0, s2, 4);
  BNE(80126DD0, v0, zero, 80126D94, NOP(80126DD4));
XL_BLOCK(80126DD8)
  JAL(80126DD8, 80126F24, MOVE(80126DDC, a0, zero)); // the card check, with the game's callback off
XL_BLOCK(80126DE0)
  LW(80126DE0, v1, 0, s3);
  LUI(80126DE4, at, 0x801B);
  BLEZ(80126DE8, v1, 80126E04, SW(80126DEC, v0, 0x2CC4, at));
XL_BLOCK(80126DF0)
  LUI(80126DF0, a0, 0x800E);
  JAL(80126DF4, 801282DC, ADDIU(80126DF8, a0, a0, 0x2F18));
XL_BLOCK(80126DFC)
  J(80126DFC, 80126E24, NOP(80126E00));
XL_BLOCK(80126E04)
  LI(80126E04, v0, 2);
  SW(80126E08, v0, 0, s3);
  SW(80126E0C, zero, 4, s3);
  SW(80126E10, zero, 8, s3);
  LUI(80126E14, a0, 0x8012);
  ADDIU(80126E18, a0, a0, 0x609C);
  JAL(80126E1C, 8012771C, SW(80126E20, s7, 0xC, s3));
XL_BLOCK(80126E24)
  MOVE(80126E24, a0, zero);
  MOVE(80126E28, a1, zero);
  JAL(80126E2C, 80126F38, ADDIU(80126E30, a2, sp, 88));
XL_BLOCK(80126E34)
  LUI(80126E34, a0, 0x801B);
  JAL(80126E38, 80126F24, LW(80126E3C, a0, 0x2CC4, a0));
XL_BLOCK(80126E40)
  J(80126E40, 80126EF4, LW(80126E44, v0, 88, sp));
XL_BLOCK(80126E48)
  JAL(80126E48, 80128D7C, ADDIU(80126E4C, a0, sp, 48));
XL_BLOCK(80126E50)
  BEQ(80126E50, v0, zero, 80126ECC, SLT(80126E54, v0, s1, fp));
XL_BLOCK(80126E58) // v0: the entry comes before the first one wanted
  BNE(80126E58, v0, zero, 80126EB4, NOP(80126E5C));
XL_BLOCK(80126E60)
  BEQ(80126E60, s6, zero, 80126EB4, ADDU(80126E64, t0, s6, s4));
XL_BLOCK(80126E68)
  ADDIU(80126E68, t1, sp, 48);
  LW(80126E6C, t2, 96, sp);
XL_BLOCK(80126E70)
  LW(80126E70, v0, 0, t1);
  LW(80126E74, v1, 4, t1);
  LW(80126E78, a0, 8, t1);
  LW(80126E7C, a1, 12, t1);
  SW(80126E80, v0, 0, t0);
  SW(80126E84, v1, 4, t0);
  SW(80126E88, a0, 8, t0);
  SW(80126E8C, a1, 12, t0);
  ADDIU(80126E90, t1, t1, 16);
  BNE(80126E94, t1, t2, 80126E70, ADDIU(80126E98, t0, t0, 16));
XL_BLOCK(80126E9C)
  LW(80126E9C, v0, 0, t1);
  LW(80126EA0, v1, 4, t1);
  ADDIU(80126EA4, s4, s4, 40);
  SW(80126EA8, v0, 0, t0);
  SW(80126EAC, v1, 4, t0);
  ADDIU(80126EB0, s5, s5, 1);
XL_BLOCK(80126EB4)
  LW(80126EB4, v0, 164, sp);
  ADDIU(80126EB8, s1, s1, 1);
  ADDU(80126EBC, v0, fp, v0);
  SLT(80126EC0, v0, s1, v0);
  BNE(80126EC4, v0, zero, 80126D8C, NOP(80126EC8));
XL_BLOCK(80126ECC)
  LW(80126ECC, v1, 92, sp);
  MOVE(80126ED0, v0, zero);
  BEQ(80126ED4, v1, zero, 80126EF4, NOP(80126ED8));
XL_BLOCK(80126EDC)
  J(80126EDC, 80126EF4, SW(80126EE0, s5, 0, v1));
XL_BLOCK(80126EE4)
  LUI(80126EE4, a0, 0x800E);
  JAL(80126EE8, 801282DC, ADDIU(80126EEC, a0, a0, 0x3068));
XL_BLOCK(80126EF0)
  LI(80126EF0, v0, -1);
XL_BLOCK(80126EF4)
  LW(80126EF4, ra, 140, sp);
  LW(80126EF8, fp, 136, sp);
  LW(80126EFC, s7, 132, sp);
  LW(80126F00, s6, 128, sp);
  LW(80126F04, s5, 124, sp);
  LW(80126F08, s4, 120, sp);
  LW(80126F0C, s3, 116, sp);
  LW(80126F10, s2, 112, sp);
  LW(80126F14, s1, 108, sp);
  LW(80126F18, s0, 104, sp);
  JR(80126F1C, ra, ADDIU(80126F20, sp, sp, 144));
XL_END
