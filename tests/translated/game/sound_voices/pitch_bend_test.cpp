// The pitch bend of one voice and of a source's voices in every run mode,
// the selection and the pitch conversion stubs.
#include "translated/game/sound_voices/guest_game_sound_voices.h"
#include "tests/support/guest_harness.h"

#include <vector>

namespace {

using psx_test::RunMode;

// kBendOne and kBendAll run from one listing. The selection and the pitch conversion are stubs, so
// the tests see the exact arguments that reach them.
constexpr u32 kBendOne = 0x8010458Cu, kBendAll = 0x80104788u, kSelect = 0x80104F9Cu, kPitch = 0x80103850u;
constexpr u32 kToneTable = 0x80060000u, kToneBlock = 2, kTone = 5;

u32 voice_rec(u32 v) { return guest_voice_table + VOICEREC_BYTES * v; }
u32 tone_rec(u32 t) { return kToneTable + TONEREC_BYTES * (kToneBlock * TONES_PER_BLOCK + t); }

class SoundPitchBendTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("pitch_bend.s"), kBendOne);
    put_word(guest_tone_table, kToneTable);
    cpu.write_byte(guest_note_tone_block, kToneBlock);
    // The ranges cover blocks 2 and 3 and differ from tone to tone, so the bent key reveals which
    // record was used.
    for (u32 t = 0; t < 2 * TONES_PER_BLOCK; ++t) { // ranges that would show a wrong record
      cpu.write_byte(tone_rec(t) + TONEREC_BEND_DOWN, (u8)(40 + t));
      cpu.write_byte(tone_rec(t) + TONEREC_BEND_UP, (u8)(20 + t));
    }
    // No test asks for bank 9 and program 9, so a voice matches only after a test gives it another
    // identity.
    for (u32 v = 0; v < SOUND_VOICES; ++v) effect_on(v, 0x0103, 9, 9);
    // The answer encodes key and fine in its low half, which ties the stored pitch to the
    // arguments. The 0xBEEF above must vanish, because the pitch is stored as a half-word.
    stub(kPitch, 0, psx_test::kCallerSaved,
         [](CPUState &c, const psx_test::StubCall &at) { c.gpr[2] = 0xBEEF0000u | ((at.gpr[4] * 0x100 + at.gpr[5]) & 0xFFFF); });
  }
  void effect_on(u32 v, u32 source, u32 bank, u32 program, u32 key = 60, u32 tone = kTone) {
    put_half(voice_rec(v) + VOICEREC_SOURCE, (u16)source);
    put_half(voice_rec(v) + VOICEREC_BANK, (u16)bank);
    put_half(voice_rec(v) + VOICEREC_PROGRAM, (u16)program);
    put_half(voice_rec(v) + VOICEREC_KEY, (u16)key);
    put_half(voice_rec(v) + VOICEREC_TONE, (u16)tone);
  }
  void ranges(u32 up, u32 down) {
    cpu.write_byte(tone_rec(kTone) + TONEREC_BEND_UP, (u8)up);
    cpu.write_byte(tone_rec(kTone) + TONEREC_BEND_DOWN, (u8)down);
  }
  u32 shadow_pitch(u32 v) { return half(guest_voice_attribute_shadow + VOICESHADOW_BYTES * v + VOICESHADOW_PITCH); }
};

