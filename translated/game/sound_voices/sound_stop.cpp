// Stopping a voice (its key-off, staged for the next tick) and the bend
// entry, which selects the bank and bends a voice that carries it.
#include "translated/kit/xl_kit.h"

// a0 voice.
XL_GAME_FN(80102524, 7, (80102540, 2), (80102548, 6), (80102560, 3), (8010256C, 4), (8010257C, 3), (80102588, 4))
XL_BLOCK(80102524)
  ADDIU(80102524, sp, sp, -24);
  SW(80102528, ra, 16, sp);
  LUI(8010252C, v1, 0x801B);
  LW(80102530, v1, -0x6BC4, v1); // guest_sound_lock
  LI(80102534, v0, 1);
  BNE(80102538, v1, v0, 80102548, ANDI(8010253C, a0, a0, 0xFFFF));
XL_BLOCK(80102540) // held: -1, nothing written
  J(80102540, 80102588, LI(80102544, v0, -1));
XL_BLOCK(80102548)
  LUI(80102548, at, 0x801B);
  SW(8010254C, v0, -0x6BC4, at);
  SLTIU(80102550, v0, a0, 24);
  NOP(80102554);
  BNE(80102558, v0, zero, 8010256C, NOP(8010255C));
XL_BLOCK(80102560) // no such voice: free the lock, -1
  SW(80102560, zero, -0x6BC4, at);
  J(80102564, 80102588, LI(80102568, v0, -1));
XL_BLOCK(8010256C)
  LUI(8010256C, at, 0x801B);
  SH(80102570, a0, -0x5B08, at); // guest_note_voice
  JAL(80102574, 80103FEC, MOVE(80102578, a0, zero));
XL_BLOCK(8010257C)
  LUI(8010257C, at, 0x801B);
  SW(80102580, zero, -0x6BC4, at);
  MOVE(80102584, v0, zero);
XL_BLOCK(80102588)
  LW(80102588, ra, 16, sp);
  NOP(8010258C);
  JR(80102590, ra, ADDIU(80102594, sp, sp, 24));
XL_END

// a0 voice, a1 bank, a2 program; stack: the bend (64 bends nothing).
XL_GAME_FN(8010259C, 15, (801025D8, 10), (80102600, 3), (8010260C, 1), (80102610, 7))
XL_BLOCK(8010259C)
  ADDIU(8010259C, sp, sp, -48);
  SW(801025A0, s0, 24, sp);
  SW(801025A4, s1, 28, sp);
  SW(801025A8, s2, 32, sp);
  SW(801025AC, s3, 36, sp);
  SW(801025B0, ra, 40, sp);
  SLL(801025B4, s0, a0, 16);
  MOVE(801025B8, s1, a1);
  MOVE(801025BC, s2, a2);
  LHU(801025C0, s3, 64, sp);
  SLL(801025C4, a0, a1, 16);
  SRA(801025C8, a0, a0, 16);
  SLL(801025CC, a1, a2, 16);
  JAL(801025D0, 80104F9C, SRA(801025D4, a1, a1, 16));
XL_BLOCK(801025D8) // the selection's result is not looked at
  LI(801025D8, a1, 33);
  LUI(801025DC, at, 0x801B);
  SH(801025E0, a1, -0x5B0C, at); // guest_note_source
  SW(801025E4, s3, 16, sp);
  SRA(801025E8, a0, s0, 16);
  SLL(801025EC, a2, s1, 16);
  SRA(801025F0, a2, a2, 16);
  SLL(801025F4, a3, s2, 16);
  JAL(801025F8, 8010458C, SRA(801025FC, a3, a3, 16));
XL_BLOCK(80102600)
  ANDI(80102600, v0, v0, 0xFFFF);
  BNE(80102604, v0, zero, 80102610, MOVE(80102608, v0, zero));
XL_BLOCK(8010260C) // no match
  LI(8010260C, v0, -1);
XL_BLOCK(80102610)
  LW(80102610, ra, 40, sp);
  LW(80102614, s3, 36, sp);
  LW(80102618, s2, 32, sp);
  LW(8010261C, s1, 28, sp);
  LW(80102620, s0, 24, sp);
  JR(80102624, ra, ADDIU(80102628, sp, sp, 48));
XL_END
