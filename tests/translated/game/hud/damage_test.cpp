// Damage through the defence, the health that stops at 0, the damage total
// and the destruction's sounds, resets and marks, in every mode.
#include "tests/translated/game/hud/hud_fixture.h"

namespace {

using namespace hud_test;

constexpr u32 kDestroy = 0x800F2AE4u;
constexpr u32 kDamage = 0x800F2C84u;
constexpr u32 kDamageKept = 0x800F2DF4u;
constexpr u32 kDamagePlain = 0x800F2FCCu;
// Offset of a halfword in player 0's record that decides whether a hit on player 1 in game state
// 12 asks for a random draw.
constexpr u32 kFirstEntry = 0x8A2u;

class DamageTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    load_listing(PSX_LISTING("damage.s"), kDestroy);
    // Both players start in a state that lets damage through, with health 500 and 501 so that a
    // mix-up of the two shows. Defence 0 leaves an amount unscaled until a test sets its own.
    for (u32 i = 0; i < 2; ++i) {
      put_word(pr(i, PR_PLAY_STATE), 89);
      put_shalf(guest_player_status(i), 500 + (s32)i);
      put_shalf(pr(i, PR_DEFENCE), 0);
      put_shalf(pr(i, PR_REDUCED_TOTAL), 1000);
      put_shalf(guest_request_flags + 2 * i, 0);
    }
    put_word(guest_time_left, 100);
    put_shalf(guest_game_state, 0);
    put_shalf(guest_special_defence, 60);
  }
};

// One call and its outcome. The amount is scaled by 100 less the defence, in percent, truncating
// toward zero: 100 against 25 loses 75, and 7 against 150 gives -350 / 100 = -3, which heals.
struct Hit {
  u32 fn;
  u32 player;
  s32 amount, defence, health;
  s16 state;
  // The unclamped loss, which may be larger than the health left or negative; the total takes it
  // in full even when health stops at 0.
  s32 loss;  // applied to health and total
  bool destroyed;
};

