// The stage sounds: the helper's refusals, its halved volumes and table
// lookups on the way to the library's sound start, the voice stop, and the
// fixed sound of a record.
#include "translated/game/hud/guest_game_hud.h"
#include "translated/game/loading/guest_game_loading.h"
#include "tests/translated/game/object_logic/object_fixture.h"

namespace {

using namespace object_test;

// Runs three guest routines (the helper, the voice stop and the fixed sound) with the two library
// entry points they reach replaced by stubs. SetUp fills both lookup tables with values derived
// from the sound number, so an expected start can be computed from that number alone. The
// sound-start stub appends what it was given to starts_, and the tests compare that list and v0
// with a case table in every run mode. Because the list only grows, it has to be cleared before
// each run.
constexpr u32 kHelper = 0x800F6278u, kStop = 0x800F6368u, kFixed = 0x800F6890u;
constexpr u32 kSoundStart = 0x80101D3Cu, kVoiceStop = 0x80102524u;

// One sound start as the library saw it: a0-a3 and its three stack words.
struct Start {
  u32 bank, program;
  // Full 32-bit register values are kept, so a missing sign extension or stray upper bits make the
  // comparison fail.
  s32 tone, note, pitch, left, right;
  bool operator==(const Start &) const = default;
};

class StageSoundsTest : public ObjectFixture {
 protected:
  void SetUp() override {
    ObjectFixture::SetUp();
    load_listing(PSX_LISTING("stage_sounds.s"), kHelper);
    for (u32 n = 0; n < STAGE_SOUNDS; ++n) {
      put_byte(guest_sound_bank_map + n, n % 16);
      // Only bits 16-23 hold the expected program, 0x20 + n; the 0xA5 on top and n in the low half
      // are filler that would show up if the wrong part of the word were used.
      put_word(guest_kind_sounds + 4 * n, 0xA5000000u | ((0x20u + n) << 16) | n);
    }
    put_word(guest_time_left, 0xFFFFFFFFu);
    put_word(pr(0, PR_PLAY_STATE), 0);
    put_word(pr(1, PR_PLAY_STATE), 0);
    set_start_result(7);
    stub(kVoiceStop, 0);
  }
  void set_start_result(u32 v0) {
    stub(kSoundStart, v0, psx_test::kCallerSaved, [this](CPUState &c, const StubCall &s) {
      // The MIPS calling convention reserves 16 bytes of stack for a0-a3, so the fifth argument is
      // at sp + 16.
      const u32 sp = s.gpr[29];
      starts_.push_back({s.gpr[4], s.gpr[5], (s32)s.gpr[6], (s32)s.gpr[7], (s32)c.read_word(sp + 16),
                         (s32)c.read_word(sp + 20), (s32)c.read_word(sp + 24)});
    });
  }
  s32 helper(u32 n, u32 tone, u32 note, u32 left, u32 right) {
    starts_.clear();
    return run(kHelper, {n, tone, note, left}, {right});
  }
  static Start start_of(u32 n, s32 tone, s32 note, s32 left, s32 right) {
    return {n % 16, 0x20u + n, tone, note, 0, left, right};
  }
  std::vector<Start> starts_;
};

TEST_F(StageSoundsTest, HelperPassesHalvedVolumesAndTheTables) {
  struct Case {
    u32 n, tone, note, left, right;
    std::vector<Start> want;
  };
  const Case cases[] = {
      {25, 1, 61, 127, 127, {start_of(25, 1, 61, 63, 63)}},
      {3, 2, 62, (u32)-3, 3, {start_of(3, 2, 62, -1, 1)}},   // halved toward zero
      {0x10025, 0x1FFFF, 0xFFFF003D, 0x20080, 0xFFFF8000u, {start_of(37, -1, 61, 64, -16384)}}, // low halves
      {0, 0, 0, (u32)-127, 1, {start_of(0, 0, 0, -63, 0)}},
      {5, 2, (u32)-40, 10, 11, {start_of(5, 2, -40, 5, 5)}}, // a negative note
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(::testing::Message() << "sound " << k.n);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(helper(k.n, k.tone, k.note, k.left, k.right), 7) << mode_name(mode);
      EXPECT_EQ(starts_, k.want);
    });
  }
}

