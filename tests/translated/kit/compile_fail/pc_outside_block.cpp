// An instruction written with the pc of another block.
// expect: instruction 0x8010AF00 lies outside its block
#include "translated/kit/xl_kit.h"

XL_GAME_FN(8010AEF0, 2, (8010AEF8, 2))
XL_BLOCK(8010AEF0)
  NOP(8010AEF0);
  NOP(8010AF00);
XL_BLOCK(8010AEF8)
  JR(8010AEF8, ra, NOP(8010AEFC));
XL_END
