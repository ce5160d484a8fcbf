// Data words after the last block.
// expect: the data words of 0x8010AED0 are followed by no block
#include "translated/kit/xl_kit.h"

XL_GAME_FN(8010AED0, 1, (8010AED4, 2, 1))
XL_BLOCK(8010AED0)
  NOP(8010AED0);
XL_BLOCK(8010AED4)
  JR(8010AED4, ra, NOP(8010AED8));
XL_END
