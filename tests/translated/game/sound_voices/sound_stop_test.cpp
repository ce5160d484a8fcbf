// The stop, the release by identity and the bend entry in every run mode,
// with the record clearing and the release of the voice side real.
#include "translated/game/sound_voices/guest_game_sound_voices.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

// Runs the stop, release and bend-entry routines in each run mode and compares their results and
// the guest memory they leave with fixed expectations. For the stop and the release, fresh or
// noise_on_nine fills the voice table with non-zero values first, so cleared can tell a wiped
// record from an untouched one. Both routines share the sound lock and the key-on and key-off
// masks. The bend entry is tested for argument passing alone: the selection and the bend behind it
// are stubs whose logged registers are checked.
constexpr u32 kRelease = 0x80102084u, kStop = 0x80102524u, kBendEntry = 0x8010259Cu, kClear = 0x80103FACu,
              kSelect = 0x80104F9Cu, kBend = 0x8010458Cu;
// -1 as a register value. The stop and the release give it when they refuse, the bend entry when
// no voice matched.
constexpr u32 kFail = 0xFFFFFFFFu;

// v is not range-checked, so callers keep it below SOUND_VOICES; the stop test guards this because
// its refused rows carry voice 24.
u32 voice_rec(u32 v) { return guest_voice_table + VOICEREC_BYTES * v; }

class SoundStopTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("sound_release.s"), kRelease);
    load_listing(PSX_LISTING("sound_stop.s"), kStop);
    load_listing(PSX_LISTING("voice_release.s"), kClear);
  }
  // Every voice sounding, some key-ons pending, no key-off.
  void fresh() {
    for (u32 v = 0; v < SOUND_VOICES; ++v) {
      // Samples run from 0x40 to 0x57, so none is 0, which would look cleared, and none is 255,
      // the value of a noise tone.
      put_half(voice_rec(v) + VOICEREC_SAMPLE, (u16)(0x40 + v));
      put_half(voice_rec(v) + VOICEREC_PITCH, 0x1000);
      cpu.write_byte(voice_rec(v) + VOICEREC_STATUS, 1);
    }
    // Bits 4-7, 12-15 and 20-23 are pending. Voices 20 and 23 therefore have a key-on to lose when
    // stopped, while voice 3 has none.
    put_word(guest_keyon_mask, 0x00F0F0F0u);
    put_word(guest_keyoff_mask, 0);
  }
  // Voice 9 plays a noise tone of bank 2, program 5, tone 7, key 0x40.
  void noise_on_nine() {
    fresh();
    put_half(voice_rec(9) + VOICEREC_BANK, 2);
    put_half(voice_rec(9) + VOICEREC_PROGRAM, 5);
    put_half(voice_rec(9) + VOICEREC_TONE, 7);
    put_half(voice_rec(9) + VOICEREC_KEY, 0x40);
    // Replaces the 0x49 that fresh stored. Without 255 here the release would key the voice off
    // even on an exact identity.
    put_half(voice_rec(9) + VOICEREC_SAMPLE, 255);
    // The two requests are non-zero and differ, so a later 0 proves that the release cleared them.
    put_half(voice_rec(9) + VOICEREC_TICK_HOOK_A_REQUEST, 0x1111);
    put_half(voice_rec(9) + VOICEREC_TICK_HOOK_B_REQUEST, 0x2222);
  }
  // True only when sample, pitch and status are all zero; one surviving field makes it false.
  bool cleared(u32 v) {
    return half(voice_rec(v) + VOICEREC_SAMPLE) == 0 && half(voice_rec(v) + VOICEREC_PITCH) == 0 &&
           cpu.read_byte(voice_rec(v) + VOICEREC_STATUS) == 0;
  }
};

