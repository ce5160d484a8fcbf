// The main routine against stubs at every callee and handler: the start-up
// calls in order with their arguments, then turns of the frame loop ended
// by a stop: areas, tables, handlers by mode, phases, pacing and counters.
#include "translated/game/draw2d/guest_game_draw2d.h"
#include "translated/game/frame_loop/guest_game_frame_loop.h"
#include "translated/game/graphics/guest_game_graphics.h"
#include "translated/game/player_motion/guest_game_player_motion.h"
#include "tests/support/guest_harness.h"

#include <functional>
#include <iterator>
#include <map>
#include <vector>

namespace {

using psx_test::RunMode;

// The run starts at kMain. kStop lies at an address of its own, and the clock's stub returns there
// in place of the loop once the wanted turns are over.
constexpr u32 kMain = 0x800E31B8u, kStop = 0x80F0E000u;
constexpr u32 kArea0 = guest_frame_areas, kArea1 = guest_frame_areas + FRAME_AREA_BYTES;
constexpr u32 kClock = 0x800FB2F0u, kScreen = 0x800E35A8u, kClearOt = 0x80122814u, kPadRead = 0x800E3880u,
              kVsync = 0x801060ECu, kShow = 0x80122B58u, kDraw = 0x80122A4Cu, kLoaded1 = 0x801EBE9Cu,
              kLoaded2 = 0x801EBF74u, kSprites = 0x800FB148u;
// Stored at 0x800E19E0 by SetUp and expected back as the second argument of 0x800E3CDC, which
// shows that the start-up reads the destination from memory.
constexpr u32 kFirstFileDest = 0x80080000u;
// The callees of the start-up and the loop, with how many argument
// registers each is checked by.
const std::map<u32, int> kCallees = {
    {0x80105F74u, 0}, {0x801062FCu, 0}, {0x80106DDCu, 0}, {0x80125D1Cu, 1}, {0x80125D68u, 0}, {0x80121FACu, 1},
    {0x80122120u, 1}, {0x800E4F84u, 0}, {0x800E5230u, 0}, {0x800E3CDCu, 2}, {0x801ECA54u, 0}, {0x801ECC8Cu, 0},
    {0x800E3E98u, 0}, {0x800E39E8u, 1}, {0x800F6FDCu, 1}, {0x800E3A28u, 1}, {0x801ED1BCu, 1}, {kScreen, 1},
    {0x800FB2D4u, 0}, {0x800E7CC4u, 0}, {kClock, 0},      {kClearOt, 2},    {kPadRead, 0},    {0x801282BCu, 0},
    {0x800E504Cu, 0}, {kLoaded1, 0},    {kLoaded2, 0},    {kSprites, 0},    {0x800E4A34u, 0}, {kVsync, 1},
    {0x80122328u, 1}, {0x800FE1FCu, 0}, {kShow, 1},       {kDraw, 2},       {0x80122290u, 1},
};
// Handlers lie 0x100 apart by mode, so mode 3 has 0x80110300 in the first table and 0x80118300 in
// the second. These addresses and the two markers run from 0x80110000 to 0x8011F800, clear of the
// other callees, so a plain range test can pick handler calls out of the log.
constexpr u32 kFirstHandler = 0x80110000u, kSecondHandler = 0x80118000u, kPastTables = 0x8011F000u,
              kBeforeTables = 0x8011F800u;

// One logged call. An argument the callee is not checked by is logged as 0, so leftovers in its
// register cannot upset a comparison.
struct Call {
  u32 at, a0, a1;
  bool operator==(const Call &) const = default;
};
// Lets a failed comparison of call lists print addresses and arguments in hexadecimal rather than
// raw bytes.
std::ostream &operator<<(std::ostream &o, const Call &c) {
  return o << std::hex << "{" << c.at << ", " << c.a0 << ", " << c.a1 << "}";
}

// Runs the routine with stubs that share one log. A test sets hblanks, change_mode or each_turn
// first, calls run with a number of turns, then reads the log, the snapshots and guest memory.
class MainRoutineTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    // Register 28 is the global pointer of the MIPS convention, and it must be set before guest
    // code addresses data relative to it.
    cpu.gpr[28] = guest_game_gp;
    load_listing(PSX_LISTING("main_routine.s"), kMain);
    for (const auto &[at, args] : kCallees) trace(at, args);
    // Both tables have nine words, for modes 0 to 8, and each word gets a handler address of its
    // own, so the log tells which word was used.
    for (u32 m = 0; m < 9; ++m) {
      put_word(guest_mode_handlers_first + 4 * m, kFirstHandler + 0x100 * m);
      put_word(guest_mode_handlers_second + 4 * m, kSecondHandler + 0x100 * m);
      trace(kFirstHandler + 0x100 * m, 0);
      trace(kSecondHandler + 0x100 * m, 0);
    }
    // Index 9 of the second table, 4 * 9 = 36 bytes on, gets a marker, as does the word before the
    // first table. A mode outside 0 to 8 then still lands on a stub.
    put_word(guest_mode_handlers_second + 36, kPastTables);
    put_word(guest_mode_handlers_first - 4, kBeforeTables);
    trace(kPastTables, 0);
    trace(kBeforeTables, 0);
    put_word(0x800E19E0u, kFirstFileDest);
    stop_at(kStop);
    set_step_budget(20000);
  }
  // A stub that logs its call; the clock ends the run after `turns` turns;
  // the vertical-blank count answers `hblanks`; the controller read runs
  // the test's per-turn change.
  void trace(u32 at, int args) {
    // The arguments are read from s, the registers at the call, while results and the changed
    // return address go into c, the live state.
    stub(at, 0, psx_test::kCallerSaved, [this, at, args](CPUState &c, const psx_test::StubCall &s) {
      log.push_back({at, args > 0 ? s.gpr[4] : 0, args > 1 ? s.gpr[5] : 0});
      // The call is logged before this test, so the clock call that ends the run is in the log
      // too. With turns 0 the first clock call ends the run, with turns 2 the third. Register 31
      // holds the return address, so the clock returns to kStop and not into the loop.
      if (at == kClock && ++clock_calls > turns) c.gpr[31] = kStop;
      // Argument 1 asks for the count and gets hblanks. Any other argument leaves the stub's
      // result of 0.
      if (at == kVsync && s.gpr[4] == 1) c.gpr[2] = hblanks;
      if (at == kPadRead) {
        // Taken here because the area has been chosen by now and no handler of this turn has run
        // yet.
        primitive_at_read.push_back(word(guest_next_primitive));
        // clock_calls is the turn counted from 1. The start-up's resets are over and the handlers
        // still to come, so words changed here take effect in the same turn.
        if (each_turn) each_turn(clock_calls);
      }
      if (at == kScreen) request_at_setup.push_back(word(guest_screen_mode_request));
      // Changes the mode from inside the first handler of mode 3, before the second handler is
      // looked up. A change_mode of 0 means no change, so a switch to mode 0 cannot be asked for
      // this way.
      if (at == kFirstHandler + 0x300 && change_mode) put_word(guest_game_mode, change_mode);
    });
  }
  // Clears what an earlier run logged, because tests call this once per run mode and compare whole
  // lists.
  void run(u32 n) {
    turns = n, clock_calls = 0;
    log.clear(), primitive_at_read.clear(), request_at_setup.clear();
    enter(kMain);
    // The address is compared without its top three bits, so 0x80F0E000 is expected as 0x00F0E000.
    ASSERT_EQ(stopped_at(), kStop & 0x1FFFFFFFu);
  }
  // The calls of the turns, each from the clock on; the start-up's before.
  std::vector<std::vector<Call>> turns_of_log() const {
    std::vector<std::vector<Call>> out;
    for (const Call &c : log) {
      if (c.at == kClock) out.emplace_back();
      if (!out.empty()) out.back().push_back(c);
    }
    if (!out.empty()) out.pop_back(); // the clock call the stop ended
    return out;
  }
  std::vector<Call> log;
  // One entry per controller read and one per screen set-up call, the start-up's own set-up
  // included.
  std::vector<u32> primitive_at_read, request_at_setup;
  std::function<void(u32)> each_turn;
  // The default of 100 lines is below the 500 at which the pacing changes, so tests that leave
  // hblanks alone see the final wait of 2.
  u32 turns = 0, clock_calls = 0, hblanks = 100, change_mode = 0;
};

