// Starting a sound with a voice from the allocator: lock, bank and program,
// the note-start block, volume and pan from the two sides, the voice's
// record, then the set-ups that stage it for the next tick.
#include "translated/kit/xl_kit.h"

// a0 bank, a1 program, a2 tone, a3 note; stack: fine, left, right.
XL_GAME_FN(80101D3C, 24, (80101D9C, 2), (80101DA4, 7), (80101DC0, 2), (80101DC8, 11), (80101DF4, 4), (80101E04, 3),
          (80101E10, 3), (80101E1C, 1), (80101E20, 3), (80101E2C, 2), (80101E34, 1), (80101E38, 3), (80101E44, 4),
          (80101E54, 1), (80101E58, 3), (80101E64, 2), (80101E6C, 1), (80101E70, 4), (80101E80, 1), (80101E84, 46),
          (80101F3C, 2), (80101F44, 6), (80101F5C, 4), (80101F6C, 42), (80102014, 4))
XL_BLOCK(80101D3C)
  ADDIU(80101D3C, sp, sp, -56);
  SW(80101D40, s0, 16, sp);
  SW(80101D44, s1, 20, sp);
  SW(80101D48, s2, 24, sp);
  SW(80101D4C, s3, 28, sp);
  SW(80101D50, s4, 32, sp);
  SW(80101D54, s5, 36, sp);
  SW(80101D58, s6, 40, sp);
  SW(80101D5C, s7, 44, sp);
  SW(80101D60, fp, 48, sp);
  SW(80101D64, ra, 52, sp);
  // The arguments move to saved registers because they are needed again after the calls below,
  // when a0 to a3 may hold anything.
  MOVE(80101D68, s0, a0);
  MOVE(80101D6C, s1, a1);
  MOVE(80101D70, s2, a2);
  MOVE(80101D74, s3, a3);
  // Stack arguments start 16 bytes above the caller's stack pointer, behind the space kept for a0
  // to a3. With this 56-byte frame, fine is at 72, left at 76 and right at 80.
  LHU(80101D78, s4, 72, sp);
  LW(80101D7C, s5, 76, sp);
  LW(80101D80, s6, 80, sp);
  // fp is not a frame pointer here: it holds 0x801B0000 across the calls as the base for most of
  // the globals.
  LUI(80101D84, fp, 0x801B);
  LW(80101D88, v1, -0x6BC4, fp); // guest_sound_lock
  LI(80101D8C, v0, 1);
  SLL(80101D90, a0, s0, 16);
  // Only the value 1 counts as held. That exit must leave the lock alone, since it belongs to
  // another start or release; the 1 in v0 is reused below to take it.
  BNE(80101D94, v1, v0, 80101DA4, SLL(80101D98, a1, s1, 16));
XL_BLOCK(80101D9C) // held: -1, nothing written
  J(80101D9C, 80102054, LI(80101DA0, v0, -1));
XL_BLOCK(80101DA4)
  SW(80101DA4, v0, -0x6BC4, fp);
  SRA(80101DA8, a0, a0, 16);
  SRA(80101DAC, a1, a1, 16);
  SLL(80101DB0, s5, s5, 16);
  SRA(80101DB4, s5, s5, 16);
  // The right side is sign-extended in two halves around the call: shifted up in this delay slot
  // and back down in that of the branch after it.
  JAL(80101DB8, 80104F9C, SLL(80101DBC, s6, s6, 16));
XL_BLOCK(80101DC0)
  BNE(80101DC0, v0, zero, 80101F5C, SRA(80101DC4, s6, s6, 16));
XL_BLOCK(80101DC8)
  LI(80101DC8, v0, 33);
  LUI(80101DCC, at, 0x801B);
  SH(80101DD0, v0, -0x5B0C, at); // guest_note_source
  LUI(80101DD4, at, 0x801B);
  SB(80101DD8, s3, -0x5B1E, at); // guest_note_key
  LUI(80101DDC, at, 0x801B);
  // Key, fine and tone are cut to their low byte in the shared note block. The block is
  // overwritten even if the start fails later.
  SB(80101DE0, s4, -0x5B1D, at); // guest_note_fine
  LUI(80101DE4, at, 0x801B);
  SB(80101DE8, s2, -0x5B14, at); // guest_note_tone
  // The louder side becomes the volume and the ratio of the two becomes the pan. The delay slot
  // sets a0 to 1 when right is below left.
  BNE(80101DEC, s5, s6, 80101E04, SLT(80101DF0, a0, s6, s5));
