// The sequencer's start state: transfer and block table, empty staging,
// dirty flags and bank slots, the voice count, every managed voice reset,
// silenced and released, the masks cleared, and one per-tick update.
#include "translated/kit/xl_kit.h"

// a0: the voice count (its low byte, signed; 24 when not below 24 unsigned).
XL_GAME_FN(8010342C, 11, (80103458, 6), (80103470, 4), (80103480, 8), (801034A0, 2), (801034A8, 8),
           (801034C8, 4), (801034D8, 8), (801034F8, 5), (8010350C, 5), (80103520, 2), (80103528, 16),
           (80103568, 6), (80103580, 75), (801036AC, 4), (801036BC, 7), (801036D8, 29), (8010374C, 6))
XL_BLOCK(8010342C)
  ADDIU(8010342C, sp, sp, -112);
  SW(80103430, s1, 84, sp);
  // The count is parked in a saved register because the calls below are free to overwrite a0. It
  // is read back once, when guest_voice_count is worked out.
  MOVE(80103434, s1, a0);
  SW(80103438, ra, 104, sp);
  SW(8010343C, s5, 100, sp);
  SW(80103440, s4, 96, sp);
  SW(80103444, s3, 92, sp);
  SW(80103448, s2, 88, sp);
  SW(8010344C, s0, 80, sp);
  JAL(80103450, 801037DC, MOVE(80103454, a0, zero));
XL_BLOCK(80103458)
  LUI(80103458, at, 0x801B);
  // The upper half 0x801B with a negative offset lands in 0x801Axxxx: here 0x801B0000 - 0x5B80 =
  // 0x801AA480. The other globals below are reached in the same way.
  SH(8010345C, zero, -0x5B80, at); // guest_release_adjust
  LI(80103460, a0, 32);
  LUI(80103464, a1, 0x801B);
  JAL(80103468, 8010377C, ADDIU(8010346C, a1, a1, -0x5A58)); // the block table
XL_BLOCK(80103470)
  LUI(80103470, a0, 0x801B);
  ADDIU(80103474, a0, a0, -0x5DE8); // VoiceAttributeShadow
  MOVE(80103478, v1, zero);
  NOP(8010347C);
XL_BLOCK(80103480)
  ANDI(80103480, v0, v1, 0xFFFF);
  SLL(80103484, v0, v0, 1);
  // a2 is fixed before the counter moves on, so the store in the branch's delay slot still clears
  // the current halfword, the last pass included. The 192 halfwords make eight for each of 24
  // voices.
  ADDU(80103488, a2, a0, v0);
  ADDIU(8010348C, v1, v1, 1);
  ANDI(80103490, v0, v1, 0xFFFF);
  SLTIU(80103494, v0, v0, 192);
  BNE(80103498, v0, zero, 80103480, SH(8010349C, zero, 0, a2));
XL_BLOCK(801034A0)
  MOVE(801034A0, v1, zero);
  LUI(801034A4, a0, 0x801B);
XL_BLOCK(801034A8)
  ANDI(801034A8, v0, v1, 0xFFFF);
  ADDU(801034AC, a2, a0, v0);
  ADDIU(801034B0, v1, v1, 1);
  ANDI(801034B4, v0, v1, 0xFFFF);
  SLTIU(801034B8, v0, v0, 24);
  // All 24 flags are cleared whatever count the caller passed, as that count is not settled until
  // further down.
  SB(801034BC, zero, -0x5E08, a2); // guest_voice_dirty_flags
  BNE(801034C0, v0, zero, 801034A8, NOP(801034C4));
XL_BLOCK(801034C8)
  LUI(801034C8, at, 0x801B);
  SH(801034CC, zero, -0x5AA8, at); // bank_count
  MOVE(801034D0, v1, zero);
  LUI(801034D4, a0, 0x801B);
XL_BLOCK(801034D8)
  ANDI(801034D8, v0, v1, 0xFFFF);
  ADDU(801034DC, a2, a0, v0);
  ADDIU(801034E0, v1, v1, 1);
  ANDI(801034E4, v0, v1, 0xFFFF);
  SLTIU(801034E8, v0, v0, 16);
  SB(801034EC, zero, -0x5B00, a2); // bank_state
  BNE(801034F0, v0, zero, 801034D8, NOP(801034F4));
XL_BLOCK(801034F8)
  SLL(801034F8, v0, s1, 24);
  // Only the low byte counts, sign-extended: 0x105 gives 5, while 0xFF gives -1, which the
  // unsigned compare sees as 0xFFFFFFFF and so becomes 24. Zero passes through as zero.
  SRA(801034FC, v0, v0, 24);
  SLTIU(80103500, v1, v0, 24);    // a negative byte is not below 24 either
  BNE(80103504, v1, zero, 80103520, NOP(80103508));
