// The report of an exception code the cause dispatch does not serve (its
// tail call of A0 40h): the current thread's saved cause and pc on the debug
// port, then the BIOS waits for ever, keeping the machine up.
#include "translated/bios/debug_port/guest_bios_debug_port.h"
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(1FC22C94, 9, (BFC22CB8, 2))
XL_BLOCK(BFC22C94)
  ADDIU(BFC22C94, sp, sp, -16); // the formatter's home slots
  LW(BFC22C98, v0, bios_process_blocks_slot, zero);
  LUI(BFC22C9C, a0, bios_unresolved_text >> 16);
  LW(BFC22CA0, v0, 0, v0); // the current thread block
  NOP(BFC22CA4);
  LW(BFC22CA8, a1, bios_unresolved_cause, v0);
  LW(BFC22CAC, a2, bios_unresolved_pc, v0);
  JAL(BFC22CB0, BFC091EC, ADDIU(BFC22CB4, a0, a0, bios_unresolved_text & 0xFFFF));
XL_BLOCK(BFC22CB8) // stay
  B(BFC22CB8, BFC22CB8, NOP(BFC22CBC));
XL_END