TEST_F(StageSoundsTest, HelperRefusesWithoutCallingTheLibrary) {
  struct Case {
    u32 n;
    s32 time, state0, state1;
    bool plays;
  };
  const Case cases[] = {
      {5, 0, 0, 0, false},  {5, -1, 0, 0, true},  {5, 1, 0, 0, true},   // time run out; no limit
      {5, -1, 90, 0, false}, {5, -1, 0, 90, false}, {5, -1, 89, 89, true},
      {38, -1, 0, 0, false}, {0xFFFF, -1, 0, 0, false}, {0x8000, -1, 0, 0, false}, // outside the tables
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(::testing::Message() << "sound " << k.n << " time " << k.time << " states " << k.state0 << "/"
                                      << k.state1);
    put_word(guest_time_left, (u32)k.time);
    put_word(pr(0, PR_PLAY_STATE), (u32)k.state0);
    put_word(pr(1, PR_PLAY_STATE), (u32)k.state1);
    put_shalf(guest_player_count, 1); // player 1's state counts all the same
    in_all_modes([&](RunMode mode) {
      record_loads_and_gte();
      EXPECT_EQ(helper(k.n, 1, 61, 127, 127), k.plays ? 7 : -1) << mode_name(mode);
      EXPECT_EQ(starts_.size(), k.plays ? 1u : 0u);
      // Only the out-of-range numbers go on to the load check, since a sound within the tables may
      // read them even when it is refused.
      if (mode == RunMode::interpreted || k.n < STAGE_SOUNDS) return;
      // A refused number must not be used as an index first. The windows reach as far as an
      // unchecked index could: 0xFFFF * 4 stays below 0x40000 in the word table, and 0x8000 taken
      // as signed lands 0x8000 below the byte map. Masking with 0x1FFFFFFF makes cached and
      // uncached addresses compare alike.
      for (const psx_test::Access &a : loads()) {
        const u32 p = a.address & 0x1FFFFFFFu;
        EXPECT_FALSE(p >= (guest_kind_sounds & 0x1FFFFFFFu) && p < (guest_kind_sounds & 0x1FFFFFFFu) + 0x40000u);
        EXPECT_FALSE(p >= (guest_sound_bank_map & 0x1FFFFFFFu) - 0x8000u &&
                     p < (guest_sound_bank_map & 0x1FFFFFFFu) + 0x10000u);
      }
    });
  }
}

TEST_F(StageSoundsTest, HelperHandsOnTheLibraryResult) {
  struct Case {
    u32 bank, result;
    s32 v0;
  };
  // The result is cut to its low half and sign-extended, so 0x12345 comes back as 0x2345 and
  // 0xFFFF as -1.
  const Case cases[] = {{0xFF, 0xFFFFFFFFu, -1}, {4, 0x00012345u, 0x2345}, {4, 0x0000FFFFu, -1}};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.bank);
    put_byte(guest_sound_bank_map + 9, k.bank);
    set_start_result(k.result);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(helper(9, 1, 61, 127, 127), k.v0) << mode_name(mode);
      ASSERT_EQ(starts_.size(), 1u);
      EXPECT_EQ(starts_[0].bank, k.bank); // unchecked: the library refuses 0xFF itself
    });
  }
}

TEST_F(StageSoundsTest, VoiceStopSignExtendsBothWays) {
  struct Case {
    u32 voice, result;
    u32 passed;
    s32 v0;
  };
  // The voice is narrowed on the way in (0x10005 becomes 5, 0xFFFF becomes -1) and the result on
  // the way out (0x1FFFF becomes -1).
  const Case cases[] = {{3, 0, 3, 0}, {0x10005, 0xFFFFFFFFu, 5, -1}, {0xFFFF, 0x1FFFFu, 0xFFFFFFFFu, -1}};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.voice);
    stub(kVoiceStop, k.result);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(kStop, {k.voice}), k.v0) << mode_name(mode);
      ASSERT_EQ(stub_calls(kVoiceStop).size(), 1u);
      EXPECT_EQ(arg(stub_calls(kVoiceStop)[0], 0), k.passed);
    });
  }
}

TEST_F(StageSoundsTest, FixedSoundPlaysForByte18Only) {
  struct Case {
    u32 first;
    s32 time, v0;
    bool started;
  };
  // Time 0: the helper refuses, the routine still reports its ask; only
  // the first byte counts.
  const Case cases[] = {{18, -1, 1, true}, {18, 0, 1, false}, {17, -1, 0, false}, {0x112, -1, 1, true}};
  const u32 record = 0x80004000u;
  for (const Case &k : cases) {
    SCOPED_TRACE(k.first);
    // Bit 8 of the case value moves to bit 16, so 0x112 stores 0xCCCDCC12: byte 0 is still 18
    // while the upper half differs.
    put_word(record, 0xCCCCCC00u | (k.first & 0xFFu) | (k.first & 0x100u) << 8);
    put_word(guest_time_left, (u32)k.time);
    in_all_modes([&](RunMode mode) {
      starts_.clear();
      // The start stub answers 7, so a v0 of 1 shows that the routine does not pass the helper's
      // result through.
      EXPECT_EQ(run(kFixed, {record}), k.v0) << mode_name(mode);
      EXPECT_EQ(starts_, k.started ? std::vector<Start>{start_of(7, 1, 61, 63, 63)} : std::vector<Start>{});
    });
  }
}

} // namespace
