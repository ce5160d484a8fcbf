// The state machine's dispatch and its round flow in every mode: states
// outside the table, the zoom guard, the announcements, the round judge, the
// round results with their bonus, and the after-round decision.
#include "tests/translated/game/match_flow/flow_fixture.h"

namespace {

using namespace flow_test;
using psx_test::RunMode;

// Adds nothing to FlowFixture but a suite name, so stubs, recorded calls and guest accessors come
// from there. The tests put their inputs into guest memory, run one state-machine step with
// frame(), then compare the new state, the calls made and the words written. Where the inputs are
// put outside in_all_modes, each mode has to start from that same memory, or the second mode would
// begin in the state the first one reached.
class MatchRoundsTest : public FlowFixture {};

TEST_F(MatchRoundsTest, StatesWithoutAHandlerDoNothing) {
  // The small values sit right beside states these tests use: 0 below 1, 11 above 10, 20 above 19,
  // 89 and 91 around 90. The values with the top bit set would slip under the upper limit if the
  // range check compared them as signed numbers.
  for (u32 s : {91u, 92u, 1000u, 0x7FFFFFFFu, 0xFFFFFFFFu, (u32)-91, 0u, 11u, 20u, 89u}) {
    put_state(s);
    put_word(guest_zoom_active, 0);
    record_stores();
    in_all_modes([&](RunMode mode) {
      EXPECT_TRUE(frame().empty()) << s << " " << run_mode_name(mode);
      EXPECT_EQ(state(), s);
      // Only the frame's two saved registers are written: ra at +36, s0 at +32.
      ASSERT_EQ(stores().size(), 2u) << s;
      // The first store is ra's and the second s0's, four bytes lower, so the pair is checked
      // without knowing the stack address.
      EXPECT_EQ(stores()[0].address, stores()[1].address + 4);
    });
  }
}

TEST_F(MatchRoundsTest, WhileTheZoomRunsOnlyTheUnguardedFirstStepsHappen) {
  put_word(guest_zoom_active, 1);
  put_word(guest_flow_wait_frames, 5);
  for (u32 s : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 90u, 9u, 19u}) {
    put_state(s);
    // Put again for each state because state 9 clears the wait; the words after it would otherwise
    // start from that state's result.
    put_word(guest_flow_wait_frames, 5);
    // State 5 with no time left would move on to 6, 7 or 8, so staying at 5 proves that the zoom
    // guard comes before the judge.
    put_word(guest_time_left, 0); // the judge would decide at once
    record_stores();
    in_all_modes([&](RunMode mode) {
      EXPECT_TRUE(frame().empty()) << s << " " << run_mode_name(mode);
      EXPECT_EQ(state(), s);
      std::vector<u32> written; // past the frame's two saved registers
      for (size_t i = 2; i < stores().size(); ++i) written.push_back(stores()[i].address);
      // Two states write before they look at the zoom: state 2 stores to six sprite enables and
      // state 9 clears the wait. Both writes recur on every frame the zoom lasts, so they must be
      // harmless when repeated. The comparison is of whole vectors, so the order of the six stores
      // counts as well.
      std::vector<u32> want;
      if (s == 2)
        for (u32 e : {27u, 28u, 33u, 0u, 11u, 50u}) want.push_back(sprite(e) + SPRITE_LIST_ENABLE);
      if (s == 9) want.push_back(guest_flow_wait_frames);
      EXPECT_EQ(written, want) << s;
      EXPECT_EQ(word(guest_flow_wait_frames), s == 9 ? 0u : 5u);
    });
  }
}

