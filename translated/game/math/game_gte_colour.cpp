// The single-command GTE wrappers that light normals and colour vectors:
// inputs into GTE registers, one command, the results out through the
// addresses passed.
#include "translated/kit/xl_kit.h"

// Raw light intensities of the normal at a0 (light matrix, clamped at 0)
// to the LongVector at a1.
XL_GAME_FN(8010BDCC, 9)
XL_BLOCK(8010BDCC)
  LWC2(8010BDCC, VXY0, 0, a0);
  LWC2(8010BDD0, VZ0, 4, a0);
  NOP(8010BDD4);
  COP2(8010BDD8, MVMVA, 0x4A6412);
  SWC2(8010BDDC, IR1, 0, a1);
  SWC2(8010BDE0, IR2, 4, a1);
  SWC2(8010BDE4, IR3, 8, a1);
  JR(8010BDE8, ra, NOP(8010BDEC));
XL_END

// The colour at a0 depth-cued by a1 toward the far colour, to *a2.
XL_GAME_FN(8010BDF0, 7)
XL_BLOCK(8010BDF0)
  LWC2(8010BDF0, RGBC, 0, a0);
  MTC2(8010BDF4, a1, IR0);
  NOP(8010BDF8);
  COP2(8010BDFC, DPCS, 0x780010);
  SWC2(8010BE00, RGB2, 0, a2);
  JR(8010BE04, ra, NOP(8010BE08));
XL_END

// The normal at a0 lit, to *a1; the code byte is whatever RGBC holds.
XL_GAME_FN(8010BE0C, 7)
XL_BLOCK(8010BE0C)
  LWC2(8010BE0C, VXY0, 0, a0);
  LWC2(8010BE10, VZ0, 4, a0);
  NOP(8010BE14);
  COP2(8010BE18, NCS, 0xC8041E);
  SWC2(8010BE1C, RGB2, 0, a1);
  JR(8010BE20, ra, NOP(8010BE24));
XL_END

// Three normals lit: the first colour through a3, the others through the
// stack arguments.
XL_GAME_FN(8010BE28, 15)
XL_BLOCK(8010BE28)
  LWC2(8010BE28, VXY0, 0, a0);
  LWC2(8010BE2C, VZ0, 4, a0);
  LWC2(8010BE30, VXY1, 0, a1);
  LWC2(8010BE34, VZ1, 4, a1);
  LWC2(8010BE38, VXY2, 0, a2);
  LWC2(8010BE3C, VZ2, 4, a2);
  NOP(8010BE40);
  COP2(8010BE44, NCT, 0xD80420);
  LW(8010BE48, t0, 16, sp);
  LW(8010BE4C, t1, 20, sp);
  SWC2(8010BE50, RGB0, 0, a3);
  SWC2(8010BE54, RGB1, 0, t0);
  SWC2(8010BE58, RGB2, 0, t1);
  JR(8010BE5C, ra, NOP(8010BE60));
XL_END

// The normal at a0 lit, times the colour at a1, depth-cued by a2, to *a3.
XL_GAME_FN(8010BE64, 9)
XL_BLOCK(8010BE64)
  LWC2(8010BE64, VXY0, 0, a0);
  LWC2(8010BE68, VZ0, 4, a0);
  LWC2(8010BE6C, RGBC, 0, a1);
  MTC2(8010BE70, a2, IR0);
  NOP(8010BE74);
  COP2(8010BE78, NCDS, 0xE80413);
  SWC2(8010BE7C, RGB2, 0, a3);
  JR(8010BE80, ra, NOP(8010BE84));
XL_END

// Three normals lit, times the colour at a3, depth-cued by the fifth
// argument (LWC2 from the stack: its low half counts); results through the
// stack arguments, in FIFO order.
XL_GAME_FN(8010BE88, 18)
XL_BLOCK(8010BE88)
  LWC2(8010BE88, VXY0, 0, a0);
  LWC2(8010BE8C, VZ0, 4, a0);
  LWC2(8010BE90, VXY1, 0, a1);
  LWC2(8010BE94, VZ1, 4, a1);
  LWC2(8010BE98, VXY2, 0, a2);
  LWC2(8010BE9C, VZ2, 4, a2);
  LWC2(8010BEA0, RGBC, 0, a3);
  LWC2(8010BEA4, IR0, 16, sp);
  NOP(8010BEA8);
  COP2(8010BEAC, NCDT, 0xF80416);
  LW(8010BEB0, t0, 20, sp);
  LW(8010BEB4, t1, 24, sp);
  LW(8010BEB8, t2, 28, sp);
  SWC2(8010BEBC, RGB0, 0, t0);
  SWC2(8010BEC0, RGB1, 0, t1);
  SWC2(8010BEC4, RGB2, 0, t2);
  JR(8010BEC8, ra, NOP(8010BECC));
XL_END

// The normal at a0 lit, times the colour at a1, to *a2.
XL_GAME_FN(8010BED0, 8)
XL_BLOCK(8010BED0)
  LWC2(8010BED0, VXY0, 0, a0);
  LWC2(8010BED4, VZ0, 4, a0);
  LWC2(8010BED8, RGBC, 0, a1);
  NOP(8010BEDC);
  COP2(8010BEE0, NCCS, 0x108041B);
  SWC2(8010BEE4, RGB2, 0, a2);
  JR(8010BEE8, ra, NOP(8010BEEC));
XL_END

