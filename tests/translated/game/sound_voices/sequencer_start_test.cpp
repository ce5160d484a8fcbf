// The sequencer start-up in every run mode, with the per-tick update and
// its register routines real, the block-table routines, the release and the
// voice-attribute routine stubs that log what they were handed.
#include "translated/game/sound_voices/guest_game_sound_voices.h"
#include "tests/support/guest_harness.h"

#include <set>
#include <vector>

namespace {

using psx_test::RunMode;

constexpr u32 kStart = 0x8010342Cu, kTick = 0x80102A9Cu, kRegisters = 0x80102F2Cu;
constexpr u32 kTransferIdle = 0x801037DCu, kBlockTable = 0x8010377Cu, kRelease = 0x80103FECu,
              kAttributes = 0x801014FCu;
constexpr u32 kChip = 0x80040000u;

u32 voice_rec(u32 v) { return guest_voice_table + VOICEREC_BYTES * v; }
// The step of 5 is odd, so 256 bytes in a row all differ before the values repeat: 3, 8, 13 and so
// on, with i = 51 wrapping 258 to 2. A byte moved or overwritten by its neighbour therefore shows.
u8 pattern(u32 i) { return (u8)(i * 5 + 3); }

// The bytes of a VoiceRecord the start-up writes, with their values.
const struct {
  // The value is one 16-bit half, low byte first, and repeats over longer fields. An age of 24
  // expects the bytes 0x18 and 0x00, and the two ten-byte request blocks expect zeros throughout.
  u32 off, bytes, value;
} kResetFields[] = {
    {VOICEREC_SAMPLE, 2, 255}, {VOICEREC_AGE, 2, 24},        {VOICEREC_PITCH, 2, 0},   {VOICEREC_ENVELOPE_LEVEL, 2, 0},
    {VOICEREC_NOTE_VOLUME, 2, 0}, {VOICEREC_PAN, 1, 64},     {VOICEREC_CHANNEL, 2, 0}, {VOICEREC_SOURCE, 2, 0xFFFF},
    {VOICEREC_TONE_BLOCK, 2, 0}, {VOICEREC_PROGRAM, 2, 0},   {VOICEREC_TONE, 2, 255},  {VOICEREC_STATUS, 1, 0},
    {VOICEREC_TICK_HOOK_A_REQUEST, 10, 0},                   {VOICEREC_TICK_HOOK_B_REQUEST, 10, 0},
};

// Runs the start-up, the tick and the register routine from their listings and stubs the other
// four callees. Two of those stubs append to records_ and released_ in call order, so the tests
// can use the voice number as the index. Each run needs fill() first, because it empties both logs
// and dirties the memory.
class SoundSequencerStartTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("sequencer_start.s"), kStart);
    load_listing(PSX_LISTING("voice_tick.s"), kTick);
    load_listing(PSX_LISTING("voice_registers.s"), kRegisters);
    // The chip's base pointer is aimed at plain RAM, so what the register routine writes can be
    // read back as memory.
    put_word(guest_spu_base, kChip);
    stub(kTransferIdle, 0);
    stub(kBlockTable, 0);
    // The voice to release is passed in guest_note_voice and not in a register, so it has to be
    // read while the call is being made. The start-up must store it anew before each release.
    stub(kRelease, 0, psx_test::kCallerSaved,
         [this](CPUState &c, const psx_test::StubCall &) { released_.push_back(c.read_half(guest_note_voice)); });
    // The record is copied byte by byte at the moment of the call, so each entry keeps its own
    // contents even if the guest builds the next voice's record in the same place.
    stub(kAttributes, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &at) {
      std::vector<u8> rec(VOICEATTR_BYTES);
      for (u32 i = 0; i < VOICEATTR_BYTES; ++i) rec[i] = (u8)c.read_byte(at.gpr[4] + i);
      records_.push_back(rec);
    });
  }
  // Everything the start-up resets, holding other values first.
  void fill() {
    // These logs live in the fixture and not in guest memory. Without the clearing, a second mode
    // would find the first mode's 24 entries still there and fail the size checks.
    records_.clear();
    released_.clear();
    // The index runs on through the whole table, so byte i of voice v holds pattern(v *
    // VOICEREC_BYTES + i), the form the untouched-byte check uses.
    for (u32 i = 0; i < SOUND_VOICES * VOICEREC_BYTES; ++i) cpu.write_byte(guest_voice_table + i, pattern(i));
    for (u32 i = 0; i < SOUND_VOICES * VOICESHADOW_BYTES; i += 2) put_half(guest_voice_attribute_shadow + i, 0x5A5A);
    for (u32 v = 0; v < SOUND_VOICES; ++v) cpu.write_byte(guest_voice_dirty_flags + v, 0x3F);
    for (u32 b = 0; b < SOUND_BANKS; ++b) cpu.write_byte(bank_state + b, 1);
    // The seeds differ from the values expected later (7 against 0 here, 64 against 128 for the
    // capacity), so a store the start-up skips cannot pass unnoticed.
    put_half(bank_count, 7);
    put_half(guest_release_adjust, 9);
    for (u32 pair : {guest_keyon_mask, guest_keyoff_mask, guest_reverb_mask, guest_noise_mask})
      put_word(pair, 0x00FF00FF);
    cpu.write_byte(guest_idle_release_off, 1);
    put_half(guest_mono, 1);
    put_half(bank_program_capacity, 64);
    for (u32 i = 0; i < 12; ++i) cpu.write_byte(guest_sound_start_block + i, 0xEE);
    // Both halves of the key-off register start nonzero, so reading 0 afterwards shows that the
    // closing update really wrote them.
    put_half(kChip + 2 * SPU_REG_KEY_OFF, 0x7777);
    put_half(kChip + 2 * SPU_REG_KEY_OFF + 2, 0x77);
  }
  // Joins the bytes in the guest's little-endian order: 93 00 06 00 gives 0x60093.
  static u32 rec_field(const std::vector<u8> &r, u32 off, u32 bytes) {
    u32 v = 0;
    for (u32 i = 0; i < bytes; ++i) v |= (u32)r[off + i] << (8 * i);
    return v;
  }
  std::vector<std::vector<u8>> records_;
  std::vector<u32> released_;
};

