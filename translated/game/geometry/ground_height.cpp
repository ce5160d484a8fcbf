// The ground-height lookup with its locals on the stack.
#include "translated/kit/xl_kit.h"

// The ground height under the position a0 (x at +0, z at +8), with the hit
// triangle's normal into a1 and the outside flag a2: the grid cell of
// (x + offset, origin - z), doubled and divided by the cell size, then the
// cell's triangles in list order until the edge product's diagonal is not
// negative. Publishes the cell's attribute bytes on a hit; a miss returns 0
// and leaves them. Frame: 192 bytes, vertices +16, normal +40, diagonal +48,
// E +64, D +96, product +128, s0-s6 +160.., ra +188.
XL_GAME_FN(800F0BA8, 21, (800F0BFC, 5), (800F0C10, 1), (800F0C14, 3), (800F0C20, 2), (800F0C28, 1),
          (800F0C2C, 6), (800F0C44, 6), (800F0C5C, 5), (800F0C70, 1), (800F0C74, 3), (800F0C80, 2),
          (800F0C88, 1), (800F0C8C, 6), (800F0CA4, 16), (800F0CE4, 2), (800F0CEC, 19), (800F0D38, 1),
          (800F0D3C, 3), (800F0D48, 2), (800F0D50, 1), (800F0D54, 23), (800F0DB0, 4), (800F0DC0, 102),
          (800F0F58, 7), (800F0F74, 2), (800F0F7C, 2), (800F0F84, 3), (800F0F90, 2), (800F0F98, 10))
XL_BLOCK(800F0BA8)
  ADDIU(800F0BA8, sp, sp, -192);
  // s0-s6 carry the lookup's state across the matrix call in the triangle loop, so the caller's
  // values are saved here, and ra because that call overwrites it.
  SW(800F0BAC, s0, 160, sp);
  SW(800F0BB0, s1, 164, sp);
  SW(800F0BB4, s2, 168, sp);
  SW(800F0BB8, s3, 172, sp);
  SW(800F0BBC, s4, 176, sp);
  SW(800F0BC0, s5, 180, sp);
  SW(800F0BC4, s6, 184, sp);
  SW(800F0BC8, ra, 188, sp);
  MOVE(800F0BCC, s0, a0); // the position
  MOVE(800F0BD0, s1, a1); // the normal output
  MOVE(800F0BD4, s2, a2); // the outside flag
  // Cleared before any test, so a path that stays inside the grid needs no further write to the
  // flag.
  SW(800F0BD8, zero, 0, s2);
  LUI(800F0BDC, v1, 0x8018);
  // The low half is sign-extended when added, hence 0x8018 above: 0x80180000 - 0x06F0 =
  // 0x8017F910.
  ADDIU(800F0BE0, v1, v1, -0x06F0); // the grid header
  LW(800F0BE4, v0, 0, s0);
  LH(800F0BE8, a0, 6, v1);
  // A loaded register can't be used by the very next instruction on this processor. The NOP fills
  // that slot and counts toward the 21 instructions XL_GAME_FN gives for the entry block.
  NOP(800F0BEC);
  ADDU(800F0BF0, v0, v0, a0); // gx
  // The sign is tested before the divide because division truncates toward zero: with a cell size
  // of 200, gx = -30 doubles to -60 and would land in column 0. The doubling sits in the delay
  // slot and runs on both paths.
  BLTZ(800F0BF4, v0, 800F0DB0, SLL(800F0BF8, v0, v0, 1));
// Doubling makes a cell span half the stored size. With size 200, gx = 1350 gives 2700 / 200 =
// column 13.
XL_BLOCK(800F0BFC) // the column
  LH(800F0BFC, a0, 4, v1);
  NOP(800F0C00);
  DIV(800F0C04, v0, a0);
  BNE(800F0C08, a0, zero, 800F0C14, NOP(800F0C0C));
XL_BLOCK(800F0C10)
  STEP(800F0C10, 7);
