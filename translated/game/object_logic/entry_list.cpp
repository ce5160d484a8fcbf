// The players' entry lists: set, initialised, stepped, started and cleared,
// and the per-player counter step. Records are reached as 0x8017F958 + 43 *
// 64 * i; one list slot is kept.
#include "translated/kit/xl_kit.h"

// Clears each player's cursor, active entry and result, and takes +2190
// from the row of the listed entry (0 for an empty list). The count is
// read again before every test.
XL_GAME_FN(800F518C, 5, (800F51A0, 1), (800F51A4, 16), (800F51E4, 3), (800F51F0, 6), (800F5208, 2))
XL_BLOCK(800F518C)
  LUI(800F518C, a3, 0x8014);
  LH(800F5190, v0, -0x45B4, a3);
  LUI(800F5194, t0, 0x8018);
  BLEZ(800F5198, v0, 800F5208, ADDIU(800F519C, t0, t0, -0x6A8));
XL_BLOCK(800F51A0)
  MOVE(800F51A0, a1, zero);
XL_BLOCK(800F51A4) // player a1
  SLL(800F51A4, v0, a1, 1);
  ADDU(800F51A8, v0, v0, a1);
  SLL(800F51AC, v0, v0, 2);
  SUBU(800F51B0, v0, v0, a1);
  SLL(800F51B4, v0, v0, 2);
  SUBU(800F51B8, v0, v0, a1);
  SLL(800F51BC, v0, v0, 6);
  ADDU(800F51C0, a0, v0, t0);
  LH(800F51C4, t1, 2206, a0);
  LH(800F51C8, v0, 2210, a0);
  SH(800F51CC, zero, 2208, a0);
  SH(800F51D0, zero, 2214, a0);
  SH(800F51D4, zero, 2216, a0);
  MOVE(800F51D8, v1, zero);
  BEQ(800F51DC, t1, zero, 800F51F0, SLL(800F51E0, v0, v0, 2));
XL_BLOCK(800F51E4)
  LUI(800F51E4, at, 0x8013);
  ADDU(800F51E8, at, at, v0);
  LBU(800F51EC, v1, 0x0A7C, at);
XL_BLOCK(800F51F0)
  LH(800F51F0, v0, -0x45B4, a3);
  SH(800F51F4, v1, 2190, a0);
  ADDIU(800F51F8, a1, a1, 1);
  SLT(800F51FC, v0, a1, v0);
  BNE(800F5200, v0, zero, 800F51A4, NOP(800F5204));
XL_BLOCK(800F5208)
  JR(800F5208, ra, NOP(800F520C));
XL_END

// Sets player a0's list: a count of a1 (at most 1, a negative one kept)
// and the low half of the first word at a2. Index checks here; the store
// goes on at 0x800F5238 with v0 = (a1 < 2).
XL_GAME_FN(800F5210, 2, (800F5218, 6), (800F5230, 2))
XL_BLOCK(800F5210)
  BLTZ(800F5210, a0, 800F5230, NOP(800F5214));
XL_BLOCK(800F5218)
  LUI(800F5218, v0, 0x8014);
  LH(800F521C, v0, -0x45B4, v0);
  NOP(800F5220);
  SLT(800F5224, v0, a0, v0);
  BNE(800F5228, v0, zero, 800F5238, SLTI(800F522C, v0, a1, 2));
XL_BLOCK(800F5230)
  JR(800F5230, ra, MOVE(800F5234, v0, zero));
XL_END

XL_GAME_FN(800F5238, 2, (800F5240, 1), (800F5244, 14), (800F527C, 3), (800F5288, 2), (800F5290, 6), (800F52A8, 2))
XL_BLOCK(800F5238)
  BNE(800F5238, v0, zero, 800F5244, MOVE(800F523C, v1, a1));
XL_BLOCK(800F5240)
  LI(800F5240, v1, 1);
XL_BLOCK(800F5244) // v1 the count stored
  SLL(800F5244, v0, a0, 1);
  ADDU(800F5248, v0, v0, a0);
  SLL(800F524C, v0, v0, 2);
  SUBU(800F5250, v0, v0, a0);
  SLL(800F5254, v0, v0, 2);
  SUBU(800F5258, v0, v0, a0);
  SLL(800F525C, v0, v0, 6);
  LUI(800F5260, at, 0x8018);
  ADDIU(800F5264, at, at, -0x6A8);
  ADDU(800F5268, t1, v0, at);
  SH(800F526C, v1, 2206, t1);
  MOVE(800F5270, a3, zero);
  MOVE(800F5274, t2, a2);
  MOVE(800F5278, t3, t1);
