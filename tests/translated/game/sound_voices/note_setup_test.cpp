// The note set-up and the release-adjust reset in every run mode: the start
// address each sample number takes, the envelope words with the release
// clamp, the idle history and the dirty flags.
#include "translated/game/sound_voices/guest_game_sound_voices.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

// One listing, loaded at kSetup, holds both entries.
constexpr u32 kSetup = 0x801028BCu, kResetAdjust = 0x80102A8Cu;
constexpr u32 kPrograms = 0x80050000u, kTones = 0x80060000u;

u32 voice_rec(u32 v) { return guest_voice_table + VOICEREC_BYTES * v; }
u32 shadow(u32 v) { return guest_voice_attribute_shadow + VOICESHADOW_BYTES * v; }
// A tone of 16 or more runs on into the next block, so block 1, tone 16 is block 2, tone 0.
u32 tone_rec(u32 block, u32 tone) { return kTones + TONEREC_BYTES * (block * TONES_PER_BLOCK + tone); }
// Program entry e holds the start of sample 2e + 1 at +12 and 2e + 2 at +14.
u16 sample_start(u32 n) { return (u16)(0x1000 + 0x11 * n); }
// The block and the tone sit in separate bytes, so a wrong value names the record that was read:
// block 2, tone 5 gives 0x8205.
u16 envelope_1(u32 block, u32 tone) { return (u16)(0x8000 + 0x100 * block + tone); }

class SoundNoteSetupTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("note_setup.s"), kSetup);
    for (u32 e = 0; e < 128; ++e) {
      // Sample numbers count from 1, so the odd samples use the EVEN field and the even samples
      // the ODD one. Sample 255 is the EVEN field of entry 127.
      put_half(kPrograms + PROGRAMREC_BYTES * e + PROGRAMREC_SAMPLE_ADDR_EVEN, sample_start(2 * e + 1));
      put_half(kPrograms + PROGRAMREC_BYTES * e + PROGRAMREC_SAMPLE_ADDR_ODD, sample_start(2 * e + 2));
    }
    for (u32 b = 0; b < 4; ++b)
      for (u32 t = 0; t < TONES_PER_BLOCK; ++t) {
        put_half(tone_rec(b, t) + TONEREC_ENVELOPE_1, envelope_1(b, t));
        // Steps of 0x20 keep the tone above the five release bits, which hold just the block
        // number.
        put_half(tone_rec(b, t) + TONEREC_ENVELOPE_2, (u16)(0x5A40 + 0x20 * t + b));
      }
    put_word(guest_program_table, kPrograms);
    put_word(guest_tone_table, kTones);
  }
  // The idle history and the dirty flags as a tick left them, then the note.
  void note(u32 voice, u32 sample, u32 block, u32 tone, u16 release_word, u16 adjust) {
    // Slot k has the bits of k knocked out from voice 4 upward, so the slots differ. Slot 1
    // already lacks voice 4, and that bit must stay clear when voice 4 is set up, so a toggle
    // would fail.
    for (u32 k = 0; k < IDLE_RING_SLOTS; ++k) put_word(guest_idle_ring + 4 * k, 0x00FFFFFFu ^ (k << 4));
    // For voices below 24 this is 1 on odd voices and 0 on even ones, which gives the flags
    // something to keep.
    for (u32 v = 0; v < SOUND_VOICES; ++v) cpu.write_byte(guest_voice_dirty_flags + v, (u8)(v & 0x41));
    put_half(guest_note_voice, (u16)voice);
    put_half(guest_note_sample, (u16)sample);
    cpu.write_byte(guest_note_tone_block, (u8)block);
    cpu.write_byte(guest_note_tone, (u8)tone);
    put_half(tone_rec(block, tone) + TONEREC_ENVELOPE_2, release_word);
    put_half(guest_release_adjust, adjust);
  }
};

