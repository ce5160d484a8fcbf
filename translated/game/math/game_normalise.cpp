// The normalisation core, the basis builder and the 4.12 square root: a GTE
// leading-bit count makes the exponent even, the top bits index a root
// table and the entry is shifted back by half the exponent.
#include "translated/kit/xl_kit.h"

// Scales t0-t2 (their low 16 bits, signed) to length 4096: v0 = the
// squared length (SQR), e = its leading-bit count made even, the reciprocal
// root of the mantissa times each component (GPF), shifted by 15 - e/2.
// Keeps a0-a3: its callers carry their return address in a3.
XL_GAME_FN(8010B29C, 22, (8010B2F4, 2), (8010B2FC, 3), (8010B308, 21))
XL_BLOCK(8010B29C)
  MTC2(8010B29C, t0, IR1);
  MTC2(8010B2A0, t1, IR2);
  MTC2(8010B2A4, t2, IR3);
  NOP(8010B2A8);
  COP2(8010B2AC, SQR, 0xA00428);
  MFC2(8010B2B0, t3, MAC1);
  MFC2(8010B2B4, t4, MAC2);
  MFC2(8010B2B8, t5, MAC3);
  ADDU(8010B2BC, t3, t3, t4);
  ADDU(8010B2C0, v0, t5, t3);
  MTC2(8010B2C4, v0, LZCS);
  NOP(8010B2C8);
  NOP(8010B2CC);
  MFC2(8010B2D0, v1, LZCR);
  LI(8010B2D4, at, -2);
  AND(8010B2D8, v1, v1, at);    // e
  LI(8010B2DC, t6, 31);
  SUBU(8010B2E0, t6, t6, v1);
  SRA(8010B2E4, t6, t6, 1);     // the output shift
  ADDIU(8010B2E8, t3, v1, -24);
  BLTZ(8010B2EC, t3, 8010B2FC, NOP(8010B2F0));
XL_BLOCK(8010B2F4) // e >= 24: n = v0 << (e - 24)
  B(8010B2F4, 8010B308, SLLV(8010B2F8, t4, v0, t3));
XL_BLOCK(8010B2FC) // e < 24: n = v0 >> (24 - e)
  LI(8010B2FC, t3, 24);
  SUBU(8010B300, t3, t3, v1);
  SRAV(8010B304, t4, v0, t3);
XL_BLOCK(8010B308)
  ADDIU(8010B308, t4, t4, -64);
  SLL(8010B30C, t4, t4, 1);
  LUI(8010B310, t5, 0x8013);
  ADDU(8010B314, t5, t5, t4);
  LH(8010B318, t5, 0x4B10, t5); // guest_rsqrt_table[n - 64]
  NOP(8010B31C);
  MTC2(8010B320, t5, IR0);
  MTC2(8010B324, t0, IR1);
  MTC2(8010B328, t1, IR2);
  MTC2(8010B32C, t2, IR3);
  NOP(8010B330);
  NOP(8010B334);
  COP2(8010B338, GPF, 0x190003D);
  MFC2(8010B33C, t0, MAC1);
  MFC2(8010B340, t1, MAC2);
  MFC2(8010B344, t2, MAC3);
  SRAV(8010B348, t0, t0, t6);
  SRAV(8010B34C, t1, t1, t6);
  SRAV(8010B350, t2, t2, t6);
  JR(8010B354, ra, NOP(8010B358));
XL_END

// Rows of an orthonormal matrix at a1 from p and q, the first two rows of
// the record at a0: row 0 = q x (p x q), row 1 = q, row 2 = p x q, each
// normalised. OP takes p from the rotation diagonal, so the three rotation
// words are saved in v0, v1, a2 and put back; q waits in VXY0, VZ0, VXY1
// across the calls, the return address in a3.
XL_GAME_FN(8010B35C, 37, (8010B3F0, 8), (8010B410, 7), (8010B42C, 6))
XL_BLOCK(8010B35C)
  LH(8010B35C, t0, 0, a0);
  LH(8010B360, t1, 2, a0);
  LH(8010B364, t2, 4, a0);
  LH(8010B368, t3, 6, a0);
  LH(8010B36C, t4, 8, a0);
  LH(8010B370, t5, 10, a0);
  CFC2(8010B374, v0, RT11RT12);
  CFC2(8010B378, v1, RT22RT23);
  CFC2(8010B37C, a2, RT33);
  CTC2(8010B380, t0, RT11RT12);
  CTC2(8010B384, t1, RT22RT23);
  CTC2(8010B388, t2, RT33);
  MTC2(8010B38C, t5, IR3);
  MTC2(8010B390, t3, IR1);
  MTC2(8010B394, t4, IR2);
  NOP(8010B398);
  COP2(8010B39C, OP, 0x178000C);  // k = p x q
  MFC2(8010B3A0, t7, MAC1);
  MFC2(8010B3A4, t8, MAC2);
  MFC2(8010B3A8, t9, MAC3);
  CTC2(8010B3AC, t3, RT11RT12);
  CTC2(8010B3B0, t4, RT22RT23);
  CTC2(8010B3B4, t5, RT33);
  NOP(8010B3B8);
  COP2(8010B3BC, OP, 0x178000C);  // r = q x k
  MTC2(8010B3C0, t3, VXY0);
  MTC2(8010B3C4, t4, VZ0);
  MTC2(8010B3C8, t5, VXY1);
  MFC2(8010B3CC, t0, MAC1);
  MFC2(8010B3D0, t1, MAC2);
  MFC2(8010B3D4, t2, MAC3);
  CTC2(8010B3D8, v0, RT11RT12);
  CTC2(8010B3DC, v1, RT22RT23);
  CTC2(8010B3E0, a2, RT33);
  MOVE(8010B3E4, a3, ra);
  JAL(8010B3E8, 8010B29C, NOP(8010B3EC));
