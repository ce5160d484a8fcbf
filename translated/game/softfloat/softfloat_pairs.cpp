// The 64-bit word-pair primitives of the double library: the result goes
// through the destination in a0, the register arguments into the caller's
// home slots.
#include "translated/kit/xl_kit.h"

// a + b modulo 2^64, the carries formed through 16-bit halves kept in the
// frame and read back for each carry; b's high word is the caller's stack
// argument.
XL_GAME_FN(800FCC3C, 17, (800FCC80, 4), (800FCC90, 8), (800FCCB0, 2), (800FCCB8, 12))
XL_BLOCK(800FCC3C)
  ADDIU(800FCC3C, sp, sp, -16);
  // The 16-byte frame puts the caller's home slots for a1 to a3 at 20 to 28; 0 to 12 hold the half
  // sums and the result.
  SW(800FCC40, a1, 20, sp);
  SW(800FCC44, a2, 24, sp);
  SW(800FCC48, a3, 28, sp);
  // 32 is the fifth argument word, 16 past the caller's stack pointer: b's high word.
  LW(800FCC4C, t3, 32, sp);
  // Two 16-bit halves add up to at most 0x1FFFE, so bit 16 of the sum is exactly the carry. 0xFFFF
  // + 1 gives 0x10000: low half 0, carry 1.
  ANDI(800FCC50, t0, a1, 0xFFFF);
  ANDI(800FCC54, t1, a3, 0xFFFF);
  ADDU(800FCC58, t0, t0, t1);
  SW(800FCC5C, t0, 0, sp);
  SRL(800FCC60, t1, a1, 0x10);
  SRL(800FCC64, t2, a3, 0x10);
  ADDU(800FCC68, t1, t1, t2);
  SW(800FCC6C, t1, 4, sp);
  LUI(800FCC70, t2, 0x1);
  AND(800FCC74, t4, t0, t2);
  BEQ(800FCC78, t4, zero, 800FCC90, NOP(800FCC7C));
XL_BLOCK(800FCC80)
  LW(800FCC80, t1, 4, sp);
  NOP(800FCC84);
  // Even with this carry the upper-half sum is at most 0x1FFFF, so the bit 16 test below still
  // catches its carry.
  ADDIU(800FCC88, t1, t1, 1);
  SW(800FCC8C, t1, 4, sp);
XL_BLOCK(800FCC90)
  ADDU(800FCC90, t2, a2, t3);
  SW(800FCC94, t2, 8, sp);
  LUI(800FCC98, t4, 0x1);
  LW(800FCC9C, t1, 4, sp);
  NOP(800FCCA0);
  AND(800FCCA4, t4, t1, t4);
  BEQ(800FCCA8, t4, zero, 800FCCB8, NOP(800FCCAC));
XL_BLOCK(800FCCB0)
  ADDIU(800FCCB0, t2, t2, 1);
  SW(800FCCB4, t2, 8, sp);
XL_BLOCK(800FCCB8)
  LW(800FCCB8, t1, 4, sp);
  LW(800FCCBC, t0, 0, sp);
  // The shift pushes the upper half's carry bit out of the word and the mask drops the lower
  // half's; both have been counted by now.
  SLL(800FCCC0, t1, t1, 0x10);
  ANDI(800FCCC4, t0, t0, 0xFFFF);
  OR(800FCCC8, t1, t1, t0);
  SW(800FCCCC, t1, 12, sp);
  LW(800FCCD0, t2, 8, sp);
  MOVE(800FCCD4, v0, a0);
  // The destination is written only after the operands are read, so a0 may point at the storage an
  // operand came from, as the negation below relies on.
  SW(800FCCD8, t1, 0, a0);
  SW(800FCCDC, t2, 4, a0);
  JR(800FCCE0, ra, ADDIU(800FCCE4, sp, sp, 16));
XL_END

// Shift left (a1 = 0) or arithmetic right by the stack-argument count, one
// bit per pass, so any count is defined. The value is shifted where it was
// put, in the caller's home slots of a2 and a3, and the count is read again
// each pass.
XL_GAME_FN(800FCCEC, 4, (800FCCFC, 2), (800FCD04, 10), (800FCD2C, 5), (800FCD40, 2), (800FCD48, 2),
           (800FCD50, 11), (800FCD7C, 5), (800FCD90, 6))
XL_BLOCK(800FCCEC)
  SW(800FCCEC, a2, 8, sp);
  SW(800FCCF0, a3, 12, sp);
  // The delay slot clears the pass counter t4 on both paths, before either loop tests it.
  BNE(800FCCF4, a1, zero, 800FCD48, MOVE(800FCCF8, t4, zero));
XL_BLOCK(800FCCFC)
  B(800FCCFC, 800FCD2C, NOP(800FCD00));
