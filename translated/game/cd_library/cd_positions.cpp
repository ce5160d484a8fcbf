// Drive positions to and from sector numbers, and the library's entries that
// forward to one routine.
#include "translated/kit/xl_kit.h"

// Sets the drive's CD audio attenuation from the record at a0; returns 1.
XL_GAME_FN(80107494, 4, (801074A4, 4))
XL_BLOCK(80107494)
  ADDIU(80107494, sp, sp, -24);
  SW(80107498, ra, 16, sp);
  JAL(8010749C, 8010856C, NOP(801074A0));
XL_BLOCK(801074A4)
  LW(801074A4, ra, 16, sp);
  LI(801074A8, v0, 1);
  JR(801074AC, ra, ADDIU(801074B0, sp, sp, 24));
XL_END

// Synchronous sector-data transfer; 1 when it returned 0.
XL_GAME_FN(801074B4, 4, (801074C4, 4))
XL_BLOCK(801074B4)
  ADDIU(801074B4, sp, sp, -24);
  SW(801074B8, ra, 16, sp);
  JAL(801074BC, 80108B4C, NOP(801074C0));
XL_BLOCK(801074C4)
  LW(801074C4, ra, 16, sp);
  SLTIU(801074C8, v0, v0, 1);
  JR(801074CC, ra, ADDIU(801074D0, sp, sp, 24));
XL_END

// Chopped sector-data transfer, started without waiting; 1 when it returned 0.
XL_GAME_FN(801074D4, 4, (801074E4, 4))
XL_BLOCK(801074D4)
  ADDIU(801074D4, sp, sp, -24);
  SW(801074D8, ra, 16, sp);
  JAL(801074DC, 80108C4C, NOP(801074E0));
XL_BLOCK(801074E4)
  LW(801074E4, ra, 16, sp);
  SLTIU(801074E8, v0, v0, 1);
  JR(801074EC, ra, ADDIU(801074F0, sp, sp, 24));
XL_END

// Installs a0 as DMA channel 3's completion callback; returns the previous one.
XL_GAME_FN(801074F4, 5, (80107508, 4))
XL_BLOCK(801074F4)
  ADDIU(801074F4, sp, sp, -24);
  SW(801074F8, ra, 16, sp);
  MOVE(801074FC, a1, a0);
  JAL(80107500, 8010635C, LI(80107504, a0, 3));
XL_BLOCK(80107508)
  LW(80107508, ra, 16, sp);
  NOP(8010750C);
  JR(80107510, ra, ADDIU(80107514, sp, sp, 24));
XL_END

// DMA channel 3 completion wait (a0 0) or one test; its result unchanged.
XL_GAME_FN(80107518, 4, (80107528, 4))
XL_BLOCK(80107518)
  ADDIU(80107518, sp, sp, -24);
  SW(8010751C, ra, 16, sp);
  JAL(80107520, 801089E4, NOP(80107524));
XL_BLOCK(80107528)
  LW(80107528, ra, 16, sp);
  NOP(8010752C);
  JR(80107530, ra, ADDIU(80107534, sp, sp, 24));
XL_END

