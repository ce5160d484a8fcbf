// The event table and its services: the set-up that allocates and publishes
// the blocks, the free-block search, open, enable, disable, close, test and
// the wait that polls until the kernel's delivery marks a block ready.
// Handles are used by their low 16 bits, as the guest kernel uses them.
#include "translated/bios/kernel/guest_bios_kernel.h"
#include "translated/kit/xl_kit.h"

// Set-up: prints the block count, allocates 28 x n bytes (B0 function 00h),
// publishes size then address and frees every block; 0 when the heap has
// no room, with the table left as it was.
XL_BIOS_FN(1FC05578, 7, (BFC05594, 8), (BFC055B4, 3), (BFC055C0, 6), (BFC055D8, 3), (BFC055E4, 4),
           (BFC055F4, 3))
XL_BLOCK(BFC05578)
  ADDIU(BFC05578, sp, sp, -32);
  SW(BFC0557C, a0, 32, sp);
  SW(BFC05580, ra, 28, sp);
  MOVE(BFC05584, a1, a0);
  LUI(BFC05588, a0, 0xBFC1);
  JAL(BFC0558C, BFC04F64, ADDIU(BFC05590, a0, a0, (s16)(bios_text_event_blocks & 0xFFFF)));
XL_BLOCK(BFC05594) // the size, ((n << 3) - n) << 2, kept at sp+16
  LW(BFC05594, a0, 32, sp);
  LI(BFC05598, v0, 0xB0);
  SLL(BFC0559C, v1, a0, 3);
  SUBU(BFC055A0, v1, v1, a0);
  SLL(BFC055A4, a0, v1, 2);
  SW(BFC055A8, a0, 16, sp);
  JALR(BFC055AC, ra, v0, LI(BFC055B0, t1, 0));
XL_BLOCK(BFC055B4)
  LW(BFC055B4, v1, 16, sp);
  BEQ(BFC055B8, v0, zero, BFC055F4, LW(BFC055BC, ra, 28, sp));
XL_BLOCK(BFC055C0) // published: the size first, then the address
  LUI(BFC055C0, t0, 0);
  SW(BFC055C4, v1, bios_systab_event_blocks_size, t0);
  SW(BFC055C8, v0, bios_systab_event_blocks, t0);
  MOVE(BFC055CC, a0, v0);
  ADDU(BFC055D0, a1, v0, v1);
  MOVE(BFC055D4, v0, v1);
XL_BLOCK(BFC055D8) // every block below address + size: status 0
  SLTU(BFC055D8, t0, a0, a1);
  BEQ(BFC055DC, t0, zero, BFC055F4, LW(BFC055E0, ra, 28, sp));
XL_BLOCK(BFC055E4)
  SW(BFC055E4, zero, BIOS_EVENT_STATUS, a0);
  ADDIU(BFC055E8, a0, a0, BIOS_EVENT_BYTES);
  B(BFC055EC, BFC055D8, NOP(BFC055F0));
XL_BLOCK(BFC055F4)
  NOP(BFC055F4);
  JR(BFC055F8, ra, ADDIU(BFC055FC, sp, sp, 32));
XL_END

// Free-block search: the index of the first block whose status is 0, or -1.
XL_BIOS_FN(1FC05600, 6, (BFC05618, 3), (BFC05624, 1), (BFC05628, 2), (BFC05630, 4), (BFC05640, 2))
XL_BLOCK(BFC05600)
  LUI(BFC05600, v1, 0);
  LW(BFC05604, a0, bios_systab_event_blocks, v1);
  LW(BFC05608, a1, bios_systab_event_blocks_size, v1);
  MOVE(BFC0560C, v1, zero);
  ADDU(BFC05610, a1, a0, a1);
  LW(BFC05614, t0, BIOS_EVENT_STATUS, a0);
XL_BLOCK(BFC05618) // past the table: -1
  SLTU(BFC05618, t1, a0, a1);
  BEQ(BFC0561C, t1, zero, BFC05640, LI(BFC05620, v0, -1));
XL_BLOCK(BFC05624)
  MOVE(BFC05624, v0, v1);
XL_BLOCK(BFC05628)
  BEQ(BFC05628, t0, zero, BFC05640, NOP(BFC0562C));
XL_BLOCK(BFC05630)
  ADDIU(BFC05630, v1, v1, 1);
  ADDIU(BFC05634, a0, a0, BIOS_EVENT_BYTES);
  B(BFC05638, BFC05618, LW(BFC0563C, t0, BIOS_EVENT_STATUS, a0));