TEST_F(DamageTest, LossThroughTheDefenceOntoHealthAndTotal) {
  // kDamageKept first takes 70 % off the defence: 50 becomes 50 - 35 = 15 and the factor 85, while
  // 1 loses 0 and leaves a factor of 99. kDamagePlain applies the amount as given, so a defence of
  // 99 changes nothing there.
  const Hit cases[] = {
      {kDamage, 0, 100, 25, 500, 0, 75, false},
      {kDamage, 1, 7, 150, 500, 0, -3, false},    // factor -50 truncates toward zero
      {kDamage, 0, 100, 25, 40, 0, 75, true},     // health stops at 0, the total takes all
      {kDamage, 1, 100, 25, 500, 12, 40, false},  // the special defence 60
      {kDamageKept, 0, 100, 50, 500, 0, 85, false},  // 50 - 35
      {kDamageKept, 1, 100, 1, 500, 0, 99, false},
      {kDamageKept, 1, 100, 50, 500, 12, 35, false},  // game state 12: factor 35
      {kDamagePlain, 0, 0, 25, 0, 0, 0, true},        // health 0 is destroyed again
      {kDamagePlain, 1, 30, 99, 500, 0, 30, false},   // no scaling
      {kDamageKept, 0, 100, 50, 40, 0, 85, true},
      {kDamagePlain, 1, 30, 0, 20, 0, 30, true},
      {kDamagePlain, 0, -1000, 0, 32000, 0, -1000, true},  // 33000 wraps negative: 0
      {kDamage, 0, 10, -20, 500, 0, 12, false},            // a negative defence raises the loss
      {kDamageKept, 0, 100, -3, 500, 0, 101, false},       // 70 % of -3 is -2 toward zero: factor 101
      {kDamageKept, 1, 7, 400, 500, 0, -1, false},         // factor -20: -140 / 100 toward zero
  };
  for (const Hit &h : cases) {
    // Totals and request flags are put back for each row, since both expectations count from known
    // values and the flag must be seen to rise from 0.
    for (u32 i = 0; i < 2; ++i) {
      put_shalf(pr(i, PR_REDUCED_TOTAL), 1000);
      put_shalf(guest_request_flags + 2 * i, 0);
    }
    put_shalf(guest_game_state, h.state);
    put_shalf(guest_player_status(h.player), h.health);
    put_shalf(pr(h.player, PR_DEFENCE), h.defence);
    // An entry of 5 asks for no random draw, which keeps the game state 12 row of kDamageKept
    // deterministic and lets the test require that kRandom is not called.
    put_shalf(pr(0, kFirstEntry), 5);
    const auto other = snapshot(h.player ^ 1);
    in_all_modes([&](RunMode mode) {
      fresh();
      call(h.fn, {h.player, (u32)h.amount});
      const std::string m = psx_test::run_mode_name(mode);
      // The subtraction wraps to 16 bits before the clamp: 32000 + 1000 = 33000 becomes -32536 and
      // then 0, so a large negative amount can destroy a player. Clamping first would leave a
      // wrong value.
      const s32 health = std::max(0, (s32)(s16)(h.health - h.loss));
      EXPECT_EQ(shalf(guest_player_status(h.player)), health) << m;
      EXPECT_EQ(shalf(pr(h.player, PR_REDUCED_TOTAL)), 1000 + h.loss) << m;
      // kDamage and kDamageKept raise the request flag and reset the player on each applied hit;
      // kDamagePlain does neither unless the hit destroys.
      const bool resets = h.fn != kDamagePlain;
      EXPECT_EQ(shalf(guest_request_flags + 2 * h.player), resets || h.destroyed ? 1 : 0) << m;
      std::vector<u32> resets_of;
      for (const auto &c : stub_calls(kPlayerReset)) resets_of.push_back(arg(c, 0));
      std::vector<u32> want;
      // A destroying hit from the first two routines resets three times: the player hit, then the
      // other player, then the player hit again. With kDamagePlain only the last two remain.
      if (resets) want.push_back(h.player);
      if (h.destroyed) want.insert(want.end(), {h.player ^ 1, h.player});
      EXPECT_EQ(resets_of, want) << m;
      ASSERT_EQ(stub_calls(kPadOutput).size(), h.destroyed ? 1u : 0u) << m;
      if (h.destroyed) {
        EXPECT_EQ(arg(stub_calls(kPadOutput)[0], 0), h.player) << m;
        EXPECT_EQ(arg(stub_calls(kPadOutput)[0], 1), 5u) << m;
        // The pad call must be the last service logged, after all sounds and resets of the
        // destruction.
        EXPECT_EQ(order_.back(), kPadOutput) << m;
      } else {
        // The other record is compared only when nobody is destroyed, because destruction clears
        // two of that player's motion words.
        expect_record_kept(h.player ^ 1, other, {});
      }
      EXPECT_TRUE(stub_calls(kRandom).empty()) << m;
    });
  }
}

TEST_F(DamageTest, ANegativeSpecialDefenceRaisesTheLoss) {
  // Player 1 in game state 12 takes the special defence: -20 gives a factor
  // of 120.
  put_shalf(guest_game_state, 12);
  put_shalf(guest_special_defence, -20);
  // The player's own defence would give a loss of 75, so the expected 120 shows that the special
  // defence replaces it.
  put_shalf(pr(1, PR_DEFENCE), 25);
  in_all_modes([&](RunMode mode) {
    fresh();
    call(kDamage, {1, 100});
    EXPECT_EQ(shalf(guest_player_status(1)), 501 - 120) << psx_test::run_mode_name(mode);
    EXPECT_EQ(shalf(pr(1, PR_REDUCED_TOTAL)), 1000 + 120);
  });
}

