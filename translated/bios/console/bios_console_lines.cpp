// Console line input with echo and editing, and string output.
#include "translated/bios/console/guest_bios_console.h"
#include "translated/kit/xl_kit.h"

// Line input with echo: backspace and delete take the last character back, a
// tab is a blank, Ctrl-V takes the next character as it is, other control
// characters ring the bell; a line feed or carriage return ends the line.
// 125 characters at most, then the NUL.
XL_BIOS_FN(1FC04DCC, 9, (BFC04DF0, 2), (BFC04DF8, 4), (BFC04E08, 2), (BFC04E10, 2), (BFC04E18, 2),
           (BFC04E20, 2), (BFC04E28, 2), (BFC04E30, 2), (BFC04E38, 2), (BFC04E40, 3), (BFC04E4C, 2),
           (BFC04E54, 2), (BFC04E5C, 3), (BFC04E68, 2), (BFC04E70, 2), (BFC04E78, 3), (BFC04E84, 3),
           (BFC04E90, 3), (BFC04E9C, 2), (BFC04EA4, 2), (BFC04EAC, 2), (BFC04EB4, 2), (BFC04EBC, 10))
XL_BLOCK(BFC04DCC)
  ADDIU(BFC04DCC, sp, sp, -40);
  SW(BFC04DD0, s0, 16, sp);
  SW(BFC04DD4, s1, 20, sp);
  SW(BFC04DD8, s2, 24, sp);
  SW(BFC04DDC, s3, 28, sp);
  SW(BFC04DE0, ra, 32, sp);
  MOVE(BFC04DE4, s0, a0); // the buffer
  MOVE(BFC04DE8, s1, a0); // where the next character goes
  ADDIU(BFC04DEC, s2, a0, 125); // the limit
XL_BLOCK(BFC04DF0)
  JAL(BFC04DF0, BFC04DA0, NOP(BFC04DF4));
XL_BLOCK(BFC04DF8)
  MOVE(BFC04DF8, s3, v0);
  LI(BFC04DFC, v1, 8);
  BEQ(BFC04E00, v0, v1, BFC04E40, LI(BFC04E04, v1, 127));
XL_BLOCK(BFC04E08)
  BEQ(BFC04E08, v0, v1, BFC04E40, LI(BFC04E0C, v1, 9));
XL_BLOCK(BFC04E10)
  BEQ(BFC04E10, v0, v1, BFC04E70, LI(BFC04E14, v1, 10));
XL_BLOCK(BFC04E18)
  BEQ(BFC04E18, v0, v1, BFC04EB4, LI(BFC04E1C, v1, 13));
XL_BLOCK(BFC04E20)
  BEQ(BFC04E20, v0, v1, BFC04EB4, LI(BFC04E24, v1, 22));
XL_BLOCK(BFC04E28)
  BNE(BFC04E28, v0, v1, BFC04E78, NOP(BFC04E2C));
XL_BLOCK(BFC04E30)
  JAL(BFC04E30, BFC04DA0, NOP(BFC04E34)); // Ctrl-V: the next one as it is
XL_BLOCK(BFC04E38)
  B(BFC04E38, BFC04E84, MOVE(BFC04E3C, s3, v0));
XL_BLOCK(BFC04E40)
  SLTU(BFC04E40, v0, s0, s1);
  BEQ(BFC04E44, v0, zero, BFC04E78, NOP(BFC04E48)); // nothing to take back
XL_BLOCK(BFC04E4C)
  JAL(BFC04E4C, BFC04D1C, LI(BFC04E50, a0, 8));
XL_BLOCK(BFC04E54)
  JAL(BFC04E54, BFC04D1C, LI(BFC04E58, a0, 0x20));
XL_BLOCK(BFC04E5C)
  ADDIU(BFC04E5C, s1, s1, -1);
  JAL(BFC04E60, BFC04D1C, LI(BFC04E64, a0, 8));
XL_BLOCK(BFC04E68)
  B(BFC04E68, BFC04DF0, NOP(BFC04E6C));
XL_BLOCK(BFC04E70)
  B(BFC04E70, BFC04E84, LI(BFC04E74, s3, 0x20));
XL_BLOCK(BFC04E78)
  SLTI(BFC04E78, v0, s3, 0x20); // a control character, or a failed read
  BNE(BFC04E7C, v0, zero, BFC04EA4, NOP(BFC04E80));
XL_BLOCK(BFC04E84)
  SLTU(BFC04E84, v0, s1, s2);
  BEQ(BFC04E88, v0, zero, BFC04EA4, NOP(BFC04E8C)); // the line is full
XL_BLOCK(BFC04E90)
  SB(BFC04E90, s3, 0, s1);
  JAL(BFC04E94, BFC04D1C, MOVE(BFC04E98, a0, s3));
XL_BLOCK(BFC04E9C)
  B(BFC04E9C, BFC04DF0, ADDIU(BFC04EA0, s1, s1, 1));
XL_BLOCK(BFC04EA4)
  JAL(BFC04EA4, BFC04D1C, LI(BFC04EA8, a0, 7));
XL_BLOCK(BFC04EAC)
  B(BFC04EAC, BFC04DF0, NOP(BFC04EB0));
XL_BLOCK(BFC04EB4)
  JAL(BFC04EB4, BFC04D1C, LI(BFC04EB8, a0, 13));
XL_BLOCK(BFC04EBC)
  SB(BFC04EBC, zero, 0, s1);
  SW(BFC04EC0, zero, bios_console_column, zero);
  MOVE(BFC04EC4, v0, s0);
  LW(BFC04EC8, ra, 32, sp);
  LW(BFC04ECC, s3, 28, sp);
  LW(BFC04ED0, s2, 24, sp);
  LW(BFC04ED4, s1, 20, sp);
  LW(BFC04ED8, s0, 16, sp);
  JR(BFC04EDC, ra, ADDIU(BFC04EE0, sp, sp, 40));
XL_END

// Console string output through the character output; a null pointer prints
// the image's replacement text.
XL_BIOS_FN(1FC04F1C, 5, (BFC04F30, 3), (BFC04F3C, 2), (BFC04F44, 4), (BFC04F54, 4))
XL_BLOCK(BFC04F1C)
  ADDIU(BFC04F1C, sp, sp, -24);
  SW(BFC04F20, s0, 16, sp);
  SW(BFC04F24, ra, 20, sp);
  BNE(BFC04F28, a0, zero, BFC04F44, MOVE(BFC04F2C, s0, a0));
XL_BLOCK(BFC04F30)
  LUI(BFC04F30, s0, 0xBFC1);
  B(BFC04F34, BFC04F44, ADDIU(BFC04F38, s0, s0, (s16)(bios_rom_null_text & 0xFFFF)));
XL_BLOCK(BFC04F3C)
  JAL(BFC04F3C, BFC04D1C, ADDIU(BFC04F40, s0, s0, 1));
XL_BLOCK(BFC04F44)
  LB(BFC04F44, a0, 0, s0);
  NOP(BFC04F48);
  BNE(BFC04F4C, a0, zero, BFC04F3C, NOP(BFC04F50));
XL_BLOCK(BFC04F54)
  LW(BFC04F54, ra, 20, sp);
  LW(BFC04F58, s0, 16, sp);
  JR(BFC04F5C, ra, ADDIU(BFC04F60, sp, sp, 24));
XL_END
