// The 64-bit word-pair primitives of the double library: the result goes
// through the destination in a0, the register arguments into the caller's
// home slots.
#include "generated/game/guest_game.h"
#include "generated/kit/xl_kit.h"

// a + b modulo 2^64, the carries formed through 16-bit halves; b's high word
// is the caller's stack argument.
XL_GAME_FN(800FCC3C, 30)
XL_BLOCK(800FCC3C)
  ADDIU(800FCC3C, sp, sp, -16);
  SW(800FCC40, a1, 20, sp);
  SW(800FCC44, a2, 24, sp);
  SW(800FCC48, a3, 28, sp);
  // With the 16-byte frame taken, offset 32 is the caller's +16, the first stack argument.
  LW(800FCC4C, t3, 32, sp);
  ANDI(800FCC50, t0, a1, 0xFFFF);
  ANDI(800FCC54, t1, a3, 0xFFFF);
  ADDU(800FCC58, t0, t0, t1);
  SW(800FCC5C, t0, 0, sp);
  SRL(800FCC60, t1, a1, 0x10);
  SRL(800FCC64, t2, a3, 0x10);
  ADDU(800FCC68, t1, t1, t2);
  // A sum of two 16-bit halves keeps its carry in bit 16. For low words 0xFFFFFFFF and 1, t0 is
  // 0x10000, t1 becomes 0xFFFF + 1 = 0x10000, and the high word receives a carry of 1.
  SRL(800FCC6C, t2, t0, 0x10);
  ANDI(800FCC70, t2, t2, 0x1);
  ADDU(800FCC74, t1, t1, t2);
  SW(800FCC78, t1, 4, sp);
  ADDU(800FCC7C, t2, a2, t3);
  SRL(800FCC80, t4, t1, 0x10);
  ANDI(800FCC84, t4, t4, 0x1);
  ADDU(800FCC88, t2, t2, t4);
  SW(800FCC8C, t2, 8, sp);
  // The shift pushes t1's carry out of the word, and the mask below removes t0's, so the halves
  // join without overlapping.
  SLL(800FCC90, t1, t1, 0x10);
  ANDI(800FCC94, t0, t0, 0xFFFF);
  OR(800FCC98, t1, t1, t0);
  SW(800FCC9C, t1, 12, sp);
  // The destination is written only after both operands have been read.
  SW(800FCCA0, t1, 0, a0);
  SW(800FCCA4, t2, 4, a0);
  MOVE(800FCCA8, v0, a0);
  JR(800FCCAC, ra, ADDIU(800FCCB0, sp, sp, 16));
XL_END

// Shift left (a1 = 0) or arithmetic right by the stack-argument count, one
// bit per pass, so any count is defined.
XL_GAME_FN(800FCCEC, 6, (800FCD04, 2), (800FCD0C, 7), (800FCD28, 2), (800FCD30, 2), (800FCD38, 7),
           (800FCD54, 4))
XL_BLOCK(800FCCEC)
  SW(800FCCEC, a2, 8, sp);
  SW(800FCCF0, a3, 12, sp);
  // This routine takes no frame, so the count, its fifth argument, is at +16 directly.
  LW(800FCCF4, t0, 16, sp);
  MOVE(800FCCF8, t1, a2);
  BEQ(800FCCFC, a1, zero, 800FCD30, MOVE(800FCD00, t2, a3));
// Right shift. A count of zero or less skips the loop and stores the value unchanged.
XL_BLOCK(800FCD04)
  BLEZ(800FCD04, t0, 800FCD54, NOP(800FCD08));
// The high word's bit 0 must be copied to t3 before the high word shifts. 0x00000001:00000000
// shifted by one becomes 0x00000000:80000000. Counts of 64 or more leave only copies of the sign
// bit.
XL_BLOCK(800FCD0C)
  SRL(800FCD0C, t1, t1, 0x1);
  SLL(800FCD10, t3, t2, 0x1F);
  OR(800FCD14, t1, t1, t3);
  SRA(800FCD18, t2, t2, 0x1);
  ADDIU(800FCD1C, t0, t0, -1);
  BGTZ(800FCD20, t0, 800FCD0C, NOP(800FCD24));
XL_BLOCK(800FCD28)
  B(800FCD28, 800FCD54, NOP(800FCD2C));
XL_BLOCK(800FCD30)
  BLEZ(800FCD30, t0, 800FCD54, NOP(800FCD34));
// Mirror of the loop above: the low word's bit 31 is taken before the low word shifts, and enters
// the high word at bit 0. Counts of 64 or more leave zero.
XL_BLOCK(800FCD38)
  SLL(800FCD38, t2, t2, 0x1);
  SRL(800FCD3C, t3, t1, 0x1F);
  OR(800FCD40, t2, t2, t3);
  SLL(800FCD44, t1, t1, 0x1);
  ADDIU(800FCD48, t0, t0, -1);
  BGTZ(800FCD4C, t0, 800FCD38, NOP(800FCD50));
XL_BLOCK(800FCD54)
  SW(800FCD54, t1, 0, a0);
  SW(800FCD58, t2, 4, a0);
  JR(800FCD5C, ra, MOVE(800FCD60, v0, a0));
XL_END

// Unsigned compare: 1, -1 or 0.
XL_GAME_FN(800FD08C, 7, (800FD0A8, 2), (800FD0B0, 2), (800FD0B8, 2), (800FD0C0, 2), (800FD0C8, 2),
           (800FD0D0, 2))