// The count the loop reads was stored just before as 0 to 24: never negative.
TEST_F(SoundSequencerStartTest, TheCountDecidesWhichVoicesAreResetSilencedAndReleased) {
  // Only the low byte counts, so 0x100 acts as 0. It is taken as unsigned and held to 24: 0x80 and
  // 0xFF would be negative as signed bytes, yet they give 24 just like 25.
  const struct {
    u32 arg, count;
  } cases[] = {{24, 24}, {0, 0}, {0x100, 0}, {10, 10}, {23, 23}, {0x7F, 24}, {0x80, 24}, {0xFF, 24}, {25, 24}};
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      const char *m = psx_test::run_mode_name(mode);
      fill();
      call(kStart, {c.arg});
      EXPECT_EQ(cpu.read_byte(guest_voice_count), c.count) << c.arg << " " << m;
      // The sizes are asserted and not merely expected, because the loop below indexes both logs
      // up to the count.
      ASSERT_EQ(records_.size(), c.count) << c.arg << " " << m;
      ASSERT_EQ(released_.size(), c.count) << c.arg << " " << m;
      for (u32 v = 0; v < c.count; ++v) {
        const auto &r = records_[v];
        // One bit for each voice, so voice 0 gives 1 and voice 23 gives 0x800000.
        EXPECT_EQ(rec_field(r, VOICEATTR_VOICE_BITS, 4), 1u << v) << m;
        EXPECT_EQ(rec_field(r, VOICEATTR_ATTRIBUTE_MASK, 4), 0x60093u) << m;
        EXPECT_EQ(rec_field(r, VOICEATTR_VOLUME_LEFT, 2), 0u) << m;
        EXPECT_EQ(rec_field(r, VOICEATTR_VOLUME_RIGHT, 2), 0u) << m;
        EXPECT_EQ(rec_field(r, VOICEATTR_PITCH, 2), 0x1000u) << m;
        EXPECT_EQ(rec_field(r, VOICEATTR_START_ADDRESS, 4), 0x1000u) << m;
        EXPECT_EQ(rec_field(r, VOICEATTR_ENVELOPE_1, 2), 0x80FFu) << m;
        EXPECT_EQ(rec_field(r, VOICEATTR_ENVELOPE_2, 2), 0x4000u) << m;
        // Equality with the index also fixes the order: voices are released upwards from 0, each
        // once.
        EXPECT_EQ(released_[v], v) << m;
      }
      // Records of the managed voices reset field by field, the rest as they were.
      for (u32 v = 0; v < SOUND_VOICES; ++v) {
        // Collects the offsets the table names, so that the remaining bytes of a managed voice can
        // be checked as untouched. With a count of 10, voices 10 to 23 must keep their whole
        // record.
        std::set<u32> written;
        for (const auto &f : kResetFields)
          for (u32 i = 0; i < f.bytes; ++i) {
            written.insert(f.off + i);
            if (v < c.count) {
              EXPECT_EQ(cpu.read_byte(voice_rec(v) + f.off + i), (f.value >> (8 * (i % 2))) & 0xFFu)
                  << "voice " << v << " byte " << f.off + i << " " << m;
            }
          }
        for (u32 i = 0; i < VOICEREC_BYTES; ++i)
          if (v >= c.count || !written.count(i)) {
            ASSERT_EQ(cpu.read_byte(voice_rec(v) + i), pattern(v * VOICEREC_BYTES + i))
                << c.arg << " voice " << v << " byte " << i << " " << m;
          }
      }
    });
  }
}

