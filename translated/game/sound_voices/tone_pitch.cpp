// The note-start pitch: a key and fine offset against the selected tone's
// base note, from the executable's second pair of ratio tables.
#include "translated/kit/xl_kit.h"

// The pitch of guest_note_key with no fine offset against the copied base.
XL_GAME_FN(8010381C, 9, (80103840, 4))
XL_BLOCK(8010381C)
  ADDIU(8010381C, sp, sp, -24);
  LUI(80103820, v0, 0x801B);
  LB(80103824, a0, -0x5B1E, v0);  // guest_note_key
  LBU(80103828, a2, -0x5B10, v0); // guest_note_base_key
  LBU(8010382C, a3, -0x5B0F, v0); // guest_note_base_fine
  SW(80103830, ra, 16, sp);
  MOVE(80103834, a1, zero);
  JAL(80103838, 801038B8, NOP(8010383C));
XL_BLOCK(80103840)
  LW(80103840, ra, 16, sp);
  ANDI(80103844, v0, v0, 0xFFFF);
  JR(80103848, ra, ADDIU(8010384C, sp, sp, 24));
XL_END

// a0: key, a1: fine offset (16 bits each); the base from the selected tone.
XL_GAME_FN(80103850, 22, (801038A8, 4))
XL_BLOCK(80103850)
  ADDIU(80103850, sp, sp, -24);
  SLL(80103854, a0, a0, 16);
  SRA(80103858, a0, a0, 16);
  SLL(8010385C, a1, a1, 16);
  SRA(80103860, a1, a1, 16);
  LUI(80103864, v0, 0x801B);
  LB(80103868, v0, -0x5B19, v0);  // guest_note_tone_block
  LUI(8010386C, v1, 0x801B);
  LB(80103870, v1, -0x5B14, v1);  // guest_note_tone
  SLL(80103874, v0, v0, 4);
  ADDU(80103878, v0, v0, v1);
  SLL(8010387C, v0, v0, 16);
  SRA(80103880, v0, v0, 11);      // 32 i, i cut to 16 bits
  LUI(80103884, v1, 0x801B);
  LW(80103888, v1, -0x5B28, v1);  // guest_tone_table
  SW(8010388C, ra, 16, sp);
  ADDU(80103890, v0, v1, v0);
  LBU(80103894, a2, 4, v0);
  LBU(80103898, a3, 5, v0);
  NOP(8010389C);
  JAL(801038A0, 801038B8, NOP(801038A4));
XL_BLOCK(801038A8)
  LW(801038A8, ra, 16, sp);
  ANDI(801038AC, v0, v0, 0xFFFF);
  JR(801038B0, ra, ADDIU(801038B4, sp, sp, 24));
XL_END

// a0: note, a1: fine offset, a2/a3: base note and fine bytes; v0 = pitch.
XL_GAME_FN(801038B8, 6, (801038D0, 1), (801038D4, 10), (801038FC, 6), (80103914, 1), (80103918, 2),
           (80103920, 17), (80103964, 2), (8010396C, 17), (801039B0, 2), (801039B8, 6), (801039D0, 3))
XL_BLOCK(801038B8)
  ANDI(801038B8, a3, a3, 0xFF);
  ADDU(801038BC, a3, a3, a1);
  SLL(801038C0, a3, a3, 16);
  SRA(801038C4, v0, a3, 16);      // the fine sum
  BGEZ(801038C8, v0, 801038D4, SRA(801038CC, a1, a3, 16));
XL_BLOCK(801038D0)
  ADDIU(801038D0, v0, v0, 127);
XL_BLOCK(801038D4)
  SRA(801038D4, v0, v0, 7);       // whole semitones carried
  ANDI(801038D8, a2, a2, 0xFF);
  ADDU(801038DC, a0, a0, v0);
  SUBU(801038E0, a0, a0, a2);
  SLL(801038E4, v1, v0, 7);
  SUBU(801038E8, a1, a1, v1);
  SLL(801038EC, a1, a1, 16);
  SRA(801038F0, a1, a1, 16);
  BGEZ(801038F4, a1, 80103920, NOP(801038F8));
XL_BLOCK(801038FC) // a negative fine borrows a semitone
  ADDIU(801038FC, a0, a0, -1);
  ADDIU(80103900, a1, a1, 128);
  MOVE(80103904, v0, a1);
  NOP(80103908);
  BGEZ(8010390C, v0, 80103918, NOP(80103910));
XL_BLOCK(80103914)
  ADDIU(80103914, v0, v0, 127);
XL_BLOCK(80103918)
  SRA(80103918, v0, v0, 7);
  ADDU(8010391C, a0, a0, v0);
XL_BLOCK(80103920)
  SLL(80103920, a0, a0, 16);
  SRA(80103924, a0, a0, 16);
  LI(80103928, v0, 12);
  DIV(8010392C, a0, v0);
  SLL(80103930, a1, a1, 1);
  LUI(80103934, t0, 0x8013);
  ADDU(80103938, t0, t0, a1);
  LHU(8010393C, t0, 0x29D8, t0);  // guest_tone_fine_ratios
  MFLO(80103940, v1);
  SLL(80103944, v0, v1, 1);
  ADDU(80103948, v0, v0, v1);
  SLL(8010394C, v0, v0, 2);
  SUBU(80103950, v0, a0, v0);
  SLL(80103954, v0, v0, 16);
  SRA(80103958, a2, v0, 16);      // the semitone
  BGEZ(8010395C, a2, 8010396C, ADDIU(80103960, a3, v1, -2));
XL_BLOCK(80103964)
  ADDIU(80103964, a2, a2, 12);
  ADDIU(80103968, a3, v1, -3);
XL_BLOCK(8010396C)
  SLL(8010396C, a2, a2, 1);
  LUI(80103970, v0, 0x8013);
  ADDU(80103974, v0, v0, a2);
  LHU(80103978, v0, 0x29C0, v0);  // guest_tone_semitone_ratios
  NOP(8010397C);
  MULT(80103980, v0, t0);
  SLL(80103984, a3, a3, 16);
  SRA(80103988, a3, a3, 16);
  NOP(8010398C);
  NOP(80103990);
  MFLO(80103994, v0);
  NOP(80103998);
  NOP(8010399C);
  SRA(801039A0, v0, v0, 16);
  SLT(801039A4, v1, a3, zero);
  BNE(801039A8, v1, zero, 801039B8, NOP(801039AC));
XL_BLOCK(801039B0) // two octaves up or more
  J(801039B0, 801039D0, ORI(801039B4, v0, zero, 0x3FFF));
XL_BLOCK(801039B8)
  SUBU(801039B8, a3, zero, a3);
  ADDIU(801039BC, v1, a3, -1);
  LI(801039C0, t1, 1);
  SLLV(801039C4, t1, t1, v1);
  ADDU(801039C8, v0, v0, t1);
  SRLV(801039CC, v0, v0, a3);
XL_BLOCK(801039D0)
  ANDI(801039D0, v0, v0, 0xFFFF);
  JR(801039D4, ra, NOP(801039D8));
XL_END
