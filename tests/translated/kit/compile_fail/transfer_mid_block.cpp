// A branch that does not end its block.
// expect: the transfer at 0x8010AEF0 is not the last but one instruction of its block
#include "translated/kit/xl_kit.h"

XL_GAME_FN(8010AEF0, 4)
XL_BLOCK(8010AEF0)
  BEQ(8010AEF0, v0, zero, 8010AF00, NOP(8010AEF4));
  JR(8010AEF8, ra, NOP(8010AEFC));
XL_END