// The entry is (sample - 1) / 2, truncated toward zero, which is why sample 0 shares entry 0's ODD
// field with sample 2. The release is the low five bits of the second envelope word. Its sum with
// the adjust is capped at 31 and ORed over the rest: 3 + 0x10 = 0x13 turns 0xABE3 into 0xABF3.
// There is no lower limit: 4 - 16 is 0xFFF4, and ORed over 0xABE0 it gives 0xFFF4.
TEST_F(SoundNoteSetupTest, StagesStartAddressEnvelopesAndFlags) {
  const struct {
    const char *what;
    u32 voice, sample, block, tone;
    u16 release_word, adjust;
    u16 start, envelope_2;
  } cases[] = {
      {"sample 1: entry 0 +12", 3, 1, 2, 5, 0x1234, 0, sample_start(1), 0x1234},
      {"sample 2: entry 0 +14", 4, 2, 2, 5, 0x1234, 0, sample_start(2), 0x1234},
      {"sample 3: entry 1 +12", 5, 3, 1, 9, 0x1234, 0, sample_start(3), 0x1234},
      {"sample 0: entry 0 +14", 6, 0, 1, 9, 0x1234, 0, sample_start(2), 0x1234},
      {"sample 255, the noise tone: entry 127 +12", 0, 255, 3, 0, 0x1234, 0, sample_start(255), 0x1234},
      {"release 0x1F, adjust 0 kept", 7, 4, 0, 1, 0xABFF, 0, sample_start(4), 0xABFF},
      {"release 0x1F, adjust 1 clamped to 31", 7, 4, 0, 1, 0xABFF, 1, sample_start(4), 0xABFF},
      {"release 3, adjust 0x10", 16, 6, 0, 2, 0xABE3, 0x10, sample_start(6), 0xABF3},
      {"adjust 0x20 clamps a field of 0", 23, 6, 0, 2, 0xABE0, 0x20, sample_start(6), 0xABFF},
      {"a negative adjust is ORed in as it is", 17, 8, 1, 3, 0xABE4, 0xFFF0, sample_start(8), 0xFFF4},
      {"tone 16 reads the next block", 9, 1, 1, 16, 0x4321, 0, sample_start(1), 0x4321},
  };
  for (const auto &c : cases) {
    note(c.voice, c.sample, c.block, c.tone, c.release_word, c.adjust);
    in_all_modes([&](RunMode mode) {
      const char *m = psx_test::run_mode_name(mode);
      call(kSetup);
      EXPECT_EQ(half(voice_rec(c.voice) + VOICEREC_ENVELOPE_LEVEL), 0x7FFFu) << c.what << " " << m;
      EXPECT_EQ(half(shadow(c.voice) + VOICESHADOW_START_ADDRESS), c.start) << c.what << " " << m;
      // The division carries tone 16 of block 1 into block 2, matching tone_rec().
      EXPECT_EQ(half(shadow(c.voice) + VOICESHADOW_ENVELOPE_1), envelope_1(c.block + c.tone / 16, c.tone % 16))
          << c.what << " " << m;
      EXPECT_EQ(half(shadow(c.voice) + VOICESHADOW_ENVELOPE_2), c.envelope_2) << c.what << " " << m;
      // The set-up ORs 0x38 into the flags of its own voice, so voice 3 ends with 0x39 and voice 4
      // with 0x38. The other voices keep what they had.
      for (u32 v = 0; v < SOUND_VOICES; ++v)
        EXPECT_EQ(cpu.read_byte(guest_voice_dirty_flags + v), (u8)((v & 0x41) | (v == c.voice ? 0x38 : 0)))
            << c.what << " voice " << v << " " << m;
      // The voice is struck from every slot of the history, not just the current one.
      for (u32 k = 0; k < IDLE_RING_SLOTS; ++k)
        EXPECT_EQ(word(guest_idle_ring + 4 * k), (0x00FFFFFFu ^ (k << 4)) & ~(1u << c.voice))
            << c.what << " slot " << k << " " << m;
    });
  }
}

