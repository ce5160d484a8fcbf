// The instruction-cache flush: with interrupts off and the cache isolated,
// a zero word into every 16-byte line of 0x0000-0x0FFF; the stores reach
// the cache, not RAM. The cache-control word and SR are put back after.
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(1FC057F0, 10, (BFC05818, 10), (BFC05840, 6))
XL_BLOCK(BFC057F0)
  MFC0(BFC057F0, t0, SR);
  MTC0(BFC057F4, zero, SR);
  LUI(BFC057F8, t1, 0xFFFE);
  LUI(BFC057FC, t2, 0x0001);
  ORI(BFC05800, t2, t2, 0xE90C);
  SW(BFC05804, t2, 0x130, t1); // cache control: invalidate
  LUI(BFC05808, t5, 0x0001);
  MTC0(BFC0580C, t5, SR);      // isolate the cache
  MOVE(BFC05810, t3, zero);
  LI(BFC05814, t4, 0xF80);
XL_BLOCK(BFC05818) // eight lines a turn; the bound is compared before the step
  SW(BFC05818, zero, 0, t3);
  SW(BFC0581C, zero, 16, t3);
  SW(BFC05820, zero, 32, t3);
  SW(BFC05824, zero, 48, t3);
  SW(BFC05828, zero, 64, t3);
  SW(BFC0582C, zero, 80, t3);
  SW(BFC05830, zero, 96, t3);
  SW(BFC05834, zero, 112, t3);
  BNE(BFC05838, t3, t4, BFC05818, ADDIU(BFC0583C, t3, t3, 0x80));
XL_BLOCK(BFC05840)
  MTC0(BFC05840, zero, SR);
  ADDIU(BFC05844, t2, t2, 0x7C);
  SW(BFC05848, t2, 0x130, t1); // cache control: 0x0001E988, the normal setting
  MTC0(BFC0584C, t0, SR);
  JR(BFC05850, ra, NOP(BFC05854));
XL_END
