// The zeroed allocation from heap 0: count * size bytes, filled through
// A0 function 2Bh, whose answer is the result.
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(0000275C, 7, (BFC2074C, 6), (BFC20764, 3))
XL_BLOCK(0000275C)                     // a0 = count, a1 = size
  MULT(0000275C, a0, a1);
  MFLO(00002760, a0);                    // the byte count, cut to 32 bits
  ADDIU(00002764, sp, sp, -24);
  SW(00002768, s0, 16, sp);
  SW(0000276C, ra, 20, sp);
  JAL(00002770, 00002580, MOVE(00002774, s0, a0)); // heap 0
XL_BLOCK(00002778)
  LW(00002778, ra, 20, sp);
  MOVE(0000277C, a2, s0);
  LW(00002780, s0, 16, sp);
  LI(00002784, t1, 43);
  BEQ(00002788, v0, zero, 000021A8, ADDIU(0000278C, sp, sp, 24)); // the allocation's return of 0
XL_BLOCK(00002790)
  MOVE(00002790, a1, zero);
  J(00002794, 000000A0, MOVE(00002798, a0, v0)); // A0 function 2Bh fills it and answers
XL_END

