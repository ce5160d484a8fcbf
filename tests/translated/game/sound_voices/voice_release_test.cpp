// The record clearing and the release in every run mode: which record
// fields change, the queued key-off and the key-ons it drops.
#include "translated/game/sound_voices/guest_game_sound_voices.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

constexpr u32 kClear = 0x80103FACu, kRelease = 0x80103FECu;

class SoundVoiceReleaseTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("voice_release.s"), kClear);
  }
  void fill_table() {
    for (u32 i = 0; i < SOUND_VOICES * VOICEREC_BYTES; ++i) cpu.write_byte(guest_voice_table + i, (u8)(i * 7 + 1));
  }
  void put_masks(u16 off_lo, u16 off_hi, u16 on_lo, u16 on_hi) {
    put_half(guest_keyoff_mask + MASKPAIR_LOW, off_lo);
    put_half(guest_keyoff_mask + MASKPAIR_HIGH, off_hi);
    put_half(guest_keyon_mask + MASKPAIR_LOW, on_lo);
    put_half(guest_keyon_mask + MASKPAIR_HIGH, on_hi);
  }
  // Every byte of the table as filled, but sample, pitch and status of voice v.
  void expect_only_cleared(u32 v, RunMode mode) {
    for (u32 i = 0; i < SOUND_VOICES * VOICEREC_BYTES; ++i) {
      const u32 rec = i / VOICEREC_BYTES, off = i % VOICEREC_BYTES;
      const bool cleared = rec == v && (off < 2 || off == VOICEREC_PITCH || off == VOICEREC_PITCH + 1 ||
                                        off == VOICEREC_STATUS);
      ASSERT_EQ(cpu.read_byte(guest_voice_table + i), cleared ? 0u : (u8)(i * 7 + 1))
          << "voice " << rec << " byte " << off << " " << psx_test::run_mode_name(mode);
    }
  }
};

TEST_F(SoundVoiceReleaseTest, ReleaseQueuesTheKeyOffAndDropsEveryKeyOnWaitingForOne) {
  // Voice 3 waits in both masks, voice 0 and 17 for key-on only, 16 for
  // key-off only.
  const struct {
    u32 voice;
    u16 off_lo, off_hi, on_lo, on_hi;
  } cases[] = {
      {20, 0x0008, 0x0011, 0x0001, 0x0002}, // bit 4 high; voice 3's key-on goes too
      {3, 0x0008, 0x0001, 0x0001, 0x0002},  // already queued: stays, key-on dropped
      {0, 0x0009, 0x0001, 0x0000, 0x0002},
      {15, 0x8008, 0x0001, 0x0001, 0x0002},
      {16, 0x0008, 0x0001, 0x0001, 0x0002},
      {23, 0x0008, 0x0081, 0x0001, 0x0002},
  };
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      fill_table();
      put_masks(0x0008, 0x0001, 0x0009, 0x0002);
      put_half(guest_note_voice, (u16)c.voice);
      call(kRelease);
      const char *m = psx_test::run_mode_name(mode);
      EXPECT_EQ(half(guest_keyoff_mask + MASKPAIR_LOW), c.off_lo) << c.voice << " " << m;
      EXPECT_EQ(half(guest_keyoff_mask + MASKPAIR_HIGH), c.off_hi) << c.voice << " " << m;
      EXPECT_EQ(half(guest_keyon_mask + MASKPAIR_LOW), c.on_lo) << c.voice << " " << m;
      EXPECT_EQ(half(guest_keyon_mask + MASKPAIR_HIGH), c.on_hi) << c.voice << " " << m;
      expect_only_cleared(c.voice, mode);
    });
  }
}

TEST_F(SoundVoiceReleaseTest, ClearingTakesTheLowByteAndLeavesAPendingKeyOn) {
  in_all_modes([&](RunMode mode) {
    fill_table();
    put_masks(0x0000, 0x0000, 0x0020, 0x0000);
    call(kClear, {0x105});
    EXPECT_EQ(half(guest_keyon_mask + MASKPAIR_LOW), 0x0020u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(half(guest_keyoff_mask + MASKPAIR_LOW), 0u) << psx_test::run_mode_name(mode);
    expect_only_cleared(5, mode);
  });
}

} // namespace
