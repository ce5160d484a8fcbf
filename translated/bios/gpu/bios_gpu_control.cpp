// The BIOS GPU driver's control side: GP1 writes, the status word, the
// abort that stops channel 2 and resets the GPU, and the ready wait.
#include "translated/bios/gpu/guest_bios_gpu.h"
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(1FC05190, 4)
XL_BLOCK(BFC05190)
  LUI(BFC05190, v0, 0x1F80);
  SW(BFC05194, a0, 0x1814, v0);
  JR(BFC05198, ra, NOP(BFC0519C));
XL_END

XL_BIOS_FN(1FC051A0, 11)
XL_BLOCK(BFC051A0) // channel 2 off, DMA direction off, interrupt taken, commands reset
  LUI(BFC051A0, v0, 0x1F80);
  LI(BFC051A4, v1, 0x401);
  SW(BFC051A8, v1, 0x10A8, v0);
  LUI(BFC051AC, v1, 0x0400);
  SW(BFC051B0, v1, 0x1814, v0);
  LUI(BFC051B4, v1, 0x0200);
  SW(BFC051B8, v1, 0x1814, v0);
  LUI(BFC051BC, v1, 0x0100);
  SW(BFC051C0, v1, 0x1814, v0);
  JR(BFC051C4, ra, NOP(BFC051C8));
XL_END

XL_BIOS_FN(1FC051CC, 8, (BFC051EC, 3))
XL_BLOCK(BFC051CC)
  ADDIU(BFC051CC, sp, sp, -24);
  SW(BFC051D0, ra, 20, sp);
  MOVE(BFC051D4, a1, a0);
  LUI(BFC051D8, v0, 0x1F80);
  LW(BFC051DC, a2, 0x1814, v0);
  LUI(BFC051E0, a0, 0xBFC1);
  JAL(BFC051E4, BFC04F64, ADDIU(BFC051E8, a0, a0, (s16)(bios_gpu_abort_format & 0xFFFF)));
XL_BLOCK(BFC051EC) // then the plain abort answers the caller
  LW(BFC051EC, ra, 20, sp);
  J(BFC051F0, BFC051A0, ADDIU(BFC051F4, sp, sp, 24));
XL_END

XL_BIOS_FN(1FC052E4, 4)
XL_BLOCK(BFC052E4)
  LUI(BFC052E4, v1, 0x1F80);
  LW(BFC052E8, v0, 0x1814, v1);
  JR(BFC052EC, ra, NOP(BFC052F0));
XL_END

// The DMA direction picks the stage: off waits for bit 28 (DMA block ready),
// on waits for channel 2 to go idle and then for bit 26 with no limit. The
// two limited stages share one counter of 0x10000001 polls. The block list
// leaves two idle instructions before the last stage.
XL_BIOS_FN(1FC052F4, 11, (BFC05320, 1), (BFC05324, 5), (BFC05338, 3), (BFC05344, 2), (BFC0534C, 2),
           (BFC05354, 2), (BFC0535C, 1), (BFC05360, 4), (BFC05370, 2), (BFC05378, 3), (BFC05384, 5),
           (BFC05398, 3), (BFC053A4, 5), (BFC053B8, 3))
XL_BLOCK(BFC052F4)
  ADDIU(BFC052F4, sp, sp, -24);
  SW(BFC052F8, ra, 20, sp);
  LUI(BFC052FC, t0, 0x1F80);
  LW(BFC05300, v0, 0x1814, t0);
  LUI(BFC05304, t1, 0x6000);
  LUI(BFC05308, v1, 0x1000);
  AND(BFC0530C, v0, v0, t1);
  ORI(BFC05310, v1, v1, 1);
  LUI(BFC05314, t2, 0x1000);
  BNE(BFC05318, v0, zero, BFC05384, LUI(BFC0531C, t3, 0x0100));
XL_BLOCK(BFC05320) // no direction: wait for bit 28
  LUI(BFC05320, a0, 0xBFC1);
XL_BLOCK(BFC05324)
  LW(BFC05324, v0, 0x1814, t0);
  NOP(BFC05328);
  AND(BFC0532C, v0, v0, t2);
  BNE(BFC05330, v0, zero, BFC05370, NOP(BFC05334));
XL_BLOCK(BFC05338)
  ADDIU(BFC05338, v1, v1, -1);
  BNE(BFC0533C, v1, zero, BFC05324, NOP(BFC05340));
XL_BLOCK(BFC05344)
  B(BFC05344, BFC05354, ADDIU(BFC05348, a0, a0, (s16)(bios_gpu_dma_ready_timeout_text & 0xFFFF)));
XL_BLOCK(BFC0534C)
  LUI(BFC0534C, a0, 0xBFC1);
  ADDIU(BFC05350, a0, a0, (s16)(bios_gpu_channel_idle_timeout_text & 0xFFFF));
XL_BLOCK(BFC05354) // a stage timed out: report, abort, fail
  JAL(BFC05354, BFC051CC, NOP(BFC05358));
XL_BLOCK(BFC0535C)
  LI(BFC0535C, v0, -1);
XL_BLOCK(BFC05360)
  LW(BFC05360, ra, 20, sp);
  NOP(BFC05364);
  JR(BFC05368, ra, ADDIU(BFC0536C, sp, sp, 24));
XL_BLOCK(BFC05370)
  B(BFC05370, BFC05360, MOVE(BFC05374, v0, zero));
XL_BLOCK(BFC05378) // channel 2 busy: count the poll
  ADDIU(BFC05378, v1, v1, -1);
  BEQ(BFC0537C, v1, zero, BFC0534C, NOP(BFC05380));
XL_BLOCK(BFC05384) // a direction: wait for channel 2 to go idle
  LW(BFC05384, v0, 0x10A8, t0);
  NOP(BFC05388);
  AND(BFC0538C, v0, v0, t3);
  BNE(BFC05390, v0, zero, BFC05378, NOP(BFC05394));
XL_BLOCK(BFC05398)
  LUI(BFC05398, t4, 0x0400);
  NOP(BFC0539C);
  NOP(BFC053A0);
XL_BLOCK(BFC053A4) // then for bit 26, for as long as it takes
  LW(BFC053A4, v0, 0x1814, t0);
  NOP(BFC053A8);
  AND(BFC053AC, v0, v0, t4);
  BEQ(BFC053B0, v0, zero, BFC053A4, NOP(BFC053B4));
XL_BLOCK(BFC053B8) // the mask is the direction-off command word
  SW(BFC053B8, t4, 0x1814, t0);
  B(BFC053BC, BFC05360, MOVE(BFC053C0, v0, zero));
XL_END
