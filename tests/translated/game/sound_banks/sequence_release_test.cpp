// The release of a source's voices in every run mode: which voices get
// their key-off staged, in order, and the voice left in the note's word.
#include "translated/game/sound_voices/guest_game_sound_voices.h"
#include "tests/support/guest_harness.h"

#include <vector>

namespace {

using psx_test::RunMode;

constexpr u32 kRelease = 0x80104EE4u, kKeyOff = 0x80103FECu;

class SequenceReleaseTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("sequence_release.s"), kRelease);
    stub(kKeyOff, 0);
    cpu.write_byte(guest_voice_count, 24);
    put_word(guest_reserved_voice_mask, 0);
    put_half(guest_note_voice, 0x77);
    for (u32 v = 0; v < 24; ++v) put_half(source(v), 0x40u + v);
    put_half(source(2), 0x0103);
    put_half(source(5), 0x0103);
    put_half(source(7), NOTE_SOURCE_EFFECT);
    put_half(source(9), 0xFFFF);
  }
  static u32 source(u32 v) { return guest_voice_table + VOICEREC_BYTES * v + VOICEREC_SOURCE; }
};

// The loop reads the count again right after the first read found it
// positive, and after each voice, and nothing in the loop writes it: neither
// read sees a negative count, and the first voice is always below it.
TEST_F(SequenceReleaseTest, VoicesOfTheSourceAreReleasedInOrder) {
  const struct {
    const char *what;
    u32 argument, reserved, count;
    std::vector<u32> voices;
    u32 note_voice;
  } cases[] = {
      {"a sequence's two voices", 0x0103, 0, 24, {2, 5}, 5},
      {"a reserved voice stays", 0x0103, 1u << 5, 24, {2}, 2},
      {"only the low 16 bits count", 0x10103, 0, 24, {2, 5}, 5},
      {"source -1", 0xFFFF, 0, 24, {9}, 9},
      {"the effects' source", NOTE_SOURCE_EFFECT, 0, 24, {7}, 7},
      {"voices past the count", 0x0103, 0, 5, {2}, 2},
      {"no voices", 0x0103, 0, 0, {}, 0x77},
      {"a negative count", 0x0103, 0, 0x80, {}, 0x77},
      {"a source with no voice", 0x0104, 0, 24, {}, 0x77},
  };
  for (const auto &c : cases) {
    put_word(guest_reserved_voice_mask, c.reserved);
    cpu.write_byte(guest_voice_count, (u8)c.count);
    put_half(guest_note_voice, 0x77);
    in_all_modes([&](RunMode mode) {
      call(kRelease, {c.argument});
      EXPECT_EQ(stub_calls(kKeyOff).size(), c.voices.size()) << c.what << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(half(guest_note_voice), c.note_voice) << c.what;
    });
  }
}

TEST_F(SequenceReleaseTest, EachCallSeesItsOwnVoice) {
  std::vector<u32> seen;
  stub(kKeyOff, 0, psx_test::kCallerSaved,
       [&](CPUState &, const psx_test::StubCall &) { seen.push_back(half(guest_note_voice)); });
  put_half(source(11), 0x0103);
  in_all_modes([&](RunMode mode) {
    seen.clear();
    call(kRelease, {0x0103});
    EXPECT_EQ(seen, (std::vector<u32>{2, 5, 11})) << psx_test::run_mode_name(mode);
  });
}

}  // namespace
