// The voice allocator: the first free voice, else the least important busy
// one not above the new priority (then the lower level, the larger age, the
// lower number). A chosen voice ages every unreserved one and is stamped
// with the new priority. The age tie-break reads the candidate's age signed
// against a best age kept unsigned, as the game's library does.
#include "translated/kit/xl_kit.h"

// No arguments; v0 = the voice, or the voice count when none can be had.
XL_GAME_FN(8010262C, 13, (80102660, 5), (80102674, 4), (80102684, 10), (801026AC, 6), (801026C4, 2), (801026CC, 15),
           (80102708, 10), (80102730, 2), (80102738, 8), (80102758, 5), (8010276C, 2), (80102774, 9), (80102798, 1),
           (8010279C, 1), (801027A0, 5), (801027B4, 4), (801027C4, 2), (801027CC, 2), (801027D4, 6), (801027EC, 2),
           (801027F4, 5), (80102808, 4), (80102818, 12), (80102848, 5), (8010285C, 22), (801028B4, 2))
XL_BLOCK(8010262C)
  LUI(8010262C, v0, 0x801B);
  LBU(80102630, v1, -0x5B11, v0); // guest_note_priority
  LI(80102634, t3, 99);            // result: none yet
  LI(80102638, t2, 99);            // best candidate
  SLL(8010263C, v1, v1, 24);
  SRA(80102640, v1, v1, 24);
  MOVE(80102644, t1, v1);          // running minimum priority
  LUI(80102648, v0, 0x801B);
  LB(8010264C, t8, -0x5B24, v0);   // guest_voice_count: the scan's bound
  MOVE(80102650, t6, zero);        // candidates
  NOP(80102654);
  BLEZ(80102658, t8, 801027B4, MOVE(8010265C, a3, zero));
XL_BLOCK(80102660)
  LUI(80102660, v0, 0x8013);
  LW(80102664, t7, 0x2380, v0);    // guest_reserved_voice_mask
  LI(80102668, t0, 1);
  ORI(8010266C, t4, zero, 0xFFFF); // best level
  MOVE(80102670, t5, zero);        // best age
XL_BLOCK(80102674) // the scan: reserved voices are skipped
  SLLV(80102674, v0, t0, a3);
  AND(80102678, v0, t7, v0);
  BNE(8010267C, v0, zero, 801027A0, SLL(80102680, a0, a3, 3));
XL_BLOCK(80102684)
  SUBU(80102684, a0, a0, a3);
  SLL(80102688, a0, a0, 2);
  SUBU(8010268C, a0, a0, a3);
  SLL(80102690, a0, a0, 1);
  LUI(80102694, at, 0x801B);
  ADDU(80102698, at, at, a0);
  LBU(8010269C, v0, -0x62FB, at);  // status
  NOP(801026A0);
  BNE(801026A4, v0, zero, 801026CC, NOP(801026A8));
XL_BLOCK(801026AC)
  LUI(801026AC, at, 0x801B);
  ADDU(801026B0, at, at, a0);
  LHU(801026B4, v0, -0x6312, at);  // envelope_level
  NOP(801026B8);
  BNE(801026BC, v0, zero, 801026CC, NOP(801026C0));
XL_BLOCK(801026C4) // free: the first one wins
  J(801026C4, 801027B4, MOVE(801026C8, t3, a3));
XL_BLOCK(801026CC) // busy: a lower priority than the minimum?
  SLL(801026CC, a0, a3, 3);
  SUBU(801026D0, a0, a0, a3);
  SLL(801026D4, a0, a0, 2);
  SUBU(801026D8, a0, a0, a3);
  SLL(801026DC, a0, a0, 1);
  LUI(801026E0, at, 0x801B);
  ADDU(801026E4, at, at, a0);
  LHU(801026E8, v1, -0x62FE, at);  // priority
  NOP(801026EC);
  SLL(801026F0, v1, v1, 16);
  SRA(801026F4, v1, v1, 16);
  ANDI(801026F8, a1, t1, 0xFFFF);
  SLT(801026FC, v0, v1, a1);
  BEQ(80102700, v0, zero, 80102730, NOP(80102704));
XL_BLOCK(80102708) // the new best
  MOVE(80102708, t2, a3);
  LUI(8010270C, at, 0x801B);
  ADDU(80102710, at, at, a0);
  LHU(80102714, t1, -0x62FE, at);
  LUI(80102718, at, 0x801B);
  ADDU(8010271C, at, at, a0);
  LHU(80102720, t4, -0x6312, at);
  LHU(80102724, t5, -0x6316, at);  // age
  J(80102728, 801027A0, LI(8010272C, t6, 1));
XL_BLOCK(80102730)
  BNE(80102730, v1, a1, 801027A0, NOP(80102734));
XL_BLOCK(80102738) // equal priority: the lower level
  ADDIU(80102738, t6, t6, 1);
  LUI(8010273C, at, 0x801B);
  ADDU(80102740, at, at, a0);
  LHU(80102744, a1, -0x6312, at);
  ANDI(80102748, v0, t4, 0xFFFF);
  SLTU(8010274C, v1, a1, v0);
  BEQ(80102750, v1, zero, 8010276C, NOP(80102754));
