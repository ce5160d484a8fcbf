// Turning a matrix about z by an angle in 1/4096 degree, and scaling its
// columns: both multiply on the right and leave the translation alone.
#include "translated/kit/xl_kit.h"

// m = m Rz(a1 / 360) for m at a0; the quotient by the multiply-high with
// 0xB60B60B7, truncated toward zero. An angle of 0 touches nothing; any
// other angle loads m into the rotation registers through the product.
XL_GAME_FN(80113C8C, 17, (80113CD0, 3), (80113CDC, 2), (80113CE4, 17), (80113D28, 6))
XL_BLOCK(80113C8C)
  ADDIU(80113C8C, sp, sp, -64);
  SW(80113C90, s0, 48, sp);
  SW(80113C94, s1, 52, sp);
  SW(80113C98, s2, 56, sp);
  SW(80113C9C, ra, 60, sp);
  MOVE(80113CA0, s0, a0);
  MOVE(80113CA4, s2, a1);
  LUI(80113CA8, v0, 0xB60B);
  ORI(80113CAC, v0, v0, 0x60B7);
  MULT(80113CB0, a1, v0);
  SRA(80113CB4, v1, a1, 31);
  MFHI(80113CB8, v0);
  ADDU(80113CBC, v0, v0, a1);
  SRA(80113CC0, v0, v0, 8);
  SUBU(80113CC4, s1, v0, v1);  // a1 / 360
  JAL(80113CC8, 8010AF5C, MOVE(80113CCC, a0, s1));
XL_BLOCK(80113CD0)
  MOVE(80113CD0, a0, s1);
  JAL(80113CD4, 8010AE8C, MOVE(80113CD8, s1, v0));
XL_BLOCK(80113CDC)
  BEQ(80113CDC, s2, zero, 80113D28, NOP(80113CE0));
XL_BLOCK(80113CE4)
  SUBU(80113CE4, v1, zero, v0);
  SH(80113CE8, s1, 16, sp);
  SH(80113CEC, v1, 18, sp);
  SH(80113CF0, zero, 20, sp);
  SH(80113CF4, v0, 22, sp);
  SH(80113CF8, s1, 24, sp);
  SH(80113CFC, zero, 26, sp);
  SH(80113D00, zero, 28, sp);
  SH(80113D04, zero, 30, sp);
  LI(80113D08, v0, 0x1000);
  SH(80113D0C, v0, 32, sp);
  SW(80113D10, zero, 36, sp);
  SW(80113D14, zero, 40, sp);
  SW(80113D18, zero, 44, sp);
  MOVE(80113D1C, a0, s0);
  JAL(80113D20, 8010B8EC, ADDIU(80113D24, a1, sp, 16));
XL_BLOCK(80113D28)
  LW(80113D28, ra, 60, sp);
  LW(80113D2C, s2, 56, sp);
  LW(80113D30, s1, 52, sp);
  LW(80113D34, s0, 48, sp);
  JR(80113D38, ra, ADDIU(80113D3C, sp, sp, 64));
XL_END

// Scales column j of m at a0 by the low half of a1, a2, a3 (4.12); a
// factor of 4096 leaves its column alone. v0 = 1 when a column changed.
XL_GAME_FN(80113D4C, 5, (80113D60, 19), (80113DAC, 4), (80113DBC, 20), (80113E0C, 3), (80113E18, 19),
           (80113E64, 2))
XL_BLOCK(80113D4C)
  SLL(80113D4C, t0, a1, 0x10);
  SRA(80113D50, t0, t0, 0x10);
  LI(80113D54, at, 4096);
  BEQ(80113D58, t0, at, 80113DAC, MOVE(80113D5C, v0, zero));
XL_BLOCK(80113D60)
  LH(80113D60, t1, 0, a0);
  LH(80113D64, t2, 6, a0);
  LH(80113D68, t3, 12, a0);
  MULT(80113D6C, t1, t0);
  MFLO(80113D70, t1);
  NOP(80113D74);
  NOP(80113D78);
  MULT(80113D7C, t2, t0);
  SRA(80113D80, t1, t1, 0xC);
  SH(80113D84, t1, 0, a0);
  MFLO(80113D88, t2);
  NOP(80113D8C);
  MULT(80113D90, t3, t0);
  SRA(80113D94, t2, t2, 12);
  SH(80113D98, t2, 6, a0);
  MFLO(80113D9C, t3);
  LI(80113DA0, v0, 1);
  SRA(80113DA4, t3, t3, 12);
  SH(80113DA8, t3, 12, a0);
XL_BLOCK(80113DAC)
  SLL(80113DAC, t4, a2, 0x10);
  SRA(80113DB0, t4, t4, 0x10);
  BEQ(80113DB4, t4, at, 80113E0C, SLL(80113DB8, t0, a3, 0x10));
XL_BLOCK(80113DBC)
  LH(80113DBC, t1, 2, a0);
  LH(80113DC0, t2, 8, a0);
  LH(80113DC4, t3, 14, a0);
  MULT(80113DC8, t1, t4);
  MFLO(80113DCC, t1);
  NOP(80113DD0);
  NOP(80113DD4);
  MULT(80113DD8, t2, t4);
  SRA(80113DDC, t1, t1, 0xC);
  SH(80113DE0, t1, 2, a0);
  MFLO(80113DE4, t2);
  NOP(80113DE8);
  NOP(80113DEC);
  MULT(80113DF0, t3, t4);
  SRA(80113DF4, t2, t2, 0xC);
  SH(80113DF8, t2, 8, a0);
  MFLO(80113DFC, t3);
  LI(80113E00, v0, 1);
  SRA(80113E04, t3, t3, 0xC);
  SH(80113E08, t3, 14, a0);
XL_BLOCK(80113E0C)
  SRA(80113E0C, t0, t0, 16);
  BEQ(80113E10, t0, at, 80113E64, NOP(80113E14));
XL_BLOCK(80113E18)
  LH(80113E18, t1, 4, a0);
  LH(80113E1C, t2, 10, a0);
  LH(80113E20, t3, 16, a0);
  MULT(80113E24, t1, t0);
  MFLO(80113E28, t1);
  NOP(80113E2C);
  NOP(80113E30);
  MULT(80113E34, t2, t0);
  SRA(80113E38, t1, t1, 0xC);
  SH(80113E3C, t1, 4, a0);
  MFLO(80113E40, t2);
  NOP(80113E44);
  MULT(80113E48, t3, t0);
  SRA(80113E4C, t2, t2, 12);
  SH(80113E50, t2, 10, a0);
  MFLO(80113E54, t3);
  LI(80113E58, v0, 1);
  SRA(80113E5C, t3, t3, 12);
  SH(80113E60, t3, 16, a0);
XL_BLOCK(80113E64)
  JR(80113E64, ra, NOP(80113E68));
XL_END