XL_BLOCK(80101DF4) // equal sides: centre
  LI(80101DF4, v0, 64);
  SB(80101DF8, s5, -0x5B1C, fp); // guest_note_volume
  J(80101DFC, 80101E84, SB(80101E00, v0, -0x5B1B, fp)); // guest_note_pan
XL_BLOCK(80101E04)
  SLL(80101E04, a1, s6, 6);
  BEQ(80101E08, a0, zero, 80101E44, SLL(80101E0C, a2, s5, 6));
XL_BLOCK(80101E10) // right quieter: pan 64 R / L
  DIV(80101E10, a1, s5);
  // The divisor is the louder side, so it is zero only if the other side is negative. The delay
  // slot stores the volume on either path.
  BNE(80101E14, s5, zero, 80101E20, SB(80101E18, s5, -0x5B1C, fp));
XL_BLOCK(80101E1C)
  STEP(80101E1C, 7);
XL_BLOCK(80101E20)
  LI(80101E20, at, -1);
  // at is compared with -1 first and only then reloaded with 0x80000000 for the overflow test. A
  // 16-bit side times 64 never reaches that value.
  BNE(80101E24, s5, at, 80101E38, LUI(80101E28, at, 0x8000));
XL_BLOCK(80101E2C)
  BNE(80101E2C, a1, at, 80101E38, NOP(80101E30));
XL_BLOCK(80101E34)
  STEP(80101E34, 6);
XL_BLOCK(80101E38)
  MFLO(80101E38, v0);
  J(80101E3C, 80101E80, NOP(80101E40));
XL_BLOCK(80101E44) // left quieter: pan 127 - 64 L / R
  SB(80101E44, s6, -0x5B1C, fp);
  DIV(80101E48, a2, s6);
  BNE(80101E4C, s6, zero, 80101E58, NOP(80101E50));
XL_BLOCK(80101E54)
  STEP(80101E54, 7);
XL_BLOCK(80101E58)
  LI(80101E58, at, -1);
  BNE(80101E5C, s6, at, 80101E70, LUI(80101E60, at, 0x8000));
XL_BLOCK(80101E64)
  BNE(80101E64, a2, at, 80101E70, NOP(80101E68));
XL_BLOCK(80101E6C)
  STEP(80101E6C, 6);
XL_BLOCK(80101E70)
  MFLO(80101E70, v1);
  LI(80101E74, v0, 127);
  // Left 50 and right 100 give 127 - 32 = 95; a silent left gives 127, and 99 against 100 gives
  // 64.
  SUBU(80101E78, v0, v0, v1);
  ANDI(80101E7C, v0, v0, 0xFF);
XL_BLOCK(80101E80)
  SB(80101E80, v0, -0x5B1B, fp);
