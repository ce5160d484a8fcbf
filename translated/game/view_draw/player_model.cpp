// The player-model drawer: a player's body parts with one extra part
// rotation that lasts only for the call.
#include "translated/kit/xl_kit.h"

// a0: player p, a1: the view (1 counts only with two views). Draws p's
// body parts 0-4 from its part-model table, the chosen part turned by p's
// extra angles on a saved copy of the set's eight local matrices, and
// keeps part 3's composed matrix (part 2's in state 6); returns 1.
// Frame: 448 bytes, the composed matrix +16, the screen matrix +48, the
// saved matrices +80, the default copy +336, the work matrix +368, the
// angles +400, s0-s7 +408.., fp +440, ra +444; a1 at +452.
XL_GAME_FN(800F5BFC, 44, (800F5CAC, 2), (800F5CB4, 3), (800F5CC0, 1), (800F5CC4, 3), (800F5CD0, 23),
           (800F5D2C, 7), (800F5D48, 4), (800F5D58, 2), (800F5D60, 3), (800F5D6C, 2), (800F5D74, 2),
           (800F5D7C, 2), (800F5D84, 6), (800F5D9C, 2), (800F5DA4, 6), (800F5DBC, 34), (800F5E44, 12),
           (800F5E74, 5), (800F5E88, 2), (800F5E90, 2), (800F5E98, 5), (800F5EAC, 6), (800F5EC4, 5),
           (800F5ED8, 11), (800F5F04, 3), (800F5F10, 2), (800F5F18, 3), (800F5F24, 2), (800F5F2C, 22),
           (800F5F84, 4), (800F5F94, 3), (800F5FA0, 23), (800F5FFC, 29))
XL_BLOCK(800F5BFC)
  ADDIU(800F5BFC, sp, sp, -448);
  // The s registers and fp belong to the caller, so they are saved before use. They carry the
  // loop's state across the calls below, while t registers are reloaded after each call.
  SW(800F5C00, ra, 444, sp);
  SW(800F5C04, fp, 440, sp);
  SW(800F5C08, s7, 436, sp);
  SW(800F5C0C, s6, 432, sp);
  SW(800F5C10, s5, 428, sp);
  SW(800F5C14, s4, 424, sp);
  SW(800F5C18, s3, 420, sp);
  SW(800F5C1C, s2, 416, sp);
  SW(800F5C20, s1, 412, sp);
  SW(800F5C24, s0, 408, sp);
  // 452 lies past this 448-byte frame, in the slot the caller reserves for a1.
  SW(800F5C28, a1, 452, sp);
  MOVE(800F5C2C, s0, a0);
  // The shifts build p * 2752, the record size: for p = 1 the value runs 3, 12, 11, 44, 43, then
  // 43 * 64 = 2752, which gives the record at 0x80180418.
  SLL(800F5C30, v0, a0, 1);
  ADDU(800F5C34, v0, v0, a0);
  SLL(800F5C38, v0, v0, 2);
  SUBU(800F5C3C, v0, v0, a0);
  SLL(800F5C40, v0, v0, 2);
  SUBU(800F5C44, v0, v0, a0);
  SLL(800F5C48, v0, v0, 6);
  LUI(800F5C4C, s1, 0x8018);
  ADDIU(800F5C50, s1, s1, -0x06A8);
  ADDU(800F5C54, s1, s1, v0); // the player's record
  LH(800F5C58, s3, 0x028C, gp); // the second view
  LUI(800F5C5C, t0, 0x801B); // the default matrix
  ADDIU(800F5C60, t0, t0, -0x32C8);
  LW(800F5C64, t1, 0, t0);
  LW(800F5C68, t2, 4, t0);
  LW(800F5C6C, t3, 8, t0);
  LW(800F5C70, t4, 12, t0);
  SW(800F5C74, t1, 336, sp);
  SW(800F5C78, t2, 340, sp);
  SW(800F5C7C, t3, 344, sp);
  SW(800F5C80, t4, 348, sp);
  LW(800F5C84, t1, 16, t0);
  LW(800F5C88, t2, 20, t0);
  LW(800F5C8C, t3, 24, t0);
  LW(800F5C90, t4, 28, t0);
  SW(800F5C94, t1, 352, sp);
  SW(800F5C98, t2, 356, sp);
  SW(800F5C9C, t3, 360, sp);
  SW(800F5CA0, t4, 364, sp);
  // The delay slot runs whether or not the branch is taken, so s2 holds the first set on every
  // path until the two-view case replaces it.
  BEQ(800F5CA4, s3, zero, 800F5CC0, ADDIU(800F5CA8, s2, s1, 0x07C));
