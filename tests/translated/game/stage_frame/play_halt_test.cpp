// The play-halt tests and the halt button check: which conditions halt
// each twin, what a halt clears, and what a newly pressed button asks of
// the flow in each state.
#include "translated/game/frame_loop/guest_game_frame_loop_services.h"
#include "translated/game/match_flow/guest_game_match_flow.h"
#include "translated/game/stage_frame/guest_game_stage_frame.h"
#include "tests/translated/game/stage_frame/stage_fixture.h"

namespace {

using namespace stage_test;

// Checks two near-identical halt tests and the button check that calls the first of them. The
// twins are judged by return value and by the stores they make. The button check is run first with
// that test stubbed, to fix its answer, and then with the real one, to show their stores
// interleaved. Recorded stores are compared in order and without the routine's stack frame, so an
// extra, missing or reordered write fails.
constexpr u32 kTestA = 0x800E67B4u, kTestB = 0x800E6850u, kCheck = 0x800E68ECu;

// Width is in bytes: 2 for the halfword waits, 4 for the flow and zoom words.
struct Store {
  u32 width, address, value;
  bool operator==(const Store &) const = default;
};

class PlayHaltTest : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    load_listing(PSX_LISTING("play_halt.s"), kTestA);
    for (u32 p = 0; p < 2; ++p) {
      put_word(pr(p, PR_PLAY_STATE), 0);
      put_word(pr(p, PR_OUT), 0);
      put_word(pr(p, PR_PAIR_EXEMPT), 0);
      // Nonzero and different per player, 0x1230 and 0x1231, until a halt clears them.
      put_shalf(pr(p, PR_STRONG_WAIT), 0x1230 + (s32)p);
    }
    put_word(guest_flow_mode, 0);
    put_word(guest_flow_state, 3);
  }
  // The stores outside the routine's own frame.
  std::vector<Store> data_stores(u32 sp) const {
    std::vector<Store> v;
    for (const psx_test::Access &s : stores())
      if (s.address >= sp || s.address < sp - 64) v.push_back({s.width, s.address, s.value});
    return v;
  }
};

