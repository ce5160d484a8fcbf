// A branch into the middle of a block.
// expect: the target 0x8010AEDC lies inside its function but starts no block
#include "translated/kit/xl_kit.h"

XL_GAME_FN(8010AED0, 2, (8010AED8, 3))
XL_BLOCK(8010AED0)
  BEQ(8010AED0, v0, zero, 8010AEDC, NOP(8010AED4));
XL_BLOCK(8010AED8)
  NOP(8010AED8);
  B(8010AEDC, 8010AED8, NOP(8010AEE0));
XL_END
