// A block the declaration does not list (a missing resume point).
// expect: 0x8010AF64 is no block of this body's list
#include "translated/kit/xl_kit.h"

XL_GAME_FN(8010AF5C, 3)
XL_BLOCK(8010AF5C)
  BGEZ(8010AF5C, a0, 8010AF68, NOP(8010AF60));
XL_BLOCK(8010AF64)
  SUBU(8010AF64, a0, zero, a0);
XL_END
