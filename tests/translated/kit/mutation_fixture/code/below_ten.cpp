// The mutation check's second fixture routine, never built: 1 for a value
// below 10, else 0. Its listing is below_ten.s beside the case; of its four
// mistakes the case catches three, and the fixture's equivalence list names
// the bound's step up, which only 10 itself would tell.
#include "translated/kit/xl_kit.h"

XL_GAME_FN(80160020, 2)
XL_BLOCK(80160020)
  JR(80160020, ra, SLTI(80160024, v0, a0, 10));
XL_END