// The second divide check looks for 0x80000000 / -1, whose quotient does not fit in 32 bits.
// Register at holds -1 for the first compare and is reloaded with 0x80000000 in the delay slot.
XL_BLOCK(800F0C14)
  LI(800F0C14, at, -1);
  BNE(800F0C18, a0, at, 800F0C2C, LUI(800F0C1C, at, 0x8000));
XL_BLOCK(800F0C20)
  BNE(800F0C20, v0, at, 800F0C2C, NOP(800F0C24));
XL_BLOCK(800F0C28)
  STEP(800F0C28, 6);
XL_BLOCK(800F0C2C)
  MFLO(800F0C2C, a1);
  LH(800F0C30, a0, 0, v1);
  NOP(800F0C34);
  // The column must be below the column count; equality is already outside, so 16 columns accept 0
  // to 15.
  SLT(800F0C38, v0, a1, a0);
  BEQ(800F0C3C, v0, zero, 800F0DB0, NOP(800F0C40));
// Rows grow as z falls, so the subtraction is reversed: origin 1000 and z = 400 give 600, doubled
// 1200, which is row 6 at size 200. A z beyond the origin is negative and leaves as outside.
XL_BLOCK(800F0C44) // gz
  LH(800F0C44, v0, 8, v1);
  LW(800F0C48, a2, 8, s0);
  NOP(800F0C4C);
  SUBU(800F0C50, v0, v0, a2);
  BLTZ(800F0C54, v0, 800F0DB0, SLL(800F0C58, v0, v0, 1));
XL_BLOCK(800F0C5C) // the row
  LH(800F0C5C, a2, 4, v1);
  NOP(800F0C60);
  DIV(800F0C64, v0, a2);
  BNE(800F0C68, a2, zero, 800F0C74, NOP(800F0C6C));
XL_BLOCK(800F0C70)
  STEP(800F0C70, 7);
XL_BLOCK(800F0C74)
  LI(800F0C74, at, -1);
  BNE(800F0C78, a2, at, 800F0C8C, LUI(800F0C7C, at, 0x8000));
XL_BLOCK(800F0C80)
  BNE(800F0C80, v0, at, 800F0C8C, NOP(800F0C84));
XL_BLOCK(800F0C88)
  STEP(800F0C88, 6);
XL_BLOCK(800F0C8C)
  MFLO(800F0C8C, a2);
  LH(800F0C90, v0, 2, v1);
  NOP(800F0C94);
  SLT(800F0C98, v0, a2, v0);
  BEQ(800F0C9C, v0, zero, 800F0DB0, NOP(800F0CA0));
XL_BLOCK(800F0CA4) // the cell and its list
  LH(800F0CA4, v0, 0, v1);
  NOP(800F0CA8);
  // Cells are stored row by row: row 6 of 16 columns plus column 13 is cell 109, whose 4-byte
  // record starts at +436. s3 keeps the index for the attribute lookup after a hit.
  MULT(800F0CAC, a2, v0);
  MFLO(800F0CB0, v0);
  ADDU(800F0CB4, s3, a1, v0); // cell
  LUI(800F0CB8, v0, 0x8014);
  LW(800F0CBC, v0, -0x44FC, v0);
  SLL(800F0CC0, v1, s3, 2);
  ADDU(800F0CC4, v0, v0, v1);
  LH(800F0CC8, a0, 0, v0); // first
  LH(800F0CCC, s5, 2, v0); // count
  LUI(800F0CD0, v1, 0x8014);
  LW(800F0CD4, v1, -0x44F8, v1);
  SLL(800F0CD8, a0, a0, 1);
  // An empty cell goes to the miss exit with the outside flag still 0. This test also guarantees
  // the loop below, which checks its count at the bottom, starts with at least one entry.
  BLEZ(800F0CDC, s5, 800F0F90, ADDU(800F0CE0, s4, v1, a0));
XL_BLOCK(800F0CE4)
  J(800F0CE4, 800F0DC0, NOP(800F0CE8));
