// The card directory listing: a synchronous walk of the kernel's first-
// and next-file searches in the caller's flow, in a 144-byte frame (path
// +16, entry +48, local result +88, count address +92, copy end +96, saved
// s0-s7, fp +104, ra +140), cut into pieces that share it and its
// registers: s7 channel, s0 pattern and then the last search result, s6
// array, s3 the record, fp first index, s1 entry index, s2 failed
// searches, s4 array offset, s5 entries copied.
#include "translated/kit/xl_kit.h"

// Lists the card files of channel a0 that match the pattern a1: passes
// over the first (sp+16) and copies at most (sp+20) 40-byte entries to the
// array a2, their number to the word a3. 0, -1 when busy, or the card
// check's result after four failed first searches. The pattern is not
// measured: one longer than 26 characters runs over the path into the
// entry the search fills.
XL_GAME_FN(80126CC4, 16)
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
  XL_FALLS_INTO(80126D04);
XL_END

XL_GAME_FN(80126D04, 1)
XL_BLOCK(80126D04)
  SW(80126D04, a3, 92, sp);
  XL_FALLS_INTO(80126D08);
XL_END

// Busy: refused. Else the path, the channel's known bit and the walk's
// start; nothing to walk when first index + maximum is 0 or less.
XL_GAME_FN(80126D08, 4, (80126D18, 3), (80126D24, 2), (80126D2C, 3), (80126D38, 3), (80126D44, 15),
           (80126D80, 2))
XL_BLOCK(80126D08)
  LW(80126D08, v0, 0, s3);
  NOP(80126D0C);
  BEQ(80126D10, v0, zero, 80126D2C, NOP(80126D14));
XL_BLOCK(80126D18)
  LUI(80126D18, a0, 0x800E);
  JAL(80126D1C, 801282DC, ADDIU(80126D20, a0, a0, 0x3068));
XL_BLOCK(80126D24)
  J(80126D24, 80126EF4, LI(80126D28, v0, -1));
XL_BLOCK(80126D2C)
  MOVE(80126D2C, a0, s7);
  JAL(80126D30, 80127630, ADDIU(80126D34, a1, sp, 16));
XL_BLOCK(80126D38)
  ADDIU(80126D38, a0, sp, 16);
  JAL(80126D3C, 8012825C, MOVE(80126D40, a1, s0));
XL_BLOCK(80126D44)
  MOVE(80126D44, s2, zero);
  MOVE(80126D48, s1, zero);
  SW(80126D4C, zero, 88, sp);
  LW(80126D50, v0, 0xC, s3); // the channel of the last request, not a0
  LW(80126D54, t1, -4, s3);
  LI(80126D58, v1, 1);
  SLLV(80126D5C, v1, v1, v0);
  OR(80126D60, t1, t1, v1);
  SW(80126D64, t1, -4, s3);
  LW(80126D68, fp, 160, sp);
  LW(80126D6C, v1, 164, sp);
  MOVE(80126D70, s5, zero);
  ADDU(80126D74, v0, fp, v1);
  BLEZ(80126D78, v0, 80126EE0, ADDIU(80126D7C, v0, sp, 80));
XL_BLOCK(80126D80)
  SW(80126D80, v0, 96, sp);
  MOVE(80126D84, s4, zero);
  XL_FALLS_INTO(80126D88);
XL_END

// One entry a turn: the first one by the first search, four attempts,
// each after all card events are acknowledged; a found entry goes on with
// v0 = whether it comes before the first one wanted.
XL_GAME_FN(80126D88, 2, (80126D90, 2), (80126D98, 4), (80126DA8, 2), (80126DB0, 2), (80126DB8, 2),
           (80126DC0, 2), (80126DC8, 4))
XL_BLOCK(80126D88)
  BNE(80126D88, s1, zero, 80126E54, NOP(80126D8C));
XL_BLOCK(80126D90)
  JAL(80126D90, 80127B9C, NOP(80126D94));
XL_BLOCK(80126D98)
  ADDIU(80126D98, a0, sp, 16);
  ADDIU(80126D9C, a1, sp, 48);
  JAL(80126DA0, 80128F3C, NOP(80126DA4));
