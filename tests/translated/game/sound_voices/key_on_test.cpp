// The two key-on set-ups and the noise clock in every run mode: the volume
// pipeline's results, what each stages for the next tick, the mask pairs and
// the one noise voice.
#include "translated/game/sound_voices/guest_game_sound_voices.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

// Both set-ups read the same note globals and stage into the same voice shadow, but they are
// entered differently. The sampled one gets a pitch and finds its voice in guest_note_voice, while
// the noise one is handed a voice number. kClock is also called directly, because the six-bit
// clock that the noise set-up derives never reaches its clamp.
constexpr u32 kNoiseKeyOn = 0x801039DCu, kClock = 0x80103F5Cu, kKeyOn = 0x801040BCu;
// These blocks are ordinary guest memory. SetUp points guest_spu_base at kSpu, so a write to the
// control register lands at kControl, where a test can preset it and read it back.
constexpr u32 kHeader = 0x80048000u, kSpu = 0x80049000u, kControl = kSpu + 0x1AA, kSequences = 0x8004A000u;
constexpr u32 kPitch = 0x1234u;
constexpr u8 kReverb = 4; // the tone mode bit
// kControl: the chip's control register, noise clock in bits 8-13.
constexpr u32 kSeqSlot = 2, kSeqRecord = 3;

u32 voice_rec(u32 v) { return guest_voice_table + VOICEREC_BYTES * v; }
u32 shadow(u32 v) { return guest_voice_attribute_shadow + VOICESHADOW_BYTES * v; }
// The 0x1000 spacing must match the pointers that SetUp stores in guest_sequence_table.
u32 seq_rec(u32 s, u32 r) { return kSequences + 0x1000u * s + SEQREC_BYTES * r; }

// One case holds the inputs and the levels expected from both set-ups. Cases are initialised by
// position, so adding or moving a field shifts the whole case table and the literal in effect().
struct Volumes {
  const char *what;
  u8 master, note, program, tone;
  bool sequence;
  u16 seq_left, seq_right;
  u8 tone_pan, program_pan, note_pan;
  u16 mono;
  u16 left, right;             // the sampled set-up: pans unsigned
  u16 noise_left, noise_right; // the noise set-up: pans signed
};

// The masks before a key-on: voices 0 and 8 waiting for key-on, 17 too;
// key-offs pending for 0, 3, 5, 16 and 23; some reverb and noise bits.
struct Masks {
  // Low words hold voices 0-15 and high words 16-23, so voice 17 is bit 1 of keyon_hi and 0x0081
  // in keyoff_hi is voices 16 and 23. Voice 0 waits in both the key-on and the key-off mask, which
  // shows what happens to a pending key-off of a voice other than the new one.
  u16 keyon_lo = 0x0101, keyon_hi = 0x0002, keyoff_lo = 0x0029, keyoff_hi = 0x0081;
  u16 reverb_lo = 0x00F0, reverb_hi = 0x0010, noise_lo = 0x0408, noise_hi = 0x0001;
};

class SoundKeyOnTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("key_on_noise.s"), kNoiseKeyOn);
    load_listing(PSX_LISTING("key_on_sampled.s"), kKeyOn);
    put_word(guest_bank_header, kHeader);
    put_word(guest_spu_base, kSpu);
    for (u32 s = 0; s < 4; ++s) {
      put_word(guest_sequence_table + 4 * s, kSequences + 0x1000u * s);
      for (u32 r = 0; r < 5; ++r) {
        // Left volumes run from 10 to 23 and right ones from 50 to 63. No sequence case uses such
        // a value on the same side, so a read from the wrong slot or record changes the result.
        put_half(seq_rec(s, r) + SEQREC_VOLUME_LEFT, (u16)(10 + 3 * s + r));
        put_half(seq_rec(s, r) + SEQREC_VOLUME_RIGHT, (u16)(50 + 3 * s + r));
      }
    }
    cpu.write_byte(guest_voice_count, 24);
  }
  void volumes(const Volumes &c) {
    cpu.write_byte(kHeader + BANKHEADER_MASTER_VOLUME, c.master);
    cpu.write_byte(guest_note_volume, c.note);
    cpu.write_byte(guest_note_program_volume, c.program);
    cpu.write_byte(guest_note_tone_volume, c.tone);
    // The source packs the record in the high byte and the slot in the low one, here 0x0302. For
    // an effect the sequence volumes are 0 in the cases, yet the expected levels are not, so an
    // effect takes neither that factor nor the squaring.
    put_half(guest_note_source, c.sequence ? (u16)(kSeqRecord << 8 | kSeqSlot) : (u16)NOTE_SOURCE_EFFECT);
    put_half(seq_rec(kSeqSlot, kSeqRecord) + SEQREC_VOLUME_LEFT, c.seq_left);
    put_half(seq_rec(kSeqSlot, kSeqRecord) + SEQREC_VOLUME_RIGHT, c.seq_right);
    cpu.write_byte(guest_note_tone_pan, c.tone_pan);
    cpu.write_byte(guest_note_program_pan, c.program_pan);
    cpu.write_byte(guest_note_pan, c.note_pan);
    put_half(guest_mono, c.mono);
  }
  void masks(const Masks &m) {
    put_half(guest_keyon_mask + MASKPAIR_LOW, m.keyon_lo);
    put_half(guest_keyon_mask + MASKPAIR_HIGH, m.keyon_hi);
    put_half(guest_keyoff_mask + MASKPAIR_LOW, m.keyoff_lo);
    put_half(guest_keyoff_mask + MASKPAIR_HIGH, m.keyoff_hi);
    put_half(guest_reverb_mask + MASKPAIR_LOW, m.reverb_lo);
    put_half(guest_reverb_mask + MASKPAIR_HIGH, m.reverb_hi);
    put_half(guest_noise_mask + MASKPAIR_LOW, m.noise_lo);
    put_half(guest_noise_mask + MASKPAIR_HIGH, m.noise_hi);
  }
  // Both halves of the four pairs are compared, so a bit set in the wrong half or lost from
  // another voice shows up as well.
  void expect_masks(const Masks &m, const char *what, const char *mode) {
    EXPECT_EQ(half(guest_keyon_mask + MASKPAIR_LOW), m.keyon_lo) << what << " " << mode;
    EXPECT_EQ(half(guest_keyon_mask + MASKPAIR_HIGH), m.keyon_hi) << what << " " << mode;
    EXPECT_EQ(half(guest_keyoff_mask + MASKPAIR_LOW), m.keyoff_lo) << what << " " << mode;
    EXPECT_EQ(half(guest_keyoff_mask + MASKPAIR_HIGH), m.keyoff_hi) << what << " " << mode;
    EXPECT_EQ(half(guest_reverb_mask + MASKPAIR_LOW), m.reverb_lo) << what << " " << mode;
    EXPECT_EQ(half(guest_reverb_mask + MASKPAIR_HIGH), m.reverb_hi) << what << " " << mode;
    EXPECT_EQ(half(guest_noise_mask + MASKPAIR_LOW), m.noise_lo) << what << " " << mode;
    EXPECT_EQ(half(guest_noise_mask + MASKPAIR_HIGH), m.noise_hi) << what << " " << mode;
  }
  // A plain effect at full level on voice v.
  void effect(u32 v, u8 tone_mode) {
    // The trailing zeros are expected results, which volumes() does not read. Full factors with
    // centred pans give 16383 on both sides.
    volumes({"", 127, 127, 127, 127, false, 0, 0, 64, 64, 64, 0, 0, 0, 0, 0});
    put_half(guest_note_voice, (u16)v);
    cpu.write_byte(guest_note_tone_mode, tone_mode);
    // Key equal to base key makes the noise clock 0. A test that wants another clock overwrites
    // both after this call.
    cpu.write_byte(guest_note_key, 60);
    cpu.write_byte(guest_note_base_key, 60);
  }
};

