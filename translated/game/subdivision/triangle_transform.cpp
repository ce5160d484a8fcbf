// The triangle transform helpers of the subdivision library: both deliver
// every result through a pointer and keep no frame.
#include "translated/kit/xl_kit.h"

// The three screen depths of the last transform, through pointers.
XL_GAME_FN(8010CCFC, 5)
XL_BLOCK(8010CCFC) // SZ1-SZ3 in order
  SWC2(8010CCFC, SZ1, 0, a0);
  SWC2(8010CD00, SZ2, 0, a1);
  SWC2(8010CD04, SZ3, 0, a2);
  JR(8010CD08, ra, NOP(8010CD0C));
XL_END

// Transform a triangle: RTPT, the flag word always, NCLIP; screen words, IR0 and AVSZ3 only for a front face.
XL_GAME_FN(8010CD1C, 20, (8010CD6C, 2), (8010CD74, 10), (8010CD9C, 2))
XL_BLOCK(8010CD1C) // the vectors, RTPT, the flag word, NCLIP
  LWC2(8010CD1C, VXY0, 0, a0);
  LWC2(8010CD20, VZ0, 4, a0);
  LWC2(8010CD24, VXY1, 0, a1);
  LWC2(8010CD28, VZ1, 4, a1);
  LWC2(8010CD2C, VXY2, 0, a2);
  LWC2(8010CD30, VZ2, 4, a2);
  NOP(8010CD34);
  COP2(8010CD38, RTPT, 0x280030);
  LW(8010CD3C, t0, 0x20, sp);
  NOP(8010CD40);
  CFC2(8010CD44, t1, FLAG);
  NOP(8010CD48);
  SW(8010CD4C, t1, 0, t0);
  COP2(8010CD50, NCLIP, 0x1400006);
  NOP(8010CD54);
  NOP(8010CD58);
  MFC2(8010CD5C, v0, MAC0);
  NOP(8010CD60);
  LW(8010CD64, t0, 0x10, sp);
  LW(8010CD68, t1, 0x14, sp);
XL_BLOCK(8010CD6C)
  BLEZ(8010CD6C, v0, 8010CD9C, NOP(8010CD70));
XL_BLOCK(8010CD74) // a front face: the screen words, IR0, AVSZ3 and OTZ
  LW(8010CD74, t2, 0x18, sp);
  SWC2(8010CD78, SXY0, 0, a3);
  SWC2(8010CD7C, SXY1, 0, t0);
  SWC2(8010CD80, SXY2, 0, t1);
  SWC2(8010CD84, IR0, 0, t2);
  COP2(8010CD88, AVSZ3, 0x158002D);
  LW(8010CD8C, t0, 0x1C, sp);
  NOP(8010CD90);
  NOP(8010CD94);
  SWC2(8010CD98, OTZ, 0, t0);
XL_BLOCK(8010CD9C) // return the NCLIP value
  JR(8010CD9C, ra, NOP(8010CDA0));
XL_END
