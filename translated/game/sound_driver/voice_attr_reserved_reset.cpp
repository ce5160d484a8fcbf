// The reserved voices put back idle: for each voice below the voice count
// whose reserved bit is set, its voice record's idle values, one fixed
// attribute record through the voice-attribute routine (silent, at the idle
// block), then the sequencer's key-off with it as the current voice
// (guest_note_voice).
#include "translated/kit/xl_kit.h"

XL_GAME_FN(801013BC, 24, (8010141C, 1), (80101420, 7), (8010143C, 28), (801014AC, 4), (801014BC, 9),
           (801014E0, 7))
XL_BLOCK(801013BC) // the frame and the one record: volumes 0, pitch and start 0x1000, the idle envelope
  ADDIU(801013BC, sp, sp, -104);
  SW(801013C0, s0, 80, sp);
  MOVE(801013C4, s0, zero);
  SW(801013C8, ra, 96, sp);
  SW(801013CC, s3, 92, sp);
  SW(801013D0, s2, 88, sp);
  SW(801013D4, s1, 84, sp);
  LUI(801013D8, v0, 6);
  ORI(801013DC, v0, v0, 0x93);
  SW(801013E0, v0, 20, sp);
  LI(801013E4, v0, 0x1000);
  SH(801013E8, v0, 36, sp);
  SW(801013EC, v0, 44, sp);
  ORI(801013F0, v0, zero, 0x80FF);
  SH(801013F4, v0, 74, sp);
  LI(801013F8, v0, 0x4000);
  SH(801013FC, v0, 76, sp);
  SH(80101400, zero, 24, sp);
  SH(80101404, zero, 26, sp);
  LUI(80101408, v0, 0x801B);
  LB(8010140C, v0, -0x5B24, v0);   // guest_voice_count
  LI(80101410, s3, 255);
  BLEZ(80101414, v0, 801014E0, LI(80101418, s2, 24));
XL_BLOCK(8010141C)
  LI(8010141C, s1, 1);
XL_BLOCK(80101420) // voice s0, if reserved: its voice record, then silenced
  LUI(80101420, v0, 0x8013);
  LW(80101424, v0, 0x2380, v0);    // guest_reserved_voice_mask
  ANDI(80101428, v1, s0, 31);
  SLLV(8010142C, v1, s1, v1);
  AND(80101430, v0, v0, v1);
  BEQ(80101434, v0, zero, 801014BC, NOP(80101438));
XL_BLOCK(8010143C) // the voice record at 54 n: age, level, source, tone block, program, tone
  SLL(8010143C, v0, s0, 16);
  SRA(80101440, v0, v0, 16);
  SLL(80101444, a0, v0, 3);
  SUBU(80101448, a0, a0, v0);
  SLL(8010144C, a0, a0, 2);
  SUBU(80101450, a0, a0, v0);
  SLL(80101454, a0, a0, 1);
  LUI(80101458, at, 0x801B);
  ADDU(8010145C, at, at, a0);
  SH(80101460, s2, -0x6316, at);
  LUI(80101464, at, 0x801B);
  ADDU(80101468, at, at, a0);
  SH(8010146C, zero, -0x6312, at);
  LUI(80101470, at, 0x801B);
  ADDU(80101474, at, at, a0);
  SH(80101478, s3, -0x6308, at);
  LUI(8010147C, at, 0x801B);
  ADDU(80101480, at, at, a0);
  SH(80101484, zero, -0x6306, at);
  LUI(80101488, at, 0x801B);
  ADDU(8010148C, at, at, a0);
  SH(80101490, zero, -0x6304, at);
  LUI(80101494, at, 0x801B);
  ADDU(80101498, at, at, a0);
  SH(8010149C, s3, -0x6302, at);
  SW(801014A0, v1, 16, sp);
  JAL(801014A4, 801014FC, ADDIU(801014A8, a0, sp, 16));
XL_BLOCK(801014AC) // keyed off as the current voice
  LUI(801014AC, at, 0x801B);
  SH(801014B0, s0, -0x5B08, at);  // guest_note_voice
  JAL(801014B4, 80103FEC, LI(801014B8, a0, 1));
XL_BLOCK(801014BC) // the next voice, while below the count read again
  ADDIU(801014BC, v0, s0, 1);
  SLL(801014C0, v0, v0, 16);
  SRA(801014C4, s0, v0, 16);
  LUI(801014C8, v0, 0x801B);
  LB(801014CC, v0, -0x5B24, v0);
  NOP(801014D0);
  SLT(801014D4, v0, s0, v0);
  BNE(801014D8, v0, zero, 80101420, NOP(801014DC));
XL_BLOCK(801014E0)
  LW(801014E0, ra, 96, sp);
  LW(801014E4, s3, 92, sp);
  LW(801014E8, s2, 88, sp);
  LW(801014EC, s1, 84, sp);
  LW(801014F0, s0, 80, sp);
  JR(801014F4, ra, ADDIU(801014F8, sp, sp, 104));
XL_END