XL_BLOCK(800FD08C)
  SW(800FD08C, a0, 0, sp);
  // Unlike its neighbours this routine has no destination: a0 and a1 are the first value's low and
  // high words, a2 and a3 the second's, and the answer returns in v0.
  SW(800FD090, a1, 4, sp);
  SW(800FD094, a2, 8, sp);
  SW(800FD098, a3, 12, sp);
  // High words decide first, and the low words count only when these are equal. Each delay slot
  // prepares the next test, which is harmless when the branch is taken: 0x1:00000000 against
  // 0x0:FFFFFFFF returns 1 here.
  SLTU(800FD09C, t0, a3, a1);
  BNE(800FD0A0, t0, zero, 800FD0C8, SLTU(800FD0A4, t0, a1, a3));
XL_BLOCK(800FD0A8)
  BNE(800FD0A8, t0, zero, 800FD0D0, SLTU(800FD0AC, t0, a2, a0));
XL_BLOCK(800FD0B0)
  BNE(800FD0B0, t0, zero, 800FD0C8, SLTU(800FD0B4, t0, a0, a2));
XL_BLOCK(800FD0B8)
  BNE(800FD0B8, t0, zero, 800FD0D0, NOP(800FD0BC));
XL_BLOCK(800FD0C0)
  JR(800FD0C0, ra, MOVE(800FD0C4, v0, zero));
XL_BLOCK(800FD0C8)
  JR(800FD0C8, ra, LI(800FD0CC, v0, 1));
XL_BLOCK(800FD0D0)
  JR(800FD0D0, ra, LI(800FD0D4, v0, -1));
XL_END

// The same shift with a logical right shift.
XL_GAME_FN(800FD0DC, 6, (800FD0F4, 2), (800FD0FC, 7), (800FD118, 2), (800FD120, 2), (800FD128, 7),
           (800FD144, 4))
XL_BLOCK(800FD0DC)
  SW(800FD0DC, a2, 8, sp);
  SW(800FD0E0, a3, 12, sp);
  LW(800FD0E4, t0, 16, sp);
  MOVE(800FD0E8, t1, a2);
  BEQ(800FD0EC, a1, zero, 800FD120, MOVE(800FD0F0, t2, a3));
XL_BLOCK(800FD0F4)
  BLEZ(800FD0F4, t0, 800FD144, NOP(800FD0F8));
XL_BLOCK(800FD0FC)
  SRL(800FD0FC, t1, t1, 0x1);
  SLL(800FD100, t3, t2, 0x1F);
  OR(800FD104, t1, t1, t3);
  // The one step that differs from 800FCCEC: zeros enter at the top, so a high word of 0x80000000
  // becomes 0x40000000 rather than 0xC0000000.
  SRL(800FD108, t2, t2, 0x1);
  ADDIU(800FD10C, t0, t0, -1);
  BGTZ(800FD110, t0, 800FD0FC, NOP(800FD114));
XL_BLOCK(800FD118)
  B(800FD118, 800FD144, NOP(800FD11C));
XL_BLOCK(800FD120)
  BLEZ(800FD120, t0, 800FD144, NOP(800FD124));
XL_BLOCK(800FD128)
  SLL(800FD128, t2, t2, 0x1);
  SRL(800FD12C, t3, t1, 0x1F);
  OR(800FD130, t2, t2, t3);
  SLL(800FD134, t1, t1, 0x1);
  ADDIU(800FD138, t0, t0, -1);
  BGTZ(800FD13C, t0, 800FD128, NOP(800FD140));
// Both directions and the skipped loops end here; v0 returns the destination pointer.
XL_BLOCK(800FD144)
  SW(800FD144, t1, 0, a0);
  SW(800FD148, t2, 4, a0);
  JR(800FD14C, ra, MOVE(800FD150, v0, a0));
XL_END

// Two's-complement negation: (NOT value) + 1 through the pair addition.
XL_GAME_FN(800FD47C, 19, (800FD4C8, 9))
XL_BLOCK(800FD47C)
  ADDIU(800FD47C, sp, sp, -40);
  SW(800FD480, s0, 32, sp);
  SW(800FD484, ra, 36, sp);
  // a0 is reused for the addition's destination, so the caller's pointer is kept in s0 across the
  // call.
  MOVE(800FD488, s0, a0);
  LI(800FD48C, t0, 1);
  // Builds the 64-bit constant 1 at +24. The area below stays free for the call, which stores its
  // register arguments at this frame's +4 to +12 and reads +16.
  SW(800FD490, t0, 24, sp);
  SW(800FD494, zero, 28, sp);
  NOR(800FD498, a1, a1, zero);
  NOR(800FD49C, a2, a2, zero);
  SW(800FD4A0, a1, 44, sp);
  SW(800FD4A4, a2, 48, sp);
  LW(800FD4A8, a3, 24, sp);
  LW(800FD4AC, t0, 28, sp);
  // The sum goes into this routine's own home slots for a1 and a2 and is copied to the real
  // destination after the call.
  ADDIU(800FD4B0, a0, sp, 44);
  SW(800FD4B4, t0, 16, sp);
  NOP(800FD4B8);
  NOP(800FD4BC);
  JAL(800FD4C0, 800FCC3C, NOP(800FD4C4));
// For a value of 1 the sum is 0xFFFFFFFF:FFFFFFFF. For 0 the carry runs through both words and
// gives 0 again.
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
