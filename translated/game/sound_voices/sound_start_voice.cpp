// Starting a sound on the voice the caller names: the start with voice
// allocation without the allocator, the voice checked against the table.
#include "translated/kit/xl_kit.h"

// a0 voice, a1 bank, a2 program, a3 tone; stack: note, fine, left, right.
XL_GAME_FN(801021DC, 25, (80102240, 2), (80102248, 6), (80102260, 4), (80102270, 2), (80102278, 11), (801022A4, 4),
          (801022B4, 3), (801022C0, 3), (801022CC, 1), (801022D0, 3), (801022DC, 2), (801022E4, 1), (801022E8, 3),
          (801022F4, 4), (80102304, 1), (80102308, 3), (80102314, 2), (8010231C, 1), (80102320, 4), (80102330, 1),
          (80102334, 45), (801023E8, 4), (801023F8, 46), (801024B0, 4), (801024C0, 2), (801024C8, 2), (801024D0, 2),
          (801024D8, 3), (801024E4, 4), (801024F4, 12))
XL_BLOCK(801021DC)
  ADDIU(801021DC, sp, sp, -64);
  SW(801021E0, s0, 24, sp);
  SW(801021E4, s1, 28, sp);
  SW(801021E8, s2, 32, sp);
  SW(801021EC, s3, 36, sp);
  SW(801021F0, s4, 40, sp);
  SW(801021F4, s5, 44, sp);
  SW(801021F8, s6, 48, sp);
  SW(801021FC, s7, 52, sp);
  SW(80102200, fp, 56, sp);
  SW(80102204, ra, 60, sp);
  MOVE(80102208, s0, a0);
  // The bank goes to the stack because the saved registers are all taken by other values. It is
  // read back twice, sign-extended: for the bank check and for the record.
  SH(8010220C, a1, 16, sp); // the bank, kept for the record
  MOVE(80102210, s1, a2);
  MOVE(80102214, s2, a3);
  // The 64-byte frame puts the first stack argument at 64 + 16 = 80. Note and fine are loaded as
  // unsigned halfwords, so they need no masking later.
  LHU(80102218, s3, 80, sp);
  LHU(8010221C, s4, 84, sp);
  LW(80102220, s5, 88, sp);
  LW(80102224, s6, 92, sp);
  LUI(80102228, fp, 0x801B);
  LW(8010222C, v1, -0x6BC4, fp); // guest_sound_lock
  LI(80102230, v0, 1);
  // The voice is reduced to 16 unsigned bits, so -1 becomes 65535 and fails the range test below.
  ANDI(80102234, s7, s0, 0xFFFF);
  // The sound lock is shared with the allocating start and the release, so one of them at a time
  // uses the note block and the voice records.
  BNE(80102238, v1, v0, 80102248, SLL(8010223C, s5, s5, 16));
XL_BLOCK(80102240) // held: -1, nothing written
  J(80102240, 801024F4, LI(80102244, v0, -1));
XL_BLOCK(80102248)
  SW(80102248, v0, -0x6BC4, fp);
  SRA(8010224C, s5, s5, 16);
  // The limit is the table's fixed 24 records, not guest_voice_count. Voice 24 would give offset
  // 1296, just past the last record.
  SLTIU(80102250, v0, s7, 24);
  SLL(80102254, s6, s6, 16);
  // The lock is already taken at this point, so a bad voice must leave by the exit that frees it,
  // not by the one for a held lock.
  BEQ(80102258, v0, zero, 801023E8, SRA(8010225C, s6, s6, 16));
XL_BLOCK(80102260)
  LH(80102260, a0, 16, sp);
  // The program is sign-extended in two steps, the second in the call's delay slot, so the callee
  // gets bank and program as signed 16-bit values.
  SLL(80102264, a1, s1, 16);
  JAL(80102268, 80104F9C, SRA(8010226C, a1, a1, 16));
