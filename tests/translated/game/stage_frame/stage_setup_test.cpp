// The stage set-up of the player records: the clear, the game state and
// its bounds from the tables, the kind, pair and extra words, and the entry
// words handed to the per-player routine.
#include "translated/game/frame_loop/guest_game_frame_loop.h"
#include "translated/game/object_logic/guest_game_object_logic.h"
#include "translated/game/player_motion/guest_game_player_motion.h"
#include "translated/game/stage_frame/guest_game_stage_frame.h"
#include "tests/translated/game/stage_frame/stage_fixture.h"
#include "tests/support/test_env.h"

namespace {

using namespace stage_test;

constexpr u32 kSetup = 0x800E6FC4u, kFill = 0x801282ACu, kEntries = 0x800F5210u;

// The defaults make the plain case, and a test changes just the words it is about. The index
// counts from 1, so index 1 picks the table's first state, 3.
struct Words {
  u32 index = 1;
  s32 kind0 = 5, kind1 = 6, pair0 = 4, pair1 = 6, extra0 = 0, extra1 = 0, entry0 = 3, entry1 = 4, mode = 0;
};

class StageSetupTest : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    load_listing(PSX_LISTING("stage_setup.s"), kSetup);
    fill_records();
    // The stub does the fill as well as logging it (a0 start, a1 byte, a2 count), because the
    // position check expects zero in a field the set-up leaves to the fill.
    logged(kFill, 0, [](CPUState &c, const StubCall &s) {
      for (u32 k = 0; k < s.gpr[6]; ++k) c.write_byte(s.gpr[4] + k, (u8)s.gpr[5]);
    });
    // a2 points at a two-word block, copied here during the call so that the check does not depend
    // on what that memory holds after the run.
    logged(kEntries, 1, [this](CPUState &c, const StubCall &s) {
      blocks_.push_back({c.read_word(s.gpr[6]), c.read_word(s.gpr[6] + 4)});
    });
    // Game states by index: 3, 12, then 0xFFFE, which reads before the bounds.
    const u16 states[] = {3, 12, 0xFFFE};
    for (u32 k = 0; k < 3; ++k) put_half(guest_game_state_table + 2 * k, states[k]);
    // Rows differ by 100 and the four halves within a row by 10, so no two bounds are equal and a
    // wrong row or column shows. State 3, half 2 holds -4000 + 300 + 20 = -3680.
    for (s32 s = -2; s < 14; ++s)
      for (u32 h = 0; h < 4; ++h) put_shalf(bound(s, h), -4000 + 100 * s + 10 * (s32)h);
  }
  // A negative state wraps in the unsigned product and lands before the table: state -2 gives two
  // rows below its base.
  static u32 bound(s32 state, u32 h) { return guest_position_bounds + POSITION_BOUNDS_BYTES * (u32)state + 2 * h; }
  // Every word is written for each case, so nothing carries over from the case before. Record 1's
  // kind goes in through guest_play_index.
  void put_words(const Words &w) {
    put_word(guest_game_state_index, w.index);
    put_word(guest_setup_kind_0, (u32)w.kind0);
    put_word(guest_play_index, (u32)w.kind1);
    put_word(guest_setup_pair_0, (u32)w.pair0);
    put_word(guest_setup_pair_1, (u32)w.pair1);
    put_word(guest_setup_extra_0, (u32)w.extra0);
    put_word(guest_setup_extra_1, (u32)w.extra1);
    put_word(guest_setup_entry_0, (u32)w.entry0);
    put_word(guest_setup_entry_1, (u32)w.entry1);
    put_word(guest_variant_mode, (u32)w.mode);
  }
  std::vector<std::array<u32, 2>> blocks_;
};

TEST_F(StageSetupTest, GameStateAndBoundsComeFromTheTables) {
  struct Case {
    u32 index;
    s32 state;
  };
  const Case cases[] = {{1, 3}, {2, 12}, {3, -2}};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.index);
    Words w;
    w.index = k.index;
    put_words(w);
    in_all_modes([&](RunMode mode) {
      blocks_.clear();
      run(kSetup);
      EXPECT_EQ(shalf(guest_game_state), k.state) << mode_name(mode);
      // The bounds are halves in the table but sign-extended words in the area globals.
      EXPECT_EQ(sword(guest_area_x_min), shalf(bound(k.state, 0)));
      EXPECT_EQ(sword(guest_area_x_max), shalf(bound(k.state, 1)));
      EXPECT_EQ(sword(guest_area_z_min), shalf(bound(k.state, 2)));
      EXPECT_EQ(sword(guest_area_z_max), shalf(bound(k.state, 3)));
      EXPECT_EQ(shalf(guest_player_count), 2);
      ASSERT_EQ(called(), (std::vector<u32>{kFill, kEntries, kEntries}));
      // One fill covers both records. a3 is compared with itself, so its value is left open.
      EXPECT_EQ(calls_[0].a, (std::array<u32, 4>{guest_players, 0, 2 * PLAYER_BYTES, calls_[0].a[3]}));
      // The records start from zero but for what the set-up writes.
      for (u32 p = 0; p < 2; ++p) EXPECT_EQ(word(pr(p, PR_POSITION)), 0u);
    });
  }
}

