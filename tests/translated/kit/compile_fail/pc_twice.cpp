// One pc written for two instructions.
// expect: xl_i_8010AEF0
#include "translated/kit/xl_kit.h"

XL_GAME_FN(8010AEF0, 4)
XL_BLOCK(8010AEF0)
  NOP(8010AEF0);
  NOP(8010AEF0);
  JR(8010AEF8, ra, NOP(8010AEFC));
XL_END
