// An idle instruction left out of a block.
// expect: the block before 0x8010B160 does not hold as many instructions as its list gives
#include "translated/kit/xl_kit.h"

XL_GAME_FN(8010B150, 4, (8010B160, 2))
XL_BLOCK(8010B150)
  MTC2(8010B150, a0, LZCS);
  NOP(8010B154);
  MFC2(8010B15C, v0, LZCR);
XL_BLOCK(8010B160)
  JR(8010B160, ra, NOP(8010B164));
XL_END