// A negative sample number truncates toward zero and reads an entry below
// the program table; a negative tone block or tone reads below the tone
// table. The voice is never negative: the starts store one below 24.
TEST_F(SoundNoteSetupTest, NegativeSamplesAndTonesReadBelowTheTables) {
  // Sample -3 gives -4 / 2 = -2, and sample -2 gives -3 / 2 = -1 where rounding down would give
  // -2. Block and tone are signed bytes here: block 0xFF with tone 0xFE is 16 * -1 - 2 = -18, and
  // block 1 with tone 0xF0 is record 0.
  const struct {
    const char *what;
    u32 voice, sample, block, tone;
    s32 entry, entry_field, tone_index;
  } cases[] = {
      {"sample -3: entry -2 +12", 2, 0xFFFD, 0xFF, 0xFE, -2, PROGRAMREC_SAMPLE_ADDR_EVEN, -18},
      {"sample -2: entry -1 +14", 11, 0xFFFE, 1, 0xF0, -1, PROGRAMREC_SAMPLE_ADDR_ODD, 0},
      {"sample -0x8000: entry -0x4000 +14", 20, 0x8000, 0xFE, 0xE1, -0x4000, PROGRAMREC_SAMPLE_ADDR_ODD, -63},
  };
  for (const auto &c : cases) {
    // The product is formed as a signed number and then wraps as an address, which puts it below
    // the table base.
    const u32 start_at = kPrograms + (u32)(c.entry * (s32)PROGRAMREC_BYTES) + (u32)c.entry_field;
    const u32 tone_at = kTones + (u32)(c.tone_index * (s32)TONEREC_BYTES);
    // note() treats block and tone as unsigned and puts 0x9C67 in the record found that way. A
    // set-up that read the bytes as unsigned would therefore return 0x9C67 instead of the value
    // planted below.
    note(c.voice, c.sample, c.block, c.tone, 0x9C67, 0);
    // Adding the voice number makes the planted values differ between cases, so a leftover from an
    // earlier case cannot match.
    put_half(start_at, (u16)(0x2468 + c.voice));
    put_half(tone_at + TONEREC_ENVELOPE_1, (u16)(0x7531 + c.voice));
    put_half(tone_at + TONEREC_ENVELOPE_2, (u16)(0x6D20 + c.voice));
    in_all_modes([&](RunMode mode) {
      const char *m = psx_test::run_mode_name(mode);
      call(kSetup);
      EXPECT_EQ(half(shadow(c.voice) + VOICESHADOW_START_ADDRESS), 0x2468u + c.voice) << c.what << " " << m;
      EXPECT_EQ(half(shadow(c.voice) + VOICESHADOW_ENVELOPE_1), 0x7531u + c.voice) << c.what << " " << m;
      EXPECT_EQ(half(shadow(c.voice) + VOICESHADOW_ENVELOPE_2), 0x6D20u + c.voice) << c.what << " " << m;
      EXPECT_EQ(cpu.read_byte(guest_voice_dirty_flags + c.voice), (u8)((c.voice & 0x41) | 0x38)) << c.what << " " << m;
    });
  }
}

// The second call starts again from the tone record. The release is 30 + 1 = 31, which just
// reaches the limit, so 0x77FE becomes 0x77FF.
TEST_F(SoundNoteSetupTest, TwoCallsBeforeATickStageTheSame) {
  note(12, 5, 2, 4, 0x77FE, 1);
  in_all_modes([&](RunMode mode) {
    const char *m = psx_test::run_mode_name(mode);
    call(kSetup);
    const u16 start = (u16)half(shadow(12) + VOICESHADOW_START_ADDRESS);
    const u16 env2 = (u16)half(shadow(12) + VOICESHADOW_ENVELOPE_2);
    call(kSetup);
    EXPECT_EQ(half(shadow(12) + VOICESHADOW_START_ADDRESS), start) << m;
    EXPECT_EQ(start, sample_start(5)) << m;
    EXPECT_EQ(half(shadow(12) + VOICESHADOW_ENVELOPE_2), env2) << m;
    EXPECT_EQ(env2, 0x77FFu) << m;
    EXPECT_EQ(cpu.read_byte(guest_voice_dirty_flags + 12), 0x38u) << m;
  });
}

TEST_F(SoundNoteSetupTest, ResetClearsTheReleaseAdjust) {
  put_half(guest_release_adjust, 0x1234);
  // The neighbouring half-word is filled to go with the width check below: a word store would wipe
  // it.
  put_half(guest_release_adjust + 2, 0x5678);
  in_all_modes([&](RunMode mode) {
    record_stores();
    call(kResetAdjust);
    EXPECT_EQ(half(guest_release_adjust), 0u) << psx_test::run_mode_name(mode);
    // This must be an assertion that stops, because the next line reads the first store.
    ASSERT_EQ(stores().size(), 1u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(stores()[0].width, 2u) << psx_test::run_mode_name(mode);
  });
}

} // namespace