XL_BLOCK(800F5CAC)
  BEQ(800F5CAC, a1, zero, 800F5CC0, NOP(800F5CB0));
XL_BLOCK(800F5CB4)
  ADDIU(800F5CB4, s2, s1, 0x13C); // view 1 with two views: the second set
  // s3 came in as the raw two-view halfword. Both paths reduce it to 0 or 1, and the draw step
  // later uses it to pick the set. The sets are adjacent: 0x13C - 0x7C = 192, eight records of 24
  // bytes.
  J(800F5CB8, 800F5CC4, LI(800F5CBC, s3, 1));
XL_BLOCK(800F5CC0)
  MOVE(800F5CC0, s3, zero);
XL_BLOCK(800F5CC4)
  MOVE(800F5CC4, t0, s2); // the eight local matrices saved, flags cleared
  ADDIU(800F5CC8, t1, sp, 80);
  ADDIU(800F5CCC, t2, sp, 336);
XL_BLOCK(800F5CD0)
  LW(800F5CD0, t3, 4, t0);
  // A loaded register can't be used by the very next instruction on this CPU, so without the gap
  // the store would go through the old t3.
  NOP(800F5CD4);
  // The flag word sits in front of the local matrix, so the matrix spans offsets 4 to 35. Clearing
  // it here comes before any part is turned or composed.
  SW(800F5CD8, zero, 0, t3);
  LW(800F5CDC, t4, 4, t3);
  LW(800F5CE0, t5, 8, t3);
  LW(800F5CE4, t6, 12, t3);
  LW(800F5CE8, t7, 16, t3);
  SW(800F5CEC, t4, 0, t1);
  SW(800F5CF0, t5, 4, t1);
  SW(800F5CF4, t6, 8, t1);
  SW(800F5CF8, t7, 12, t1);
  LW(800F5CFC, t4, 20, t3);
  LW(800F5D00, t5, 24, t3);
  LW(800F5D04, t6, 28, t3);
  LW(800F5D08, t7, 32, t3);
  SW(800F5D0C, t4, 16, t1);
  SW(800F5D10, t5, 20, t1);
  SW(800F5D14, t6, 24, t1);
  SW(800F5D18, t7, 28, t1);
  ADDIU(800F5D1C, t1, t1, 32);
  SLT(800F5D20, v0, t1, t2);
  // Eight passes of 32 bytes run from sp+80 to exactly sp+336. One more would overwrite the
  // default copy that starts there.
  BNE(800F5D24, v0, zero, 800F5CD0, ADDIU(800F5D28, t0, t0, 24));
XL_BLOCK(800F5D2C)
  MOVE(800F5D2C, s4, zero); // part 0 .. 4
  // p * 72 selects the player's table, whose first five halfwords are the entries for parts 0 to
  // 4.
  SLL(800F5D30, v0, s0, 3);
  ADDU(800F5D34, v0, v0, s0);
  SLL(800F5D38, v0, v0, 3);
  LUI(800F5D3C, s5, 0x8018);
  ADDIU(800F5D40, s5, s5, -0x28C8);
  ADDU(800F5D44, s5, s5, v0); // the player's part-model table
XL_BLOCK(800F5D48)
  LW(800F5D48, s6, 20, s1); // the state word
  LI(800F5D4C, v0, 3);
  // The delay slot loads 6 for the next test: part 3 is passed over in state 6, before its table
  // entry is read.
  BNE(800F5D50, s4, v0, 800F5D60, LI(800F5D54, v0, 6));