TEST_F(MatchRoundsTest, MatchSetUpAndTheAnnouncements) {
  // State 2 picks its pair of slots by round count: 0 places 7 and 8, 1 places 7 and 9, while 2
  // and 0xFFFFFFFF both place 10 and 7. Game state 12 stores 2 as the count first, so its row
  // starts from 0 and still gets 10 and 7. State 1 places something only in the split layout, and
  // without a placement it starts no zoom either.
  const struct {
    u32 from, split, game_state, round_count;
    std::vector<Placed> placed;
    std::vector<u32> sounds, zooms;
    // play_state is the value expected in guest_flow_mode. That word is seeded with 7, so the 7 in
    // the row for state 3 means the frame left it alone.
    u32 round_count_after, play_state;
    std::vector<u32> order; // the calls that are neither sprites, sounds nor zooms
  } cases[] = {
      {1, 0, 0, 2, {}, {}, {}, 0, 1, {}},
      {1, 1, 0, 2, {{kPlaceSlot, 0, 1, 0, 0}, {kPlaceSlot, 1, 2, 0, 0}}, {}, {30}, 0, 1, {}},
      {2, 0, 0, 0, {{kPlaceSlot, 7, 3, 0, -32}, {kPlaceSlot, 8, 3, 0, 32}}, {48}, {30}, 0, 1, {kGameStateTest}},
      {2, 1, 0, 1, {{kPlaceSlot, 7, 3, 0, -32}, {kPlaceSlot, 9, 3, 0, 32}}, {48}, {30}, 1, 1, {kGameStateTest}},
      {2, 0, 0, 2, {{kPlaceSlot, 10, 3, 0, -32}, {kPlaceSlot, 7, 3, 0, 32}}, {48}, {30}, 2, 1, {kGameStateTest}},
      {2, 0, 0, 0xFFFFFFFFu, {{kPlaceSlot, 10, 3, 0, -32}, {kPlaceSlot, 7, 3, 0, 32}}, {48}, {30}, 0xFFFFFFFFu, 1,
       {kGameStateTest}},
      {2, 0, 12, 0, {{kPlaceSlot, 10, 3, 0, -32}, {kPlaceSlot, 7, 3, 0, 32}}, {48}, {30}, 2, 1, {kGameStateTest}},
      {3, 0, 0, 1, {{kPlaceSlot, 3, 3, 0, 0}}, {46}, {30}, 1, 7, {kMusicOn}},
      {4, 0, 0, 1, {{kPlaceSlot, 4, 3, 0, 0}}, {47}, {30}, 1, 0, {kGameStateTest}},
      {4, 0, 12, 1, {{kPlaceSlot, 4, 3, 0, 0}}, {47}, {30}, 1, 0, {kGameStateTest}},
  };
  for (const auto &c : cases) {
    put_state(c.from);
    put_word(guest_split_layout, c.split);
    put_shalf(guest_game_state, (s32)c.game_state);
    put_word(guest_round_count, c.round_count);
    put_word(guest_flow_mode, 7);
    // Nonzero wins make the zeros expected after state 1 the result of a real write.
    put_shalf(guest_player(0) + ROUND_WINS, 1);
    put_shalf(guest_player(1) + ROUND_WINS, 2);
    in_all_modes([&](RunMode mode) {
      frame();
      const std::string at = std::to_string(c.from) + " split " + std::to_string(c.split) + " " + run_mode_name(mode);
      EXPECT_EQ(state(), c.from + 1) << at;
      EXPECT_EQ(placed(), c.placed) << at;
      EXPECT_EQ(sounds(), c.sounds) << at;
      for (const auto &k : calls)
        if (k.address == kSound) {
          // Whatever the sound number in the first argument, the other three arguments are the
          // same for all announcements.
          EXPECT_EQ((std::array<u32, 3>{k.a[1], k.a[2], k.a[3]}), (std::array<u32, 3>{60, 127, 127}));
        }
      EXPECT_EQ(zooms(), c.zooms) << at;
      // What is left after sprites, sounds and zooms are filtered out is compared in call order,
      // so an extra or a missing call fails here.
      std::vector<u32> others;
      for (u32 a : addresses())
        if (a != kPlaceSlot && a != kSound && a != kZoomStart) others.push_back(a);
      EXPECT_EQ(others, c.order) << at;
      EXPECT_EQ(word(guest_round_count), c.round_count_after) << at;
      EXPECT_EQ(word(guest_flow_mode), c.play_state) << at;
      if (c.from == 1) {
        EXPECT_EQ(wins(0), 0);
        EXPECT_EQ(wins(1), 0);
        EXPECT_EQ(word(guest_match_time), 0u);
        EXPECT_EQ(word(guest_match_score(0)), 500u); // kept
      }
      if (c.from == 2) {
        for (u32 e : {27u, 28u, 33u, 0u, 11u, 50u}) EXPECT_EQ(enabled(e), 0u) << e;
      }
      if (c.from == 4) {
        // State 4 loads the wait that the judge later passes on to the result states after a
        // knock-down: 150 frames in game state 12, otherwise 100.
        EXPECT_EQ(word(guest_flow_wait_frames), c.game_state == 12 ? 150u : 100u);
      }
    });
  }
}

