// The match result in every mode: the result sprites, the ten-step count
// with its two buttons, the closing sprite, the fade and the match end's
// averages, resume words and calls.
#include "tests/translated/game/match_flow/flow_fixture.h"

namespace {

using namespace flow_test;
using psx_test::RunMode;

// Step and frame within the count. The hold in state 15 counts in the same frame word.
constexpr u32 kStep = guest_flow_step, kFrames = guest_flow_frames;

class MatchEndTest : public FlowFixture {
 protected:
  // Raw enable words in the order given, so one comparison covers several entries and a failure
  // shows which one is off.
  std::vector<u32> enabled_of(std::initializer_list<u32> entries) {
    std::vector<u32> v;
    for (u32 e : entries) v.push_back(enabled(e));
    return v;
  }
  // Entries 1-21 but 11: the count's sprites.
  u32 count_sprites_on() {
    u32 n = 0;
    // Step s shows entry s + 1, with its second-view copy eleven entries on: 1 to 10 and 12 to 21.
    // Entry 11 is left out because it belongs to the end of the count.
    for (u32 e = 1; e <= 21; ++e)
      if (e != 11) n += enabled(e) != 0;
    return n;
  }
  // Enters state 12 at a chosen point with both ports idle. Buttons must be set after this call,
  // or it clears them.
  void put_count(u32 step, u32 frames) {
    for (u32 p = 0; p < 2; ++p) {
      put_word(guest_held_buttons(p), 0);
      put_word(guest_pad_pressed(p), 0);
    }
    put_state(12);
    put_word(kStep, step);
    put_word(kFrames, frames);
  }
};

TEST_F(MatchEndTest, ResultSpritesByModeWinnerAndLayout) {
  // In one view winner 1 gets entry 0 and winner 0 entry 50. Two views use entry 0 and its copy 11
  // for either winner. Mode 1 shows a sprite only for winner 1; the mode 2 and all-ones rows show
  // none and go straight to 16.
  const struct {
    u32 mode, winner, split;
    std::vector<Placed> placed;
    u32 want_state;
  } cases[] = {
      {1, 1, 0, {{kPlaceEntry, 0, 3, 0, -30}}, 12},
      {1, 0, 0, {}, 16},
      {1, 0, 1, {}, 16},
      {2, 1, 0, {}, 16},
      {0xFFFFFFFFu, 1, 1, {}, 16},
      {0, 1, 0, {{kPlaceEntry, 0, 3, 0, -30}}, 12},
      {0, 0, 0, {{kPlaceEntry, 50, 3, 0, -30}}, 12},
      {3, 0, 0, {{kPlaceEntry, 50, 3, 0, -30}}, 12},
      {0, 0, 1, {{kPlaceEntry, 0, 1, 80, -30}, {kPlaceEntry, 11, 2, -80, -30}}, 12},
      {3, 1, 1, {{kPlaceEntry, 0, 1, 80, -30}, {kPlaceEntry, 11, 2, -80, -30}}, 12},
  };
  for (const auto &c : cases) {
    put_state(10);
    put_word(guest_zoom_active, 1); // no guard here
    put_word(guest_variant_mode, c.mode);
    put_word(guest_match_winner, c.winner);
    put_word(guest_split_layout, c.split);
    // Markers for the two counters: the way into the count must zero them, and the way to 16 must
    // leave 7 and 8 in place.
    put_word(kStep, 7);
    put_word(kFrames, 8);
    in_all_modes([&](RunMode mode) {
      frame();
      const std::string at = "mode " + std::to_string(c.mode) + " winner " + std::to_string(c.winner) + " split " +
                             std::to_string(c.split) + " " + run_mode_name(mode);
      EXPECT_EQ(placed(), c.placed) << at;
      // Placements are the only calls allowed, so a sound or fade started here would fail.
      EXPECT_EQ(addresses().size(), c.placed.size()) << at;
      EXPECT_EQ(state(), c.want_state) << at;
      // These three go off on both paths, even when no result sprite follows.
      EXPECT_EQ(enabled_of({27, 28, 33}), std::vector<u32>(3, 0)) << at;
      EXPECT_EQ(word(kStep), c.want_state == 12 ? 0u : 7u) << at;
      EXPECT_EQ(word(kFrames), c.want_state == 12 ? 0u : 8u) << at;
    });
  }
}

TEST_F(MatchEndTest, TheCountRunsOutInTenStepsOfThirtyFrames) {
  for (u32 split : {0u, 1u}) {
    put_word(guest_split_layout, split);
    put_count(0, 0);
    set_step_budget(10000000);
    in_all_modes([&](RunMode mode) {
      // Lives on the host, so it is made anew inside the lambda; otherwise one mode's sounds would
      // run into the next.
      std::vector<u32> sounds_heard;
      for (u32 n = 1; n <= 300; ++n) {
        // Refilled with 5 before every frame, as is the wait word, to prove that the count writes
        // both words on each call and not just once.
        put_word(guest_ten_count_expired, 5);
        put_word(guest_flow_wait_frames, 5);
        frame();
        for (u32 s : sounds()) sounds_heard.push_back(s);
        EXPECT_EQ(word(guest_flow_wait_frames), 0u);
        if (n < 300) {
          // The counters are read after the frame and the sprite was chosen before they moved.
          // After frame 30 the step is 1 and the frame 0, yet entry 1 is still shown: (30 - 1) /
          // 30 is 0.
          const u32 k = n / 30;
          ASSERT_EQ(state(), 12u) << n << " " << run_mode_name(mode);
          EXPECT_EQ(word(guest_ten_count_expired), 0u);
          // The step's own sprites on at y 30 (their copies in two views), the others off.
          const u32 shown = (n - 1) / 30;
          EXPECT_NE(enabled(shown + 1), 0u) << n;
          EXPECT_EQ(shalf(sprite(shown + 1) + SPRITE_LIST_RECORD + SPRITE_POS_Y), 30);
          EXPECT_EQ(count_sprites_on(), split ? 2u : 1u) << n;
          EXPECT_EQ(word(kStep), k) << n;
          EXPECT_EQ(word(kFrames), n % 30) << n;
        }
      }
      EXPECT_EQ(state(), 13u) << split << " " << run_mode_name(mode);
      // Set only by running out. The match end reads it later to choose the resume words.
      EXPECT_EQ(word(guest_ten_count_expired), 1u);
      EXPECT_EQ(word(kStep), 10u);
      EXPECT_EQ(enabled_of({0, 11, 22, 50, 51}), std::vector<u32>(5, 0));
      // Ten sounds in 300 frames, one for each step: 49 eight times, then 50, then 1 as the count
      // ends.
      std::vector<u32> want(8, 49);
      want.push_back(50);
      want.push_back(1);
      EXPECT_EQ(sounds_heard, want);
    });
  }
}

TEST_F(MatchEndTest, HoldingTheButtonSpeedsTheCountFromTheTenthFrame) {
  // frames is the value before the call. From 9 the call makes it 10 and the step jumps at once;
  // from 8 it reaches only 9, so the hold does nothing and a new 0x20 is looked at instead.
  const struct {
    u32 port, split, frames;
    bool pressed; // 0x20 new as well: not tested in a fast call
    u32 want_step, want_frames, want_state;
    bool fast;
  } cases[] = {
      {0, 0, 9, true, 3, 10, 12, true},   // the 10th frame: at once
      {0, 0, 8, false, 3, 9, 12, false},  // the 9th: nothing
      {0, 0, 8, true, 3, 9, 2, false},    // and the accept test runs
      {1, 1, 20, false, 4, 0, 12, true},
      {1, 0, 20, false, 3, 21, 12, false}, // port 2 only in two views
  };
  for (const auto &c : cases) {
    put_word(guest_split_layout, c.split);
    // Mode 1 makes accepting lead to state 2. In mode 0 with winner 0 and one view it would go to
    // 16.
    put_word(guest_variant_mode, 1);
    put_count(3, c.frames);
    // The value is 0xFFFF: every other button bit is down as well, so the handler has to mask out
    // 0x40 and not compare the whole word.
    put_word(guest_held_buttons(c.port), 0xFFBF | 0x40);
    put_word(guest_pad_pressed(c.port), c.pressed ? 0x20 : 0);
    in_all_modes([&](RunMode mode) {
      frame();
      const std::string at = std::to_string(c.port) + " at " + std::to_string(c.frames) + " " + run_mode_name(mode);
      EXPECT_EQ(state(), c.want_state) << at;
      EXPECT_EQ(word(kStep), c.fast ? 4u : 3u) << at;
      EXPECT_EQ(word(kFrames), c.fast ? 0u : c.want_frames) << at;
      if (c.fast) {
        ASSERT_EQ(calls.size(), 1u) << at;
        // The first argument is the bank id -3 from SetUp, sign-extended. The third is 1 for a
        // fast step and 0 for an accept.
        EXPECT_EQ(calls[0], (Call{kSoundStart, {0xFFFFFFFDu, 21, 1, 60}, {0, 127, 127}})) << at;
      }
    });
  }
}

TEST_F(MatchEndTest, AStepReachingTenByTheButtonEndsTheCountNextCall) {
  for (u32 split : {0u, 1u}) {
    put_word(guest_split_layout, split);
    put_count(9, 15);
    // Still held during the second call, where the finished count must win over another fast step.
    put_word(guest_held_buttons(0), 0x40);
    // Entry 11 goes on and off within one call, so memory afterwards shows nothing; only the
    // recorded stores reveal it.
    record_stores();
    in_all_modes([&](RunMode mode) {
      frame();
      EXPECT_EQ(word(kStep), 10u) << run_mode_name(mode);
      EXPECT_EQ(state(), 12u);
      frame();
      EXPECT_EQ(state(), 13u);
      // Only the second call is in the log by now. The first call's sound went through
      // kSoundStart, which sounds() does not report.
      EXPECT_EQ(sounds(), (std::vector<u32>{1}));
      // Entry 11 (and 22 in two views) went on and off again in this call.
      std::vector<std::pair<u32, u32>> seen;
      for (const auto &st : stores())
        for (u32 e : {11u, 22u})
          if (st.address == sprite(e) + SPRITE_LIST_ENABLE) seen.push_back({e, st.value});
      // Switching 22 on depends on two views, but switching it off does not: the store of 0 is
      // made in either layout.
      std::vector<std::pair<u32, u32>> want = {{11, 1}};
      if (split) want.push_back({22, 1});
      want.push_back({11, 0});
      want.push_back({22, 0});
      EXPECT_EQ(seen, want) << split;
      EXPECT_EQ(enabled_of({0, 11, 22, 50, 51}), std::vector<u32>(5, 0));
    });
  }
}

TEST_F(MatchEndTest, AcceptingStartsAnotherMatchOrTheFade) {
  // Only the first row, mode 0 with winner 0 in one view, goes to the fade. Changing the mode, the
  // winner or the layout starts another match, and in two views either port may accept.
  const struct {
    u32 mode, winner, split, port;
    u32 want_state;
  } cases[] = {
      {0, 0, 0, 0, 16}, {1, 0, 0, 0, 2}, {0, 1, 0, 0, 2}, {0, 0, 1, 0, 2}, {0, 0, 1, 1, 2}, {3, 1, 0, 0, 2},
  };
  for (const auto &c : cases) {
    put_word(guest_variant_mode, c.mode);
    put_word(guest_match_winner, c.winner);
    put_word(guest_split_layout, c.split);
    put_count(4, 2);
    put_word(guest_pad_pressed(c.port), 0x20);
    // Round words that differ from a fresh match, so both the reset and its absence on the way to
    // the fade can be seen.
    put_word(guest_round_count, 3);
    put_shalf(guest_player(0) + ROUND_WINS, 2);
    put_shalf(guest_player(1) + ROUND_WINS, 1);
    record_stores();
    in_all_modes([&](RunMode mode) {
      frame();
      const std::string at = "mode " + std::to_string(c.mode) + " winner " + std::to_string(c.winner) + " split " +
                             std::to_string(c.split) + " port " + std::to_string(c.port) + " " + run_mode_name(mode);
      EXPECT_EQ(state(), c.want_state) << at;
      ASSERT_EQ(calls.size(), 2u) << at;
      EXPECT_EQ(calls[0], (Call{kSoundStart, {0xFFFFFFFDu, 21, 0, 60}, {0, 127, 127}})) << at;
      EXPECT_EQ(sounds(), (std::vector<u32>{0})) << at;
      EXPECT_EQ(count_sprites_on(), 0u) << at;
      EXPECT_EQ(enabled_of({0, 11, 50, 51}), std::vector<u32>(4, 0)) << at;
      const bool again = c.want_state == 2;
      EXPECT_EQ(word(guest_game_phase), again ? 1u : 3u) << at;
      EXPECT_EQ(word(guest_round_count), again ? 0u : 3u) << at;
      EXPECT_EQ(wins(0), again ? 0 : 2) << at;
      EXPECT_EQ(wins(1), again ? 0 : 1) << at;
      // Accepting leaves the time and score totals alone, even when another match begins.
      EXPECT_EQ(word(guest_match_time), 1000u);
      EXPECT_EQ(word(guest_match_score(0)), 500u);
      // Another match writes the phase, the state, then the round words.
      const std::vector<u32> words = {guest_game_phase, guest_flow_state, guest_player(0) + ROUND_WINS,
                                      guest_player(1) + ROUND_WINS, guest_round_count};
      // Filters the stores down to the five words, keeping their order. On the way to the fade the
      // list must hold the flow state alone, so a round word rewritten with its old value would
      // also fail.
      std::vector<u32> order;
      for (const auto &st : stores())
        for (u32 a : words)
          if (st.address == a) order.push_back(a);
      EXPECT_EQ(order, again ? words : std::vector<u32>{guest_flow_state}) << at;
    });
  }
  // Port 2 does not accept in one view.
  put_word(guest_split_layout, 0);
  put_count(4, 2);
  put_word(guest_pad_pressed(0), 0);
  put_word(guest_pad_pressed(1), 0x20);
  in_all_modes([&](RunMode mode) {
    EXPECT_TRUE(frame().empty()) << run_mode_name(mode);
    EXPECT_EQ(state(), 12u);
  });
}

TEST_F(MatchEndTest, TheClosingSpriteGrowsHoldsAndGoes) {
  const struct {
    u32 split;
    u16 scale; // entry 24's scale before state 13
    // Growth is 200 a call, capped at 4096. From 0, call 20 gives 4000 and call 21 ends it. 0x8000
    // counts as -32768: call 184 gives 4032 and call 185 ends it. A start of 5000 is cut to 4096
    // in one call.
    u32 grow_calls;
  } cases[] = {{0, 0, 21}, {1, 0x1234, 21}, {0, 5000, 1}, {0, 0x8000, 21 + 164}, {0, 4000, 1}};
  for (const auto &c : cases) {
    put_word(guest_split_layout, c.split);
    put_state(13);
    put_half(sprite(24) + SPRITE_LIST_RECORD + SPRITE_SCALE_X, c.scale);
    put_half(sprite(24) + SPRITE_LIST_RECORD + SPRITE_SCALE_Y, c.scale);
    // Marks the second view's copy, entry 34: one view must leave 0x4321 there, and two views must
    // reset it to 0 and grow it along with 24.
    put_half(sprite(34) + SPRITE_LIST_RECORD + SPRITE_SCALE_X, 0x4321);
    put_half(sprite(34) + SPRITE_LIST_RECORD + SPRITE_SCALE_Y, 0x4321);
    put_word(sprite(34), 0x100 + 34);
    set_step_budget(10000000);
    in_all_modes([&](RunMode mode) {
      const std::string at = std::to_string(c.split) + " " + std::to_string(c.scale) + " " + run_mode_name(mode);
      frame();
      EXPECT_EQ(state(), 14u) << at;
      // Slots 2 and 12 belong to entries 24 and 34, so slot numbers here start 22 entries into the
      // list.
      const std::vector<Placed> want_placed =
          c.split ? std::vector<Placed>{{kPlaceSlot, 2, 1, 80, 0}, {kPlaceSlot, 12, 2, -80, 0}}
                  : std::vector<Placed>{{kPlaceSlot, 2, 3, 0, 0}};
      EXPECT_EQ(placed(), want_placed) << at;
      // Two views start the growth from 0, so 0x1234 is lost; one view grows from whatever scale
      // the entry already had.
      const u32 from = c.split ? 0 : c.scale;
      EXPECT_EQ(scale_x(24), from) << at;
      EXPECT_EQ(scale_x(34), c.split ? 0u : 0x4321u) << at;
      u32 calls_taken = 0;
      // The limit of 400 stops the loop if state 14 never ends; the longest row needs 185 calls.
      while (state() == 14 && calls_taken < 400) {
        frame();
        ++calls_taken;
        if (state() == 14) {
          // The cast wraps like the stored halfword: a start of 0x8000 reads 0x80C8 after one
          // call.
          EXPECT_EQ(scale_y(24), (u16)(from + 200 * calls_taken)) << at;
        }
      }
      EXPECT_EQ(calls_taken, c.grow_calls) << at;
      EXPECT_EQ(scale_x(24), 4096u);
      EXPECT_EQ(scale_y(24), 4096u);
      EXPECT_EQ(scale_x(34), c.split ? 4096u : 0x4321u) << at;
      EXPECT_NE(enabled(24), 0u);
      // The hold: 30 calls.
      for (u32 n = 1; n <= 30; ++n) {
        // Cleared ahead of each call, so the 1 checked next shows that the hold switches the
        // sprite on every frame, not just at its start.
        put_word(sprite(24), 0);
        frame();
        EXPECT_EQ(enabled(24), 1u);
        EXPECT_EQ(enabled(34), c.split ? 1u : 0x100u + 34);
        EXPECT_EQ(state(), n < 30 ? 15u : 16u) << at << " hold " << n;
      }
      frame(); // 16: the sprite off, the black box and the fade
      EXPECT_EQ(addresses(), (std::vector<u32>{kBlackBox, kFadeStart}));
      EXPECT_EQ(enabled_of({24, 34}), (std::vector<u32>{0, 0}));
      EXPECT_EQ(state(), 17u);
    });
  }
}

TEST_F(MatchEndTest, TheHoldEndsOnAPress) {
  const struct {
    u32 port, split, want_state;
  } cases[] = {{0, 0, 16}, {1, 1, 16}, {1, 0, 15}, {0, 1, 16}};
  for (const auto &c : cases) {
    put_word(guest_split_layout, c.split);
    put_state(15);
    // Far below the 30 frames of a full hold, so a move to 16 can only come from the press.
    put_word(kFrames, 3);
    put_word(guest_pad_pressed(1 - c.port), 0);
    put_word(guest_pad_pressed(c.port), 0x20);
    in_all_modes([&](RunMode mode) {
      frame();
      EXPECT_EQ(state(), c.want_state) << c.port << " " << c.split << " " << run_mode_name(mode);
      // The frame is counted even in the call that the press ends.
      EXPECT_EQ(word(kFrames), 4u);
    });
  }
}

TEST_F(MatchEndTest, TheFadeStepsUntilItIsDone) {
  // Only exactly 1 ends the fade. 2 and all ones show that a nonzero test would not do.
  for (u32 result : {0u, 2u, 0xFFFFFFFFu, 1u}) {
    fade_result = result;
    put_state(17);
    in_all_modes([&](RunMode mode) {
      frame();
      EXPECT_EQ(addresses(), (std::vector<u32>{kFadeStep})) << run_mode_name(mode);
      EXPECT_EQ(state(), result == 1 ? 18u : 17u) << result;
      if (result == 1) {
        // State 18 is a single frame with no calls out, which only moves on to 19.
        EXPECT_TRUE(frame().empty());
        EXPECT_EQ(state(), 19u);
      }
    });
  }
}

TEST_F(MatchEndTest, TheMatchEndAveragesAndHandsBackToGameMode0) {
  constexpr u32 kOverlay = 0x80012340u;
  // Time and score are divided by the rounds, truncating toward zero: 101 / 2 is 50 and -7 / 2 is
  // -3. With no rounds the quotient is -1 for a dividend of zero or more and 1 for a negative one,
  // and the match end must store that without a trap.
  const struct {
    const char *name;
    u32 rounds;
    s32 time, score;
    u32 mode, winner, split, expired;
    s32 want_time, want_score;
    std::array<u32, 3> want_resume;
    u32 want_expired;
  } cases[] = {
      {"player 1 in mode 1", 3, 180, -30, 1, 1, 0, 1, 60, -10, {0x51, 1, 0}, 1},
      {"player 0 in mode 0, count run out", 2, 101, 250, 0, 0, 0, 1, 50, 125, {2, 1, 0}, 0},
      {"player 0 in mode 0, accepted", 2, 101, 250, 0, 0, 0, 0, 50, 125, {0x51, 0x52, 0x53}, 0},
      {"two views", 2, -7, 250, 0, 0, 1, 1, -3, 125, {0x51, 0x52, 0x53}, 1},
      {"mode 1, player 0", 1, 7, 3, 1, 0, 0, 1, 7, 3, {0x51, 0x52, 0x53}, 1},
      {"no round: the guest's quotients", 0, 100, -100, 0, 1, 0, 0, -1, 1, {0x51, 0x52, 0x53}, 0},
      {"no round, zero time", 0, 0, 0x7FFFFFFF, 2, 1, 0, 0, -1, -1, {0x51, 0x52, 0x53}, 0},
      {"rounds -1 negate", 0xFFFFFFFFu, 180, -30, 1, 1, 0, 1, -180, 30, {0x51, 1, 0}, 1},
      // -2^31 / -1 overflows: the guest's quotient is -2^31 again.
      {"rounds -1 against -2^31", 0xFFFFFFFFu, INT32_MIN, INT32_MIN, 1, 1, 0, 1, INT32_MIN, INT32_MIN, {0x51, 1, 0}, 1},
  };
  // The resume words are normally the three saved ones. Winner 1 in mode 1 keeps the first and
  // takes 1 and 0. Winner 0 in mode 0 and one view takes 2, 1, 0 if the count ran out, and only
  // that row clears the expired flag.
  for (const auto &c : cases) {
    put_state(19);
    put_word(guest_round_count, c.rounds);
    put_word(guest_match_time, (u32)c.time);
    put_word(guest_match_winner, c.winner);
    put_word(guest_match_score(c.winner), (u32)c.score);
    // The loser's score must stay out of the average; 0x5555 would show at once in the result.
    put_word(guest_match_score(1 - c.winner), 0x5555);
    put_word(guest_variant_mode, c.mode);
    put_word(guest_split_layout, c.split);
    put_word(guest_ten_count_expired, c.expired);
    put_word(guest_resume_saved_0, 0x51);
    put_word(guest_resume_saved_1, 0x52);
    put_word(guest_resume_saved_2, 0x53);
    // Every row expects values other than 0x99, so all three words have to be written each time.
    for (u32 a : {guest_resume_word_0, guest_resume_word_1, guest_resume_word_2}) put_word(a, 0x99);
    put_word(guest_overlay_address, kOverlay);
    put_word(guest_game_mode, 4);
    put_word(guest_overlay_frame_enable, 0);
    put_word(guest_screen_mode_request, 1);
    put_shalf(guest_game_state, 12);
    in_all_modes([&](RunMode mode) {
      frame();
      EXPECT_EQ(sword(guest_average_round_time), c.want_time) << c.name << " " << run_mode_name(mode);
      EXPECT_EQ(sword(guest_average_score), c.want_score) << c.name;
      EXPECT_EQ((std::array<u32, 3>{word(guest_resume_word_0), word(guest_resume_word_1), word(guest_resume_word_2)}),
                c.want_resume)
          << c.name;
      EXPECT_EQ(word(guest_ten_count_expired), c.want_expired) << c.name;
      EXPECT_EQ(addresses(), (std::vector<u32>{kLoadFile, kEnd1, kEnd2, kEnd3, kCameraInit, kCameraUpdate}));
      // The file has to be loaded at the overlay address before kEnd1, the first of the calls into
      // run-time-loaded code.
      EXPECT_EQ(calls[0].a[0], guest_match_end_file);
      EXPECT_EQ(calls[0].a[1], kOverlay);
      EXPECT_EQ(word(guest_game_mode), 0u);
      EXPECT_EQ(word(guest_game_phase), 0u);
      EXPECT_EQ(word(guest_overlay_frame_enable), 1u);
      EXPECT_EQ(word(guest_screen_mode_request), 0u);
      EXPECT_EQ(shalf(guest_game_state), 0);
      // The flow state is left at 19; leaving the match is done through the game mode and phase
      // words.
      EXPECT_EQ(state(), 19u);
    });
  }
}

TEST_F(MatchEndTest, TheMatchEndsCallsSeeTheWordsInTheirOrder) {
  // What each call finds: the averages before the load, the mode before the
  // first run-time-loaded call, the game state cleared before the third.
  put_state(19);
  put_word(guest_round_count, 2);
  put_word(guest_match_time, 10);
  put_word(guest_screen_mode_request, 1);
  put_shalf(guest_game_state, 12);
  std::vector<std::array<u32, 4>> seen;
  // Stubbed again to sample memory at the moment of each call, which a check after the frame could
  // not show.
  for (u32 a : {kLoadFile, kEnd1, kEnd2, kEnd3})
    stub(a, 0, psx_test::kCallerSaved, [&seen](CPUState &c, const psx_test::StubCall &) {
      seen.push_back({c.read_word(guest_average_round_time), c.read_word(guest_game_mode),
                      c.read_word(guest_screen_mode_request), c.read_half(guest_game_state)});
    });
  put_word(guest_game_mode, 4);
  in_all_modes([&](RunMode mode) {
    // The list is on the host, so it is emptied for each mode.
    seen.clear();
    frame();
    // Columns are average time, game mode, screen request and game state. 10 / 2 = 5 is there from
    // the first call; mode and request drop to 0 between the load and kEnd1, while 12 lasts
    // through kEnd2.
    EXPECT_EQ(seen, (std::vector<std::array<u32, 4>>{{5, 4, 1, 12}, {5, 0, 0, 12}, {5, 0, 0, 12}, {5, 0, 0, 0}}))
        << run_mode_name(mode);
  });
}

TEST_F(MatchEndTest, TheMatchEndWaitsForTheZoom) {
  put_state(19);
  // While this is nonzero the handler makes no calls and keeps state 19, so the match end is only
  // put off to a later frame.
  put_word(guest_zoom_active, 2);
  in_all_modes([&](RunMode mode) {
    EXPECT_TRUE(frame().empty()) << run_mode_name(mode);
    EXPECT_EQ(state(), 19u);
  });
}

} // namespace
