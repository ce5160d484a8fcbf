// The light colours: column i of light_colour_matrix is light i's colour,
// and its first five words are the GTE light-colour registers.
#include "translated/kit/xl_kit.h"

// light_colour_matrix = the record at a0, loaded into the light colours.
XL_GAME_FN(80113A94, 21, (80113AE8, 4))
XL_BLOCK(80113A94)
  ADDIU(80113A94, sp, sp, -24);
  SW(80113A98, ra, 16, sp);
  LUI(80113A9C, v0, 0x801B);  // light_colour_matrix at -0x3318
  LW(80113AA0, t0, 0, a0);
  LW(80113AA4, t1, 4, a0);
  LW(80113AA8, t2, 8, a0);
  LW(80113AAC, t3, 12, a0);
  SW(80113AB0, t0, -0x3318, v0);
  SW(80113AB4, t1, -0x3314, v0);
  SW(80113AB8, t2, -0x3310, v0);
  SW(80113ABC, t3, -0x330C, v0);
  LW(80113AC0, t0, 16, a0);
  LW(80113AC4, t1, 20, a0);
  LW(80113AC8, t2, 24, a0);
  LW(80113ACC, t3, 28, a0);
  SW(80113AD0, t0, -0x3308, v0);
  SW(80113AD4, t1, -0x3304, v0);
  SW(80113AD8, t2, -0x3300, v0);
  SW(80113ADC, t3, -0x32FC, v0);
  JAL(80113AE0, 8010BC4C, NOP(80113AE4));
XL_BLOCK(80113AE8)
  LW(80113AE8, ra, 16, sp);
  NOP(80113AEC);
  JR(80113AF0, ra, ADDIU(80113AF4, sp, sp, 24));
XL_END

// The record at a0 = light_colour_matrix.
XL_GAME_FN(80113AF8, 19)
XL_BLOCK(80113AF8)
  LUI(80113AF8, v0, 0x801B);
  LW(80113AFC, t0, -0x3318, v0);
  LW(80113B00, t1, -0x3314, v0);
  LW(80113B04, t2, -0x3310, v0);
  LW(80113B08, t3, -0x330C, v0);
  SW(80113B0C, t0, 0, a0);
  SW(80113B10, t1, 4, a0);
  SW(80113B14, t2, 8, a0);
  SW(80113B18, t3, 12, a0);
  LW(80113B1C, t0, -0x3308, v0);
  LW(80113B20, t1, -0x3304, v0);
  LW(80113B24, t2, -0x3300, v0);
  LW(80113B28, t3, -0x32FC, v0);
  SW(80113B2C, t0, 16, a0);
  SW(80113B30, t1, 20, a0);
  SW(80113B34, t2, 24, a0);
  SW(80113B38, t3, 28, a0);
  JR(80113B3C, ra, NOP(80113B40));
XL_END

// The background colour a0, a1, a2 (4.12) with its low four bits cleared.
XL_GAME_FN(80113BCC, 6, (80113BE4, 4))
XL_BLOCK(80113BCC)
  ADDIU(80113BCC, sp, sp, -24);
  SW(80113BD0, ra, 16, sp);
  SRA(80113BD4, a0, a0, 4);
  SRA(80113BD8, a1, a1, 4);
  JAL(80113BDC, 8010BD8C, SRA(80113BE0, a2, a2, 4));
XL_BLOCK(80113BE4)
  LW(80113BE4, ra, 16, sp);
  NOP(80113BE8);
  JR(80113BEC, ra, ADDIU(80113BF0, sp, sp, 24));
XL_END
