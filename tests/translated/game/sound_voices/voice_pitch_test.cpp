// Note to pitch and pitch to note against a voice's base note, in every run
// mode, on ratio tables that give 0x1000 at the base note.
#include "translated/game/sound_voices/guest_game_sound_voices.h"
#include "tests/translated/game/sound_voices/pitch_tables.h"

namespace {

using psx_test::RunMode;

constexpr u32 kToPitch = 0x80101AFCu, kToNote = 0x80101BCCu;

class SoundVoicePitchTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("voice_pitch.s"), kToPitch);
    sound_test::put_ratio_tables(cpu, guest_voice_semitone_ratios, guest_voice_fine_ratios);
  }
};

TEST_F(SoundVoicePitchTest, NoteToPitch) {
  const struct {
    u32 base, base_fine, note, fine, pitch;
    const char *why;
  } cases[] = {
      {60, 0, 60, 0, 0x1000, "the base note"},
      {60, 0, 72, 0, 0x2000, "an octave up"},
      {60, 0, 84, 0, 0x3FFF, "24 semitones up: the clamp"},
      {0, 0, 0xFF, 0xFF, 0x3FFF, "far above"},
      {60, 0, 59, 0, 0x0F1A, "d = -1: entry 11, shift 3"},
      {60, 0, 83, 127, 0x3FF9, "23 semitones up, the largest entries, shift 1"},
      {60, 100, 60, 100, 0x1183, "the fines carry a semitone, fine 72"},
      {60, 64, 59, 64, 0x1000, "a carry back to the base"},
  };
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kToPitch, {c.base, c.base_fine, c.note, c.fine}), c.pitch)
          << c.why << " " << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(SoundVoicePitchTest, PitchToNote) {
  const struct {
    u32 base, base_fine, pitch, note;
    const char *why;
  } cases[] = {
      {60, 0, 0x1000, 0x3C00, "0x1000 is the base note"},
      {60, 0, 0x3FFF, 0x5400, "the largest pitch"},
      {60, 0, 0x4000, 0x5400, "0x4000 converts like 0x3FFF"},
      {60, 0, 0xFFFF4000u, 0x5400, "only the low 16 bits count"},
      {60, 5, 0x1234, 0x3E22, "an odd fine sum goes up to the next even step"},
      {60, 0x7F, 0x0800, 0x3100, "the fine carries into the note"},
      {200, 0, 0x3000, 0xDB02, "a high base"},
      {60, 0, 0, 0xFFAC00, "pitch 0: both scans end at index 0, the note spills past 16 bits"},
      {60, 0, 1, 0xFFAC00, "pitch 1: bit 0"},
  };
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      const u32 v0 = call(kToNote, {c.base, c.base_fine, c.pitch});
      EXPECT_EQ(v0, c.note) << c.why << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(v0 & 1u, 0u) << c.why;
    });
  }
}

// A zero semitone entry divides by zero: the quotient is 0xFFFF in its low
// half, so the scan takes fine entry 127 and the sum carries a semitone.
TEST_F(SoundVoicePitchTest, AZeroSemitoneEntryDividesToAllOnes) {
  cpu.write_half(guest_voice_semitone_ratios + 2 * 11, 0);
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(call(kToNote, {60, 0, 0x1000}), (60u + 11 + 1) << 8) << psx_test::run_mode_name(mode);
  });
}

// Entries whose product passes 2^31: 0xF000 x 0x9000 = 0x87000000 shifts
// right arithmetically to -30976, and (p + 1) >> 1, logical, keeps 0xC380.
TEST_F(SoundVoicePitchTest, AProductPastTwoToThe31ShiftsInItsSign) {
  cpu.write_half(guest_voice_semitone_ratios + 2 * 11, 0xF000);
  cpu.write_half(guest_voice_fine_ratios + 2 * 127, 0x9000);
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(call(kToPitch, {60, 0, 83, 127}), 0xC380u) << psx_test::run_mode_name(mode);
  });
}

TEST_F(SoundVoicePitchTest, EveryConvertedFineIsEvenAndConvertsBackNearby) {
  for (u32 pitch = 0x0100; pitch < 0x4000; pitch += 0x0173) {
    in_all_modes([&](RunMode mode) {
      const u32 note = call(kToNote, {60, 0, pitch});
      EXPECT_EQ(note & 0x81u, 0u) << std::hex << pitch << " " << psx_test::run_mode_name(mode);
      const u32 back = call(kToPitch, {60, 0, note >> 8, note & 0xFF});
      EXPECT_NEAR((double)back, (double)pitch, pitch / 100.0 + 2) << std::hex << pitch;
    });
  }
}

} // namespace
