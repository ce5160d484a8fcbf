// HEADER
#include "translated/bios/pads/guest_bios_pads.h"
#include "translated/kit/xl_kit.h"

// @@00002B14
XL_BIOS_FN(00002B14, 3)
XL_BLOCK(00002B14)
  LI(00002B14, t2, 0xA0);
  // ra is not touched, so the kernel's function returns directly to our caller.
  JR(00002B18, t2, LI(00002B1C, t1, 0x3F));
XL_END

// @@00002B20
XL_BIOS_FN(00002B20, 7, (BFC20B10, 6), (BFC20B28, 2))
XL_BLOCK(00002B20)                     // the busy-wait
  SW(00002B20, a0, 0, sp);
  // The counter lives in the caller's argument slot, so no frame is needed. An argument of 10
  // makes ten turns of the loop below, 0 makes none.
  LW(00002B24, v0, 0, sp);
  LW(00002B28, v1, 0, sp);
  NOP(00002B2C);
  ADDIU(00002B30, v1, v1, -1);
  BEQ(00002B34, v0, zero, 00002B54, SW(00002B38, v1, 0, sp));
XL_BLOCK(00002B3C)
  LW(00002B3C, v0, 0, sp);
  LW(00002B40, v1, 0, sp);
  NOP(00002B44);
  ADDIU(00002B48, v1, v1, -1);
  BNE(00002B4C, v0, zero, 00002B3C, SW(00002B50, v1, 0, sp));
XL_BLOCK(00002B54)
  JR(00002B54, ra, NOP(00002B58));
XL_END