XL_BLOCK(800FCD04)
  LW(800FCD04, t1, 8, sp);
  LW(800FCD08, t2, 12, sp);
  NOP(800FCD0C);
  SLL(800FCD10, t2, t2, 0x1);
  // Bit 31 of the low word moves into bit 0 of the high word, and must be taken before the low
  // word is shifted: {0x80000000, 0} becomes {0, 1}.
  SRL(800FCD14, t3, t1, 0x1F);
  OR(800FCD18, t2, t2, t3);
  SLL(800FCD1C, t1, t1, 0x1);
  SW(800FCD20, t1, 8, sp);
  SW(800FCD24, t2, 12, sp);
  ADDIU(800FCD28, t4, t4, 1);
XL_BLOCK(800FCD2C)
  LW(800FCD2C, t0, 16, sp);
  NOP(800FCD30);
  // The signed test comes before the first pass, so a count of zero or below leaves the value as
  // it is; 64 or more left shifts leave zero.
  SLT(800FCD34, t5, t4, t0);
  BNE(800FCD38, t5, zero, 800FCD04, NOP(800FCD3C));
XL_BLOCK(800FCD40)
  B(800FCD40, 800FCD90, NOP(800FCD44));
XL_BLOCK(800FCD48)
  B(800FCD48, 800FCD7C, NOP(800FCD4C));
XL_BLOCK(800FCD50)
  LW(800FCD50, t1, 8, sp);
  LW(800FCD54, t2, 12, sp);
  NOP(800FCD58);
  SRL(800FCD5C, t1, t1, 0x1);
  // Bit 0 of the high word is saved for bit 31 of the low word before the high word is shifted:
  // {0, 1} becomes {0x80000000, 0}.
  ANDI(800FCD60, t3, t2, 0x1);
  SLL(800FCD64, t3, t3, 0x1F);
  OR(800FCD68, t1, t1, t3);
  // The sign bit is copied down, 0x80000000 to 0xC0000000, so a count of 64 or more ends in 0 or
  // -1.
  SRA(800FCD6C, t2, t2, 0x1);
  SW(800FCD70, t1, 8, sp);
  SW(800FCD74, t2, 12, sp);
  ADDIU(800FCD78, t4, t4, 1);
XL_BLOCK(800FCD7C)
  LW(800FCD7C, t0, 16, sp);
  NOP(800FCD80);
  SLT(800FCD84, t5, t4, t0);
  BNE(800FCD88, t5, zero, 800FCD50, NOP(800FCD8C));
XL_BLOCK(800FCD90)
  LW(800FCD90, t1, 8, sp);
  LW(800FCD94, t2, 12, sp);
  SW(800FCD98, t1, 0, a0);
  SW(800FCD9C, t2, 4, a0);
  JR(800FCDA0, ra, MOVE(800FCDA4, v0, a0));
XL_END

// Unsigned compare: 1, -1 or 0.
XL_GAME_FN(800FD08C, 7, (800FD0A8, 2), (800FD0B0, 2), (800FD0B8, 2), (800FD0C0, 2), (800FD0C8, 2),
           (800FD0D0, 1), (800FD0D4, 2))
XL_BLOCK(800FD08C)
  SW(800FD08C, a0, 0, sp);
  SW(800FD090, a1, 4, sp);
  SW(800FD094, a2, 8, sp);
  SW(800FD098, a3, 12, sp);
  // The high words decide first and the low words count only when those are equal. {5, 0} against
  // {0, 1}: 1 < 0 fails, 0 < 1 holds, result -1.
  SLTU(800FD09C, t0, a3, a1);
  // The branch tests the old t0; its delay slot then puts the opposite comparison in t0 for the
  // next branch. The following branches chain the same way, so their order is fixed.
  BNE(800FD0A0, t0, zero, 800FD0C8, SLTU(800FD0A4, t0, a1, a3));
XL_BLOCK(800FD0A8)
  BNE(800FD0A8, t0, zero, 800FD0D0, SLTU(800FD0AC, t0, a2, a0));
XL_BLOCK(800FD0B0)
  BNE(800FD0B0, t0, zero, 800FD0C8, SLTU(800FD0B4, t0, a0, a2));
XL_BLOCK(800FD0B8)
  BNE(800FD0B8, t0, zero, 800FD0D0, NOP(800FD0BC));
XL_BLOCK(800FD0C0)
  B(800FD0C0, 800FD0D4, MOVE(800FD0C4, v0, zero));
XL_BLOCK(800FD0C8)
  B(800FD0C8, 800FD0D4, LI(800FD0CC, v0, 1));
XL_BLOCK(800FD0D0)
  LI(800FD0D0, v0, -1);
XL_BLOCK(800FD0D4)
  JR(800FD0D4, ra, NOP(800FD0D8));
