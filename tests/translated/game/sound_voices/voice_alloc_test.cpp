// The voice allocator in every run mode: which voice a start gets, what a
// success ages and stamps, and that a refusal writes nothing.
#include "translated/game/sound_voices/guest_game_sound_voices.h"
#include "tests/support/guest_harness.h"

#include <vector>

namespace {

using psx_test::RunMode;

// Tests the routine that picks a voice for a new note, which takes no arguments and reads its
// input from guest globals and the voice table. Each Case describes that input, place writes it to
// guest memory, and the call's result is compared with the expected voice. A success is then
// checked over the whole table, for ageing, for the new priority and for the cleared requests. A
// refusal returns the voice count and must store nothing.
constexpr u32 kAllocate = 0x8010262Cu;

u32 voice_rec(u32 v) { return guest_voice_table + VOICEREC_BYTES * v; }

// A voice is free only when status and level are both 0; one without the other still competes as
// busy. Priority and age are compared as signed 16-bit values, so 0xFFFF ranks as -1.
struct Voice {
  u8 status;
  u16 level, priority, age;
};

// expect is the chosen voice on success and the count on a refusal. new_priority is a signed byte,
// so 0xFF means -1; bit v of reserved takes voice v out of the search.
struct Case {
  const char *what;
  std::vector<Voice> voices; // voices 0.. ; the rest of the table is left as filled
  u8 count, new_priority;
  u32 reserved, expect;
};

class SoundVoiceAllocTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("voice_alloc.s"), kAllocate);
  }
  // Every voice busy with values that differ per voice, then the case's.
  void place(const Case &c) {
    for (u32 v = 0; v < SOUND_VOICES; ++v) {
      // These priorities start at 0x40, and every field differs from voice to voice, so a write to
      // the wrong record shows.
      const Voice busy{1, (u16)(0x300 + v), (u16)(0x40 + v), (u16)(0x10 + v)};
      const Voice &x = v < c.voices.size() ? c.voices[v] : busy;
      cpu.write_byte(voice_rec(v) + VOICEREC_STATUS, x.status);
      put_half(voice_rec(v) + VOICEREC_ENVELOPE_LEVEL, x.level);
      put_half(voice_rec(v) + VOICEREC_PRIORITY, x.priority);
      put_half(voice_rec(v) + VOICEREC_AGE, x.age);
      put_half(voice_rec(v) + VOICEREC_TICK_HOOK_A_REQUEST, (u16)(0x700 + v));
      put_half(voice_rec(v) + VOICEREC_TICK_HOOK_B_REQUEST, (u16)(0x800 + v));
    }
    cpu.write_byte(guest_voice_count, c.count);
    cpu.write_byte(guest_note_priority, c.new_priority);
    put_word(guest_reserved_voice_mask, c.reserved);
  }
};

// Priority 9 shows that a free voice skips the priority test: in the third row it is taken for a
// new priority of 0.
const Voice kFree{0, 0, 9, 7};

