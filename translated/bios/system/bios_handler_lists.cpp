// The interrupt-handler list heads: 32 cleared bytes from the kernel heap,
// published at 0x100 (the address) and 0x104 (32). Nothing is published
// when the heap has no room.
#include "translated/bios/kernel/guest_bios_kernel.h"
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(1FC06A38, 6, (BFC06A50, 2), (BFC06A58, 3), (BFC06A64, 6), (BFC06A7C, 4))
XL_BLOCK(BFC06A38)
  ADDIU(BFC06A38, sp, sp, -32);
  SW(BFC06A3C, ra, 28, sp);
  LI(BFC06A40, v0, 0xB0);
  LI(BFC06A44, a0, BIOS_HANDLER_HEADS_BYTES);
  JALR(BFC06A48, ra, v0, LI(BFC06A4C, t1, 0)); // B0 function 00h: allocate
XL_BLOCK(BFC06A50)
  BEQ(BFC06A50, v0, zero, BFC06A7C, MOVE(BFC06A54, a0, v0));
XL_BLOCK(BFC06A58)
  SW(BFC06A58, v0, 16, sp);
  JAL(BFC06A5C, BFC06084, LI(BFC06A60, a1, BIOS_HANDLER_HEADS_BYTES)); // block clear
XL_BLOCK(BFC06A64)
  LW(BFC06A64, a0, 16, sp);
  LUI(BFC06A68, v0, 0);
  ADDIU(BFC06A6C, v0, v0, bios_systab_handler_lists);
  LI(BFC06A70, v1, BIOS_HANDLER_HEADS_BYTES);
  SW(BFC06A74, a0, 0, v0); // 0x100: the heads
  SW(BFC06A78, v1, 4, v0); // 0x104: their size
XL_BLOCK(BFC06A7C)
  LW(BFC06A7C, ra, 28, sp);
  NOP(BFC06A80);
  JR(BFC06A84, ra, ADDIU(BFC06A88, sp, sp, 32));
XL_END