// The pan divisor is the constant 63, and the sampled set-up's voice one a
// start stored below 24: neither guard nor sign is reachable.
TEST_F(SoundKeyOnTest, VolumePipelineInBothSetUps) {
  // Each step truncates. Note 80 and master 100 give 80 * 100 * 16383 / 16129 = 8125, then program
  // 127 and tone 100 give 8125 * 12700 / 16129 = 6397. A pan below 64 scales the right side by pan
  // / 63, any other the left by (127 - pan) / 63, so 64 changes nothing. A sequence note also
  // takes its own volume over 127 and is squared over 16383: 12900 * 64 / 127 = 6500, program pan
  // 32 makes it 3301, and 3301 * 3301 / 16383 = 665.
  const Volumes cases[] = {
      {"effect, every factor 127", 127, 127, 127, 127, false, 0, 0, 64, 64, 64, 0, 16383, 16383, 16383, 16383},
      {"effect 100 80 127 100", 100, 80, 127, 100, false, 0, 0, 64, 64, 64, 0, 6397, 6397, 6397, 6397},
      {"sequence example: 10157 / 3301 squared", 127, 100, 127, 127, true, 100, 64, 64, 32, 64, 0, 6297, 665, 6297,
       665},
      {"sequence, every factor 127", 127, 127, 127, 127, true, 127, 127, 64, 64, 64, 0, 16383, 16383, 16383, 16383},
      {"pan 0 silences the right", 127, 127, 127, 127, false, 0, 0, 64, 64, 0, 0, 16383, 0, 16383, 0},
      {"pan 127 silences the left", 127, 127, 127, 127, false, 0, 0, 127, 64, 64, 0, 0, 16383, 0, 16383},
      {"a tone pan of 0 silences the right", 127, 127, 127, 127, false, 0, 0, 0, 64, 64, 0, 16383, 0, 16383, 0},
      {"mono: 0 / 16383 gives 16383 / 16383", 127, 127, 127, 127, false, 0, 0, 127, 64, 64, 1, 16383, 16383, 16383,
       16383},
      {"mono: 12900 / 0 gives 12900 / 12900", 127, 127, 127, 100, false, 0, 0, 64, 64, 0, 1, 12900, 12900, 12900,
       12900},
      {"mono before the squaring", 127, 127, 127, 127, true, 100, 20, 64, 64, 64, 1, 10157, 10157, 10157, 10157},
      {"mono 2 is stereo", 127, 127, 127, 100, false, 0, 0, 64, 64, 0, 2, 12900, 0, 12900, 0},
      {"pan 0xC0: unsigned in one, signed in the other", 127, 127, 127, 127, false, 0, 0, 64, 64, 0xC0, 0, 65276,
       16383, 49669, 16383},
      {"tone and program pans 0xC0", 127, 127, 127, 127, false, 0, 0, 0xC0, 0xC0, 64, 0, 32516, 16383, 19511,
       16383},
      // Volume bytes 128-255 act as negative volumes.
      {"note volume -1", 127, 0xFF, 127, 127, false, 0, 0, 64, 64, 64, 0, 4015, 4015, 4015, 4015},
      {"program -1 and tone -127", 100, 80, 0xFF, 0x81, false, 0, 0, 64, 64, 64, 0, 63, 63, 63, 63},
      {"program -127, program pan 0x30", 127, 127, 0x81, 127, false, 0, 0, 64, 0x30, 64, 0, 53297, 59331, 53297,
       59331},
      {"mono -1 is stereo", 127, 127, 127, 100, false, 0, 0, 64, 64, 0, 0xFFFF, 12900, 0, 12900, 0},
      // A negative sequence note: each square's low word has its top bit
      // set, and the division by 16383 is unsigned.
      {"sequence, note volume -64, squared unsigned", 127, 0xC0, 127, 127, true, 127, 64, 64, 64, 64, 0, 528, 48961,
       528, 48961},
  };
  // Pan 0xC0 tells the set-ups apart. The sampled one computes 127 - 192 = -65, and 16383 * -65
  // divided by 63 as an unsigned word leaves 65276 in the low half. The noise one computes 127 +
  // 64 = 191, and 16383 * 191 / 63 = 49669. Negative volumes can cancel: program -1 times tone
  // -127 is 127, so 8125 * 127 / 16129 = 63.
  for (const Volumes &c : cases) {
    volumes(c);
    put_half(guest_note_voice, 5);
    in_all_modes([&](RunMode mode) {
      const char *m = psx_test::run_mode_name(mode);
      call(kKeyOn, {1, kPitch});
      // These checks must come before the noise call, which overwrites the same two shadow
      // volumes.
      EXPECT_EQ(half(shadow(5) + VOICESHADOW_VOLUME_LEFT), c.left) << c.what << " sampled " << m;
      EXPECT_EQ(half(shadow(5) + VOICESHADOW_VOLUME_RIGHT), c.right) << c.what << " sampled " << m;
      // Voice 0x305 lands on voice 5: the bits above the low byte drop out, as with 0x103 in the
      // noise voice test.
      call(kNoiseKeyOn, {0x305});
      EXPECT_EQ(half(shadow(5) + VOICESHADOW_VOLUME_LEFT), c.noise_left) << c.what << " noise " << m;
      EXPECT_EQ(half(shadow(5) + VOICESHADOW_VOLUME_RIGHT), c.noise_right) << c.what << " noise " << m;
    });
  }
}

