// The secondary kinds' records: only those of the kinds in use are kept.
#include "translated/kit/xl_kit.h"

// Keeps the records of the secondary kinds in use: all 38 loaded at the
// aligned load address, the marked ones moved together at the front and
// pointed at, the load address left behind them. The bytes kept.
XL_GAME_FN(800F7FFC, 10, (800F8024, 8), (800F8044, 5), (800F8058, 5), (800F806C, 2), (800F8074, 16),
           (800F80B4, 3), (800F80C0, 1), (800F80C4, 5), (800F80D8, 10))
XL_BLOCK(800F7FFC)
  ADDIU(800F7FFC, sp, sp, -80);
  SW(800F8000, s0, 56, sp);
  SW(800F8004, s1, 60, sp);
  SW(800F8008, s2, 64, sp);
  SW(800F800C, s3, 68, sp);
  SW(800F8010, s4, 72, sp);
  SW(800F8014, ra, 76, sp);
  ADDIU(800F8018, a0, sp, 16); // the mark array
  JAL(800F801C, 800F55F4, LI(800F8020, a1, 38));
XL_BLOCK(800F8024)
  LW(800F8024, v0, 0xB4, gp); // guest_load_address
  NOP(800F8028);
  ADDIU(800F802C, v0, v0, 3);
  LI(800F8030, v1, -4);
  AND(800F8034, s3, v0, v1);
  SW(800F8038, s3, 0xB4, gp);
  JAL(800F803C, 800F7F98, MOVE(800F8040, a0, s3)); // data archive row 1 to the start
XL_BLOCK(800F8044)
  MOVE(800F8044, s1, s3); // read position
  MOVE(800F8048, s2, s3); // write position
  MOVE(800F804C, s0, zero);
  LUI(800F8050, s4, 0x8018);
  ADDIU(800F8054, s4, s4, 0x4798); // guest_secondary_kind_records
XL_BLOCK(800F8058)
  ADDU(800F8058, v0, sp, s0);
  LBU(800F805C, v0, 16, v0);
  NOP(800F8060);
  BEQ(800F8064, v0, zero, 800F80C0, NOP(800F8068));
XL_BLOCK(800F806C)
  BEQ(800F806C, s1, s2, 800F80B4, NOP(800F8070));
XL_BLOCK(800F8074) // move the record down
  LW(800F8074, t0, 0, s1);
  LW(800F8078, t1, 4, s1);
  LW(800F807C, t2, 8, s1);
  LW(800F8080, t3, 12, s1);
  SW(800F8084, t0, 0, s2);
  SW(800F8088, t1, 4, s2);
  SW(800F808C, t2, 8, s2);
  SW(800F8090, t3, 12, s2);
  LW(800F8094, t0, 16, s1);
  LW(800F8098, t1, 20, s1);
  LW(800F809C, t2, 24, s1);
  LW(800F80A0, t3, 28, s1);
  SW(800F80A4, t0, 16, s2);
  SW(800F80A8, t1, 20, s2);
  SW(800F80AC, t2, 24, s2);
  SW(800F80B0, t3, 28, s2);
XL_BLOCK(800F80B4)
  SW(800F80B4, s2, 0, s4);
  J(800F80B8, 800F80C4, ADDIU(800F80BC, s2, s2, 32));
XL_BLOCK(800F80C0)
  SW(800F80C0, zero, 0, s4);
XL_BLOCK(800F80C4)
  ADDIU(800F80C4, s0, s0, 1);
  ADDIU(800F80C8, s1, s1, 32);
  SLTI(800F80CC, v0, s0, 38);
  BNE(800F80D0, v0, zero, 800F8058, ADDIU(800F80D4, s4, s4, 4));
XL_BLOCK(800F80D8)
  SUBU(800F80D8, v0, s2, s3);
  SW(800F80DC, s2, 0xB4, gp);
  LW(800F80E0, ra, 76, sp);
  LW(800F80E4, s4, 72, sp);
  LW(800F80E8, s3, 68, sp);
  LW(800F80EC, s2, 64, sp);
  LW(800F80F0, s1, 60, sp);
  LW(800F80F4, s0, 56, sp);
  JR(800F80F8, ra, ADDIU(800F80FC, sp, sp, 80));
XL_END
