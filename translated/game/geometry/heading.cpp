// The heading direction about a ground normal.
#include "translated/kit/xl_kit.h"

// The unit direction for heading a2 about the ground normal a0, into a1:
// reference direction R2 tilted about X by the angle of (0, n.y, n.z) from
// R1 (negated unless n.z < 0), then rotated about n by F Y(h) F^T with F the
// columns c = w x n, n, w, and normalised. Frame: 320 bytes, the locals from
// sp+16, s0-s5 +288.., ra +312.
XL_GAME_FN(800F16A4, 41, (800F1748, 4), (800F1758, 1), (800F175C, 22), (800F17B4, 5), (800F17C8, 2),
          (800F17D0, 5), (800F17E4, 2), (800F17EC, 23), (800F1848, 2), (800F1850, 4), (800F1860, 7),
          (800F187C, 5), (800F1890, 6), (800F18A8, 5), (800F18BC, 4), (800F18CC, 2), (800F18D4, 9))
XL_BLOCK(800F16A4)
  ADDIU(800F16A4, sp, sp, -320);
  SW(800F16A8, s0, 288, sp);
  SW(800F16AC, s1, 292, sp);
  SW(800F16B0, s2, 296, sp);
  SW(800F16B4, s3, 300, sp);
  SW(800F16B8, s4, 304, sp);
  SW(800F16BC, s5, 308, sp);
  SW(800F16C0, ra, 312, sp);
  MOVE(800F16C4, s0, a0); // n
  MOVE(800F16C8, s1, a1); // the output
  MOVE(800F16CC, s2, a2); // h
  LUI(800F16D0, v0, 0x800E); // the two reference directions
  ADDIU(800F16D4, v0, v0, 0x1D10);
  LW(800F16D8, t0, 0, v0);
  LW(800F16DC, t1, 4, v0);
  LW(800F16E0, t2, 8, v0);
  LW(800F16E4, t3, 12, v0);
  SW(800F16E8, t0, 16, sp);
  SW(800F16EC, t1, 20, sp);
  SW(800F16F0, t2, 24, sp);
  SW(800F16F4, t3, 28, sp);
  LW(800F16F8, t0, 16, v0);
  LW(800F16FC, t1, 20, v0);
  LW(800F1700, t2, 24, v0);
  LW(800F1704, t3, 28, v0);
  SW(800F1708, t0, 32, sp);
  SW(800F170C, t1, 36, sp);
  SW(800F1710, t2, 40, sp);
  SW(800F1714, t3, 44, sp);
  SW(800F1718, zero, 48, sp); // P = (0, n.y, n.z)
  LW(800F171C, v0, 4, s0);
  LW(800F1720, v1, 8, s0);
  NOP(800F1724);
  SW(800F1728, v0, 52, sp);
  SW(800F172C, v1, 56, sp);
  ADDIU(800F1730, s3, sp, 64); // w
  ADDIU(800F1734, s4, sp, 80); // the rotated matrix
  ADDIU(800F1738, s5, sp, 272); // c
  ADDIU(800F173C, a0, sp, 16);
  JAL(800F1740, 800F1448, ADDIU(800F1744, a1, sp, 48));
XL_BLOCK(800F1748) // t = a when n.z < 0, else -a
  LW(800F1748, v1, 8, s0);
  NOP(800F174C);
  BLTZ(800F1750, v1, 800F175C, MOVE(800F1754, a0, v0));
XL_BLOCK(800F1758)
  SUBU(800F1758, a0, zero, v0);
XL_BLOCK(800F175C) // the default matrix record, rotated about X by t
  LUI(800F175C, v0, 0x801B);
  ADDIU(800F1760, v0, v0, -0x32C8);
  LW(800F1764, t0, 0, v0);
  LW(800F1768, t1, 4, v0);
  LW(800F176C, t2, 8, v0);
  LW(800F1770, t3, 12, v0);
  NOP(800F1774);
  SW(800F1778, t0, 80, sp);
  SW(800F177C, t1, 84, sp);
  SW(800F1780, t2, 88, sp);
  SW(800F1784, t3, 92, sp);
  LW(800F1788, t0, 16, v0);
  LW(800F178C, t1, 20, v0);
  LW(800F1790, t2, 24, v0);
  LW(800F1794, t3, 28, v0);
  NOP(800F1798);
  SW(800F179C, t0, 96, sp);
  SW(800F17A0, t1, 100, sp);
  SW(800F17A4, t2, 104, sp);
  SW(800F17A8, t3, 108, sp);
  JAL(800F17AC, 8010C4BC, MOVE(800F17B0, a1, s4));
