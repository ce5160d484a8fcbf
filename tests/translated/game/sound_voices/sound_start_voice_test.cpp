// The start on a given voice in every run mode, the routines it hands the
// voice to stubs; no allocator is served, so a call to it fails the test.
#include "tests/translated/game/sound_voices/start_fixture.h"

namespace {

using psx_test::RunMode;
using namespace sound_test;

constexpr u32 kStartOn = 0x801021DCu;

// Uses the shared harness without an allocator. The voice is an argument here, so the tests look
// at how it is checked and at what a restart leaves alone.
class SoundStartVoiceTest : public SoundStartHarness {
 protected:
  void SetUp() override {
    SoundStartHarness::SetUp();
    load_listing(PSX_LISTING("sound_start_voice.s"), kStartOn);
    cpu.write_byte(guest_voice_count, 4); // the given voice is not checked against it
  }
  // bank 2, program 5, the given tone, note 0x13C, fine 0x1E7.
  u32 start_on(u32 voice, u32 tone, u32 left, u32 right) {
    // Voice, bank, program and tone fill the four argument registers, which pushes the note to the
    // stack. The sides therefore sit one stack word later than in the start that allocates.
    return call(kStartOn, {voice, 2, 5, tone}, {0x13C, 0x1E7, left, right});
  }
};

TEST_F(SoundStartVoiceTest, TheVoiceIsCheckedAsSixteenBitsAgainstTheTable) {
  // The upper half of the argument is dropped, so 0x10005 starts voice 5. The comparison with 24
  // is unsigned: as a signed half 0xFFFF would be -1 and pass a plain upper limit.
  const struct {
    u32 arg, result;
  } cases[] = {{0, 0}, {10, 10}, {23, 23}, {24, 0xFFFFFFFFu}, {0xFFFF, 0xFFFFFFFFu}, {0x10005, 5}};
  for (const auto &c : cases) {
    reset_state();
    in_all_modes([&](RunMode mode) {
      const char *m = psx_test::run_mode_name(mode);
      // The log belongs to the fixture and reset_state() ran once, outside the loop over the
      // modes, so it is emptied here to count just this mode's call.
      setup_saw_.clear();
      EXPECT_EQ(start_on(c.arg, 1, 100, 100), c.result) << c.arg << " " << m;
      EXPECT_EQ(word(guest_sound_lock), 0u) << c.arg << " " << m;
      const bool started = c.result != 0xFFFFFFFFu;
      // A voice out of range is turned away before the selection is even asked.
      EXPECT_EQ(stub_calls(kSelect).size(), started ? 1u : 0u) << c.arg << " " << m;
      if (!started) {
        EXPECT_TRUE(setup_saw_.empty()) << m;
        // Leaves only this mode's body. The checks below use the result as a voice index, which
        // 0xFFFFFFFF cannot be.
        return;
      }
      EXPECT_EQ(half(guest_note_voice), c.result) << m;
      EXPECT_EQ(half(voice_rec(c.result) + VOICEREC_SOURCE), 33u) << m;
      EXPECT_EQ(half(voice_rec(c.result) + VOICEREC_KEY), 0x13Cu) << m;
      EXPECT_EQ(half(voice_rec(c.result) + VOICEREC_BANK), 2u) << m;
      EXPECT_EQ(half(voice_rec(c.result) + VOICEREC_AGE), 0u) << m;
      ASSERT_EQ(setup_saw_.size(), 1u) << m;
      // Status and tone must already be in the voice's record when the note set-up is entered.
      EXPECT_EQ(setup_saw_[0].status, 1u) << m;
      EXPECT_EQ(setup_saw_[0].tone, 1u) << m;
      EXPECT_EQ(stub_calls(kPitch)[0].gpr[4], 0x13Cu) << m;
      EXPECT_EQ(stub_calls(kPitch)[0].gpr[5], 0x1E7u) << m;
      EXPECT_EQ(stub_calls(kKeyOn)[0].gpr[5], kPitchResult & 0xFFFFu) << m;
    });
  }
}

TEST_F(SoundStartVoiceTest, TheSidesComeFromTheThirdAndFourthStackWords) {
  // Volume and pan follow the same rule as in the allocating start. For -1 and -3 the left side is
  // larger, so the pan is -192 / -1 = 192. Swapped, it is 127 - 192 = -65, whose low byte is 191,
  // and the volume is the low byte of -1 both times.
  const struct {
    u32 left, right, volume, pan;
  } cases[] = {{100, 50, 100, 32}, {50, 100, 100, 95}, {127, 126, 127, 63}, {126, 127, 127, 64}, {0, 0, 0, 64},
               // Negative sides: a divisor of 0 gives the guest's quotient
               // (+1 for a negative dividend), one of -1 the signed one; the
               // dividend, a 16-bit side times 64, is never -2^31.
               {0, 0xFFFFFFFFu, 0, 1}, {0xFFFF, 0, 0, 126},
               {0xFFFFFFFFu, 0xFFFFFFFDu, 0xFF, 192}, {0xFFFFFFFDu, 0xFFFFFFFFu, 0xFF, 191}};
  for (const auto &c : cases) {
    reset_state();
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(start_on(3, 2, c.left, c.right), 3u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(cpu.read_byte(guest_note_volume), c.volume) << c.left << " " << c.right;
      EXPECT_EQ(cpu.read_byte(guest_note_pan), c.pan) << c.left << " " << c.right;
    });
  }
}