XL_BLOCK(800F527C) // slot a3: the source word's low half while a3 < count, else 0
  SLT(800F527C, v0, a3, v1);
  BEQ(800F5280, v0, zero, 800F5290, MOVE(800F5284, t0, zero));
XL_BLOCK(800F5288)
  LHU(800F5288, t0, 0, t2);
  NOP(800F528C);
XL_BLOCK(800F5290)
  SH(800F5290, t0, 2210, t3);
  ADDIU(800F5294, a3, a3, 1);
  ADDIU(800F5298, t2, t2, 4);
  SLTI(800F529C, v0, a3, 1);
  BNE(800F52A0, v0, zero, 800F527C, ADDIU(800F52A4, t3, t3, 2));
XL_BLOCK(800F52A8)
  JR(800F52A8, ra, LI(800F52AC, v0, 1));
XL_END

// Steps player a0's cursor, back to 0 at the count, and returns the entry
// it selects; an empty list returns 0 and keeps the cursor.
XL_GAME_FN(800F52B0, 14, (800F52E8, 9), (800F530C, 1), (800F5310, 6), (800F5328, 2))
XL_BLOCK(800F52B0)
  SLL(800F52B0, v0, a0, 1);
  ADDU(800F52B4, v0, v0, a0);
  SLL(800F52B8, v0, v0, 2);
  SUBU(800F52BC, v0, v0, a0);
  SLL(800F52C0, v0, v0, 2);
  SUBU(800F52C4, v0, v0, a0);
  SLL(800F52C8, v0, v0, 6);
  LUI(800F52CC, at, 0x8018);
  ADDIU(800F52D0, at, at, -0x6A8);
  ADDU(800F52D4, a1, v0, at);
  LH(800F52D8, v1, 2206, a1);
  NOP(800F52DC);
  BEQ(800F52E0, v1, zero, 800F5328, MOVE(800F52E4, v0, zero));
XL_BLOCK(800F52E8)
  LHU(800F52E8, v0, 2208, a1);
  NOP(800F52EC);
  ADDIU(800F52F0, v0, v0, 1);
  SH(800F52F4, v0, 2208, a1);
  SLL(800F52F8, v0, v0, 16);
  SRA(800F52FC, v0, v0, 16);
  SLT(800F5300, v0, v0, v1);
  BNE(800F5304, v0, zero, 800F5310, NOP(800F5308));
XL_BLOCK(800F530C)
  SH(800F530C, zero, 2208, a1);
XL_BLOCK(800F5310)
  LH(800F5310, v0, 2208, a1);
  NOP(800F5314);
  SLL(800F5318, v0, v0, 1);
  ADDU(800F531C, v0, a1, v0);
  LH(800F5320, v0, 2210, v0);
  NOP(800F5324);
XL_BLOCK(800F5328)
  JR(800F5328, ra, NOP(800F532C));
XL_END

// Starts player a0's selected entry: refused (-1) while one is active,
// while the other-player index is negative, or for a value outside 1-37.
// The value test and the start go on at 0x800F538C, entered with
// a0 = the record, a1 = the value and v0 = a1 - 1.
XL_GAME_FN(800F5330, 17, (800F5374, 4))
XL_BLOCK(800F5330)
  SLL(800F5330, v0, a0, 1);
  ADDU(800F5334, v0, v0, a0);
  SLL(800F5338, v0, v0, 2);
  SUBU(800F533C, v0, v0, a0);
  SLL(800F5340, v0, v0, 2);
  SUBU(800F5344, v0, v0, a0);
  SLL(800F5348, v0, v0, 6);
  LUI(800F534C, at, 0x8018);
  ADDIU(800F5350, at, at, -0x6A8);
  ADDU(800F5354, a0, v0, at);
  LH(800F5358, v0, 2208, a0);
  LH(800F535C, v1, 2214, a0);
  SLL(800F5360, v0, v0, 1);
  ADDU(800F5364, v0, a0, v0);
  LH(800F5368, a1, 2210, v0);
  BNE(800F536C, v1, zero, 800F5384, NOP(800F5370));