XL_BLOCK(80102270)
  BNE(80102270, v0, zero, 801023E8, NOP(80102274));
XL_BLOCK(80102278)
  LI(80102278, v0, 33);
  LUI(8010227C, at, 0x801B);
  SH(80102280, v0, -0x5B0C, at); // guest_note_source
  LUI(80102284, at, 0x801B);
  // From here on the shared note block changes, so a start that fails on an empty tone still
  // leaves its values behind.
  SB(80102288, s3, -0x5B1E, at); // guest_note_key
  LUI(8010228C, at, 0x801B);
  SB(80102290, s4, -0x5B1D, at); // guest_note_fine
  LUI(80102294, at, 0x801B);
  SB(80102298, s2, -0x5B14, at); // guest_note_tone
  // Equal sides, two zeros included, take the centre path and never reach a division.
  BNE(8010229C, s5, s6, 801022B4, SLT(801022A0, a0, s6, s5));
XL_BLOCK(801022A4) // equal sides: centre
  LI(801022A4, v0, 64);
  SB(801022A8, s5, -0x5B1C, fp); // guest_note_volume
  J(801022AC, 80102334, SB(801022B0, v0, -0x5B1B, fp)); // guest_note_pan
XL_BLOCK(801022B4)
  SLL(801022B4, a1, s6, 6);
  BEQ(801022B8, a0, zero, 801022F4, SLL(801022BC, a2, s5, 6));
XL_BLOCK(801022C0) // right quieter: pan 64 R / L
  DIV(801022C0, a1, s5);
  // This path has right below left, so left can be zero only when right is negative. The delay
  // slot stores left as the volume before the quotient is read.
  BNE(801022C4, s5, zero, 801022D0, SB(801022C8, s5, -0x5B1C, fp));
XL_BLOCK(801022CC)
  STEP(801022CC, 7);
XL_BLOCK(801022D0)
  LI(801022D0, at, -1);
  BNE(801022D4, s5, at, 801022E8, LUI(801022D8, at, 0x8000));
XL_BLOCK(801022DC)
  BNE(801022DC, a1, at, 801022E8, NOP(801022E0));
XL_BLOCK(801022E4)
  STEP(801022E4, 6);
XL_BLOCK(801022E8)
  MFLO(801022E8, v0);
  J(801022EC, 80102330, NOP(801022F0));
XL_BLOCK(801022F4) // left quieter: pan 127 - 64 L / R
  SB(801022F4, s6, -0x5B1C, fp);
  DIV(801022F8, a2, s6);
  BNE(801022FC, s6, zero, 80102308, NOP(80102300));
XL_BLOCK(80102304)
  STEP(80102304, 7);
XL_BLOCK(80102308)
  LI(80102308, at, -1);
  // The delay slot reloads at only after the comparison with -1, ready for the second half of the
  // overflow test.
  BNE(8010230C, s6, at, 80102320, LUI(80102310, at, 0x8000));
XL_BLOCK(80102314)
  BNE(80102314, a2, at, 80102320, NOP(80102318));
XL_BLOCK(8010231C)
  STEP(8010231C, 6);
XL_BLOCK(80102320)
  MFLO(80102320, v1);
  LI(80102324, v0, 127);
  // Left 20 and right 80 give 127 - 16 = 111.
  SUBU(80102328, v0, v0, v1);
  ANDI(8010232C, v0, v0, 0xFF);
XL_BLOCK(80102330)
  SB(80102330, v0, -0x5B1B, fp);
