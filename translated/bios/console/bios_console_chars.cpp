// Character input and output on a descriptor and on the console.
#include "translated/bios/console/guest_bios_console.h"
#include "translated/kit/xl_kit.h"

// Character input: one byte from descriptor a0, sign-extended; -1 when the
// read moved nothing.
XL_BIOS_FN(1FC04CBC, 5, (BFC04CD0, 3), (BFC04CDC, 2), (BFC04CE4, 1), (BFC04CE8, 2))
XL_BLOCK(BFC04CBC)
  ADDIU(BFC04CBC, sp, sp, -24);
  SW(BFC04CC0, ra, 16, sp);
  ADDIU(BFC04CC4, a1, sp, 20);
  JAL(BFC04CC8, BFC04840, LI(BFC04CCC, a2, 1));
XL_BLOCK(BFC04CD0)
  LB(BFC04CD0, v1, 20, sp);
  BLEZ(BFC04CD4, v0, BFC04CE4, LW(BFC04CD8, ra, 16, sp));
XL_BLOCK(BFC04CDC)
  B(BFC04CDC, BFC04CE8, MOVE(BFC04CE0, v0, v1));
XL_BLOCK(BFC04CE4) // the console input's too
  LI(BFC04CE4, v0, -1);
XL_BLOCK(BFC04CE8) // the console input's too
  JR(BFC04CE8, ra, ADDIU(BFC04CEC, sp, sp, 24));
XL_END

// Character output: the low byte of a0 to descriptor a1.
XL_BIOS_FN(1FC04CF0, 7, (BFC04D0C, 4))
XL_BLOCK(BFC04CF0)
  ADDIU(BFC04CF0, sp, sp, -24);
  SW(BFC04CF4, ra, 16, sp);
  SB(BFC04CF8, a0, 20, sp);
  MOVE(BFC04CFC, a0, a1);
  ADDIU(BFC04D00, a1, sp, 20);
  JAL(BFC04D04, BFC04974, LI(BFC04D08, a2, 1));
XL_BLOCK(BFC04D0C)
  LW(BFC04D0C, ra, 16, sp);
  NOP(BFC04D10);
  JR(BFC04D14, ra, ADDIU(BFC04D18, sp, sp, 24));
XL_END

// Console character output: a tab as blanks up to the next multiple of 8
// columns, a line feed as a carriage return that starts the count again,
// any other byte counted and written to descriptor 1.
XL_BIOS_FN(1FC04D1C, 5, (BFC04D30, 2), (BFC04D38, 9), (BFC04D5C, 4), (BFC04D6C, 2), (BFC04D74, 5),
           (BFC04D88, 2), (BFC04D90, 2), (BFC04D98, 2))
XL_BLOCK(BFC04D1C)
  ADDIU(BFC04D1C, sp, sp, -24);
  SW(BFC04D20, ra, 16, sp);
  LI(BFC04D24, v0, 9);
  BEQ(BFC04D28, a0, v0, BFC04D6C, LI(BFC04D2C, v0, 10));
XL_BLOCK(BFC04D30)
  BEQ(BFC04D30, a0, v0, BFC04D90, NOP(BFC04D34));
XL_BLOCK(BFC04D38)
  LW(BFC04D38, v0, bios_console_column, zero);
  NOP(BFC04D3C);
  ADDIU(BFC04D40, v0, v0, 1);
  SW(BFC04D44, v0, bios_console_column, zero);
  SB(BFC04D48, a0, 20, sp);
  LI(BFC04D4C, a0, 1);
  ADDIU(BFC04D50, a1, sp, 20);
  JAL(BFC04D54, BFC04974, LI(BFC04D58, a2, 1));
XL_BLOCK(BFC04D5C)
  LW(BFC04D5C, ra, 16, sp);
  NOP(BFC04D60);
  JR(BFC04D64, ra, ADDIU(BFC04D68, sp, sp, 24));
XL_BLOCK(BFC04D6C)
  JAL(BFC04D6C, BFC04D1C, LI(BFC04D70, a0, 0x20));
XL_BLOCK(BFC04D74)
  LW(BFC04D74, v0, bios_console_column, zero);
  NOP(BFC04D78);
  ANDI(BFC04D7C, v0, v0, 7);
  BNE(BFC04D80, v0, zero, BFC04D6C, NOP(BFC04D84));
XL_BLOCK(BFC04D88)
  B(BFC04D88, BFC04D5C, MOVE(BFC04D8C, v0, zero)); // 0 after a tab
XL_BLOCK(BFC04D90)
  JAL(BFC04D90, BFC04D1C, LI(BFC04D94, a0, 13));
XL_BLOCK(BFC04D98)
  B(BFC04D98, BFC04D5C, SW(BFC04D9C, zero, bios_console_column, zero));
XL_END

// Console character input: a byte from descriptor 0, its low 7 bits; -1 when
// the read moved nothing (the character input's ends serve it).
XL_BIOS_FN(1FC04DA0, 6, (BFC04DB8, 3), (BFC04DC4, 2))
XL_BLOCK(BFC04DA0)
  ADDIU(BFC04DA0, sp, sp, -24);
  SW(BFC04DA4, ra, 16, sp);
  MOVE(BFC04DA8, a0, zero);
  ADDIU(BFC04DAC, a1, sp, 20);
  JAL(BFC04DB0, BFC04840, LI(BFC04DB4, a2, 1));
XL_BLOCK(BFC04DB8)
  LBU(BFC04DB8, v1, 20, sp);
  BLEZ(BFC04DBC, v0, BFC04CE4, LW(BFC04DC0, ra, 16, sp));
XL_BLOCK(BFC04DC4)
  J(BFC04DC4, BFC04CE8, ANDI(BFC04DC8, v0, v1, 0x7F));
XL_END