XL_BLOCK(800F5374)
  LH(800F5374, v0, 1198, a0);
  NOP(800F5378);
  BGEZ(800F537C, v0, 800F538C, ADDIU(800F5380, v0, a1, -1));
  XL_FALLS_INTO(800F5384);
XL_END

// The start's shared refusal.
XL_GAME_FN(800F5384, 2)
XL_BLOCK(800F5384)
  JR(800F5384, ra, LI(800F5388, v0, -1));
XL_END

// Values 1-37 only, by the unsigned test; the result is byte 1 of the row.
XL_GAME_FN(800F538C, 3, (800F5398, 2), (800F53A0, 14))
XL_BLOCK(800F538C)
  SLTIU(800F538C, v0, v0, 37);
  BNE(800F5390, v0, zero, 800F53A0, NOP(800F5394));
XL_BLOCK(800F5398)
  J(800F5398, 800F5384, NOP(800F539C));
XL_BLOCK(800F53A0)
  SLL(800F53A0, v1, a1, 2);
  SH(800F53A4, a1, 2214, a0);
  SH(800F53A8, zero, 2216, a0);
  SH(800F53AC, zero, 2220, a0);
  LI(800F53B0, v0, -1);
  SH(800F53B4, v0, 2390, a0);
  SH(800F53B8, v0, 2388, a0);
  LUI(800F53BC, v0, 0x8013);
  ADDIU(800F53C0, v0, v0, 0x0A7C);
  ADDU(800F53C4, v0, v1, v0);
  LBU(800F53C8, v0, 1, v0);
  NOP(800F53CC);
  JR(800F53D0, ra, NOP(800F53D4));
XL_END

// Clears every player's active entry and its result.
XL_GAME_FN(800F546C, 5, (800F5480, 2), (800F5488, 8), (800F54A8, 2))
XL_BLOCK(800F546C)
  LUI(800F546C, a3, 0x8014);
  LH(800F5470, v0, -0x45B4, a3);
  NOP(800F5474);
  BLEZ(800F5478, v0, 800F54A8, MOVE(800F547C, a1, zero));
XL_BLOCK(800F5480)
  LUI(800F5480, a0, 0x8018);
  ADDIU(800F5484, a0, a0, -0x6A8);
XL_BLOCK(800F5488)
  SH(800F5488, zero, 2214, a0);
  SH(800F548C, zero, 2216, a0);
  LH(800F5490, v0, -0x45B4, a3);
  ADDIU(800F5494, a1, a1, 1);
  ADDIU(800F5498, a0, a0, 2752);
  SLT(800F549C, v0, a1, v0);
  BNE(800F54A0, v0, zero, 800F5488, NOP(800F54A4));
XL_BLOCK(800F54A8)
  JR(800F54A8, ra, NOP(800F54AC));
XL_END

// Lowers player a0's counter at +1542 and clears +1508 while the counter
// is non-zero; 1 when it did.
XL_GAME_FN(800F54B0, 14, (800F54E8, 4), (800F54F8, 2))
XL_BLOCK(800F54B0)
  SLL(800F54B0, v0, a0, 1);
  ADDU(800F54B4, v0, v0, a0);
  SLL(800F54B8, v0, v0, 2);
  SUBU(800F54BC, v0, v0, a0);
  SLL(800F54C0, v0, v0, 2);
  SUBU(800F54C4, v0, v0, a0);
  SLL(800F54C8, v0, v0, 6);
  LUI(800F54CC, at, 0x8018);
  ADDIU(800F54D0, at, at, -0x6A8);
  ADDU(800F54D4, v1, v0, at);
  LH(800F54D8, v0, 1542, v1);
  NOP(800F54DC);
  BEQ(800F54E0, v0, zero, 800F54F8, MOVE(800F54E4, a2, zero));
XL_BLOCK(800F54E8)
  ADDIU(800F54E8, v0, v0, -1);
  SH(800F54EC, v0, 1542, v1);
  SH(800F54F0, zero, 1508, v1);
  LI(800F54F4, a2, 1);
XL_BLOCK(800F54F8)
  JR(800F54F8, ra, MOVE(800F54FC, v0, a2));
XL_END
