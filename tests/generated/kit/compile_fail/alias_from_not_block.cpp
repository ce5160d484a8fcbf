// An alias body declared to start past the first extra entry point.
// expect: the alias body of 0x8010AED0 starts at no block before its first entry point
#include "generated/kit/xl_kit.h"

XL_GAME_SWITCH_FN_FROM(8010AED0, 8010AEE0, (8010AED8), 2, (8010AED8, 2), (8010AEE0, 2))
XL_BLOCK(8010AED0)
  JR(8010AED0, a0, NOP(8010AED4));
XL_END
XL_ALIAS_BODY(8010AED0)
XL_BLOCK(8010AED8)
  B(8010AED8, 8010AEE0, NOP(8010AEDC));
XL_BLOCK(8010AEE0)
  JR(8010AEE0, ra, NOP(8010AEE4));
XL_END