TEST_F(MainRoutineTest, StartUpCallsTheLibrariesInOrderAndResetsTheWords) {
  // The view is a signed half-word. -2 must reach the screen set-up sign-extended, as 0xFFFFFFFE.
  for (s16 view : {1, -2}) {
    SCOPED_TRACE(view);
    put_half(guest_second_view, (u16)view);
    // The words are filled with a pattern first, so a reset the routine leaves out shows up. The
    // after list matches this one by position: the overlay enable and the first resume word become
    // 1, the rest 0.
    const u32 reset[] = {guest_screen_mode_request, guest_split_layout, guest_game_mode,    guest_game_phase,
                         guest_overlay_frame_enable, guest_resume_word_0, guest_resume_word_1, guest_resume_word_2,
                         guest_update_skip_flag};
    const u32 after[] = {0, 0, 0, 0, 1, 1, 0, 0, 0};
    for (u32 a : reset) put_word(a, 0x5A5A5A5Au);
    in_all_modes([&](RunMode mode) {
      // With no turns the first clock call ends the run, so the log is the start-up and that one
      // call.
      run(0);
      SCOPED_TRACE(run_mode_name(mode));
      const std::vector<Call> expected = {
          {0x80105F74u, 0, 0}, {0x801062FCu, 0, 0}, {0x80106DDCu, 0, 0}, {0x80125D1Cu, 1, 0},
          {0x80125D68u, 0, 0}, {0x80121FACu, 0, 0}, {0x80122120u, 0, 0}, {0x800E4F84u, 0, 0},
          {0x800E5230u, 0, 0}, {0x800E3CDCu, 0x800E19C0u, kFirstFileDest}, {0x801ECA54u, 0, 0},
          {0x801ECC8Cu, 0, 0}, {0x800E3E98u, 0, 0}, {0x800E39E8u, 0, 0}, {0x800F6FDCu, 10, 0},
          {0x800E3A28u, 0x800E19D4u, 0}, {0x801ED1BCu, 0, 0}, {kScreen, (u32)(s32)view, 0}, {0x800FB2D4u, 0, 0},
          {0x800E7CC4u, 0, 0}, {kClock, 0, 0},
      };
      EXPECT_EQ(log, expected);
      // The set-up is called once, and its stub must already have seen the request as 0.
      EXPECT_EQ(request_at_setup, std::vector<u32>{0}) << "the request was reset first";
      for (size_t k = 0; k < std::size(reset); ++k) EXPECT_EQ(word(reset[k]), after[k]) << std::hex << reset[k];
      // Registers 17 and 16 hold the two table addresses when the loop begins, and the MIPS
      // convention has callees preserve both.
      EXPECT_EQ(stop_regs().gpr[17], guest_mode_handlers_first);
      EXPECT_EQ(stop_regs().gpr[16], guest_mode_handlers_second);
      EXPECT_EQ(stop_regs().gpr[31], kStop);
    });
  }
}

