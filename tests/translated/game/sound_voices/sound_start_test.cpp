// The start with voice allocation in every run mode, the allocator and the
// routines it hands the voice to stubs.
#include "tests/translated/game/sound_voices/start_fixture.h"

namespace {

using psx_test::RunMode;
using namespace sound_test;

constexpr u32 kStart = 0x80101D3Cu;

// Adds the listing under test and an allocator stub to the shared harness. Each test picks the
// allocator's answer through chosen_.
class SoundStartTest : public SoundStartHarness {
 protected:
  void SetUp() override {
    SoundStartHarness::SetUp();
    load_listing(PSX_LISTING("sound_start.s"), kStart);
    // Twenty is 0x14, the low byte that the no_voice case below returns to mean that no voice was
    // found.
    cpu.write_byte(guest_voice_count, 20);
    // The callback overwrites the stub's fixed result with chosen_ as it stands at the call, so a
    // test can change the answer without installing the stub again.
    stub(kAllocate, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &) { c.gpr[2] = chosen_; });
  }
  // bank 2, program 5, the given tone, note 0x13C, fine 0x1E7.
  u32 start(u32 tone, u32 left, u32 right, u32 bank = 2) {
    return call(kStart, {bank, 5, tone, 0x13C}, {0x1E7, left, right});
  }
  // Only the low byte names the voice, so 0x105 must start voice 5.
  u32 chosen_ = 0x105;
};

TEST_F(SoundStartTest, TheTwoSidesGiveVolumeAndPan) {
  // The larger side becomes the volume. The pan is the smaller side times 64 over the larger, and
  // is taken from 127 when the right side is larger: 100 and 50 give 3200 / 100 = 32, 50 and 100
  // give 127 - 32 = 95. Equal sides give 64 without dividing, which is why 0 and 0 do not end in a
  // division by zero. For 0xFFFF and 0xFFFB, read as -1 and -5, -320 / -1 is 0x140, stored as
  // 0x40.
  const struct {
    u32 left, right, volume, pan;
  } cases[] = {
      {0, 0, 0, 64},     {100, 100, 100, 64}, {100, 50, 100, 32},  {50, 100, 100, 95},
      {127, 0, 127, 0},  {0, 127, 127, 127},  {127, 126, 127, 63}, {126, 127, 127, 64},
      // A negative side makes a divisor 0: the guest's quotient, no trap.
      {0, 0xFFFFFFFFu, 0, 1}, {0xFFFF, 0, 0, 126},
      // A divisor of -1 on either side: the quotient's low byte. The dividend,
      // a 16-bit side times 64, is never -2^31, and the voice count the
      // allocator is held to is never negative.
      {0xFFFF, 0xFFFB, 0xFF, 0x40}, {0xFFFD, 0xFFFF, 0xFF, 0xBF},
      // Only the low 16 bits compare, the low byte is stored.
      {0x10064, 0x32, 100, 32},
  };
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      reset_state();
      EXPECT_EQ(start(1, c.left, c.right), 5u) << c.left << " " << c.right << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(cpu.read_byte(guest_note_volume), c.volume) << c.left << " " << c.right;
      EXPECT_EQ(cpu.read_byte(guest_note_pan), c.pan) << c.left << " " << c.right;
    });
  }
}

