// The active-entry pass (the tick routine while the count runs, the entry's
// routine through the table, its low 16 bits kept and a negative one ending
// the entry) and the entry marks the loading screens read.
#include "tests/translated/game/object_logic/object_fixture.h"

namespace {

using namespace object_test;

constexpr u32 kPass = 0x800F5500u, kMarks = 0x800F55F4u;
constexpr u32 kRoutines = 0x801E0000u; // entry v's routine: kRoutines + 0x100 * v
constexpr s32 kBound = 10;

class ActiveEntriesTest : public ObjectFixture {
 protected:
  void SetUp() override {
    ObjectFixture::SetUp();
    load_listing(PSX_LISTING("active_entries.s"), kPass);
    for (u32 v = 0; v < 38; ++v) put_word(guest_entry_routines + 4 * v, kRoutines + 0x100u * v);
    put_word(guest_entry_routine_bound, (u32)kBound);
    stub(guest_loaded_entry_tick, 0x777);
  }
};

TEST_F(ActiveEntriesTest, PassCallsTheTickAndTheEntryRoutine) {
  struct Case {
    s32 state, ticks, entry;
    u32 result;
    bool tick_called, entry_called;
    s32 stored, active_after; // stored: the result half-word afterwards
  };
  const s32 old = 0x4444;
  const Case cases[] = {
      {8, 1, 3, 0, false, false, old, 3},          // state 8 and up: nothing
      {7, 1, 0, 0, true, false, old, 0},           // ticks only
      {7, -1, 0, 0, true, false, old, 0},          // any count but 0 ticks
      {-1, 0, 3, 0x12345, false, true, 0x2345, 3}, // low 16 bits kept
      {0, 2, 3, 0x18000, true, true, -0x8000, 0},  // negative as an s16: ended
      {0, 0, kBound, 0, false, false, old, kBound}, // at the bound: no call
      {0, 0, kBound - 1, 0xFFFF, false, true, -1, 0},
      {0, 0, -2, 0, false, false, old, -2},        // negative: no call, no table word
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(::testing::Message() << "state " << k.state << " ticks " << k.ticks << " entry " << k.entry);
    put_word(pr(0, PR_TYPE), 8); // player 0 stays out
    put_shalf(pr(0, PR_ACTIVE_ENTRY), 2);
    put_word(pr(1, PR_TYPE), (u32)k.state);
    put_shalf(pr(1, PR_RESET_CLEARED), k.ticks);
    put_shalf(pr(1, PR_ACTIVE_ENTRY), k.entry);
    put_shalf(pr(1, PR_SOURCE_EXTRA), old);
    const u32 routine = kRoutines + 0x100u * (u32)(k.entry & 0xFF);
    stub(routine, k.result);
    in_all_modes([&](RunMode mode) {
      record_loads_and_gte();
      call(kPass);
      ASSERT_EQ(stub_calls(guest_loaded_entry_tick).size(), k.tick_called ? 1u : 0u) << mode_name(mode);
      if (k.tick_called) {
        EXPECT_EQ(arg(stub_calls(guest_loaded_entry_tick)[0], 0), guest_player(1));
      }
      ASSERT_EQ(stub_calls(routine).size(), k.entry_called ? 1u : 0u);
      if (k.entry_called) {
        EXPECT_EQ(arg(stub_calls(routine)[0], 0), 1u);
      }
      EXPECT_EQ(shalf(pr(1, PR_SOURCE_EXTRA)), k.stored);
      EXPECT_EQ(shalf(pr(1, PR_ACTIVE_ENTRY)), k.active_after);
      EXPECT_EQ(shalf(pr(0, PR_ACTIVE_ENTRY)), 2);
      if (mode == RunMode::interpreted || k.entry >= 0) return;
      for (const psx_test::Access &a : loads()) {
        const u32 p = a.address & 0x1FFFFFFFu, table = guest_entry_routines & 0x1FFFFFFFu;
        EXPECT_FALSE(p < table && p >= table - 0x100u) << std::hex << p;
      }
    });
    unstub(routine);
  }
}

TEST_F(ActiveEntriesTest, PassTakesEveryCountedPlayer) {
  for (s32 players : {-1, 0, 1, 2}) {
    SCOPED_TRACE(players);
    put_shalf(guest_player_count, players);
    for (u32 p = 0; p < 2; ++p) {
      put_word(pr(p, PR_TYPE), 0);
      put_shalf(pr(p, PR_RESET_CLEARED), 1);
      put_shalf(pr(p, PR_ACTIVE_ENTRY), 4 + (s32)p);
    }
    stub(kRoutines + 0x400u, 1);
    stub(kRoutines + 0x500u, 2);
    in_all_modes([&](RunMode mode) {
      call(kPass);
      std::vector<u32> ticked;
      for (const StubCall &c : stub_calls(guest_loaded_entry_tick)) ticked.push_back(arg(c, 0));
      std::vector<u32> want;
      for (s32 p = 0; p < players; ++p) want.push_back(guest_player(p));
      EXPECT_EQ(ticked, want) << mode_name(mode);
      EXPECT_EQ(stub_calls(kRoutines + 0x400u).size(), players > 0 ? 1u : 0u);
      EXPECT_EQ(stub_calls(kRoutines + 0x500u).size(), players > 1 ? 1u : 0u);
    });
  }
}

TEST_F(ActiveEntriesTest, TheCountIsReadAgainAfterEachPlayer) {
  // Player 0's tick leaves a negative count: player 1 is not taken.
  for (u32 p = 0; p < 2; ++p) {
    put_word(pr(p, PR_TYPE), 0);
    put_shalf(pr(p, PR_RESET_CLEARED), 1);
    put_shalf(pr(p, PR_ACTIVE_ENTRY), 0);
  }
  stub(guest_loaded_entry_tick, 0, psx_test::kCallerSaved,
       [](CPUState &c, const StubCall &) { c.write_half(guest_player_count, 0xFFFFu); });
  in_all_modes([&](RunMode mode) {
    call(kPass);
    ASSERT_EQ(stub_calls(guest_loaded_entry_tick).size(), 1u) << mode_name(mode);
    EXPECT_EQ(arg(stub_calls(guest_loaded_entry_tick)[0], 0), guest_player(0));
  });
}

// The marks' player loop stores only bytes of 1: a count above 0 read
// again stays above 0.
TEST_F(ActiveEntriesTest, MarksClearTheArrayAndFlagListedEntries) {
  struct Case {
    s32 length, count0, value0, count1, value1;
    std::vector<u32> flagged;
    s32 players = 2;
  };
  const Case cases[] = {
      {0, 1, 3, 1, 4, {}},           // nothing written at all
      {-1, 1, 3, 1, 4, {}},          // a negative length is no length
      {38, 1, 3, 1, 4, {}, 0},       // no players: cleared, nothing flagged
      {38, 1, 3, 1, 4, {}, -1},      // a negative count is none
      {38, 1, 3, 1, 37, {3, 37}},
      {38, 0, 3, 1, 38, {}},         // an empty list; 38 and up
      {38, 1, 0, -1, 5, {0, 5}},     // value 0 flags entry 0
      {4, 1, 3, 1, 4, {3}},          // not below the length
      {38, 1, -1, 1, -200, {}},      // negative values stay outside the array
  };
  const u32 flags = 0x80002000u;
  for (const Case &k : cases) {
    SCOPED_TRACE(::testing::Message() << "length " << k.length << " values " << k.value0 << "/" << k.value1);
    for (u32 i = 0; i < 0x200; i += 4) put_word(flags - 0x100 + i, 0xEEEEEEEEu);
    put_shalf(pr(0, PR_ENTRY_COUNT), k.count0);
    put_shalf(pr(0, PR_SOURCE_LIST), k.value0);
    put_shalf(pr(1, PR_ENTRY_COUNT), k.count1);
    put_shalf(pr(1, PR_SOURCE_LIST), k.value1);
    put_shalf(guest_player_count, k.players);
    in_all_modes([&](RunMode mode) {
      call(kMarks, {flags, (u32)k.length});
      for (s32 i = -0x100; i < 0x100; ++i) {
        u32 want = 0xEE;
        if (i >= 0 && i < k.length) want = 0;
        for (u32 f : k.flagged)
          if ((s32)f == i) want = 1;
        EXPECT_EQ(byte(flags + (u32)i), want) << mode_name(mode) << " byte " << i;
      }
    });
  }
}

} // namespace
