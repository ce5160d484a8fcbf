// Bending voices: the pitch derived afresh from the voice's key and the
// tone's bend ranges, for one voice that still carries the named sound,
// and for every voice of a source, bank and program.
#include "translated/kit/xl_kit.h"

// a0 voice, a1 source, a2 bank, a3 program; stack: the bend (64 bends nothing).
XL_GAME_FN(8010458C, 20, (801045DC, 7), (801045F8, 7), (80104614, 14), (8010464C, 22), (801046A4, 2), (801046AC, 11),
          (801046D8, 1), (801046DC, 8), (801046FC, 1), (80104700, 17), (80104744, 13), (80104778, 4))
XL_BLOCK(8010458C)
  ADDIU(8010458C, sp, sp, -24);
  SW(80104590, s0, 16, sp);
  SW(80104594, ra, 20, sp);
  SLL(80104598, s0, a0, 16);
  SRA(8010459C, s0, s0, 16);
  SLL(801045A0, t0, s0, 3); // 54 v as ((8v - v) 4 - v) 2
  SUBU(801045A4, t0, t0, s0);
  SLL(801045A8, t0, t0, 2);
  SUBU(801045AC, t0, t0, s0);
  SLL(801045B0, t0, t0, 1);
  LUI(801045B4, at, 0x801B);
  ADDU(801045B8, at, at, t0);
  LH(801045BC, v0, -0x6308, at); // source
  SLL(801045C0, a1, a1, 16);
  SRA(801045C4, a1, a1, 16);
  SLTIU(801045C8, t6, s0, 24); // a voice outside the table matches nothing
  XOR(801045CC, v0, v0, a1);
  SLTU(801045D0, v0, v0, t6);
  BEQ(801045D4, v0, zero, 80104778, MOVE(801045D8, v0, zero));
XL_BLOCK(801045DC)
  LUI(801045DC, at, 0x801B);
  ADDU(801045E0, at, at, t0);
  LH(801045E4, v0, -0x6300, at); // bank
  SLL(801045E8, a2, a2, 16);
  SRA(801045EC, a2, a2, 16);
  BNE(801045F0, v0, a2, 80104778, MOVE(801045F4, v0, zero));
XL_BLOCK(801045F8)
  LUI(801045F8, at, 0x801B);
  ADDU(801045FC, at, at, t0);
  LH(80104600, v0, -0x6304, at); // program
  SLL(80104604, a3, a3, 16);
  SRA(80104608, a3, a3, 16);
  BNE(8010460C, v0, a3, 80104778, MOVE(80104610, v0, zero));
XL_BLOCK(80104614) // b = bend - 64 as 16 bits; b 0 keeps the key with fine 0
  LW(80104614, t1, 40, sp);
  LUI(80104618, at, 0x801B);
  ADDU(8010461C, at, at, t0);
  LHU(80104620, t2, -0x630A, at); // key
  LUI(80104624, at, 0x801B);
  ADDU(80104628, at, at, t0);
  LHU(8010462C, t3, -0x6302, at); // tone
  ADDIU(80104630, t1, t1, -64);
  SLL(80104634, t1, t1, 16);
  SRA(80104638, t1, t1, 16);
  MOVE(8010463C, a0, t2);
  NOP(80104640);
  BLEZ(80104644, t1, 801046A4, LUI(80104648, at, 0x801B));
XL_BLOCK(8010464C) // up: y = b bend_up, key + y / 63, fine 2 (y mod 63)
  LUI(8010464C, at, 0x801B);
  LB(80104650, v0, -0x5B19, at); // guest_note_tone_block
  LW(80104654, v1, -0x5B28, at); // guest_tone_table
  SLL(80104658, v0, v0, 4);
  ADDU(8010465C, v0, t3, v0);
  ANDI(80104660, v0, v0, 0xFFFF);
  SLL(80104664, v0, v0, 5);
  ADDU(80104668, t4, v1, v0);
  LBU(8010466C, v0, 13, t4); // bend_up
  LI(80104670, at, 63);
  MULT(80104674, t1, v0);
  MFLO(80104678, v1);
  NOP(8010467C);
  NOP(80104680);
  DIV(80104684, v1, at);
  MFLO(80104688, v0);
  ADDU(8010468C, a0, t2, v0);
  SLL(80104690, t5, v0, 6);
  SUBU(80104694, t5, t5, v0);
  SUBU(80104698, t5, v1, t5);
  J(8010469C, 80104700, SLL(801046A0, a1, t5, 1));
XL_BLOCK(801046A4)
  BEQ(801046A4, t1, zero, 801046FC, NOP(801046A8));
XL_BLOCK(801046AC) // down: y = b bend_down, key + y / 64 - 1, fine 127 + 2 (y mod 64)
  LB(801046AC, v0, -0x5B19, at);
  LW(801046B0, v1, -0x5B28, at);
  SLL(801046B4, v0, v0, 4);
  ADDU(801046B8, v0, t3, v0);
  ANDI(801046BC, v0, v0, 0xFFFF);
  SLL(801046C0, v0, v0, 5);
  ADDU(801046C4, t4, v1, v0);
  LBU(801046C8, v0, 12, t4); // bend_down
  NOP(801046CC);
  MULT(801046D0, t1, v0);
  MFLO(801046D4, v1);
XL_BLOCK(801046D8) // y is never positive here: round toward zero
  ADDIU(801046D8, t5, v1, 63);