// Three normals lit, times the colour at a3; results through the stack.
XL_GAME_FN(8010BEF0, 17)
XL_BLOCK(8010BEF0)
  LWC2(8010BEF0, VXY0, 0, a0);
  LWC2(8010BEF4, VZ0, 4, a0);
  LWC2(8010BEF8, VXY1, 0, a1);
  LWC2(8010BEFC, VZ1, 4, a1);
  LWC2(8010BF00, VXY2, 0, a2);
  LWC2(8010BF04, VZ2, 4, a2);
  LWC2(8010BF08, RGBC, 0, a3);
  NOP(8010BF0C);
  COP2(8010BF10, NCCT, 0x118043F);
  LW(8010BF14, t0, 16, sp);
  LW(8010BF18, t1, 20, sp);
  LW(8010BF1C, t2, 24, sp);
  SWC2(8010BF20, RGB0, 0, t0);
  SWC2(8010BF24, RGB1, 0, t1);
  SWC2(8010BF28, RGB2, 0, t2);
  JR(8010BF2C, ra, NOP(8010BF30));
XL_END

// Intensities at a0 through the light-colour matrix, times the colour at
// a1, depth-cued by a2, to *a3.
XL_GAME_FN(8010BF34, 10)
XL_BLOCK(8010BF34)
  LWC2(8010BF34, IR1, 0, a0);
  LWC2(8010BF38, IR2, 4, a0);
  LWC2(8010BF3C, IR3, 8, a0);
  LWC2(8010BF40, RGBC, 0, a1);
  MTC2(8010BF44, a2, IR0);
  NOP(8010BF48);
  COP2(8010BF4C, CDP, 0x1280414);
  SWC2(8010BF50, RGB2, 0, a3);
  JR(8010BF54, ra, NOP(8010BF58));
XL_END

// Intensities at a0 through the light-colour matrix, times the colour at
// a1, to *a2.
XL_GAME_FN(8010BF5C, 9)
XL_BLOCK(8010BF5C)
  LWC2(8010BF5C, IR1, 0, a0);
  LWC2(8010BF60, IR2, 4, a0);
  LWC2(8010BF64, IR3, 8, a0);
  LWC2(8010BF68, RGBC, 0, a1);
  NOP(8010BF6C);
  COP2(8010BF70, CC, 0x138041C);
  SWC2(8010BF74, RGB2, 0, a2);
  JR(8010BF78, ra, NOP(8010BF7C));
XL_END

// OTZ from the depths SZ1-SZ3 as they stand.
XL_GAME_FN(8010BF80, 4)
XL_BLOCK(8010BF80)
  COP2(8010BF80, AVSZ3, 0x158002D);
  MFC2(8010BF84, v0, OTZ);
  JR(8010BF88, ra, NOP(8010BF8C));
XL_END

// OTZ from the depths SZ0-SZ3 as they stand.
XL_GAME_FN(8010BF90, 4)
XL_BLOCK(8010BF90)
  COP2(8010BF90, AVSZ4, 0x168002E);
  MFC2(8010BF94, v0, OTZ);
  JR(8010BF98, ra, NOP(8010BF9C));
XL_END

// Intensities at a0 through the light-colour matrix plus the background
// colour, clamped at 0, to the LongVector at a1.
XL_GAME_FN(8010BFAC, 10)
XL_BLOCK(8010BFAC)
  LWC2(8010BFAC, IR1, 0, a0);
  LWC2(8010BFB0, IR2, 4, a0);
  LWC2(8010BFB4, IR3, 8, a0);
  NOP(8010BFB8);
  COP2(8010BFBC, MVMVA, 0x4DA412);
  SWC2(8010BFC0, IR1, 0, a1);
  SWC2(8010BFC4, IR2, 4, a1);
  SWC2(8010BFC8, IR3, 8, a1);
  JR(8010BFCC, ra, NOP(8010BFD0));
XL_END

// Intensities at a0 times the colour at a1, depth-cued by a2, to *a3.
XL_GAME_FN(8010BFD4, 10)
XL_BLOCK(8010BFD4)
  LWC2(8010BFD4, IR1, 0, a0);
  LWC2(8010BFD8, IR2, 4, a0);
  LWC2(8010BFDC, IR3, 8, a0);
  LWC2(8010BFE0, RGBC, 0, a1);
  MTC2(8010BFE4, a2, IR0);
  NOP(8010BFE8);
  COP2(8010BFEC, DCPL, 0x680029);
  SWC2(8010BFF0, RGB2, 0, a3);
  JR(8010BFF4, ra, NOP(8010BFF8));
XL_END

// The colours at a0-a2 depth-cued by a3 through the FIFO; RGBC comes from
// the third colour, so all three results carry its code byte.
XL_GAME_FN(8010BFFC, 15)
XL_BLOCK(8010BFFC)
  LWC2(8010BFFC, RGB0, 0, a0);
  LWC2(8010C000, RGB1, 0, a1);
  LWC2(8010C004, RGB2, 0, a2);
  LWC2(8010C008, RGBC, 0, a2);
  MTC2(8010C00C, a3, IR0);
  NOP(8010C010);
  COP2(8010C014, DPCT, 0xF8002A);
  LW(8010C018, t0, 16, sp);
  LW(8010C01C, t1, 20, sp);
  LW(8010C020, t2, 24, sp);
  SWC2(8010C024, RGB0, 0, t0);
  SWC2(8010C028, RGB1, 0, t1);
  SWC2(8010C02C, RGB2, 0, t2);
  JR(8010C030, ra, NOP(8010C034));
XL_END

// Intensities at a0 interpolated toward the far colour by a1, to *a2.
XL_GAME_FN(8010C038, 9)
XL_BLOCK(8010C038)
  LWC2(8010C038, IR1, 0, a0);
  LWC2(8010C03C, IR2, 4, a0);
  LWC2(8010C040, IR3, 8, a0);
  MTC2(8010C044, a1, IR0);
  NOP(8010C048);
  COP2(8010C04C, INTPL, 0x980011);
  SWC2(8010C050, RGB2, 0, a2);
  JR(8010C054, ra, NOP(8010C058));
XL_END