TEST_F(SoundStartTest, ASampledToneFillsTheNoteBlockAndTheVoiceThenKeysOn) {
  const struct {
    u32 tone, record;
  } cases[] = {{1, 1}, {0x107, 7}, {17, 17}}; // the low byte; 16 up read the next block
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      const char *m = psx_test::run_mode_name(mode);
      reset_state();
      // The start must leave the priority alone, and the last row of the table checks that this
      // value survives. With the note set-up a stub here, nothing else fills it in.
      put_half(voice_rec(5) + VOICEREC_PRIORITY, 0x4242);
      EXPECT_EQ(start(c.tone, 90, 90), 5u) << m;
      EXPECT_EQ(word(guest_sound_lock), 0u) << m;
      const struct {
        u32 addr, bytes, value;
      } fields[] = {
          {guest_note_source, 2, 33},
          {guest_note_key, 1, 0x3C},
          {guest_note_fine, 1, 0xE7},
          {guest_note_tone, 1, c.tone & 0xFF},
          {guest_note_program_volume, 1, program_byte(5, 1)},
          {guest_note_program_pan, 1, program_byte(5, 4)},
          {guest_note_program_byte0, 1, program_byte(5, 0)},
          {guest_note_priority, 1, tone_byte(c.record, 0)},
          {guest_note_tone_mode, 1, tone_byte(c.record, 1)},
          {guest_note_tone_volume, 1, tone_byte(c.record, 2)},
          {guest_note_tone_pan, 1, tone_byte(c.record, 3)},
          {guest_note_base_key, 1, tone_byte(c.record, 4)},
          {guest_note_base_fine, 1, tone_byte(c.record, 5)},
          {guest_note_sample, 2, tone_sample(c.record)},
          {guest_note_voice, 2, 5},
          {voice_rec(5) + VOICEREC_SOURCE, 2, 33},
          {voice_rec(5) + VOICEREC_BANK, 2, 2},
          {voice_rec(5) + VOICEREC_PROGRAM, 2, 5},
          {voice_rec(5) + VOICEREC_TONE_BLOCK, 2, kToneBlock},
          {voice_rec(5) + VOICEREC_SAMPLE, 2, tone_sample(c.record)},
          {voice_rec(5) + VOICEREC_KEY, 2, 0x13C},
          {voice_rec(5) + VOICEREC_STATUS, 1, 1},
          {voice_rec(5) + VOICEREC_AGE, 2, 0},
          {voice_rec(5) + VOICEREC_TONE, 2, c.tone & 0xFF},
          {voice_rec(5) + VOICEREC_PRIORITY, 2, 0x4242},
      };
      for (const auto &f : fields)
        EXPECT_EQ(f.bytes == 1 ? cpu.read_byte(f.addr) : half(f.addr), f.value) << std::hex << f.addr << " " << m;
      ASSERT_EQ(setup_saw_.size(), 1u) << m;
      EXPECT_EQ(setup_saw_[0].voice, 5u) << m;
      // The status has to be in the voice's record, and the voice in the note block, before the
      // note set-up is entered. Storing them afterwards would leave the same final memory but fail
      // here.
      EXPECT_EQ(setup_saw_[0].status, 1u) << m;
      ASSERT_EQ(stub_calls(kPitch).size(), 1u) << m;
      EXPECT_EQ(stub_calls(kPitch)[0].gpr[4], 0x13Cu) << m;
      EXPECT_EQ(stub_calls(kPitch)[0].gpr[5], 0x1E7u) << m;
      ASSERT_EQ(stub_calls(kKeyOn).size(), 1u) << m;
      EXPECT_EQ(stub_calls(kKeyOn)[0].gpr[4], 1u) << m;
      // The key-on takes the low 16 bits of whatever the pitch routine returned.
      EXPECT_EQ(stub_calls(kKeyOn)[0].gpr[5], kPitchResult & 0xFFFFu) << m;
      EXPECT_TRUE(stub_calls(kNoiseKeyOn).empty()) << m;
    });
  }
}

TEST_F(SoundStartTest, ANoiseToneSkipsThePitchAndKeysOnThroughTheNoiseSetUp) {
  // Sample number 255 is what marks a tone as noise, and the start branches on it after the voice
  // is chosen.
  put_half(tone_rec(4) + TONEREC_SAMPLE, 255);
  chosen_ = 0x207;
  in_all_modes([&](RunMode mode) {
    const char *m = psx_test::run_mode_name(mode);
    reset_state();
    EXPECT_EQ(start(4, 60, 60), 7u) << m;
    ASSERT_EQ(stub_calls(kNoiseKeyOn).size(), 1u) << m;
    EXPECT_EQ(stub_calls(kNoiseKeyOn)[0].gpr[4], 7u) << m;
    EXPECT_TRUE(stub_calls(kPitch).empty()) << m;
    EXPECT_TRUE(stub_calls(kKeyOn).empty()) << m;
    EXPECT_EQ(word(guest_sound_lock), 0u) << m;
  });
}

