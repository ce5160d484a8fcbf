// A call whose return address starts no block.
// expect: the call at 0x8010AE98 returns to no block of its function
#include "translated/kit/xl_kit.h"

XL_GAME_FN(8010AE98, 4)
XL_BLOCK(8010AE98)
  JAL(8010AE98, 8010AEC8, NOP(8010AE9C));
  JR(8010AEA0, ra, NOP(8010AEA4));
XL_END
