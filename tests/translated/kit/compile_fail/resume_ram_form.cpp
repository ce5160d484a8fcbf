// A kernel resume point written at its RAM address instead of its ROM form.
// expect: resume point 0x00000548 is not written in its uncached ROM form
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(00000540, 2, (00000548, 2))
XL_BLOCK(00000540)
  B(00000540, 00000548, NOP(00000544));
XL_BLOCK(00000548)
  JR(00000548, ra, NOP(0000054C));
XL_END