XL_END

// The same shift with a logical right shift.
XL_GAME_FN(800FD0DC, 4, (800FD0EC, 2), (800FD0F4, 10), (800FD11C, 5), (800FD130, 2), (800FD138, 2),
           (800FD140, 11), (800FD16C, 5), (800FD180, 6))
XL_BLOCK(800FD0DC)
  SW(800FD0DC, a2, 8, sp);
  SW(800FD0E0, a3, 12, sp);
  BNE(800FD0E4, a1, zero, 800FD138, MOVE(800FD0E8, t4, zero));
XL_BLOCK(800FD0EC)
  B(800FD0EC, 800FD11C, NOP(800FD0F0));
XL_BLOCK(800FD0F4)
  LW(800FD0F4, t1, 8, sp);
  LW(800FD0F8, t2, 12, sp);
  NOP(800FD0FC);
  SLL(800FD100, t2, t2, 0x1);
  SRL(800FD104, t3, t1, 0x1F);
  OR(800FD108, t2, t2, t3);
  SLL(800FD10C, t1, t1, 0x1);
  SW(800FD110, t1, 8, sp);
  SW(800FD114, t2, 12, sp);
  ADDIU(800FD118, t4, t4, 1);
XL_BLOCK(800FD11C)
  LW(800FD11C, t0, 16, sp);
  NOP(800FD120);
  SLT(800FD124, t5, t4, t0);
  BNE(800FD128, t5, zero, 800FD0F4, NOP(800FD12C));
XL_BLOCK(800FD130)
  B(800FD130, 800FD180, NOP(800FD134));
XL_BLOCK(800FD138)
  B(800FD138, 800FD16C, NOP(800FD13C));
XL_BLOCK(800FD140)
  LW(800FD140, t1, 8, sp);
  LW(800FD144, t2, 12, sp);
  NOP(800FD148);
  SRL(800FD14C, t1, t1, 0x1);
  ANDI(800FD150, t3, t2, 0x1);
  SLL(800FD154, t3, t3, 0x1F);
  OR(800FD158, t1, t1, t3);
  // Zeros enter at the top, 0x80000000 to 0x40000000, so 64 or more passes leave zero whatever the
  // sign was.
  SRL(800FD15C, t2, t2, 0x1);
  SW(800FD160, t1, 8, sp);
  SW(800FD164, t2, 12, sp);
  ADDIU(800FD168, t4, t4, 1);
XL_BLOCK(800FD16C)
  LW(800FD16C, t0, 16, sp);
  NOP(800FD170);
  SLT(800FD174, t5, t4, t0);
  BNE(800FD178, t5, zero, 800FD140, NOP(800FD17C));
XL_BLOCK(800FD180)
  LW(800FD180, t1, 8, sp);
  LW(800FD184, t2, 12, sp);
  SW(800FD188, t1, 0, a0);
  SW(800FD18C, t2, 4, a0);
  JR(800FD190, ra, MOVE(800FD194, v0, a0));
XL_END

// Two's-complement negation: (NOT value) + 1 through the pair addition.
XL_GAME_FN(800FD47C, 19, (800FD4C8, 9))
XL_BLOCK(800FD47C)
  ADDIU(800FD47C, sp, sp, -40);
  SW(800FD480, s0, 32, sp);
  SW(800FD484, ra, 36, sp);
  MOVE(800FD488, s0, a0);
  // The addend 1 as a word pair, low word 1 and high word 0.
  LI(800FD48C, t0, 1);
  SW(800FD490, t0, 24, sp);
  SW(800FD494, zero, 28, sp);
  NOR(800FD498, a1, a1, zero);
  NOR(800FD49C, a2, a2, zero);
  SW(800FD4A0, a1, 44, sp);
  SW(800FD4A4, a2, 48, sp);
  LW(800FD4A8, a3, 24, sp);
  LW(800FD4AC, t0, 28, sp);
  // The sum overwrites the inverted value in this function's own argument slots, so the real
  // destination waits in s0 across the call.
  ADDIU(800FD4B0, a0, sp, 44);
  SW(800FD4B4, t0, 16, sp);
  NOP(800FD4B8);
  NOP(800FD4BC);
  JAL(800FD4C0, 800FCC3C, NOP(800FD4C4));
XL_BLOCK(800FD4C8)
  LW(800FD4C8, t0, 44, sp);
  LW(800FD4CC, v1, 48, sp);
  SW(800FD4D0, t0, 0, s0);
  SW(800FD4D4, v1, 4, s0);
  MOVE(800FD4D8, v0, s0);
  LW(800FD4DC, ra, 36, sp);
  LW(800FD4E0, s0, 32, sp);
  JR(800FD4E4, ra, ADDIU(800FD4E8, sp, sp, 40));
XL_END
