// GPU library ordering tables, list drawing and the immediate primitive.
#include "translated/game/guest_game.h"
#include "translated/kit/xl_kit.h"

// Forward ordering-table clear: each entry links to the next, the last to
// the terminator. An n of 0 or less clears one entry, so the count never
// runs down from 0xFFFFFFFF.
XL_GAME_FN(8012274C, 10, (80122774, 7), (80122790, 3), (8012279C, 2), (801227A4, 10), (801227CC, 18))
XL_BLOCK(8012274C)
  ADDIU(8012274C, sp, sp, -32);
  SW(80122750, ra, 24, sp);
  LUI(80122754, v0, 0x8014);
  LBU(80122758, v0, -23266, v0);
  SW(8012275C, s0, 16, sp);
  SW(80122760, s1, 20, sp);
  MOVE(80122764, s0, a0);
  // A trace byte below 2 skips the print. The branch slot copies n to s1 on both paths, so the
  // clear finds it there with or without the trace.
  SLTIU(80122768, v0, v0, 2);
  BNE(8012276C, v0, zero, 80122790, MOVE(80122770, s1, a1));
XL_BLOCK(80122774)
  LUI(80122774, v0, 0x8014);
  LW(80122778, v0, -23272, v0);
  LUI(8012277C, a0, 0x800E);
  ADDIU(80122780, a0, a0, 11768);
  MOVE(80122784, a1, s0);
  JALR(80122788, ra, v0, MOVE(8012278C, a2, s1));
// v1 counts links, one fewer than the entries: n = 4 makes entries 0 to 2 link onward and leaves
// entry 3 for the terminator.
XL_BLOCK(80122790)
  ADDIU(80122790, v1, s1, -1);
  LUI(80122794, t0, 0xFF00);
  LUI(80122798, t1, 0xFF);
// The slot completes the 0x00FFFFFF mask even when the loop is skipped, as the terminator links
// below need it too.
XL_BLOCK(8012279C)
  BLEZ(8012279C, v1, 801227CC, ORI(801227A0, t1, t1, 0xFFFF));
XL_BLOCK(801227A4)
  SB(801227A4, zero, 3, s0);
  LW(801227A8, v0, 0, s0);
  // The length byte was just zeroed, so the entry carries no command words, just the next entry's
  // low 24 address bits: a table at 0x80100000 gets 0x00100004 in entry 0.
  ADDIU(801227AC, a2, s0, 4);
  AND(801227B0, a2, a2, t1);
  AND(801227B4, v0, v0, t0);
  OR(801227B8, v0, v0, a2);
  SW(801227BC, v0, 0, s0);
  ADDIU(801227C0, v1, v1, -1);
  // The slot moves s0 on in the final pass too, so it ends on the last entry.
  BGTZ(801227C4, v1, 801227A4, ADDIU(801227C8, s0, s0, 4));
XL_BLOCK(801227CC)
  LUI(801227CC, v1, 0x8014);
  ADDIU(801227D0, v1, v1, -23096);
  AND(801227D4, v1, v1, t1);
  // The tag becomes 0x0413A5C8: four command words in this packet, then a link to the final one.
  LUI(801227D8, at, 0x400);
  OR(801227DC, v1, v1, at);
  LUI(801227E0, a0, 0x8014);
  ADDIU(801227E4, a0, a0, -23076);
  SW(801227E8, v1, 0, a0);
  AND(801227EC, a0, a0, t1);
  SW(801227F0, a0, 0, s0);
  // v0 is the last entry, not the start of the table: for n = 4 that is a0 + 12.
  MOVE(801227F4, v0, s0);
  LW(801227F8, ra, 24, sp);
  LW(801227FC, s1, 20, sp);
  LW(80122800, s0, 16, sp);
  NOP(80122804);
  NOP(80122808);
  JR(8012280C, ra, ADDIU(80122810, sp, sp, 32));
XL_END

// Reverse ordering-table clear by the driver's DMA 6 routine; entry 0 then
// links to the terminator instead of ending the list.
XL_GAME_FN(80122814, 10, (8012283C, 8), (8012285C, 7), (80122878, 18))
XL_BLOCK(80122814)
  ADDIU(80122814, sp, sp, -32);
  SW(80122818, ra, 24, sp);
  LUI(8012281C, v0, 0x8014);
  LBU(80122820, v0, -23266, v0);
  SW(80122824, s0, 16, sp);
  SW(80122828, s1, 20, sp);
  MOVE(8012282C, s0, a0);
  SLTIU(80122830, v0, v0, 2);
  BNE(80122834, v0, zero, 8012285C, MOVE(80122838, s1, a1));