TEST_F(StageSetupTest, EachRecordTakesItsWords) {
  struct Case {
    const char *what;
    Words w;
    // A pair word splits into its half, rounded toward zero, and its low bit: -3 gives -1 and 1.
    // Record 1 adds 4 to the low bit, or 2 when the kinds match in mode 0, so 7 gives 5 or 3. In
    // state 12 record 1's kind becomes 0 before that comparison, and its entry becomes 29.
    s32 kind1, pair0, low0, pair1, low1, extra0, extra1;
    u32 entry1; // the second block's first word
  };
  auto with = [](auto set) {
    Words w;
    set(w);
    return w;
  };
  const Case cases[] = {
      {"plain", Words{}, 6, 2, 0, 3, 4, 0, 0, 4},
      {"odd and negative pairs", with([](Words &w) { w.pair0 = -3; w.pair1 = 7; }), 6, -1, 1, 3, 5, 0, 0, 4},
      {"same kind, mode 0", with([](Words &w) { w.kind1 = 5; w.pair1 = 7; }), 5, 2, 0, 3, 3, 0, 0, 4},
      {"same kind, mode 1", with([](Words &w) { w.kind1 = 5; w.mode = 1; }), 5, 2, 0, 3, 4, 0, 0, 4},
      {"extras raised to -1", with([](Words &w) { w.extra0 = -7; w.extra1 = -1; }), 6, 2, 0, 3, 4, -1, -1, 4},
      {"extras kept", with([](Words &w) { w.extra0 = -1; w.extra1 = 0x7FFFFFFF; }), 6, 2, 0, 3, 4, -1, 0x7FFFFFFF, 4},
      {"record 1's negative pair and extra", with([](Words &w) { w.pair1 = -5; w.extra0 = 5; w.extra1 = -8; }), 6, 2,
       0, -2, 5, 5, -1, 4},
      {"state 12", with([](Words &w) { w.index = 2; w.entry1 = -5; }), 0, 2, 0, 3, 4, 0, 0, 29},
      {"state 12, kind 0: the same kind", with([](Words &w) { w.index = 2; w.kind0 = 0; w.pair1 = 1; }), 0, 2, 0, 0, 3,
       0, 0, 29},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    put_words(k.w);
    in_all_modes([&](RunMode mode) {
      blocks_.clear();
      run(kSetup);
      EXPECT_EQ(sword(pr(0, PR_TYPE)), k.w.kind0) << mode_name(mode);
      EXPECT_EQ(sword(pr(1, PR_TYPE)), k.kind1);
      EXPECT_EQ(sword(pr(0, PR_VARIANT)), k.pair0);
      EXPECT_EQ(sword(pr(0, PR_VARIANT_CHOICE)), k.low0);
      EXPECT_EQ(sword(pr(1, PR_VARIANT)), k.pair1);
      EXPECT_EQ(sword(pr(1, PR_VARIANT_CHOICE)), k.low1);
      EXPECT_EQ(sword(pr(0, PR_PARAM_ROW)), k.extra0);
      EXPECT_EQ(sword(pr(1, PR_PARAM_ROW)), k.extra1);
      ASSERT_EQ(calls_.size(), 3u);
      const Call &a = calls_[1], &b = calls_[2];
      EXPECT_EQ(a.a[0], 0u);
      EXPECT_EQ(a.a[1], k.w.entry0 >= 0 ? 1u : 0u);
      EXPECT_EQ(b.a[0], 1u);
      EXPECT_EQ(b.a[1], (s32)k.entry1 >= 0 ? 1u : 0u);
      // The two blocks lie side by side, each an entry word followed by 0.
      EXPECT_EQ(b.a[2], a.a[2] + 8);
      EXPECT_EQ(blocks_, (std::vector<std::array<u32, 2>>{{(u32)k.w.entry0, 0}, {k.entry1, 0}}));
      // The 29 that replaces the entry in state 12 is also written back to the global.
      EXPECT_EQ(sword(guest_setup_entry_1), (s32)k.entry1);
    });
  }
}

TEST_F(StageSetupTest, EntryWordsReachTheRecords) {
  // The real per-player routine runs here. Its listing starts 0x84 bytes below kEntries, so it is
  // loaded at that lower address.
  unstub(kEntries);
  load_listing(psx_test::source_dir(__FILE__) / "../object_logic/entry_list.s", 0x800F518Cu);
  struct Case {
    u32 index;
    s32 entry0, entry1;
    s32 count0, value0, count1, value1;
  };
  // An entry is kept as a half, so 0x12345 becomes 0x2345. A negative entry leaves the count at 0,
  // while 0 is a real entry and counts. In the last case state 12 turns -9 into 29, which is then
  // counted.
  const Case cases[] = {{1, 0x12345, 4, 1, 0x2345, 1, 4}, {1, -1, 0, 0, 0, 1, 0}, {2, 7, -9, 1, 7, 1, 29}};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.entry0);
    Words w;
    w.index = k.index;
    w.entry0 = k.entry0;
    w.entry1 = k.entry1;
    put_words(w);
    in_all_modes([&](RunMode mode) {
      run(kSetup);
      EXPECT_EQ(shalf(pr(0, PR_ENTRY_COUNT)), k.count0) << mode_name(mode);
      EXPECT_EQ(shalf(pr(0, PR_SOURCE_LIST)), k.value0);
      EXPECT_EQ(shalf(pr(1, PR_ENTRY_COUNT)), k.count1);
      EXPECT_EQ(shalf(pr(1, PR_SOURCE_LIST)), k.value1);
    });
  }
}

} // namespace
