// The quad transform helpers: the re-transform of a quad with its back-face
// value, and the store of its four screen depths. Leaf routines without a
// frame.
#include "translated/kit/xl_kit.h"

// The four screen depths the last transform left, SZ0-SZ3, to the words at
// a0-a3.
XL_GAME_FN(8010D44C, 6)
XL_BLOCK(8010D44C)
  SWC2(8010D44C, SZ0, 0, a0);
  SWC2(8010D450, SZ1, 0, a1);
  SWC2(8010D454, SZ2, 0, a2);
  SWC2(8010D458, SZ3, 0, a3);
  JR(8010D45C, ra, NOP(8010D460));
XL_END

// A quad to the screen: RTPT of corners 0-2, the RTPT flags to the flag word,
// NCLIP; only a front-facing quad gets its screen words, the RTPS of corner 3,
// IR0, both flag words ORed and AVSZ4. Every output address is a stack
// argument of the caller, read relative to its sp.
XL_GAME_FN(8010D46C, 20, (8010D4BC, 2), (8010D4C4, 20), (8010D514, 2))
XL_BLOCK(8010D46C)
  LWC2(8010D46C, VXY0, 0, a0);
  LWC2(8010D470, VZ0, 4, a0);
  LWC2(8010D474, VXY1, 0, a1);
  LWC2(8010D478, VZ1, 4, a1);
  LWC2(8010D47C, VXY2, 0, a2);
  LWC2(8010D480, VZ2, 4, a2);
  NOP(8010D484);
  NOP(8010D488);
  COP2(8010D48C, RTPT, 0x280030);
  LW(8010D490, t0, 40, sp);
  CFC2(8010D494, v1, FLAG);
  NOP(8010D498);
  SW(8010D49C, v1, 0, t0);
  COP2(8010D4A0, NCLIP, 0x1400006);
  LW(8010D4A4, t0, 16, sp);
  LW(8010D4A8, t1, 20, sp);
  LW(8010D4AC, t2, 24, sp);
  LW(8010D4B0, t3, 28, sp);
  MFC2(8010D4B4, v0, MAC0);
  NOP(8010D4B8);
XL_BLOCK(8010D4BC)
  BLEZ(8010D4BC, v0, 8010D514, NOP(8010D4C0));
XL_BLOCK(8010D4C4) // front-facing: corners 0-2 on screen, then corner 3
  SWC2(8010D4C4, SXY0, 0, t0);
  SWC2(8010D4C8, SXY1, 0, t1);
  SWC2(8010D4CC, SXY2, 0, t2);
  LWC2(8010D4D0, VXY0, 0, a3);
  LWC2(8010D4D4, VZ0, 4, a3);
  NOP(8010D4D8);
  NOP(8010D4DC);
  COP2(8010D4E0, RTPS, 0x180001);
  LW(8010D4E4, t1, 32, sp);
  LW(8010D4E8, t2, 40, sp);
  SWC2(8010D4EC, SXY2, 0, t3);
  CFC2(8010D4F0, t3, FLAG);
  SWC2(8010D4F4, IR0, 0, t1);
  OR(8010D4F8, t3, v1, t3);
  SW(8010D4FC, t3, 0, t2);
  COP2(8010D500, AVSZ4, 0x168002E);
  LW(8010D504, t0, 36, sp);
  MFC2(8010D508, t1, OTZ);
  NOP(8010D50C);
  SW(8010D510, t1, 0, t0);
XL_BLOCK(8010D514)
  JR(8010D514, ra, NOP(8010D518));
XL_END
