// The verifiers of the driver's two handler records. The SIO0 one declines
// the interrupt while the fast data path owns the data phase; neither
// acknowledges anything.
#include "translated/bios/pads/guest_bios_pads.h"
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(000036D8, 6, (BFC216C4, 5), (BFC216D8, 4), (BFC216E8, 2))
XL_BLOCK(000036D8)
  LUI(000036D8, v1, 0xBF80);
  LW(000036DC, v0, (s16)(bios_irq_mask & 0xFFFF), v1);
  NOP(000036E0);
  ANDI(000036E4, v0, v0, 0x80);
  BEQ(000036E8, v0, zero, 00003714, NOP(000036EC));
XL_BLOCK(000036F0)
  LW(000036F0, v0, (s16)(bios_irq_status & 0xFFFF), v1);
  NOP(000036F4);
  ANDI(000036F8, v0, v0, 0x80);
  BEQ(000036FC, v0, zero, 00003714, NOP(00003700));
XL_BLOCK(00003704)
  LUI(00003704, v0, 0);
  LW(00003708, v0, bios_card_data_flag, v0);
  NOP(0000370C);
  SLTIU(00003710, v0, v0, 1);
XL_BLOCK(00003714)
  JR(00003714, ra, NOP(00003718));
XL_END

XL_BIOS_FN(0000371C, 6, (BFC21708, 3), (BFC21714, 2))
XL_BLOCK(0000371C)
  LUI(0000371C, v1, 0xBF80);
  LW(00003720, v0, (s16)(bios_irq_mask & 0xFFFF), v1);
  NOP(00003724);
  ANDI(00003728, v0, v0, 1);
  BEQ(0000372C, v0, zero, 00003740, NOP(00003730));
XL_BLOCK(00003734)
  LW(00003734, v0, (s16)(bios_irq_status & 0xFFFF), v1);
  NOP(00003738);
  ANDI(0000373C, v0, v0, 1);
XL_BLOCK(00003740)
  JR(00003740, ra, NOP(00003744));
XL_END
