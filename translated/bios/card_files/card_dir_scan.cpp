// The card directory scan: the first entry at or after an index whose name
// matches a pattern, '?' standing for any one character.
#include "translated/bios/card_engine/guest_bios_card_engine.h"
#include "translated/bios/card_files/guest_bios_card_files.h"
#include "translated/kit/xl_kit.h"

// Directory scan: a0 = channel, a1 = first index, a2 = pattern. Mode 0 (C0
// 1Dh, asked for each entry) takes files in use, any other deleted files.
// A name reads as ending at its 20th character, the pattern too. The index
// of the match, kept in the search index, or -1.
XL_BIOS_FN(1FC01A84, 17, (BFC01AC8, 3), (BFC01AD4, 3), (BFC01AE0, 4), (BFC01AF0, 1), (BFC01AF4, 2),
           (BFC01AFC, 4), (BFC01B0C, 3), (BFC01B18, 5), (BFC01B2C, 2), (BFC01B34, 2), (BFC01B3C, 2),
           (BFC01B44, 2), (BFC01B4C, 2), (BFC01B54, 2), (BFC01B5C, 2), (BFC01B64, 3), (BFC01B70, 3),
           (BFC01B7C, 1), (BFC01B80, 6))
XL_BLOCK(BFC01A84)
  ADDIU(BFC01A84, sp, sp, -32);
  SW(BFC01A88, ra, 28, sp);
  SW(BFC01A8C, s2, 24, sp);
  SW(BFC01A90, s1, 20, sp);
  SW(BFC01A94, s0, 16, sp);
  MOVE(BFC01A98, s2, a2);
  MOVE(BFC01A9C, s0, a1);
  SRA(BFC01AA0, t0, a0, 31);
  SRL(BFC01AA4, t0, t0, 28);
  ADDU(BFC01AA8, t0, a0, t0);
  SRA(BFC01AAC, t0, t0, 4);
  SLL(BFC01AB0, t1, t0, 9);
  SLL(BFC01AB4, t2, t0, 5);
  SUBU(BFC01AB8, t1, t1, t2);
  SLL(BFC01ABC, t2, a1, 5);
  ADDU(BFC01AC0, t1, t1, t2);
  ADDIU(BFC01AC4, s1, t1, bios_card_directory);
XL_BLOCK(BFC01AC8)  // one entry a turn, the mode asked each time
  SLTI(BFC01AC8, t0, s0, 15);
  BEQ(BFC01ACC, t0, zero, BFC01B7C, NOP(BFC01AD0));
XL_BLOCK(BFC01AD4)
  LI(BFC01AD4, t2, 0xC0);
  JALR(BFC01AD8, ra, t2, LI(BFC01ADC, t1, 0x1D));
XL_BLOCK(BFC01AE0)
  LW(BFC01AE0, t0, 0, s1);
  LI(BFC01AE4, t1, 0x51);
  BEQ(BFC01AE8, v0, zero, BFC01AF4, NOP(BFC01AEC));
XL_BLOCK(BFC01AF0)
  LI(BFC01AF0, t1, 0xA1);
XL_BLOCK(BFC01AF4)
  BNE(BFC01AF4, t0, t1, BFC01B64, NOP(BFC01AF8));
XL_BLOCK(BFC01AFC)
  LB(BFC01AFC, t0, 10, s1);
  NOP(BFC01B00);
  BEQ(BFC01B04, t0, zero, BFC01B64, MOVE(BFC01B08, t3, zero));
XL_BLOCK(BFC01B0C)  // one character a turn; the 21st ends both
  SLTI(BFC01B0C, t4, t3, 20);
  BEQ(BFC01B10, t4, zero, BFC01B70, ADDU(BFC01B14, t4, s1, t3));
XL_BLOCK(BFC01B18)
  LB(BFC01B18, t5, 10, t4);
  ADDU(BFC01B1C, t6, s2, t3);
  LB(BFC01B20, t6, 0, t6);
  BNE(BFC01B24, t5, zero, BFC01B44, LI(BFC01B28, t7, 0x3F));
XL_BLOCK(BFC01B2C)
  BEQ(BFC01B2C, t6, zero, BFC01B70, NOP(BFC01B30));
XL_BLOCK(BFC01B34)
  BEQ(BFC01B34, t6, t7, BFC01B70, NOP(BFC01B38));
XL_BLOCK(BFC01B3C)
  B(BFC01B3C, BFC01B64, NOP(BFC01B40));
XL_BLOCK(BFC01B44)  // the pattern must go on, with '?' or the same byte
  BEQ(BFC01B44, t6, zero, BFC01B64, NOP(BFC01B48));
XL_BLOCK(BFC01B4C)
  BEQ(BFC01B4C, t6, t7, BFC01B5C, NOP(BFC01B50));
XL_BLOCK(BFC01B54)
  BNE(BFC01B54, t6, t5, BFC01B64, NOP(BFC01B58));
XL_BLOCK(BFC01B5C)
  B(BFC01B5C, BFC01B0C, ADDIU(BFC01B60, t3, t3, 1));
XL_BLOCK(BFC01B64)
  ADDIU(BFC01B64, s0, s0, 1);
  B(BFC01B68, BFC01AC8, ADDIU(BFC01B6C, s1, s1, 32));
XL_BLOCK(BFC01B70)
  SW(BFC01B70, s0, BiosCardSearchIndex, zero);
  B(BFC01B74, BFC01B80, MOVE(BFC01B78, v0, s0));
XL_BLOCK(BFC01B7C)
  LI(BFC01B7C, v0, -1);
XL_BLOCK(BFC01B80)
  LW(BFC01B80, ra, 28, sp);
  LW(BFC01B84, s2, 24, sp);
  LW(BFC01B88, s1, 20, sp);
  LW(BFC01B8C, s0, 16, sp);
  JR(BFC01B90, ra, ADDIU(BFC01B94, sp, sp, 32));
XL_END
