// Scans of a string against a set of characters.
#include "translated/bios/clib/guest_bios_clib.h"
#include "translated/kit/xl_kit.h"

// The first byte of a0 that occurs in the set a1, or 0; a1 and a3 are kept (the tokenizer keeps its start in a3).
XL_BIOS_FN(1FC05F08, 1, (BFC05F0C, 4), (BFC05F1C, 1), (BFC05F20, 2), (BFC05F28, 2), (BFC05F30, 4), (BFC05F40, 2))
XL_BLOCK(BFC05F08)
  MOVE(BFC05F08, v0, a0);
XL_BLOCK(BFC05F0C)
  LB(BFC05F0C, v1, 0, v0);
  ADDIU(BFC05F10, a2, a1, -1);
  BEQ(BFC05F14, v1, zero, BFC05F30, LB(BFC05F18, a0, 0, a1)); // the set's first byte
XL_BLOCK(BFC05F1C)
  ADDIU(BFC05F1C, a2, a2, 1);
XL_BLOCK(BFC05F20)
  BEQ(BFC05F20, a0, zero, BFC05F40, NOP(BFC05F24));
XL_BLOCK(BFC05F28)
  BNE(BFC05F28, a0, v1, BFC05F1C, LB(BFC05F2C, a0, 1, a2));
XL_BLOCK(BFC05F30)
  SLTU(BFC05F30, a2, zero, v1); // v0 when found, 0 at the NUL
  SUBU(BFC05F34, a2, zero, a2);
  JR(BFC05F38, ra, AND(BFC05F3C, v0, v0, a2));
XL_BLOCK(BFC05F40)
  B(BFC05F40, BFC05F0C, ADDIU(BFC05F44, v0, v0, 1));
XL_END

// The longest run of bytes of a0 that all occur in the set a1, anywhere in a0
// (not only the leading run).
XL_BIOS_FN(1FC05F48, 2, (BFC05F50, 4), (BFC05F60, 2), (BFC05F68, 2), (BFC05F70, 1), (BFC05F74, 4), (BFC05F84, 1),
           (BFC05F88, 2), (BFC05F90, 4), (BFC05FA0, 2))
XL_BLOCK(BFC05F48)
  MOVE(BFC05F48, v0, zero); // the longest run
  MOVE(BFC05F4C, v1, zero); // the current run
XL_BLOCK(BFC05F50)
  LB(BFC05F50, a3, 0, a0);
  ADDIU(BFC05F54, a0, a0, 1);
  BNE(BFC05F58, a3, zero, BFC05F74, MOVE(BFC05F5C, a2, a1)); // the set from its start
XL_BLOCK(BFC05F60)
  JR(BFC05F60, ra, NOP(BFC05F64));
XL_BLOCK(BFC05F68)
  BEQ(BFC05F68, t0, a3, BFC05F90, NOP(BFC05F6C));
XL_BLOCK(BFC05F70)
  ADDIU(BFC05F70, a2, a2, 1);
XL_BLOCK(BFC05F74)
  LB(BFC05F74, t0, 0, a2);
  NOP(BFC05F78);
  BNE(BFC05F7C, t0, zero, BFC05F68, NOP(BFC05F80));
XL_BLOCK(BFC05F84)
  MOVE(BFC05F84, v1, zero); // not in the set: the run ends
XL_BLOCK(BFC05F88)
  B(BFC05F88, BFC05F50, NOP(BFC05F8C));
XL_BLOCK(BFC05F90)
  ADDIU(BFC05F90, v1, v1, 1);
  SLTU(BFC05F94, t0, v0, v1);
  BEQ(BFC05F98, t0, zero, BFC05F88, NOP(BFC05F9C));
XL_BLOCK(BFC05FA0)
  B(BFC05FA0, BFC05F50, MOVE(BFC05FA4, v0, v1)); // a longer run
XL_END

// The longest run of bytes of a0 none of which occurs in the set a1, anywhere
// in a0 (not only the leading run).
XL_BIOS_FN(1FC05FA8, 2, (BFC05FB0, 4), (BFC05FC0, 2), (BFC05FC8, 2), (BFC05FD0, 1), (BFC05FD4, 4), (BFC05FE4, 4),
           (BFC05FF4, 1), (BFC05FF8, 2), (BFC06000, 2))