XL_BLOCK(80126DA8)
  BNE(80126DA8, v0, zero, 80126E68, SLT(80126DAC, v0, s1, fp));
XL_BLOCK(80126DB0)
  JAL(80126DB0, 80127D7C, NOP(80126DB4));
XL_BLOCK(80126DB8)
  JAL(80126DB8, 80127558, MOVE(80126DBC, a0, v0));
XL_BLOCK(80126DC0)
  BEQ(80126DC0, v0, zero, 80126EE0, SW(80126DC4, v0, 88, sp));
XL_BLOCK(80126DC8)
  ADDIU(80126DC8, s2, s2, 1);
  SLTI(80126DCC, v0, s2, 4);
  BNE(80126DD0, v0, zero, 80126D90, NOP(80126DD4));
XL_END

// The card check, with the game's callback off.
XL_GAME_FN(80126DD8, 2)
XL_BLOCK(80126DD8)
  JAL(80126DD8, 80126F24, MOVE(80126DDC, a0, zero));
XL_END

XL_GAME_FN(80126DDC, 1)
XL_BLOCK(80126DDC)
  MOVE(80126DDC, a0, zero);
  XL_FALLS_INTO(80126DE0);
XL_END

XL_GAME_FN(80126DE0, 2)
XL_BLOCK(80126DE0)
  LW(80126DE0, v1, 0, s3);
  LUI(80126DE4, at, 0x801B);
  XL_FALLS_INTO(80126DE8);
XL_END

XL_GAME_FN(80126DE8, 1)
XL_BLOCK(80126DE8)
  SW(80126DE8, v0, 0x2CC4, at);
  XL_FALLS_INTO(80126DEC);
XL_END

XL_GAME_FN(80126DEC, 3)
XL_BLOCK(80126DEC)
  LUI(80126DEC, a0, 0x800E);
  BLEZ(80126DF0, v1, 80126E08, LI(80126DF4, t0, 2));
XL_END

// Another operation runs: its result is waited for.
XL_GAME_FN(80126DF8, 2)
XL_BLOCK(80126DF8)
  JAL(80126DF8, 801282DC, ADDIU(80126DFC, a0, a0, 0x2F18));
XL_END

XL_GAME_FN(80126DFC, 1)
XL_BLOCK(80126DFC)
  ADDIU(80126DFC, a0, a0, 0x2F18);
  XL_FALLS_INTO(80126E00);
XL_END

XL_GAME_FN(80126E00, 2)
XL_BLOCK(80126E00)
  J(80126E00, 80126E2C, MOVE(80126E04, a0, zero));
XL_END

// The card check with directory load of the channel.
XL_GAME_FN(80126E08, 8, (80126E28, 1))
XL_BLOCK(80126E08)
  SW(80126E08, t0, 0, s3);
  SW(80126E0C, zero, 4, s3);
  SW(80126E10, zero, 8, s3);
  LUI(80126E14, a0, 0x8012);
  ADDIU(80126E18, a0, a0, 0x609C);
  LUI(80126E1C, at, 0x801B);
  JAL(80126E20, 8012771C, SW(80126E24, s7, 0x2C7C, at));
XL_BLOCK(80126E28)
  MOVE(80126E28, a0, zero);
  XL_FALLS_INTO(80126E2C);
XL_END

// The wait, into the local result, and the callback put back.
XL_GAME_FN(80126E2C, 1)
XL_BLOCK(80126E2C)
  MOVE(80126E2C, a1, zero);
  XL_FALLS_INTO(80126E30);
XL_END

XL_GAME_FN(80126E30, 2)
XL_BLOCK(80126E30)
  JAL(80126E30, 80126F38, ADDIU(80126E34, a2, sp, 88));
XL_END

XL_GAME_FN(80126E34, 1)
XL_BLOCK(80126E34)
  ADDIU(80126E34, a2, sp, 88);
  XL_FALLS_INTO(80126E38);
XL_END

XL_GAME_FN(80126E38, 2)
XL_BLOCK(80126E38)
  LUI(80126E38, a0, 0x801B);
  LW(80126E3C, a0, 0x2CC4, a0);
  XL_FALLS_INTO(80126E40);
