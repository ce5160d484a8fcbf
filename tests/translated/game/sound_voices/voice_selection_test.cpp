// The bank and program selection and the output switches in every run mode:
// what an accepted selection writes, and that a refusal writes nothing.
#include "translated/game/sound_voices/guest_game_sound_voices.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

constexpr u32 kSelect = 0x80104F9Cu, kMono = 0x8010505Cu, kStereo = 0x8010506Cu, kKeyOn = 0x801040BCu;
constexpr u32 kPrograms = 0x80060000u; // bank b's program table at + 0x1000 b
constexpr u32 kCapacity = 128;

// The three address ranges must not overlap. Bank 15's programs start at 0x8006F000, so its 0x1000
// bytes end exactly where bank 0's tones begin.
u32 programs_of(u32 bank) { return kPrograms + 0x1000u * bank; }
u32 headers_of(u32 bank) { return 0x80050000u + 0x100u * bank; }
u32 tones_of(u32 bank) { return 0x80070000u + 0x1000u * bank; }

class SoundVoiceSelectionTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("voice_selection.s"), kSelect);
    load_listing(PSX_LISTING("key_on_sampled.s"), kKeyOn);
    put_half(bank_program_capacity, kCapacity); // 64 or 128 from a header read: never negative
    for (u32 b = 0; b < SOUND_BANKS; ++b) {
      // Bank 5 is the one bank not loaded. Its tables are filled like the others, so a refusal can
      // only come from its state.
      cpu.write_byte(bank_state + b, b == 5 ? BANK_STATE_PENDING : BANK_STATE_LOADED);
      put_word(bank_programs + 4 * b, programs_of(b));
      put_word(bank_headers + 4 * b, headers_of(b));
      put_word(bank_tones + 4 * b, tones_of(b));
      // Each byte depends on both bank and program, wrapped to 8 bits: bank 2, program 5 gives 38
      // and bank 15, program 0 gives 241. The + 1 keeps the entry of bank 0, program 0 from being
      // zero.
      for (u32 p = 0; p < kCapacity; ++p)
        cpu.write_byte(programs_of(b) + PROGRAMREC_BYTES * p + PROGRAMREC_TONE_BLOCK, (u8)(b * 16 + p + 1));
    }
    // The previous selection, which a refusal keeps.
    put_word(guest_program_table, 0x11111111u);
    put_word(guest_bank_header, 0x22222222u);
    put_word(guest_tone_table, 0x33333333u);
    // 0x44 is no valid bank number, so it cannot be mistaken for the result of an accepted
    // selection.
    cpu.write_byte(guest_note_bank, 0x44);
    cpu.write_byte(guest_note_program, 0x55);
    cpu.write_byte(guest_note_tone_block, 0x66);
  }
};

TEST_F(SoundVoiceSelectionTest, AcceptedSelectionsWriteTheBanksTablesAndTheToneBlock) {
  // The arguments are paired with the bank and program expected after truncation: 0x20007 selects
  // program 7. Program 127 is the last one below the capacity.
  const struct {
    u32 bank_arg, program_arg, bank, program;
  } cases[] = {
      {2, 5, 2, 5},     {0x10002, 5, 2, 5}, // only the low 16 bits count
      {15, 0, 15, 0},   {0, kCapacity - 1, 0, kCapacity - 1},
      {3, 0x20007, 3, 7},
  };
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      const char *m = psx_test::run_mode_name(mode);
      EXPECT_EQ(call(kSelect, {c.bank_arg, c.program_arg}), 0u) << c.bank_arg << " " << m;
      EXPECT_EQ(cpu.read_byte(guest_note_bank), c.bank) << m;
      EXPECT_EQ(cpu.read_byte(guest_note_program), c.program) << m;
      EXPECT_EQ(word(guest_tone_table), tones_of(c.bank)) << m;
      EXPECT_EQ(word(guest_bank_header), headers_of(c.bank)) << m;
      EXPECT_EQ(word(guest_program_table), programs_of(c.bank)) << m;
      EXPECT_EQ(cpu.read_byte(guest_note_tone_block), (u8)(c.bank * 16 + c.program + 1)) << m;
    });
  }
}

