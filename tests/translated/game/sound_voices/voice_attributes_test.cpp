// The voice-attribute routine in every run mode, called at its entry or
// entered at its voice loop with the frame and registers its prologue
// leaves, on a register block in RAM, the real note conversion and a stub
// address writer.
#include "translated/game/sound_voices/guest_game_sound_voices.h"
#include "tests/translated/game/sound_voices/pitch_tables.h"

#include <array>
#include <cstring>

// Checks how an attribute record is turned into voice register writes. put_record sets which
// voices and which attributes apply, a test fills in the fields, and the routine then runs from
// its entry through call or from its voice loop through run_loop. fill_chip gives every register a
// known background first, so the tests see both what was written and what was left alone. Start
// and loop addresses go to a stub, whose logged arguments are checked instead. The last test calls
// the translated body directly with entry addresses it does not serve.
extern "C" void psx_alias_body_801014FC(CPUState *cpu, u32 entry);

namespace {

using psx_test::RunMode;

// kLoop lies inside the routine, past its prologue, so whoever enters there must build the frame
// and registers first, as run_loop does.
constexpr u32 kEntry = 0x801014FCu, kLoop = 0x80101534u, kToPitch = 0x80101AFCu, kAddressWriter = 0x800FFE3Cu;
// Plain RAM takes the place of the sound registers, which works because the routine finds them
// through guest_spu_base. Chip, record and stack are far apart, so a stray store can be told by
// its address.
constexpr u32 kChip = 0x80040000u, kRec = 0x80050000u, kReturn = 0x80100000u, kStack = 0x80070000u;
// Each sweep case is 8 bytes, two instructions. Left cases therefore run from 0x80101638 to
// 0x80101668 and right cases from 0x80101718 to 0x80101748.
constexpr u32 kLeftCases = 0x80101638u, kRightCases = 0x80101718u;

// r is a byte offset within the voice's block, unlike the register numbers handed to the address
// writer.
u32 reg(u32 v, u32 r) { return kChip + SPUVOICE_BYTES * v + r; }

class SoundVoiceAttributesTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("voice_attributes.s"), kEntry);
    load_listing(PSX_LISTING("voice_pitch.s"), kToPitch);
    // With these tables a note equal to its base gives pitch 0x1000 and one 12 semitones higher
    // gives 0x2000, which is where the expected pitches come from.
    sound_test::put_ratio_tables(cpu, guest_voice_semitone_ratios, guest_voice_fine_ratios);
    put_word(guest_spu_base, kChip);
    // The stub returns a non-zero value, so the 0 that the routine must return cannot be left over
    // from its last address write.
    stub(kAddressWriter, 0x1234);
    // The plain order: mode m uses case m - 1, which gives the sweep bits 0x8000 + 0x1000 * (m -
    // 1).
    put_cases({0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5, 6});
  }
  // Element k of each array names the case that mode k + 1 jumps to. Values must stay within 0 to
  // 6 to land on a case.
  void put_cases(std::array<u32, 7> left, std::array<u32, 7> right) {
    for (u32 k = 0; k < VOLUME_MODE_CASES; ++k) {
      put_word(guest_left_volume_mode_cases + 4 * k, kLeftCases + 8 * left[k]);
      put_word(guest_right_volume_mode_cases + 4 * k, kRightCases + 8 * right[k]);
    }
  }
  // Every voice register and base note holding its own value.
  void fill_chip() {
    for (u32 v = 0; v < SOUND_VOICES; ++v) {
      // 0xAAAA is the value of an untouched register. Where a field replaces only some bits, the
      // rest of the pattern must survive, as in 0x90AA after an attack write.
      for (u32 r = 0; r < SPUVOICE_BYTES; r += 2) put_half(reg(v, r), 0xAAAA);
      // Note 60 in the high byte, fine 0 in the low byte.
      put_half(guest_voice_base_notes + 2 * v, 0x3C00);
    }
  }
  void put_record(u32 voice_bits, u32 mask) {
    // Zeroes the whole record first, so a field the test does not set reads as 0 and nothing
    // carries over from an earlier case. Fields must therefore be written after this call.
    for (u32 i = 0; i < VOICEATTR_BYTES; i += 2) put_half(kRec + i, 0);
    put_word(kRec + VOICEATTR_VOICE_BITS, voice_bits);
    // A mask of 0 applies every attribute, not none.
    put_word(kRec + VOICEATTR_ATTRIBUTE_MASK, mask);
  }
  // The routine from its voice loop, as the prologue leaves it: the 56-byte
  // frame with the caller's s0-s5 and ra, s0 = record, s1 = mask, s2 = mask
  // is 0, s4 = 0, s5 = the first base note.
  void run_loop() {
    const u32 caller_sp = kStack, sp = caller_sp - 56;
    // Recognisable values in the save slots: the epilogue must load them back into s0-s5, which is
    // checked at the end.
    for (u32 i = 0; i < 6; ++i) put_word(sp + 24 + 4 * i, 0x5A000000u + i);
    put_word(sp + 48, kReturn);
    cpu.gpr[29] = sp;
    cpu.gpr[16] = kRec;
    cpu.gpr[17] = word(kRec + VOICEATTR_ATTRIBUTE_MASK);
    // s2 tells the loop to apply every row, so it has to agree with the mask in s1; setting only
    // one of them would make a state the prologue never leaves.
    cpu.gpr[18] = cpu.gpr[17] == 0;
    cpu.gpr[20] = 0;
    cpu.gpr[21] = guest_voice_base_notes;
    stop_at(kReturn);
    enter(kLoop);
    // Compared without the segment bits, so 0x80100000 is expected as 0x00100000. A failed ASSERT
    // leaves only this helper; the calling test goes on.
    ASSERT_EQ(stopped_at(), kReturn & 0x1FFFFFFFu);
    const auto &at = stop_regs().gpr;
    EXPECT_EQ(at[29], caller_sp);
    for (u32 i = 0; i < 6; ++i) EXPECT_EQ(at[16 + i], 0x5A000000u + i);
    // The frame has been popped by now, but its memory can still be read: the counter of the
    // closing delay loop has stopped at 169.
    EXPECT_EQ(word(sp + 20), 169u) << "the delay ran";
    EXPECT_EQ(at[2], 0u);
  }
};

