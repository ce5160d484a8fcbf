// The array sort: a shell sort over the gaps ..., 40, 13, 4, 1 with the
// caller's comparison routine (a3), which gets the lower and the higher
// element of a pair and answers above 0 when they must change places.
// Distances are bytes: s0 the gap, s5 the array's length, s3 the offset of
// the element being placed, s7 the divisor 3.
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(1FC08478, 3, (BFC08484, 12), (BFC084B4, 4), (BFC084C4, 1), (BFC084C8, 3), (BFC084D4, 4),
           (BFC084E4, 6), (BFC084FC, 2), (BFC08504, 11), (BFC08530, 4), (BFC08540, 4), (BFC08550, 2),
           (BFC08558, 3), (BFC08564, 2), (BFC0856C, 1), (BFC08570, 4), (BFC08580, 1), (BFC08584, 3),
           (BFC08590, 2), (BFC08598, 7), (BFC085B4, 3), (BFC085C0, 1), (BFC085C4, 3), (BFC085D0, 2))
XL_BLOCK(BFC08478) // fewer than two elements: nothing to do, no frame
  SLTIU(BFC08478, v0, a1, 2);
  BNE(BFC0847C, v0, zero, BFC08590, ADDIU(BFC08480, t0, a1, -1));
XL_BLOCK(BFC08484)
  ADDIU(BFC08484, sp, sp, -64);
  SW(BFC08488, ra, 60, sp);
  SW(BFC0848C, s7, 56, sp);
  SW(BFC08490, s6, 52, sp);
  SW(BFC08494, s5, 48, sp);
  SW(BFC08498, s4, 44, sp);
  SW(BFC0849C, s3, 40, sp);
  SW(BFC084A0, s2, 36, sp);
  SW(BFC084A4, s1, 32, sp);
  SW(BFC084A8, s0, 28, sp);
  BEQ(BFC084AC, a2, zero, BFC08504, MOVE(BFC084B0, s6, a3));
XL_BLOCK(BFC084B4) // v1 = (count - 1) / 3
  LI(BFC084B4, s7, 3);
  MOVE(BFC084B8, s2, a0);
  BNE(BFC084BC, s7, zero, BFC084C8, DIVU(BFC084C0, t0, s7));
XL_BLOCK(BFC084C4)
  BREAK(BFC084C4, 0x1C00);
XL_BLOCK(BFC084C8)
  MFLO(BFC084C8, v1);
  MOVE(BFC084CC, s1, a2);
  MULTU(BFC084D0, a1, a2);
XL_BLOCK(BFC084D4) // the largest gap 3h + 1 below v1, in v0
  MFLO(BFC084D4, s5);
  SLTIU(BFC084D8, t1, v1, 2);
  BNE(BFC084DC, t1, zero, BFC084FC, LI(BFC084E0, v0, 1));
XL_BLOCK(BFC084E4)
  SLL(BFC084E4, t1, v0, 1);
  ADDU(BFC084E8, v0, t1, v0);
  ADDIU(BFC084EC, v0, v0, 1);
  SLTU(BFC084F0, t1, v0, v1);
  BNE(BFC084F4, t1, zero, BFC084E4, NOP(BFC084F8));
XL_BLOCK(BFC084FC) // the gap in bytes comes out where each later one does
  J(BFC084FC, BFC085C4, MULTU(BFC08500, v0, s1));
XL_BLOCK(BFC08504)
  LW(BFC08504, ra, 60, sp);
  LW(BFC08508, s7, 56, sp);
  LW(BFC0850C, s6, 52, sp);
  LW(BFC08510, s5, 48, sp);
  LW(BFC08514, s4, 44, sp);
  LW(BFC08518, s3, 40, sp);
  LW(BFC0851C, s2, 36, sp);
  LW(BFC08520, s1, 32, sp);
  LW(BFC08524, s0, 28, sp);
  JR(BFC08528, ra, ADDIU(BFC0852C, sp, sp, 64));
XL_BLOCK(BFC08530) // a1 the element being placed: stop at the first gap
  SUBU(BFC08530, v0, a1, s2);
  SLTU(BFC08534, v0, v0, s0);
  BNE(BFC08538, v0, zero, BFC08598, SUBU(BFC0853C, a0, a1, s0));
XL_BLOCK(BFC08540)
  SW(BFC08540, a0, 16, sp);
  SW(BFC08544, a1, 20, sp);
  JALR(BFC08548, ra, s6, NOP(BFC0854C));
XL_BLOCK(BFC08550)
  LW(BFC08550, s4, 16, sp);
  LW(BFC08554, a1, 20, sp);
XL_BLOCK(BFC08558) // in order: on with the next offset
  ADDU(BFC08558, t2, s4, s1);
  BLEZ(BFC0855C, v0, BFC08598, MOVE(BFC08560, a3, a1));
XL_BLOCK(BFC08564) // exchange byte by byte, ascending
  LBU(BFC08564, t0, 0, s4);
  LBU(BFC08568, t1, 0, a3);
XL_BLOCK(BFC0856C)
  ADDIU(BFC0856C, s4, s4, 1);
XL_BLOCK(BFC08570)
  SB(BFC08570, t1, -1, s4);
  SB(BFC08574, t0, 0, a3);
  BNE(BFC08578, s4, t2, BFC08564, ADDIU(BFC0857C, a3, a3, 1));
XL_BLOCK(BFC08580) // the lower element is placed next
  SUBU(BFC08580, s4, s4, s1);
XL_BLOCK(BFC08584)
  MOVE(BFC08584, a1, s4);
  B(BFC08588, BFC08530, NOP(BFC0858C));
XL_BLOCK(BFC08590)
  JR(BFC08590, ra, NOP(BFC08594));
XL_BLOCK(BFC08598)
  ADDU(BFC08598, s3, s3, s1);
  SLTU(BFC0859C, v0, s3, s5);
  NOP(BFC085A0);
  NOP(BFC085A4);
  NOP(BFC085A8);
  BNE(BFC085AC, v0, zero, BFC08530, ADDU(BFC085B0, a1, s2, s3));
XL_BLOCK(BFC085B4) // the next smaller gap, (gap - size) / 3
  SUBU(BFC085B4, v0, s0, s1);
  BNE(BFC085B8, s7, zero, BFC085C4, DIVU(BFC085BC, v0, s7));
XL_BLOCK(BFC085C0)
  BREAK(BFC085C0, 0x1C00);
XL_BLOCK(BFC085C4) // a pass for a gap that is not 0, from the offset gap
  MFLO(BFC085C4, s0);
  BNE(BFC085C8, s0, zero, BFC08598, SUBU(BFC085CC, s3, s0, s1));
XL_BLOCK(BFC085D0)
  B(BFC085D0, BFC08504, NOP(BFC085D4));
XL_END