// A key-on sets the voice's bit, then drops the key-off of every voice in the resulting key-on
// mask. For voice 3 that is 0x0029 & ~0x0109 = 0x0020, so voice 0 loses its key-off too. The
// voice's reverb bit is set or cleared from the tone mode, where mode 5 still counts as reverb
// because bit 4 is in it, and its noise bit is cleared.
TEST_F(SoundKeyOnTest, SampledStagesPitchFlagsAndMasks) {
  const struct {
    const char *what;
    u32 voice;
    u8 tone_mode;
    Masks after;
  } cases[] = {
      {"voice 3 with reverb: its key-off dropped", 3, kReverb, {0x0109, 0x0002, 0x0020, 0x0081, 0x00F8, 0x0010, 0x0400, 0x0001}},
      {"voice 4 without reverb", 4, 0, {0x0111, 0x0002, 0x0028, 0x0081, 0x00E0, 0x0010, 0x0408, 0x0001}},
      {"voice 16: bit 0 of the high words", 16, 0, {0x0101, 0x0003, 0x0028, 0x0080, 0x00F0, 0x0010, 0x0408, 0x0000}},
      {"voice 23 with reverb", 23, 5, {0x0101, 0x0082, 0x0028, 0x0001, 0x00F0, 0x0090, 0x0408, 0x0001}},
  };
  for (const auto &c : cases) {
    effect(c.voice, c.tone_mode);
    masks(Masks{});
    // The preset bit 0x40 shows that flags are ORed in and that older ones survive.
    for (u32 v = 0; v < SOUND_VOICES; ++v) cpu.write_byte(guest_voice_dirty_flags + v, 0x40);
    in_all_modes([&](RunMode mode) {
      const char *m = psx_test::run_mode_name(mode);
      call(kKeyOn, {1, kPitch});
      EXPECT_EQ(half(shadow(c.voice) + VOICESHADOW_PITCH), kPitch) << c.what << " " << m;
      EXPECT_EQ(half(voice_rec(c.voice) + VOICEREC_PITCH), kPitch) << c.what << " " << m;
      EXPECT_EQ(half(shadow(c.voice) + VOICESHADOW_VOLUME_LEFT), 16383u) << c.what << " " << m;
      // The sampled set-up adds 0x07. Bit 2 of it is the one that a pitch bend also sets.
      EXPECT_EQ(cpu.read_byte(guest_voice_dirty_flags + c.voice), 0x47u) << c.what << " " << m;
      // The neighbouring voice must keep its flags.
      EXPECT_EQ(cpu.read_byte(guest_voice_dirty_flags + (c.voice ^ 1)), 0x40u) << c.what << " " << m;
      expect_masks(c.after, c.what, m);
      EXPECT_EQ(half(kControl), 0u) << c.what << " " << m; // no noise clock
    });
  }
}