TEST_F(MatchRoundsTest, TheJudgeDecidesTheRound) {
  // Time is up only at exactly 0, and then the healths are compared: 500 against 300 gives state
  // 6, the reverse 7, a tie 8. Before that, a play state of 90 on either player makes the judge
  // look at the healths, and a player at 0 or below has lost. Both conditions are needed: 90 with
  // health 1 decides nothing, and neither does health 0 with play state 5. Game state 12 changes
  // just the win of player 0, which leads to state 90 and leaves the two flags at 0.
  const struct {
    const char *name;
    u32 time_left, down0, down1;
    s32 h0, h1;
    u32 game_state, wait;
    // want_wait differs by cause. Time up clears the wait, so the result state acts on its first
    // frame; a knock-down keeps it, so 100 means a hundred frames of counting before the result.
    u32 want_state, want_down0, want_down1, want_flags, want_wait;
  } cases[] = {
      {"time up, player 0 healthier", 0, 5, 5, 500, 300, 0, 100, 6, 5, 90, 1, 0},
      {"time up, player 1 healthier", 0, 5, 5, 300, 500, 0, 100, 7, 90, 5, 1, 0},
      {"time up, equal health", 0, 5, 5, 400, 400, 0, 100, 8, 90, 90, 1, 0},
      {"time up, equal and negative", 0, 5, 5, -20, -20, 0, 7, 8, 90, 90, 1, 0},
      {"both knocked down", 40, 90, 5, 0, -3, 0, 100, 8, 90, 90, 1, 100},
      {"player 1 knocked down", 40, 5, 90, 10, 0, 0, 100, 6, 5, 90, 1, 100},
      {"player 1 knocked down in game state 12", 40, 5, 90, 10, -1, 12, 150, 90, 5, 90, 0, 150},
      {"player 0 knocked down", 40, 90, 5, -5, 1, 12, 100, 7, 90, 5, 1, 100},
      {"down but both standing: nothing", 40, 90, 90, 1, 1, 0, 100, 5, 90, 90, 0, 100},
      {"no one down: healths not looked at", 40, 5, 5, 0, 0, 0, 100, 5, 5, 5, 0, 100},
      {"time left of -1 is not time up", 0xFFFFFFFFu, 5, 5, 500, 300, 0, 100, 5, 5, 5, 0, 100},
  };
  for (const auto &c : cases) {
    put_state(5);
    put_word(guest_time_left, c.time_left);
    put_word(guest_player(0) + PR_PLAY_STATE, c.down0);
    put_word(guest_player(1) + PR_PLAY_STATE, c.down1);
    put_health(0, c.h0);
    put_health(1, c.h1);
    put_shalf(guest_game_state, (s32)c.game_state);
    put_word(guest_flow_wait_frames, c.wait);
    // Cleared first, so that a 1 afterwards shows the judge set both words.
    put_word(guest_special_out_a, 0);
    put_word(guest_special_out_b, 0);
    in_all_modes([&](RunMode mode) {
      frame();
      EXPECT_EQ(state(), c.want_state) << c.name << " " << run_mode_name(mode);
      EXPECT_EQ(down(0), c.want_down0) << c.name;
      EXPECT_EQ(down(1), c.want_down1) << c.name;
      EXPECT_EQ(word(guest_special_out_a), c.want_flags) << c.name;
      EXPECT_EQ(word(guest_special_out_b), c.want_flags) << c.name;
      EXPECT_EQ(word(guest_flow_wait_frames), c.want_wait) << c.name;
      EXPECT_EQ(word(guest_flow_mode), 0u);
      // The judge only reads the health; the bonus taken later depends on it being unchanged.
      EXPECT_EQ(shalf(guest_player_status(0) + STATUS_HEALTH), c.h0);
    });
  }
}

