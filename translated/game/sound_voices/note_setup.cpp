// The note set-up between the voice choice and the key-on: the voice counts
// as busy, leaves the idle history, and gets its sample start address and
// envelope words staged for the next tick. The release field takes the
// release adjustment, clamped at 31 only from above (a sum negative as 16
// bits is ORed in as it is). And the reset of that adjustment.
#include "translated/kit/xl_kit.h"

// No arguments: the voice is guest_note_voice.
XL_GAME_FN(801028BC, 20, (8010290C, 10), (80102934, 7), (80102950, 12), (80102980, 11), (801029AC, 42), (80102A54, 1),
           (80102A58, 13))
XL_BLOCK(801028BC)
  LUI(801028BC, v0, 0x801B);
  LHU(801028C0, v0, -0x5B08, v0);  // guest_note_voice, unsigned
  LUI(801028C4, a3, 0x801B);
  LH(801028C8, a3, -0x5B08, a3);   // and signed
  SLL(801028CC, v0, v0, 3);
  SLL(801028D0, v0, v0, 16);
  SRA(801028D4, t0, v0, 15);       // the shadow block: 16 v
  SLL(801028D8, a0, a3, 3);
  SUBU(801028DC, a0, a0, a3);
  SLL(801028E0, a0, a0, 2);
  SUBU(801028E4, a0, a0, a3);
  SLL(801028E8, a0, a0, 1);
  ORI(801028EC, v0, zero, 0x7FFF);
  LUI(801028F0, at, 0x801B);
  ADDU(801028F4, at, at, a0);
  SH(801028F8, v0, -0x6312, at);   // envelope_level: busy until the next tick reads it
  MOVE(801028FC, a1, zero);
  LI(80102900, a3, 1);
  LUI(80102904, a0, 0x801B);
  ADDIU(80102908, a2, a0, -0x5C60); // guest_idle_ring
XL_BLOCK(8010290C) // the voice leaves all 16 idle words
  LH(8010290C, v0, -0x5B08, a0);
  LW(80102910, v1, 0, a2);
  SLLV(80102914, v0, a3, v0);
  NOR(80102918, v0, zero, v0);
  AND(8010291C, v1, v1, v0);
  SW(80102920, v1, 0, a2);
  ADDIU(80102924, a1, a1, 1);
  SLTI(80102928, v0, a1, 16);
  BNE(8010292C, v0, zero, 8010290C, ADDIU(80102930, a2, a2, 4));
XL_BLOCK(80102934) // sample n: entry (n - 1) / 2, +12 when odd, +14 when even
  LUI(80102934, v0, 0x801B);
  LH(80102938, v1, -0x5B0A, v0);   // guest_note_sample
  LUI(8010293C, v0, 0x801B);
  LW(80102940, a0, -0x5B34, v0);   // guest_program_table
  ANDI(80102944, v0, v1, 1);
  BEQ(80102948, v0, zero, 80102980, NOP(8010294C));
XL_BLOCK(80102950)
  LUI(80102950, v0, 0x801B);
  LH(80102954, v0, -0x5B0A, v0);
  NOP(80102958);
  ADDIU(8010295C, v0, v0, -1);
  SRL(80102960, v1, v0, 31);
  ADDU(80102964, v0, v0, v1);
  SRA(80102968, v0, v0, 1);
  SLL(8010296C, v0, v0, 4);
  ADDU(80102970, v0, a0, v0);
  LHU(80102974, v0, 12, v0);
  J(80102978, 801029AC, LUI(8010297C, at, 0x801B));
XL_BLOCK(80102980)
  LUI(80102980, v0, 0x801B);
  LH(80102984, v0, -0x5B0A, v0);
  NOP(80102988);
  ADDIU(8010298C, v0, v0, -1);
  SRL(80102990, v1, v0, 31);
  ADDU(80102994, v0, v0, v1);
  SRA(80102998, v0, v0, 1);
  SLL(8010299C, v0, v0, 4);
  ADDU(801029A0, v0, a0, v0);
  LHU(801029A4, v0, 14, v0);
  LUI(801029A8, at, 0x801B);
XL_BLOCK(801029AC)
  ADDU(801029AC, at, at, t0);
  SH(801029B0, v0, -0x5DE2, at);   // start_address
  LUI(801029B4, v0, 0x801B);
  LH(801029B8, v0, -0x5B08, v0);
  NOP(801029BC);
  LUI(801029C0, at, 0x801B);
  ADDU(801029C4, at, at, v0);
  LBU(801029C8, v1, -0x5E08, at);  // guest_voice_dirty_flags
  NOP(801029CC);
  ORI(801029D0, v1, v1, 0x8);
  LUI(801029D4, at, 0x801B);
  ADDU(801029D8, at, at, v0);
  SB(801029DC, v1, -0x5E08, at);
  LUI(801029E0, v0, 0x801B);
  LBU(801029E4, v0, -0x5B19, v0);  // guest_note_tone_block
  LUI(801029E8, v1, 0x801B);
  LBU(801029EC, v1, -0x5B14, v1);  // guest_note_tone
  SLL(801029F0, v0, v0, 24);
  SRA(801029F4, v0, v0, 24);
  SLL(801029F8, v1, v1, 24);
  SRA(801029FC, v1, v1, 24);
  SLL(80102A00, v0, v0, 4);
  ADDU(80102A04, v0, v0, v1);
  LUI(80102A08, v1, 0x801B);
  LW(80102A0C, v1, -0x5B28, v1);   // guest_tone_table
  SLL(80102A10, v0, v0, 5);
  ADDU(80102A14, a0, v1, v0);
  LHU(80102A18, v0, 16, a0);
  LUI(80102A1C, at, 0x801B);
  ADDU(80102A20, at, at, t0);
  SH(80102A24, v0, -0x5DE0, at);   // envelope_1
  LHU(80102A28, a1, 18, a0);
  LUI(80102A2C, v0, 0x801B);
  LHU(80102A30, v0, -0x5B80, v0);  // guest_release_adjust
  ANDI(80102A34, v1, a1, 0x1F);
  ADDU(80102A38, v1, v1, v0);
  SLL(80102A3C, v0, v1, 16);
  SRA(80102A40, v0, v0, 16);
  SLTI(80102A44, v0, v0, 32);
  ANDI(80102A48, a1, a1, 0xFFE0);
  BNE(80102A4C, v0, zero, 80102A58, NOP(80102A50));
XL_BLOCK(80102A54)
  LI(80102A54, v1, 31);
XL_BLOCK(80102A58)
  OR(80102A58, v0, a1, v1);
  LUI(80102A5C, at, 0x801B);
  ADDU(80102A60, at, at, t0);
  SH(80102A64, v0, -0x5DDE, at);   // envelope_2
  LUI(80102A68, v0, 0x801B);
  LH(80102A6C, v0, -0x5B08, v0);
  LUI(80102A70, at, 0x801B);
  ADDU(80102A74, at, at, v0);
  LBU(80102A78, v1, -0x5E08, at);
  NOP(80102A7C);
  ORI(80102A80, v1, v1, 0x30);
  JR(80102A84, ra, SB(80102A88, v1, -0x5E08, at));
XL_END

// No arguments: guest_release_adjust = 0.
XL_GAME_FN(80102A8C, 3)
XL_BLOCK(80102A8C)
  LUI(80102A8C, at, 0x801B);
  JR(80102A90, ra, SH(80102A94, zero, -0x5B80, at));
XL_END
