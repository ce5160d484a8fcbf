// One archive entry loaded whole to a given address: the row gives its
// sector offset inside the archive file, its sector count and its size.
#include "translated/kit/xl_kit.h"

// a0: model archive row, a1: destination. The row's byte size.
XL_GAME_FN(800F7AAC, 14, (800F7AE4, 2), (800F7AEC, 2), (800F7AF4, 2), (800F7AFC, 2), (800F7B04, 5))
XL_BLOCK(800F7AAC)
  ADDIU(800F7AAC, sp, sp, -24);
  SLL(800F7AB0, a0, a0, 3);
  LUI(800F7AB4, v0, 0x8013);
  ADDIU(800F7AB8, v0, v0, 0x193C); // guest_model_archive_rows
  SW(800F7ABC, s0, 16, sp);
  ADDU(800F7AC0, s0, a0, v0);
  MOVE(800F7AC4, a2, a1);
  LUI(800F7AC8, v0, 0x8018);
  LW(800F7ACC, v0, 0x4880, v0); // the model archive's first sector
  LHU(800F7AD0, a0, 0, s0);
  LHU(800F7AD4, a1, 2, s0);
  SW(800F7AD8, ra, 20, sp);
  JAL(800F7ADC, 800F70AC, ADDU(800F7AE0, a0, v0, a0));
XL_BLOCK(800F7AE4) // step until done; -1 is stepped on too
  JAL(800F7AE4, 800F70C4, LI(800F7AE8, a0, 10));
XL_BLOCK(800F7AEC)
  BEQ(800F7AEC, v0, zero, 800F7B04, NOP(800F7AF0));
XL_BLOCK(800F7AF4)
  JAL(800F7AF4, 801060EC, LI(800F7AF8, a0, 1));
XL_BLOCK(800F7AFC)
  J(800F7AFC, 800F7AE4, NOP(800F7B00));
XL_BLOCK(800F7B04)
  LW(800F7B04, v0, 4, s0);
  LW(800F7B08, ra, 20, sp);
  LW(800F7B0C, s0, 16, sp);
  JR(800F7B10, ra, ADDIU(800F7B14, sp, sp, 24));
XL_END

// a0: secondary model archive row, a1: destination. The row's byte size.
XL_GAME_FN(800F7DBC, 14, (800F7DF4, 2), (800F7DFC, 2), (800F7E04, 2), (800F7E0C, 2), (800F7E14, 5))
XL_BLOCK(800F7DBC)
  ADDIU(800F7DBC, sp, sp, -24);
  SLL(800F7DC0, a0, a0, 3);
  LUI(800F7DC4, v0, 0x8013);
  ADDIU(800F7DC8, v0, v0, 0x1BDC); // guest_secondary_archive_rows
  SW(800F7DCC, s0, 16, sp);
  ADDU(800F7DD0, s0, a0, v0);
  MOVE(800F7DD4, a2, a1);
  LUI(800F7DD8, v0, 0x8018);
  LW(800F7DDC, v0, 0x4884, v0); // the secondary model archive's first sector
  LHU(800F7DE0, a0, 0, s0);
  LHU(800F7DE4, a1, 2, s0);
  SW(800F7DE8, ra, 20, sp);
  JAL(800F7DEC, 800F70AC, ADDU(800F7DF0, a0, v0, a0));
XL_BLOCK(800F7DF4)
  JAL(800F7DF4, 800F70C4, LI(800F7DF8, a0, 10));
XL_BLOCK(800F7DFC)
  BEQ(800F7DFC, v0, zero, 800F7E14, NOP(800F7E00));
XL_BLOCK(800F7E04)
  JAL(800F7E04, 801060EC, LI(800F7E08, a0, 1));
XL_BLOCK(800F7E0C)
  J(800F7E0C, 800F7DF4, NOP(800F7E10));
XL_BLOCK(800F7E14)
  LW(800F7E14, v0, 4, s0);
  LW(800F7E18, ra, 20, sp);
  LW(800F7E1C, s0, 16, sp);
  JR(800F7E20, ra, ADDIU(800F7E24, sp, sp, 24));
XL_END

// a0: destination of data archive row 1.
XL_GAME_FN(800F7F98, 1)
XL_BLOCK(800F7F98)
  MOVE(800F7F98, a2, a0);
  XL_FALLS_INTO(800F7F9C);
XL_END

// a2: destination of data archive row 1. The row's byte size.
XL_GAME_FN(800F7F9C, 11, (800F7FC8, 2), (800F7FD0, 2), (800F7FD8, 2), (800F7FE0, 2), (800F7FE8, 5))
XL_BLOCK(800F7F9C)
  ADDIU(800F7F9C, sp, sp, -24);
  SW(800F7FA0, s0, 16, sp);
  LUI(800F7FA4, s0, 0x8013);
  ADDIU(800F7FA8, s0, s0, 0x192C); // guest_data_archive_rows + 8
  LUI(800F7FAC, v0, 0x8018);
  LW(800F7FB0, v0, 0x487C, v0); // the data archive's first sector
  LHU(800F7FB4, a0, 0, s0);
  LHU(800F7FB8, a1, 2, s0);
  SW(800F7FBC, ra, 20, sp);
  JAL(800F7FC0, 800F70AC, ADDU(800F7FC4, a0, v0, a0));
XL_BLOCK(800F7FC8)
  JAL(800F7FC8, 800F70C4, LI(800F7FCC, a0, 10));
XL_BLOCK(800F7FD0)
  BEQ(800F7FD0, v0, zero, 800F7FE8, NOP(800F7FD4));
XL_BLOCK(800F7FD8)
  JAL(800F7FD8, 801060EC, LI(800F7FDC, a0, 1));
XL_BLOCK(800F7FE0)
  J(800F7FE0, 800F7FC8, NOP(800F7FE4));
XL_BLOCK(800F7FE8)
  LW(800F7FE8, v0, 4, s0);
  LW(800F7FEC, ra, 20, sp);
  LW(800F7FF0, s0, 16, sp);
  JR(800F7FF4, ra, ADDIU(800F7FF8, sp, sp, 24));
XL_END
