// The library's small entries: state readers, swap setters, name look-ups
// and the entries that forward to one routine.
#include "translated/kit/xl_kit.h"

// Stream set-up: the ring's base and slot count kept, then the ring reset.
XL_GAME_FN(80106DAC, 7, (80106DC8, 4))
XL_BLOCK(80106DAC)
  ADDIU(80106DAC, sp, sp, -24);
  SW(80106DB0, ra, 16, sp);
  LUI(80106DB4, at, 0x801B);
  SW(80106DB8, a0, -0x58F8, at);
  LUI(80106DBC, at, 0x801B);
  JAL(80106DC0, 80109FEC, SW(80106DC4, a1, -0x58F4, at));
XL_BLOCK(80106DC8)
  LW(80106DC8, ra, 16, sp);
  NOP(80106DCC);
  JR(80106DD0, ra, ADDIU(80106DD4, sp, sp, 24));
XL_END

// The drive's last status byte.
XL_GAME_FN(80106F2C, 4)
XL_BLOCK(80106F2C)
  LUI(80106F2C, v0, 0x8013);
  LBU(80106F30, v0, 0x3D50, v0);
  JR(80106F34, ra, NOP(80106F38));
XL_END

// The last mode byte sent.
XL_GAME_FN(80106F3C, 4)
XL_BLOCK(80106F3C)
  LUI(80106F3C, v0, 0x8013);
  LBU(80106F40, v0, 0x3D60, v0);
  JR(80106F44, ra, NOP(80106F48));
XL_END

// The last command code written.
XL_GAME_FN(80106F4C, 4)
XL_BLOCK(80106F4C)
  LUI(80106F4C, v0, 0x8013);
  LBU(80106F50, v0, 0x3D61, v0);
  JR(80106F54, ra, NOP(80106F58));
XL_END

// The address of the last position's bytes.
XL_GAME_FN(80106F5C, 3)
XL_BLOCK(80106F5C)
  LUI(80106F5C, v0, 0x8013);
  JR(80106F60, ra, ADDIU(80106F64, v0, v0, 0x3D5C));
XL_END

// Controller reset entry.
XL_GAME_FN(80106FD4, 4, (80106FE4, 4))
XL_BLOCK(80106FD4)
  ADDIU(80106FD4, sp, sp, -24);
  SW(80106FD8, ra, 16, sp);
  JAL(80106FDC, 801085F4, NOP(80106FE0));
XL_BLOCK(80106FE4)
  LW(80106FE4, ra, 16, sp);
  NOP(80106FE8);
  JR(80106FEC, ra, ADDIU(80106FF0, sp, sp, 24));
XL_END

// Swap setter of the message level.
XL_GAME_FN(80106FF4, 5)
XL_BLOCK(80106FF4)
  LUI(80106FF4, at, 0x8013);
  LW(80106FF8, v0, 0x3D4C, at);
  SW(80106FFC, a0, 0x3D4C, at);
  JR(80107000, ra, NOP(80107004));
XL_END

// Command name look-up; codes past the table name nothing known.
XL_GAME_FN(80107008, 4, (80107018, 5), (8010702C, 3))
XL_BLOCK(80107008)
  ANDI(80107008, a0, a0, 0xFF);
  SLTIU(8010700C, v0, a0, 28);
  BEQ(80107010, v0, zero, 8010702C, SLL(80107014, v0, a0, 2));
XL_BLOCK(80107018)
  LUI(80107018, at, 0x8013);
  ADDU(8010701C, at, at, v0);
  LW(80107020, v0, 0x3D68, at);
  JR(80107024, ra, NOP(80107028));
XL_BLOCK(8010702C)
  LUI(8010702C, v0, 0x800E);
  JR(80107030, ra, ADDIU(80107034, v0, v0, 0x23D8));
XL_END

// Status name look-up.
XL_GAME_FN(8010703C, 4, (8010704C, 5), (80107060, 3))
XL_BLOCK(8010703C)
  ANDI(8010703C, a0, a0, 0xFF);
  SLTIU(80107040, v0, a0, 7);
  BEQ(80107044, v0, zero, 80107060, SLL(80107048, v0, a0, 2));
XL_BLOCK(8010704C)
  LUI(8010704C, at, 0x8013);
  ADDU(80107050, at, at, v0);
  LW(80107054, v0, 0x3DE8, at);
  JR(80107058, ra, NOP(8010705C));
XL_BLOCK(80107060)
  LUI(80107060, v0, 0x800E);
  JR(80107064, ra, ADDIU(80107068, v0, v0, 0x23D8));
XL_END

// Completion wait entry.
XL_GAME_FN(80107070, 4, (80107080, 4))
XL_BLOCK(80107070)
  ADDIU(80107070, sp, sp, -24);
  SW(80107074, ra, 16, sp);
  JAL(80107078, 80107C18, NOP(8010707C));
XL_BLOCK(80107080)
  LW(80107080, ra, 16, sp);
  NOP(80107084);
  JR(80107088, ra, ADDIU(8010708C, sp, sp, 24));
XL_END

// Data-ready wait entry.
XL_GAME_FN(80107090, 4, (801070A0, 4))
XL_BLOCK(80107090)
  ADDIU(80107090, sp, sp, -24);
  SW(80107094, ra, 16, sp);
  JAL(80107098, 80107E98, NOP(8010709C));
XL_BLOCK(801070A0)
  LW(801070A0, ra, 16, sp);
  NOP(801070A4);
  JR(801070A8, ra, ADDIU(801070AC, sp, sp, 24));
XL_END

// Swap setter of the sync callback.
XL_GAME_FN(801070B0, 5)
XL_BLOCK(801070B0)
  LUI(801070B0, at, 0x8013);
  LW(801070B4, v0, 0x3D44, at);
  SW(801070B8, a0, 0x3D44, at);
  JR(801070BC, ra, NOP(801070C0));
XL_END

// Swap setter of the ready callback.
XL_GAME_FN(801070C4, 5)
XL_BLOCK(801070C4)
  LUI(801070C4, at, 0x8013);
  LW(801070C8, v0, 0x3D48, at);
  SW(801070CC, a0, 0x3D48, at);
  JR(801070D0, ra, NOP(801070D4));
XL_END