TEST_F(MainRoutineTest, TurnsAlternateTheAreasAndFollowTheScreenRequest) {
  // The first handler of each turn leaves a request for the next one.
  const u32 requests[] = {0x00050001u, 0xFFFF0001u, 0x00010000u, 0x00020000u, 0x0000FFFFu, 0, 0};
  // This replaces the tracing stub of mode 0, so it has to log its own call. clock_calls is
  // counted from 1, hence the index less one.
  stub(kFirstHandler, 0, psx_test::kCallerSaved, [&](CPUState &, const psx_test::StubCall &) {
    log.push_back({kFirstHandler, 0, 0});
    put_word(guest_screen_mode_request, requests[clock_calls - 1]);
  });
  // Per turn: whether the screen is set up anew, with which mode, and
  // whether the second view is drawn; a low half of -1 is a mode too.
  const struct {
    bool setup;
    u32 view, mode;
  } expected[] = {{false, 0, 0}, {true, 1, 1},           {false, 0, 1}, {true, 0, 0},
                  {false, 0, 0}, {true, 0xFFFFFFFFu, 1}, {true, 0, 0}};
  in_all_modes([&](RunMode mode) {
    run(7);
    SCOPED_TRACE(run_mode_name(mode));
    const auto t = turns_of_log();
    ASSERT_EQ(t.size(), 7u);
    for (u32 n = 0; n < 7; ++n) {
      SCOPED_TRACE(testing::Message() << "turn " << n);
      // Even turns use the first area and odd turns the second, so turn 0 starts with the first.
      const u32 area = n % 2 ? kArea1 : kArea0;
      std::vector<Call> calls = {{kClock, 0, 0}};
      // The set-up comes before the tables are cleared, so a turn that changes the view already
      // clears the tables the new view needs.
      if (expected[n].setup) calls.push_back({kScreen, expected[n].view, 0});
      calls.push_back({kClearOt, area + FA_OT_0, FA_OT_SLOTS});
      if (expected[n].mode) calls.push_back({kClearOt, area + FA_OT_1, FA_OT_SLOTS});
      // The three kVsync calls are two readings of the count with 1 and then the wait with 2. The
      // area is shown after that wait, and drawing starts from the last slot of its table, 4 *
      // (FA_OT_SLOTS - 1) bytes in.
      for (const Call c : {Call{kPadRead, 0, 0}, Call{0x801282BCu, 0, 0}, Call{0x800E504Cu, 0, 0},
                           Call{kFirstHandler, 0, 0}, Call{kSecondHandler, 0, 0}, Call{kLoaded1, 0, 0},
                           Call{kLoaded2, 0, 0}, Call{0x800E4A34u, 0, 0}, Call{kVsync, 1, 0},
                           Call{0x80122328u, 0, 0}, Call{kVsync, 1, 0}, Call{kVsync, 2, 0},
                           Call{0x800FE1FCu, 0, 0}, Call{0x80121FACu, 1, 0}, Call{kShow, area, 0},
                           Call{kDraw, area + FA_OT_0 + 4 * (FA_OT_SLOTS - 1), area + FA_DRAW_ENV_0}})
        calls.push_back(c);
      // The second view is drawn after the first, from its own table and with its own environment.
      if (expected[n].mode) calls.push_back({kDraw, area + FA_OT_1 + 4 * (FA_OT_SLOTS - 1), area + FA_DRAW_ENV_1});
      calls.push_back({0x80122290u, 1, 0});
      EXPECT_EQ(t[n], calls);
      // The next-primitive word must point at the start of this turn's primitives by the
      // controller read, or handlers would add to the other area.
      EXPECT_EQ(primitive_at_read[n], area + FA_PRIMITIVES);
    }
    // Turn 6, the last, used the first area. The eighth clock call ended the run before another
    // switch.
    EXPECT_EQ(word(guest_current_frame_area), kArea0);
    EXPECT_EQ(half(guest_second_view), 0u);
    EXPECT_EQ(word(guest_main_loop_count), 7u);
  });
}