TEST_F(MatchRoundsTest, RoundResultsWaitThenScoreTheRound) {
  // The bonus is a tenth of the health, cut toward zero: 1000 adds 100, 9 adds nothing, -15 takes
  // 1 and -35 takes 3. A draw gives it to both players while the round count is below 2, and
  // changes neither the wins, the count nor the match time. At count 2 a draw goes on to 9 without
  // a bonus; at 3 or 0xFFFFFFFF it stays in state 8. State 90 adds a win for player 0 but, unlike
  // 6 and 7, leaves the round count alone.
  const struct {
    u32 from, split;
    s32 h0, h1;
    u32 round_count;
    std::vector<Placed> placed;
    // In state 7 the sound depends on the layout: 64 with one screen, 63 when split. The split
    // rows of 6 and 7 also place two slots, one for each side, whereas a draw places a single slot
    // in both layouts.
    std::vector<u32> sounds, order;
    u32 want_state;
    s32 wins0, wins1;
    u32 round_count_after;
    s32 score0, score1; // from 500 and 600
    u32 time;           // from 1000, 99 - 40 a round
    // play_mode is the value expected in guest_variant_mode, which starts at 0 and becomes 1 only
    // in the rows for state 90.
    u32 play_mode;
  } cases[] = {
      {6, 0, 1000, 3, 1, {{kPlaceSlot, 5, 3, 0, -40}}, {63}, {kMusicStop}, 9, 2, 1, 2, 600, 600, 1059, 0},
      {6, 1, -15, 3, 1, {{kPlaceSlot, 5, 1, 0, -40}, {kPlaceSlot, 6, 2, 0, -40}}, {63}, {kMusicStop}, 9, 2, 1, 2, 499,
       600, 1059, 0},
      {6, 0, 9, 3, 1, {{kPlaceSlot, 5, 3, 0, -40}}, {63}, {kMusicStop}, 9, 2, 1, 2, 500, 600, 1059, 0},
      {7, 0, 3, 1000, 1, {{kPlaceSlot, 6, 3, 0, -40}}, {64}, {kMusicStop}, 9, 1, 2, 2, 500, 700, 1059, 0},
      {7, 1, 3, -19, 1, {{kPlaceSlot, 5, 2, 0, -40}, {kPlaceSlot, 6, 1, 0, -40}}, {63}, {kMusicStop}, 9, 1, 2, 2, 500,
       599, 1059, 0},
      {8, 1, 254, -35, 1, {{kPlaceSlot, 11, 3, 0, -40}}, {65}, {kMusicStop}, 9, 1, 1, 1, 525, 597, 1000, 0},
      {8, 0, 254, 35, 0, {{kPlaceSlot, 11, 3, 0, -40}}, {65}, {kMusicStop}, 9, 1, 1, 0, 525, 603, 1000, 0},
      {8, 0, -35, 254, 1, {{kPlaceSlot, 11, 3, 0, -40}}, {65}, {kMusicStop}, 9, 1, 1, 1, 497, 625, 1000, 0},
      {8, 0, 254, 35, 2, {{kPlaceSlot, 11, 3, 0, -40}}, {65}, {kMusicStop}, 9, 1, 1, 2, 500, 600, 1000, 0},
      {8, 0, 254, 35, 3, {{kPlaceSlot, 11, 3, 0, -40}}, {65}, {kMusicStop}, 8, 1, 1, 3, 500, 600, 1000, 0},
      {8, 0, 254, 35, 0xFFFFFFFFu, {{kPlaceSlot, 11, 3, 0, -40}}, {65}, {kMusicStop}, 8, 1, 1, 0xFFFFFFFFu, 500, 600,
       1000, 0},
      {90, 0, 77, 0, 1, {}, {}, {kMatchWin, kMusicStop}, 9, 2, 1, 1, 507, 600, 1059, 1},
      {90, 0, -77, 0, 1, {}, {}, {kMatchWin, kMusicStop}, 9, 2, 1, 1, 493, 600, 1059, 1},
  };
  for (const auto &c : cases) {
    put_state(c.from);
    put_word(guest_split_layout, c.split);
    put_health(0, c.h0);
    put_health(1, c.h1);
    put_word(guest_round_count, c.round_count);
    put_shalf(guest_player(0) + ROUND_WINS, 1);
    put_shalf(guest_player(1) + ROUND_WINS, 1);
    // A wait of 2 takes three frames: 2 to 1, 1 to 0, and the third finds 0 and scores the round.
    put_word(guest_flow_wait_frames, 2);
    put_word(guest_match_score(0), 500);
    put_word(guest_match_score(1), 600);
    put_word(guest_match_time, 1000);
    put_word(guest_variant_mode, 0);
    in_all_modes([&](RunMode mode) {
      const std::string at = std::to_string(c.from) + " health " + std::to_string(c.h0) + " " + run_mode_name(mode);
      // The wait: two calls that only count down.
      for (u32 w : {1u, 0u}) {
        EXPECT_TRUE(frame().empty()) << at;
        EXPECT_EQ(word(guest_flow_wait_frames), w) << at;
        EXPECT_EQ(state(), c.from);
        EXPECT_EQ(word(guest_flow_mode), 1u);
      }
      frame();
      EXPECT_EQ(state(), c.want_state) << at;
      EXPECT_EQ(placed(), c.placed) << at;
      EXPECT_EQ(sounds(), c.sounds) << at;
      std::vector<u32> others;
      for (u32 a : addresses())
        if (a != kPlaceSlot && a != kSound && a != kZoomStart) others.push_back(a);
      EXPECT_EQ(others, c.order) << at;
      // State 90 shows no result sprite, so it starts no zoom; the others hold theirs for 180.
      EXPECT_EQ(zooms(), c.from == 90 ? std::vector<u32>{} : std::vector<u32>{180}) << at;
      EXPECT_EQ(wins(0), c.wins0) << at;
      EXPECT_EQ(wins(1), c.wins1) << at;
      EXPECT_EQ(word(guest_round_count), c.round_count_after) << at;
      // Read as signed because a bonus from negative health is subtracted.
      EXPECT_EQ(sword(guest_match_score(0)), c.score0) << at;
      EXPECT_EQ(sword(guest_match_score(1)), c.score1) << at;
      EXPECT_EQ(word(guest_match_time), c.time) << at;
      EXPECT_EQ(word(guest_variant_mode), c.play_mode) << at;
    });
  }
}

