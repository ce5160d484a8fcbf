// The byte helpers: copy, overlap-safe copy, compare and fill, one byte
// access at a time.
#include "translated/kit/xl_kit.h"

// Byte copy: a2 bytes from a1 to a0 in ascending order, one byte at a time; v0 = a0.
XL_BIOS_FN(1FC085D8, 3, (BFC085E4, 6), (BFC085FC, 2))
XL_BLOCK(BFC085D8)
  MOVE(BFC085D8, v0, a0);
  BEQ(BFC085DC, a2, zero, BFC085FC, MOVE(BFC085E0, a3, zero));
XL_BLOCK(BFC085E4)
  ADDU(BFC085E4, v1, a1, a3);
  LBU(BFC085E8, v1, 0, v1);
  ADDIU(BFC085EC, a3, a3, 1);
  SB(BFC085F0, v1, 0, a0);
  BNE(BFC085F4, a3, a2, BFC085E4, ADDIU(BFC085F8, a0, a0, 1));
XL_BLOCK(BFC085FC)
  JR(BFC085FC, ra, NOP(BFC08600));
XL_END

// Overlap-safe copy: ascending when the destination lies below the source, descending above it, nothing when they are equal.
XL_BIOS_FN(1FC08604, 4, (BFC08614, 2), (BFC0861C, 6), (BFC08634, 2), (BFC0863C, 3), (BFC08648, 2), (BFC08650, 4), (BFC08660, 5))
XL_BLOCK(BFC08604)
  MOVE(BFC08604, v0, a0);
  SLTU(BFC08608, v1, a0, a1);
  BEQ(BFC0860C, v1, zero, BFC0863C, MOVE(BFC08610, a3, zero));
XL_BLOCK(BFC08614)
  BEQ(BFC08614, a2, zero, BFC08634, NOP(BFC08618));
XL_BLOCK(BFC0861C)
  ADDU(BFC0861C, v1, a1, a3);
  LBU(BFC08620, v1, 0, v1);
  ADDIU(BFC08624, a3, a3, 1);
  SB(BFC08628, v1, 0, a0);
  BNE(BFC0862C, a3, a2, BFC0861C, ADDIU(BFC08630, a0, a0, 1));
XL_BLOCK(BFC08634)
  JR(BFC08634, ra, NOP(BFC08638));
XL_BLOCK(BFC0863C)
  SLTU(BFC0863C, v1, a1, a0);
  BEQ(BFC08640, v1, zero, BFC08634, ADDU(BFC08644, a1, a1, a2)); // the same block: nothing to move; the source's end
XL_BLOCK(BFC08648)
  MOVE(BFC08648, a3, a1);
  ADDU(BFC0864C, a0, a0, a2); // the destination's end
XL_BLOCK(BFC08650)
  SUBU(BFC08650, v1, a1, a3); // bytes moved so far
  SLTU(BFC08654, v1, v1, a2);
  BEQ(BFC08658, v1, zero, BFC08634, NOP(BFC0865C));
XL_BLOCK(BFC08660)
  ADDIU(BFC08660, a3, a3, -1);
  LBU(BFC08664, v1, 0, a3);
  ADDIU(BFC08668, a0, a0, -1);
  B(BFC0866C, BFC08650, SB(BFC08670, v1, 0, a0));
XL_END

// Byte compare: -1, 0 or 1 by the first differing byte (unsigned); nothing after it is read.
XL_BIOS_FN(1FC08674, 1, (BFC08678, 2), (BFC08680, 7), (BFC0869C, 2), (BFC086A4, 2), (BFC086AC, 2), (BFC086B4, 2), (BFC086BC, 2))
XL_BLOCK(BFC08674)
  MOVE(BFC08674, a3, zero);
XL_BLOCK(BFC08678)
  BEQ(BFC08678, a3, a2, BFC086BC, ADDU(BFC0867C, v1, a0, a3));
XL_BLOCK(BFC08680)
  LBU(BFC08680, v1, 0, v1);
  ADDU(BFC08684, t0, a1, a3);
  LBU(BFC08688, t0, 0, t0);
  NOP(BFC0868C);
  SLTU(BFC08690, v0, v1, t0);
  BNE(BFC08694, v0, zero, BFC086AC, SLTU(BFC08698, v0, t0, v1));
XL_BLOCK(BFC0869C)
  BNE(BFC0869C, v0, zero, BFC086B4, NOP(BFC086A0));
XL_BLOCK(BFC086A4)
  B(BFC086A4, BFC08678, ADDIU(BFC086A8, a3, a3, 1));
XL_BLOCK(BFC086AC)
  JR(BFC086AC, ra, LI(BFC086B0, v0, -1));
XL_BLOCK(BFC086B4)
  JR(BFC086B4, ra, LI(BFC086B8, v0, 1));
XL_BLOCK(BFC086BC)
  JR(BFC086BC, ra, MOVE(BFC086C0, v0, zero));
XL_END

// Byte fill: the low byte of a1 into a2 bytes from a0; v0 = a0.
XL_BIOS_FN(1FC086C4, 3, (BFC086D0, 2), (BFC086D8, 2), (BFC086E0, 2))
XL_BLOCK(BFC086C4)
  MOVE(BFC086C4, v0, a0);
  ADDU(BFC086C8, a2, a0, a2); // the end
  MOVE(BFC086CC, v1, a0);
XL_BLOCK(BFC086D0)
  BEQ(BFC086D0, v1, a2, BFC086E0, ADDIU(BFC086D4, v1, v1, 1));
XL_BLOCK(BFC086D8)
  B(BFC086D8, BFC086D0, SB(BFC086DC, a1, -1, v1));
XL_BLOCK(BFC086E0)
  JR(BFC086E0, ra, NOP(BFC086E4));
XL_END