// Solves the triangle's plane for y. The normal's scale cancels in the division: N = (-2896, 2896,
// 0), A.y = 50 and x - A.x = 10 give 50 - (-28960 / 2896) = 60.
XL_BLOCK(800F0CEC) // height = A.y - (N.x (x - A.x) + N.z (z - A.z)) / N.y
  LW(800F0CEC, v0, 0, s0);
  LH(800F0CF0, v1, 16, sp);
  LW(800F0CF4, a0, 8, s0);
  LH(800F0CF8, a1, 20, sp);
  SUBU(800F0CFC, v0, v0, v1);
  SUBU(800F0D00, a0, a0, a1);
  LH(800F0D04, v1, 40, sp);
  LH(800F0D08, a1, 44, sp);
  MULT(800F0D0C, v1, v0);
  MFLO(800F0D10, v0);
  // The two NOPs keep the next multiply from disturbing the LO value that has just been read.
  NOP(800F0D14);
  NOP(800F0D18);
  MULT(800F0D1C, a1, a0);
  MFLO(800F0D20, a0);
  LH(800F0D24, a1, 42, sp);
  ADDU(800F0D28, v0, v0, a0);
  DIV(800F0D2C, v0, a1);
  BNE(800F0D30, a1, zero, 800F0D3C, NOP(800F0D34));
XL_BLOCK(800F0D38)
  STEP(800F0D38, 7);
XL_BLOCK(800F0D3C)
  LI(800F0D3C, at, -1);
  BNE(800F0D40, a1, at, 800F0D54, LUI(800F0D44, at, 0x8000));
XL_BLOCK(800F0D48)
  BNE(800F0D48, v0, at, 800F0D54, NOP(800F0D4C));
XL_BLOCK(800F0D50)
  STEP(800F0D50, 6);
XL_BLOCK(800F0D54)
  MFLO(800F0D54, v0);
  LH(800F0D58, v1, 18, sp);
  NOP(800F0D5C);
  // s6 held the triangle's address until now; it can be reused because the vertices and normal are
  // already on the stack.
  SUBU(800F0D60, s6, v1, v0);
  // The half-words are sign-extended, so the caller's buffer must hold three 32-bit words.
  LH(800F0D64, v1, 40, sp); // the normal out
  NOP(800F0D68);
  SW(800F0D6C, v1, 0, s1);
  LH(800F0D70, v1, 42, sp);
  NOP(800F0D74);
  SW(800F0D78, v1, 4, s1);
  LH(800F0D7C, v1, 44, sp);
  NOP(800F0D80);
  SW(800F0D84, v1, 8, s1);
  // Both tables hold one byte per cell and start 784 bytes apart, so cells 0 to 783 fit in the
  // first before the second begins.
  LUI(800F0D88, v1, 0x8018); // the cell's attribute bytes
  ADDU(800F0D8C, v1, v1, s3);
  LBU(800F0D90, a0, -0x1BE0, v1);
  LUI(800F0D94, a1, 0x8014);
  SB(800F0D98, a0, -0x47AA, a1);
  LBU(800F0D9C, a0, -0x18D0, v1);
  NOP(800F0DA0);
  SB(800F0DA4, a0, -0x47DC, a1);
  J(800F0DA8, 800F0F98, MOVE(800F0DAC, v0, s6));
// Shared exit for all four grid limits. The normal output is left as the caller had it.
XL_BLOCK(800F0DB0)
  LI(800F0DB0, v0, 1);
  SW(800F0DB4, v0, 0, s2);
  J(800F0DB8, 800F0F98, MOVE(800F0DBC, v0, zero));