// The ageing loop runs only when the chosen voice, 0 to 255, is below the
// count, so the count it tests there is always above 0.
TEST_F(SoundVoiceAllocTest, ChoosesAgesAndStampsTheVoice) {
  // In the first row the new priority is 2, so voice 0 with priority 3 is out. Voices 1 and 2
  // share the lowest priority, 1, and level 20 beats 50, giving voice 2. It gets age 0 and
  // priority 2, while voices 0, 1 and 3 age to 6, 7 and 9.
  const Case cases[] = {
      {"lowest priority, then the lower level; level 0 busy is not free",
       {{1, 100, 3, 5}, {1, 50, 1, 6}, {1, 20, 1, 7}, {1, 0, 2, 8}}, 4, 2, 0, 2},
      {"a free voice wins over every steal", {{1, 1, 5, 1}, {1, 1, 5, 1}, {1, 1, 5, 1}, kFree}, 4, 10, 0, 3},
      {"the first free voice in order", {{1, 1, 0, 1}, kFree, kFree}, 3, 0, 0, 1},
      {"status 0 with a level competes as busy", {{0, 30, 4, 1}, {1, 20, 4, 1}}, 2, 4, 0, 1},
      {"equal priority and level: the larger age", {{1, 9, 2, 3}, {1, 9, 2, 5}, {1, 9, 2, 4}}, 3, 2, 0, 1},
      {"equal ages: the lower number", {{1, 9, 2, 4}, {1, 9, 2, 4}}, 2, 2, 0, 0},
      {"an age of 0x8000 never wins the tie", {{1, 9, 2, 3}, {1, 9, 2, 0x8000}}, 2, 2, 0, 0},
      {"once best, an age of 0x9000 is never beaten", {{1, 9, 2, 0x9000}, {1, 9, 2, 0x7FFF}}, 2, 2, 0, 0},
      {"the lower level beats a larger age", {{1, 9, 2, 50}, {1, 8, 2, 1}}, 2, 2, 0, 1},
      {"a higher level at equal priority loses whatever its age", {{1, 20, 1, 1}, {1, 50, 1, 9}}, 2, 2, 0, 0},
      {"a priority of 0xFFFF counts as -1", {{1, 5, 1, 1}, {1, 5, 0xFFFF, 1}}, 2, 2, 0, 1},
      {"the new priority itself can be stolen", {{1, 5, 3, 1}, {1, 5, 4, 9}}, 2, 3, 0, 0},
      {"new priority 0xFF: the first busy voice, then from its priority",
       {{1, 5, 6, 1}, {1, 5, 7, 1}, {1, 5, 2, 1}}, 3, 0xFF, 0, 2},
      {"reserved voices are neither chosen nor aged, even free", {kFree, {1, 5, 1, 1}, kFree}, 3, 2, 0x5, 1},
      {"a voice above the count is not scanned", {{1, 5, 3, 1}, {1, 5, 3, 2}, kFree}, 2, 3, 0, 1},
  };
  for (const Case &c : cases) {
    // Laid out once per case, yet the ages below are exact in every mode, so each mode has to
    // start from this same memory.
    place(c);
    in_all_modes([&](RunMode mode) {
      const char *m = psx_test::run_mode_name(mode);
      EXPECT_EQ(call(kAllocate), c.expect) << c.what << " " << m;
      for (u32 v = 0; v < SOUND_VOICES; ++v) {
        // The level is given as 0 because no check below reads it; age and priority repeat what
        // place wrote.
        const Voice before = v < c.voices.size() ? c.voices[v] : Voice{1, 0, (u16)(0x40 + v), (u16)(0x10 + v)};
        const bool aged = v < c.count && !(c.reserved >> v & 1u);
        // Ages wrap as 16-bit values and do not saturate: the losing voice with 0x7FFF ends at
        // 0x8000. Voices that are reserved or not below the count keep their age.
        const u32 age = v == c.expect ? 0u : (u16)(before.age + (aged ? 1 : 0));
        EXPECT_EQ(half(voice_rec(v) + VOICEREC_AGE), age) << c.what << " voice " << v << " " << m;
        const bool chosen = v == c.expect;
        // The stamp is the sign-extended priority byte, so 0xFF is stored as 0xFFFF.
        EXPECT_EQ(half(voice_rec(v) + VOICEREC_PRIORITY), chosen ? (u16)(s8)c.new_priority : before.priority)
            << c.what << " voice " << v << " " << m;
        EXPECT_EQ(half(voice_rec(v) + VOICEREC_TICK_HOOK_A_REQUEST), chosen ? 0u : 0x700u + v) << c.what << " " << m;
        EXPECT_EQ(half(voice_rec(v) + VOICEREC_TICK_HOOK_B_REQUEST), chosen ? 0u : 0x800u + v) << c.what << " " << m;
      }
    });
  }
}

TEST_F(SoundVoiceAllocTest, NoVoiceReturnsTheCountAndWritesNothing) {
  // The last row returns 0x80 and not 0xFFFFFF80, although the scan takes the count as negative
  // and never reaches the free voice 0.
  const Case cases[] = {
      {"every busy voice above the new priority", {{1, 5, 3, 1}, {1, 0, 4, 1}, {1, 7, 9, 1}}, 3, 2, 0, 3},
      {"count 0", {kFree, kFree}, 0, 2, 0, 0},
      {"every voice below the count reserved", {kFree, kFree}, 2, 50, 0x3, 2},
      {"a negative count: the count as an unsigned byte", {kFree}, 0x80, 2, 0, 0x80},
  };
  for (const Case &c : cases) {
    place(c);
    in_all_modes([&](RunMode mode) {
      // Recording starts after place, so the log holds none of the set-up's writes and must stay
      // empty for the whole call.
      record_stores();
      EXPECT_EQ(call(kAllocate), c.expect) << c.what << " " << psx_test::run_mode_name(mode);
      EXPECT_TRUE(stores().empty()) << c.what << " " << psx_test::run_mode_name(mode);
    });
  }
}

} // namespace
