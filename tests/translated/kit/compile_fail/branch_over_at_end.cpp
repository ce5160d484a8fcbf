// A branch over the rest of the last block: not taken, it runs off the end.
// expect: the last block runs off the end of its function
#include "translated/kit/xl_kit.h"

XL_GAME_FN(80121F70, 1, (80121F74, 3))
XL_BLOCK(80121F70)
  LI(80121F70, v1, 1);
XL_BLOCK(80121F74)
  BEQ_OVER(80121F74, v1, zero, 80121F80, ADDU(80121F78, a3, a3, v0));
  SB(80121F7C, zero, 0, a3);
XL_END