XL_BLOCK(80101E84) // the program's and the tone's fields
  LW(80101E84, v0, -0x5B34, fp); // guest_program_table
  SLL(80101E88, v1, s1, 16);
  SRA(80101E8C, v1, v1, 16);
  // Program entries are 16 bytes long, so program 3 starts at byte 48 of the table.
  SLL(80101E90, v1, v1, 4);
  ADDU(80101E94, v1, v0, v1);
  LBU(80101E98, v0, 1, v1);
  NOP(80101E9C);
  SB(80101EA0, v0, -0x5B16, fp); // guest_note_program_volume
  LBU(80101EA4, v0, 4, v1);
  NOP(80101EA8);
  SB(80101EAC, v0, -0x5B15, fp); // guest_note_program_pan
  LBU(80101EB0, v0, 0, v1);
  NOP(80101EB4);
  SB(80101EB8, v0, -0x5B20, fp); // guest_note_program_byte0
  LB(80101EBC, v0, -0x5B19, fp); // guest_note_tone_block
  LB(80101EC0, v1, -0x5B14, fp); // guest_note_tone
  // A block holds 16 tones of 32 bytes: block 2, tone 3 is entry 35, at byte 1120. The block
  // number is only read here, so it must be in place once the bank and program check returns.
  SLL(80101EC4, v0, v0, 4);
  ADDU(80101EC8, v0, v0, v1);
  LW(80101ECC, v1, -0x5B28, fp); // guest_tone_table
  SLL(80101ED0, v0, v0, 5);
  ADDU(80101ED4, a0, v1, v0);
  LBU(80101ED8, v0, 0, a0);
  NOP(80101EDC);
  SB(80101EE0, v0, -0x5B11, fp); // guest_note_priority
  LHU(80101EE4, v0, 22, a0);
  NOP(80101EE8);
  SH(80101EEC, v0, -0x5B0A, fp); // guest_note_sample
  LBU(80101EF0, v0, 2, a0);
  NOP(80101EF4);
  SB(80101EF8, v0, -0x5B13, fp); // guest_note_tone_volume
  LBU(80101EFC, v0, 3, a0);
  NOP(80101F00);
  SB(80101F04, v0, -0x5B12, fp); // guest_note_tone_pan
  LBU(80101F08, v0, 4, a0);
  NOP(80101F0C);
  SB(80101F10, v0, -0x5B10, fp); // guest_note_base_key
  LBU(80101F14, v0, 5, a0);
  NOP(80101F18);
  SB(80101F1C, v0, -0x5B0F, fp); // guest_note_base_fine
  LBU(80101F20, v0, 1, a0);
  NOP(80101F24);
  SB(80101F28, v0, -0x5B0E, fp); // guest_note_tone_mode
  LH(80101F2C, v0, 22, a0);
  NOP(80101F30);
  // A zero sample marks a tone that cannot be started. It is tested before the allocator runs, so
  // no voice has to be given back.
  BEQ(80101F34, v0, zero, 80101F5C, NOP(80101F38));
XL_BLOCK(80101F3C)
  JAL(80101F3C, 8010262C, MOVE(80101F40, a0, v0));
XL_BLOCK(80101F44)
  LB(80101F44, v1, -0x5B24, fp); // guest_voice_count
  // The allocator reports that no voice is free by returning the voice count itself, for example
  // 24 of 24. The offset sum already starts here and is finished in the record block.
  ANDI(80101F48, s7, v0, 0xFF);
  SLL(80101F4C, a0, s7, 3);
  SUBU(80101F50, a0, a0, s7);
  BNE(80101F54, s7, v1, 80101F6C, SLL(80101F58, a0, a0, 2));
XL_BLOCK(80101F5C) // failed: free the lock, -1
  LUI(80101F5C, at, 0x801B);
  SW(80101F60, zero, -0x6BC4, at);
  // The bank and program check, the empty tone and the full allocator all end here, because from
  // the moment the lock is taken each exit has to free it.
  J(80101F64, 80102054, LI(80101F68, v0, -1));
