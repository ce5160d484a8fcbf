// The sequence volume in every run mode: the clamped volumes, the voices of
// the sequence derived again through the whole volume pipeline and staged,
// and the voices it leaves alone.
#include "translated/game/sound_voices/guest_game_sound_voices.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

constexpr u32 kSetVolume = 0x8010486Cu, kSelect = 0x80104F9Cu;
constexpr u32 kRecords = 0x80070000u, kHeader = 0x80072000u, kPrograms = 0x80072100u, kTones = 0x80073000u;
constexpr u32 kRecord = kRecords + SEQREC_BYTES;  // record 1 of slot 3
// The id must agree with the record above: its low byte is slot 3 and its high byte record 1.
constexpr u32 kId = 0x0103, kProgram = 5, kToneBlock = 2, kTone = 3, kChannel = 4;

// The defaults are full volumes and centred pans, which give 16383 on both sides. A test changes
// only the inputs it is about.
struct Voice {
  u32 note_volume = 127, channel_volume = 127, tone_pan = 64, program_pan = 64, pan = 64;
};

class SequenceVolumeTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("sequence_volume.s"), kSetVolume);
    stub(kSelect, 0);
    // The other slots point to memory of their own, so a wrong slot would write away from the
    // record under test.
    for (u32 s = 0; s < 8; ++s) put_word(guest_sequence_table + 4 * s, s == 3 ? kRecords : 0x80060000u + 0x800u * s);
    // This matches the default bank of put_voice. A voice is derived again only if its bank equals
    // the sequence's.
    cpu.write_byte(kRecord + SEQREC_BANK, 6);
    cpu.write_byte(guest_voice_count, 24);
    put_word(guest_reserved_voice_mask, 0);
    put_half(guest_mono, 0);
    put_word(guest_bank_header, kHeader);
    put_word(guest_program_table, kPrograms);
    put_word(guest_tone_table, kTones);
    cpu.write_byte(kHeader + BANKHEADER_MASTER_VOLUME, 127);
    cpu.write_byte(kPrograms + PROGRAMREC_BYTES * kProgram + PROGRAMREC_VOLUME, 127);
    cpu.write_byte(kTones + TONEREC_BYTES * (TONES_PER_BLOCK * kToneBlock + kTone) + TONEREC_VOLUME, 127);
    for (u32 v = 0; v < 24; ++v) {
      // None of the sources 0x40 to 0x57 equals the id, so no voice belongs to the sequence until
      // put_voice assigns one.
      put_half(voice(v) + VOICEREC_SOURCE, 0x40u + v);
      put_half(shadow(v) + VOICESHADOW_VOLUME_LEFT, (u16)(0x1100u + v));
      put_half(shadow(v) + VOICESHADOW_VOLUME_RIGHT, (u16)(0x2200u + v));
      // A bit that the routine does not set is on beforehand. The expected 0x43 then shows that
      // the two volume bits are added and the old bit is kept.
      cpu.write_byte(guest_voice_dirty_flags + v, 0x40);
    }
  }
  static u32 voice(u32 v) { return guest_voice_table + VOICEREC_BYTES * v; }
  static u32 shadow(u32 v) { return guest_voice_attribute_shadow + VOICESHADOW_BYTES * v; }
  // Only part of this belongs to the voice. The channel volume goes into the sequence's record and
  // the two pans into the shared tone and program entries, so with several voices the last call
  // decides those for all of them.
  void put_voice(u32 v, const Voice &x, u32 bank = 6) {
    put_half(voice(v) + VOICEREC_NOTE_VOLUME, (u16)x.note_volume);
    cpu.write_byte(voice(v) + VOICEREC_PAN, (u8)x.pan);
    put_half(voice(v) + VOICEREC_CHANNEL, kChannel);
    put_half(voice(v) + VOICEREC_SOURCE, kId);
    put_half(voice(v) + VOICEREC_TONE_BLOCK, kToneBlock);
    put_half(voice(v) + VOICEREC_PROGRAM, kProgram);
    put_half(voice(v) + VOICEREC_TONE, kTone);
    put_half(voice(v) + VOICEREC_BANK, (u16)bank);
    put_half(kRecord + SEQREC_CHANNEL_VOLUME + 2 * kChannel, (u16)x.channel_volume);
    cpu.write_byte(kTones + TONEREC_BYTES * (TONES_PER_BLOCK * kToneBlock + kTone) + TONEREC_PAN, (u8)x.tone_pan);
    cpu.write_byte(kPrograms + PROGRAMREC_BYTES * kProgram + PROGRAMREC_PAN, (u8)x.program_pan);
  }
  u32 left(u32 v) { return half(shadow(v) + VOICESHADOW_VOLUME_LEFT); }
  u32 right(u32 v) { return half(shadow(v) + VOICESHADOW_VOLUME_RIGHT); }
  u32 dirty(u32 v) { return cpu.read_byte(guest_voice_dirty_flags + v) & 0xFFu; }
};

