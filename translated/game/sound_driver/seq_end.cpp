// The end of a sequence's data: round again from the start while plays remain,
// else end it, start its chained successor and release its voices.
#include "translated/kit/xl_kit.h"

// a0 slot, a1 index; the owner id from both as they come.
XL_GAME_FN(800FE848, 33, (800FE8CC, 8), (800FE8EC, 1), (800FE8F0, 2), (800FE8F8, 2), (800FE900, 8),
           (800FE920, 5), (800FE934, 5), (800FE948, 6), (800FE960, 41), (800FEA04, 3), (800FEA10, 3),
           (800FEA1C, 4), (800FEA2C, 5), (800FEA40, 5), (800FEA54, 5), (800FEA68, 9))
XL_BLOCK(800FE848)
  ADDIU(800FE848, sp, sp, -32);
  SW(800FE84C, s0, 16, sp);
  SW(800FE850, s1, 20, sp);
  SW(800FE854, s2, 24, sp);
  SW(800FE858, ra, 28, sp);
  SLL(800FE85C, v0, a1, 8);
  OR(800FE860, v0, v0, a0);
  SLL(800FE864, v0, v0, 16);
  SRA(800FE868, s2, v0, 16); // the owner id
  SLL(800FE86C, a0, a0, 16);
  SRA(800FE870, a0, a0, 14);
  LUI(800FE874, s0, 0x801B);
  ADDU(800FE878, s0, s0, a0); // the slot's table word
  SLL(800FE87C, a1, a1, 16);
  SRA(800FE880, a1, a1, 16);
  SLL(800FE884, s1, a1, 1);
  ADDU(800FE888, s1, s1, a1);
  SLL(800FE88C, s1, s1, 2);
  SUBU(800FE890, s1, s1, a1);
  SLL(800FE894, s1, s1, 4); // index x 176
  LW(800FE898, a2, -0x6BB8, s0);
  NOP(800FE89C);
  ADDU(800FE8A0, a2, a2, s1);
  LBU(800FE8A4, v0, 33, a2);
  NOP(800FE8A8);
  ADDIU(800FE8AC, v0, v0, 1);
  SB(800FE8B0, v0, 33, a2); // the play count wraps
  SLL(800FE8B4, v1, v0, 24);
  SRA(800FE8B8, v1, v1, 24);
  LB(800FE8BC, v0, 32, a2); // the loop limit
  NOP(800FE8C0);
  BNE(800FE8C4, v0, zero, 800FE8F8, SLT(800FE8C8, v1, v1, v0));
XL_BLOCK(800FE8CC)
  SW(800FE8CC, zero, 136, a2); // limit 0: round again without end
  SB(800FE8D0, zero, 28, a2);
  SW(800FE8D4, zero, 144, a2);
  LW(800FE8D8, v0, 152, a2);
  NOP(800FE8DC);
  ANDI(800FE8E0, v0, v0, 0x400);
  BEQ(800FE8E4, v0, zero, 800FE8F0, LW(800FE8E8, v1, 4, a2));
XL_BLOCK(800FE8EC)
  LW(800FE8EC, v1, 12, a2); // a range play goes back to the range start
XL_BLOCK(800FE8F0)
  J(800FE8F0, 800FE948, SW(800FE8F4, v1, 0, a2));
XL_BLOCK(800FE8F8)
  BEQ(800FE8F8, v1, zero, 800FE960, NOP(800FE8FC));
XL_BLOCK(800FE900)
  SW(800FE900, zero, 136, a2); // below the limit: round again, the restart point with it
  SB(800FE904, zero, 28, a2);
  SW(800FE908, zero, 144, a2);
  LW(800FE90C, v0, 152, a2);
  NOP(800FE910);
  ANDI(800FE914, v0, v0, 0x400);
  BEQ(800FE918, v0, zero, 800FE934, NOP(800FE91C));
XL_BLOCK(800FE920)
  LW(800FE920, v0, 12, a2);
  NOP(800FE924);
  SW(800FE928, v0, 0, a2);
  J(800FE92C, 800FE948, SW(800FE930, v0, 8, a2));
XL_BLOCK(800FE934)
  LW(800FE934, v0, 4, a2);
  NOP(800FE938);
  SW(800FE93C, v0, 0, a2);
  J(800FE940, 800FE948, SW(800FE944, v0, 8, a2));
