// A selected bank for the sound starts: program and tone tables whose bytes
// differ per index, the selection a stub that fills the selection globals
// as the real one does, and the set-up, pitch and key-on routines stubs that
// log what they were handed.
#pragma once
#include "translated/game/sound_voices/guest_game_sound_voices.h"
#include "tests/support/guest_harness.h"

#include <vector>

namespace sound_test {

constexpr u32 kSelect = 0x80104F9Cu, kAllocate = 0x8010262Cu, kNoteSetup = 0x801028BCu, kNoiseKeyOn = 0x801039DCu,
              kPitch = 0x80103850u, kKeyOn = 0x801040BCu;
constexpr u32 kProgramTable = 0x80050000u, kToneTable = 0x80060000u;
constexpr u32 kToneBlock = 3, kPitchResult = 0x12345u;

inline u32 voice_rec(u32 v) { return guest_voice_table + VOICEREC_BYTES * v; }
inline u32 program_rec(u32 p) { return kProgramTable + PROGRAMREC_BYTES * p; }
// Tone t of the selected program: record kToneBlock * 16 + t, so a tone of
// 16 or more reads the next block.
inline u32 tone_rec(u32 t) { return kToneTable + TONEREC_BYTES * (kToneBlock * TONES_PER_BLOCK + t); }
inline u8 program_byte(u32 p, u32 off) { return (u8)(0x11 * off + 3 * p + 1); }
inline u8 tone_byte(u32 t, u32 off) { return (u8)(0x13 * off + 5 * t + 2); }
inline u16 tone_sample(u32 t) { return (u16)(0x100 + t); }

// A negative program, tone block or tone reads its record below the table;
// a sample number with its top bit set is sampled, not absent. The bank is
// never negative past the selection: it refuses 16 or more as unsigned.
struct NegativeSelection {
  u32 program, tone;
  u8 block;
  u16 sample;
};
constexpr NegativeSelection kNegativeSelections[] = {
    {0xFFFF, 1, kToneBlock, 0x8001}, // program -1
    {5, 0xFF, kToneBlock, 0x0203},   // tone -1: record 3 * 16 - 1
    {0xFFFE, 2, 0xFF, 0xFFFF},       // block -1: record -16 + 2
};
inline u32 selected_program(const NegativeSelection &c) {
  return kProgramTable + (u32)((s32)(s16)(u16)c.program * (s32)PROGRAMREC_BYTES);
}
inline u32 selected_tone(const NegativeSelection &c) {
  const s32 index = (s32)(s8)c.block * (s32)TONES_PER_BLOCK + (s32)(s8)(u8)c.tone;
  return kToneTable + (u32)(index * (s32)TONEREC_BYTES);
}

class SoundStartHarness : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    for (u32 p = 0; p < 8; ++p)
      for (u32 off = 0; off < PROGRAMREC_BYTES; ++off) cpu.write_byte(program_rec(p) + off, program_byte(p, off));
    for (u32 t = 0; t < 2 * TONES_PER_BLOCK; ++t) {
      for (u32 off = 0; off < TONEREC_BYTES; ++off) cpu.write_byte(tone_rec(t) + off, tone_byte(t, off));
      put_half(tone_rec(t) + TONEREC_SAMPLE, tone_sample(t));
    }
    stub(kSelect, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &at) {
      if (select_fails_) {
        c.gpr[2] = 1;
        return;
      }
      c.write_word(guest_program_table, kProgramTable);
      c.write_word(guest_tone_table, kToneTable);
      c.write_byte(guest_note_tone_block, tone_block_);
      c.write_byte(guest_note_bank, (u8)at.gpr[4]);
      c.write_byte(guest_note_program, (u8)at.gpr[5]);
    });
    // The set-up sees the note-start block and the voice record complete.
    stub(kNoteSetup, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &) {
      const u32 v = c.read_half(guest_note_voice) & 0xFFFFu;
      setup_saw_.push_back({v, c.read_half(voice_rec(v) + VOICEREC_TONE) & 0xFFFFu,
                            c.read_byte(voice_rec(v) + VOICEREC_STATUS) & 0xFFu});
    });
    stub(kNoiseKeyOn, 0);
    stub(kPitch, kPitchResult);
    stub(kKeyOn, 0);
  }
  void reset_state() {
    setup_saw_.clear();
    select_fails_ = false;
    tone_block_ = kToneBlock;
    put_word(guest_sound_lock, 0);
    for (u32 i = 0; i < SOUND_VOICES * VOICEREC_BYTES; ++i) cpu.write_byte(guest_voice_table + i, 0xA5);
  }
  void lay_out(const NegativeSelection &c) {
    for (u32 off = 0; off < PROGRAMREC_BYTES; ++off) cpu.write_byte(selected_program(c) + off, (u8)(0x61 + 7 * off));
    for (u32 off = 0; off < TONEREC_BYTES; ++off) cpu.write_byte(selected_tone(c) + off, (u8)(0x29 + 11 * off));
    put_half(selected_tone(c) + TONEREC_SAMPLE, c.sample);
  }
  void expect_selection_read(const NegativeSelection &c, u32 v, const char *m) {
    const struct {
      u32 addr, bytes, value;
    } fields[] = {
        {guest_note_program_volume, 1, (u8)(0x61 + 7)},
        {guest_note_program_byte0, 1, 0x61},
        {guest_note_priority, 1, 0x29},
        {guest_note_tone_mode, 1, (u8)(0x29 + 11)},
        {guest_note_sample, 2, c.sample},
        {voice_rec(v) + VOICEREC_PROGRAM, 2, c.program & 0xFFFF},
        {voice_rec(v) + VOICEREC_TONE_BLOCK, 2, (u16)(s16)(s8)c.block},
        {voice_rec(v) + VOICEREC_SAMPLE, 2, c.sample},
        {voice_rec(v) + VOICEREC_TONE, 2, (u16)(s16)(s8)(u8)c.tone},
    };
    for (const auto &f : fields)
      EXPECT_EQ(f.bytes == 1 ? cpu.read_byte(f.addr) : half(f.addr), f.value) << std::hex << f.addr << " " << m;
    EXPECT_EQ(stub_calls(kKeyOn).size(), 1u) << m;
    EXPECT_TRUE(stub_calls(kNoiseKeyOn).empty()) << m;
  }
  struct SetupSaw {
    u32 voice, tone, status;
  };
  std::vector<SetupSaw> setup_saw_;
  bool select_fails_ = false;
  u8 tone_block_ = kToneBlock; // the selected program's byte +8
};

} // namespace sound_test
