// The start with voice allocation with its callees real (selection,
// allocator, note set-up, both key-on set-ups and the noise clock), only
// the pitch a stub: what the next tick finds staged after each start.
#include "translated/game/sound_voices/guest_game_sound_voices.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

constexpr u32 kStart = 0x80101D3Cu, kSelect = 0x80104F9Cu, kAllocate = 0x8010262Cu, kNoteSetup = 0x801028BCu,
              kNoiseKeyOn = 0x801039DCu, kPitch = 0x80103850u, kKeyOn = 0x801040BCu;
// All of these are free places in guest RAM. kSpu takes the place of the chip's registers, so a
// direct register write can be read back.
constexpr u32 kBank = 2, kPrograms = 0x80050000u, kTones = 0x80060000u, kHeader = 0x80048000u, kSpu = 0x80049000u;
constexpr u32 kPitchResult = 0x2345u;

u32 voice_rec(u32 v) { return guest_voice_table + VOICEREC_BYTES * v; }
u32 shadow(u32 v) { return guest_voice_attribute_shadow + VOICESHADOW_BYTES * v; }
u32 program_rec(u32 p) { return kPrograms + PROGRAMREC_BYTES * p; }
u32 tone_rec(u32 t) { return kTones + TONEREC_BYTES * t; } // program 1's tone block is 0
// Gives each table entry and field an address of its own, so a wrong lookup shows: entry 1 at 12
// is 0x21C, entry 1 at 14 is 0x21E and entry 127 at 12 is 0x9FC.
u16 start_of(u32 entry, u32 off) { return (u16)(0x200 + 0x10 * entry + off); }

// Lays out one loaded bank with eight programs and three tones, then lets the real routines pass a
// start along to the staged shadow values. The tick is not loaded, so nothing consumes the masks
// or dirty flags between starts.
class SoundStartChainTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("sound_start.s"), kStart);
    load_listing(PSX_LISTING("voice_selection.s"), kSelect);
    load_listing(PSX_LISTING("voice_alloc.s"), kAllocate);
    load_listing(PSX_LISTING("note_setup.s"), kNoteSetup);
    load_listing(PSX_LISTING("key_on_noise.s"), kNoiseKeyOn);
    load_listing(PSX_LISTING("key_on_sampled.s"), kKeyOn);
    stub(kPitch, kPitchResult);
    put_half(bank_program_capacity, 8);
    cpu.write_byte(bank_state + kBank, BANK_STATE_LOADED);
    // The bank tables hold one 4-byte pointer for each bank, and only the entries of bank 2 are
    // filled.
    put_word(bank_programs + 4 * kBank, kPrograms);
    put_word(bank_headers + 4 * kBank, kHeader);
    put_word(bank_tones + 4 * kBank, kTones);
    cpu.write_byte(kHeader + BANKHEADER_MASTER_VOLUME, 127);
    for (u32 p = 0; p < 8; ++p) {
      cpu.write_byte(program_rec(p) + PROGRAMREC_PRESENT, 1);
      cpu.write_byte(program_rec(p) + PROGRAMREC_VOLUME, 127);
      cpu.write_byte(program_rec(p) + PROGRAMREC_PAN, 64);
      cpu.write_byte(program_rec(p) + PROGRAMREC_TONE_BLOCK, 0);
      put_half(program_rec(p) + PROGRAMREC_SAMPLE_ADDR_EVEN, start_of(p, 12));
      put_half(program_rec(p) + PROGRAMREC_SAMPLE_ADDR_ODD, start_of(p, 14));
    }
    // Record 127 lies past the eight programs and gets only this address, which is where the noise
    // tone's sample number 255 leads.
    put_half(program_rec(127) + PROGRAMREC_SAMPLE_ADDR_EVEN, start_of(127, 12));
    tone(3, 5, 4, 3);   // sampled, reverb on
    tone(4, 5, 0, 255); // noise
    tone(5, 3, 0, 2);   // a lower priority
    put_word(guest_spu_base, kSpu);
    cpu.write_byte(guest_voice_count, 4);
  }
  // The envelope words carry the tone number, so tone 3 must stage 0x8003 and 0x5A03. Volume 127
  // and pan 64 match the program's, which leaves the sides passed to start() as the only scaling.
  void tone(u32 t, u8 priority, u8 mode, u16 sample) {
    cpu.write_byte(tone_rec(t) + TONEREC_PRIORITY, priority);
    cpu.write_byte(tone_rec(t) + TONEREC_MODE, mode);
    cpu.write_byte(tone_rec(t) + TONEREC_VOLUME, 127);
    cpu.write_byte(tone_rec(t) + TONEREC_PAN, 64);
    cpu.write_byte(tone_rec(t) + TONEREC_BASE_NOTE, 60);
    put_half(tone_rec(t) + TONEREC_ENVELOPE_1, (u16)(0x8000 + t));
    put_half(tone_rec(t) + TONEREC_ENVELOPE_2, (u16)(0x5A00 + t));
    put_half(tone_rec(t) + TONEREC_SAMPLE, sample);
  }
  // The first four arguments travel in registers and the other three on the stack: fine 0, then
  // 100 for the left and right sides. Note 62 lies two above the tones' base note of 60.
  u32 start(u32 tone) { return call(kStart, {kBank, 1, tone, 62}, {0, 100, 100}); }
};

