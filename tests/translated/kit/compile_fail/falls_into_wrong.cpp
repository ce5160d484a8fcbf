// Running on into a function that does not start where this one ends.
// expect: 0x8010B27C does not start where this function ends
#include "translated/kit/xl_kit.h"

XL_GAME_FN(8010B26C, 3)
XL_BLOCK(8010B26C)
  LH(8010B26C, t0, 0, a0);
  LH(8010B270, t1, 2, a0);
  LH(8010B274, t2, 4, a0);
  XL_FALLS_INTO(8010B27C);
XL_END
