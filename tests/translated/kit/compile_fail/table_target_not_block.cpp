// A jump through a table that names an address starting no block.
// expect: the table target 0x8010AED4 of 0x8010AED0 is no block of this body
#include "translated/kit/xl_kit.h"

XL_GAME_FN(8010AED0, 2, (8010AED8, 2))
XL_BLOCK(8010AED0)
  JR_TABLE(8010AED0, t1, (8010AED8, 8010AED4), NOP(8010AED4));
XL_BLOCK(8010AED8)
  JR(8010AED8, ra, NOP(8010AEDC));
XL_END
