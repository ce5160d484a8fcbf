// The operation the CD-ROM and memory-card device records give to
// initialise, close and remove, which have nothing to do: v0 := 0, return.
#include "generated/bios/bios_code.h"

XL_BIOS_FN(1FC22B80, XL_NO_RESUMES) {
  XL_BIOS_ENTER_LEAF(1FC22B80);
  XL_BIOS_BLOCK(BFC22B80);
  const u32 t = GPR(ra);
  STEP(B(ra));                         // jr ra
  AT(BFC22B84, B(v0)); GPR(v0) = 0;    // delay slot: addu v0, zero, zero
  XL_LEAVE(t);
}

XL_FILE(bios_device_noop)
