// An immediate written unsigned where the instruction takes 16 signed bits.
// expect: the immediate of 0xBFC09154 needs 16 signed bits
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(1FC09150, 4)
XL_BLOCK(BFC09150)
  LUI(BFC09150, a0, 0xBFC1);
  ADDIU(BFC09154, a0, a0, 0x9F4C);
  JR(BFC09158, ra, NOP(BFC0915C));
XL_END