XL_BLOCK(800F5D58)
  BEQ(800F5D58, s6, v0, 800F5F84, NOP(800F5D5C));
XL_BLOCK(800F5D60)
  LI(800F5D60, v0, 4);
  // Part 4 is left out in states 3 and 7 and from 9 upward, so state 8 still draws it. The delay
  // slot prepares the signed test against 9.
  BNE(800F5D64, s4, v0, 800F5D84, SLTI(800F5D68, v0, s6, 9));
XL_BLOCK(800F5D6C)
  BEQ(800F5D6C, v0, zero, 800F5F84, LI(800F5D70, v0, 3));
XL_BLOCK(800F5D74)
  BEQ(800F5D74, s6, v0, 800F5F84, LI(800F5D78, v0, 7));
XL_BLOCK(800F5D7C)
  BEQ(800F5D7C, s6, v0, 800F5F84, NOP(800F5D80));
XL_BLOCK(800F5D84)
  SLL(800F5D84, v0, s4, 1);
  ADDU(800F5D88, v0, s5, v0);
  // The load must be signed: the end mark 0xFFFF has to become -1 to match the comparison.
  LH(800F5D8C, fp, 0, v0);
  LI(800F5D90, v0, -1);
  // An entry of -1 ends the whole loop instead of skipping one part. With entries 0, 1, -1, 3, 4,
  // parts 3 and 4 are not reached, but the exit still passes through the restore.
  BEQ(800F5D94, fp, v0, 800F5F94, SLTIU(800F5D98, v0, fp, 8));
// The comparison with 8 was unsigned, so negative values other than -1 fail it just as 8 does, and
// only 0 to 7 go on.
XL_BLOCK(800F5D9C)
  BEQ(800F5D9C, v0, zero, 800F5F84, SLL(800F5DA0, s7, s4, 1)); // not one of the player's eight: never drawn
XL_BLOCK(800F5DA4)
  ADDU(800F5DA4, s7, s7, s4);
  SLL(800F5DA8, s7, s7, 3); // part * 24
  // The chosen part is compared as a full word, so a value outside 0 to 4 matches no part and
  // nothing is turned.
  LW(800F5DAC, v0, 0x08B4, s1);
  NOP(800F5DB0);
  BNE(800F5DB4, s4, v0, 800F5E74, NOP(800F5DB8));
XL_BLOCK(800F5DBC)
  ADDIU(800F5DBC, t0, sp, 336); // the extra rotation: the default matrix turned
  LW(800F5DC0, t1, 0, t0);
  LW(800F5DC4, t2, 4, t0);
  LW(800F5DC8, t3, 8, t0);
  LW(800F5DCC, t4, 12, t0);
  SW(800F5DD0, t1, 368, sp);
  SW(800F5DD4, t2, 372, sp);
  SW(800F5DD8, t3, 376, sp);
  SW(800F5DDC, t4, 380, sp);
  LW(800F5DE0, t1, 16, t0);
  LW(800F5DE4, t2, 20, t0);
  LW(800F5DE8, t3, 24, t0);
  LW(800F5DEC, t4, 28, t0);
  SW(800F5DF0, t1, 384, sp);
  SW(800F5DF4, t2, 388, sp);
  SW(800F5DF8, t3, 392, sp);
  SW(800F5DFC, t4, 396, sp);
  // Each left and right pair moves one word at any alignment; together the two pairs copy eight
  // bytes of angles to the stack.
  LWL(800F5E00, t1, 0x08E7, s1);
  LWR(800F5E04, t1, 0x08E4, s1);
  LWL(800F5E08, t2, 0x08EB, s1);
  LWR(800F5E0C, t2, 0x08E8, s1);
  SWL(800F5E10, t1, 403, sp);
  SWR(800F5E14, t1, 400, sp);
  SWL(800F5E18, t2, 407, sp);
  SWR(800F5E1C, t2, 404, sp);
  NOP(800F5E20);
  NOP(800F5E24);
  NOP(800F5E28);
  NOP(800F5E2C);
  NOP(800F5E30);
  NOP(800F5E34);
  ADDIU(800F5E38, a0, sp, 400);
  JAL(800F5E3C, 8010C99C, ADDIU(800F5E40, a1, sp, 368));