XL_BLOCK(8012283C)
  LUI(8012283C, v0, 0x8014);
  LW(80122840, v0, -23272, v0);
  LUI(80122844, a0, 0x800e);
  ADDIU(80122848, a0, a0, 11792);
  MOVE(8012284C, a1, s0);
  MOVE(80122850, a2, s1);
  JALR(80122854, ra, v0, NOP(80122858));
XL_BLOCK(8012285C)
  LUI(8012285C, v0, 0x8014);
  LW(80122860, v0, -23276, v0);
  MOVE(80122864, a0, s0);
  LW(80122868, v0, 44, v0);
  NOP(8012286C);
  JALR(80122870, ra, v0, MOVE(80122874, a1, s1));
XL_BLOCK(80122878)
  LUI(80122878, v1, 0xff);
  ORI(8012287C, v1, v1, 0xffff);
  // This is the same 0x0413A5C8 tag as in the forward clear, built as one constant: 0x04140000 -
  // 23096 already holds length and link.
  LUI(80122880, a0, 0x414);
  ADDIU(80122884, a0, a0, -23096);
  LUI(80122888, a1, 0x8014);
  ADDIU(8012288C, a1, a1, -23076);
  SW(80122890, a0, 0, a1);
  AND(80122894, a1, a1, v1);
  // This store must follow the driver call, which fills the table. v0 then returns entry 0.
  SW(80122898, a1, 0, s0);
  MOVE(8012289C, v0, s0);
  LW(801228A0, ra, 24, sp);
  LW(801228A4, s1, 20, sp);
  LW(801228A8, s0, 16, sp);
  NOP(801228AC);
  NOP(801228B0);
  ADDIU(801228B4, sp, sp, 32);
  JR(801228B8, ra, NOP(801228BC));
XL_END

// One packet at once: wait for the GPU, then its words to GP0.
XL_GAME_FN(801228C0, 11, (801228EC, 7), (80122908, 5))
XL_BLOCK(801228C0)
  ADDIU(801228C0, sp, sp, -24);
  SW(801228C4, s0, 16, sp);
  SW(801228C8, ra, 20, sp);
  MOVE(801228CC, s0, a0);
  LUI(801228D0, v0, 0x8014);
  LW(801228D4, v0, -23276, v0);
  NOP(801228D8);
  LW(801228DC, v0, 60, v0);
  NOP(801228E0);
  JALR(801228E4, ra, v0, MOVE(801228E8, a0, zero));
XL_BLOCK(801228EC)
  LUI(801228EC, v0, 0x8014);
  LW(801228F0, v0, -23276, v0);
  // The tag's top byte is the word count, and the words start behind the tag: a count of 4 covers
  // s0 + 4 to s0 + 19.
  LBU(801228F4, a1, 3, s0);
  LW(801228F8, v0, 20, v0);
  ADDIU(801228FC, a0, s0, 4);
  JALR(80122900, ra, v0, NOP(80122904));
XL_BLOCK(80122908)
  LW(80122908, ra, 20, sp);
  LW(8012290C, s0, 16, sp);
  NOP(80122910);
  JR(80122914, ra, ADDIU(80122918, sp, sp, 24));
XL_END

// Queues a primitive list for sending, by its own address.
XL_GAME_FN(8012291C, 8, (8012293C, 7), (80122958, 9), (8012297C, 4))
XL_BLOCK(8012291C)
  ADDIU(8012291C, sp, sp, -24);
  SW(80122920, ra, 20, sp);
  LUI(80122924, v0, 0x8014);
  LBU(80122928, v0, -23266, v0);
  SW(8012292C, s0, 16, sp);
  SLTIU(80122930, v0, v0, 2);
  BNE(80122934, v0, zero, 80122958, MOVE(80122938, s0, a0));
XL_BLOCK(8012293C)
  LUI(8012293C, v0, 0x8014);
  LW(80122940, v0, -23272, v0);
  LUI(80122944, a0, 0x800E);
  ADDIU(80122948, a0, a0, 11816);
  MOVE(8012294C, a1, s0);
  JALR(80122950, ra, v0, NOP(80122954));
XL_BLOCK(80122958)
  LUI(80122958, v0, 0x8014);
  LW(8012295C, v0, -23276, v0);
  NOP(80122960);
  // The driver's routine at byte 24 is not called here. It is handed as a0 to the routine at byte
  // 8, with the list in a1 and zeros in a2 and a3.
  LW(80122964, a0, 24, v0);
  LW(80122968, v1, 8, v0);
  MOVE(8012296C, a1, s0);
  MOVE(80122970, a2, zero);
  JALR(80122974, ra, v1, MOVE(80122978, a3, zero));
XL_BLOCK(8012297C)
  LW(8012297C, ra, 20, sp);
  LW(80122980, s0, 16, sp);
  JR(80122984, ra, ADDIU(80122988, sp, sp, 24));
XL_END