// Unlike a sampled key-on, this one replaces the noise mask pair instead of changing one bit.
// Voice 9 leaves 0x0200 and 0x0000, so voices 3, 10 and 16 stop being noise voices.
TEST_F(SoundKeyOnTest, NoiseMakesItsVoiceTheOneNoiseVoice) {
  const struct {
    const char *what;
    u32 voice_arg, voice;
    u8 tone_mode;
    Masks after;
  } cases[] = {
      {"voice 9 with reverb", 9, 9, kReverb, {0x0301, 0x0002, 0x0028, 0x0081, 0x02F0, 0x0010, 0x0200, 0x0000}},
      {"voice 16: the noise low word becomes 0", 16, 16, 0, {0x0101, 0x0003, 0x0028, 0x0080, 0x00F0, 0x0010, 0x0000, 0x0001}},
      {"voice 0x103 is voice 3, its key-off dropped", 0x103, 3, 0, {0x0109, 0x0002, 0x0020, 0x0081, 0x00F0, 0x0010, 0x0008, 0x0000}},
  };
  for (const auto &c : cases) {
    effect(c.voice, c.tone_mode);
    masks(Masks{});
    // A reserved voice is skipped by the status pass, so voice 5 keeps its status 2.
    put_word(guest_reserved_voice_mask, 1u << 5);
    // Voice 3 was the noise voice, 5 is a reserved one with status 2, 12
    // lies past the count.
    const u8 status[SOUND_VOICES] = {1, 0, 1, 2, 0, 2, 0, 3, 1, 0, 0, 0, 2, 2, 0, 0, 2};
    for (u32 v = 0; v < SOUND_VOICES; ++v) cpu.write_byte(voice_rec(v) + VOICEREC_STATUS, status[v]);
    cpu.write_byte(guest_voice_count, 12);
    for (u32 v = 0; v < SOUND_VOICES; ++v) cpu.write_byte(guest_voice_dirty_flags + v, 0x40);
    put_half(kControl, 0xFFFF);
    in_all_modes([&](RunMode mode) {
      const char *m = psx_test::run_mode_name(mode);
      call(kNoiseKeyOn, {c.voice_arg});
      for (u32 v = 0; v < SOUND_VOICES; ++v) {
        // The pass clears bit 1 of a status and keeps bit 0: voice 3 goes from 2 to 0 and voice 7
        // from 3 to 1. Voices from 12 up lie past the count and keep theirs.
        const u8 kept = v < 12 && v != 5 ? (u8)(status[v] & 1) : status[v];
        // The new voice gets status 2 outside the pass, which is why voice 16 has it although the
        // count is 12.
        EXPECT_EQ(cpu.read_byte(voice_rec(v) + VOICEREC_STATUS), v == c.voice ? 2u : kept)
            << c.what << " voice " << v << " " << m;
      }
      EXPECT_EQ(half(voice_rec(c.voice) + VOICEREC_PITCH), 10u) << c.what << " " << m;
      // The noise set-up adds 0x03, without the pitch bit 2 that the sampled one sets.
      EXPECT_EQ(cpu.read_byte(guest_voice_dirty_flags + c.voice), 0x43u) << c.what << " " << m;
      expect_masks(c.after, c.what, m);
      EXPECT_EQ(half(kControl), 0xC0FFu) << c.what << " " << m; // key - base = 0
    });
  }
}

