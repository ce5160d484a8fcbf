// The players' collision pass.
#include "translated/kit/xl_kit.h"

// The players' collision pass: for each player (none in game state 12),
// the flag cleared, then the region test at half the forward speed ahead
// along the orientation's third column and again at the position. Each hit
// pushes the point back, sets the flag and runs the contact response with
// the player; the look-ahead offset is taken off again either way, so a
// hit there keeps its push-back. Frame: 96 bytes, (0, 0, v) +16, D +24,
// found +40, quad +44, result +48, s0-s7 +56.., ra +88.
XL_GAME_FN(800F18F8, 15, (800F1934, 5), (800F1948, 17), (800F198C, 1), (800F1990, 6), (800F19A8, 13),
          (800F19DC, 5), (800F19F0, 3), (800F19FC, 13), (800F1A30, 2), (800F1A38, 9), (800F1A5C, 5),
          (800F1A70, 5), (800F1A84, 3), (800F1A90, 4), (800F1AA0, 7), (800F1ABC, 12))
XL_BLOCK(800F18F8)
  ADDIU(800F18F8, sp, sp, -96);
  SW(800F18FC, s0, 56, sp);
  SW(800F1900, s1, 60, sp);
  SW(800F1904, s2, 64, sp);
  SW(800F1908, s3, 68, sp);
  SW(800F190C, s4, 72, sp);
  SW(800F1910, s5, 76, sp);
  SW(800F1914, s6, 80, sp);
  SW(800F1918, s7, 84, sp);
  SW(800F191C, ra, 88, sp);
  LUI(800F1920, v0, 0x8014);
  LH(800F1924, v0, -0x45B4, v0); // the player count
  NOP(800F1928);
  BLEZ(800F192C, v0, 800F1ABC, MOVE(800F1930, s0, zero));
XL_BLOCK(800F1934) // game state 12 passes the player by
  LUI(800F1934, v0, 0x8014);
  LH(800F1938, v0, -0x45B6, v0);
  LI(800F193C, v1, 12);
  BEQ(800F1940, v0, v1, 800F1AA0, SLL(800F1944, v1, s0, 1));
XL_BLOCK(800F1948) // the record
  ADDU(800F1948, v1, v1, s0);
  SLL(800F194C, v1, v1, 2);
  SUBU(800F1950, v1, v1, s0);
  SLL(800F1954, v1, v1, 2);
  SUBU(800F1958, v1, v1, s0);
  SLL(800F195C, v1, v1, 6);
  LUI(800F1960, s1, 0x8018);
  ADDIU(800F1964, s1, s1, -0x06A8);
  ADDU(800F1968, s1, v1, s1);
  SH(800F196C, zero, 1514, s1); // the collision flag
  LH(800F1970, v0, 1428, s1); // v = speed / 2, not below 0
  NOP(800F1974);
  SRL(800F1978, v1, v0, 31);
  ADDU(800F197C, v0, v0, v1);
  SRA(800F1980, v0, v0, 1);
  BGEZ(800F1984, v0, 800F1990, SH(800F1988, zero, 16, sp));
XL_BLOCK(800F198C)
  MOVE(800F198C, v0, zero);
XL_BLOCK(800F1990) // D = orientation x (0, 0, v)
  SH(800F1990, zero, 18, sp);
  SH(800F1994, v0, 20, sp);
  ADDIU(800F1998, a0, s1, 2024);
  ADDIU(800F199C, a1, sp, 16);
  JAL(800F19A0, 8010B9FC, ADDIU(800F19A4, a2, sp, 24));
XL_BLOCK(800F19A8) // the look-ahead point
  LW(800F19A8, v0, 24, sp);
  LW(800F19AC, v1, 1084, s1);
  LW(800F19B0, a0, 32, sp);
  ADDU(800F19B4, v1, v1, v0);
  SW(800F19B8, v1, 1084, s1);
  LW(800F19BC, v1, 1092, s1);
  NOP(800F19C0);
  ADDU(800F19C4, v1, v1, a0);
  SW(800F19C8, v1, 1092, s1);
  ADDIU(800F19CC, a0, s1, 1084);
  ADDIU(800F19D0, a1, sp, 40);
  JAL(800F19D4, 800F1AEC, ADDIU(800F19D8, a2, sp, 44));