TEST_F(SoundVoiceAttributesTest, MaskZeroAppliesEveryRowInItsOrder) {
  in_all_modes([&](RunMode mode) {
    const char *m = psx_test::run_mode_name(mode);
    fill_chip();
    // Replaces note 60 by 64, so that the new base note 0x3C00 shows as a change in voices 5 and
    // 23 and nowhere else.
    for (u32 v = 0; v < SOUND_VOICES; ++v) put_half(guest_voice_base_notes + 2 * v, 0x4000);
    put_record(0x01800020u, 0); // voices 5 and 23; bit 24 is not looked at
    // The left mode stays 0, so this is a direct volume and loses its top bit: 0x9234 becomes
    // 0x1234. On the right, mode 3 makes 0x55 into 0xA055.
    put_half(kRec + VOICEATTR_VOLUME_LEFT, 0x9234);
    put_half(kRec + VOICEATTR_VOLUME_RIGHT, 0x0055);
    put_half(kRec + VOICEATTR_VOLUME_RIGHT_MODE, 3);
    // Written first and then replaced by the pitch converted from the note: 72 against base 60 is
    // an octave, 0x2000.
    put_half(kRec + VOICEATTR_PITCH, 0x1111);
    put_half(kRec + VOICEATTR_NOTE, 72 << 8);
    put_half(kRec + VOICEATTR_BASE_NOTE, 60 << 8);
    put_word(kRec + VOICEATTR_START_ADDRESS, 0x2000);
    put_word(kRec + VOICEATTR_LOOP_ADDRESS, 0x3000);
    // Mode 5 sets the top bit, rate 0x10 gives 0x1000, decay 9 gives 0x90 and sustain level 2
    // fills the low digit: 0x9092. The raw word 0x1234 is written before these fields, so nothing
    // of it is left.
    put_word(kRec + VOICEATTR_ATTACK_MODE, 5);
    // Sustain rate 0x40 shifted by 6 is 0x1000 and mode 7 adds 0xC000. Release 40 is cut to 31 and
    // mode 7 adds 0x20. Together they make 0xD03F.
    put_word(kRec + VOICEATTR_SUSTAIN_MODE, 7);
    put_word(kRec + VOICEATTR_RELEASE_MODE, 7);
    put_half(kRec + VOICEATTR_ATTACK_RATE, 0x10);
    put_half(kRec + VOICEATTR_DECAY_RATE, 9);
    put_half(kRec + VOICEATTR_SUSTAIN_RATE, 0x40);
    put_half(kRec + VOICEATTR_RELEASE_RATE, 40);
    put_half(kRec + VOICEATTR_SUSTAIN_LEVEL, 2);
    put_half(kRec + VOICEATTR_ENVELOPE_1, 0x1234);
    put_half(kRec + VOICEATTR_ENVELOPE_2, 0x5678);
    run_loop();
    for (u32 v = 0; v < SOUND_VOICES; ++v) {
      const bool on = v == 5 || v == 23;
      EXPECT_EQ(half(reg(v, SPUVOICE_VOLUME_LEFT)), on ? 0x1234u : 0xAAAAu) << v << " " << m;
      EXPECT_EQ(half(reg(v, SPUVOICE_VOLUME_RIGHT)), on ? 0xA055u : 0xAAAAu) << v << " " << m;
      EXPECT_EQ(half(reg(v, SPUVOICE_PITCH)), on ? 0x2000u : 0xAAAAu) << "the note's pitch wins " << m;
      EXPECT_EQ(half(reg(v, SPUVOICE_ENVELOPE_1)), on ? 0x9092u : 0xAAAAu) << v << " " << m;
      EXPECT_EQ(half(reg(v, SPUVOICE_ENVELOPE_2)), on ? 0xD03Fu : 0xAAAAu) << v << " " << m;
      // Start and loop keep their background because the stubbed writer stores nothing.
      EXPECT_EQ(half(reg(v, SPUVOICE_START)), 0xAAAAu) << m;
      EXPECT_EQ(half(reg(v, SPUVOICE_ENVELOPE_LEVEL)), 0xAAAAu) << m;
      EXPECT_EQ(half(reg(v, SPUVOICE_LOOP)), 0xAAAAu) << m;
      EXPECT_EQ(half(guest_voice_base_notes + 2 * v), on ? 0x3C00u : 0x4000u) << m;
    }
    const auto &w = stub_calls(kAddressWriter);
    ASSERT_EQ(w.size(), 4u) << m;
    // Start is register 8 * v + 3 and loop 8 * v + 7: 43 and 47 for voice 5, then 187 and 191 for
    // voice 23. Voices are served in rising order, start before loop.
    const u32 expected[4][2] = {{43, 0x2000}, {47, 0x3000}, {187, 0x2000}, {191, 0x3000}};
    for (u32 i = 0; i < 4; ++i) {
      EXPECT_EQ(w[i].gpr[4], expected[i][0]) << i << " " << m;
      EXPECT_EQ(w[i].gpr[5], expected[i][1]) << i << " " << m;
    }
  });
}