// Above or at 64, (bend - 64) * up is divided by 63: bend 96 with range 2 gives 64, so the key
// rises by 1 and the remainder 1 doubles to fine 2. Below 64, (64 - bend) * down is divided by 64,
// the key drops by the quotient plus one, and fine is 127 less twice the remainder: bend 10 with
// range 7 gives 378 = 5 * 64 + 58, hence key 54 and fine 11. So even a range of 0 moves bend 0 to
// key 59, fine 127.
TEST_F(SoundPitchBendTest, TheBendMovesKeyAndFineByTheTonesRanges) {
  const struct {
    u32 bend, up, down, key, fine;
  } cases[] = {
      {64, 2, 2, 60, 0},    {127, 2, 2, 62, 0},   {96, 2, 2, 61, 2},    {65, 2, 2, 60, 4},   {63, 2, 2, 59, 123},
      {32, 2, 2, 58, 127},  {0, 2, 2, 57, 127},   {127, 12, 12, 72, 0}, {0, 12, 12, 47, 127}, {100, 7, 7, 64, 0},
      {10, 7, 7, 54, 11},   {127, 0, 0, 60, 0},   {0, 0, 0, 59, 127},   {191, 2, 2, 64, 4},   {0x10040, 2, 2, 60, 0},
  };
  for (const auto &c : cases) {
    ranges(c.up, c.down);
    effect_on(7, 33, 2, 5);
    cpu.write_byte(guest_voice_dirty_flags + 7, 0x11);
    in_all_modes([&](RunMode mode) {
      const char *m = psx_test::run_mode_name(mode);
      // The voice 0x10007 is cut to 16 bits and means voice 7. The bend is the fifth argument and
      // travels on the stack.
      EXPECT_EQ(call(kBendOne, {0x10007, 33, 2, 5}, {c.bend}), 1u) << c.bend << " " << m;
      ASSERT_EQ(stub_calls(kPitch).size(), 1u) << m;
      EXPECT_EQ(stub_calls(kPitch)[0].gpr[4], c.key) << c.bend << " " << c.up << " " << m;
      EXPECT_EQ(stub_calls(kPitch)[0].gpr[5], c.fine) << c.bend << " " << c.up << " " << m;
      EXPECT_EQ(shadow_pitch(7), (c.key * 0x100 + c.fine) & 0xFFFF) << m;
      // The bend ORs the pitch bit 0x04 into the flags: 0x11 becomes 0x15.
      EXPECT_EQ(cpu.read_byte(guest_voice_dirty_flags + 7), 0x15u) << m;
      EXPECT_EQ(half(guest_note_voice), 7u) << m;
      EXPECT_EQ(cpu.read_byte(guest_note_tone), kTone) << m;
      // The record keeps the unbent key, so a later bend starts from 60 again and does not add up.
      EXPECT_EQ(half(voice_rec(7) + VOICEREC_KEY), 60u) << "the key stays " << m;
    });
  }
}

TEST_F(SoundPitchBendTest, TheToneBlockComesFromTheSelectionAndTheToneIsUnsigned) {
  effect_on(4, 33, 2, 5, 60, 0x13); // tone 19 of block 2 is tone 3 of block 3
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(call(kBendOne, {4, 33, 2, 5}, {127}), 1u) << psx_test::run_mode_name(mode);
    // Tone 3 of block 3 was filled with an up range of 20 + 0x13 = 39, and a bend of 127 applies
    // it in full: 60 + 39 = 99.
    EXPECT_EQ(stub_calls(kPitch)[0].gpr[4], 60u + 20 + 0x13) << psx_test::run_mode_name(mode);
    EXPECT_EQ(cpu.read_byte(guest_note_tone), 0x13u);
  });
}

TEST_F(SoundPitchBendTest, AVoiceThatDoesNotMatchIsNotTouched) {
  const struct {
    u32 voice, source, bank, program;
    const char *why;
  } cases[] = {
      {7, 0x0103, 2, 5, "another source"}, {7, 33, 3, 5, "another bank"},     {7, 33, 2, 6, "another program"},
      {24, 33, 2, 5, "voice 24"},          {0xFFFF, 33, 2, 5, "voice -1"},    {0x8000, 33, 2, 5, "voice -32768"},
  };
  effect_on(7, 33, 2, 5);
  // These records outside the table carry the matching identity, so nothing but the range check on
  // the voice number can refuse them. The casts turn 0xFFFF into -1, the record just before the
  // table.
  for (u32 v : {24u, 0xFFFFu, 0x8000u}) // what a record beyond the table would hold
    effect_on((u32)(s32)(s16)(u16)v, 33, 2, 5);
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      const char *m = psx_test::run_mode_name(mode);
      record_stores();
      EXPECT_EQ(call(kBendOne, {c.voice, c.source, c.bank, c.program}, {100}), 0u) << c.why << " " << m;
      EXPECT_TRUE(stub_calls(kPitch).empty()) << c.why << " " << m;
      // Stores into the stack area are the routine's own frame. Any lower address would mean that
      // a voice, a flag or a note global was touched.
      for (const auto &s : stores()) EXPECT_GE(s.address, 0x801F0000u) << "only the frame: " << c.why << " " << m;
    });
  }
}

