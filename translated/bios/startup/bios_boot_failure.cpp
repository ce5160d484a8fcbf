// The fatal start-up error's report: names the failure on the debug port and
// then waits for ever, keeping the machine up.
#include "translated/bios/startup/guest_bios_startup.h"
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(1FC22BA0, 6, (BFC22BB8, 2))
XL_BLOCK(BFC22BA0)
  ADDIU(BFC22BA0, sp, sp, -16);
  MOVE(BFC22BA4, a2, a1);
  MOVE(BFC22BA8, a1, a0);
  LUI(BFC22BAC, a0, bios_boot_failure_text >> 16);
  JAL(BFC22BB0, BFC091EC, ADDIU(BFC22BB4, a0, a0, bios_boot_failure_text & 0xFFFF));
XL_BLOCK(BFC22BB8) // stay
  B(BFC22BB8, BFC22BB8, NOP(BFC22BBC));
XL_END