XL_BLOCK(80102334) // the program's and the tone's fields
  LW(80102334, v0, -0x5B34, fp); // guest_program_table
  // The program number is sign-extended again, because s1 still holds the caller's whole word.
  SLL(80102338, v1, s1, 16);
  SRA(8010233C, v1, v1, 16);
  SLL(80102340, v1, v1, 4);
  ADDU(80102344, v1, v0, v1);
  LBU(80102348, v0, 1, v1);
  // The NOP after a load gives the value time to arrive: on this MIPS processor the next
  // instruction cannot use it yet.
  NOP(8010234C);
  SB(80102350, v0, -0x5B16, fp); // guest_note_program_volume
  LBU(80102354, v0, 4, v1);
  NOP(80102358);
  SB(8010235C, v0, -0x5B15, fp); // guest_note_program_pan
  LBU(80102360, v0, 0, v1);
  NOP(80102364);
  SB(80102368, v0, -0x5B20, fp); // guest_note_program_byte0
  LB(8010236C, v0, -0x5B19, fp); // guest_note_tone_block
  LB(80102370, v1, -0x5B14, fp); // guest_note_tone
  SLL(80102374, v0, v0, 4);
  // Tone entries are counted in sixteens per block and are 32 bytes each: block 1, tone 2 is entry
  // 18, at byte 576.
  ADDU(80102378, v0, v0, v1);
  LW(8010237C, v1, -0x5B28, fp); // guest_tone_table
  SLL(80102380, v0, v0, 5);
  ADDU(80102384, a0, v1, v0);
  LBU(80102388, v0, 0, a0);
  NOP(8010238C);
  SB(80102390, v0, -0x5B11, fp); // guest_note_priority
  LHU(80102394, v0, 22, a0);
  NOP(80102398);
  SH(8010239C, v0, -0x5B0A, fp); // guest_note_sample
  LBU(801023A0, v0, 2, a0);
  NOP(801023A4);
  SB(801023A8, v0, -0x5B13, fp); // guest_note_tone_volume
  LBU(801023AC, v0, 3, a0);
  NOP(801023B0);
  SB(801023B4, v0, -0x5B12, fp); // guest_note_tone_pan
  LBU(801023B8, v0, 4, a0);
  NOP(801023BC);
  SB(801023C0, v0, -0x5B10, fp); // guest_note_base_key
  LBU(801023C4, v0, 5, a0);
  NOP(801023C8);
  SB(801023CC, v0, -0x5B0F, fp); // guest_note_base_fine
  LBU(801023D0, v0, 1, a0);
  // The sample is read a second time, now signed, only to test for zero; an empty tone fails
  // before the voice's record is touched.
  LH(801023D4, v1, 22, a0);
  NOP(801023D8);
  SB(801023DC, v0, -0x5B0E, fp); // guest_note_tone_mode
  BNE(801023E0, v1, zero, 801023F8, NOP(801023E4));
XL_BLOCK(801023E8) // failed: free the lock, -1
  LUI(801023E8, at, 0x801B);
  // A bad voice, a rejected bank or program and an empty tone all share this exit.
  SW(801023EC, zero, -0x6BC4, at);
  J(801023F0, 801024F4, LI(801023F4, v0, -1));
