// A block list with a gap.
// expect: block 0x8010AED8 does not start where the block before it ends
#include "translated/kit/xl_kit.h"

XL_GAME_FN(8010AEC8, 3, (8010AED8, 2))
XL_BLOCK(8010AEC8)
  NOP(8010AEC8);
  NOP(8010AECC);
  NOP(8010AED0);
XL_BLOCK(8010AED8)
  JR(8010AED8, ra, NOP(8010AEDC));
XL_END