XL_BLOCK(800F5E44)
  ADDU(800F5E44, v0, s2, s7); // local := local x turn, in the selected set
  // The matrix starts 4 bytes into the block the record points to, past the flag. The turn is
  // written into that live matrix, which is why the set was saved first.
  LW(800F5E48, v1, 4, v0);
  ADDIU(800F5E4C, a1, sp, 368);
  NOP(800F5E50);
  NOP(800F5E54);
  NOP(800F5E58);
  NOP(800F5E5C);
  NOP(800F5E60);
  NOP(800F5E64);
  NOP(800F5E68);
  JAL(800F5E6C, 8010B8EC, ADDIU(800F5E70, a0, v1, 4));
XL_BLOCK(800F5E74)
  ADDU(800F5E74, v0, s1, s7); // composed from the first set's record
  LW(800F5E78, a0, 0x0080, v0);
  ADDIU(800F5E7C, a1, sp, 16);
  JAL(800F5E80, 80114BBC, ADDIU(800F5E84, a2, sp, 48));
XL_BLOCK(800F5E88)
  JAL(800F5E88, 80112EC4, ADDIU(800F5E8C, a0, sp, 16));
XL_BLOCK(800F5E90)
  JAL(800F5E90, 80112E98, ADDIU(800F5E94, a0, sp, 48));
XL_BLOCK(800F5E98)
  SLL(800F5E98, v0, fp, 1);
  // From here the table entry picks the record to draw, whereas the matrix above was picked by
  // part number. With part 2 and entry 5, the matrix comes from record 2 and the draw uses record
  // 5.
  ADDU(800F5E9C, v0, v0, fp);
  SLL(800F5EA0, v0, v0, 3); // m * 24
  BEQ(800F5EA4, s3, zero, 800F5EC4, NOP(800F5EA8));
XL_BLOCK(800F5EAC)
  ADDIU(800F5EAC, a0, s1, 0x13C);
  ADDU(800F5EB0, a0, a0, v0);
  LW(800F5EB4, v1, 0x0274, gp);
  NOP(800F5EB8);
  J(800F5EBC, 800F5ED8, ADDIU(800F5EC0, a1, v1, 224));
XL_BLOCK(800F5EC4)
  ADDIU(800F5EC4, a0, s1, 0x07C);
  ADDU(800F5EC8, a0, a0, v0);
  LW(800F5ECC, v1, 0x0274, gp);
  NOP(800F5ED0);
  ADDIU(800F5ED4, a1, v1, 204);
XL_BLOCK(800F5ED8)
  LW(800F5ED8, a2, 0x02C8, gp);
  NOP(800F5EDC);
  NOP(800F5EE0);
  NOP(800F5EE4);
  NOP(800F5EE8);
  NOP(800F5EEC);
  NOP(800F5EF0);
  NOP(800F5EF4);
  NOP(800F5EF8);
  JAL(800F5EFC, 80114F54, NOP(800F5F00));
XL_BLOCK(800F5F04)
  LI(800F5F04, v0, 2); // part 3's composed matrix kept, part 2's in state 6
  BNE(800F5F08, s4, v0, 800F5F18, LI(800F5F0C, v0, 6));
XL_BLOCK(800F5F10)
  BEQ(800F5F10, s6, v0, 800F5F2C, NOP(800F5F14));
XL_BLOCK(800F5F18)
  LI(800F5F18, v0, 3);
  BNE(800F5F1C, s4, v0, 800F5F84, LI(800F5F20, v0, 6));
XL_BLOCK(800F5F24)
  BEQ(800F5F24, s6, v0, 800F5F84, NOP(800F5F28));
