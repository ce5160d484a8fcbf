// The start of play: each active player at its start point, the ground
// height only on the grid, the heading, the cleared fields and table slots,
// the per-player reset, and the words and loaded calls after the loop.
#include "translated/game/frame_loop/guest_game_frame_loop.h"
#include "translated/game/hud/guest_game_hud.h"
#include "translated/game/stage_frame/guest_game_stage_frame.h"
#include "tests/translated/game/stage_frame/stage_fixture.h"

namespace {

using namespace stage_test;

constexpr u32 kStart = 0x800E5E34u, kGround = 0x800F0FC0u, kReset = 0x800F3F98u;
constexpr u32 kLoadedFirst = 0x801E4430u, kLoadedSecond = 0x801B4BE8u;

// Record offsets that must read zero after the start, split by width because the checks read words
// and halves separately.
const u32 kClearedWords[] = {0x008, 0x00C, 0x010, 0x468, 0x46C, 0x470, 0x5F8};
const u32 kClearedHalves[] = {0x42E, 0x430, 0x432, 0x434, 0x436, 0x438, 0x4AA, 0x4C8, 0x4D0, 0x4D6,
                              0x4D8, 0x502, 0x508, 0x50C, 0x55C, 0x562, 0x568, 0x56A, 0x56E, 0x584,
                              0x586, 0x5E8, 0x5EE, 0x5F4, 0x5F6, 0x782, 0x784, 0x8AA};

class StartOfPlayTest : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    load_listing(PSX_LISTING("start_of_play.s"), kStart);
    fill_records();
    put_shalf(guest_player_count, 2);
    // The ground: height 700 + player, off the grid for the points listed.
    logged(kGround, 0, [this](CPUState &c, const StubCall &s) {
      // a0 points at the position inside a record, and the integer division drops that field
      // offset to leave the player's index.
      const u32 p = (s.gpr[4] - guest_players) / PLAYER_BYTES;
      c.write_word(s.gpr[6], off_grid_[p] ? 1 : 0);
      // Off the grid the stub returns 0 with the flag set at a2, so code that stored the height
      // without testing the flag would replace the kept value with 0.
      c.gpr[2] = off_grid_[p] ? 0 : 700 + p;
    });
    logged(kReset);
    logged(kLoadedFirst);
    logged(kLoadedSecond);
    for (u32 p = 0; p < 2; ++p) {
      // The signs and sizes are chosen to show the widening from half to word: -30000 must arrive
      // as a negative word. Each player has its own values, so mixed-up records show too.
      put_shalf(pr(p, PR_START_POINT + 0), -100 - (s32)p);
      put_shalf(pr(p, PR_START_POINT + 2), p ? -201 : 200);
      put_shalf(pr(p, PR_START_POINT + 4), -30000 + (s32)p);
      put_half(pr(p, 0x618), (u16)(0x8001 + p));
    }
    // Nonzero marks go in first, so that a written 0 or 1 can be told from a word the routine
    // never touched.
    for (u32 a : {guest_start_marks, guest_start_marks + 4, guest_special_out_a, guest_special_out_b,
                  guest_update_skip_flag})
      put_word(a, 0x77u);
    for (u32 p = 0; p < 2; ++p) {
      put_half(guest_pending_icons(p), 0x55);
      put_half(guest_arrival_state(p), 0x55);
      put_word(guest_countdown_run(p), 0x55);
    }
    put_half(guest_start_flag_half, 0x55);
  }
  // These effects do not depend on the player count, so the tests with and without players share
  // this check.
  void expect_after_loop() {
    const s32 pairs[] = {-512, 512, -1536, 1536};
    for (u32 k = 0; k < 4; ++k) EXPECT_EQ(sword(guest_range_pairs + 4 * k), pairs[k]);
    EXPECT_EQ(word(guest_update_skip_flag), 0u);
    EXPECT_EQ(half(guest_start_flag_half), 0u);
    const std::vector<u32> tail = {kLoadedFirst, kLoadedSecond};
    const std::vector<u32> got = called();
    // Stops here if fewer than two calls were logged, since end() - 2 would otherwise lie before
    // the beginning.
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(std::vector<u32>(got.end() - 2, got.end()), tail);
  }
  // The ground stub reads this at the time of the call, so a test can change it after SetUp.
  bool off_grid_[2] = {false, false};
};

