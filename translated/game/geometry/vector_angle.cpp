// Vector angle, dominant component and normalisation of the object logic.
#include "translated/kit/xl_kit.h"

// The angle (0 to 2048) between vectors a0 and a1: the arctangent of
// (dot >> 12, the fixed-point root of |c|^2 >> 12) with c = (a x b) >> 12 at
// sp+16, products the low words and sums wrapping. Frame: 40 bytes, s0 +32
// (the dot), ra +36.
XL_GAME_FN(800F1448, 23, (800F14A4, 17), (800F14E8, 3), (800F14F4, 4))
XL_BLOCK(800F1448)
  ADDIU(800F1448, sp, sp, -40);
  SW(800F144C, s0, 32, sp);
  SW(800F1450, ra, 36, sp);
  LW(800F1454, v0, 0, a0); // dot = a.b >> 12
  LW(800F1458, v1, 0, a1);
  LW(800F145C, t0, 4, a0);
  MULT(800F1460, v0, v1);
  LW(800F1464, v1, 4, a1);
  LW(800F1468, v0, 8, a0);
  MFLO(800F146C, t1);
  NOP(800F1470);
  NOP(800F1474);
  MULT(800F1478, t0, v1);
  LW(800F147C, v1, 8, a1);
  MFLO(800F1480, t0);
  ADDU(800F1484, t1, t1, t0);
  NOP(800F1488);
  MULT(800F148C, v0, v1);
  MFLO(800F1490, v0);
  ADDU(800F1494, t1, t1, v0);
  SRA(800F1498, s0, t1, 12);
  JAL(800F149C, 8010C0F0, ADDIU(800F14A0, a2, sp, 16)); // c = (a x b) >> 12
XL_BLOCK(800F14A4) // s = c.c >> 12
  LW(800F14A4, v0, 16, sp);
  LW(800F14A8, v1, 20, sp);
  MULT(800F14AC, v0, v0);
  LW(800F14B0, a0, 24, sp);
  MFLO(800F14B4, v0);
  NOP(800F14B8);
  NOP(800F14BC);
  MULT(800F14C0, v1, v1);
  MFLO(800F14C4, v1);
  NOP(800F14C8);
  NOP(800F14CC);
  MULT(800F14D0, a0, a0);
  ADDU(800F14D4, v0, v0, v1);
  MFLO(800F14D8, a0);
  ADDU(800F14DC, a0, v0, a0);
  JAL(800F14E0, 8010B44C, SRA(800F14E4, a0, a0, 12));
XL_BLOCK(800F14E8) // the angle of (dot, |c|)
  MOVE(800F14E8, a0, v0);
  JAL(800F14EC, 8011007C, MOVE(800F14F0, a1, s0));
XL_BLOCK(800F14F4)
  LW(800F14F4, ra, 36, sp);
  LW(800F14F8, s0, 32, sp);
  JR(800F14FC, ra, ADDIU(800F1500, sp, sp, 40));
XL_END

// The one of x, y, z (a0-a2) with the largest magnitude, its sign kept; the
// earlier wins a tie, and -2^31 stays negative, so it loses every signed
// comparison. The two entries after it are reached by jumps that keep ra, so
// their returns go to this routine's caller. Changes only v0, v1, a3, t0.
XL_GAME_FN(800F1504, 3, (800F1510, 1), (800F1514, 2), (800F151C, 1), (800F1520, 2), (800F1528, 1),
          (800F152C, 3), (800F1538, 3), (800F1544, 2))
XL_BLOCK(800F1504) // magnitudes |x| v1, |y| a3, |z| t0
  MOVE(800F1504, v1, a0);
  BGEZ(800F1508, v1, 800F1514, MOVE(800F150C, a3, a1));
XL_BLOCK(800F1510)
  SUBU(800F1510, v1, zero, v1);
XL_BLOCK(800F1514)
  BGEZ(800F1514, a3, 800F1520, MOVE(800F1518, t0, a2));
XL_BLOCK(800F151C)
  SUBU(800F151C, a3, zero, a3);
XL_BLOCK(800F1520)
  BGEZ(800F1520, t0, 800F152C, NOP(800F1524));
XL_BLOCK(800F1528)
  SUBU(800F1528, t0, zero, t0);
XL_BLOCK(800F152C) // x unless |y| or |z| is larger
  SLT(800F152C, v0, v1, a3);
  BNE(800F1530, v0, zero, 800F154C, NOP(800F1534));
XL_BLOCK(800F1538)
  SLT(800F1538, v0, v1, t0);
  BNE(800F153C, v0, zero, 800F1568, NOP(800F1540));
XL_BLOCK(800F1544)
  JR(800F1544, ra, MOVE(800F1548, v0, a0));
XL_END

// The entry for |x| < |y|: y unless |z| is larger.
XL_GAME_FN(800F154C, 3, (800F1558, 2), (800F1560, 2))
XL_BLOCK(800F154C) // y unless |z| is larger
  SLT(800F154C, v0, a3, t0);
  BEQ(800F1550, v0, zero, 800F1560, NOP(800F1554));
XL_BLOCK(800F1558)
  J(800F1558, 800F1568, NOP(800F155C));
XL_BLOCK(800F1560)
  JR(800F1560, ra, MOVE(800F1564, v0, a1));
XL_END