TEST_F(SoundSequencerStartTest, EverythingElseStartsEmpty) {
  in_all_modes([&](RunMode mode) {
    const char *m = psx_test::run_mode_name(mode);
    fill();
    call(kStart, {24});
    ASSERT_EQ(stub_calls(kTransferIdle).size(), 1u) << m;
    EXPECT_EQ(stub_calls(kTransferIdle)[0].gpr[4], 0u);
    ASSERT_EQ(stub_calls(kBlockTable).size(), 1u) << m;
    EXPECT_EQ(stub_calls(kBlockTable)[0].gpr[4], 32u);
    EXPECT_EQ(stub_calls(kBlockTable)[0].gpr[5], guest_sound_memory_blocks);
    EXPECT_EQ(half(guest_release_adjust), 0u) << m;
    for (u32 i = 0; i < SOUND_VOICES * VOICESHADOW_BYTES; i += 2)
      ASSERT_EQ(half(guest_voice_attribute_shadow + i), 0u) << i << " " << m;
    for (u32 v = 0; v < SOUND_VOICES; ++v) ASSERT_EQ(cpu.read_byte(guest_voice_dirty_flags + v), 0u) << m;
    for (u32 b = 0; b < SOUND_BANKS; ++b) ASSERT_EQ(cpu.read_byte(bank_state + b), 0u) << m;
    EXPECT_EQ(half(bank_count), 0u) << m;
    // Each mask is a pair of 16-bit halves, read here as one word so that the voices above 15 are
    // covered too.
    for (u32 pair : {guest_keyon_mask, guest_keyoff_mask, guest_reverb_mask, guest_noise_mask})
      EXPECT_EQ(word(pair), 0u) << std::hex << pair << " " << m;
    EXPECT_EQ(cpu.read_byte(guest_idle_release_off), 0u) << m;
    EXPECT_EQ(half(guest_mono), 0u) << m;
    EXPECT_EQ(half(bank_program_capacity), 128u) << m;
    EXPECT_EQ(word(guest_sound_start_block), 0u) << m;
    EXPECT_EQ(word(guest_sound_start_block + 4), 0u) << m;
    // The twelve bytes were filled with 0xEE, so the three words together show that the whole
    // block was written: eight zero bytes, then 0x3FFF twice.
    EXPECT_EQ(word(guest_sound_start_block + 8), 0x3FFF3FFFu) << m;
    // The closing update's key-off names no voice, though every voice was released.
    EXPECT_EQ(half(kChip + 2 * SPU_REG_KEY_OFF), 0u) << m;
    EXPECT_EQ(half(kChip + 2 * SPU_REG_KEY_OFF + 2), 0u) << m;
  });
}

} // namespace