XL_BLOCK(801023F8) // the voice's record: 54 v as ((8v - v) 4 - v) 2
  SLL(801023F8, a0, s7, 3);
  // For voice 23, the last one, the steps give 184, 161, 644, 621 and 1242.
  SUBU(801023FC, a0, a0, s7);
  SLL(80102400, a0, a0, 2);
  SUBU(80102404, a0, a0, s7);
  SLL(80102408, a0, a0, 1);
  // The voice is taken over without a look at its status, so a sound already recorded there is
  // replaced. The number is also shared with the set-up calls, which is why it is stored before
  // them.
  SH(8010240C, s7, -0x5B08, fp); // guest_note_voice
  LI(80102410, v0, 33);
  LUI(80102414, at, 0x801B);
  ADDU(80102418, at, at, a0);
  SH(8010241C, v0, -0x6308, at); // source
  LH(80102420, v0, 16, sp);
  LUI(80102424, at, 0x801B);
  ADDU(80102428, at, at, a0);
  SH(8010242C, v0, -0x6300, at); // bank
  SLL(80102430, v0, s1, 16);
  SRA(80102434, v0, v0, 16);
  LUI(80102438, at, 0x801B);
  ADDU(8010243C, at, at, a0);
  SH(80102440, v0, -0x6304, at); // program
  LB(80102444, v0, -0x5B19, fp);
  NOP(80102448);
  LUI(8010244C, at, 0x801B);
  ADDU(80102450, at, at, a0);
  SH(80102454, v0, -0x6306, at); // tone_block
  LHU(80102458, v0, -0x5B0A, fp);
  LUI(8010245C, at, 0x801B);
  ADDU(80102460, at, at, a0);
  SH(80102464, v0, -0x6318, at); // sample
  LUI(80102468, at, 0x801B);
  ADDU(8010246C, at, at, a0);
  // The key is stored whole, while the tone below is the sign-extended low byte. A release has to
  // match both, along with bank and program, to find this sound again.
  SH(80102470, s3, -0x630A, at); // key
  LI(80102474, v0, 1);
  LUI(80102478, at, 0x801B);
  ADDU(8010247C, at, at, a0);
  SB(80102480, v0, -0x62FB, at); // status
  LUI(80102484, at, 0x801B);
  ADDU(80102488, at, at, a0);
  SH(8010248C, zero, -0x6316, at); // age
  SLL(80102490, v0, s2, 24);
  SRA(80102494, v0, v0, 24);
  LUI(80102498, at, 0x801B);
  ADDU(8010249C, at, at, a0);
  SH(801024A0, v0, -0x6302, at); // tone
  // s0 is reused: the voice as a byte, kept across the next call for the noise set-up.
  ANDI(801024A4, s0, s7, 0xFF);
  JAL(801024A8, 801028BC, MOVE(801024AC, a0, v0));
XL_BLOCK(801024B0)
  LH(801024B0, v1, -0x5B0A, fp);
  LI(801024B4, v0, 255);
  // The sample is taken from the note block again after the call. The delay slot loads fine as the
  // second argument of the pitch call.
  BNE(801024B8, v1, v0, 801024D0, MOVE(801024BC, a1, s4));
XL_BLOCK(801024C0) // a noise tone
  JAL(801024C0, 801039DC, MOVE(801024C4, a0, s0));
XL_BLOCK(801024C8)
  J(801024C8, 801024E4, NOP(801024CC));
XL_BLOCK(801024D0) // a sampled tone: its pitch, then the key-on set-up
  JAL(801024D0, 80103850, MOVE(801024D4, a0, s3));
XL_BLOCK(801024D8)
  ANDI(801024D8, a1, v0, 0xFFFF);
  // The pitch returned by the call before goes in as the second argument, cut to 16 bits.
  JAL(801024DC, 801040BC, LI(801024E0, a0, 1));
XL_BLOCK(801024E4) // success: free the lock, the voice
  LUI(801024E4, at, 0x801B);
  // Freeing the lock comes after the last set-up call, since another start could otherwise
  // overwrite the note block in between.
  SW(801024E8, zero, -0x6BC4, at);
  SLL(801024EC, v0, s7, 16);
  // The voice is below 24 here, so the sign extension leaves it unchanged and the result cannot be
  // mistaken for the -1 of a failure.
  SRA(801024F0, v0, v0, 16);
XL_BLOCK(801024F4)
  LW(801024F4, ra, 60, sp);
  // All exits meet here with the result in v0; the held-lock exit arrives without having touched
  // the lock.
  LW(801024F8, fp, 56, sp);
  LW(801024FC, s7, 52, sp);
  LW(80102500, s6, 48, sp);
  LW(80102504, s5, 44, sp);
  LW(80102508, s4, 40, sp);
  LW(8010250C, s3, 36, sp);
  LW(80102510, s2, 32, sp);
  LW(80102514, s1, 28, sp);
  LW(80102518, s0, 24, sp);
  JR(8010251C, ra, ADDIU(80102520, sp, sp, 64));
XL_END