XL_BLOCK(BFC05FA8)
  MOVE(BFC05FA8, v0, zero); // the longest run
  MOVE(BFC05FAC, v1, zero); // the current run
XL_BLOCK(BFC05FB0)
  LB(BFC05FB0, a3, 0, a0);
  ADDIU(BFC05FB4, a0, a0, 1);
  BNE(BFC05FB8, a3, zero, BFC05FD4, MOVE(BFC05FBC, a2, a1)); // the set from its start
XL_BLOCK(BFC05FC0)
  JR(BFC05FC0, ra, NOP(BFC05FC4));
XL_BLOCK(BFC05FC8)
  BEQ(BFC05FC8, t0, a3, BFC06000, NOP(BFC05FCC));
XL_BLOCK(BFC05FD0)
  ADDIU(BFC05FD0, a2, a2, 1);
XL_BLOCK(BFC05FD4)
  LB(BFC05FD4, t0, 0, a2);
  NOP(BFC05FD8);
  BNE(BFC05FDC, t0, zero, BFC05FC8, NOP(BFC05FE0));
XL_BLOCK(BFC05FE4)
  ADDIU(BFC05FE4, v1, v1, 1); // not in the set: the run grows
  SLTU(BFC05FE8, t0, v0, v1);
  BEQ(BFC05FEC, t0, zero, BFC05FF8, NOP(BFC05FF0));
XL_BLOCK(BFC05FF4)
  MOVE(BFC05FF4, v0, v1); // a longer run
XL_BLOCK(BFC05FF8)
  B(BFC05FF8, BFC05FB0, NOP(BFC05FFC));
XL_BLOCK(BFC06000)
  B(BFC06000, BFC05FB0, MOVE(BFC06004, v1, zero)); // in the set: the run ends
XL_END

// The next token of a0 (or, with a0 = 0, of the text where the last call
// stopped) up to a byte of the set a1: the delimiter becomes a NUL and the
// word at bios_clib_token_next the place after it, or 0 after the last token.
// With a0 = 0 and no saved place it returns 0 before writing anything, so no
// scan starts at guest address 0. t0 keeps the word's base across the set
// search, which changes only v0, v1, a0 and a2. The two tails are the bounded
// compare's "return 0" and the substring search's epilogue (the same frame);
// the delimiter's NUL lands before the word, in one stretch with no edge.
XL_BIOS_FN(1FC06008, 3, (BFC06014, 2), (BFC0601C, 2), (BFC06024, 1), (BFC06028, 2), (BFC06030, 2), (BFC06038, 1),
           (BFC0603C, 4))
XL_BLOCK(BFC06008)
  LUI(BFC06008, t0, 0x0001);
  BNE(BFC0600C, a0, zero, BFC06024, MOVE(BFC06010, a3, a0)); // the token's start
XL_BLOCK(BFC06014)
  LW(BFC06014, a3, (s16)bios_clib_token_next, t0);
  NOP(BFC06018);
XL_BLOCK(BFC0601C)
  BEQ(BFC0601C, a3, zero, BFC05A74, MOVE(BFC06020, a0, a3));
XL_BLOCK(BFC06024)
  SW(BFC06024, ra, -4, sp); // ra at sp+20 of the frame
XL_BLOCK(BFC06028)
  JAL(BFC06028, BFC05F08, ADDIU(BFC0602C, sp, sp, -24)); // the first delimiter
XL_BLOCK(BFC06030)
  BEQ(BFC06030, v0, zero, BFC0603C, SLTU(BFC06034, v1, zero, v0));
XL_BLOCK(BFC06038)
  SB(BFC06038, zero, 0, v0); // the token ends at the delimiter
XL_BLOCK(BFC0603C)
  ADDU(BFC0603C, v1, v0, v1); // one past the delimiter, or 0
  SW(BFC06040, v1, (s16)bios_clib_token_next, t0);
  J(BFC06044, BFC05AD4, MOVE(BFC06048, v0, a3)); // reload ra, release the frame
XL_END