TEST_F(SoundStartVoiceTest, ARestartedVoiceKeepsItsPriorityAndHookRequests) {
  reset_state();
  put_half(voice_rec(6) + VOICEREC_SOURCE, 0x0102); // a sequence's voice
  put_half(voice_rec(6) + VOICEREC_PRIORITY, 0x0909);
  // The two blocks get separate runs of values, 0x70 to 0x79 and 0x50 to 0x59, so a cleared,
  // shifted or swapped byte shows. The sequencer's start-up zeroes these same ten-byte blocks, but
  // a restart has to keep them.
  for (u32 i = 0; i < 10; ++i) cpu.write_byte(voice_rec(6) + VOICEREC_TICK_HOOK_A_REQUEST + i, (u8)(0x70 + i));
  for (u32 i = 0; i < 10; ++i) cpu.write_byte(voice_rec(6) + VOICEREC_TICK_HOOK_B_REQUEST + i, (u8)(0x50 + i));
  // Ageing comes with allocation. This start never allocates, so the 0x33 must stand.
  put_half(voice_rec(2) + VOICEREC_AGE, 0x33); // another voice does not age
  in_all_modes([&](RunMode mode) {
    const char *m = psx_test::run_mode_name(mode);
    // Tone 0x13 is 19, three records into the next block of 16. It must be kept whole in the
    // voice's record and not cut down to 3.
    EXPECT_EQ(start_on(6, 0x13, 70, 70), 6u) << m;
    EXPECT_EQ(half(voice_rec(6) + VOICEREC_SOURCE), 33u) << m;
    EXPECT_EQ(half(voice_rec(6) + VOICEREC_TONE), 0x13u) << m;
    EXPECT_EQ(half(voice_rec(6) + VOICEREC_SAMPLE), tone_sample(0x13)) << m;
    EXPECT_EQ(half(voice_rec(6) + VOICEREC_PRIORITY), 0x0909u) << m;
    for (u32 i = 0; i < 10; ++i) {
      EXPECT_EQ(cpu.read_byte(voice_rec(6) + VOICEREC_TICK_HOOK_A_REQUEST + i), 0x70u + i) << m;
      EXPECT_EQ(cpu.read_byte(voice_rec(6) + VOICEREC_TICK_HOOK_B_REQUEST + i), 0x50u + i) << m;
    }
    EXPECT_EQ(half(voice_rec(2) + VOICEREC_AGE), 0x33u) << m;
  });
}

TEST_F(SoundStartVoiceTest, ANoiseToneOnVoiceSevenGoesToTheNoiseSetUpWithSeven) {
  reset_state();
  put_half(tone_rec(4) + TONEREC_SAMPLE, 255);
  in_all_modes([&](RunMode mode) {
    const char *m = psx_test::run_mode_name(mode);
    // The argument is trimmed to 16 bits before it is handed on, so the noise set-up must receive
    // 7 and not 0x30007.
    EXPECT_EQ(start_on(0x30007, 4, 60, 60), 7u) << m;
    ASSERT_EQ(stub_calls(kNoiseKeyOn).size(), 1u) << m;
    EXPECT_EQ(stub_calls(kNoiseKeyOn)[0].gpr[4], 7u) << m;
    EXPECT_TRUE(stub_calls(kPitch).empty()) << m;
    EXPECT_TRUE(stub_calls(kKeyOn).empty()) << m;
  });
}

TEST_F(SoundStartVoiceTest, AFailedStartReturnsMinusOneAndFreesTheLockItTook) {
  // No case for a missing voice is needed, because the caller names it. The others stop at the
  // same depths as in the allocating start.
  enum Fault { lock_held, select_fails, no_sample, bank_negative };
  for (Fault f : {lock_held, select_fails, no_sample, bank_negative}) {
    reset_state();
    put_half(tone_rec(2) + TONEREC_SAMPLE, f == no_sample ? 0 : 9);
    if (f == lock_held) put_word(guest_sound_lock, 1);
    select_fails_ = f == select_fails || f == bank_negative; // 0x8000 is 16 or more unsigned
    put_half(guest_note_source, 0);
    in_all_modes([&](RunMode mode) {
      const char *m = psx_test::run_mode_name(mode);
      setup_saw_.clear();
      const u32 bank = f == bank_negative ? 0x8000 : 2;
      EXPECT_EQ(call(kStartOn, {4, bank, 5, 2}, {0x13C, 0x1E7, 80, 40}), 0xFFFFFFFFu) << f << " " << m;
      EXPECT_EQ(word(guest_sound_lock), f == lock_held ? 1u : 0u) << f << " " << m;
      // Of these faults only the missing sample is found after the note block has been started, so
      // only there does the source read 33.
      EXPECT_EQ(half(guest_note_source), f == no_sample ? 33u : 0u) << f << " " << m;
      // The status byte still holds the value it had before the call. The sample is therefore
      // checked before anything marks the voice as playing, and a failed start does not disturb a
      // voice in use.
      EXPECT_EQ(cpu.read_byte(voice_rec(4) + VOICEREC_STATUS), 0xA5u) << f << " " << m;
      EXPECT_TRUE(setup_saw_.empty()) << f << " " << m;
    });
  }
}

// The voice passed the check below 24, so the result's sign extension never
// sees a negative voice.
TEST_F(SoundStartVoiceTest, NegativeSelectionsReadBelowTheTables) {
  for (const auto &c : kNegativeSelections) {
    lay_out(c);
    in_all_modes([&](RunMode mode) {
      const char *m = psx_test::run_mode_name(mode);
      reset_state();
      tone_block_ = c.block;
      // Voice 9 is above the count of 4 set in SetUp and below the table's 24, so it is accepted.
      // The equal sides of 70 avoid the division.
      EXPECT_EQ(call(kStartOn, {9, 2, c.program, c.tone}, {60, 0, 70, 70}), 9u) << c.program << " " << m;
      expect_selection_read(c, 9, m);
    });
  }
}

} // namespace