TEST_F(SoundStartTest, AFailedStartReturnsMinusOneAndFreesTheLockItTook) {
  // The faults stop the start at different depths. A held lock stops it before any store outside
  // the stack frame, and a failed selection after only taking and freeing the lock. A missing
  // sample stops it once the note block is filled but before the allocator is called, and a
  // missing voice just after that call.
  enum Fault { lock_held, select_fails, no_sample, no_voice, bank_negative };
  for (Fault f : {lock_held, select_fails, no_sample, no_voice, bank_negative}) {
    reset_state();
    put_half(tone_rec(2) + TONEREC_SAMPLE, f == no_sample ? 0 : 9);
    if (f == lock_held) put_word(guest_sound_lock, 1);
    select_fails_ = f == select_fails || f == bank_negative; // 0x8000 is 16 or more unsigned
    // 0x314 has the low byte 0x14, which is 20 and equals guest_voice_count, so the start must
    // take it as no voice.
    chosen_ = f == no_voice ? 0x314 : 3; // the count, seen through the low byte
    // Cleared so that finding 33 afterwards proves the start got past the selection.
    put_half(guest_note_source, 0);
    in_all_modes([&](RunMode mode) {
      const char *m = psx_test::run_mode_name(mode);
      setup_saw_.clear();
      record_stores();
      EXPECT_EQ(start(2, 80, 40, f == bank_negative ? 0x8000 : 2), 0xFFFFFFFFu) << f << " " << m;
      // A start that finds the lock held must leave it at 1, since it belongs to another caller.
      EXPECT_EQ(word(guest_sound_lock), f == lock_held ? 1u : 0u) << f << " " << m;
      EXPECT_EQ(half(guest_note_source), f == no_sample || f == no_voice ? 33u : 0u) << f << " " << m;
      EXPECT_EQ(stub_calls(kAllocate).size(), f == no_voice ? 1u : 0u) << f << " " << m;
      EXPECT_TRUE(setup_saw_.empty()) << f << " " << m;
      std::vector<std::pair<u32, u32>> outside_frame; // the frame lies at the top of RAM
      for (const auto &s : stores()) {
        // The subtraction is unsigned, so an address below the table wraps to a huge value. One
        // comparison thus rules out stores anywhere inside the voice table.
        EXPECT_GE(s.address - guest_voice_table, SOUND_VOICES * VOICEREC_BYTES) << std::hex << s.address << " " << m;
        if (s.address < 0x801F0000u) outside_frame.push_back({s.address, s.value});
      }
      if (f == lock_held) { EXPECT_TRUE(outside_frame.empty()) << m; }
      if (f == select_fails || f == bank_negative) {
        // The exact list fixes both the order and the absence of other stores: lock, unlock,
        // nothing between.
        const std::vector<std::pair<u32, u32>> lock_only = {{guest_sound_lock, 1}, {guest_sound_lock, 0}};
        EXPECT_EQ(outside_frame, lock_only) << m;
      }
    });
  }
}

TEST_F(SoundStartTest, NegativeSelectionsReadBelowTheTables) {
  for (const auto &c : kNegativeSelections) {
    lay_out(c);
    in_all_modes([&](RunMode mode) {
      const char *m = psx_test::run_mode_name(mode);
      reset_state();
      tone_block_ = c.block;
      // Voice 5 comes from the low byte of chosen_, which still has its default of 0x105.
      EXPECT_EQ(call(kStart, {2, c.program, c.tone, 60}, {0, 70, 70}), 5u) << c.program << " " << m;
      expect_selection_read(c, 5, m);
    });
  }
}

} // namespace