// List entries are signed half-words selecting 16-byte triangles; the vertex and normal indices
// are unsigned and select 8-byte records.
XL_BLOCK(800F0DC0) // the triangle of the list entry, its vertices and normal
  LH(800F0DC0, v0, 0, s4);
  LUI(800F0DC4, v1, 0x8014);
  LW(800F0DC8, v1, -0x47E4, v1);
  SLL(800F0DCC, v0, v0, 4);
  ADDU(800F0DD0, s6, v1, v0);
  LUI(800F0DD4, a3, 0x8014);
  LW(800F0DD8, a3, -0x47C8, a3);
  LHU(800F0DDC, v0, 10, s6);
  NOP(800F0DE0);
  SLL(800F0DE4, v0, v0, 3);
  ADDU(800F0DE8, v0, a3, v0);
  // The LWL/LWR pairs copy each 8-byte record without needing word alignment. A lands at +16, B at
  // +24, C at +32, with x, y, z in successive half-words.
  LWL(800F0DEC, t0, 3, v0);
  LWR(800F0DF0, t0, 0, v0);
  LWL(800F0DF4, t1, 7, v0);
  LWR(800F0DF8, t1, 4, v0);
  SWL(800F0DFC, t0, 19, sp);
  SWR(800F0E00, t0, 16, sp);
  SWL(800F0E04, t1, 23, sp);
  SWR(800F0E08, t1, 20, sp);
  LHU(800F0E0C, v0, 12, s6);
  NOP(800F0E10);
  SLL(800F0E14, v0, v0, 3);
  ADDU(800F0E18, v0, a3, v0);
  LWL(800F0E1C, t0, 3, v0);
  LWR(800F0E20, t0, 0, v0);
  LWL(800F0E24, t1, 7, v0);
  LWR(800F0E28, t1, 4, v0);
  SWL(800F0E2C, t0, 27, sp);
  SWR(800F0E30, t0, 24, sp);
  SWL(800F0E34, t1, 31, sp);
  SWR(800F0E38, t1, 28, sp);
  LHU(800F0E3C, v0, 14, s6);
  NOP(800F0E40);
  SLL(800F0E44, v0, v0, 3);
  ADDU(800F0E48, v0, a3, v0);
  LWL(800F0E4C, t0, 3, v0);
  LWR(800F0E50, t0, 0, v0);
  LWL(800F0E54, t1, 7, v0);
  LWR(800F0E58, t1, 4, v0);
  SWL(800F0E5C, t0, 35, sp);
  SWR(800F0E60, t0, 32, sp);
  SWL(800F0E64, t1, 39, sp);
  SWR(800F0E68, t1, 36, sp);
  LUI(800F0E6C, a3, 0x8014);
  LW(800F0E70, a3, -0x47D8, a3);
  LHU(800F0E74, v0, 8, s6);
  NOP(800F0E78);
  SLL(800F0E7C, v0, v0, 3);
  ADDU(800F0E80, v0, a3, v0);
  LWL(800F0E84, t0, 3, v0);
  LWR(800F0E88, t0, 0, v0);
  LWL(800F0E8C, t1, 7, v0);
  LWR(800F0E90, t1, 4, v0);
  SWL(800F0E94, t0, 43, sp);
  SWR(800F0E98, t0, 40, sp);
  SWL(800F0E9C, t1, 47, sp);
  SWR(800F0EA0, t1, 44, sp);
  // Each row of E is one edge, A to B, B to C, C to A, as (dz, 0, dx). The differences are stored
  // as half-words, so an edge must span no more than a signed 16-bit range.
  LH(800F0EA4, t0, 16, sp); // E: the edges
  LH(800F0EA8, t1, 20, sp);
  LH(800F0EAC, t2, 24, sp);
  LH(800F0EB0, t3, 28, sp);
  LH(800F0EB4, t4, 32, sp);
  LH(800F0EB8, t5, 36, sp);
  SUBU(800F0EBC, v0, t3, t1);
  SH(800F0EC0, v0, 64, sp);
  SH(800F0EC4, zero, 66, sp);
  SUBU(800F0EC8, v0, t2, t0);
  SH(800F0ECC, v0, 68, sp);
  SUBU(800F0ED0, v0, t5, t3);
  SH(800F0ED4, v0, 70, sp);
  SH(800F0ED8, zero, 72, sp);
  SUBU(800F0EDC, v0, t4, t2);
  SH(800F0EE0, v0, 74, sp);
  SUBU(800F0EE4, v0, t1, t5);
  SH(800F0EE8, v0, 76, sp);
  SH(800F0EEC, zero, 78, sp);
  SUBU(800F0EF0, v0, t0, t4);
  SH(800F0EF4, v0, 80, sp);
  // The test takes the low 16 bits of x and z, while the height formula reads whole words; the two
  // agree when the position fits in a signed half-word.
  LH(800F0EF8, a0, 0, s0); // D: the point offsets
  LH(800F0EFC, a1, 8, s0);
  SUBU(800F0F00, v0, a0, t0);
  SH(800F0F04, v0, 96, sp);
  SUBU(800F0F08, v0, a0, t2);
  SH(800F0F0C, v0, 98, sp);
  SUBU(800F0F10, v0, a0, t4);
  SH(800F0F14, v0, 100, sp);
  SH(800F0F18, zero, 102, sp);
  SH(800F0F1C, zero, 104, sp);
  SH(800F0F20, zero, 106, sp);
  SUBU(800F0F24, v0, t1, a1);
  SH(800F0F28, v0, 108, sp);
  SUBU(800F0F2C, v0, t3, a1);
  SH(800F0F30, v0, 110, sp);
  SUBU(800F0F34, v0, t5, a1);
  SH(800F0F38, v0, 112, sp);
  NOP(800F0F3C);
  NOP(800F0F40);
  NOP(800F0F44);
  // Diagonal entry i is dz (x - V.x) + dx (V.z - z) for the edge starting at V. For A (0,0), B
  // (0,100), C (100,0) in x and z, the point (10,10) gives 1000, 8000 and 1000 before any scaling,
  // so it is inside; (-10,10) gives -1000 first and is rejected.
  ADDIU(800F0F48, a0, sp, 64);
  ADDIU(800F0F4C, a1, sp, 96);
  JAL(800F0F50, 8010B4EC, ADDIU(800F0F54, a2, sp, 128));