TEST_F(SoundVoiceSelectionTest, RefusalsReturnMinusOneAndWriteNothing) {
  // The program is compared as a signed 16-bit value, so 0xFFFF is -1 and 0x8000 is -32768, both
  // refused although the capacity is only an upper bound. The program cases use bank 2, which is
  // loaded, so the bank cannot be the cause.
  const struct {
    u32 bank, program;
    const char *why;
  } cases[] = {
      {16, 0, "bank 16"},           {0xFFFF, 0, "bank 0xFFFF"},   {0xFFFFFFFFu, 0, "bank -1"},
      {5, 0, "bank in state 2"},    {2, kCapacity, "program = capacity"},
      {2, 0xFFFFFFFFu, "program -1"}, {2, 0xFFFF, "program 0xFFFF"}, {2, 0x8000, "program -32768"},
  };
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      record_stores();
      EXPECT_EQ(call(kSelect, {c.bank, c.program}), 0xFFFFFFFFu) << c.why << " " << psx_test::run_mode_name(mode);
      // This check takes in every recorded store, the test's own included, so no memory may be set
      // up between record_stores and here.
      EXPECT_TRUE(stores().empty()) << c.why << " " << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(SoundVoiceSelectionTest, MonoAndStereoSwitches) {
  in_all_modes([&](RunMode mode) {
    // Starting from 7 shows that the mono switch writes exactly 1, whatever was there before.
    put_half(guest_mono, 7);
    call(kMono);
    EXPECT_EQ(half(guest_mono), 1u) << psx_test::run_mode_name(mode);
    call(kStereo);
    EXPECT_EQ(half(guest_mono), 0u) << psx_test::run_mode_name(mode);
  });
}

// A note whose pans leave 100 / 40 stages 100 / 100 once mono is on, and
// 100 / 40 again after the stereo switch.
TEST_F(SoundVoiceSelectionTest, MonoStagesTheLouderSideOnBoth) {
  constexpr u32 kHeader = 0x80048000u, kVoice = 6;
  const u32 left = guest_voice_attribute_shadow + VOICESHADOW_BYTES * kVoice + VOICESHADOW_VOLUME_LEFT;
  const u32 right = guest_voice_attribute_shadow + VOICESHADOW_BYTES * kVoice + VOICESHADOW_VOLUME_RIGHT;
  // This replaces the marker left by SetUp. The note is keyed without a selection first, so the
  // header with its master volume has to be pointed to by hand.
  put_word(guest_bank_header, kHeader);
  cpu.write_byte(kHeader + BANKHEADER_MASTER_VOLUME, 127);
  cpu.write_byte(guest_note_volume, 127);
  cpu.write_byte(guest_note_program_volume, 1);
  cpu.write_byte(guest_note_tone_volume, 99); // 100 before the pans
  // In whole numbers the right side goes 100 * 52 / 63 = 82, then 82 * 31 / 63 = 40. The note pan
  // of 64 takes nothing from either side.
  cpu.write_byte(guest_note_tone_pan, 52);
  cpu.write_byte(guest_note_program_pan, 31); // the right side 100 * 52 / 63 * 31 / 63 = 40
  cpu.write_byte(guest_note_pan, 64);
  put_half(guest_note_source, NOTE_SOURCE_EFFECT);
  put_half(guest_note_voice, kVoice);
  in_all_modes([&](RunMode mode) {
    const char *m = psx_test::run_mode_name(mode);
    call(kMono);
    call(kKeyOn, {1, 0x1000});
    EXPECT_EQ(half(left), 100u) << m;
    EXPECT_EQ(half(right), 100u) << m;
    call(kStereo);
    // The volumes are staged by the key-on, so each switch needs a new one before the shadow is
    // read. The left side is 100 both times; only the right side tells mono from stereo.
    call(kKeyOn, {1, 0x1000});
    EXPECT_EQ(half(left), 100u) << m;
    EXPECT_EQ(half(right), 40u) << m;
  });
}

} // namespace
