// A sequence's stop: its voices released and its record rewound to the start of
// its data; and the two direct entries into it.
#include "translated/kit/xl_kit.h"

// a0 slot, a1 index.
XL_GAME_FN(80100D5C, 50, (80100E24, 2), (80100E2C, 28), (80100E9C, 8), (80100EBC, 8))
XL_BLOCK(80100D5C)
  ADDIU(80100D5C, sp, sp, -24);
  SLL(80100D60, v0, a0, 16);
  SRA(80100D64, v0, v0, 14); // slot x 4
  SLL(80100D68, a1, a1, 16);
  SRA(80100D6C, a1, a1, 16); // index
  LUI(80100D70, t0, 0x801B);
  ADDU(80100D74, t0, t0, v0); // the slot's table word
  SLL(80100D78, t1, a1, 1);
  ADDU(80100D7C, t1, t1, a1);
  SLL(80100D80, t1, t1, 2);
  SUBU(80100D84, t1, t1, a1);
  SLL(80100D88, t1, t1, 4); // index x 176
  SW(80100D8C, s0, 16, sp);
  LW(80100D90, v0, -0x6BB8, t0);
  SW(80100D94, ra, 20, sp);
  ADDU(80100D98, s0, v0, t1); // the record, kept for the rewind
  LW(80100D9C, v0, 152, s0); // playing, pause, resume and range play off; stop on
  LI(80100DA0, v1, -2);
  AND(80100DA4, v0, v0, v1);
  SW(80100DA8, v0, 152, s0);
  LW(80100DAC, v0, -0x6BB8, t0);
  LI(80100DB0, v1, -3);
  ADDU(80100DB4, v0, v0, t1);
  LW(80100DB8, a2, 152, v0);
  SLL(80100DBC, a3, a1, 8);
  AND(80100DC0, a2, a2, v1);
  SW(80100DC4, a2, 152, v0);
  LW(80100DC8, v0, -0x6BB8, t0);
  LI(80100DCC, v1, -9);
  ADDU(80100DD0, v0, v0, t1);
  LW(80100DD4, a2, 152, v0);
  OR(80100DD8, a3, a3, a0);
  AND(80100DDC, a2, a2, v1);
  SW(80100DE0, a2, 152, v0);
  LW(80100DE4, v0, -0x6BB8, t0);
  LI(80100DE8, v1, -1025);
  ADDU(80100DEC, v0, v0, t1);
  LW(80100DF0, a2, 152, v0);
  SLL(80100DF4, a3, a3, 16);
  AND(80100DF8, a2, a2, v1);
  SW(80100DFC, a2, 152, v0);
  LW(80100E00, v0, -0x6BB8, t0);
  NOP(80100E04);
  ADDU(80100E08, v0, v0, t1);
  LW(80100E0C, a2, 152, v0);
  NOP(80100E10);
  ORI(80100E14, a2, a2, 0x4);
  SW(80100E18, a2, 152, v0);
  JAL(80100E1C, 80104EE4, SRA(80100E20, a0, a3, 16)); // its voices released; the owner id
XL_BLOCK(80100E24)
  JAL(80100E24, 80102A8C, NOP(80100E28));
XL_BLOCK(80100E2C)
  LW(80100E2C, a0, 132, s0); // the rewind: times, tempo and rate from their start values
  LW(80100E30, a1, 140, s0);
  LH(80100E34, a2, 86, s0);
  LW(80100E38, a3, 4, s0);
  SB(80100E3C, zero, 20, s0);
  SW(80100E40, zero, 136, s0);
  SB(80100E44, zero, 28, s0);
  SB(80100E48, zero, 24, s0);
  SB(80100E4C, zero, 25, s0);
  SB(80100E50, zero, 30, s0);
  SB(80100E54, zero, 26, s0);
  SB(80100E58, zero, 27, s0);
  SB(80100E5C, zero, 31, s0);
  SB(80100E60, zero, 23, s0);
  SB(80100E64, zero, 33, s0);
  SB(80100E68, zero, 28, s0);
  SB(80100E6C, zero, 29, s0);
  SB(80100E70, zero, 21, s0);
  SB(80100E74, zero, 22, s0);
  SW(80100E78, a0, 144, s0);
  SW(80100E7C, a1, 148, s0);
  SH(80100E80, a2, 84, s0);
  SW(80100E84, a3, 0, s0);
  SW(80100E88, a3, 8, s0);
  MOVE(80100E8C, v1, zero);
  LI(80100E90, a0, 64);
  LI(80100E94, a1, 127);
  MOVE(80100E98, a2, s0);
XL_BLOCK(80100E9C) // the channel tables to their defaults
  ADDU(80100E9C, v0, s0, v1);
  SB(80100EA0, v1, 55, v0);
  SB(80100EA4, a0, 39, v0);
  SH(80100EA8, a1, 96, a2);
  ADDIU(80100EAC, v1, v1, 1);
  SLTI(80100EB0, v0, v1, 16);
  BNE(80100EB4, v0, zero, 80100E9C, ADDIU(80100EB8, a2, a2, 2));
XL_BLOCK(80100EBC)
  LI(80100EBC, v0, 127);
  SH(80100EC0, v0, 92, s0);
  SH(80100EC4, v0, 94, s0);
  LW(80100EC8, ra, 20, sp);
  LW(80100ECC, s0, 16, sp);
  ADDIU(80100ED0, sp, sp, 24);
  JR(80100ED4, ra, NOP(80100ED8));
XL_END


// a0 slot: stops its index 0.
XL_GAME_FN(80100EDC, 6, (80100EF4, 4))
XL_BLOCK(80100EDC)
  ADDIU(80100EDC, sp, sp, -24);
  SLL(80100EE0, a0, a0, 16);
  SRA(80100EE4, a0, a0, 16);
  SW(80100EE8, ra, 16, sp);
  JAL(80100EEC, 80100D5C, MOVE(80100EF0, a1, zero)); // index 0 of the slot
XL_BLOCK(80100EF4)
  LW(80100EF4, ra, 16, sp);
  NOP(80100EF8);
  JR(80100EFC, ra, ADDIU(80100F00, sp, sp, 24));
XL_END


// a0 slot, a1 index.
XL_GAME_FN(80100F04, 7, (80100F20, 4))
XL_BLOCK(80100F04)
  ADDIU(80100F04, sp, sp, -24);
  SLL(80100F08, a0, a0, 16);
  SRA(80100F0C, a0, a0, 16);
  SLL(80100F10, a1, a1, 16);
  SW(80100F14, ra, 16, sp);
  JAL(80100F18, 80100D5C, SRA(80100F1C, a1, a1, 16));
XL_BLOCK(80100F20)
  LW(80100F20, ra, 16, sp);
  NOP(80100F24);
  JR(80100F28, ra, ADDIU(80100F2C, sp, sp, 24));
XL_END
