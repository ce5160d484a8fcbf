// The player variant table: each active player's row of it copied into
// the player's record.
#include "translated/kit/xl_kit.h"

// Gives every active player its variant row: the table (data archive row 0)
// read as scratch at the aligned load address, each record's row copied
// and three half-words derived from it. The table's byte size.
XL_GAME_FN(800F78F8, 20, (800F7948, 2), (800F7950, 2), (800F7958, 2), (800F7960, 2), (800F7968, 5),
           (800F797C, 18), (800F79C4, 11), (800F79F0, 6), (800F7A08, 1), (800F7A0C, 8), (800F7A2C, 1),
           (800F7A30, 8), (800F7A50, 5), (800F7A64, 9))
XL_BLOCK(800F78F8)
  ADDIU(800F78F8, sp, sp, -40);
  SW(800F78FC, s0, 16, sp);
  SW(800F7900, s1, 20, sp);
  SW(800F7904, s2, 24, sp);
  SW(800F7908, s3, 28, sp);
  SW(800F790C, ra, 32, sp);
  LW(800F7910, v0, 0xB4, gp); // guest_load_address
  NOP(800F7914);
  ADDIU(800F7918, v0, v0, 3);
  LI(800F791C, v1, -4);
  AND(800F7920, s0, v0, v1); // the table, at the next multiple of four
  LUI(800F7924, v0, 0x8018);
  LW(800F7928, v0, 0x487C, v0); // the data archive's first sector
  LUI(800F792C, s3, 0x8013);
  ADDIU(800F7930, s3, s3, 0x1924); // guest_data_archive_rows
  LHU(800F7934, a0, 0, s3);
  LHU(800F7938, a1, 2, s3);
  MOVE(800F793C, a2, s0);
  JAL(800F7940, 800F70AC, ADDU(800F7944, a0, v0, a0));
XL_BLOCK(800F7948)
  JAL(800F7948, 800F70C4, LI(800F794C, a0, 10));
XL_BLOCK(800F7950)
  BEQ(800F7950, v0, zero, 800F7968, NOP(800F7954));
XL_BLOCK(800F7958)
  JAL(800F7958, 801060EC, LI(800F795C, a0, 1));
XL_BLOCK(800F7960)
  J(800F7960, 800F7948, NOP(800F7964));
XL_BLOCK(800F7968)
  LH(800F7968, v0, 0x290, gp); // guest_player_count
  MOVE(800F796C, s1, zero);
  LUI(800F7970, s2, 0x8018);
  BLEZ(800F7974, v0, 800F7A64, ADDIU(800F7978, s2, s2, -0x06A8)); // guest_players
XL_BLOCK(800F797C) // row = 20 group + 2 pair + (choice AND 1)
  LW(800F797C, v0, 20, s2);
  LW(800F7980, v1, 24, s2);
  SLL(800F7984, a0, v0, 2);
  ADDU(800F7988, a0, a0, v0);
  SLL(800F798C, a0, a0, 2);
  LW(800F7990, a1, 28, s2);
  SLL(800F7994, v1, v1, 1);
  ADDU(800F7998, a0, a0, v1);
  ANDI(800F799C, a1, a1, 1);
  ADDU(800F79A0, a0, a0, a1);
  SLL(800F79A4, v0, a0, 3); // 352 row = 11 row << 5
  SLL(800F79A8, v1, a0, 1);
  ADDU(800F79AC, v0, v0, v1);
  ADDU(800F79B0, v0, v0, a0);
  SLL(800F79B4, v0, v0, 5);
  ADDU(800F79B8, a0, s0, v0);
  ADDIU(800F79BC, a1, s2, 1552);
  ADDIU(800F79C0, a2, a0, 352);
XL_BLOCK(800F79C4)
  LW(800F79C4, t0, 0, a0);
  LW(800F79C8, t1, 4, a0);
  LW(800F79CC, t2, 8, a0);
  LW(800F79D0, t3, 12, a0);
  SW(800F79D4, t0, 0, a1);
  SW(800F79D8, t1, 4, a1);
  SW(800F79DC, t2, 8, a1);
  SW(800F79E0, t3, 12, a1);
  ADDIU(800F79E4, a0, a0, 16);
  BNE(800F79E8, a0, a2, 800F79C4, ADDIU(800F79EC, a1, a1, 16));
XL_BLOCK(800F79F0)
  LHU(800F79F0, v0, 1856, s2); // the entry's base value
  LH(800F79F4, v1, 50, s2);
  NOP(800F79F8);
  ADDU(800F79FC, v0, v0, v1);
  BGTZ(800F7A00, v0, 800F7A0C, NOP(800F7A04));
XL_BLOCK(800F7A08)
  LI(800F7A08, v0, 1);
XL_BLOCK(800F7A0C)
  SH(800F7A0C, v0, 2184, s2);
  LBU(800F7A10, v0, 1900, s2);
  SH(800F7A14, zero, 2188, s2);
  SH(800F7A18, v0, 2186, s2);
  LBU(800F7A1C, a1, 1891, s2); // blocks whose value bytes are summed
  NOP(800F7A20);
  BEQ(800F7A24, a1, zero, 800F7A50, MOVE(800F7A28, a0, zero));
XL_BLOCK(800F7A2C)
  ADDIU(800F7A2C, a2, s2, 1555);
XL_BLOCK(800F7A30)
  LBU(800F7A30, v0, 0, a2);
  LHU(800F7A34, v1, 2188, s2);
  ADDIU(800F7A38, a0, a0, 1);
  ADDU(800F7A3C, v0, v0, v1);
  SH(800F7A40, v0, 2188, s2);
  SLT(800F7A44, v1, a0, a1);
  BNE(800F7A48, v1, zero, 800F7A30, ADDIU(800F7A4C, a2, a2, 148));
XL_BLOCK(800F7A50)
  LH(800F7A50, v0, 0x290, gp);
  ADDIU(800F7A54, s1, s1, 1);
  SLT(800F7A58, v0, s1, v0);
  BNE(800F7A5C, v0, zero, 800F797C, ADDIU(800F7A60, s2, s2, 2752));
XL_BLOCK(800F7A64)
  LUI(800F7A64, v0, 0x8013);
  LW(800F7A68, v0, 0x1928, v0);
  LW(800F7A6C, ra, 32, sp);
  LW(800F7A70, s3, 28, sp);
  LW(800F7A74, s2, 24, sp);
  LW(800F7A78, s1, 20, sp);
  LW(800F7A7C, s0, 16, sp);
  JR(800F7A80, ra, ADDIU(800F7A84, sp, sp, 40));
XL_END