// Through the prologue: s0-s5 come back as the caller had them (the harness
// checks), the mask decides s2, and voice bits 0 and 23 reach the first and
// the last register block and base note.
TEST_F(SoundVoiceAttributesTest, CalledAtItsEntry) {
  // Mask 0 applies everything, 0x11 only left volume and pitch, and 0x40 only the base note. In
  // the last row the pitch stays 0xAAAA: a new base note alone triggers no conversion.
  const struct {
    u32 mask;
    u16 left, pitch, base;
  } cases[] = {{0, 0x1234, 0x2000, 0x3C00}, {0x11, 0x1234, 0x1111, 0x4000}, {0x40, 0xAAAA, 0xAAAA, 0x3C00}};
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      const char *m = psx_test::run_mode_name(mode);
      fill_chip();
      for (u32 v = 0; v < SOUND_VOICES; ++v) put_half(guest_voice_base_notes + 2 * v, 0x4000);
      put_record(0x00800001u, c.mask);
      put_half(kRec + VOICEATTR_VOLUME_LEFT, 0x1234);
      put_half(kRec + VOICEATTR_PITCH, 0x1111);
      put_half(kRec + VOICEATTR_NOTE, 72 << 8);
      put_half(kRec + VOICEATTR_BASE_NOTE, 60 << 8);
      record_stores();
      EXPECT_EQ(call(kEntry, {kRec}), 0u) << m;
      for (u32 v = 0; v < SOUND_VOICES; ++v) {
        const bool on = v == 0 || v == 23;
        EXPECT_EQ(half(reg(v, SPUVOICE_VOLUME_LEFT)), on ? c.left : 0xAAAAu) << v << " " << m;
        EXPECT_EQ(half(reg(v, SPUVOICE_PITCH)), on ? c.pitch : 0xAAAAu) << v << " " << m;
        EXPECT_EQ(half(guest_voice_base_notes + 2 * v), on ? c.base : 0x4000u) << v << " " << m;
      }
      for (const auto &st : stores()) {
        // 0x170 is the offset of voice 23's block, so a chip store between the end of block 0 and
        // that point belongs to a voice that was not selected.
        const bool chip = st.pc != 0 && st.address >= kChip && st.address < kChip + SPUVOICE_BYTES * SOUND_VOICES;
        EXPECT_FALSE(chip && st.address >= kChip + SPUVOICE_BYTES && st.address < kChip + 0x170) << std::hex << st.address;
      }
      if (c.base == 0x3C00) {
        // Absolute addresses of the first and last base note, 46 bytes apart, so the check does
        // not lean on the table's own constant.
        EXPECT_EQ(half(0x801323FCu), 0x3C00u) << m;
        EXPECT_EQ(half(0x8013242Au), 0x3C00u) << m;
      }
    });
  }
}