XL_BLOCK(801046DC)
  SRA(801046DC, v0, t5, 6);
  ADDU(801046E0, a0, t2, v0);
  ADDIU(801046E4, a0, a0, -1);
  SLL(801046E8, t5, v0, 6);
  SUBU(801046EC, t5, v1, t5);
  SLL(801046F0, t5, t5, 1);
  J(801046F4, 80104700, ADDIU(801046F8, a1, t5, 127));
XL_BLOCK(801046FC)
  MOVE(801046FC, a1, zero);
XL_BLOCK(80104700)
  LUI(80104700, at, 0x801B);
  SH(80104704, s0, -0x5B08, at); // guest_note_voice
  SLL(80104708, v0, s0, 3);
  SUBU(8010470C, v0, v0, s0);
  SLL(80104710, v0, v0, 2);
  SUBU(80104714, v0, v0, s0);
  SLL(80104718, v0, v0, 1);
  LUI(8010471C, at, 0x801B);
  ADDU(80104720, at, at, v0);
  LHU(80104724, v0, -0x6302, at);
  LUI(80104728, at, 0x801B);
  SB(8010472C, v0, -0x5B14, at); // guest_note_tone
  ANDI(80104730, a0, a0, 0xFFFF);
  NOP(80104734);
  NOP(80104738);
  JAL(8010473C, 80103850, ANDI(80104740, a1, a1, 0xFFFF));
XL_BLOCK(80104744) // the pitch staged, then its dirty bit
  ANDI(80104744, v0, v0, 0xFFFF);
  SLL(80104748, v1, s0, 4);
  LUI(8010474C, at, 0x801B);
  ADDU(80104750, at, at, v1);
  SH(80104754, v0, -0x5DE4, at); // VoiceAttributeShadow pitch
  LUI(80104758, at, 0x801B);
  ADDU(8010475C, at, at, s0);
  LBU(80104760, v0, -0x5E08, at); // guest_voice_dirty_flags
  NOP(80104764);
  ORI(80104768, v0, v0, 0x4);
  SB(8010476C, v0, -0x5E08, at);
  J(80104770, 80104778, LI(80104774, v0, 1));
XL_BLOCK(80104778)
  LW(80104778, ra, 20, sp);
  LW(8010477C, s0, 16, sp);
  JR(80104780, ra, ADDIU(80104784, sp, sp, 24));
XL_END

// a0 source, a1 bank, a2 program, a3 bend: the number of voices bent.
XL_GAME_FN(80104788, 16, (801047C8, 7), (801047E4, 3), (801047F0, 6), (80104808, 12), (80104838, 13))
XL_BLOCK(80104788)
  ADDIU(80104788, sp, sp, -56);
  SW(8010478C, s0, 24, sp);
  SW(80104790, s1, 28, sp);
  SW(80104794, s2, 32, sp);
  SW(80104798, s3, 36, sp);
  SW(8010479C, s4, 40, sp);
  SW(801047A0, s5, 44, sp);
  SW(801047A4, s6, 48, sp);
  SW(801047A8, ra, 52, sp);
  MOVE(801047AC, s0, a0);
  SLL(801047B0, s1, a1, 16);
  SLL(801047B4, s2, a2, 16);
  ANDI(801047B8, s3, a3, 0xFFFF);
  SRA(801047BC, a0, s1, 16);
  JAL(801047C0, 80104F9C, SRA(801047C4, a1, s2, 16));
XL_BLOCK(801047C8) // the selection's result is not looked at
  LUI(801047C8, at, 0x801B);
  SH(801047CC, s0, -0x5B0C, at); // guest_note_source
  LB(801047D0, v0, -0x5B24, at); // guest_voice_count
  MOVE(801047D4, s4, zero);
  MOVE(801047D8, s5, zero);
  BLEZ(801047DC, v0, 80104838, NOP(801047E0));
XL_BLOCK(801047E4)
  SLL(801047E4, a0, s5, 16);
  SRA(801047E8, a0, a0, 16);
  MOVE(801047EC, a1, s0);
XL_BLOCK(801047F0)
  SRA(801047F0, a2, s1, 16);
  SRA(801047F4, a3, s2, 16);
  ADDIU(801047F8, s5, s5, 1);
  SW(801047FC, s3, 16, sp);
  JAL(80104800, 8010458C, NOP(80104804));
XL_BLOCK(80104808) // the total of the results as 16 bits; the count re-read a turn
  SLL(80104808, v0, v0, 16);
  SRA(8010480C, v0, v0, 16);
  ADDU(80104810, s4, s4, v0);
  LUI(80104814, at, 0x801B);
  LB(80104818, v1, -0x5B24, at);
  SLL(8010481C, v0, s5, 16);
  SRA(80104820, v0, v0, 16);
  NOP(80104824);
  SLT(80104828, v0, v0, v1);
  NOP(8010482C);
  BNE(80104830, v0, zero, 801047E4, NOP(80104834));
XL_BLOCK(80104838)
  MOVE(80104838, v0, s4);
  LW(8010483C, ra, 52, sp);
  LW(80104840, s6, 48, sp);
  LW(80104844, s5, 44, sp);
  LW(80104848, s4, 40, sp);
  LW(8010484C, s3, 36, sp);
  LW(80104850, s2, 32, sp);
  LW(80104854, s1, 28, sp);
  LW(80104858, s0, 24, sp);
  NOP(8010485C);
  NOP(80104860);
  JR(80104864, ra, ADDIU(80104868, sp, sp, 56));
XL_END
