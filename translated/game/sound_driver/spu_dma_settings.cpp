// DMA channel 4's priority in the DPCR and the SPU bus timing for DMA
// writes and reads.
#include "translated/kit/xl_kit.h"

// Channel 4's priority: 3 for a0 nonzero, else 5; its enable bit kept.
XL_GAME_FN(800FFF1C, 8, (800FFF3C, 6), (800FFF54, 5), (800FFF68, 3))
XL_BLOCK(800FFF1C)
  LUI(800FFF1C, v1, 0x8013);
  LW(800FFF20, v1, 0x2330, v1);  // guest_dma_priority_reg
  LUI(800FFF24, a1, 0xFFF8);
  LW(800FFF28, v0, 0, v1);
  ORI(800FFF2C, a1, a1, 0xFFFF);
  AND(800FFF30, v0, v0, a1);
  BEQ(800FFF34, a0, zero, 800FFF54, SW(800FFF38, v0, 0, v1));  // priority 0 first
XL_BLOCK(800FFF3C)
  LUI(800FFF3C, v1, 0x8013);
  LW(800FFF40, v1, 0x2330, v1);
  NOP(800FFF44);
  LW(800FFF48, v0, 0, v1);
  J(800FFF4C, 800FFF68, LUI(800FFF50, a1, 0x0003));
XL_BLOCK(800FFF54)
  LUI(800FFF54, v1, 0x8013);
  LW(800FFF58, v1, 0x2330, v1);
  NOP(800FFF5C);
  LW(800FFF60, v0, 0, v1);
  LUI(800FFF64, a1, 0x0005);
XL_BLOCK(800FFF68)
  OR(800FFF68, v0, v0, a1);
  JR(800FFF6C, ra, SW(800FFF70, v0, 0, v1));
XL_END

// Bus timing for DMA writes: value 0, bit 29 set.
XL_GAME_FN(800FFF74, 10)
XL_BLOCK(800FFF74)
  LUI(800FFF74, v1, 0x8013);
  LW(800FFF78, v1, 0x2334, v1);  // guest_spu_delay_reg
  LUI(800FFF7C, a0, 0xF0FF);
  LW(800FFF80, v0, 0, v1);
  ORI(800FFF84, a0, a0, 0xFFFF);
  AND(800FFF88, v0, v0, a0);
  LUI(800FFF8C, a0, 0x2000);
  OR(800FFF90, v0, v0, a0);
  JR(800FFF94, ra, SW(800FFF98, v0, 0, v1));
XL_END

// Bus timing for DMA reads: value 2, bit 29 set.
XL_GAME_FN(800FFF9C, 10)
XL_BLOCK(800FFF9C)
  LUI(800FFF9C, v1, 0x8013);
  LW(800FFFA0, v1, 0x2334, v1);
  LUI(800FFFA4, a0, 0xF0FF);
  LW(800FFFA8, v0, 0, v1);
  ORI(800FFFAC, a0, a0, 0xFFFF);
  AND(800FFFB0, v0, v0, a0);
  LUI(800FFFB4, a0, 0x2200);
  OR(800FFFB8, v0, v0, a0);
  JR(800FFFBC, ra, SW(800FFFC0, v0, 0, v1));
XL_END