XL_BLOCK(80101F6C) // the voice's record: 54 v as ((8v - v) 4 - v) 2
  SUBU(80101F6C, a0, a0, s7);
  // For voice 5 the steps give 40, 35, 140, 135 and 270.
  SLL(80101F70, a0, a0, 1);
  SH(80101F74, s7, -0x5B08, fp); // guest_note_voice
  LI(80101F78, v0, 33);
  LUI(80101F7C, at, 0x801B);
  ADDU(80101F80, at, at, a0);
  SH(80101F84, v0, -0x6308, at); // source
  SLL(80101F88, v0, s0, 16);
  SRA(80101F8C, v0, v0, 16);
  LUI(80101F90, at, 0x801B);
  ADDU(80101F94, at, at, a0);
  SH(80101F98, v0, -0x6300, at); // bank
  SLL(80101F9C, v0, s1, 16);
  SRA(80101FA0, v0, v0, 16);
  LUI(80101FA4, at, 0x801B);
  ADDU(80101FA8, at, at, a0);
  SH(80101FAC, v0, -0x6304, at); // program
  LB(80101FB0, v0, -0x5B19, fp);
  LUI(80101FB4, at, 0x801B);
  ADDU(80101FB8, at, at, a0);
  SH(80101FBC, v0, -0x6306, at); // tone_block
  LHU(80101FC0, v0, -0x5B0A, fp);
  LUI(80101FC4, at, 0x801B);
  ADDU(80101FC8, at, at, a0);
  SH(80101FCC, v0, -0x6318, at); // sample
  LUI(80101FD0, at, 0x801B);
  ADDU(80101FD4, at, at, a0);
  // The key keeps 16 bits here, unlike the byte in the note block. Together with bank, program and
  // tone it is what a release compares to decide whether the voice still carries the sound.
  SH(80101FD8, s3, -0x630A, at); // key
  LI(80101FDC, v0, 1);
  LUI(80101FE0, at, 0x801B);
  ADDU(80101FE4, at, at, a0);
  SB(80101FE8, v0, -0x62FB, at); // status
  LUI(80101FEC, at, 0x801B);
  ADDU(80101FF0, at, at, a0);
  SH(80101FF4, zero, -0x6316, at); // age
  SLL(80101FF8, v0, s2, 24);
  SRA(80101FFC, v0, v0, 24);
  LUI(80102000, at, 0x801B);
  ADDU(80102004, at, at, a0);
  SH(80102008, v0, -0x6302, at); // tone
  JAL(8010200C, 801028BC, MOVE(80102010, a0, v0));
XL_BLOCK(80102014)
  LH(80102014, v1, -0x5B0A, fp);
  LI(80102018, v0, 255);
  // Sample 255 selects the noise set-up. The delay slot puts the note in a0 for the pitch call;
  // the noise path replaces it with the voice.
  BNE(8010201C, v1, v0, 80102034, ANDI(80102020, a0, s3, 0xFFFF));
  XL_FALLS_INTO(80102024);
XL_END

// The instruction after the last branch, entered on its own.
XL_GAME_FN(80102020, 1)
XL_BLOCK(80102020)
  ANDI(80102020, a0, s3, 0xFFFF);
  // Entering here leads straight to the noise set-up, without the sample test.
  XL_FALLS_INTO(80102024);
XL_END

// The noise tone's set-up.
XL_GAME_FN(80102024, 2, (8010202C, 2))
XL_BLOCK(80102024)
  JAL(80102024, 801039DC, MOVE(80102028, a0, s7));
XL_BLOCK(8010202C)
  J(8010202C, 80102048, NOP(80102030));
XL_END

// A sampled tone: its pitch, then the key-on set-up.
XL_GAME_FN(80102034, 2, (8010203C, 3))
XL_BLOCK(80102034)
  JAL(80102034, 80103850, MOVE(80102038, a1, s4));
XL_BLOCK(8010203C)
  ANDI(8010203C, a1, v0, 0xFFFF);
  // The call returns to 80102048, the address after its delay slot, which is the success entry
  // below.
  JAL(80102040, 801040BC, LI(80102044, a0, 1));
XL_END

// Success: free the lock, the voice.
XL_GAME_FN(80102048, 3)
XL_BLOCK(80102048)
  LUI(80102048, at, 0x801B);
  // The lock is freed only after the set-ups, which work from the shared note block it guards.
  SW(8010204C, zero, -0x6BC4, at);
  MOVE(80102050, v0, s7);
  XL_FALLS_INTO(80102054);
XL_END

// The epilogue of every exit.
XL_GAME_FN(80102054, 12)
XL_BLOCK(80102054)
  LW(80102054, ra, 52, sp);
  // v0 must already hold the result, as nothing below touches it. The exit for a held lock jumps
  // straight here and so skips the unlocking.
  LW(80102058, fp, 48, sp);
  LW(8010205C, s7, 44, sp);
  LW(80102060, s6, 40, sp);
  LW(80102064, s5, 36, sp);
  LW(80102068, s4, 32, sp);
  LW(8010206C, s3, 28, sp);
  LW(80102070, s2, 24, sp);
  LW(80102074, s1, 20, sp);
  LW(80102078, s0, 16, sp);
  JR(8010207C, ra, ADDIU(80102080, sp, sp, 56));
XL_END
