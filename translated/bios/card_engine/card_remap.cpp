// The broken-sector remap: a sector that cannot be written moves to the
// first free replacement slot, and the slot's frame records it.
#include "translated/bios/card_engine/guest_bios_card_engine.h"
#include "translated/kit/xl_kit.h"

// Remap: a0 = channel, a1 = the broken sector, a2 = its 128 data bytes. A
// refused data write moves on to the next slot; a started one is waited for.
XL_BIOS_FN(1FC0052C, 22, (BFC00584, 3), (BFC00590, 4), (BFC005A0, 3), (BFC005AC, 2), (BFC005B4, 8),
           (BFC005D4, 2), (BFC005DC, 2), (BFC005E4, 2), (BFC005EC, 4), (BFC005FC, 4), (BFC0060C, 2),
           (BFC00614, 6), (BFC0062C, 2), (BFC00634, 2), (BFC0063C, 10))
XL_BLOCK(BFC0052C)
  ADDIU(BFC0052C, sp, sp, -48);
  SW(BFC00530, ra, 44, sp);
  SW(BFC00534, s0, 16, sp);
  SW(BFC00538, s1, 20, sp);
  SW(BFC0053C, s2, 24, sp);
  SW(BFC00540, s3, 28, sp);
  SW(BFC00544, s4, 32, sp);
  SW(BFC00548, s5, 36, sp);
  SW(BFC0054C, s6, 40, sp);
  MOVE(BFC00550, s0, a0);
  MOVE(BFC00554, s1, a1);
  MOVE(BFC00558, s2, a2);
  SRA(BFC0055C, t0, a0, 31);
  SRL(BFC00560, t0, t0, 28);
  ADDU(BFC00564, t0, a0, t0);
  SRA(BFC00568, t0, t0, 4);
  SLL(BFC0056C, s4, t0, 7);
  ADDIU(BFC00570, s4, s4, bios_card_frame_buffer);
  SLL(BFC00574, t1, t0, 6);
  SLL(BFC00578, t0, t0, 4);
  ADDU(BFC0057C, t0, t1, t0);
  ADDIU(BFC00580, s3, t0, bios_card_broken_sectors);
XL_BLOCK(BFC00584)  // the scan from slot 0
  MOVE(BFC00584, s5, zero);
  MOVE(BFC00588, s6, s3);
  LI(BFC0058C, t1, -1);
XL_BLOCK(BFC00590)  // a free slot holds -1
  LW(BFC00590, t0, 0, s6);
  NOP(BFC00594);
  BEQ(BFC00598, t0, t1, BFC005B4, SLTI(BFC0059C, t2, s5, 19));
XL_BLOCK(BFC005A0)
  ADDIU(BFC005A0, s5, s5, 1);
  BNE(BFC005A4, t2, zero, BFC00590, ADDIU(BFC005A8, s6, s6, 4));
XL_BLOCK(BFC005AC)  // no free slot
  B(BFC005AC, BFC0063C, MOVE(BFC005B0, v0, zero));
XL_BLOCK(BFC005B4)  // claimed while its replacement sector is written
  LI(BFC005B4, t0, -2);
  SW(BFC005B8, t0, 0, s6);
  MOVE(BFC005BC, a0, s0);
  ADDIU(BFC005C0, a1, s5, 36);
  MOVE(BFC005C4, a2, s2);
  LI(BFC005C8, t2, 0xB0);
  JALR(BFC005CC, ra, t2, LI(BFC005D0, t1, 0x4E));
XL_BLOCK(BFC005D4)  // refused: the next free slot
  BEQ(BFC005D4, v0, zero, BFC00584, NOP(BFC005D8));
XL_BLOCK(BFC005DC)
  JAL(BFC005DC, BFC07604, NOP(BFC005E0));
XL_BLOCK(BFC005E4)  // a failed completion: the next free slot
  BEQ(BFC005E4, v0, zero, BFC00584, NOP(BFC005E8));
XL_BLOCK(BFC005EC)  // the slot records the sector, its frame goes to the card
  SW(BFC005EC, s1, 0, s6);
  MOVE(BFC005F0, a0, s4);
  JAL(BFC005F4, BFC06084, LI(BFC005F8, a1, 128));
XL_BLOCK(BFC005FC)
  MOVE(BFC005FC, a0, s4);
  MOVE(BFC00600, a1, s6);
  JAL(BFC00604, BFC085D8, LI(BFC00608, a2, 4));
XL_BLOCK(BFC0060C)
  JAL(BFC0060C, BFC0039C, MOVE(BFC00610, a0, s4));
XL_BLOCK(BFC00614)
  MOVE(BFC00614, a0, s0);
  ADDIU(BFC00618, a1, s5, 16);
  MOVE(BFC0061C, a2, s4);
  LI(BFC00620, t2, 0xB0);
  JALR(BFC00624, ra, t2, LI(BFC00628, t1, 0x4E));
XL_BLOCK(BFC0062C)
  BEQ(BFC0062C, v0, zero, BFC0063C, NOP(BFC00630));
XL_BLOCK(BFC00634)
  JAL(BFC00634, BFC07604, NOP(BFC00638));
XL_BLOCK(BFC0063C)
  LW(BFC0063C, ra, 44, sp);
  LW(BFC00640, s0, 16, sp);
  LW(BFC00644, s1, 20, sp);
  LW(BFC00648, s2, 24, sp);
  LW(BFC0064C, s3, 28, sp);
  LW(BFC00650, s4, 32, sp);
  LW(BFC00654, s5, 36, sp);
  LW(BFC00658, s6, 40, sp);
  JR(BFC0065C, ra, ADDIU(BFC00660, sp, sp, 48));
XL_END