XL_BLOCK(80102758)
  MOVE(80102758, t4, a1);
  LUI(8010275C, at, 0x801B);
  ADDU(80102760, at, at, a0);
  J(80102764, 8010279C, LHU(80102768, t5, -0x6316, at));
XL_BLOCK(8010276C)
  BNE(8010276C, a1, v0, 801027A0, NOP(80102770));
XL_BLOCK(80102774) // equal level: the larger age, read signed
  LUI(80102774, at, 0x801B);
  ADDU(80102778, at, at, a0);
  LHU(8010277C, v1, -0x6316, at);
  NOP(80102780);
  SLL(80102784, v1, v1, 16);
  SRA(80102788, v1, v1, 16);
  SLT(8010278C, v0, t5, v1);
  BEQ(80102790, v0, zero, 801027A0, NOP(80102794));
XL_BLOCK(80102798)
  ANDI(80102798, t5, v1, 0xFFFF);
XL_BLOCK(8010279C)
  MOVE(8010279C, t2, a3);
XL_BLOCK(801027A0)
  ADDIU(801027A0, a3, a3, 1);
  ANDI(801027A4, a3, a3, 0xFF);
  SLT(801027A8, v0, a3, t8);
  BNE(801027AC, v0, zero, 80102674, NOP(801027B0));
XL_BLOCK(801027B4) // end of the scan
  ANDI(801027B4, t3, t3, 0xFF);
  LI(801027B8, v0, 99);
  BNE(801027BC, t3, v0, 801027D4, NOP(801027C0));
XL_BLOCK(801027C4)
  BNE(801027C4, t6, zero, 801027D4, MOVE(801027C8, t3, t2));
XL_BLOCK(801027CC) // no candidate: the count, unsigned
  LUI(801027CC, v0, 0x801B);
  LBU(801027D0, t3, -0x5B24, v0);
XL_BLOCK(801027D4) // commit only a voice below the count
  LUI(801027D4, v0, 0x801B);
  LB(801027D8, a1, -0x5B24, v0);
  ANDI(801027DC, v1, t3, 0xFF);
  SLT(801027E0, v0, v1, a1);
  BEQ(801027E4, v0, zero, 801028B4, NOP(801027E8));
XL_BLOCK(801027EC)
  BLEZ(801027EC, a1, 8010285C, NOP(801027F0));
XL_BLOCK(801027F4)
  LUI(801027F4, v0, 0x8013);
  LW(801027F8, t7, 0x2380, v0);
  MOVE(801027FC, t8, a1);
  MOVE(80102800, t3, v1);
  MOVE(80102804, a3, zero);
XL_BLOCK(80102808) // every unreserved voice ages
  SLLV(80102808, v0, t0, a3);
  AND(8010280C, v0, t7, v0);
  BNE(80102810, v0, zero, 80102848, SLL(80102814, a0, a3, 3));
XL_BLOCK(80102818)
  SUBU(80102818, a0, a0, a3);
  SLL(8010281C, a0, a0, 2);
  SUBU(80102820, a0, a0, a3);
  SLL(80102824, a0, a0, 1);
  LUI(80102828, at, 0x801B);
  ADDU(8010282C, at, at, a0);
  LHU(80102830, v0, -0x6316, at);
  NOP(80102834);
  ADDIU(80102838, v0, v0, 1);
  LUI(8010283C, at, 0x801B);
  ADDU(80102840, at, at, a0);
  SH(80102844, v0, -0x6316, at);
XL_BLOCK(80102848)
  ADDIU(80102848, a3, a3, 1);
  ANDI(8010284C, a3, a3, 0xFF);
  SLT(80102850, v0, a3, t8);
  BNE(80102854, v0, zero, 80102808, NOP(80102858));
XL_BLOCK(8010285C) // the chosen voice: age 0, no hook requests, the priority
  SLL(8010285C, a0, t3, 3);
  SUBU(80102860, a0, a0, t3);
  SLL(80102864, a0, a0, 2);
  SUBU(80102868, a0, a0, t3);
  SLL(8010286C, a0, a0, 1);
  LUI(80102870, at, 0x801B);
  ADDU(80102874, at, at, a0);
  SH(80102878, zero, -0x6316, at);
  LUI(8010287C, at, 0x801B);
  ADDU(80102880, at, at, a0);
  SH(80102884, zero, -0x62EE, at); // tick_hook_b_request
  LUI(80102888, at, 0x801B);
  ADDU(8010288C, at, at, a0);
  SH(80102890, zero, -0x62FA, at); // tick_hook_a_request
  LUI(80102894, v0, 0x801B);
  LBU(80102898, v0, -0x5B11, v0);
  NOP(8010289C);
  SLL(801028A0, v0, v0, 24);
  SRA(801028A4, v0, v0, 24);
  LUI(801028A8, at, 0x801B);
  ADDU(801028AC, at, at, a0);
  SH(801028B0, v0, -0x62FE, at);
XL_BLOCK(801028B4)
  JR(801028B4, ra, ANDI(801028B8, v0, t3, 0xFF));
XL_END