// From the entry, each field over the raw envelope word the same call
// writes first: the rate and level clamps, the mode bits, and the 0xA000
// sweep case; a mode bit alone writes nothing.
TEST_F(SoundVoiceAttributesTest, FieldsOverTheRawWordsFromTheEntry) {
  // 0x20000 and 0x40000 write the raw envelope words, and the lower bits then replace parts of
  // them. With mask 0x20900, raw 0x1234 keeps its low byte 0x34 and gets 0x90 on top, 0x9034.
  // Rates are clamped as unsigned values, so 0xFFFF becomes 127, 15 or 31 depending on the field.
  // Sweep volumes are clamped as signed ones: 300 becomes 127, but 0xFFFB, which is -5, becomes 0.
  const struct {
    u32 mask, raw, field, value, mode_field, mode, reg;
    u16 expected;
  } cases[] = {
      {0x20900, 0x1234, VOICEATTR_ATTACK_RATE, 0x10, VOICEATTR_ATTACK_MODE, 5, SPUVOICE_ENVELOPE_1, 0x9034},
      {0x20900, 0x1234, VOICEATTR_ATTACK_RATE, 0xFFFF, VOICEATTR_ATTACK_MODE, 6, SPUVOICE_ENVELOPE_1, 0x7F34},
      {0x21000, 0x1234, VOICEATTR_DECAY_RATE, 16, 0, 0, SPUVOICE_ENVELOPE_1, 0x12F4},
      {0x21000, 0x1234, VOICEATTR_DECAY_RATE, 0xFFFF, 0, 0, SPUVOICE_ENVELOPE_1, 0x12F4},
      {0x28000, 0x1234, VOICEATTR_SUSTAIN_LEVEL, 16, 0, 0, SPUVOICE_ENVELOPE_1, 0x123F},
      {0x42000, 0x0000, VOICEATTR_SUSTAIN_RATE, 0x40, VOICEATTR_SUSTAIN_MODE, 7, SPUVOICE_ENVELOPE_2, 0x5000},
      {0x42200, 0x0000, VOICEATTR_SUSTAIN_RATE, 127, VOICEATTR_SUSTAIN_MODE, 7, SPUVOICE_ENVELOPE_2, 0xDFC0},
      {0x42200, 0xFFFF, VOICEATTR_SUSTAIN_RATE, 0x40, VOICEATTR_SUSTAIN_MODE, 1, SPUVOICE_ENVELOPE_2, 0x103F},
      {0x42000, 0x0000, VOICEATTR_SUSTAIN_RATE, 0xFFFF, 0, 0, SPUVOICE_ENVELOPE_2, 0x5FC0},
      {0x44400, 0xFFC0, VOICEATTR_RELEASE_RATE, 40, VOICEATTR_RELEASE_MODE, 3, SPUVOICE_ENVELOPE_2, 0xFFDF},
      {0x44400, 0xFFC0, VOICEATTR_RELEASE_RATE, 40, VOICEATTR_RELEASE_MODE, 7, SPUVOICE_ENVELOPE_2, 0xFFFF},
      {0x44000, 0x0000, VOICEATTR_RELEASE_RATE, 0xFFFF, 0, 0, SPUVOICE_ENVELOPE_2, 0x001F},
      {0x05, 0, VOICEATTR_VOLUME_LEFT, 300, VOICEATTR_VOLUME_LEFT_MODE, 3, SPUVOICE_VOLUME_LEFT, 0xA07F},
      {0x05, 0, VOICEATTR_VOLUME_LEFT, 0xFFFB, VOICEATTR_VOLUME_LEFT_MODE, 3, SPUVOICE_VOLUME_LEFT, 0xA000},
      {0x0A, 0, VOICEATTR_VOLUME_RIGHT, 300, VOICEATTR_VOLUME_RIGHT_MODE, 3, SPUVOICE_VOLUME_RIGHT, 0xA07F},
      {0x0A, 0, VOICEATTR_VOLUME_RIGHT, 1, VOICEATTR_VOLUME_RIGHT_MODE, 1, SPUVOICE_VOLUME_RIGHT, 0x8001},
      {0x0A, 0, VOICEATTR_VOLUME_RIGHT, 128, VOICEATTR_VOLUME_RIGHT_MODE, 5, SPUVOICE_VOLUME_RIGHT, 0xC07F},
      {0x0A, 0, VOICEATTR_VOLUME_RIGHT, 0xFFFF, VOICEATTR_VOLUME_RIGHT_MODE, 6, SPUVOICE_VOLUME_RIGHT, 0xD000},
      {0x01, 0, VOICEATTR_VOLUME_LEFT, 0x9234, VOICEATTR_VOLUME_LEFT_MODE, 3, SPUVOICE_VOLUME_LEFT, 0x1234},
      {0x02, 0, VOICEATTR_VOLUME_RIGHT, 0x9234, VOICEATTR_VOLUME_RIGHT_MODE, 3, SPUVOICE_VOLUME_RIGHT, 0x1234},
  };
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      fill_chip();
      put_record(1u << 4, c.mask);
      // Volume rows also land on the second envelope word here, which has no effect because their
      // masks lack 0x40000.
      put_half(kRec + (c.reg == SPUVOICE_ENVELOPE_1 ? VOICEATTR_ENVELOPE_1 : VOICEATTR_ENVELOPE_2), (u16)c.raw);
      put_half(kRec + c.field, (u16)c.value);
      // Volume modes are halfwords and envelope modes are words, so each needs its own store
      // width. A mode_field of 0 means that the row sets no mode.
      if (c.mode_field == VOICEATTR_VOLUME_LEFT_MODE || c.mode_field == VOICEATTR_VOLUME_RIGHT_MODE)
        put_half(kRec + c.mode_field, (u16)c.mode);
      else if (c.mode_field)
        put_word(kRec + c.mode_field, c.mode);
      call(kEntry, {kRec});
      // Every register of voice 4 is compared, so a row also fails if it disturbs a neighbour.
      for (u32 r = 0; r < SPUVOICE_BYTES; r += 2)
        EXPECT_EQ(half(reg(4, r)), r == c.reg ? c.expected : 0xAAAAu)
            << std::hex << c.mask << " " << c.value << " register +" << r << " " << psx_test::run_mode_name(mode);
    });
  }
  // These bits only say that a mode field is valid. Without the matching volume or rate bit no
  // chip store may happen, even with all 24 voices selected and every mode filled in.
  for (u32 mode_bit : {0x4u, 0x8u, 0x100u, 0x200u, 0x400u}) {
    in_all_modes([&](RunMode mode) {
      fill_chip();
      put_record(0xFFFFFFu, mode_bit);
      put_word(kRec + VOICEATTR_ATTACK_MODE, 5);
      put_word(kRec + VOICEATTR_SUSTAIN_MODE, 7);
      put_word(kRec + VOICEATTR_RELEASE_MODE, 7);
      put_half(kRec + VOICEATTR_VOLUME_LEFT_MODE, 1);
      put_half(kRec + VOICEATTR_VOLUME_RIGHT_MODE, 1);
      record_stores();
      call(kEntry, {kRec});
      for (const auto &st : stores())
        EXPECT_FALSE(st.pc != 0 && st.address >= kChip && st.address < kChip + SPUVOICE_BYTES * SOUND_VOICES)
            << std::hex << mode_bit << " " << st.address << " " << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(SoundVoiceAttributesTest, EachRowAlone) {
  // Each row works over the 0xAAAA background without a raw word. Sustain rate 0x40 is 0x1000, a
  // missing mode bit counts as 0x4000, and the low six bits 0x2A survive: 0x502A. Release keeps
  // the upper ten bits, 0xAA80, so rate 31 gives 0xAA9F. Volume modes outside 1 to 7 are direct.
  const struct {
    u32 mask, field, value, mode_field, mode, reg;
    u16 expected;
    const char *why;
  } cases[] = {
      {0x10, VOICEATTR_PITCH, 0x1111, 0, 0, SPUVOICE_PITCH, 0x1111, "pitch unchanged"},
      {0x20, VOICEATTR_NOTE, 60 << 8, 0, 0, SPUVOICE_PITCH, 0x1000, "the stored base note"},
      {0x05, VOICEATTR_VOLUME_LEFT, 0xFFFF, VOICEATTR_VOLUME_LEFT_MODE, 0, SPUVOICE_VOLUME_LEFT, 0x7FFF, "mode 0: direct"},
      {0x05, VOICEATTR_VOLUME_LEFT, 0x1234, VOICEATTR_VOLUME_LEFT_MODE, 8, SPUVOICE_VOLUME_LEFT, 0x1234, "mode 8: direct"},
      {0x01, VOICEATTR_VOLUME_LEFT, 0x9234, VOICEATTR_VOLUME_LEFT_MODE, 3, SPUVOICE_VOLUME_LEFT, 0x1234, "no mode bit"},
      {0x05, VOICEATTR_VOLUME_LEFT, 0xFFFB, VOICEATTR_VOLUME_LEFT_MODE, 1, SPUVOICE_VOLUME_LEFT, 0x8000, "-5 by 0x80101638"},
      {0x05, VOICEATTR_VOLUME_LEFT, 300, VOICEATTR_VOLUME_LEFT_MODE, 7, SPUVOICE_VOLUME_LEFT, 0xE07F, "300 by 0x80101668"},
      {0x05, VOICEATTR_VOLUME_LEFT, 77, VOICEATTR_VOLUME_LEFT_MODE, 4, SPUVOICE_VOLUME_LEFT, 0xB04D, "mode 4"},
      {0x0A, VOICEATTR_VOLUME_RIGHT, 0x8000, VOICEATTR_VOLUME_RIGHT_MODE, 2, SPUVOICE_VOLUME_RIGHT, 0x9000, "right, -32768"},
      {0x0A, VOICEATTR_VOLUME_RIGHT, 127, VOICEATTR_VOLUME_RIGHT_MODE, 7, SPUVOICE_VOLUME_RIGHT, 0xE07F, "right, 127"},
      {0x04, VOICEATTR_VOLUME_LEFT, 0x1234, VOICEATTR_VOLUME_LEFT_MODE, 1, SPUVOICE_VOLUME_LEFT, 0xAAAA, "a mode bit alone"},
      {0x20000, VOICEATTR_ENVELOPE_1, 0x1357, 0, 0, SPUVOICE_ENVELOPE_1, 0x1357, "raw first word"},
      {0x800, VOICEATTR_ATTACK_RATE, 200, VOICEATTR_ATTACK_MODE, 5, SPUVOICE_ENVELOPE_1, 0x7FAA, "no mode bit: linear, 127"},
      {0x900, VOICEATTR_ATTACK_RATE, 0x10, VOICEATTR_ATTACK_MODE, 5, SPUVOICE_ENVELOPE_1, 0x90AA, "exponential"},
      {0x900, VOICEATTR_ATTACK_RATE, 0x10, VOICEATTR_ATTACK_MODE, 4, SPUVOICE_ENVELOPE_1, 0x10AA, "mode 4"},
      {0x1000, VOICEATTR_DECAY_RATE, 0xFFFF, 0, 0, SPUVOICE_ENVELOPE_1, 0xAAFA, "decay 15"},
      {0x8000, VOICEATTR_SUSTAIN_LEVEL, 16, 0, 0, SPUVOICE_ENVELOPE_1, 0xAAAF, "level 15"},
      {0x2000, VOICEATTR_SUSTAIN_RATE, 0x40, VOICEATTR_SUSTAIN_MODE, 5, SPUVOICE_ENVELOPE_2, 0x502A, "no mode bit: 0x100"},
      {0x2200, VOICEATTR_SUSTAIN_RATE, 127, VOICEATTR_SUSTAIN_MODE, 7, SPUVOICE_ENVELOPE_2, 0xDFEA, "mode 7"},
      {0x2200, VOICEATTR_SUSTAIN_RATE, 0x40, VOICEATTR_SUSTAIN_MODE, 5, SPUVOICE_ENVELOPE_2, 0x902A, "mode 5"},
      {0x2200, VOICEATTR_SUSTAIN_RATE, 0x40, VOICEATTR_SUSTAIN_MODE, 1, SPUVOICE_ENVELOPE_2, 0x102A, "mode 1"},
      {0x2200, VOICEATTR_SUSTAIN_RATE, 0x40, VOICEATTR_SUSTAIN_MODE, 6, SPUVOICE_ENVELOPE_2, 0x502A, "mode 6"},
      {0x4400, VOICEATTR_RELEASE_RATE, 40, VOICEATTR_RELEASE_MODE, 3, SPUVOICE_ENVELOPE_2, 0xAA9F, "mode 3, 31"},
      {0x4400, VOICEATTR_RELEASE_RATE, 5, VOICEATTR_RELEASE_MODE, 7, SPUVOICE_ENVELOPE_2, 0xAAA5, "exponential"},
      {0x4000, VOICEATTR_RELEASE_RATE, 5, VOICEATTR_RELEASE_MODE, 7, SPUVOICE_ENVELOPE_2, 0xAA85, "no mode bit"},
      {0x40000, VOICEATTR_ENVELOPE_2, 0x2468, 0, 0, SPUVOICE_ENVELOPE_2, 0x2468, "raw second word"},
  };
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      fill_chip();
      put_record(1u << 2, c.mask);
      put_half(kRec + c.field, (u16)c.value);
      if (c.mode_field == VOICEATTR_VOLUME_LEFT_MODE || c.mode_field == VOICEATTR_VOLUME_RIGHT_MODE)
        put_half(kRec + c.mode_field, (u16)c.mode);
      else if (c.mode_field)
        put_word(kRec + c.mode_field, c.mode);
      run_loop();
      for (u32 r = 0; r < SPUVOICE_BYTES; r += 2)
        EXPECT_EQ(half(reg(2, r)), r == c.reg ? c.expected : 0xAAAAu)
            << c.why << " register +" << r << " " << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(SoundVoiceAttributesTest, ANewBaseNoteServesTheConversionOfTheSameCall) {
  in_all_modes([&](RunMode mode) {
    fill_chip();
    // 0x60 selects both base note and note. The base must be stored first: 60 against the new 48
    // gives 0x2000, while the old base 60 would give 0x1000.
    put_record(1u << 7, 0x60);
    put_half(kRec + VOICEATTR_BASE_NOTE, 48 << 8);
    put_half(kRec + VOICEATTR_NOTE, 60 << 8);
    run_loop();
    EXPECT_EQ(half(guest_voice_base_notes + 14), 48u << 8) << psx_test::run_mode_name(mode);
    EXPECT_EQ(half(reg(7, SPUVOICE_PITCH)), 0x2000u) << psx_test::run_mode_name(mode);
  });
}

TEST_F(SoundVoiceAttributesTest, AddressesGoThroughTheWriterWithTheirRegisterNumbers) {
  in_all_modes([&](RunMode mode) {
    fill_chip();
    put_record(1u << 9, 0x10080);
    // Odd and out-of-range addresses show that the routine passes them on unchanged and leaves any
    // conversion to the writer.
    put_word(kRec + VOICEATTR_START_ADDRESS, 0x12345);
    put_word(kRec + VOICEATTR_LOOP_ADDRESS, 0x80000001u);
    run_loop();
    const auto &w = stub_calls(kAddressWriter);
    ASSERT_EQ(w.size(), 2u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(w[0].gpr[4], 8u * 9 + 3);
    EXPECT_EQ(w[0].gpr[5], 0x12345u);
    EXPECT_EQ(w[1].gpr[4], 8u * 9 + 7);
    EXPECT_EQ(w[1].gpr[5], 0x80000001u);
  });
}

TEST_F(SoundVoiceAttributesTest, NoVoiceWritesNothingButStillWaits) {
  // The second value sets only bits above voice 23, which must count as no voice at all. run_loop
  // still requires the delay counter to reach 169.
  for (u32 bits : {0u, 0xFF000000u}) {
    in_all_modes([&](RunMode mode) {
      fill_chip();
      put_record(bits, 0);
      record_stores();
      run_loop();
      for (const auto &s : stores())
        if (s.pc != 0) {
          // The chip block and the record both lie below the frame, so this lower bound rules out
          // a store to either.
          EXPECT_GE(s.address, kStack - 56) << std::hex << s.address << " " << psx_test::run_mode_name(mode);
        }
      EXPECT_TRUE(stub_calls(kAddressWriter).empty());
    });
  }
}

TEST_F(SoundVoiceAttributesTest, TheCaseTablesChooseTheSweep) {
  // Reversed on the left and all alike on the right. Mode 1 must then give 0xE00A on the left, and
  // the right is 0xB014 for every mode, which proves that the tables in memory are consulted.
  put_cases({6, 5, 4, 3, 2, 1, 0}, {3, 3, 3, 3, 3, 3, 3});
  for (u32 m = 1; m <= 7; ++m) {
    in_all_modes([&](RunMode mode) {
      fill_chip();
      put_record(1u << 0, 0xF);
      put_half(kRec + VOICEATTR_VOLUME_LEFT, 10);
      put_half(kRec + VOICEATTR_VOLUME_RIGHT, 20);
      put_half(kRec + VOICEATTR_VOLUME_LEFT_MODE, (u16)m);
      put_half(kRec + VOICEATTR_VOLUME_RIGHT_MODE, (u16)m);
      run_loop();
      EXPECT_EQ(half(reg(0, SPUVOICE_VOLUME_LEFT)), 0x8000u + 0x1000u * (7 - m) + 10) << m << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(half(reg(0, SPUVOICE_VOLUME_RIGHT)), 0xB000u + 20) << m << " " << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(SoundVoiceAttributesTest, AnEntryOutsideBothTablesChangesNothing) {
  // Addresses just outside the two runs of cases, on either side, and 0. 0x80101670 is the first
  // one past the last left case and 0x80101750 the first past the last right case.
  for (u32 entry : {0x80101670u, 0x80101700u, 0x80101630u, 0x80101750u, 0u}) {
    fill_chip();
    cpu.pc = 0;
    u32 regs[32];
    std::memcpy(regs, cpu.gpr, sizeof regs);
    record_stores();
    const size_t before = stores().size();
    // Called directly, outside the run modes, because the subject is how the translated body
    // itself treats an entry it does not know: it must return with all registers as they were and
    // no new store.
    psx_alias_body_801014FC(&cpu, entry);
    EXPECT_EQ(stores().size(), before) << std::hex << entry;
    EXPECT_EQ(std::memcmp(regs, cpu.gpr, sizeof regs), 0) << std::hex << entry;
  }
}

} // namespace
