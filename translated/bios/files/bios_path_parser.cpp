// The path parser: device record, unit number and the rest of a path.
#include "translated/kit/xl_kit.h"

// The path parser: a name, hexadecimal unit digits, ':' and the rest. Blanks
// are skipped only before the name; the unit is read from the name's first
// digit to its end, a character other than a digit counting 0. A name too
// long for the 32-byte buffer is refused like a name no device has.
XL_BIOS_FN(1FC043D0, 8, (BFC043F0, 4), (BFC04400, 5), (BFC04414, 4), (BFC04424, 2), (BFC0442C, 2),
           (BFC04434, 3), (BFC04440, 2), (BFC04448, 4), (BFC04458, 3), (BFC04464, 4), (BFC04474, 6),
           (BFC0448C, 1), (BFC04490, 4), (BFC044A0, 3), (BFC044AC, 1), (BFC044B0, 6))
XL_BLOCK(BFC043D0)
  ADDIU(BFC043D0, sp, sp, -64);
  SW(BFC043D4, s0, 48, sp);
  MOVE(BFC043D8, s0, a1); // where the record goes
  SW(BFC043DC, s1, 52, sp);
  MOVE(BFC043E0, s1, a2); // where the unit goes
  SW(BFC043E4, s2, 56, sp);
  SW(BFC043E8, ra, 60, sp);
  LI(BFC043EC, v1, 0x20);
XL_BLOCK(BFC043F0)
  LBU(BFC043F0, v0, 0, a0);
  NOP(BFC043F4);
  BEQ(BFC043F8, v0, v1, BFC043F0, ADDIU(BFC043FC, a0, a0, 1));
XL_BLOCK(BFC04400)
  ADDIU(BFC04400, a0, a0, -1);
  ADDIU(BFC04404, a1, sp, 16); // the name buffer
  ADDIU(BFC04408, a2, sp, 47); // its last byte
  LI(BFC0440C, v1, 0x3A); // ':'
  MOVE(BFC04410, a3, zero); // the unit
XL_BLOCK(BFC04414)
  LBU(BFC04414, v0, 0, a0);
  NOP(BFC04418);
  BEQ(BFC0441C, v0, zero, BFC04490, SB(BFC04420, v0, 0, a1)); // no ':': the whole text names the device
XL_BLOCK(BFC04424)
  BEQ(BFC04424, v0, v1, BFC04440, ADDIU(BFC04428, a0, a0, 1));
XL_BLOCK(BFC0442C)
  BNE(BFC0442C, a1, a2, BFC04414, ADDIU(BFC04430, a1, a1, 1));
XL_BLOCK(BFC04434)
  SW(BFC04434, zero, 0, s1); // 32 characters or more: refused
  B(BFC04438, BFC044AC, SW(BFC0443C, zero, 0, s0));
XL_BLOCK(BFC04440)
  SB(BFC04440, zero, 0, a1);
  ADDIU(BFC04444, a1, sp, 15);
XL_BLOCK(BFC04448) // the name's first digit
  LBU(BFC04448, v0, 1, a1);
  ADDIU(BFC0444C, a1, a1, 1);
  BEQ(BFC04450, v0, zero, BFC04490, ADDIU(BFC04454, v0, v0, -0x30));
XL_BLOCK(BFC04458)
  SLTIU(BFC04458, t0, v0, 10);
  BEQ(BFC0445C, t0, zero, BFC04448, MOVE(BFC04460, a2, a1));
XL_BLOCK(BFC04464) // hexadecimal, to the name's end
  LBU(BFC04464, v0, 0, a2);
  ADDIU(BFC04468, a2, a2, 1);
  BEQ(BFC0446C, v0, zero, BFC0448C, ADDIU(BFC04470, v0, v0, -0x30));
XL_BLOCK(BFC04474)
  SLTIU(BFC04474, t0, v0, 10);
  SUBU(BFC04478, t0, zero, t0);
  AND(BFC0447C, v0, v0, t0); // not a digit: 0
  SLL(BFC04480, a3, a3, 4);
  B(BFC04484, BFC04464, ADDU(BFC04488, a3, a3, v0));
XL_BLOCK(BFC0448C)
  SB(BFC0448C, zero, 0, a1); // the name ends before its digits
XL_BLOCK(BFC04490)
  SW(BFC04490, a3, 0, s1); // whatever the lookup finds
  MOVE(BFC04494, s2, a0); // the rest of the path
  JAL(BFC04498, BFC041D0, ADDIU(BFC0449C, a0, sp, 16));
XL_BLOCK(BFC044A0)
  SW(BFC044A0, v0, 0, s0);
  BNE(BFC044A4, v0, zero, BFC044B0, MOVE(BFC044A8, v0, s2));
XL_BLOCK(BFC044AC)
  LI(BFC044AC, v0, -1);
XL_BLOCK(BFC044B0)
  LW(BFC044B0, ra, 60, sp);
  LW(BFC044B4, s2, 56, sp);
  LW(BFC044B8, s1, 52, sp);
  LW(BFC044BC, s0, 48, sp);
  JR(BFC044C0, ra, ADDIU(BFC044C4, sp, sp, 64));
XL_END