TEST_F(MainRoutineTest, TheCountersWrapAsTheGuestCountsThem) {
  // The values are put in during turn 1 and both turns count on from them. The parity becomes 1
  // from 0 and 0 from anything else, so 2 and 0xFFFF both go to 0 and then to 1.
  const struct {
    u32 frames, parity, loops;
    u32 frames_after, parity_after, loops_after;
  } cases[] = {
      {0xFFFFFFFEu, 0, 0xFFFFFFFFu, 1, 0, 1}, // two turns: 0xFFFFFFFF, then 1 in place of 0
      {0, 1, 7, 2, 1, 9},
      {5, 2, 0, 7, 1, 2},
      {5, 0xFFFF, 0, 7, 1, 2},
  };
  for (const auto &c : cases) {
    each_turn = [&](u32 turn) {
      // Only turn 1 writes the values. Writing again in turn 2 would wipe out the first turn's
      // count.
      if (turn != 1) return;
      put_word(guest_frame_counter, c.frames);
      put_half(buffer_index, (u16)c.parity);
      put_word(guest_main_loop_count, c.loops);
    };
    in_all_modes([&](RunMode mode) {
      run(2);
      SCOPED_TRACE(testing::Message() << std::hex << c.frames << " " << c.parity << " " << run_mode_name(mode));
      EXPECT_EQ(word(guest_frame_counter), c.frames_after);
      EXPECT_EQ(half(buffer_index), c.parity_after);
      EXPECT_EQ(word(guest_main_loop_count), c.loops_after);
    });
  }
}

