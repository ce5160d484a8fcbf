// Another one, in another area folder.
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(1FC0A000, 2, (BFC0A008, 2))
XL_BLOCK(BFC0A000)
  B(BFC0A000, BFC0A008, LI(BFC0A004, v0, 2));
XL_BLOCK(BFC0A008)
  JR(BFC0A008, ra, ADDIU(BFC0A00C, v0, v0, 2));
XL_END