XL_BLOCK(800F17B4) // w = matrix x R2
  MOVE(800F17B4, a0, s4);
  ADDIU(800F17B8, a1, sp, 32);
  MOVE(800F17BC, a2, s3);
  JAL(800F17C0, 8010B75C, NOP(800F17C4));
XL_BLOCK(800F17C8)
  JAL(800F17C8, 800F1588, MOVE(800F17CC, a0, s3));
XL_BLOCK(800F17D0) // c = (w x n) >> 12
  MOVE(800F17D0, a0, s3);
  MOVE(800F17D4, a1, s0);
  NOP(800F17D8);
  JAL(800F17DC, 8010C0F0, MOVE(800F17E0, a2, s5));
XL_BLOCK(800F17E4)
  JAL(800F17E4, 800F1588, MOVE(800F17E8, a0, s5));
XL_BLOCK(800F17EC) // F: columns c, n, w, the low half-words
  LW(800F17EC, v0, 0, s5);
  LW(800F17F0, v1, 0, s0);
  LW(800F17F4, a0, 0, s3);
  SH(800F17F8, v0, 112, sp);
  SH(800F17FC, v1, 114, sp);
  SH(800F1800, a0, 116, sp);
  LW(800F1804, v0, 4, s5);
  LW(800F1808, v1, 4, s0);
  LW(800F180C, a0, 4, s3);
  SH(800F1810, v0, 118, sp);
  SH(800F1814, v1, 120, sp);
  SH(800F1818, a0, 122, sp);
  LW(800F181C, v0, 8, s5);
  LW(800F1820, v1, 8, s0);
  LW(800F1824, a0, 8, s3);
  SH(800F1828, v0, 124, sp);
  SH(800F182C, v1, 126, sp);
  SH(800F1830, a0, 128, sp);
  ADDIU(800F1834, a0, sp, 112);
  NOP(800F1838);
  NOP(800F183C);
  JAL(800F1840, 8010C1EC, ADDIU(800F1844, a1, sp, 144));
XL_BLOCK(800F1848) // Y(h): cos, sin, sin, cos
  JAL(800F1848, 8010AF5C, MOVE(800F184C, a0, s2));
XL_BLOCK(800F1850)
  SH(800F1850, v0, 176, sp);
  MOVE(800F1854, a0, s2);
  JAL(800F1858, 8010AE8C, SH(800F185C, zero, 178, sp));
XL_BLOCK(800F1860)
  SH(800F1860, v0, 180, sp);
  SH(800F1864, zero, 182, sp);
  LI(800F1868, v1, 4096);
  SH(800F186C, v1, 184, sp);
  SH(800F1870, zero, 186, sp);
  JAL(800F1874, 8010AE8C, MOVE(800F1878, a0, s2));
XL_BLOCK(800F187C)
  SUBU(800F187C, v0, zero, v0);
  SH(800F1880, v0, 188, sp);
  SH(800F1884, zero, 190, sp);
  JAL(800F1888, 8010AF5C, MOVE(800F188C, a0, s2));
XL_BLOCK(800F1890) // F x Y(h)
  SH(800F1890, v0, 192, sp);
  ADDIU(800F1894, a0, sp, 112);
  ADDIU(800F1898, a1, sp, 176);
  NOP(800F189C);
  JAL(800F18A0, 8010B4EC, ADDIU(800F18A4, a2, sp, 208));
XL_BLOCK(800F18A8) // (F x Y(h)) x transpose F
  ADDIU(800F18A8, a0, sp, 208);
  ADDIU(800F18AC, a1, sp, 144);
  NOP(800F18B0);
  JAL(800F18B4, 8010B4EC, ADDIU(800F18B8, a2, sp, 240));
XL_BLOCK(800F18BC) // the output = that x w
  ADDIU(800F18BC, a0, sp, 240);
  MOVE(800F18C0, a1, s3);
  JAL(800F18C4, 8010B75C, MOVE(800F18C8, a2, s1));
XL_BLOCK(800F18CC)
  JAL(800F18CC, 800F1588, MOVE(800F18D0, a0, s1));
XL_BLOCK(800F18D4)
  LW(800F18D4, ra, 312, sp);
  LW(800F18D8, s5, 308, sp);
  LW(800F18DC, s4, 304, sp);
  LW(800F18E0, s3, 300, sp);
  LW(800F18E4, s2, 296, sp);
  LW(800F18E8, s1, 292, sp);
  LW(800F18EC, s0, 288, sp);
  JR(800F18F0, ra, ADDIU(800F18F4, sp, sp, 320));
XL_END
