// A branch over part of its block that stops short of the block's end.
// expect: the branch at 0x8010AEF4 does not go to the end of its block
#include "translated/kit/xl_kit.h"

XL_GAME_FN(8010AEF0, 7)
XL_BLOCK(8010AEF0)
  SLT(8010AEF0, v1, v0, v1);
  BEQ_OVER(8010AEF4, v1, zero, 8010AF00, NOP(8010AEF8));
  SB(8010AEFC, zero, 0, a3);
  NOP(8010AF00);
  JR(8010AF04, ra, NOP(8010AF08));
XL_END