XL_BLOCK(800FE948)
  LW(800FE948, ra, 28, sp);
  LW(800FE94C, s2, 24, sp);
  LW(800FE950, s1, 20, sp);
  LW(800FE954, s0, 16, sp);
  JR(800FE958, ra, ADDIU(800FE95C, sp, sp, 32));
XL_BLOCK(800FE960) // the last play: playing, resume and pause off, ended and stop on
  LW(800FE960, v1, 152, a2);
  LI(800FE964, a0, -2);
  AND(800FE968, v1, v1, a0);
  SW(800FE96C, v1, 152, a2);
  LW(800FE970, v0, -0x6BB8, s0);
  NOP(800FE974);
  ADDU(800FE978, v0, v0, s1);
  LW(800FE97C, v1, 152, v0);
  LI(800FE980, a0, -9);
  AND(800FE984, v1, v1, a0);
  SW(800FE988, v1, 152, v0);
  LW(800FE98C, v0, -0x6BB8, s0);
  NOP(800FE990);
  ADDU(800FE994, v0, v0, s1);
  LW(800FE998, v1, 152, v0);
  LI(800FE99C, a0, -3);
  AND(800FE9A0, v1, v1, a0);
  SW(800FE9A4, v1, 152, v0);
  LW(800FE9A8, v0, -0x6BB8, s0);
  NOP(800FE9AC);
  ADDU(800FE9B0, v0, v0, s1);
  LW(800FE9B4, v1, 152, v0);
  NOP(800FE9B8);
  ORI(800FE9BC, v1, v1, 0x200);
  SW(800FE9C0, v1, 152, v0);
  LW(800FE9C4, v0, -0x6BB8, s0);
  NOP(800FE9C8);
  ADDU(800FE9CC, v0, v0, s1);
  LW(800FE9D0, v1, 152, v0);
  NOP(800FE9D4);
  ORI(800FE9D8, v1, v1, 0x4);
  SW(800FE9DC, v1, 152, v0);
  LW(800FE9E0, a2, -0x6BB8, s0);
  NOP(800FE9E4);
  ADDU(800FE9E8, a2, a2, s1);
  SB(800FE9EC, zero, 20, a2);
  LW(800FE9F0, v0, 152, a2);
  NOP(800FE9F4);
  ANDI(800FE9F8, v0, v0, 0x400);
  BEQ(800FE9FC, v0, zero, 800FEA10, NOP(800FEA00));
XL_BLOCK(800FEA04)
  LW(800FEA04, v0, 12, a2);
  J(800FEA08, 800FEA1C, SW(800FEA0C, v0, 8, a2));
XL_BLOCK(800FEA10)
  LW(800FEA10, v0, 4, a2);
  NOP(800FEA14);
  SW(800FEA18, v0, 8, a2);
XL_BLOCK(800FEA1C)
  LB(800FEA1C, v1, 34, a2);
  LI(800FEA20, v0, -1);
  BEQ(800FEA24, v1, v0, 800FEA54, NOP(800FEA28));
XL_BLOCK(800FEA2C)
  SB(800FEA2C, zero, 20, a2); // a chained successor starts now
  LB(800FEA30, a0, 34, a2);
  LB(800FEA34, a1, 35, a2);
  JAL(800FEA38, 800FEEEC, NOP(800FEA3C));
XL_BLOCK(800FEA40)
  SLL(800FEA40, v0, s2, 16);
  SRA(800FEA44, v0, v0, 16);
  MOVE(800FEA48, a0, v0);
  JAL(800FEA4C, 80104EE4, NOP(800FEA50));
XL_BLOCK(800FEA54)
  LW(800FEA54, v0, -0x6BB8, s0);
  SLL(800FEA58, a0, s2, 16);
  ADDU(800FEA5C, s0, v0, s1); // the record from here on
  JAL(800FEA60, 80104EE4, SRA(800FEA64, a0, a0, 16));
XL_BLOCK(800FEA68)
  LH(800FEA68, v1, 84, s0);
  NOP(800FEA6C);
  SW(800FEA70, v1, 144, s0); // the time to the next event: one frame
  LW(800FEA74, ra, 28, sp);
  LW(800FEA78, s2, 24, sp);
  LW(800FEA7C, s1, 20, sp);
  LW(800FEA80, s0, 16, sp);
  JR(800FEA84, ra, ADDIU(800FEA88, sp, sp, 32));
XL_END