TEST_F(PlayHaltTest, TwinsHaltOnTheirOwnConditions) {
  struct Case {
    const char *what;
    s32 play, flow, state0, state1;
    u32 out0, out1, exempt0, exempt1;
    u32 a, b;
  };
  // Columns a and b are the results wanted from each twin. Both halt on a flow mode above 1, a
  // flow state of 9 or more, or a player state that reaches PLAYER_DOWN_STATE, all compared as
  // signed, so -5 and 0x80000000 do not halt. A nonzero PR_OUT halts only B and a nonzero
  // PR_PAIR_EXEMPT only A.
  const Case cases[] = {
      {"nothing", 1, 8, 89, 89, 0, 0, 0, 0, 0, 0},
      {"play state 2", 2, 0, 0, 0, 0, 0, 0, 0, 1, 1},
      {"play state -5", -5, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"flow 9", 0, 9, 0, 0, 0, 0, 0, 0, 1, 1},
      {"flow 90", 0, 90, 0, 0, 0, 0, 0, 0, 1, 1},
      {"player 0 down", 0, 0, PLAYER_DOWN_STATE, 0, 0, 0, 0, 0, 1, 1},
      {"player 1 down", 0, 0, -1, 95, 0, 0, 0, 0, 1, 1},
      {"negative state", 0, 0, -100, (s32)0x80000000, 0, 0, 0, 0, 0, 0},
      {"out flag 0", 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
      {"out flag 1", 0, 0, 0, 0, 0, 0x80000000u, 0, 0, 0, 1},
      {"exempt flag 0", 0, 0, 0, 0, 0, 0, 2, 0, 1, 0},
      {"exempt flag 1", 0, 0, 0, 0, 0, 0, 0, 1, 1, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    put_word(guest_flow_mode, (u32)k.play);
    put_word(guest_flow_state, (u32)k.flow);
    put_word(pr(0, PR_PLAY_STATE), (u32)k.state0);
    put_word(pr(1, PR_PLAY_STATE), (u32)k.state1);
    put_word(pr(0, PR_OUT), k.out0);
    put_word(pr(1, PR_OUT), k.out1);
    put_word(pr(0, PR_PAIR_EXEMPT), k.exempt0);
    put_word(pr(1, PR_PAIR_EXEMPT), k.exempt1);
    for (u32 test : {kTestA, kTestB}) {
      const u32 want = test == kTestA ? k.a : k.b;
      in_all_modes([&](RunMode mode) {
        record_stores();
        EXPECT_EQ(run(test), want) << mode_name(mode) << (test == kTestA ? " A" : " B");
        const std::vector<Store> cleared = {{2, pr(0, PR_STRONG_WAIT), 0}, {2, pr(1, PR_STRONG_WAIT), 0}};
        // Compares stores, not memory, so a clear still counts when the halfword is already zero
        // from an earlier run.
        EXPECT_EQ(data_stores(cpu.gpr[29]), want ? cleared : std::vector<Store>{});
      });
    }
  }
}

TEST_F(PlayHaltTest, ButtonCheckKeepsThePlayStateAndHurriesTheFlow) {
  constexpr u32 kPlay = guest_flow_mode;
  struct Case {
    const char *what;
    u32 halted;
    s32 play;
    u32 pad0, pad1;
    s32 flow, zoom;
    size_t tests;
    std::vector<Store> want;
  };
  const Store play1 = {4, kPlay, 1}, wait1 = {4, guest_flow_wait_frames, 1}, hide = {4, guest_zoom_state, 5};
  // The button is bit 0x40 on either port: 0x41 counts, 0xBF does not. When halted, a press in
  // flow state 6, 8 or 90 sets the wait to 1, and in state 9 it sets the zoom state to 5 if the
  // zoom is active. States 5 and 10 get neither. Flow mode is written last, and a mode of 3 goes
  // back to 1.
  const Case cases[] = {
      {"fought on", 0, 0, 0x40, 0x40, 9, 1, 1, {}},
      {"around a round", 0, 1, 0x40, 0, 9, 1, 2, {play1}},
      {"halted, nothing pressed", 1, 0, 0xBF, 0xFFFFFFBFu, 9, 1, 2, {play1}},
      {"halted, port 1, zoom running", 1, 3, 0x40, 0, 9, 1, 2, {hide, play1}},
      {"halted, port 2, no zoom", 1, 0, 0, 0x41, 9, 0, 2, {play1}},
      {"halted, result 6", 1, 0, 0x40, 0, 6, 1, 2, {wait1, play1}},
      {"halted, result 8", 1, 0, 0, 0xFFFF, 8, 1, 2, {wait1, play1}},
      {"halted, match 90", 1, 0, 0x40, 0x40, 90, 1, 2, {wait1, play1}},
      {"halted, state 5", 1, 0, 0x40, 0, 5, 1, 2, {play1}},
      {"halted, state 10", 1, 0, 0x40, 0, 10, 1, 2, {play1}},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    // The stub's answer replaces the real conditions, so flow state 9 with halted 0 counts as not
    // halted, and no strong-wait clears appear among the stores.
    logged(kTestA, k.halted);
    put_word(kPlay, (u32)k.play);
    put_word(guest_pad_pressed(0), k.pad0);
    put_word(guest_pad_pressed(1), k.pad1);
    put_word(guest_flow_state, (u32)k.flow);
    put_word(guest_zoom_active, (u32)k.zoom);
    put_word(guest_zoom_state, 3);
    in_all_modes([&](RunMode mode) {
      record_stores();
      run(kCheck);
      // One call means the check stopped after the first test; two mean it asked again before
      // looking at the buttons.
      EXPECT_EQ(calls_.size(), k.tests) << mode_name(mode);
      EXPECT_EQ(data_stores(cpu.gpr[29]), k.want);
    });
  }
}

TEST_F(PlayHaltTest, ButtonCheckWithTheRealTestClearsTwice) {
  put_word(pr(1, PR_PLAY_STATE), 90);
  put_word(guest_flow_state, 90);
  put_word(guest_pad_pressed(1), HURRY_BUTTON);
  in_all_modes([&](RunMode mode) {
    record_stores();
    run(kCheck);
    const Store c0 = {2, pr(0, PR_STRONG_WAIT), 0}, c1 = {2, pr(1, PR_STRONG_WAIT), 0};
    // Each of the two calls to the real test clears both waits, so the pair c0, c1 appears twice
    // before the hurry and flow mode stores.
    const std::vector<Store> want = {c0, c1, c0, c1, {4, guest_flow_wait_frames, 1}, {4, guest_flow_mode, 1}};
    EXPECT_EQ(data_stores(cpu.gpr[29]), want) << mode_name(mode);
  });
}

} // namespace
