// A branch over the rest of its block where only its slot follows.
// expect: the branch at 0x8010AEF4 goes over nothing: write BEQ
#include "translated/kit/xl_kit.h"

XL_GAME_FN(8010AEF0, 3, (8010AEFC, 2))
XL_BLOCK(8010AEF0)
  SLT(8010AEF0, v1, v0, v1);
  BEQ_OVER(8010AEF4, v1, zero, 8010AEFC, NOP(8010AEF8));
XL_BLOCK(8010AEFC)
  JR(8010AEFC, ra, NOP(8010AF00));
XL_END
