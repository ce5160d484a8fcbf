// Digit value, absolute value, decimal number, random numbers.
#include "translated/bios/clib/guest_bios_clib.h"
#include "translated/kit/xl_kit.h"

// The value of one digit character: 0-9, 10-15 for a-f and A-F, else 9999999.
XL_BIOS_FN(1FC05E74, 4, (BFC05E84, 6), (BFC05E9C, 2), (BFC05EA4, 4), (BFC05EB4, 1), (BFC05EB8, 1), (BFC05EBC, 2))
XL_BLOCK(BFC05E74)
  ADDIU(BFC05E74, v1, a0, -0x30);
  SLTIU(BFC05E78, v0, v1, 10);
  BNE(BFC05E7C, v0, zero, BFC05EBC, NOP(BFC05E80));
XL_BLOCK(BFC05E84)
  LI(BFC05E84, v0, -0x21);
  AND(BFC05E88, v0, a0, v0);
  ADDIU(BFC05E8C, v0, v0, -0x41);
  SLTIU(BFC05E90, v0, v0, 6);
  BNE(BFC05E94, v0, zero, BFC05EA4, LUI(BFC05E98, v1, 0x98));
XL_BLOCK(BFC05E9C)
  B(BFC05E9C, BFC05EBC, ORI(BFC05EA0, v1, v1, 0x967F)); // 9999999: no digit
XL_BLOCK(BFC05EA4)
  ADDIU(BFC05EA4, v0, a0, -0x41);
  SLTIU(BFC05EA8, v0, v0, 26);
  BEQ(BFC05EAC, v0, zero, BFC05EB8, NOP(BFC05EB0));
XL_BLOCK(BFC05EB4)
  ORI(BFC05EB4, a0, a0, 0x20);
XL_BLOCK(BFC05EB8)
  ADDIU(BFC05EB8, v1, a0, -0x57);
XL_BLOCK(BFC05EBC)
  JR(BFC05EBC, ra, MOVE(BFC05EC0, v0, v1));
XL_END

// The absolute value: (a0 ^ s) - s with s the sign; a0 keeps a0 ^ s.
XL_BIOS_FN(1FC05EC4, 4)
XL_BLOCK(BFC05EC4)
  SRA(BFC05EC4, v1, a0, 31);
  XOR(BFC05EC8, a0, a0, v1);
  JR(BFC05ECC, ra, SUBU(BFC05ED0, v0, a0, v1));
XL_END

// Decimal number: the value goes to the word at a1, the result is the engine's end pointer.
XL_BIOS_FN(1FC05ED4, 7, (BFC05EF0, 6))
XL_BLOCK(BFC05ED4)
  ADDIU(BFC05ED4, sp, sp, -32);
  SW(BFC05ED8, s0, 24, sp);
  SW(BFC05EDC, ra, 28, sp);
  MOVE(BFC05EE0, s0, a1);
  ADDIU(BFC05EE4, a1, sp, 16);
  JAL(BFC05EE8, BFC086E8, LI(BFC05EEC, a2, 10)); // the engine, base 10
XL_BLOCK(BFC05EF0)
  SW(BFC05EF0, v0, 0, s0);
  LW(BFC05EF4, v0, 16, sp); // its end pointer
  LW(BFC05EF8, ra, 28, sp);
  LW(BFC05EFC, s0, 24, sp);
  JR(BFC05F00, ra, ADDIU(BFC05F04, sp, sp, 32));
XL_END

// Random number 0..32767: seed = seed * 1103515245 + 12345, bits 16-30.
XL_BIOS_FN(1FC060E4, 11)
XL_BLOCK(BFC060E4)
  LUI(BFC060E4, a0, 0x0001);
  LW(BFC060E8, v0, (s16)bios_clib_random_seed, a0);
  LUI(BFC060EC, v1, 0x41C6);
  ORI(BFC060F0, v1, v1, 0x4E6D);
  MULT(BFC060F4, v0, v1);
  MFLO(BFC060F8, v0);
  ADDIU(BFC060FC, v0, v0, 0x3039);
  SW(BFC06100, v0, (s16)bios_clib_random_seed, a0);
  SRL(BFC06104, v0, v0, 16);
  JR(BFC06108, ra, ANDI(BFC0610C, v0, v0, 0x7FFF));
XL_END

// Seed setter.
XL_BIOS_FN(1FC06110, 3)
XL_BLOCK(BFC06110)
  LUI(BFC06110, v0, 0x0001);
  JR(BFC06114, ra, SW(BFC06118, a0, (s16)bios_clib_random_seed, v0));
XL_END
