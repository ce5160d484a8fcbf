// The operation the CD-ROM and memory-card device records give to
// initialise, close and remove, which have nothing to do: v0 := 0, return.
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(1FC22B80, 2)
XL_BLOCK(BFC22B80)
  JR(BFC22B80, ra, ADDU(BFC22B84, v0, zero, zero));
XL_END