TEST_F(StartOfPlayTest, PlayersStandAtTheirStartPoints) {
  struct Case {
    bool off0, off1;
  };
  const Case cases[] = {{false, false}, {false, true}, {true, false}};
  for (const Case &k : cases) {
    SCOPED_TRACE(::testing::Message() << "off grid " << k.off0 << "/" << k.off1);
    off_grid_[0] = k.off0;
    off_grid_[1] = k.off1;
    in_all_modes([&](RunMode mode) {
      // The body's height is noted before each run, because off the grid that same word must still
      // be there afterwards.
      const u32 kept0 = word(pr(0, PR_BODY_T(1))), kept1 = word(pr(1, PR_BODY_T(1)));
      run(kStart);
      // Each player is finished before the next begins, the ground query first and then the reset.
      // The two loaded calls come once, after the loop.
      EXPECT_EQ(called(), (std::vector<u32>{kGround, kReset, kGround, kReset, kLoadedFirst, kLoadedSecond}))
          << mode_name(mode);
      for (u32 p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        const s32 x = -100 - (s32)p, y = p ? -201 : 200, z = -30000 + (s32)p;
        EXPECT_EQ(sword(pr(p, PR_POSITION)), x);
        EXPECT_EQ(sword(pr(p, PR_POSITION + 4)), y);
        EXPECT_EQ(sword(pr(p, PR_POSITION + 8)), z);
        EXPECT_EQ(sword(pr(p, PR_BODY_T(0))), x);
        EXPECT_EQ(sword(pr(p, PR_BODY_T(2))), z);
        const bool off = p ? k.off1 : k.off0;
        EXPECT_EQ(word(pr(p, PR_BODY_T(1))), off ? (p ? kept1 : kept0) : 700 + p);
        EXPECT_EQ(half(pr(p, PR_HEADING)), p ? 0u : 0x800u);
        EXPECT_EQ(half(pr(p, 0x4AE)), 0xFFFFu);
        EXPECT_EQ(half(pr(p, 0x594)), 0x8001u + p);
        for (u32 f : kClearedWords) EXPECT_EQ(word(pr(p, f)), 0u) << f;
        for (u32 f : kClearedHalves) EXPECT_EQ(half(pr(p, f)), 0u) << f;
        EXPECT_EQ(half(guest_pending_icons(p)), 0u);
        EXPECT_EQ(half(guest_arrival_state(p)), 0u);
        EXPECT_EQ(word(guest_countdown_run(p)), 0u);
        // With two calls per player, player p's ground query is entry 2p and its reset 2p + 1:
        // entries 2 and 3 for player 1.
        const Call &g = calls_[2 * p];
        EXPECT_EQ(g.a[0], pr(p, PR_POSITION));
        // Both output areas are in the routine's own frame, above the 16 bytes the calling
        // convention reserves for register arguments.
        EXPECT_EQ(g.a[1], g.sp + 16);
        EXPECT_EQ(g.a[2], g.sp + 32);
        EXPECT_EQ(calls_[2 * p + 1].a[0], p);
      }
      EXPECT_EQ(word(guest_start_marks), 1u);
      EXPECT_EQ(word(guest_start_marks + 4), 1u);
      EXPECT_EQ(word(guest_special_out_a), 0u);
      EXPECT_EQ(word(guest_special_out_b), 0u);
      expect_after_loop();
    });
  }
}

TEST_F(StartOfPlayTest, NoPlayersTouchesNoRecord) {
  // The count is a signed half tested before the first pass: -1 has to skip the loop just as 0
  // does, not act as 65535.
  for (s16 count : {0, -1}) {
    SCOPED_TRACE(count);
    put_shalf(guest_player_count, count);
    in_all_modes([&](RunMode mode) {
      const std::vector<u8> r0 = record_bytes(0), r1 = record_bytes(1);
      run(kStart);
      EXPECT_EQ(called(), (std::vector<u32>{kLoadedFirst, kLoadedSecond})) << mode_name(mode);
      EXPECT_EQ(record_bytes(0), r0);
      EXPECT_EQ(record_bytes(1), r1);
      // The start marks, special words and countdowns keep their old values, which shows that they
      // are written inside the player loop and not after it.
      EXPECT_EQ(word(guest_start_marks), 0x77u);
      EXPECT_EQ(word(guest_special_out_a), 0x77u);
      EXPECT_EQ(word(guest_countdown_run(0)), 0x55u);
      expect_after_loop();
    });
  }
}

TEST_F(StartOfPlayTest, CountIsReadAgainAfterEveryPlayer) {
  for (s16 later : {1, -1}) {
    SCOPED_TRACE(later);
    // The reset stub lowers the count while player 0 is being handled. A routine holding the first
    // count of 2 in a register would go on to player 1, whose record must stay as it was.
    logged(kReset, 0, [later](CPUState &c, const StubCall &) { c.write_half(guest_player_count, (u16)later); });
    in_all_modes([&](RunMode mode) {
      const std::vector<u8> r1 = record_bytes(1);
      run(kStart);
      EXPECT_EQ(called(), (std::vector<u32>{kGround, kReset, kLoadedFirst, kLoadedSecond})) << mode_name(mode);
      EXPECT_EQ(record_bytes(1), r1);
    });
  }
}

} // namespace
