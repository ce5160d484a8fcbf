// A selected bank for the sound starts: program and tone tables whose bytes
// differ per index, the selection a stub that fills the selection globals
// as the real one does, and the set-up, pitch and key-on routines stubs that
// log what they were handed.
#pragma once
#include "generated/game/guest_game.h"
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
      c.write_byte(guest_note_tone_block, kToneBlock);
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
    put_word(guest_sound_lock, 0);
    for (u32 i = 0; i < SOUND_VOICES * VOICEREC_BYTES; ++i) cpu.write_byte(guest_voice_table + i, 0xA5);
  }
  struct SetupSaw {
    u32 voice, tone, status;
  };
  std::vector<SetupSaw> setup_saw_;
  bool select_fails_ = false;
};

} // namespace sound_test