// Sector number to BCD position (minute, second, sector) at a1; returns a1. Divisions by reciprocals.
XL_GAME_FN(80107538, 65)
XL_BLOCK(80107538)
  ADDIU(80107538, a0, a0, 150);  // n = sector + 150
  LUI(8010753C, v1, 0x1B4E);
  ORI(80107540, v1, v1, 0x81B5);
  MULT(80107544, a0, v1);  // n / 75
  MOVE(80107548, v0, a1);
  SRA(8010754C, t0, a0, 31);
  MFHI(80107550, t1);
  SRA(80107554, t1, t1, 3);
  SUBU(80107558, a2, t1, t0);  // t: total seconds
  LUI(8010755C, v1, 0x8888);
  ORI(80107560, v1, v1, 0x8889);
  MULT(80107564, a2, v1);  // t / 60
  SLL(80107568, t1, a2, 2);
  ADDU(8010756C, t1, t1, a2);
  SLL(80107570, t3, t1, 4);
  SUBU(80107574, t3, t3, t1);  // 75 t
  MFHI(80107578, a3);
  SUBU(8010757C, t0, a0, t3);  // f: sector in the second
  LUI(80107580, v1, 0x6666);
  ORI(80107584, v1, v1, 0x6667);
  MULT(80107588, t0, v1);  // f / 10
  ADDU(8010758C, a3, a3, a2);
  SRA(80107590, a3, a3, 5);
  SRA(80107594, t1, a2, 31);
  SUBU(80107598, a3, a3, t1);  // m: minutes
  MFHI(8010759C, a0);
  SLL(801075A0, t1, a3, 4);
  SUBU(801075A4, t1, t1, a3);
  SLL(801075A8, t1, t1, 2);  // 60 m
  SUBU(801075AC, a2, a2, t1);  // s: seconds
  MULT(801075B0, a2, v1);  // s / 10
  SRA(801075B4, a0, a0, 2);
  SRA(801075B8, t1, t0, 31);
  SUBU(801075BC, a0, a0, t1);  // f / 10
  MFHI(801075C0, a1);
  SLL(801075C4, t1, a0, 2);
  ADDU(801075C8, t1, t1, a0);
  SLL(801075CC, t1, t1, 1);
  SUBU(801075D0, t0, t0, t1);
  SLL(801075D4, a0, a0, 4);
  ADDU(801075D8, t0, a0, t0);  // BCD of f
  MULT(801075DC, a3, v1);  // m / 10
  SB(801075E0, t0, 2, v0);
  SRA(801075E4, a1, a1, 2);
  SRA(801075E8, t1, a2, 31);
  SUBU(801075EC, a1, a1, t1);  // s / 10
  SLL(801075F0, t1, a1, 2);
  ADDU(801075F4, t1, t1, a1);
  SLL(801075F8, t1, t1, 1);
  SUBU(801075FC, a2, a2, t1);
  SLL(80107600, a1, a1, 4);
  ADDU(80107604, a2, a1, a2);  // BCD of s
  SB(80107608, a2, 1, v0);
  MFHI(8010760C, t1);
  SRA(80107610, t1, t1, 2);
  SRA(80107614, t3, a3, 31);
  SUBU(80107618, t1, t1, t3);  // m / 10
  SLL(8010761C, t3, t1, 2);
  ADDU(80107620, t3, t3, t1);
  SLL(80107624, t3, t3, 1);
  SUBU(80107628, a3, a3, t3);
  SLL(8010762C, t1, t1, 4);
  ADDU(80107630, a3, t1, a3);  // BCD of m
  JR(80107634, ra, SB(80107638, a3, 0, v0));
XL_END

// BCD position at a0 to sector number; digits are not checked.
XL_GAME_FN(8010763C, 32)
XL_BLOCK(8010763C)
  LBU(8010763C, v1, 0, a0);
  LBU(80107640, a1, 1, a0);
  SRL(80107644, v0, v1, 4);
  SLL(80107648, a2, v0, 2);
  ADDU(8010764C, a2, a2, v0);
  SLL(80107650, a2, a2, 1);
  ANDI(80107654, v1, v1, 0xF);
  ADDU(80107658, v1, a2, v1);  // minute
  SRL(8010765C, v0, a1, 4);
  SLL(80107660, a2, v0, 2);
  ADDU(80107664, a2, a2, v0);
  SLL(80107668, a2, a2, 1);
  ANDI(8010766C, a1, a1, 0xF);
  ADDU(80107670, a1, a2, a1);  // second
  SLL(80107674, v0, v1, 4);
  SUBU(80107678, v0, v0, v1);
  SLL(8010767C, v0, v0, 2);
  ADDU(80107680, v1, v0, a1);  // total seconds
  LBU(80107684, a0, 2, a0);
  SLL(80107688, v0, v1, 2);
  ADDU(8010768C, v0, v0, v1);
  SLL(80107690, a1, v0, 4);
  SUBU(80107694, a1, a1, v0);  // 75 x total
  SRL(80107698, v0, a0, 4);
  SLL(8010769C, a2, v0, 2);
  ADDU(801076A0, a2, a2, v0);
  SLL(801076A4, a2, a2, 1);
  ANDI(801076A8, a0, a0, 0xF);
  ADDU(801076AC, a0, a2, a0);  // sector
  ADDU(801076B0, v0, a1, a0);
  JR(801076B4, ra, ADDIU(801076B8, v0, v0, -150));
XL_END

