// The control: a function the kit accepts.
// expect: compiles
#include "translated/kit/xl_kit.h"

XL_GAME_FN(8010B14C, 3, (8010B154, 1), (8010B158, 3))
XL_BLOCK(8010B14C)
  SLLV(8010B14C, t4, a0, t3);
  J(8010B150, 8010B158, LI(8010B154, t3, 24));
XL_BLOCK(8010B154)
  LI(8010B154, t3, 24);
XL_BLOCK(8010B158)
  SUBU(8010B158, t3, t3, t2);
  JR(8010B15C, ra, SRAV(8010B160, t4, a0, t3));
XL_END