XL_BLOCK(8010350C)
  LI(8010350C, v0, 24);
  LUI(80103510, at, 0x801B);
  // The cap protects the memory behind the voice table. 24 records of 54 bytes are 0x510 bytes, so
  // a table starting at -0x6318 ends at -0x5E08, exactly where the dirty flags begin.
  SB(80103514, v0, -0x5B24, at);  // guest_voice_count
  J(80103518, 80103528, NOP(8010351C));
XL_BLOCK(80103520)
  LUI(80103520, at, 0x801B);
  SB(80103524, v0, -0x5B24, at);
XL_BLOCK(80103528) // the record for func_801014FC: silence at 0x1000
  LUI(80103528, v0, 0x0006);
  // The mask 0x00060093 has six bits set, matching the six values filled in below: two volumes,
  // pitch, start address and two envelope halves. The rest of the record stays unset on the stack.
  ORI(8010352C, v0, v0, 0x0093);
  SW(80103530, v0, 20, sp);       // attribute_mask
  SW(80103534, zero, 24, sp);     // both volumes
  // One constant serves both the pitch and the start address, so changing it for one changes the
  // other too.
  LI(80103538, v0, 0x1000);
  SH(8010353C, v0, 36, sp);       // pitch
  SW(80103540, v0, 44, sp);       // start_address
  ORI(80103544, v0, zero, 0x80FF);
  SH(80103548, v0, 74, sp);       // envelope_1
  LI(8010354C, v0, 0x4000);
  SH(80103550, v0, 76, sp);       // envelope_2
  LUI(80103554, v0, 0x801B);
  LB(80103558, v0, -0x5B24, v0);
  NOP(8010355C);
  // With a count of zero no voice is reset or released, yet the masks, settings and final update
  // below still run. The delay slot zeroes s0 on both paths.
  BLEZ(80103560, v0, 801036D8, MOVE(80103564, s0, zero));
XL_BLOCK(80103568)
  ANDI(80103568, v0, s0, 0xFFFF);
  SLL(8010356C, v1, v0, 3);       // 54 v as ((8v - v) 4 - v) 2
  // For voice 2 the steps give 16, 14, 56, 54 and finally 108, the byte offset of its record.
  SUBU(80103570, v1, v1, v0);
  SLL(80103574, v1, v1, 2);
  SUBU(80103578, v1, v1, v0);
  SLL(8010357C, v1, v1, 1);
XL_BLOCK(80103580)
  LI(80103580, a1, 24);
  LI(80103584, a2, 255);
  LI(80103588, a3, -1);
  LI(8010358C, t0, 64);
  LUI(80103590, at, 0x801B);
  ADDU(80103594, at, at, v1);
  // An idle voice has age 24, sample and tone 255, status 0 and source -1. Starting a sound
  // replaces these with age 0, status 1, source 33 and its own sample and tone.
  SH(80103598, a1, -0x6316, at);  // age
  LUI(8010359C, at, 0x801B);
  ADDU(801035A0, at, at, v1);
  SH(801035A4, a2, -0x6318, at);  // sample
  LUI(801035A8, at, 0x801B);
  ADDU(801035AC, at, at, v1);
  SB(801035B0, zero, -0x62FB, at);  // status
  LUI(801035B4, at, 0x801B);
  ADDU(801035B8, at, at, v1);
  SH(801035BC, zero, -0x6314, at);  // pitch
  LUI(801035C0, at, 0x801B);
  ADDU(801035C4, at, at, v1);
  SH(801035C8, zero, -0x6312, at);  // envelope_level
  LUI(801035CC, at, 0x801B);
  ADDU(801035D0, at, at, v1);
  SH(801035D4, a3, -0x6308, at);  // source
  LUI(801035D8, at, 0x801B);
  ADDU(801035DC, at, at, v1);
  SH(801035E0, zero, -0x6306, at);  // tone_block
  LUI(801035E4, at, 0x801B);
  ADDU(801035E8, at, at, v1);
  SH(801035EC, zero, -0x6304, at);  // program
  LUI(801035F0, at, 0x801B);
  ADDU(801035F4, at, at, v1);
  SH(801035F8, a2, -0x6302, at);  // tone
  LUI(801035FC, at, 0x801B);
  ADDU(80103600, at, at, v1);
  SH(80103604, zero, -0x6310, at);
  LUI(80103608, at, 0x801B);
  ADDU(8010360C, at, at, v1);
  SH(80103610, zero, -0x630C, at);
  LUI(80103614, at, 0x801B);
  ADDU(80103618, at, at, v1);
  SB(8010361C, t0, -0x630E, at);
  LUI(80103620, at, 0x801B);
  ADDU(80103624, at, at, v1);
  // Both hook requests are zeroed, here and at the second one below, just as a release does, so no
  // request outlives the reset.
  SH(80103628, zero, -0x62FA, at);  // tick_hook_a_request
  LUI(8010362C, at, 0x801B);
  ADDU(80103630, at, at, v1);
  SH(80103634, zero, -0x62F8, at);
  LUI(80103638, at, 0x801B);
  ADDU(8010363C, at, at, v1);
  SH(80103640, zero, -0x62F6, at);
  LUI(80103644, at, 0x801B);
  ADDU(80103648, at, at, v1);
  SH(8010364C, zero, -0x62F4, at);
  LUI(80103650, at, 0x801B);
  ADDU(80103654, at, at, v1);
  SH(80103658, zero, -0x62EE, at);  // tick_hook_b_request
  LUI(8010365C, at, 0x801B);
  ADDU(80103660, at, at, v1);
  SH(80103664, zero, -0x62EC, at);
  LUI(80103668, at, 0x801B);
  ADDU(8010366C, at, at, v1);
  SH(80103670, zero, -0x62EA, at);
  LUI(80103674, at, 0x801B);
  ADDU(80103678, at, at, v1);
  SH(8010367C, zero, -0x62E8, at);
  LUI(80103680, at, 0x801B);
  ADDU(80103684, at, at, v1);
  SH(80103688, zero, -0x62E6, at);
  LUI(8010368C, at, 0x801B);
  ADDU(80103690, at, at, v1);
  SH(80103694, zero, -0x62F2, at);
  LI(80103698, v0, 1);
  // The record's first word selects the voice by bit: voice 5 gives 0x20. It is the only word
  // rewritten on each pass; the other values were filled in once before the loop.
  SLLV(8010369C, v0, v0, s0);
  SW(801036A0, v0, 16, sp);
  JAL(801036A4, 801014FC, ADDIU(801036A8, a0, sp, 16));
