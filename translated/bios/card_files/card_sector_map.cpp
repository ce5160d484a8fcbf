// The sector mapping through a file's chain of blocks and the lookup of a
// broken sector's replacement.
#include "translated/bios/card_engine/guest_bios_card_engine.h"
#include "translated/kit/xl_kit.h"

// Sector mapping: a0 = port, a1 = first entry, a2 = file sector. One link
// per 64 sectors; -1 when the chain ends first, or when a link names no
// entry (only -1 and 0-14 are links).
XL_BIOS_FN(1FC02594, 3, (BFC025A0, 3), (BFC025AC, 6), (BFC025C4, 2), (BFC025CC, 4))
XL_BLOCK(BFC02594)
  SLL(BFC02594, t1, a0, 9);
  SLL(BFC02598, t2, a0, 5);
  SUBU(BFC0259C, t1, t1, t2);
XL_BLOCK(BFC025A0)  // one block a turn while the sector lies beyond it
  SLTI(BFC025A0, t0, a2, 64);
  BNE(BFC025A4, t0, zero, BFC025CC, SLL(BFC025A8, t2, a1, 5));
XL_BLOCK(BFC025AC)
  ADDU(BFC025AC, t2, t1, t2);
  LH(BFC025B0, a1, bios_card_directory + 8, t2);
  ADDIU(BFC025B4, a2, a2, -64);
  SLTIU(BFC025B8, t0, a1, 15);
  BNE(BFC025BC, t0, zero, BFC025A0, NOP(BFC025C0));
XL_BLOCK(BFC025C4)
  JR(BFC025C4, ra, LI(BFC025C8, v0, -1));
XL_BLOCK(BFC025CC)
  SLL(BFC025CC, v0, a1, 6);
  ADDU(BFC025D0, v0, v0, a2);
  JR(BFC025D4, ra, ADDIU(BFC025D8, v0, v0, 64));
XL_END

// Replacement lookup: a0 = port, a1 = sector. 36 + the first slot of the
// port's broken-sector list that holds it, else -1; a1 stays.
XL_BIOS_FN(1FC025EC, 5, (BFC02600, 4), (BFC02610, 4), (BFC02620, 2), (BFC02628, 2))
XL_BLOCK(BFC025EC)
  SLL(BFC025EC, t0, a0, 6);
  SLL(BFC025F0, t1, a0, 4);
  ADDU(BFC025F4, t0, t0, t1);
  ADDIU(BFC025F8, t0, t0, bios_card_broken_sectors);
  MOVE(BFC025FC, v0, zero);
XL_BLOCK(BFC02600)
  LW(BFC02600, t1, 0, t0);
  ADDIU(BFC02604, t0, t0, 4);
  BEQ(BFC02608, t1, a1, BFC02628, NOP(BFC0260C));
XL_BLOCK(BFC02610)
  ADDIU(BFC02610, v0, v0, 1);
  SLTI(BFC02614, t2, v0, 20);
  BNE(BFC02618, t2, zero, BFC02600, NOP(BFC0261C));
XL_BLOCK(BFC02620)
  JR(BFC02620, ra, LI(BFC02624, v0, -1));
XL_BLOCK(BFC02628)
  JR(BFC02628, ra, ADDIU(BFC0262C, v0, v0, 36));
XL_END