TEST_F(DamageTest, NoDamageWhilePlayStopsOrTimeIsUp) {
  struct Gate {
    s32 state0, state1, time;
    // Damage stops when either player's play state is 90 or the time left is exactly 0. States of
    // 89 with a time of -1 let it through, so the time test is for zero and not for a negative
    // value.
    bool applies;
  } gates[] = {{90, 0, 100, false}, {0, 90, 100, false}, {0, 0, 0, false}, {89, 89, -1, true}};
  for (const Gate &g : gates) {
    put_word(pr(0, PR_PLAY_STATE), (u32)g.state0);
    put_word(pr(1, PR_PLAY_STATE), (u32)g.state1);
    put_word(guest_time_left, (u32)g.time);
    // With defence 0 and game state 0 all three routines lose exactly 10, so one expectation
    // serves them.
    for (u32 fn : {kDamage, kDamageKept, kDamagePlain}) {
      put_shalf(guest_player_status(0), 500);
      const auto r0 = snapshot(0), r1 = snapshot(1);
      in_all_modes([&](RunMode mode) {
        fresh();
        call(fn, {0, 10});
        const std::string m = psx_test::run_mode_name(mode);
        EXPECT_EQ(shalf(guest_player_status(0)), g.applies ? 490 : 500) << m;
        if (!g.applies) {
          // An empty log means that the gate stops the routine before any logged service,
          // including the kPlayStop predicate, is called.
          EXPECT_TRUE(order_.empty()) << m;
          expect_record_kept(0, r0, {});
          expect_record_kept(1, r1, {});
        }
      });
    }
  }
}

TEST_F(DamageTest, OddDrawInGameStateTwelveDealsNothing) {
  put_shalf(guest_game_state, 12);
  // Entries 24 and 1 lead to one draw, and an odd result cancels the hit; 2 and -1 deal it without
  // drawing, even though the draw value prepared for them is odd.
  struct Draw {
    s16 entry;
    u32 draw;
    bool drawn, dealt;
  } draws[] = {{24, 7, true, false}, {1, 3, true, false}, {24, 6, true, true}, {2, 7, false, true}, {-1, 7, false, true}};
  for (const Draw &d : draws) {
    put_shalf(pr(0, kFirstEntry), d.entry);
    put_shalf(guest_player_status(1), 501);
    put_shalf(guest_request_flags + 2, 0);
    // The stub is replaced for each row because its return value changes; the handler is passed
    // again so that the call stays in the order log.
    stub(kRandom, d.draw, psx_test::kCallerSaved, [this](CPUState &, const psx_test::StubCall &) {
      order_.push_back(kRandom);
    });
    const auto r1 = snapshot(1);
    in_all_modes([&](RunMode mode) {
      fresh();
      call(kDamageKept, {1, 100});
      const std::string m = psx_test::run_mode_name(mode);
      EXPECT_EQ(stub_calls(kRandom).size(), d.drawn ? 1u : 0u) << m;
      // The loss is 35 although this player's defence is 0 here, so the factor in game state 12
      // does not come from the defence field of the record.
      EXPECT_EQ(shalf(guest_player_status(1)), d.dealt ? 501 - 35 : 501) << m;
      EXPECT_EQ(shalf(guest_request_flags + 2), d.dealt ? 1 : 0) << m;
      EXPECT_EQ(stub_calls(kPlayerReset).size(), d.dealt ? 1u : 0u) << m;
      // A cancelled hit leaves the record, the request flag and the health untouched and asks for
      // no reset.
      if (!d.dealt) expect_record_kept(1, r1, {});
    });
  }
}

