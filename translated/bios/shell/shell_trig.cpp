// The shell's cosine: a table of a quarter turn built by an integer
// recurrence, the lookup that mirrors it over the turn, and the rotation
// matrices about one axis. Angles are 2048 to the turn, values 1.0 =
// 0x1000000.
#include "translated/bios/shell/guest_bios_shell.h"
#include "translated/kit/xl_kit.h"

// T[k+2] = (T[k+1] x 2cos(t)) >> 23 - T[k], with 2cos(t) = 0xFFFFB1 / 2^23.
XL_BIOS_FN(1FC0B8CC, 8, (BFC0B8EC, 13), (BFC0B920, 2))
XL_BLOCK(800313CC)
  LUI(800313CC, v1, shell_cos_table >> 16);
  ADDIU(800313D0, v1, v1, (s16)(shell_cos_table & 0xFFFF));
  LUI(800313D4, v0, 0x0100);
  SW(800313D8, v0, 0, v1);
  LUI(800313DC, a1, 0x00FF);
  ORI(800313E0, a1, a1, 0xFFB1);
  SW(800313E4, a1, 4, v1);
  LI(800313E8, a2, 509);
XL_BLOCK(800313EC) // one entry a turn, v1 at T[k]
  LW(800313EC, a0, 4, v1);
  LW(800313F0, t0, 0, v1);
  MULT(800313F4, a0, a1);
  ADDIU(800313F8, a2, a2, -1);
  MFHI(800313FC, t1);
  MFLO(80031400, t2);
  SLL(80031404, t1, t1, 9);
  SRL(80031408, t2, t2, 23);
  OR(8003140C, t1, t1, t2);
  SUBU(80031410, t1, t1, t0);
  SW(80031414, t1, 8, v1);
  BNE(80031418, a2, zero, 800313EC, ADDIU(8003141C, v1, v1, 4));
XL_BLOCK(80031420) // the recurrence stops at T[510]
  JR(80031420, ra, SW(80031424, zero, 8, v1));
XL_END

// The mirror index is 1023 - i, so both ends of each quarter repeat. Only
// v0, v1, a1, t0 and t1 change.
XL_BIOS_FN(1FC0C354, 4, (BFC0C364, 4), (BFC0C374, 2), (BFC0C37C, 1), (BFC0C380, 2), (BFC0C388, 8),
           (BFC0C3A8, 1), (BFC0C3AC, 2))
XL_BLOCK(80031E54)
  ANDI(80031E54, v1, a0, 0x600);
  ANDI(80031E58, v0, a0, 0x7FF);
  BEQ(80031E5C, v1, zero, 80031E88, MOVE(80031E60, a1, zero));
XL_BLOCK(80031E64) // a1 = 1: negate
  LI(80031E64, a1, 1);
  LI(80031E68, t1, 0x200);
  BEQ(80031E6C, v1, t1, 80031E80, LI(80031E70, t1, 0x400));
XL_BLOCK(80031E74)
  BEQ(80031E74, v1, t1, 80031E88, ADDIU(80031E78, v0, v0, -1024));
XL_BLOCK(80031E7C) // last quarter: T[1023 - (i - 1024)], positive
  MOVE(80031E7C, a1, zero);
XL_BLOCK(80031E80)
  LI(80031E80, t1, 1023);
  SUBU(80031E84, v0, t1, v0);
XL_BLOCK(80031E88)
  LUI(80031E88, t0, shell_cos_table >> 16);
  ADDIU(80031E8C, t0, t0, (s16)(shell_cos_table & 0xFFFF));
  SLL(80031E90, v0, v0, 2);
  ADDU(80031E94, v0, t0, v0);
  LW(80031E98, v0, 0, v0);
  NOP(80031E9C);
  BEQ(80031EA0, a1, zero, 80031EAC, NOP(80031EA4));
XL_BLOCK(80031EA8)
  SUBU(80031EA8, v0, zero, v0);
XL_BLOCK(80031EAC)
  JR(80031EAC, ra, NOP(80031EB0));
XL_END

// The sine is the cosine of a1 - 512; the lookup masks the angle. The
// matrix, angle and axis wait in the caller's argument slots.
XL_BIOS_FN(1FC0C3C0, 7, (BFC0C3DC, 3), (BFC0C3E8, 7), (BFC0C404, 2), (BFC0C40C, 2), (BFC0C414, 10),
           (BFC0C43C, 10), (BFC0C464, 9), (BFC0C488, 4))
XL_BLOCK(80031EC0)
  ADDIU(80031EC0, sp, sp, -24);
  SW(80031EC4, ra, 20, sp);
  SW(80031EC8, a0, 24, sp);
  SW(80031ECC, a2, 32, sp);
  SW(80031ED0, a1, 28, sp);
  JAL(80031ED4, 80031E54, ADDIU(80031ED8, a0, a1, -512));
XL_BLOCK(80031EDC)
  LW(80031EDC, a0, 28, sp);
  JAL(80031EE0, 80031E54, SW(80031EE4, v0, 16, sp));
XL_BLOCK(80031EE8) // v0 = c, t0 = s, t2 = -s, t1 = 1.0
  LW(80031EE8, a2, 32, sp);
  LW(80031EEC, a0, 24, sp);
  LW(80031EF0, t0, 16, sp);
  LUI(80031EF4, t1, 0x0100);
  SUBU(80031EF8, t2, zero, t0);
  BEQ(80031EFC, a2, zero, 80031F3C, LI(80031F00, t3, 1));
XL_BLOCK(80031F04)
  BEQ(80031F04, a2, t3, 80031F64, LI(80031F08, t3, 2));
XL_BLOCK(80031F0C) // any other axis writes nothing
  BNE(80031F0C, a2, t3, 80031F88, NOP(80031F10));
XL_BLOCK(80031F14) // about z: (c, s, 0), (-s, c, 0), (0, 0, 1)
  SW(80031F14, v0, 0, a0);
  SW(80031F18, t0, 4, a0);
  SW(80031F1C, zero, 8, a0);
  SW(80031F20, t2, 12, a0);
  SW(80031F24, v0, 16, a0);
  SW(80031F28, zero, 20, a0);
  SW(80031F2C, zero, 24, a0);
  SW(80031F30, zero, 28, a0);
  B(80031F34, 80031F88, SW(80031F38, t1, 32, a0));
XL_BLOCK(80031F3C) // about x: (1, 0, 0), (0, c, s), (0, -s, c)
  SW(80031F3C, t1, 0, a0);
  SW(80031F40, zero, 4, a0);
  SW(80031F44, zero, 8, a0);
  SW(80031F48, zero, 12, a0);
  SW(80031F4C, v0, 16, a0);
  SW(80031F50, t0, 20, a0);
  SW(80031F54, zero, 24, a0);
  SW(80031F58, t2, 28, a0);
  B(80031F5C, 80031F88, SW(80031F60, v0, 32, a0));
XL_BLOCK(80031F64) // about y: (c, 0, -s), (0, 1, 0), (s, 0, c)
  SW(80031F64, v0, 0, a0);
  SW(80031F68, zero, 4, a0);
  SW(80031F6C, t2, 8, a0);
  SW(80031F70, zero, 12, a0);
  SW(80031F74, t1, 16, a0);
  SW(80031F78, zero, 20, a0);
  SW(80031F7C, t0, 24, a0);
  SW(80031F80, zero, 28, a0);
  SW(80031F84, v0, 32, a0);
XL_BLOCK(80031F88)
  LW(80031F88, ra, 20, sp);
  ADDIU(80031F8C, sp, sp, 24);
  JR(80031F90, ra, NOP(80031F94));
XL_END