// A count of 0 or below runs no status pass: only the noise voice changes.
TEST_F(SoundKeyOnTest, ANegativeVoiceCountLeavesTheOtherStatuses) {
  // The count is a signed byte, so 0xFF is -1 and 0x80 is -128. Taken as unsigned, they would run
  // the pass over the whole table.
  for (u8 count : {(u8)0, (u8)0xFF, (u8)0x80}) {
    effect(6, 0);
    put_word(guest_reserved_voice_mask, 0);
    // Statuses 2 and 3 both carry bit 1, so a pass that ran by mistake would change them.
    for (u32 v = 0; v < SOUND_VOICES; ++v) cpu.write_byte(voice_rec(v) + VOICEREC_STATUS, (u8)(2 + (v & 1)));
    cpu.write_byte(guest_voice_count, count);
    in_all_modes([&](RunMode mode) {
      call(kNoiseKeyOn, {6});
      for (u32 v = 0; v < SOUND_VOICES; ++v)
        EXPECT_EQ(cpu.read_byte(voice_rec(v) + VOICEREC_STATUS), v == 6 ? 2u : 2u + (v & 1))
            << (int)count << " voice " << v << " " << psx_test::run_mode_name(mode);
    });
  }
}

// The clock is (key - base) & 63, placed in bits 8-13. The mask comes before any clamp, so a
// distance of 70 gives 6 and not 63. Reading 0xF0 as -16 or as 240 makes no difference here,
// because 256 is a multiple of 64.
TEST_F(SoundKeyOnTest, NoiseClockFromTheNoteDistance) {
  const struct {
    u8 key, base;
    u16 control;
  } cases[] = {
      {60 + 70, 60, 0x06A5}, // 70 semitones up: 70 & 63 = 6
      {59, 60, 0x3FA5},      // one down: 63
      {100, 37, 0x3FA5},     // 63
      {20, 100, 0x30A5},     // -80 & 63 = 48
      {20, 0xF0, 0x24A5},    // base -16: 36
      {0xF0, 10, 0x26A5},    // key -16: -26 & 63 = 38
  };
  for (const auto &c : cases) {
    effect(2, 0);
    cpu.write_byte(guest_note_key, c.key);
    cpu.write_byte(guest_note_base_key, c.base);
    // The low byte 0xA5 must come through unchanged in each result.
    put_half(kControl, 0x00A5);
    in_all_modes([&](RunMode mode) {
      call(kNoiseKeyOn, {2});
      EXPECT_EQ(half(kControl), c.control) << (int)c.key << " " << psx_test::run_mode_name(mode);
    });
  }
}

// The value is compared as a signed word, so 0xFFFFFFFF clamps to 0 and 0x7FFFFFFF to 63. The
// clamped value is also the return value.
TEST_F(SoundKeyOnTest, ClockClampsAndKeepsTheOtherControlBits) {
  const struct {
    u32 value, result;
  } cases[] = {{0, 0}, {10, 10}, {63, 63}, {64, 63}, {0x7FFFFFFF, 63}, {0xFFFFFFFF, 0}, {0x80000000, 0}};
  for (const auto &c : cases) {
    put_half(kControl, 0x8A5A);
    in_all_modes([&](RunMode mode) {
      const char *m = psx_test::run_mode_name(mode);
      EXPECT_EQ(call(kClock, {c.value}), c.result) << c.value << " " << m;
      // Clearing bits 8-13 of 0x8A5A leaves 0x805A. A clock of 63 then makes it 0xBF5A.
      EXPECT_EQ(half(kControl), 0x805Au | c.result << 8) << c.value << " " << m;
    });
  }
}

} // namespace
