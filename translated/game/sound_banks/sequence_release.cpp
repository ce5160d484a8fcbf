// The release of every voice a sequence (or any source) plays.
#include "translated/kit/xl_kit.h"

// Stages the key-off of each voice below the voice count that is not
// reserved and whose source is a0's low 16 bits.
XL_GAME_FN(80104EE4, 9, (80104F08, 4), (80104F18, 6), (80104F30, 10), (80104F58, 4), (80104F68, 7), (80104F84, 6))
XL_BLOCK(80104EE4)
  ADDIU(80104EE4, sp, sp, -32);
  LUI(80104EE8, v0, 0x801B);
  LB(80104EEC, v0, -0x5B24, v0); // guest_voice_count
  SW(80104EF0, s0, 16, sp);
  SW(80104EF4, s1, 20, sp);
  SW(80104EF8, s2, 24, sp);
  SW(80104EFC, ra, 28, sp);
  BLEZ(80104F00, v0, 80104F84, SLL(80104F04, s2, a0, 16));
XL_BLOCK(80104F08)
  SRA(80104F08, s2, s2, 16);
  ADDU(80104F0C, s0, zero, zero);
  LUI(80104F10, s1, 0x801B);
  ADDIU(80104F14, s1, s1, -0x6318); // guest_voice_table
XL_BLOCK(80104F18)
  LUI(80104F18, v0, 0x801B);
  LB(80104F1C, v0, -0x5B24, v0);
  ANDI(80104F20, v1, s0, 0xFF);
  SLT(80104F24, v0, v1, v0);
  BEQ(80104F28, v0, zero, 80104F84, NOP(80104F2C));
XL_BLOCK(80104F30)
  LUI(80104F30, v0, 0x8013);
  LW(80104F34, v0, 0x2380, v0); // guest_reserved_voice_mask
  LH(80104F38, t0, 16, s1); // the voice's source
  SRLV(80104F3C, v0, v0, v1);
  ANDI(80104F40, v0, v0, 1);
  XOR(80104F44, t0, t0, s2);
  SLTU(80104F48, t0, zero, t0);
  OR(80104F4C, v0, v0, t0);
  BNE(80104F50, v0, zero, 80104F68, NOP(80104F54)); // reserved, or another source's
XL_BLOCK(80104F58)
  LUI(80104F58, at, 0x801B);
  SH(80104F5C, v1, -0x5B08, at); // guest_note_voice
  JAL(80104F60, 80103FEC, ADDU(80104F64, a0, zero, zero));
XL_BLOCK(80104F68)
  ADDIU(80104F68, s0, s0, 1);
  LUI(80104F6C, v0, 0x801B);
  LB(80104F70, v0, -0x5B24, v0);
  ANDI(80104F74, v1, s0, 0xFF);
  SLT(80104F78, v0, v1, v0);
  BNE(80104F7C, v0, zero, 80104F30, ADDIU(80104F80, s1, s1, 54));
XL_BLOCK(80104F84)
  LW(80104F84, ra, 28, sp);
  LW(80104F88, s2, 24, sp);
  LW(80104F8C, s1, 20, sp);
  LW(80104F90, s0, 16, sp);
  JR(80104F94, ra, ADDIU(80104F98, sp, sp, 32));
XL_END