TEST_F(DamageTest, DestructionMarksResetsAndSoundsInOrder) {
  struct Case {
    u32 player;
    s16 state;
  } cases[] = {{0, 0}, {1, 0}, {0, 12}, {1, 12}};
  for (const Case &c : cases) {
    put_shalf(guest_game_state, c.state);
    // Both words start at 0 so that the special case is seen writing 1; the ordinary case checks
    // that the first of them stays 0.
    put_word(guest_special_out_a, 0);
    put_word(guest_special_out_b, 0);
    const u32 p = c.player, o = p ^ 1;
    const auto rp = snapshot(p), ro = snapshot(o);
    // Only player 1 in game state 12 takes the special path. Player 0 in that state is handled as
    // usual, apart from the extra sound that both players get.
    const bool special = c.state == 12 && p == 1;
    in_all_modes([&](RunMode mode) {
      fresh();
      call(kDestroy, {p});
      const std::string m = psx_test::run_mode_name(mode);
      EXPECT_EQ(shalf(guest_player_status(p)), 0) << m;
      EXPECT_EQ(shalf(pr(p, PR_GROUND)), 2) << m;  // +0x5E2
      // The second motion word is the one that differs by path, -10 or -2000; the first and third
      // are cleared for both players.
      EXPECT_EQ(sword(pr(p, PR_MOTION + 4)), special ? -10 : -2000) << m;
      for (u32 f : {PR_REACT_LEVEL, PR_SPIN_WAIT, PR_STRONG_WAIT, PR_GRIP, PR_BLOCK_B})
        EXPECT_EQ(shalf(pr(p, f)), 0) << m << " field " << f;
      for (u32 i : {p, o}) {
        EXPECT_EQ(word(pr(i, PR_MOTION)), 0u) << m;
        EXPECT_EQ(word(pr(i, PR_MOTION + 8)), 0u) << m;
      }
      EXPECT_EQ(shalf(guest_request_flags + 2 * p), 1) << m;
      // Offsets and widths in bytes that the destruction may change in this player's record. The
      // 12 bytes at PR_MOTION cover all three motion words; any change outside the list fails the
      // comparison.
      std::vector<std::pair<u32, u32>> marks = {{PR_REACT_LEVEL, 2}, {PR_SPIN_WAIT, 2}, {PR_STRONG_WAIT, 2},
                                               {PR_GROUND, 2},       {PR_GRIP, 2},     {PR_BLOCK_B, 2},
                                               {PR_MOTION, 12}};
      if (special) {
        EXPECT_EQ(word(guest_special_out_a), 1u) << m;
        EXPECT_EQ(word(guest_special_out_b), 1u) << m;
      } else {
        EXPECT_EQ(word(pr(p, PR_OUT)), 1u) << m;
        EXPECT_EQ(word(pr(p, PR_OUT_MARK)), 6u) << m;
        EXPECT_EQ(word(guest_special_out_a), 0u) << m;
        marks.push_back({PR_OUT, 4});
        marks.push_back({PR_OUT_MARK, 4});
      }
      expect_record_kept(p, rp, marks);
      // For the other player only the first and third motion words may change, so the second one
      // must survive.
      expect_record_kept(o, ro, {{PR_MOTION, 4}, {PR_MOTION + 8, 4}});
      // The call order, and the sounds' arguments.
      std::vector<u32> want = {kPlaySound, kPlayRandomSound, kPlayerReset, kPlayerReset, kEntryClear,
                               kGameStateTest, kGameStateTest};
      // Game state 12 adds a second random sound as the last logged call, whichever player is
      // destroyed.
      if (c.state == 12) want.push_back(kPlayRandomSound);
      EXPECT_EQ(order_, want) << m;
      const auto &snd = stub_calls(kPlaySound)[0];
      EXPECT_EQ((std::array<u32, 4>{arg(snd, 0), arg(snd, 1), arg(snd, 2), arg(snd, 3)}),
                (std::array<u32, 4>{35, 60, 127, 127})) << m;
      const auto &ps = stub_calls(kPlayRandomSound);
      EXPECT_EQ((std::array<u32, 4>{arg(ps[0], 0), arg(ps[0], 1), arg(ps[0], 2), arg(ps[0], 3)}),
                (std::array<u32, 4>{p, 119, 60, 127})) << m;
      EXPECT_EQ(fifth(ps[0]), 127u) << m;
      if (c.state == 12) {
        EXPECT_EQ(arg(ps[1], 0), 1u) << m;
        // The sound number depends on who was destroyed, 129 for player 0 and 128 for player 1,
        // while the first argument is 1 in both cases.
        EXPECT_EQ(arg(ps[1], 1), p == 0 ? 129u : 128u) << m;
        EXPECT_EQ(fifth(ps[1]), 127u) << m;
      }
      const auto &resets = stub_calls(kPlayerReset);
      // The other player is reset before the destroyed one, and swapping the two resets would fail
      // here.
      EXPECT_EQ(arg(resets[0], 0), o) << m;
      EXPECT_EQ(arg(resets[1], 0), p) << m;
      // The second state test asks about player 1 even when player 0 is destroyed; the stub
      // answers 0 only for that argument in game state 12.
      EXPECT_EQ(arg(stub_calls(kGameStateTest)[1], 0), 1u) << m;
    });
  }
}

} // namespace
