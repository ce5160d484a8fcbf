// Integer square root, the reciprocal-root pair and the vector normalisation
// entries of the game's math library: a GTE leading-bit count, one table
// read and shifts.
#include "translated/kit/xl_kit.h"

// Square root: normalise with LZCS/LZCR (32 for 0 and -1, which return 0
// through 0x8010B188), look up guest_sqrt_table[m - 64] and shift back.
XL_GAME_FN(8010B10C, 7, (8010B128, 9), (8010B14C, 3), (8010B154, 1), (8010B158, 2), (8010B160, 10))
XL_BLOCK(8010B10C)
  MTC2(8010B10C, a0, LZCS);
  NOP(8010B110);
  NOP(8010B114);
  MFC2(8010B118, v0, LZCR);
  LI(8010B11C, at, 32);
  BEQ(8010B120, v0, at, 8010B188, NOP(8010B124));
XL_BLOCK(8010B128)
  ANDI(8010B128, t0, v0, 1);
  LI(8010B12C, at, -2);
  AND(8010B130, t2, v0, at); // e: the count made even
  LI(8010B134, t1, 31);
  SUBU(8010B138, t1, t1, t2);
  SRA(8010B13C, t1, t1, 1);  // s = (31 - e) >> 1
  ADDIU(8010B140, t3, t2, -24);
  BLTZ(8010B144, t3, 8010B154, NOP(8010B148));
XL_BLOCK(8010B14C) // e >= 24: m = a0 << (e - 24)
  SLLV(8010B14C, t4, a0, t3);
  J(8010B150, 8010B160, LI(8010B154, t3, 24));
XL_BLOCK(8010B154) // e < 24: m = a0 >> (24 - e)
  LI(8010B154, t3, 24);
XL_BLOCK(8010B158)
  SUBU(8010B158, t3, t3, t2);
  SRAV(8010B15C, t4, a0, t3);
XL_BLOCK(8010B160)
  ADDIU(8010B160, t4, t4, -64);
  SLL(8010B164, t4, t4, 1);
  LUI(8010B168, t5, 0x8013);
  ADDU(8010B16C, t5, t5, t4);
  LH(8010B170, t5, 0x497C, t5); // guest_sqrt_table[m - 64]
  NOP(8010B174);
  SLLV(8010B178, t5, t5, t1);
  SRL(8010B17C, v0, t5, 12);
  JR(8010B180, ra, NOP(8010B184));
XL_END

XL_GAME_FN(8010B188, 2)
XL_BLOCK(8010B188)
  JR(8010B188, ra, LI(8010B18C, v0, 0));
XL_END

// The reciprocal-root pair: shift s to the word at a2, the mantissa
// guest_rsqrt_table[m - 64] to the word at a1; 0, -1 and a count of 0
// return -1 through 0x8010B220.
XL_GAME_FN(8010B19C, 7, (8010B1B8, 2), (8010B1C0, 9), (8010B1E4, 3), (8010B1EC, 1), (8010B1F0, 2),
           (8010B1F8, 10))
XL_BLOCK(8010B19C)
  MTC2(8010B19C, a0, LZCS);
  NOP(8010B1A0);
  NOP(8010B1A4);
  MFC2(8010B1A8, v0, LZCR);
  LI(8010B1AC, at, 32);
  BEQ(8010B1B0, v0, at, 8010B220, NOP(8010B1B4));
XL_BLOCK(8010B1B8)
  BEQ(8010B1B8, v0, zero, 8010B220, NOP(8010B1BC));
XL_BLOCK(8010B1C0)
  ANDI(8010B1C0, t0, v0, 1);
  LI(8010B1C4, at, -2);
  AND(8010B1C8, t2, v0, at);
  LI(8010B1CC, t1, 31);
  SUBU(8010B1D0, t1, t1, t2);
  SRA(8010B1D4, t1, t1, 1);
  ADDIU(8010B1D8, t3, t2, -24);
  BLTZ(8010B1DC, t3, 8010B1EC, NOP(8010B1E0));
XL_BLOCK(8010B1E4)
  SLLV(8010B1E4, t4, a0, t3);
  J(8010B1E8, 8010B1F8, LI(8010B1EC, t3, 24));
XL_BLOCK(8010B1EC)
  LI(8010B1EC, t3, 24);
XL_BLOCK(8010B1F0)
  SUBU(8010B1F0, t3, t3, t2);
  SRAV(8010B1F4, t4, a0, t3);
XL_BLOCK(8010B1F8)
  ADDIU(8010B1F8, t4, t4, -64);
  SLL(8010B1FC, t4, t4, 1);
  LUI(8010B200, t5, 0x8013);
  ADDU(8010B204, t5, t5, t4);
  LH(8010B208, t5, 0x4B10, t5); // guest_rsqrt_table[m - 64]
  SW(8010B20C, t1, 0, a2);      // the load delay: the shift
  SW(8010B210, t5, 0, a1);      // the mantissa
  LI(8010B214, v0, 1);
  JR(8010B218, ra, NOP(8010B21C));
XL_END

XL_GAME_FN(8010B220, 2)
XL_BLOCK(8010B220)
  JR(8010B220, ra, LI(8010B224, v0, -1));
XL_END

// The normalisation core 0x8010B29C (next file) scales t0-t2 to length 4096
// and keeps a0, a1 and a3; a3 carries the caller's return address across it.

// LongVector at a0 to ShortVector at a1, through the shared tail.
XL_GAME_FN(8010B228, 5)
XL_BLOCK(8010B228)
  LW(8010B228, t0, 0, a0);
  LW(8010B22C, t1, 4, a0);
  LW(8010B230, t2, 8, a0);
  J(8010B234, 8010B278, NOP(8010B238));
XL_END

// LongVector at a0 to LongVector at a1 (may be a0).
XL_GAME_FN(8010B23C, 6, (8010B254, 6))
XL_BLOCK(8010B23C)
  LW(8010B23C, t0, 0, a0);
  LW(8010B240, t1, 4, a0);
  LW(8010B244, t2, 8, a0);
  MOVE(8010B248, a3, ra);
  JAL(8010B24C, 8010B29C, NOP(8010B250));
XL_BLOCK(8010B254)
  SW(8010B254, t0, 0, a1);
  SW(8010B258, t1, 4, a1);
  SW(8010B25C, t2, 8, a1);
  MOVE(8010B260, ra, a3);
  JR(8010B264, ra, NOP(8010B268));
XL_END

// ShortVector at a0 to ShortVector at a1: no return of its own, it runs on
// into 0x8010B278, where the last load retires.
XL_GAME_FN(8010B26C, 3)
XL_BLOCK(8010B26C)
  LH(8010B26C, t0, 0, a0);
  LH(8010B270, t1, 2, a0);
  LH(8010B274, t2, 4, a0);
  XL_FALLS_INTO(8010B278);
XL_END

// The shared tail: normalise t0-t2 and store them as halves at a1.
XL_GAME_FN(8010B278, 3, (8010B284, 6))
XL_BLOCK(8010B278)
  MOVE(8010B278, a3, ra);
  JAL(8010B27C, 8010B29C, NOP(8010B280));
XL_BLOCK(8010B284)
  SH(8010B284, t0, 0, a1);
  SH(8010B288, t1, 2, a1);
  SH(8010B28C, t2, 4, a1);
  MOVE(8010B290, ra, a3);
  JR(8010B294, ra, NOP(8010B298));
XL_END