// The diagonal's half-words lie 8 bytes apart, a row of three plus one. Zero passes, so a point on
// a shared edge belongs to whichever triangle is listed first.
XL_BLOCK(800F0F58) // inside when the whole diagonal is not negative
  LH(800F0F58, v0, 128, sp);
  LH(800F0F5C, v1, 136, sp);
  LH(800F0F60, a0, 144, sp);
  SW(800F0F64, v0, 48, sp);
  SW(800F0F68, v1, 52, sp);
  BLTZ(800F0F6C, v0, 800F0F84, SW(800F0F70, a0, 56, sp));
XL_BLOCK(800F0F74)
  BLTZ(800F0F74, v1, 800F0F84, NOP(800F0F78));
XL_BLOCK(800F0F7C)
  BGEZ(800F0F7C, a0, 800F0CEC, NOP(800F0F80));
// The list pointer moves on in the delay slot, two bytes per entry, while s5 counts the entries
// left.
XL_BLOCK(800F0F84)
  ADDIU(800F0F84, s5, s5, -1);
  BGTZ(800F0F88, s5, 800F0DC0, ADDIU(800F0F8C, s4, s4, 2));
// A return of 0 with the flag clear can mean this miss or a real height of 0.
XL_BLOCK(800F0F90) // no triangle contains the point
  MOVE(800F0F90, v0, zero);
  NOP(800F0F94);
// Each path has set v0 before arriving. The frame is released in the return's delay slot, after
// the last restore has read from it.
XL_BLOCK(800F0F98)
  LW(800F0F98, ra, 188, sp);
  LW(800F0F9C, s6, 184, sp);
  LW(800F0FA0, s5, 180, sp);
  LW(800F0FA4, s4, 176, sp);
  LW(800F0FA8, s3, 172, sp);
  LW(800F0FAC, s2, 168, sp);
  LW(800F0FB0, s1, 164, sp);
  LW(800F0FB4, s0, 160, sp);
  JR(800F0FB8, ra, ADDIU(800F0FBC, sp, sp, 192));
XL_END
