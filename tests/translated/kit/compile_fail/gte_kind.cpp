// A control register named where a data register goes.
// expect: xl_gd_FLAG
#include "translated/kit/xl_kit.h"

XL_GAME_FN(8010C000, 3)
XL_BLOCK(8010C000)
  MFC2(8010C000, v0, FLAG);
  JR(8010C004, ra, NOP(8010C008));
XL_END
