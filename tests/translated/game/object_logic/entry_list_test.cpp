// The players' entry lists: the setter's checks and clamp, the initialiser's
// row byte, the cursor step's wrap, the start's refusals and writes, the
// clear and the counter step.
#include "tests/translated/game/object_logic/object_fixture.h"

namespace {

using namespace object_test;

constexpr u32 kInit = 0x800F518Cu, kSet = 0x800F5210u, kStep = 0x800F52B0u, kStart = 0x800F5330u,
              kClear = 0x800F546Cu, kCounter = 0x800F54B0u;

class EntryListTest : public ObjectFixture {
 protected:
  void SetUp() override {
    ObjectFixture::SetUp();
    load_listing(PSX_LISTING("entry_list.s"), kInit);
  }
};

TEST_F(EntryListTest, SetterChecksTheIndexAndClampsTheCount) {
  struct Case {
    s32 player, count;
    s32 v0, stored_count, slot; // slot -1: the record unchanged
  };
  const Case cases[] = {
      {-1, 1, 0, 0, -1}, {2, 1, 0, 0, -1},     // no such player
      {1, 5, 1, 1, 0x2345}, {0, 1, 1, 1, 0x2345}, // the first word's low half
      {0, 0, 1, 0, 0}, {1, -3, 1, -3, 0},       // a negative request is kept
  };
  const u32 words = 0x80001000u;
  put_word(words, 0xABCD2345u);
  put_word(words + 4, 0x00007777u);
  for (const Case &k : cases) {
    SCOPED_TRACE(::testing::Message() << "player " << k.player << " count " << k.count);
    in_all_modes([&](RunMode mode) {
      const std::vector<u8> before0 = record_bytes(0), before1 = record_bytes(1);
      EXPECT_EQ(run(kSet, {(u32)k.player, (u32)k.count, words}), k.v0) << mode_name(mode);
      if (k.slot < 0) {
        EXPECT_EQ(record_bytes(0), before0);
        EXPECT_EQ(record_bytes(1), before1);
        return;
      }
      EXPECT_EQ(shalf(pr(k.player, PR_ENTRY_COUNT)), k.stored_count);
      EXPECT_EQ(shalf(pr(k.player, PR_SOURCE_LIST)), (s16)k.slot);
      EXPECT_EQ(record_bytes(1 - k.player), k.player ? before0 : before1);
    });
  }
  // A negative player count has no player 0 either.
  put_shalf(guest_player_count, -1);
  in_all_modes([&](RunMode mode) {
    const std::vector<u8> before0 = record_bytes(0);
    EXPECT_EQ(run(kSet, {0, 1, words}), 0) << mode_name(mode);
    EXPECT_EQ(record_bytes(0), before0);
  });
}

// The setter's slot loop makes one pass, and the initialiser's and the
// clear's loops store only record fields: the count they read again is the
// one above 0 that let them in.

TEST_F(EntryListTest, InitialiserClearsAndTakesTheRowByte) {
  struct Case {
    s32 players, count0, slot0, count1, slot1;
    s32 value0, value1; // -1: player untouched
  };
  const Case cases[] = {
      {2, 1, 5, 0, 7, (s32)row_value(5), 0}, // an empty list gives 0 whatever its slot
      {2, 1, 0, -2, 9, (s32)row_value(0), (s32)row_value(9)},
      {1, 1, 12, 1, 3, (s32)row_value(12), -1},
      {0, 1, 4, 1, 3, -1, -1},  // slots the row before did not take, so a pass shows
      {-1, 1, 7, 1, 3, -1, -1},
      {2, 1, -3, 0, 7, 0x3D, 0}, // slot -3: the row 12 bytes before the table
  };
  put_word(guest_entry_table - 12, 0x0000803Du);
  for (const Case &k : cases) {
    SCOPED_TRACE(::testing::Message() << "players " << k.players << " lists " << k.count0 << "/" << k.count1);
    put_shalf(guest_player_count, k.players);
    put_shalf(pr(0, PR_ENTRY_COUNT), k.count0);
    put_shalf(pr(0, PR_SOURCE_LIST), k.slot0);
    put_shalf(pr(1, PR_ENTRY_COUNT), k.count1);
    put_shalf(pr(1, PR_SOURCE_LIST), k.slot1);
    in_all_modes([&](RunMode mode) {
      const std::vector<u8> before1 = record_bytes(1), before0 = record_bytes(0);
      call(kInit);
      const s32 values[2] = {k.value0, k.value1};
      for (u32 p = 0; p < 2; ++p) {
        if (values[p] < 0) {
          EXPECT_EQ(record_bytes(p), p ? before1 : before0) << mode_name(mode);
          continue;
        }
        EXPECT_EQ(shalf(pr(p, PR_ENTRY_VALUE)), values[p]) << mode_name(mode) << " player " << p;
        for (u32 f : {PR_SOURCE_INDEX, PR_ACTIVE_ENTRY, PR_SOURCE_EXTRA}) EXPECT_EQ(shalf(pr(p, f)), 0) << f;
      }
    });
  }
}

TEST_F(EntryListTest, CursorStepWrapsAtTheCount) {
  struct Case {
    s32 count, cursor, v0, cursor_after;
  };
  const Case cases[] = {
      {0, 3, 0, 3},      // empty: the cursor stays
      {1, 0, 0x1234, 0}, // one entry: back to 0, its value
      {1, 5, 0x1234, 0}, // 6 is not below the count
      {8, 5, 0x0777, 6}, // a longer count keeps 6 and reads that slot
      {-2, 5, 0x1234, 0}, // 6 is not below -2
      {-1, -3, -1, -2},   // -2 is below -1: the slot 2 x -2 bytes off is the count itself
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(::testing::Message() << "count " << k.count << " cursor " << k.cursor);
    put_shalf(pr(1, PR_ENTRY_COUNT), k.count);
    put_shalf(pr(1, PR_SOURCE_INDEX), k.cursor);
    put_shalf(pr(1, PR_SOURCE_LIST), 0x1234);
    put_shalf(pr(1, PR_SOURCE_LIST + 12), 0x0777);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(kStep, {1}), k.v0) << mode_name(mode);
      EXPECT_EQ(shalf(pr(1, PR_SOURCE_INDEX)), k.cursor_after);
    });
  }
}