XL_BLOCK(800F19DC)
  SW(800F19DC, v0, 48, sp);
  LW(800F19E0, v0, 40, sp);
  NOP(800F19E4);
  BEQ(800F19E8, v0, zero, 800F1A38, ADDIU(800F19EC, a0, s1, 1084));
XL_BLOCK(800F19F0) // a hit ahead: pushed back there
  ADDIU(800F19F0, a2, sp, 48);
  JAL(800F19F4, 800F1DE4, ADDIU(800F19F8, a1, sp, 44));
XL_BLOCK(800F19FC) // back from the look-ahead, flagged
  LW(800F19FC, v0, 24, sp);
  LW(800F1A00, v1, 1084, s1);
  LI(800F1A04, a1, 1);
  SUBU(800F1A08, v1, v1, v0);
  SW(800F1A0C, v1, 1084, s1);
  SH(800F1A10, a1, 1514, s1);
  LW(800F1A14, v0, 32, sp);
  LW(800F1A18, v1, 1092, s1);
  NOP(800F1A1C);
  SUBU(800F1A20, v1, v1, v0);
  SW(800F1A24, v1, 1092, s1);
  JAL(800F1A28, 800EDCDC, MOVE(800F1A2C, a0, s0));
XL_BLOCK(800F1A30)
  J(800F1A30, 800F1A5C, NOP(800F1A34));
XL_BLOCK(800F1A38) // no hit ahead: back to the point
  LW(800F1A38, v0, 24, sp);
  LW(800F1A3C, v1, 1084, s1);
  LW(800F1A40, a0, 32, sp);
  SUBU(800F1A44, v1, v1, v0);
  SW(800F1A48, v1, 1084, s1);
  LW(800F1A4C, v1, 1092, s1);
  NOP(800F1A50);
  SUBU(800F1A54, v1, v1, a0);
  SW(800F1A58, v1, 1092, s1);
XL_BLOCK(800F1A5C) // the position itself
  ADDIU(800F1A5C, a0, s1, 1084);
  ADDIU(800F1A60, a1, sp, 40);
  NOP(800F1A64);
  JAL(800F1A68, 800F1AEC, ADDIU(800F1A6C, a2, sp, 44));
XL_BLOCK(800F1A70)
  SW(800F1A70, v0, 48, sp);
  LW(800F1A74, v0, 40, sp);
  NOP(800F1A78);
  BEQ(800F1A7C, v0, zero, 800F1AA0, ADDIU(800F1A80, a0, s1, 1084));
XL_BLOCK(800F1A84)
  ADDIU(800F1A84, a2, sp, 48);
  JAL(800F1A88, 800F1DE4, ADDIU(800F1A8C, a1, sp, 44));
XL_BLOCK(800F1A90)
  LI(800F1A90, v0, 1);
  SH(800F1A94, v0, 1514, s1);
  JAL(800F1A98, 800EDCDC, MOVE(800F1A9C, a0, s0));
XL_BLOCK(800F1AA0) // the count read again
  ADDIU(800F1AA0, s0, s0, 1);
  LUI(800F1AA4, v0, 0x8014);
  LH(800F1AA8, v0, -0x45B4, v0);
  NOP(800F1AAC);
  SLT(800F1AB0, v0, s0, v0);
  BNE(800F1AB4, v0, zero, 800F1934, NOP(800F1AB8));
XL_BLOCK(800F1ABC)
  LW(800F1ABC, ra, 88, sp);
  LW(800F1AC0, s7, 84, sp);
  LW(800F1AC4, s6, 80, sp);
  LW(800F1AC8, s5, 76, sp);
  LW(800F1ACC, s4, 72, sp);
  LW(800F1AD0, s3, 68, sp);
  LW(800F1AD4, s2, 64, sp);
  LW(800F1AD8, s1, 60, sp);
  LW(800F1ADC, s0, 56, sp);
  NOP(800F1AE0);
  JR(800F1AE4, ra, ADDIU(800F1AE8, sp, sp, 96));
XL_END