XL_BLOCK(800F5F2C)
  SLL(800F5F2C, v0, fp, 1);
  // The composed matrix follows the local one: 4 + 32 = offset 36. It is copied only after the
  // part is drawn, so when the part is skipped the player's record keeps its earlier values.
  ADDU(800F5F30, v0, v0, fp);
  SLL(800F5F34, v0, v0, 3);
  ADDU(800F5F38, v0, s1, v0);
  LW(800F5F3C, t0, 0x0080, v0);
  NOP(800F5F40);
  LW(800F5F44, t1, 36, t0);
  LW(800F5F48, t2, 40, t0);
  LW(800F5F4C, t3, 44, t0);
  LW(800F5F50, t4, 48, t0);
  SW(800F5F54, t1, 0x08F4, s1);
  SW(800F5F58, t2, 0x08F8, s1);
  SW(800F5F5C, t3, 0x08FC, s1);
  SW(800F5F60, t4, 0x0900, s1);
  LW(800F5F64, t1, 52, t0);
  LW(800F5F68, t2, 56, t0);
  LW(800F5F6C, t3, 60, t0);
  LW(800F5F70, t4, 64, t0);
  SW(800F5F74, t1, 0x0904, s1);
  SW(800F5F78, t2, 0x0908, s1);
  SW(800F5F7C, t3, 0x090C, s1);
  SW(800F5F80, t4, 0x0910, s1);
XL_BLOCK(800F5F84)
  ADDIU(800F5F84, s4, s4, 1);
  SLTI(800F5F88, v0, s4, 5);
  BNE(800F5F8C, v0, zero, 800F5D48, NOP(800F5F90));
XL_BLOCK(800F5F94)
  MOVE(800F5F94, t0, s2); // the saved matrices back, flags cleared
  ADDIU(800F5F98, t1, sp, 80);
  ADDIU(800F5F9C, t2, sp, 336);
XL_BLOCK(800F5FA0)
  LW(800F5FA0, t3, 4, t0);
  NOP(800F5FA4);
  SW(800F5FA8, zero, 0, t3);
  LW(800F5FAC, t4, 0, t1);
  LW(800F5FB0, t5, 4, t1);
  LW(800F5FB4, t6, 8, t1);
  LW(800F5FB8, t7, 12, t1);
  SW(800F5FBC, t4, 4, t3);
  SW(800F5FC0, t5, 8, t3);
  SW(800F5FC4, t6, 12, t3);
  SW(800F5FC8, t7, 16, t3);
  LW(800F5FCC, t4, 16, t1);
  LW(800F5FD0, t5, 20, t1);
  LW(800F5FD4, t6, 24, t1);
  LW(800F5FD8, t7, 28, t1);
  SW(800F5FDC, t4, 20, t3);
  SW(800F5FE0, t5, 24, t3);
  SW(800F5FE4, t6, 28, t3);
  SW(800F5FE8, t7, 32, t3);
  ADDIU(800F5FEC, t1, t1, 32);
  SLT(800F5FF0, v0, t1, t2);
  BNE(800F5FF4, v0, zero, 800F5FA0, ADDIU(800F5FF8, t0, t0, 24));
XL_BLOCK(800F5FFC)
  NOP(800F5FFC); // laid out to the routine's length
  NOP(800F6000);
  NOP(800F6004);
  NOP(800F6008);
  NOP(800F600C);
  NOP(800F6010);
  NOP(800F6014);
  NOP(800F6018);
  NOP(800F601C);
  NOP(800F6020);
  NOP(800F6024);
  NOP(800F6028);
  NOP(800F602C);
  NOP(800F6030);
  NOP(800F6034);
  NOP(800F6038);
  LI(800F603C, v0, 1);
  LW(800F6040, ra, 444, sp);
  LW(800F6044, fp, 440, sp);
  LW(800F6048, s7, 436, sp);
  LW(800F604C, s6, 432, sp);
  LW(800F6050, s5, 428, sp);
  LW(800F6054, s4, 424, sp);
  LW(800F6058, s3, 420, sp);
  LW(800F605C, s2, 416, sp);
  LW(800F6060, s1, 412, sp);
  LW(800F6064, s0, 408, sp);
  // The frame is released in the delay slot, after the last register has been read from it.
  JR(800F6068, ra, ADDIU(800F606C, sp, sp, 448));
XL_END