TEST_F(MainRoutineTest, TheHandlersAreTheWordsTheModeIndexes) {
  // The mode is not checked against a range. Mode 9 reads 36 bytes on, where the second table
  // follows the first directly. 0x3FFFFFFF times 4 is 0xFFFFFFFC, which is 4 bytes back. The last
  // case shows that the mode is read afresh for the second handler.
  const struct {
    u32 mode, change;
    u32 first, second;
  } cases[] = {
      {0, 0, kFirstHandler, kSecondHandler},
      {8, 0, kFirstHandler + 0x800, kSecondHandler + 0x800},
      {9, 0, kSecondHandler, kPastTables}, // past the tables: the data after them
      {0x3FFFFFFFu, 0, kBeforeTables, kFirstHandler + 0x800}, // times 4 wraps to the word before each table
      {3, 5, kFirstHandler + 0x300, kSecondHandler + 0x500}, // the first changes the mode
  };
  for (const auto &c : cases) {
    change_mode = c.change;
    // Set during the turn because the start-up has put the mode back to 0.
    each_turn = [&](u32) { put_word(guest_game_mode, c.mode); };
    in_all_modes([&](RunMode mode) {
      run(1);
      SCOPED_TRACE(testing::Message() << c.mode << " " << run_mode_name(mode));
      std::vector<u32> handlers;
      const auto t = turns_of_log();
      ASSERT_EQ(t.size(), 1u);
      // Keeps the calls from the first handler address up to the highest marker, in call order.
      for (const Call &call : t[0])
        if (call.at >= kFirstHandler && call.at <= kBeforeTables) handlers.push_back(call.at);
      EXPECT_EQ(handlers, (std::vector<u32>{c.first, c.second}));
    });
  }
}

TEST_F(MainRoutineTest, PhaseRoutinesAndPacing) {
  // The phase is compared signed: with the enable word set, below 1 runs both loaded routines and
  // 1 runs the second. Phase 3 runs the sprites even with enable 0. The final wait is 0 when the
  // count is at least 500 and the state is not 12, else 2. So 499 waits, 0xFFFFFFFF counts as -1
  // and waits, and state 0xFFF4 is not 12.
  const struct {
    u32 phase, enable, skip, hblanks;
    u16 state;
    std::vector<u32> routines;
    u32 wait;
  } cases[] = {
      {0, 1, 0, 499, 0, {kLoaded1, kLoaded2}, 2},
      {0xFFFFFFFFu, 1, 2, 500, 0, {kLoaded1, kLoaded2}, 0},
      {1, 1, 1, 500, 12, {kLoaded2}, 2},
      {1, 0, 0, 0xFFFFFFFFu, 0, {}, 2},
      {0x80000000u, 0, 1, 0x7FFFFFFFu, 11, {}, 0},
      {2, 1, 0, 2, 0, {}, 2},
      {3, 0, 1, 1000, 12, {kSprites}, 2},
      {4, 1, 0, 600, 0xFFF4, {}, 0},
  };
  for (const auto &c : cases) {
    hblanks = c.hblanks;
    each_turn = [&](u32) {
      put_word(guest_game_phase, c.phase);
      put_word(guest_overlay_frame_enable, c.enable);
      put_word(guest_update_skip_flag, c.skip);
      put_half(guest_game_state, c.state);
    };
    in_all_modes([&](RunMode mode) {
      run(1);
      SCOPED_TRACE(testing::Message() << std::hex << c.phase << " " << c.hblanks << " " << run_mode_name(mode));
      std::vector<u32> routines, waits;
      const auto t = turns_of_log();
      ASSERT_EQ(t.size(), 1u);
      for (const Call &call : t[0]) {
        if (call.at == kLoaded1 || call.at == kLoaded2 || call.at == kSprites) routines.push_back(call.at);
        if (call.at == kVsync) waits.push_back(call.a0);
      }
      EXPECT_EQ(routines, c.routines);
      // Two readings with argument 1 come before the pacing wait whichever way that wait goes.
      EXPECT_EQ(waits, (std::vector<u32>{1, 1, c.wait}));
    });
  }
}

} // namespace