XL_BLOCK(8010B3F0)
  SH(8010B3F0, t0, 0, a1);
  SH(8010B3F4, t1, 2, a1);
  SH(8010B3F8, t2, 4, a1);
  MFC2(8010B3FC, t0, VXY0);
  MFC2(8010B400, t1, VZ0);
  MFC2(8010B404, t2, VXY1);
  JAL(8010B408, 8010B29C, NOP(8010B40C));
XL_BLOCK(8010B410)
  SH(8010B410, t0, 6, a1);
  SH(8010B414, t1, 8, a1);
  SH(8010B418, t2, 10, a1);
  MOVE(8010B41C, t0, t7);
  MOVE(8010B420, t1, t8);
  JAL(8010B424, 8010B29C, MOVE(8010B428, t2, t9));
XL_BLOCK(8010B42C)
  SH(8010B42C, t0, 12, a1);
  SH(8010B430, t1, 14, a1);
  SH(8010B434, t2, 16, a1);
  MOVE(8010B438, ra, a3);
  JR(8010B43C, ra, NOP(8010B440));
XL_END

// Square root of a 4.12 value: guest_sqrt_table[n - 64] shifted by
// 9 - e/2, left here, right (zero fill) through 0x8010B4CC; 0 and -1
// leave through 0x8010B4D8.
XL_GAME_FN(8010B44C, 7, (8010B468, 9), (8010B48C, 3), (8010B494, 1), (8010B498, 2), (8010B4A0, 8),
           (8010B4C0, 3))
XL_BLOCK(8010B44C)
  MTC2(8010B44C, a0, LZCS);
  NOP(8010B450);
  NOP(8010B454);
  MFC2(8010B458, v0, LZCR);
  LI(8010B45C, at, 32);
  BEQ(8010B460, v0, at, 8010B4D8, NOP(8010B464));
XL_BLOCK(8010B468)
  ANDI(8010B468, t0, v0, 1);
  LI(8010B46C, at, -2);
  AND(8010B470, t2, at, v0);    // e
  LI(8010B474, t1, 19);
  SUBU(8010B478, t1, t1, t2);
  SRA(8010B47C, t1, t1, 1);     // 9 - e/2
  ADDIU(8010B480, t3, t2, -24);
  BLTZ(8010B484, t3, 8010B494, NOP(8010B488));
XL_BLOCK(8010B48C) // e >= 24
  SLLV(8010B48C, t4, a0, t3);
  B(8010B490, 8010B4A0, LI(8010B494, t3, 24));
XL_BLOCK(8010B494) // e < 24
  LI(8010B494, t3, 24);
XL_BLOCK(8010B498)
  SUBU(8010B498, t3, t3, t2);
  SRAV(8010B49C, t4, a0, t3);
XL_BLOCK(8010B4A0)
  ADDIU(8010B4A0, t4, t4, -64);
  SLL(8010B4A4, t4, t4, 1);
  LUI(8010B4A8, t5, 0x8013);
  ADDU(8010B4AC, t5, t5, t4);
  LH(8010B4B0, t5, 0x497C, t5); // guest_sqrt_table[n - 64]
  NOP(8010B4B4);
  BLTZ(8010B4B8, t1, 8010B4CC, NOP(8010B4BC));
XL_BLOCK(8010B4C0)
  SLLV(8010B4C0, v0, t5, t1);
  JR(8010B4C4, ra, NOP(8010B4C8));
XL_END

XL_GAME_FN(8010B4CC, 3)
XL_BLOCK(8010B4CC)
  SUBU(8010B4CC, t1, zero, t1);
  JR(8010B4D0, ra, SRLV(8010B4D4, v0, t5, t1));
XL_END

XL_GAME_FN(8010B4D8, 2)
XL_BLOCK(8010B4D8)
  JR(8010B4D8, ra, LI(8010B4DC, v0, 0));
XL_END