TEST_F(SoundPitchBendTest, BendingASourceCountsTheVoicesItBent) {
  load_listing(PSX_LISTING("pitch_bend.s"), kBendOne);
  stub(kSelect, 0xFFFFFFFFu); // refused: the previous selection stays
  // Voice 0 matches too, so a count of 0 or less that let one pass run
  // would bend it and count it.
  const struct {
    // The matching voices are 0, 3, 11 and 22, so a count of 20 leaves out voice 22 and a count of
    // 1 reaches voice 0 alone.
    s8 count;
    u32 bent;
  } cases[] = {{24, 4}, {20, 3}, {1, 1}, {0, 0}, {-1, 0}};
  for (u32 v : {0u, 3u, 11u, 22u}) effect_on(v, 33, 2, 5);
  // Voice 12 differs in the program alone and must not be counted.
  effect_on(12, 33, 2, 6);
  for (const auto &c : cases) {
    cpu.write_byte(guest_voice_count, (u8)c.count);
    cpu.write_byte(guest_voice_dirty_flags, 0);
    put_half(guest_note_source, 0);
    in_all_modes([&](RunMode mode) {
      const char *m = psx_test::run_mode_name(mode);
      // The arguments carry junk above bit 15 and mean source 33, bank 2, program 5 and bend 64.
      // Here the bend is the fourth argument, in a register.
      EXPECT_EQ(call(kBendAll, {0x10021, 0x20002, 0x30005, 0x10040}), c.bent) << (int)c.count << " " << m;
      // The source is stored and the selection is made even when the count lets no voice be bent.
      EXPECT_EQ(half(guest_note_source), 33u) << m;
      ASSERT_EQ(stub_calls(kSelect).size(), 1u) << m;
      EXPECT_EQ(stub_calls(kSelect)[0].gpr[4], 2u) << m;
      EXPECT_EQ(stub_calls(kSelect)[0].gpr[5], 5u) << m;
      ASSERT_EQ(stub_calls(kPitch).size(), c.bent) << m;
      for (const auto &p : stub_calls(kPitch)) {
        EXPECT_EQ(p.gpr[4], 60u) << "0x10040 bends as 64 " << m;
        EXPECT_EQ(p.gpr[5], 0u) << m;
      }
      // With a count of 0 or -1 the flags of voice 0 must stay 0, which shows that the loop tests
      // the count before its first pass.
      EXPECT_EQ(cpu.read_byte(guest_voice_dirty_flags), c.bent ? 0x04u : 0u) << "voice 0 " << m;
    });
  }
}

// Negative identities match as 16-bit values, and a negative tone block
// still finds its record: tone 0x15 of block -1 is record 5. The up path's
// product, a positive bend times an unsigned range, is never negative.
TEST_F(SoundPitchBendTest, NegativeIdentitiesAndToneBlocksBend) {
  // Tone 0x15 of block -1 is 16 * -1 + 21 = 5, counted from the start of the tone table.
  const u32 rec = kToneTable + TONEREC_BYTES * 5;
  cpu.write_byte(rec + TONEREC_BEND_UP, 9);
  cpu.write_byte(rec + TONEREC_BEND_DOWN, 11);
  const struct {
    u32 bend, key, fine;
  } cases[] = {{127, 69, 0}, {0, 48, 127}};
  // Full bends show both ranges of that record: 60 + 9 = 69 going up, and 60 - 11 - 1 = 48 with
  // fine 127 going down.
  for (const auto &c : cases) {
    effect_on(8, 0x8021, 0xFFFF, 0xFFFE, 60, 0x15);
    cpu.write_byte(guest_note_tone_block, 0xFF);
    in_all_modes([&](RunMode mode) {
      const char *m = psx_test::run_mode_name(mode);
      EXPECT_EQ(call(kBendOne, {8, 0x8021, 0xFFFF, 0xFFFE}, {c.bend}), 1u) << c.bend << " " << m;
      ASSERT_EQ(stub_calls(kPitch).size(), 1u) << m;
      EXPECT_EQ(stub_calls(kPitch)[0].gpr[4], c.key) << c.bend << " " << m;
      EXPECT_EQ(stub_calls(kPitch)[0].gpr[5], c.fine) << c.bend << " " << m;
      EXPECT_EQ(shadow_pitch(8), c.key * 0x100 + c.fine) << m;
    });
  }
}

// The voice index and each bend's 0 or 1 are never negative, and a bend
// leaves the count that the first read found above 0.
TEST_F(SoundPitchBendTest, BendingANegativeBankAndProgram) {
  stub(kSelect, 0);
  for (u32 v : {1u, 9u}) effect_on(v, 33, 0xFFFF, 0xFFFE);
  // Voice 4 shares the source and the bank but not the program, so the result stays at 2.
  effect_on(4, 33, 0xFFFF, 2);
  cpu.write_byte(guest_voice_count, 24);
  in_all_modes([&](RunMode mode) {
    const char *m = psx_test::run_mode_name(mode);
    EXPECT_EQ(call(kBendAll, {33, 0xFFFF, 0xFFFE, 64}), 2u) << m;
    ASSERT_EQ(stub_calls(kSelect).size(), 1u) << m;
    // Bank and program reach the selection sign-extended to 32 bits, although the records store
    // them as half-words.
    EXPECT_EQ(stub_calls(kSelect)[0].gpr[4], 0xFFFFFFFFu) << m;
    EXPECT_EQ(stub_calls(kSelect)[0].gpr[5], 0xFFFFFFFEu) << m;
    EXPECT_EQ(stub_calls(kPitch).size(), 2u) << m;
  });
}

} // namespace