// A level runs up to 16383, and the value staged is its square divided by 16383. A note volume of
// 100 gives 12900, which is staged as 10157.
TEST_F(SequenceVolumeTest, VoicesFollowThePipeline) {
  const struct {
    Voice voice;
    // In the third row, note and channel give trunc(100 x 100 / 127) = 78, a level of 78 x 129 =
    // 10062, staged left as 6179. On the right, the sequence's 64 cuts it to 5070 and the program
    // pan to trunc(5070 x 32 / 63) = 2575, staged as 404. With mono at 1, both sides take the
    // larger level, compared unsigned: 46553 wins over 16383 in the last row.
    u32 seq_left, seq_right, mono, left, right;
  } cases[] = {
      {{127, 127, 64, 64, 64}, 127, 127, 0, 16383, 16383}, {{100, 127, 64, 64, 64}, 127, 127, 0, 10157, 10157},
      {{100, 100, 64, 32, 64}, 127, 64, 0, 6179, 404},     {{127, 127, 0, 64, 64}, 100, 100, 0, 10157, 0},
      {{127, 127, 64, 64, 64}, 100, 50, 1, 10157, 10157},  {{127, 127, 64, 64, 127}, 127, 127, 0, 0, 16383},
      {{127, 127, 64, 64, 0}, 127, 127, 0, 16383, 0},      {{127, 127, 64, 64, 64}, 50, 100, 1, 10157, 10157},
      {{127, 127, 64, 64, 64}, 0, 0, 0, 0, 0},             {{127, 127, 64, 64, 64}, 100, 50, 2, 10157, 2539},
      {{127, 127, 64, 64, 64}, 100, 50, 0xFFFF, 10157, 2539}, // mono -1 is not 1
      // Negative levels: x = -16383, the unsigned product wraps, both sides
      // square from 53297 past 2^31 and divide signed.
      {{0xFF81, 127, 64, 64, 64}, 127, 127, 0, 42298, 42298},
      {{127, 0xFF9C, 64, 64, 64}, 127, 127, 0, 164, 164},
      // A pan above 127: L = trunc(-73 x 16383 / 63) = -18983, whose low half
      // 46553 squares past 2^31 to -129877, stored 1195.
      {{127, 127, 64, 200, 64}, 127, 127, 0, 1195, 16383}, {{127, 127, 64, 64, 200}, 127, 127, 0, 1195, 16383},
      {{127, 127, 64, 200, 64}, 127, 127, 1, 1195, 1195},
  };
  for (const auto &c : cases) {
    put_voice(9, c.voice);
    put_half(guest_mono, (u16)c.mono);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kSetVolume, {kId, c.seq_left, c.seq_right, 1}), kId) << psx_test::run_mode_name(mode);
      EXPECT_EQ(left(9), c.left) << "note " << c.voice.note_volume << " pan " << c.voice.pan;
      EXPECT_EQ(right(9), c.right) << "note " << c.voice.note_volume << " pan " << c.voice.pan;
      EXPECT_EQ(dirty(9), 0x43u);
      // The bank and tone block are selected once for the one matching voice, with the numbers
      // stored in its record.
      ASSERT_EQ(stub_calls(kSelect).size(), 1u);
      EXPECT_EQ(stub_calls(kSelect)[0].gpr[4], 6u);
      EXPECT_EQ(stub_calls(kSelect)[0].gpr[5], kToneBlock);
      EXPECT_EQ(left(8), 0x1108u) << "a voice of another source";
    });
  }
}

