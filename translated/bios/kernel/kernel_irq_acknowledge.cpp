// The acknowledge table of the interrupt-source dispatch: its reset, which
// also puts the dispatch's record on a list, and the setter of one word.
#include "translated/bios/kernel/guest_bios_kernel.h"
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(00001CA0, 3, (BFC1FC80, 4), (BFC1FC90, 3))
XL_BLOCK(00001CA0)                     // a0 = the list for 0x462C
  LUI(00001CA0, v0, 0);
  ADDIU(00001CA4, v0, v0, bios_irq_ack_table);
  ADDIU(00001CA8, v1, v0, 44);
XL_BLOCK(00001CAC)                     // one byte a turn
  SB(00001CAC, zero, 0, v0);
  ADDIU(00001CB0, v0, v0, 1);
  BNE(00001CB4, v0, v1, 00001CAC, NOP(00001CB8));
XL_BLOCK(00001CBC)
  LUI(00001CBC, a1, 0);
  J(00001CC0, 00001EB8, ADDIU(00001CC4, a1, a1, bios_irq_record)); // the add routine answers
XL_END

XL_BIOS_FN(00001CC8, 6)
XL_BLOCK(00001CC8)                     // a0 = I_STAT bit, a1 = word
  SLL(00001CC8, a0, a0, 2);
  LUI(00001CCC, v0, 0);
  ADDIU(00001CD0, v0, v0, bios_irq_ack_table);
  ADDU(00001CD4, a0, v0, a0);
  JR(00001CD8, ra, SW(00001CDC, a1, 0, a0));
XL_END

