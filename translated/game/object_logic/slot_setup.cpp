// Setting up an object slot: its start values from the kind's definition
// and its owner, and its target and aim point.
#include "translated/kit/xl_kit.h"

// Slot a0 becomes kind a2 of definition a1 owned by the record at a3: the
// definition's copies, the speed of its speed record, the counters
// cleared and +140 set. v0 is 1 on return.
XL_GAME_FN(800F6994, 33)
XL_BLOCK(800F6994)
  SH(800F6994, a2, 0, a0);
  SW(800F6998, a1, 12, a0);
  ADDIU(800F699C, v0, a3, 80);
  SW(800F69A0, v0, 224, a0);
  LHU(800F69A4, v0, 2, a1);
  LHU(800F69A8, v1, 22, a1);
  SH(800F69AC, v0, 2, a0);
  LHU(800F69B0, v0, 30, a1);
  SH(800F69B4, v1, 130, a0);
  LBU(800F69B8, v1, 0, a1);
  SH(800F69BC, v0, 136, a0);
  LBU(800F69C0, v0, 8, a1);
  NOP(800F69C4);
  SB(800F69C8, v1, 134, a0);
  SLL(800F69CC, v0, v0, 2);
  LUI(800F69D0, at, 0x8013);
  ADDU(800F69D4, at, at, v0);
  LW(800F69D8, v0, 0x09F4, at);
  NOP(800F69DC);
  LHU(800F69E0, v0, 2, v0);
  NOP(800F69E4);
  SH(800F69E8, v0, 128, a0);
  SH(800F69EC, zero, 4, a0);
  SH(800F69F0, zero, 6, a0);
  SH(800F69F4, zero, 132, a0);
  SH(800F69F8, zero, 138, a0);
  SB(800F69FC, zero, 10, a0);
  SB(800F6A00, zero, 11, a0);
  SB(800F6A04, zero, 135, a0);
  LI(800F6A08, v0, 1);
  SH(800F6A0C, v0, 140, a0);
  JR(800F6A10, ra, NOP(800F6A14));
XL_END

// Slot a0's target: a1 when it is a counted player, else -1. With no aim
// point given (a2 = 0) a slot that has a target aims at that player's
// point; one without, or one whose new index failed the check, aims at
// its position plus its direction (the local V, fourth word as found) and
// never at a record below the first. Then +176 takes the 16 bytes at a2
// and +192 the 8 at a3 (the default when 0). Frame: 16 bytes, V at +0.
XL_GAME_FN(800F6E90, 4, (800F6EA0, 6), (800F6EB8, 1), (800F6EBC, 2), (800F6EC4, 4), (800F6ED4, 2), (800F6EDC, 12),
           (800F6F0C, 16), (800F6F4C, 19), (800F6F98, 9), (800F6FBC, 6), (800F6FD4, 2))
XL_BLOCK(800F6E90)
  ADDIU(800F6E90, sp, sp, -16);
  LI(800F6E94, t0, -1);
  BLTZ(800F6E98, a1, 800F6EBC, NOP(800F6E9C));
XL_BLOCK(800F6EA0)
  LUI(800F6EA0, v0, 0x8014);
  LH(800F6EA4, v0, -0x45B4, v0);
  NOP(800F6EA8);
  SLT(800F6EAC, v0, a1, v0);
  BEQ(800F6EB0, v0, zero, 800F6EBC, NOP(800F6EB4));
XL_BLOCK(800F6EB8)
  MOVE(800F6EB8, t0, a1);
XL_BLOCK(800F6EBC) // t0 the index stored
  BNE(800F6EBC, a2, zero, 800F6F4C, NOP(800F6EC0));
XL_BLOCK(800F6EC4)
  LH(800F6EC4, v1, 8, a0);
  NOP(800F6EC8);
  BLTZ(800F6ECC, v1, 800F6F0C, NOP(800F6ED0));
XL_BLOCK(800F6ED4)
  BLTZ(800F6ED4, t0, 800F6F0C, SLL(800F6ED8, v0, t0, 1));
XL_BLOCK(800F6EDC)
  ADDU(800F6EDC, v0, v0, t0);
  SLL(800F6EE0, v0, v0, 2);
  SUBU(800F6EE4, v0, v0, t0);
  SLL(800F6EE8, v0, v0, 2);
  SUBU(800F6EEC, v0, v0, t0);
  SLL(800F6EF0, v0, v0, 6);
  LUI(800F6EF4, at, 0x8018);
  ADDIU(800F6EF8, at, at, -0x6A8);
  ADDU(800F6EFC, v0, v0, at);
  ADDIU(800F6F00, a2, v0, 2012);
  J(800F6F04, 800F6F4C, NOP(800F6F08));
XL_BLOCK(800F6F0C) // the slot's position plus its direction
  LH(800F6F0C, v0, 216, a0);
  LW(800F6F10, v1, 52, a0);
  NOP(800F6F14);
  ADDU(800F6F18, v1, v1, v0);
  SW(800F6F1C, v1, 0, sp);
  LH(800F6F20, v0, 218, a0);
  LW(800F6F24, v1, 56, a0);
  NOP(800F6F28);
  ADDU(800F6F2C, v1, v1, v0);
  SW(800F6F30, v1, 4, sp);
  LH(800F6F34, v0, 220, a0);
  LW(800F6F38, v1, 60, a0);
  NOP(800F6F3C);
  ADDU(800F6F40, v1, v1, v0);
  SW(800F6F44, v1, 8, sp);
  MOVE(800F6F48, a2, sp);
XL_BLOCK(800F6F4C) // a2 the aim point, moved as unaligned words
  SH(800F6F4C, t0, 8, a0);
  LWL(800F6F50, v0, 3, a2);
  LWR(800F6F54, v0, 0, a2);
  LWL(800F6F58, v1, 7, a2);
  LWR(800F6F5C, v1, 4, a2);
  SWL(800F6F60, v0, 179, a0);
  SWR(800F6F64, v0, 176, a0);
  SWL(800F6F68, v1, 183, a0);
  SWR(800F6F6C, v1, 180, a0);
  LWL(800F6F70, v0, 11, a2);
  LWR(800F6F74, v0, 8, a2);
  LWL(800F6F78, v1, 15, a2);
  LWR(800F6F7C, v1, 12, a2);
  SWL(800F6F80, v0, 187, a0);
  SWR(800F6F84, v0, 184, a0);
  SWL(800F6F88, v1, 191, a0);
  SWR(800F6F8C, v1, 188, a0);
  BEQ(800F6F90, a3, zero, 800F6FBC, NOP(800F6F94));
XL_BLOCK(800F6F98)
  LWL(800F6F98, v0, 3, a3);
  LWR(800F6F9C, v0, 0, a3);
  LWL(800F6FA0, v1, 7, a3);
  LWR(800F6FA4, v1, 4, a3);
  SWL(800F6FA8, v0, 195, a0);
  SWR(800F6FAC, v0, 192, a0);
  SWL(800F6FB0, v1, 199, a0);
  J(800F6FB4, 800F6FD4, SWR(800F6FB8, v1, 196, a0));
XL_BLOCK(800F6FBC) // the default parameter
  LUI(800F6FBC, a3, 0x801B);
  ADDIU(800F6FC0, a3, a3, 0x3408);
  LW(800F6FC4, v0, 0, a3);
  LW(800F6FC8, v1, 4, a3);
  SW(800F6FCC, v0, 192, a0);
  SW(800F6FD0, v1, 196, a0);
XL_BLOCK(800F6FD4)
  JR(800F6FD4, ra, ADDIU(800F6FD8, sp, sp, 16));
XL_END