TEST_F(SequenceVolumeTest, VolumesAreClampedFromAbove) {
  const struct {
    // Only the low half of each volume counts, and it is compared unsigned: 0x10005 is stored as
    // 5, while 0xFFFF is above the limit and becomes 127. The record is written even when there is
    // no voice to walk.
    u32 left, right, stored_left, stored_right, count;
  } cases[] = {{200, 90, 127, 90, 0}, {127, 0xFFFF, 127, 127, 0}, {0x10005, 126, 5, 126, 0}, {0, 0, 0, 0, 0},
               {50, 60, 50, 60, 0xFF}};  // a count of -1 walks no voice either
  for (const auto &c : cases) {
    cpu.write_byte(guest_voice_count, (u8)c.count);
    in_all_modes([&](RunMode mode) {
      // The upper half of the id is dropped, so 0x10103 still reaches record 1 and comes back as
      // 0x0103.
      EXPECT_EQ(call(kSetVolume, {0x10103, c.left, c.right}), kId) << psx_test::run_mode_name(mode);
      EXPECT_EQ(half(kRecord + SEQREC_VOLUME_LEFT), c.stored_left);
      EXPECT_EQ(half(kRecord + SEQREC_VOLUME_RIGHT), c.stored_right);
      EXPECT_TRUE(stub_calls(kSelect).empty()) << "no voices with a count of 0";
    });
  }
}

// All three voices carry the sequence's id. Voice 2 differs in its bank and voice 4 has its bit in
// the reserved mask, so only voice 6 is staged and only one select call is made.
TEST_F(SequenceVolumeTest, OtherBanksAndReservedVoicesKeepTheirStaging) {
  put_voice(2, Voice{}, 7);
  put_voice(4, Voice{});
  put_voice(6, Voice{});
  put_word(guest_reserved_voice_mask, 1u << 4);
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(call(kSetVolume, {kId, 127, 127}), kId) << psx_test::run_mode_name(mode);
    EXPECT_EQ(left(2), 0x1102u) << "another bank";
    EXPECT_EQ(dirty(2), 0x40u);
    EXPECT_EQ(left(4), 0x1104u) << "reserved";
    EXPECT_EQ(dirty(4), 0x40u);
    EXPECT_EQ(left(6), 16383u);
    EXPECT_EQ(dirty(6), 0x43u);
    EXPECT_EQ(stub_calls(kSelect).size(), 1u);
  });
}