TEST_F(SoundStopTest, AStopKeysOffItsVoiceUnderTheLock) {
  // Only the low 16 bits of the argument count: 0x10017 is voice 23, key-off bit 0x800000. A lock
  // of exactly 1 refuses; 7 does not, and is 0 afterwards. Voice 24 in a row means that no voice
  // is expected to be touched.
  const struct {
    u32 arg, lock, result, voice, keyoff;
  } cases[] = {
      {3, 0, 0, 3, 0x8},           {0x10017, 0, 0, 23, 0x800000}, {20, 7, 0, 20, 0x100000},
      {24, 0, kFail, 24, 0},       {0xFFFF, 0, kFail, 24, 0},     {0, 1, kFail, 24, 0},
  };
  for (const auto &c : cases) {
    fresh();
    put_word(guest_sound_lock, c.lock);
    in_all_modes([&](RunMode mode) {
      const char *m = psx_test::run_mode_name(mode);
      EXPECT_EQ(call(kStop, {c.arg}), c.result) << c.arg << " " << m;
      EXPECT_EQ(word(guest_sound_lock), c.lock == 1 ? 1u : 0u) << c.arg << " " << m;
      EXPECT_EQ(word(guest_keyoff_mask), c.keyoff) << c.arg << " " << m;
      if (c.voice < SOUND_VOICES) {
        EXPECT_EQ(half(guest_note_voice), c.voice) << m;
        EXPECT_TRUE(cleared(c.voice)) << m;
        // A stop also withdraws a pending key-on. For voice 20 the mask goes from 0x00F0F0F0 to
        // 0x00E0F0F0; for voice 3 it stays as it was.
        EXPECT_EQ(word(guest_keyon_mask), 0x00F0F0F0u & ~c.keyoff) << m;
      }
    });
  }
}

TEST_F(SoundStopTest, OnlyTheExactNoiseToneIsReleasedWithoutAKeyOff) {
  // A noise tone is spared the key-off only if bank, program, tone and key all match and the
  // stored sample is 255. One difference is enough to set bit 9, 0x200, but the record is cleared
  // either way.
  const struct {
    u32 bank, program, tone, note, sample;
    bool keyed_off;
    const char *why;
  } cases[] = {
      {2, 5, 7, 0x40, 255, false, "the exact identity of a noise tone"},
      {2, 5, 7, 0x10040, 255, false, "the note compares as 16 bits"},
      {0x10002, 0x20005, 0x30007, 0x40, 255, false, "so do bank, program and tone"},
      {3, 5, 7, 0x40, 255, true, "another bank"},
      {2, 6, 7, 0x40, 255, true, "another program"},
      {2, 5, 8, 0x40, 255, true, "another tone"},
      {2, 5, 7, 0x41, 255, true, "another key"},
      {2, 5, 7, 0x40, 254, true, "a sampled tone"},
  };
  for (const auto &c : cases) {
    noise_on_nine();
    put_half(voice_rec(9) + VOICEREC_SAMPLE, (u16)c.sample);
    in_all_modes([&](RunMode mode) {
      const char *m = psx_test::run_mode_name(mode);
      // The note is the fifth argument, so it travels on the stack and not in a register.
      EXPECT_EQ(call(kRelease, {9, c.bank, c.program, c.tone}, {c.note}), 0u) << c.why << " " << m;
      EXPECT_EQ(word(guest_keyoff_mask), c.keyed_off ? 0x200u : 0u) << c.why << " " << m;
      EXPECT_TRUE(cleared(9)) << c.why << " " << m;
      EXPECT_EQ(half(voice_rec(9) + VOICEREC_TICK_HOOK_A_REQUEST), 0u) << c.why << " " << m;
      EXPECT_EQ(half(voice_rec(9) + VOICEREC_TICK_HOOK_B_REQUEST), 0u) << c.why << " " << m;
      EXPECT_EQ(word(guest_sound_lock), 0u) << c.why << " " << m;
    });
  }
}

// A negative identity compares as signed 16-bit values; the voice itself
// passed the check below 24, so its index is never negative.
TEST_F(SoundStopTest, ANegativeIdentityMatchesAsItStands) {
  // Stored -1, -2, -3 and -32768 must equal the arguments after these are cut to 16 bits: 0x1FFFE
  // becomes 0xFFFE, which is -2. Sample 0x8001 is not 255, so that row is keyed off.
  const struct {
    u32 sample;
    bool keyed_off;
  } cases[] = {{255, false}, {0x8001, true}};
  for (const auto &c : cases) {
    noise_on_nine();
    put_half(voice_rec(9) + VOICEREC_BANK, 0xFFFF);
    put_half(voice_rec(9) + VOICEREC_PROGRAM, 0xFFFE);
    put_half(voice_rec(9) + VOICEREC_TONE, 0xFFFD);
    put_half(voice_rec(9) + VOICEREC_KEY, 0x8000);
    put_half(voice_rec(9) + VOICEREC_SAMPLE, (u16)c.sample);
    in_all_modes([&](RunMode mode) {
      const char *m = psx_test::run_mode_name(mode);
      EXPECT_EQ(call(kRelease, {9, 0xFFFF, 0x1FFFE, 0xFFFD}, {0x8000}), 0u) << c.sample << " " << m;
      EXPECT_EQ(word(guest_keyoff_mask), c.keyed_off ? 0x200u : 0u) << c.sample << " " << m;
      EXPECT_TRUE(cleared(9)) << c.sample << " " << m;
      EXPECT_EQ(half(voice_rec(9) + VOICEREC_TICK_HOOK_B_REQUEST), 0u) << c.sample << " " << m;
    });
  }
}