TEST_F(MatchRoundsTest, NegativeRoundWinsCountUp) {
  for (u32 from : {6u, 7u}) {
    SCOPED_TRACE(from);
    put_state(from);
    put_word(guest_split_layout, 0);
    put_health(0, 10);
    put_health(1, 10);
    put_word(guest_round_count, 1);
    // The win counts are signed half-words that gain one without a clamp, -3 to -2 and -5 to -4.
    // Different seeds would expose a mix-up of the two players.
    put_shalf(guest_player(0) + ROUND_WINS, -3);
    put_shalf(guest_player(1) + ROUND_WINS, -5);
    // With no wait left the very first frame scores the round.
    put_word(guest_flow_wait_frames, 0);
    in_all_modes([&](RunMode mode) {
      frame();
      EXPECT_EQ(state(), 9u) << run_mode_name(mode);
      EXPECT_EQ(wins(0), from == 6 ? -2 : -3);
      EXPECT_EQ(wins(1), from == 7 ? -4 : -5);
    });
  }
}

TEST_F(MatchRoundsTest, AfterTheRoundThePlayOrTheMatchGoesOn) {
  // Only counts 2 and 3 can end the match. At 2 a player needs two wins, and player 0 is looked at
  // first, so 2:2 goes to player 0. At 3 equal wins replay the round with the count set back to 2,
  // while unequal wins end the match: 2:1 names player 0, but 1:0 names player 1. At 0, 1, 4 or
  // 0xFFFFFFFF play goes on even with two wins.
  const struct {
    u32 round_count;
    s32 w0, w1;
    u32 want_state, want_winner, want_phase, want_round_count;
  } cases[] = {
      {3, 1, 1, 2, 9, 1, 2},  {3, 1, 0, 10, 1, 3, 3}, {3, 2, 1, 10, 0, 3, 3}, {3, 0, 2, 10, 1, 3, 3},
      {2, 2, 0, 10, 0, 3, 2}, {2, 0, 2, 10, 1, 3, 2}, {2, 2, 2, 10, 0, 3, 2}, {2, 1, 1, 2, 9, 1, 2},
      {1, 1, 0, 2, 9, 1, 1},  {0, 2, 0, 2, 9, 1, 0},  {4, 2, 0, 2, 9, 1, 4},  {0xFFFFFFFFu, 0, 2, 2, 9, 1, 0xFFFFFFFFu},
      {3, -1, -1, 2, 9, 1, 2}, {3, -2, 1, 10, 1, 3, 3}, // negative wins compared as they stand
  };
  for (const auto &c : cases) {
    put_state(9);
    put_word(guest_round_count, c.round_count);
    put_shalf(guest_player(0) + ROUND_WINS, c.w0);
    put_shalf(guest_player(1) + ROUND_WINS, c.w1);
    // No player has the number 9, so a 9 afterwards means that no winner was stored.
    put_word(guest_match_winner, 9);
    put_word(guest_flow_wait_frames, 4);
    // Starting at 3 makes the 1 expected when play goes on a visible write.
    put_word(guest_game_phase, 3);
    in_all_modes([&](RunMode mode) {
      EXPECT_TRUE(frame().empty());
      EXPECT_EQ(state(), c.want_state) << c.round_count << " " << c.w0 << ":" << c.w1 << " " << run_mode_name(mode);
      EXPECT_EQ(word(guest_match_winner), c.want_winner);
      EXPECT_EQ(word(guest_game_phase), c.want_phase);
      EXPECT_EQ(word(guest_round_count), c.want_round_count);
      EXPECT_EQ(word(guest_flow_wait_frames), 0u);
    });
  }
}

TEST_F(MatchRoundsTest, GameState12GivesPlayer0TheMatchAtOnce) {
  put_shalf(guest_game_state, 12);
  put_word(guest_round_count, 0);
  in_all_modes([&](RunMode mode) {
    // Put inside the mode loop because this test steps through several states, skipping those
    // between 3 and 5 by hand.
    put_state(2);
    frame(); // the round count forced to 2
    EXPECT_EQ(word(guest_round_count), 2u) << run_mode_name(mode);
    put_state(5);
    put_word(guest_player(1) + PR_PLAY_STATE, 90);
    put_health(1, 0);
    frame();
    ASSERT_EQ(state(), 90u);
    EXPECT_EQ(word(guest_special_out_a), 0u);
    // Skips the count-down so that state 90 scores on the next frame.
    put_word(guest_flow_wait_frames, 0);
    frame();
    EXPECT_EQ(state(), 9u);
    EXPECT_EQ(wins(0), 2);
    // The count is still 2 because state 90 does not advance it, and with two wins that is enough
    // for state 9 to end the match.
    EXPECT_EQ(word(guest_round_count), 2u);
    frame();
    EXPECT_EQ(state(), 10u);
    EXPECT_EQ(word(guest_match_winner), 0u);
  });
}

} // namespace