// The entry that returns z.
XL_GAME_FN(800F1568, 4, (800F1578, 1), (800F157C, 3))
XL_BLOCK(800F1568) // z: its magnitude with its sign
  MOVE(800F1568, v0, t0);
  NOP(800F156C);
  BGEZ(800F1570, a2, 800F157C, NOP(800F1574));
XL_BLOCK(800F1578)
  SUBU(800F1578, v0, zero, v0);
XL_BLOCK(800F157C)
  NOP(800F157C);
  JR(800F1580, ra, NOP(800F1584));
XL_END

// Vector a0 normalised in place to length 4096: a copy at sp+16 divided by
// the root of its largest magnitude (1 for a root of 0), so the
// normalisation core gets values whose squares fit, then written back by it.
// Frame: 40 bytes, s0 +32, ra +36.
XL_GAME_FN(800F1588, 13, (800F15BC, 2), (800F15C4, 1), (800F15C8, 2), (800F15D0, 2), (800F15D8, 1),
          (800F15DC, 5), (800F15F0, 1), (800F15F4, 3), (800F1600, 2), (800F1608, 1), (800F160C, 7),
          (800F1628, 1), (800F162C, 3), (800F1638, 2), (800F1640, 1), (800F1644, 7), (800F1660, 1),
          (800F1664, 3), (800F1670, 2), (800F1678, 1), (800F167C, 6), (800F1694, 4))
XL_BLOCK(800F1588)
  ADDIU(800F1588, sp, sp, -40);
  SW(800F158C, s0, 32, sp);
  MOVE(800F1590, s0, a0);
  SW(800F1594, ra, 36, sp);
  LW(800F1598, a0, 0, s0); // the copy at sp+16
  LW(800F159C, a1, 4, s0);
  LW(800F15A0, a2, 8, s0);
  SW(800F15A4, a0, 16, sp);
  SW(800F15A8, a1, 20, sp);
  SW(800F15AC, a2, 24, sp);
  NOP(800F15B0);
  JAL(800F15B4, 800F1504, NOP(800F15B8));
XL_BLOCK(800F15BC) // |m|
  BGEZ(800F15BC, v0, 800F15C8, MOVE(800F15C0, a0, v0));
XL_BLOCK(800F15C4)
  SUBU(800F15C4, a0, zero, v0);
XL_BLOCK(800F15C8)
  JAL(800F15C8, 8010B10C, NOP(800F15CC));
XL_BLOCK(800F15D0) // k = 1 for a root of 0
  BNE(800F15D0, v0, zero, 800F15DC, NOP(800F15D4));
XL_BLOCK(800F15D8)
  LI(800F15D8, v0, 1);
XL_BLOCK(800F15DC) // the copy divided by k, x, y, z in turn
  LW(800F15DC, v1, 16, sp);
  NOP(800F15E0);
  DIV(800F15E4, v1, v0);
  BNE(800F15E8, v0, zero, 800F15F4, NOP(800F15EC));
XL_BLOCK(800F15F0)
  STEP(800F15F0, 7);
XL_BLOCK(800F15F4)
  LI(800F15F4, at, -1);
  BNE(800F15F8, v0, at, 800F160C, LUI(800F15FC, at, 0x8000));
XL_BLOCK(800F1600)
  BNE(800F1600, v1, at, 800F160C, NOP(800F1604));
XL_BLOCK(800F1608)
  STEP(800F1608, 6);
XL_BLOCK(800F160C)
  MFLO(800F160C, v1);
  SW(800F1610, v1, 16, sp);
  LW(800F1614, v1, 20, sp);
  NOP(800F1618);
  DIV(800F161C, v1, v0);
  BNE(800F1620, v0, zero, 800F162C, NOP(800F1624));
XL_BLOCK(800F1628)
  STEP(800F1628, 7);
XL_BLOCK(800F162C)
  LI(800F162C, at, -1);
  BNE(800F1630, v0, at, 800F1644, LUI(800F1634, at, 0x8000));
XL_BLOCK(800F1638)
  BNE(800F1638, v1, at, 800F1644, NOP(800F163C));
XL_BLOCK(800F1640)
  STEP(800F1640, 6);
XL_BLOCK(800F1644)
  MFLO(800F1644, v1);
  SW(800F1648, v1, 20, sp);
  LW(800F164C, v1, 24, sp);
  NOP(800F1650);
  DIV(800F1654, v1, v0);
  BNE(800F1658, v0, zero, 800F1664, NOP(800F165C));
XL_BLOCK(800F1660)
  STEP(800F1660, 7);
XL_BLOCK(800F1664)
  LI(800F1664, at, -1);
  BNE(800F1668, v0, at, 800F167C, LUI(800F166C, at, 0x8000));
XL_BLOCK(800F1670)
  BNE(800F1670, v1, at, 800F167C, NOP(800F1674));
XL_BLOCK(800F1678)
  STEP(800F1678, 6);
XL_BLOCK(800F167C)
  MFLO(800F167C, v1);
  SW(800F1680, v1, 24, sp);
  NOP(800F1684);
  ADDIU(800F1688, a0, sp, 16);
  JAL(800F168C, 8010B23C, MOVE(800F1690, a1, s0));
XL_BLOCK(800F1694)
  LW(800F1694, ra, 36, sp);
  LW(800F1698, s0, 32, sp);
  JR(800F169C, ra, ADDIU(800F16A0, sp, sp, 40));
XL_END