XL_BLOCK(801036AC)
  LUI(801036AC, at, 0x801B);
  // The voice number reaches the release through this shared halfword, not as an argument, so it
  // must be stored before the call.
  SH(801036B0, s0, -0x5B08, at);  // guest_note_voice
  JAL(801036B4, 80103FEC, LI(801036B8, a0, 1));
XL_BLOCK(801036BC)
  ADDIU(801036BC, s0, s0, 1);
  LUI(801036C0, v0, 0x801B);
  // The count is read from memory again on each pass, since v0 does not survive the calls; s0
  // does.
  LB(801036C4, v0, -0x5B24, v0);
  ANDI(801036C8, v1, s0, 0xFFFF);
  SLT(801036CC, v0, v1, v0);
  BNE(801036D0, v0, zero, 80103568, NOP(801036D4));
XL_BLOCK(801036D8)
  LUI(801036D8, at, 0x801B);
  SW(801036DC, zero, -0x5C18, at); // guest_sound_start_block
  LI(801036E0, v0, 0x3FFF);
  LUI(801036E4, at, 0x801B);
  SH(801036E8, v0, -0x5C10, at);
  SH(801036EC, v0, -0x5C0E, at);
  LUI(801036F0, at, 0x801B);
  SW(801036F4, zero, -0x5C14, at);
  LUI(801036F8, at, 0x801B);
  // Each mask takes two halfwords, because 24 voice bits do not fit in 16. Clearing them after the
  // loop drops whatever the releases left there before the update runs.
  SH(801036FC, zero, -0x6328, at); // guest_keyon_mask
  SH(80103700, zero, -0x6326, at);
  LUI(80103704, at, 0x801B);
  SH(80103708, zero, -0x5C20, at); // guest_keyoff_mask
  SH(8010370C, zero, -0x5C1E, at);
  LUI(80103710, at, 0x801B);
  SH(80103714, zero, -0x6324, at); // guest_reverb_mask
  SH(80103718, zero, -0x6322, at);
  LUI(8010371C, at, 0x801B);
  SH(80103720, zero, -0x6320, at); // guest_noise_mask
  SH(80103724, zero, -0x631E, at);
  LUI(80103728, at, 0x801B);
  SB(8010372C, zero, -0x5AF0, at); // guest_idle_release_off
  LUI(80103730, at, 0x801B);
  SH(80103734, zero, -0x5B38, at); // guest_mono
  LI(80103738, v0, 128);
  LUI(8010373C, at, 0x801B);
  SH(80103740, v0, -0x5B36, at);  // bank_program_capacity
  // The update comes last so that it works on the fully reset state.
  JAL(80103744, 80102A9C, NOP(80103748));
XL_BLOCK(8010374C)
  LW(8010374C, ra, 104, sp);
  LW(80103750, s5, 100, sp);
  LW(80103754, s4, 96, sp);
  LW(80103758, s3, 92, sp);
  LW(8010375C, s2, 88, sp);
  LW(80103760, s1, 84, sp);
  // s0 and the stack pointer are still to be restored, which the next entry does.
  XL_FALLS_INTO(80103764);
XL_END

// The last of the start-up's epilogue, entered by running into it.
XL_GAME_FN(80103764, 3)
XL_BLOCK(80103764)
  LW(80103764, s0, 80, sp);
  JR(80103768, ra, ADDIU(8010376C, sp, sp, 112));
XL_END
