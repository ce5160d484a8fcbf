// Column scaling and transpose of a FixedMatrix on the CPU alone.
#include "translated/kit/xl_kit.h"

// Scales column c of the matrix at a0 by component c of the LongVector at
// a1: bits 12-27 of each product, no saturation. The word at 16 is stored
// whole, so the pad takes the high half of the last shifted product.
XL_GAME_FN(8010BAAC, 78)
XL_BLOCK(8010BAAC)
  LW(8010BAAC, t3, 0, a1);
  LW(8010BAB0, t4, 4, a1);
  LW(8010BAB4, t5, 8, a1);
  LW(8010BAB8, t0, 0, a0);
  NOP(8010BABC);
  ANDI(8010BAC0, t1, t0, 0xFFFF);
  SLL(8010BAC4, t1, t1, 16);
  SRA(8010BAC8, t1, t1, 16);
  MULTU(8010BACC, t1, t3);
  MFLO(8010BAD0, t1);
  SRA(8010BAD4, t1, t1, 12);
  ANDI(8010BAD8, t1, t1, 0xFFFF);
  SRA(8010BADC, t2, t0, 16);
  MULTU(8010BAE0, t2, t4);
  MFLO(8010BAE4, t2);
  SRA(8010BAE8, t2, t2, 12);
  SLL(8010BAEC, t2, t2, 16);
  OR(8010BAF0, t1, t1, t2);
  SW(8010BAF4, t1, 0, a0);
  LW(8010BAF8, t0, 4, a0);
  NOP(8010BAFC);
  ANDI(8010BB00, t1, t0, 0xFFFF);
  SLL(8010BB04, t1, t1, 16);
  SRA(8010BB08, t1, t1, 16);
  MULTU(8010BB0C, t1, t5);
  MFLO(8010BB10, t1);
  SRA(8010BB14, t1, t1, 12);
  ANDI(8010BB18, t1, t1, 0xFFFF);
  SRA(8010BB1C, t2, t0, 16);
  MULTU(8010BB20, t2, t3);
  MFLO(8010BB24, t2);
  SRA(8010BB28, t2, t2, 12);
  SLL(8010BB2C, t2, t2, 16);
  OR(8010BB30, t1, t1, t2);
  SW(8010BB34, t1, 4, a0);
  LW(8010BB38, t0, 8, a0);
  NOP(8010BB3C);
  ANDI(8010BB40, t1, t0, 0xFFFF);
  SLL(8010BB44, t1, t1, 16);
  SRA(8010BB48, t1, t1, 16);
  MULTU(8010BB4C, t1, t4);
  MFLO(8010BB50, t1);
  SRA(8010BB54, t1, t1, 12);
  ANDI(8010BB58, t1, t1, 0xFFFF);
  SRA(8010BB5C, t2, t0, 16);
  MULTU(8010BB60, t2, t5);
  MFLO(8010BB64, t2);
  SRA(8010BB68, t2, t2, 12);
  SLL(8010BB6C, t2, t2, 16);
  OR(8010BB70, t1, t1, t2);
  SW(8010BB74, t1, 8, a0);
  LW(8010BB78, t0, 12, a0);
  NOP(8010BB7C);
  ANDI(8010BB80, t1, t0, 0xFFFF);
  SLL(8010BB84, t1, t1, 16);
  SRA(8010BB88, t1, t1, 16);
  MULTU(8010BB8C, t1, t3);
  MFLO(8010BB90, t1);
  SRA(8010BB94, t1, t1, 12);
  ANDI(8010BB98, t1, t1, 0xFFFF);
  SRA(8010BB9C, t2, t0, 16);
  MULTU(8010BBA0, t2, t4);
  MFLO(8010BBA4, t2);
  SRA(8010BBA8, t2, t2, 12);
  SLL(8010BBAC, t2, t2, 16);
  OR(8010BBB0, t1, t1, t2);
  SW(8010BBB4, t1, 12, a0);
  LW(8010BBB8, t0, 16, a0);
  NOP(8010BBBC);
  ANDI(8010BBC0, t1, t0, 0xFFFF);
  SLL(8010BBC4, t1, t1, 16);
  SRA(8010BBC8, t1, t1, 16);
  MULTU(8010BBCC, t1, t5);
  MFLO(8010BBD0, t1);
  SRA(8010BBD4, t1, t1, 12);
  SW(8010BBD8, t1, 16, a0);
  JR(8010BBDC, ra, MOVE(8010BBE0, v0, a0));
XL_END

// The transpose of the 3x3 part at a0 into a1 (may be a0): every source
// word is read before a store can reach it; bytes 18-31 are not written.
XL_GAME_FN(8010C1EC, 16)
XL_BLOCK(8010C1EC)
  MOVE(8010C1EC, v0, a1);
  LW(8010C1F0, t1, 0, a0);
  LW(8010C1F4, t2, 4, a0);
  SW(8010C1F8, t1, 4, a1);
  SW(8010C1FC, t2, 0, a1);
  SH(8010C200, t1, 0, a1);
  LW(8010C204, t3, 8, a0);
  LW(8010C208, t1, 12, a0);
  SW(8010C20C, t3, 12, a1);
  SW(8010C210, t1, 8, a1);
  SH(8010C214, t2, 12, a1);
  SH(8010C218, t3, 8, a1);
  LH(8010C21C, t2, 16, a0);
  SH(8010C220, t1, 4, a1);
  JR(8010C224, ra, SH(8010C228, t2, 16, a1));
XL_END