XL_END

XL_GAME_FN(80126E40, 2)
XL_BLOCK(80126E40)
  JAL(80126E40, 80126F24, NOP(80126E44));
XL_END

XL_GAME_FN(80126E44, 1)
XL_BLOCK(80126E44)
  NOP(80126E44);
  XL_FALLS_INTO(80126E48);
XL_END

// The card check's result is the listing's; the count stays unwritten.
XL_GAME_FN(80126E48, 3)
XL_BLOCK(80126E48)
  LW(80126E48, v0, 88, sp);
  J(80126E4C, 80126EF4, NOP(80126E50));
XL_END

// The next entry; none ends the walk.
XL_GAME_FN(80126E54, 2, (80126E5C, 1))
XL_BLOCK(80126E54)
  JAL(80126E54, 80128D7C, ADDIU(80126E58, a0, sp, 48));
XL_BLOCK(80126E5C)
  MOVE(80126E5C, s0, v0);
  XL_FALLS_INTO(80126E60);
XL_END

XL_GAME_FN(80126E60, 2)
XL_BLOCK(80126E60)
  BEQ(80126E60, s0, zero, 80126EE0, SLT(80126E64, v0, s1, fp));
XL_END

// An entry is in the frame: copied unless it comes before the first one
// wanted or there is no array; then the next turn while the entry index
// is below first index + maximum (reloaded from the caller's frame).
XL_GAME_FN(80126E68, 2, (80126E70, 2), (80126E78, 3), (80126E84, 11), (80126EB0, 6), (80126EC8, 6))
XL_BLOCK(80126E68)
  BNE(80126E68, v0, zero, 80126EC8, NOP(80126E6C));
XL_BLOCK(80126E70)
  BEQ(80126E70, s6, zero, 80126EC8, NOP(80126E74));
XL_BLOCK(80126E78)
  ADDU(80126E78, t0, s6, s4);
  ADDIU(80126E7C, t1, sp, 48);
  LW(80126E80, t2, 96, sp);
XL_BLOCK(80126E84) // 16 bytes a turn, then the last eight
  LW(80126E84, v0, 0, t1);
  LW(80126E88, v1, 4, t1);
  LW(80126E8C, a0, 8, t1);
  LW(80126E90, a1, 12, t1);
  SW(80126E94, v0, 0, t0);
  SW(80126E98, v1, 4, t0);
  SW(80126E9C, a0, 8, t0);
  SW(80126EA0, a1, 12, t0);
  ADDIU(80126EA4, t1, t1, 16);
  BNE(80126EA8, t1, t2, 80126E84, ADDIU(80126EAC, t0, t0, 16));
XL_BLOCK(80126EB0)
  LW(80126EB0, v0, 0, t1);
  LW(80126EB4, v1, 4, t1);
  ADDIU(80126EB8, s4, s4, 40);
  SW(80126EBC, v0, 0, t0);
  SW(80126EC0, v1, 4, t0);
  ADDIU(80126EC4, s5, s5, 1);
XL_BLOCK(80126EC8)
  LW(80126EC8, v0, 164, sp);
  ADDIU(80126ECC, s1, s1, 1);
  ADDU(80126ED0, v0, fp, v0);
  SLT(80126ED4, v0, s1, v0);
  BNE(80126ED8, v0, zero, 80126D88, NOP(80126EDC));
XL_END

// The count, when there is a word for it.
XL_GAME_FN(80126EE0, 2)
XL_BLOCK(80126EE0)
  LW(80126EE0, v1, 92, sp);
  NOP(80126EE4);
  XL_FALLS_INTO(80126EE8);
XL_END

XL_GAME_FN(80126EE8, 3)
XL_BLOCK(80126EE8)
  BEQ_OVER(80126EE8, v1, zero, 80126EF4, MOVE(80126EEC, v0, zero));
  SW(80126EF0, s5, 0, v1);
  XL_FALLS_INTO(80126EF4);
XL_END

XL_GAME_FN(80126EF4, 12)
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
