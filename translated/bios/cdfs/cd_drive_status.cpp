// The drive status: the status request with its issue budget, then the
// wait for its outcome; and the second device registration beside it.
#include "translated/bios/cdfs/guest_bios_cdfs.h"
#include "translated/kit/xl_kit.h"

// Drive status byte, or -1 after a report: 9 status requests at most, then
// the completion or the error event. A -1 handle is an event that never
// comes: it counts as the error.
// A pass of the outcome's poll tests the two events and changes nothing until
// one is ready: its passes are skipped as one.
XL_PURE_WAIT(BFC03058)
XL_BIOS_FN(1FC03000, 4, (BFC03010, 4), (BFC03020, 3), (BFC0302C, 2), (BFC03034, 2), (BFC0303C, 5),
           (BFC03050, 2), (BFC03058, 4), (BFC03068, 2), (BFC03070, 4), (BFC03080, 2), (BFC03088, 1),
           (BFC0308C, 4), (BFC0309C, 2), (BFC030A4, 1), (BFC030A8, 4))
XL_BLOCK(BFC03000)
  ADDIU(BFC03000, sp, sp, -32);
  SW(BFC03004, ra, 24, sp);
  SW(BFC03008, s0, 20, sp);
  LI(BFC0300C, s0, 9);
XL_BLOCK(BFC03010)
  ADDIU(BFC03010, a0, sp, 16);
  LI(BFC03014, t2, 0xA0);
  JALR(BFC03018, ra, t2, LI(BFC0301C, t1, 0x7C));
XL_BLOCK(BFC03020)
  ADDIU(BFC03020, s0, s0, -1);
  BNE(BFC03024, v0, zero, BFC0303C, NOP(BFC03028));
XL_BLOCK(BFC0302C)
  BGTZ(BFC0302C, s0, BFC03010, NOP(BFC03030));
XL_BLOCK(BFC03034)
  B(BFC03034, BFC0308C, LI(BFC03038, a1, 0x1F));
XL_BLOCK(BFC0303C)
  LW(BFC0303C, v1, bios_cd_event_complete, zero);
  LW(BFC03040, a0, bios_cd_event_error, zero);
  ADDIU(BFC03044, v1, v1, 1);
  BEQ(BFC03048, v1, zero, BFC03088, ADDIU(BFC0304C, a0, a0, 1));
XL_BLOCK(BFC03050)
  BEQ(BFC03050, a0, zero, BFC03088, NOP(BFC03054));
XL_BLOCK(BFC03058)
  LW(BFC03058, a0, bios_cd_event_complete, zero);
  LI(BFC0305C, t2, 0xB0);
  JALR(BFC03060, ra, t2, LI(BFC03064, t1, 0x0B));
XL_BLOCK(BFC03068)
  BNE(BFC03068, v0, zero, BFC030A4, NOP(BFC0306C));
XL_BLOCK(BFC03070)
  LW(BFC03070, a0, bios_cd_event_error, zero);
  LI(BFC03074, t2, 0xB0);
  JALR(BFC03078, ra, t2, LI(BFC0307C, t1, 0x0B));
XL_BLOCK(BFC03080)
  BEQ(BFC03080, v0, zero, BFC03058, NOP(BFC03084));
XL_BLOCK(BFC03088)
  LI(BFC03088, a1, 0x20);
XL_BLOCK(BFC0308C)
  LI(BFC0308C, a0, 0x44);
  LI(BFC03090, t2, 0xA0);
  JALR(BFC03094, ra, t2, LI(BFC03098, t1, 0xA1));
XL_BLOCK(BFC0309C)
  B(BFC0309C, BFC030A8, LI(BFC030A0, v0, -1));
XL_BLOCK(BFC030A4)
  LBU(BFC030A4, v0, 16, sp);
XL_BLOCK(BFC030A8)
  LW(BFC030A8, ra, 24, sp);
  LW(BFC030AC, s0, 20, sp);
  JR(BFC030B0, ra, ADDIU(BFC030B4, sp, sp, 32));
XL_END

// Registers the memory-card device record of the image (B0 47h, tail call).
XL_BIOS_FN(1FC030BC, 5)
XL_BLOCK(BFC030BC)
  LUI(BFC030BC, a0, 0xBFC1);
  ADDIU(BFC030C0, a0, a0, (s16)(0xBFC0A020 & 0xFFFF));
  LI(BFC030C4, t2, 0xB0);
  JR(BFC030C8, t2, LI(BFC030CC, t1, 0x47));
XL_END
