// The note-start pitch in every run mode: the conversion itself on ratio
// tables that give 0x1000 at the base note, and the two routines that feed
// it the selected tone's base.
#include "translated/game/sound_voices/guest_game_sound_voices.h"
#include "tests/translated/game/sound_voices/pitch_tables.h"

namespace {

using psx_test::RunMode;

constexpr u32 kFromGlobals = 0x8010381Cu, kForTone = 0x80103850u, kConvert = 0x801038B8u;
constexpr u32 kTones = 0x80060000u;

class SoundTonePitchTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("tone_pitch.s"), kFromGlobals);
    sound_test::put_ratio_tables(cpu, guest_tone_semitone_ratios, guest_tone_fine_ratios);
  }
};

TEST_F(SoundTonePitchTest, KeyAndFineAgainstTheBase) {
  const struct {
    u32 key, fine, base, base_fine, pitch;
    const char *why;
  } cases[] = {
      {60, 0, 60, 0, 0x1000, "the base note"},
      {72, 0, 60, 0, 0x2000, "12 up: shift 1"},
      {84, 0, 60, 0, 0x3FFF, "24 up: the clamp"},
      {83, 127, 60, 0, 0x3FF9, "23 up and fine 127: the largest entries"},
      {60, 0xFFFFFFFFu, 60, 0, 0x0FFE, "fine -1: semitone 11, fine 127, shift 3"},
      {60, 200, 60, 0, 0x1183, "f = 200 carries, fine 72"},
      {60, 0, 60, 0xFF, 0x11F3, "base fine 0xFF is 255"},
      {0x1003C, 0, 60, 0, 0x1000, "only the note's low 16 bits count"},
      {60, 0, 200, 0, 0x0001, "a base byte above 127 is unsigned"},
      {0xFFFFFF80u, 0, 0, 0, 0x0003, "key -128"},
      // A carried semitone and a borrowed one; the borrowed fine is never
      // negative again, and no entries' product reaches 2^31.
      {60, 0xFFFFFF38u, 60, 0, 0x0E9F, "fine -200: semitone 10, fine 56, shift 3"},
  };
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kConvert, {c.key, c.fine, c.base, c.base_fine}), c.pitch)
          << c.why << " " << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(SoundTonePitchTest, TheSelectedToneSuppliesTheBase) {
  const struct {
    s8 block, tone;
    u32 key, fine;
    s32 record;
  } cases[] = {
      {2, 3, 0x1003C, 0xFFFF, 35},   // + 1120; a0 0x1003C is 60, a1 0xFFFF is -1
      {1, -1, 0xFFFF, 5, 15},        // a negative tone: the record before
      {0, 0, 0x8000, 0x7FFF, 0},
      {-1, 2, 60, 0, -14},           // a negative block: records below the table
  };
  put_word(guest_tone_table, kTones);
  for (s32 i = -16; i < 48; ++i) {
    cpu.write_byte(kTones + (u32)((s32)TONEREC_BYTES * i) + TONEREC_BASE_NOTE, (u8)(0x80 + i));
    cpu.write_byte(kTones + (u32)((s32)TONEREC_BYTES * i) + TONEREC_BASE_FINE, (u8)(0x10 + i));
  }
  stub(kConvert, 0xABC1234u);
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      cpu.write_byte(guest_note_tone_block, (u8)c.block);
      cpu.write_byte(guest_note_tone, (u8)c.tone);
      EXPECT_EQ(call(kForTone, {c.key, c.fine}), 0x1234u) << psx_test::run_mode_name(mode);
      const auto &at = stub_calls(kConvert).back().gpr;
      EXPECT_EQ(at[4], (u32)(s32)(s16)c.key) << psx_test::run_mode_name(mode);
      EXPECT_EQ(at[5], (u32)(s32)(s16)c.fine) << psx_test::run_mode_name(mode);
      EXPECT_EQ(at[6], (u32)(0x80 + c.record)) << psx_test::run_mode_name(mode);
      EXPECT_EQ(at[7], (u32)(0x10 + c.record)) << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(SoundTonePitchTest, TheGlobalsSupplyKeyAndBase) {
  stub(kConvert, 0x55AA7777u);
  for (u8 key : {(u8)0x80, (u8)0x3C, (u8)0xFF}) {
    in_all_modes([&](RunMode mode) {
      cpu.write_byte(guest_note_key, key);
      cpu.write_byte(guest_note_base_key, 0xC8);
      cpu.write_byte(guest_note_base_fine, 0xFE);
      EXPECT_EQ(call(kFromGlobals), 0x7777u) << psx_test::run_mode_name(mode);
      const auto &at = stub_calls(kConvert).back().gpr;
      EXPECT_EQ(at[4], (u32)(s32)(s8)key) << psx_test::run_mode_name(mode); // 0x80 is -128
      EXPECT_EQ(at[5], 0u);
      EXPECT_EQ(at[6], 0xC8u);
      EXPECT_EQ(at[7], 0xFEu);
    });
  }
}

} // namespace