// The id, the banks and the voice's numbers are signed half-words (the
// sequence's bank a signed byte): a negative id names record 0x81, and
// negative indexes read below their tables. The voice counter runs from 0
// to the count, at most 127, so its own sign extensions never see a
// negative value, and nothing in the loop writes the count it reads again.
TEST_F(SequenceVolumeTest, SignedIdsBanksAndIndexes) {
  const struct {
    const char *what;
    u32 id, seq_bank, voice_bank, channel, program, tone_block, tone, select_bank, select_block;
  } cases[] = {
      {"a negative id and bank", 0xFFFF8103u, 0xFF, 0xFFFF, kChannel, kProgram, kToneBlock, kTone, 0xFFFFFFFFu,
       kToneBlock},
      {"channel, program, tone block and tone -1", kId, 6, 6, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 6, 0xFFFFFFFFu},
  };
  for (const auto &c : cases) {
    // The record number is taken as an unsigned byte although the id is negative: 0x8103 gives
    // record 0x81 in slot 3.
    const u32 rec = kRecords + SEQREC_BYTES * ((c.id >> 8) & 0xFF);
    const s32 channel = (s16)c.channel, program = (s16)c.program;
    // With block and tone both -1 the index is -TONES_PER_BLOCK - 1, so the entry lies that many
    // records in front of the tone table.
    const s32 tone = (s32)TONES_PER_BLOCK * (s16)c.tone_block + (s16)c.tone;
    // The defaults go in first, because put_voice also writes the source, bank and index fields
    // that the next lines replace.
    put_voice(9, Voice{});
    put_half(voice(9) + VOICEREC_SOURCE, (u16)c.id);
    put_half(voice(9) + VOICEREC_BANK, (u16)c.voice_bank);
    put_half(voice(9) + VOICEREC_CHANNEL, (u16)c.channel);
    put_half(voice(9) + VOICEREC_PROGRAM, (u16)c.program);
    put_half(voice(9) + VOICEREC_TONE_BLOCK, (u16)c.tone_block);
    put_half(voice(9) + VOICEREC_TONE, (u16)c.tone);
    cpu.write_byte(rec + SEQREC_BANK, (u8)c.seq_bank);
    // The negative offset is computed signed and then cast, so the unsigned sum wraps to the
    // half-word just in front of the channel volumes. The 100 differs from the default of 127, and
    // the expected 10157 can only come from this place.
    put_half(rec + SEQREC_CHANNEL_VOLUME + (u32)(2 * channel), 100);
    cpu.write_byte(kPrograms + PROGRAMREC_BYTES * (u32)program + PROGRAMREC_VOLUME, 127);
    cpu.write_byte(kPrograms + PROGRAMREC_BYTES * (u32)program + PROGRAMREC_PAN, 64);
    cpu.write_byte(kTones + TONEREC_BYTES * (u32)tone + TONEREC_VOLUME, 127);
    cpu.write_byte(kTones + TONEREC_BYTES * (u32)tone + TONEREC_PAN, 64);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kSetVolume, {c.id, 127, 127}), c.id) << c.what << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(half(rec + SEQREC_VOLUME_LEFT), 127u) << c.what;
      EXPECT_EQ(left(9), 10157u) << c.what << ": the channel's 100";
      EXPECT_EQ(right(9), 10157u) << c.what;
      EXPECT_EQ(dirty(9), 0x43u) << c.what;
      ASSERT_EQ(stub_calls(kSelect).size(), 1u) << c.what;
      // The bank byte 0xFF reaches the call as a full -1, which is also why it matches the voice's
      // half-word 0xFFFF.
      EXPECT_EQ(stub_calls(kSelect)[0].gpr[4], c.select_bank) << c.what;
      EXPECT_EQ(stub_calls(kSelect)[0].gpr[5], c.select_block) << c.what;
    });
  }
}

// A slot with no records: the guest words carry no such check.
class SequenceVolumeGuardTest : public SequenceVolumeTest {
 protected:
  // This calls the harness directly and leaves out the parent's set-up, so no guest listing is
  // loaded and no records are filled in.
  void SetUp() override {
    GuestHarness::SetUp();
    stub(kSelect, 0);
    for (u32 s = 0; s < 8; ++s) put_word(guest_sequence_table + 4 * s, 0);
    cpu.write_byte(guest_voice_count, 24);
  }
};

TEST_F(SequenceVolumeGuardTest, SlotWithoutRecordsChangesNothing) {
  put_half(SEQREC_BYTES + SEQREC_VOLUME_LEFT, 0x1234);
  in_all_modes([&](RunMode mode) {
    // The sign-extended id is returned even though nothing is stored, so the result does not tell
    // a caller that the slot was empty.
    EXPECT_EQ(call(kSetVolume, {0xFFFF8103u, 20, 30}), 0xFFFF8103u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(half(SEQREC_BYTES + SEQREC_VOLUME_LEFT), 0x1234u);
    EXPECT_TRUE(stub_calls(kSelect).empty());
  });
}

}  // namespace