TEST_F(EntryListTest, StartRefusesOrWritesTheEntry) {
  struct Case {
    s32 value, active, other;
    s32 v0; // -1: refused, nothing written
  };
  const Case cases[] = {
      {0, 0, 1, -1},  {38, 0, 1, -1}, {-1, 0, 1, -1}, // outside 1-37
      {37, 0, 0, (s32)row_result(37)}, {1, 0, 1, (s32)row_result(1)},
      {5, 3, 1, -1},  {5, 0, -1, -1},                  // active entry; no other player
      {5, -1, 1, -1},                                   // any active entry but 0
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(::testing::Message() << "value " << k.value << " active " << k.active << " other " << k.other);
    put_shalf(pr(0, PR_SOURCE_INDEX), 0);
    put_shalf(pr(0, PR_SOURCE_LIST), k.value);
    put_shalf(pr(0, PR_ACTIVE_ENTRY), k.active);
    put_shalf(pr(0, PR_PARAM_TARGET), k.other);
    in_all_modes([&](RunMode mode) {
      const std::vector<u8> before = record_bytes(0);
      EXPECT_EQ(run(kStart, {0}), k.v0) << mode_name(mode);
      if (k.v0 < 0) {
        EXPECT_EQ(record_bytes(0), before);
        return;
      }
      EXPECT_EQ(shalf(pr(0, PR_ACTIVE_ENTRY)), k.value);
      for (u32 f : {PR_SOURCE_EXTRA, PR_ENTRY_CLEARED}) EXPECT_EQ(shalf(pr(0, f)), 0);
      for (u32 f : {PR_ENTRY_MARK_A, PR_ENTRY_MARK_B}) EXPECT_EQ(shalf(pr(0, f)), -1);
    });
  }
}

TEST_F(EntryListTest, StartWithANegativeCursorTakesTheSlotItPointsAt) {
  // Cursor -2: the entry is the half-word 4 bytes before the list, the count.
  put_shalf(pr(0, PR_SOURCE_INDEX), -2);
  put_shalf(pr(0, PR_ENTRY_COUNT), 7);
  put_shalf(pr(0, PR_SOURCE_LIST), 3);
  put_shalf(pr(0, PR_ACTIVE_ENTRY), 0);
  put_shalf(pr(0, PR_PARAM_TARGET), 1);
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(run(kStart, {0}), (s32)row_result(7)) << mode_name(mode);
    EXPECT_EQ(shalf(pr(0, PR_ACTIVE_ENTRY)), 7);
  });
}

TEST_F(EntryListTest, ClearTakesEachCountedPlayer) {
  for (s32 players : {-1, 0, 1, 2}) {
    SCOPED_TRACE(players);
    put_shalf(guest_player_count, players);
    for (u32 p = 0; p < 2; ++p) {
      put_shalf(pr(p, PR_ACTIVE_ENTRY), 7 + (s32)p);
      put_shalf(pr(p, PR_SOURCE_EXTRA), 0x55 + (s32)p);
    }
    in_all_modes([&](RunMode mode) {
      call(kClear);
      for (s32 p = 0; p < 2; ++p) {
        EXPECT_EQ(shalf(pr(p, PR_ACTIVE_ENTRY)), p < players ? 0 : 7 + p) << mode_name(mode);
        EXPECT_EQ(shalf(pr(p, PR_SOURCE_EXTRA)), p < players ? 0 : 0x55 + p);
      }
    });
  }
}

TEST_F(EntryListTest, CounterStepLowersANonZeroCounter) {
  struct Case {
    s32 counter, v0, after;
    bool clears;
  };
  const Case cases[] = {{1, 1, 0, true}, {0, 0, 0, false}, {-1, 1, -2, true}, {300, 1, 299, true}};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.counter);
    put_shalf(pr(1, PR_WAIT_60), k.counter);
    put_shalf(pr(1, PR_GRIP), 0x66);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(kCounter, {1}), k.v0) << mode_name(mode);
      EXPECT_EQ(shalf(pr(1, PR_WAIT_60)), k.after);
      EXPECT_EQ(shalf(pr(1, PR_GRIP)), k.clears ? 0 : 0x66);
    });
  }
}

} // namespace