XL_BLOCK(BFC05640)
  JR(BFC05640, ra, NOP(BFC05644));
XL_END

// Open: the first free block gets status, class, specifier, mode and
// handler, in that order; the handle is 0xF1000000 | index, -1 when none
// is free. The search keeps a2 and a3.
XL_BIOS_FN(1FC05648, 5, (BFC0565C, 4), (BFC0566C, 14), (BFC056A4, 4))
XL_BLOCK(BFC05648)
  ADDIU(BFC05648, sp, sp, -24);
  SW(BFC0564C, ra, 20, sp);
  SW(BFC05650, a0, 24, sp);
  JAL(BFC05654, BFC05600, SW(BFC05658, a1, 28, sp));
XL_BLOCK(BFC0565C)
  LW(BFC0565C, a0, 24, sp);
  LI(BFC05660, v1, -1);
  BEQ(BFC05664, v0, v1, BFC056A4, LW(BFC05668, a1, 28, sp));
XL_BLOCK(BFC0566C)
  LUI(BFC0566C, t0, 0);
  LW(BFC05670, t0, bios_systab_event_blocks, t0);
  SLL(BFC05674, t1, v0, 3);
  SUBU(BFC05678, t1, t1, v0);
  SLL(BFC0567C, t1, t1, 2);
  ADDU(BFC05680, t2, t0, t1);
  LI(BFC05684, t3, BIOS_EVENT_DISABLED);
  SW(BFC05688, t3, BIOS_EVENT_STATUS, t2);
  SW(BFC0568C, a0, BIOS_EVENT_CLASS, t2);
  SW(BFC05690, a1, BIOS_EVENT_SPEC, t2);
  SW(BFC05694, a2, BIOS_EVENT_MODE, t2);
  SW(BFC05698, a3, BIOS_EVENT_HANDLER, t2);
  LUI(BFC0569C, t3, BIOS_EVENT_HANDLE >> 16);
  OR(BFC056A0, v0, v0, t3);
XL_BLOCK(BFC056A4)
  LW(BFC056A4, ra, 20, sp);
  NOP(BFC056A8);
  JR(BFC056AC, ra, ADDIU(BFC056B0, sp, sp, 24));
XL_END

// Enable: a block in use becomes enabled; 1 whatever its status was.
XL_BIOS_FN(1FC056B4, 11, (BFC056E0, 1), (BFC056E4, 2))
XL_BLOCK(BFC056B4)
  ANDI(BFC056B4, a0, a0, 0xFFFF);
  LUI(BFC056B8, v1, 0);
  LW(BFC056BC, v1, bios_systab_event_blocks, v1);
  SLL(BFC056C0, v0, a0, 3);
  SUBU(BFC056C4, v0, v0, a0);
  SLL(BFC056C8, v0, v0, 2);
  ADDU(BFC056CC, v1, v1, v0);
  LW(BFC056D0, v0, BIOS_EVENT_STATUS, v1);
  LI(BFC056D4, a0, BIOS_EVENT_ENABLED);
  BEQ(BFC056D8, v0, zero, BFC056E4, NOP(BFC056DC));
XL_BLOCK(BFC056E0)
  SW(BFC056E0, a0, BIOS_EVENT_STATUS, v1);
XL_BLOCK(BFC056E4)
  JR(BFC056E4, ra, LI(BFC056E8, v0, 1));
XL_END

// Disable: a block in use becomes disabled; 1.
XL_BIOS_FN(1FC056EC, 11, (BFC05718, 1), (BFC0571C, 2))
XL_BLOCK(BFC056EC)
  ANDI(BFC056EC, a0, a0, 0xFFFF);
  LUI(BFC056F0, v1, 0);
  LW(BFC056F4, v1, bios_systab_event_blocks, v1);
  SLL(BFC056F8, v0, a0, 3);
  SUBU(BFC056FC, v0, v0, a0);
  SLL(BFC05700, v0, v0, 2);
  ADDU(BFC05704, v1, v1, v0);
  LW(BFC05708, v0, BIOS_EVENT_STATUS, v1);
  LI(BFC0570C, a0, BIOS_EVENT_DISABLED);
  BEQ(BFC05710, v0, zero, BFC0571C, NOP(BFC05714));
XL_BLOCK(BFC05718)
  SW(BFC05718, a0, BIOS_EVENT_STATUS, v1);
