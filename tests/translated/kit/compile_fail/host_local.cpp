// A host value carried across the fall-through edge 0x8010B154 -> 0x8010B158.
// expect: 't24' was not declared in this scope
#include "translated/kit/xl_kit.h"

XL_GAME_FN(8010B154, 1, (8010B158, 2))
XL_BLOCK(8010B154)
  const u32 t24 = 24;
  LI(8010B154, t3, 24);
XL_BLOCK(8010B158)
  cpu->gpr[11] = t24 - cpu->gpr[10];
  JR(8010B158, ra, NOP(8010B15C));
XL_END
