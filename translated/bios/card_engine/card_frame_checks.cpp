// The card frame's check byte and the two entry tests of the directory
// write-back.
#include "translated/kit/xl_kit.h"

// Check-byte store: byte 127 = the XOR of bytes 0-126.
XL_BIOS_FN(1FC0039C, 2, (BFC003A4, 6), (BFC003BC, 2))
XL_BLOCK(BFC0039C)
  MOVE(BFC0039C, v1, zero);
  MOVE(BFC003A0, t0, zero);
XL_BLOCK(BFC003A4)  // one byte a turn
  ADDU(BFC003A4, t1, a0, t0);
  LBU(BFC003A8, t2, 0, t1);
  ADDIU(BFC003AC, t0, t0, 1);
  SLTI(BFC003B0, t3, t0, 127);
  BNE(BFC003B4, t3, zero, BFC003A4, XOR(BFC003B8, v1, v1, t2));
XL_BLOCK(BFC003BC)
  JR(BFC003BC, ra, SB(BFC003C0, v1, 127, a0));
XL_END

// Check-byte test: 1 when byte 127 is the XOR of bytes 0-126.
XL_BIOS_FN(1FC003C4, 2, (BFC003CC, 6), (BFC003E4, 5))
XL_BLOCK(BFC003C4)
  MOVE(BFC003C4, v1, zero);
  MOVE(BFC003C8, t0, zero);
XL_BLOCK(BFC003CC)  // one byte a turn
  ADDU(BFC003CC, t1, a0, t0);
  LBU(BFC003D0, t2, 0, t1);
  ADDIU(BFC003D4, t0, t0, 1);
  SLTI(BFC003D8, t3, t0, 127);
  BNE(BFC003DC, t3, zero, BFC003CC, XOR(BFC003E0, v1, v1, t2));
XL_BLOCK(BFC003E4)
  LBU(BFC003E4, t2, 127, a0);
  NOP(BFC003E8);
  XOR(BFC003EC, v1, v1, t2);
  JR(BFC003F0, ra, SLTIU(BFC003F4, v0, v1, 1));
XL_END

// First write-back pass: 0 for an entry marked 0x52.
XL_BIOS_FN(1FC00514, 3)
XL_BLOCK(BFC00514)
  XORI(BFC00514, v0, a0, 0x52);
  JR(BFC00518, ra, SLTU(BFC0051C, v0, zero, v0));
XL_END

// Second write-back pass: 0 for an entry marked 0x51.
XL_BIOS_FN(1FC00520, 3)
XL_BLOCK(BFC00520)
  XORI(BFC00520, v0, a0, 0x51);
  JR(BFC00524, ra, SLTU(BFC00528, v0, zero, v0));
XL_END