XL_BLOCK(BFC0571C)
  JR(BFC0571C, ra, LI(BFC05720, v0, 1));
XL_END

// Close: the block is free whatever it was; 1.
XL_BIOS_FN(1FC05724, 10)
XL_BLOCK(BFC05724)
  ANDI(BFC05724, a0, a0, 0xFFFF);
  LUI(BFC05728, v1, 0);
  LW(BFC0572C, v1, bios_systab_event_blocks, v1);
  SLL(BFC05730, v0, a0, 3);
  SUBU(BFC05734, v0, v0, a0);
  SLL(BFC05738, v0, v0, 2);
  ADDU(BFC0573C, v1, v1, v0);
  SW(BFC05740, zero, BIOS_EVENT_STATUS, v1);
  JR(BFC05744, ra, LI(BFC05748, v0, 1));
XL_END

// Test: a ready block is taken back to enabled and gives 1; anything else 0.
XL_BIOS_FN(1FC0574C, 11, (BFC05778, 3), (BFC05784, 2))
XL_BLOCK(BFC0574C)
  ANDI(BFC0574C, a0, a0, 0xFFFF);
  LUI(BFC05750, v1, 0);
  LW(BFC05754, v1, bios_systab_event_blocks, v1);
  SLL(BFC05758, v0, a0, 3);
  SUBU(BFC0575C, v0, v0, a0);
  SLL(BFC05760, v0, v0, 2);
  ADDU(BFC05764, v1, v1, v0);
  LW(BFC05768, a0, BIOS_EVENT_STATUS, v1);
  LI(BFC0576C, a1, BIOS_EVENT_READY);
  BNE(BFC05770, a0, a1, BFC05784, MOVE(BFC05774, v0, zero));
XL_BLOCK(BFC05778)
  LI(BFC05778, a0, BIOS_EVENT_ENABLED);
  SW(BFC0577C, a0, BIOS_EVENT_STATUS, v1);
  LI(BFC05780, v0, 1);
XL_BLOCK(BFC05784)
  JR(BFC05784, ra, NOP(BFC05788));
XL_END

// Wait: 1 once the block is ready (taken back to enabled). An enabled block
// is polled, every turn across block edges where the kernel's delivery can
// run; the wait gives 0 as soon as the block is neither enabled nor ready,
// or is enabled in the mode whose delivery calls a handler and never marks
// it ready.
XL_BIOS_FN(1FC0578C, 11, (BFC057B8, 2), (BFC057C0, 4), (BFC057D0, 4), (BFC057E0, 2), (BFC057E8, 2))
XL_BLOCK(BFC0578C)
  ANDI(BFC0578C, a0, a0, 0xFFFF);
  LW(BFC05790, v1, bios_systab_event_blocks, zero);
  SLL(BFC05794, v0, a0, 3);
  SUBU(BFC05798, v0, v0, a0);
  SLL(BFC0579C, v0, v0, 2);
  ADDU(BFC057A0, t0, v1, v0);
  LW(BFC057A4, v1, BIOS_EVENT_STATUS, t0);
  LI(BFC057A8, a0, BIOS_EVENT_READY);
  LI(BFC057AC, a1, BIOS_EVENT_ENABLED);
  BEQ(BFC057B0, v1, a0, BFC057E0, LI(BFC057B4, v0, 1));
XL_BLOCK(BFC057B8) // no longer enabled: 0
  BNE(BFC057B8, v1, a1, BFC057E8, NOP(BFC057BC));
XL_BLOCK(BFC057C0) // delivery never readies a block of the calling mode: 0
  LW(BFC057C0, t1, BIOS_EVENT_MODE, t0);
  LI(BFC057C4, t2, BIOS_EVENT_MODE_CALL);
  BEQ(BFC057C8, t1, t2, BFC057E8, NOP(BFC057CC));
XL_BLOCK(BFC057D0)
  LW(BFC057D0, v1, BIOS_EVENT_STATUS, t0);
  NOP(BFC057D4);
  BNE(BFC057D8, v1, a0, BFC057B8, NOP(BFC057DC));
XL_BLOCK(BFC057E0)
  JR(BFC057E0, ra, SW(BFC057E4, a1, BIOS_EVENT_STATUS, t0));
XL_BLOCK(BFC057E8)
  JR(BFC057E8, ra, MOVE(BFC057EC, v0, zero));
XL_END