// The three starts build on each other and must stay in this order. The body resets nothing
// itself, so each mode has to begin with the memory that SetUp left, including a voice count of 4.
TEST_F(SoundStartChainTest, SampledThenNoiseThenNoVoice) {
  in_all_modes([&](RunMode mode) {
    const char *m = psx_test::run_mode_name(mode);
    // A sampled tone takes the first free voice.
    EXPECT_EQ(start(3), 0u) << m;
    EXPECT_EQ(stub_calls(kPitch).size(), 1u) << m;
    EXPECT_EQ(half(voice_rec(0) + VOICEREC_PRIORITY), 5u) << m;
    EXPECT_EQ(half(voice_rec(0) + VOICEREC_ENVELOPE_LEVEL), 0x7FFFu) << m;
    EXPECT_EQ(half(voice_rec(0) + VOICEREC_PITCH), kPitchResult) << m;
    // Samples count from 1 with two to a record: (3 - 1) / 2 is record 1 with no remainder, which
    // selects its even field, 0x21C. Sample 255 leads to record 127 in the same way.
    EXPECT_EQ(half(shadow(0) + VOICESHADOW_START_ADDRESS), start_of(1, 12)) << m; // sample 3
    EXPECT_EQ(half(shadow(0) + VOICESHADOW_ENVELOPE_1), 0x8003u) << m;
    EXPECT_EQ(half(shadow(0) + VOICESHADOW_ENVELOPE_2), 0x5A03u) << m;
    EXPECT_EQ(half(shadow(0) + VOICESHADOW_PITCH), kPitchResult) << m;
    // This is 0x3FFF * 100 / 127: 16383 / 127 is 129, and 129 * 100 is 12900. Both sides agree
    // because they were passed equal and both pans are 64.
    EXPECT_EQ(half(shadow(0) + VOICESHADOW_VOLUME_LEFT), 12900u) << m;
    EXPECT_EQ(half(shadow(0) + VOICESHADOW_VOLUME_RIGHT), 12900u) << m;
    EXPECT_EQ(cpu.read_byte(guest_voice_dirty_flags + 0), 0x3Fu) << m;
    EXPECT_EQ(half(guest_reverb_mask), 0x0001u) << m;
    // A noise tone: the next voice, its noise bit, no pitch call.
    EXPECT_EQ(start(4), 1u) << m;
    // Calls add up over the starts of one mode, so the count staying at 1 is what shows that the
    // noise tone asked for no pitch.
    EXPECT_EQ(stub_calls(kPitch).size(), 1u) << m;
    EXPECT_EQ(cpu.read_byte(voice_rec(1) + VOICEREC_STATUS), 2u) << m;
    EXPECT_EQ(cpu.read_byte(voice_rec(0) + VOICEREC_STATUS), 1u) << m;
    EXPECT_EQ(half(shadow(1) + VOICESHADOW_START_ADDRESS), start_of(127, 12)) << m;
    EXPECT_EQ(half(voice_rec(1) + VOICEREC_PITCH), 10u) << m;
    // Differs from the sampled voice's 0x3F only in bit 0x04, which stays clear.
    EXPECT_EQ(cpu.read_byte(guest_voice_dirty_flags + 1), 0x3Bu) << m;
    EXPECT_EQ(half(guest_noise_mask), 0x0002u) << m;
    // Bit 0 of the first start is still there beside bit 1 of the second, as no tick has run to
    // take it.
    EXPECT_EQ(half(guest_keyon_mask), 0x0003u) << m;
    // The difference of 2 stands from bit 8 up: 2 << 8 is 0x0200. It goes straight to the register
    // and does not wait for a tick.
    EXPECT_EQ(half(kSpu + 0x1AA), 0x0200u) << m; // the noise clock: note 62 over base 60
    // The second start aged the voice that was already playing by one.
    EXPECT_EQ(half(voice_rec(0) + VOICEREC_AGE), 1u) << m;
    // Two voices busy at priority 5: a priority-3 tone finds none.
    cpu.write_byte(guest_voice_count, 2);
    EXPECT_EQ(start(5), 0xFFFFFFFFu) << m;
    EXPECT_EQ(word(guest_sound_lock), 0u) << m;
    EXPECT_EQ(half(guest_keyon_mask), 0x0003u) << m;
  });
}

} // namespace