TEST_F(SoundStopTest, AReleaseRefusesAHeldLockAndAVoiceOutsideTheTable) {
  // 0x8009 must not be reduced to voice 9, which is sounding and would show the damage.
  const struct {
    u32 voice, lock;
  } cases[] = {{24, 0}, {0x8009, 0}, {9, 1}};
  for (const auto &c : cases) {
    noise_on_nine();
    put_word(guest_sound_lock, c.lock);
    in_all_modes([&](RunMode mode) {
      const char *m = psx_test::run_mode_name(mode);
      // Bank 3 differs from the stored bank 2, so a release that was wrongly let through would
      // also set the key-off bit.
      EXPECT_EQ(call(kRelease, {c.voice, 3, 5, 7}, {0x40}), kFail) << c.voice << " " << m;
      EXPECT_EQ(word(guest_sound_lock), c.lock) << m;
      EXPECT_EQ(word(guest_keyoff_mask), 0u) << m;
      EXPECT_FALSE(cleared(9)) << m;
      EXPECT_EQ(half(voice_rec(9) + VOICEREC_TICK_HOOK_A_REQUEST), 0x1111u) << m;
    });
  }
}

TEST_F(SoundStopTest, TheBendEntrySelectsMarksAnEffectAndReportsTheMatch) {
  // Only the low half of the bend's result counts: 0x10001 reads as 1, a match, and 0x10000 as 0,
  // a failure.
  const struct {
    u32 match, result;
  } cases[] = {{1, 0}, {0x10001, 0}, {0, kFail}, {0x10000, kFail}};
  for (const auto &c : cases) {
    stub(kSelect, 1); // refused or not, the bend goes on
    stub(kBend, c.match);
    // Starts at 0 so that the 33 expected below can only come from the call itself.
    put_half(guest_note_source, 0);
    in_all_modes([&](RunMode mode) {
      const char *m = psx_test::run_mode_name(mode);
      // Each argument has junk in its upper half. 0x18005 must arrive as 0xFFFF8005, 0x2FFFF as -1
      // and 0x30004 as 4. The fourth argument, 0x77, shows up in neither stub's checked registers.
      EXPECT_EQ(call(kBendEntry, {0x18005, 0x2FFFF, 0x30004, 0x77}, {0xABCD0060u}), c.result) << c.match << " " << m;
      EXPECT_EQ(half(guest_note_source), 33u) << m;
      ASSERT_EQ(stub_calls(kSelect).size(), 1u) << m;
      EXPECT_EQ(stub_calls(kSelect)[0].gpr[4], 0xFFFFFFFFu) << m;
      EXPECT_EQ(stub_calls(kSelect)[0].gpr[5], 4u) << m;
      ASSERT_EQ(stub_calls(kBend).size(), 1u) << m;
      const auto &at = stub_calls(kBend)[0];
      EXPECT_EQ(at.gpr[4], 0xFFFF8005u) << m;
      EXPECT_EQ(at.gpr[5], 33u) << m;
      EXPECT_EQ(at.gpr[6], 0xFFFFFFFFu) << m;
      EXPECT_EQ(at.gpr[7], 4u) << m;
      // The fifth argument lies at sp + 16, above the four home slots that the MIPS calling
      // convention reserves for a0-a3.
      EXPECT_EQ(cpu.read_word(at.gpr[29] + 16), 0x60u) << "the bend, zero-extended " << m;
    });
  }
}

TEST_F(SoundStopTest, TheBendEntryPassesANegativeProgramSigned) {
  stub(kSelect, 0);
  stub(kBend, 1);
  // 0x1FFFD is cut to 0xFFFD and sign-extended to -3, and both stubs must receive it in that form.
  in_all_modes([&](RunMode mode) {
    const char *m = psx_test::run_mode_name(mode);
    EXPECT_EQ(call(kBendEntry, {4, 3, 0x1FFFD, 0x77}, {0x50}), 0u) << m;
    EXPECT_EQ(stub_calls(kSelect)[0].gpr[5], 0xFFFFFFFDu) << m;
    EXPECT_EQ(stub_calls(kBend)[0].gpr[6], 3u) << m;
    EXPECT_EQ(stub_calls(kBend)[0].gpr[7], 0xFFFFFFFDu) << m;
  });
}

} // namespace
