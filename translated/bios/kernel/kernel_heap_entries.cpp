// The fixed-heap entries, each a jump to the general routine with the heap
// selector in the delay slot, and the two heaps' set-ups.
#include "translated/bios/kernel/guest_bios_kernel.h"
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(00002580, 2)
XL_BLOCK(00002580)
  J(00002580, 00002088, MOVE(00002584, a1, zero)); // heap 0
XL_END

XL_BIOS_FN(00002588, 2)
XL_BLOCK(00002588)
  J(00002588, 000021B0, MOVE(0000258C, a1, zero));
XL_END

XL_BIOS_FN(00002590, 2)
XL_BLOCK(00002590)
  J(00002590, 00002308, MOVE(00002594, a2, zero));
XL_END

XL_BIOS_FN(00002598, 12)
XL_BLOCK(00002598)                     // a0 = start, a1 = bytes
  ADDIU(00002598, v0, a0, 7);
  LI(0000259C, v1, -8);
  AND(000025A0, v0, v0, v1);             // the start, aligned
  SW(000025A4, v0, bios_heap0_head, zero);
  SUBU(000025A8, a0, v0, a0);            // what the alignment took
  SUBU(000025AC, a1, a1, a0);
  ADDIU(000025B0, a1, a1, -1);
  AND(000025B4, a1, a1, v1);             // the block ends inside the region
  LI(000025B8, a0, bios_heap_end);
  SW(000025BC, a0, 0, v0);
  JR(000025C0, ra, SW(000025C4, a1, 4, v0));
XL_END

XL_BIOS_FN(000025C8, 2)
XL_BLOCK(000025C8)
  J(000025C8, 00002088, LI(000025CC, a1, 1)); // heap 1
XL_END

XL_BIOS_FN(000025D0, 2)
XL_BLOCK(000025D0)
  J(000025D0, 000021B0, LI(000025D4, a1, 1));
XL_END

XL_BIOS_FN(000025D8, 2)
XL_BLOCK(000025D8)
  J(000025D8, 00002308, LI(000025DC, a2, 1));
XL_END

XL_BIOS_FN(000025E0, 12)
XL_BLOCK(000025E0)
  ADDIU(000025E0, v0, a0, 7);
  LI(000025E4, v1, -8);
  AND(000025E8, v0, v0, v1);
  SW(000025EC, v0, bios_heap1_head, zero);
  SUBU(000025F0, a0, v0, a0);
  SUBU(000025F4, a1, a1, a0);
  ADDIU(000025F8, a1, a1, -1);
  AND(000025FC, a1, a1, v1);
  LI(00002600, a0, bios_heap_end);
  SW(00002604, a0, 0, v0);
  JR(00002608, ra, SW(0000260C, a1, 4, v0));
XL_END

