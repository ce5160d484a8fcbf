// A GTE command field that is not the command it is named.
// expect: the command field of 0x8010C000 is not a RTPS
#include "translated/kit/xl_kit.h"

XL_GAME_FN(8010C000, 3)
XL_BLOCK(8010C000)
  COP2(8010C000, RTPS, 0x1400006);
  JR(8010C004, ra, NOP(8010C008));
XL_END
