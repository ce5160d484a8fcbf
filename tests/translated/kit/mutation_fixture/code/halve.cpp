// The mutation check's own fixture, never built: half of a positive value,
// -1 for the rest. Its listing is halve.s beside the case; the check makes
// its two mistakes, of which the case catches only the branch's.
#include "translated/kit/xl_kit.h"

XL_GAME_FN(80160000, 2, (80160008, 2), (80160010, 2))
XL_BLOCK(80160000)
  BLEZ(80160000, a0, 80160010, NOP(80160004));
XL_BLOCK(80160008)
  JR(80160008, ra, SRA(8016000C, v0, a0, 1));
XL_BLOCK(80160010)
  JR(80160010, ra, LI(80160014, v0, -1));
XL_END
