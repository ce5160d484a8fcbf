// The per-view marker pass, the horizon row, the countdown trigger and the
// empty pass over the players, in every mode.
#include "translated/game/frame_loop/guest_game_frame_loop_services.h"
#include "translated/game/hud/guest_game_hud.h"
#include "translated/game/player_motion/guest_game_player_motion.h"
#include "translated/game/sort2d/guest_game_sort2d.h"
#include "tests/translated/game/hud/hud_fixture.h"

namespace {

using namespace hud_test;

// Guest entry points. The cases call the marker pass, the horizon, the countdown and the player
// pass; the others are callees that SetUp stubs so their arguments and order can be checked.
constexpr u32 kMarkerPass = 0x800F43A0u;
constexpr u32 kHorizon = 0x800F4224u;
constexpr u32 kCountdown = 0x800F3FF4u;
constexpr u32 kPlayerPass = 0x800F460Cu;
constexpr u32 kOtherMarkers = 0x800F3C04u;
constexpr u32 kLoadMatrix = 0x80112E98u;
constexpr u32 kProject = 0x8010C1BCu;
constexpr u32 kTurnY = 0x8010C65Cu;
constexpr u32 kApply = 0x8010B9FCu;

constexpr u32 kPointers = guest_pointer_sprites;
constexpr u32 kHorizons = guest_horizon_polygons;
constexpr u32 kWindow = guest_pointer_window;
constexpr u32 kRandomValue = guest_countdown_random;
// Byte offsets into a player record, each used as a halfword. kMarked is the signed index of the
// record the pointer aims at, and kAngle is what gets compared with the window, at 4096 units to a
// turn.
constexpr u32 kMarked = 0x4AEu, kHeading = 0x4B8u, kAngle = 0x4BCu, kStartY = 0x45Eu;
constexpr u32 kActive = 0x8A6u, kTicks = 0x8AAu;
// Halfword fields that must each be 0 before a countdown may start; the countdown table sets one
// per case.
constexpr u32 kBusy[] = {0x4D8u, 0x566u, 0x568u, 0x5EEu};

// Runs the listing's routines with their matrix, projection and sound callees stubbed. The stubs
// log into order_, points_ and vectors_, so a case compares what was called, with what and in
// which order. fresh() has to run before each mode, or the logs of the previous one would still be
// there.
class ViewMarkersTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    // The listing goes in at the countdown's address because that is the lowest of the four
    // routines under test; the horizon, marker pass and player pass lie above it.
    load_listing(PSX_LISTING("view_markers.s"), kCountdown);
    load_listing(PSX_LISTING("../hud/player_markers.s"), kOtherMarkers);  // the reset some cases run
    // The lambda copies a, since the loop variable is gone by the time the stub runs.
    for (u32 a : {kOtherMarkers, kHorizon})
      stub(a, 0, psx_test::kCallerSaved, [this, a](CPUState &, const psx_test::StubCall &) { order_.push_back(a); });
    stub(kLoadMatrix, 0);
    stub(kTurnY, 0);
    // The screen position: x + 7 and y - z of the point, or the row a case sets.
    stub(kProject, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &s) {
      // gpr[4] points to three signed halfwords and gpr[5] to the screen point, written as two
      // halfwords.
      const s16 x = (s16)c.read_half(s.gpr[4]), y = (s16)c.read_half(s.gpr[4] + 2), z = (s16)c.read_half(s.gpr[4] + 4);
      points_.push_back({x, y, z});
      c.write_half(s.gpr[5], (u16)(x + 7));
      c.write_half(s.gpr[5] + 2, (u16)(row_ ? *row_ : (s16)(y - z)));
    });
    // The product: (x + 0x10001, y * 2 + 0x20000, z - 3), so only low halves reach the point.
    stub(kApply, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &s) {
      // gpr[5] is the input vector of halfwords and gpr[6] receives three words. The added 0x10001
      // and 0x20000 leave marks in the high halves that must not show up in the projected point.
      const s16 x = (s16)c.read_half(s.gpr[5]), y = (s16)c.read_half(s.gpr[5] + 2), z = (s16)c.read_half(s.gpr[5] + 4);
      vectors_.push_back({x, y, z});
      c.write_word(s.gpr[6], (u32)(x + 0x10001));
      c.write_word(s.gpr[6] + 4, (u32)(y * 2 + 0x20000));
      c.write_word(s.gpr[6] + 8, (u32)(z - 3));
    });
    // The position words carry a nonzero high half, so a routine that used more than the low 16
    // bits would fail. Player 0 stands at (100, 1000, 30), player 1 at (200, 1010, 31), and each
    // marks the other.
    for (u32 i = 0; i < 2; ++i) {
      put_word(pr(i, PR_BODY_T(0)), 0x70000u + 100 * (i + 1));
      put_word(pr(i, PR_BODY_T(1)), 0x30000u + 1000 + 10 * i);
      put_word(pr(i, PR_BODY_T(2)), 0x50000u + 30 + i);
      put_shalf(pr(i, kMarked), (s32)(1 - i));
      put_shalf(pr(i, kAngle), 0);
    }
    // Fills both polygons with a pattern so that a store to the wrong one is noticed.
    for (u32 a = kHorizons; a < kHorizons + 2 * HORIZON_POLY_BYTES; a += 4) put_word(a, 0x6C6C6C6Cu);
    put_word(kWindow, 90);
  }
  void fresh() {
    order_.clear();
    points_.clear();
    vectors_.clear();
  }
  // Every store outside the routine's frame, in order.
  std::vector<std::pair<u32, u32>> stores_outside_frame(u32 frame) {
    std::vector<std::pair<u32, u32>> out;
    // One unsigned compare drops the frame and keeps both sides of it. With a frame of 88, sp - 88
    // gives 0 and is dropped, sp gives 88 and is kept, and sp - 92 wraps to a huge value and is
    // kept. It needs sp back at its entry value after the call.
    for (const psx_test::Access &a : stores())
      if (a.address - (cpu.gpr[29] - frame) >= frame) out.push_back({a.address, a.value});
    return out;
  }
  std::vector<std::array<s16, 3>> points_, vectors_;
  // When set, replaces the row the projection stub computes. It is a borrowed pointer, so the
  // value must outlive the call.
  const s16 *row_ = nullptr;
};

// With play stopped, the pass hides record 0 of the four sprite tables, then record 1, whichever
// view it is called for. The play-stop query is the one logged call, so neither the horizon nor
// the other markers run.
TEST_F(ViewMarkersTest, PlayStoppedHidesTheEightMarkersAndNothingElse) {
  play_stopped_ = 1;
  const u32 H = SPRITE_HIDDEN;
  const std::vector<std::pair<u32, u32>> want = {
      {kPointers, H},      {guest_flash_sprites, H},      {guest_countdown_sprites, H},      {guest_event_sprites, H},
      {kPointers + 36, H}, {guest_flash_sprites + 36, H}, {guest_countdown_sprites + 36, H}, {guest_event_sprites + 36, H}};
  for (u32 p = 0; p < 2; ++p) {
    in_all_modes([&](RunMode mode) {
      fresh();
      record_stores();
      call(kMarkerPass, {p});
      EXPECT_EQ(stores_outside_frame(88), want) << psx_test::run_mode_name(mode);
      EXPECT_EQ(order_, std::vector<u32>{kPlayStop}) << psx_test::run_mode_name(mode);
    });
  }
}

// The window is in degrees and the angle in 4096ths of a turn, so 90 degrees allows 1024. The
// angle's magnitude a is folded as 4096 - a above half a turn: 3000 becomes 1096, inside 97
// degrees (1103) but outside 96 (1092). 5000 becomes -904, which passes even a window of 0.
TEST_F(ViewMarkersTest, PointerPlacedAndShownInsideTheWindow) {
  const u32 H = SPRITE_HIDDEN;
  struct Case {
    const char *name;
    u32 p;
    s16 second_view;
    u32 flow;
    s32 window;
    s16 angle;
    // The pointer's first word before and after the call. The sound belongs to the change from
    // hidden to shown, and for player 1 it also needs a nonzero second_view.
    u32 before, after;
    bool sound;
  } cases[] = {
      {"flow phase 1 hides", 0, 0, 1, 90, 0, H, H, false},
      {"90 degrees: 1024 shows", 0, 0, 0, 90, 1024, H, 0, true},
      {"90 degrees: -1024 shows", 0, 0, 0, 90, -1024, 0, 0, false},
      {"90 degrees: 1025 hides", 0, 0, 0, 90, 1025, 0, H, false},
      {"2048 folds to 2048", 0, 0, 0, 180, 2048, H, 0, true},
      {"-2048 folds to 2048", 0, 0, 0, 179, -2048, 0, H, false},
      {"3000 folds to 1096", 0, 0, 0, 97, 3000, 0, 0, false},
      {"3000 outside 96 degrees", 0, 0, 0, 96, 3000, 0, H, false},
      {"0 degrees: 0 shows", 0, 0, 0, 0, 0, H, 0, true},
      {"0 degrees: 1 hides", 0, 0, 0, 0, 1, H, H, false},
      {"past a turn folds negative", 0, 0, 0, 0, 5000, H, 0, true},
      {"-32768 folds negative", 0, 0, 0, 0, -32768, H, 0, true},
      {"player 1, one view: no sound", 1, 0, 0, 90, 0, H, 0, false},
      {"player 1, two views: sound", 1, 1, 0, 90, 0, H, 0, true},
      {"already shown: no sound", 1, 1, 0, 90, 0, 0, 0, false},
      {"player 1, a negative layout is two views", 1, -1, 0, 90, 0, H, 0, true},
      {"a negative window hides even 0", 0, 0, 0, -90, 0, 0, H, false},
  };
  for (const Case &c : cases) {
    put_shalf(guest_second_view, c.second_view);
    put_word(guest_flow_mode, c.flow);
    put_word(kWindow, (u32)c.window);
    put_shalf(pr(c.p, kAngle), c.angle);
    // Set once, outside the modes: every mode has to begin from this word, because a pointer
    // already shown would not play the sound again.
    put_word(kPointers + 36 * c.p, c.before);
    const u32 o = 1 - c.p, s = kPointers + 36 * c.p, other = word(kPointers + 36 * o);
    in_all_modes([&](RunMode mode) {
      const std::string m = std::string(c.name) + " " + psx_test::run_mode_name(mode);
      fresh();
      call(kMarkerPass, {c.p});
      // The other record's position: y 150 up; the pointer 14 right, 5 down of its screen point.
      ASSERT_EQ(points_.size(), 1u) << m;
      EXPECT_EQ(points_[0], (std::array<s16, 3>{(s16)(100 * (o + 1)), (s16)(1000 + 10 * o - 150), (s16)(30 + o)})) << m;
      // For player 0 the target is player 1: the point is (200, 860, 31), the stub answers (207,
      // 829), and the pointer lands at (221, 834). This holds for hidden pointers too, so placing
      // does not depend on showing.
      EXPECT_EQ(shalf(s + SPRITE_POS_X), 100 * (s32)(o + 1) + 7 + 14) << m;
      EXPECT_EQ(shalf(s + SPRITE_POS_Y), 1000 + 10 * (s32)o - 150 - 30 - (s32)o + 5) << m;
      EXPECT_EQ(word(s), c.after) << m;
      EXPECT_EQ(word(kPointers + 36 * o), other) << m;  // the other view's pointer untouched
      // The sound, when there is one, comes after the play-stop query and before the horizon and
      // the other markers.
      std::vector<u32> want = {kPlayStop, kHorizon, kOtherMarkers};
      if (c.sound) want.insert(want.begin() + 1, kPlaySound);
      EXPECT_EQ(order_, want) << m;
      if (c.sound) {
        const auto &snd = stub_calls(kPlaySound).back();
        EXPECT_EQ((std::array<u32, 4>{arg(snd, 0), arg(snd, 1), arg(snd, 2), arg(snd, 3)}),
                  (std::array<u32, 4>{66, 60, 127, 127})) << m;
      }
      EXPECT_EQ(arg(stub_calls(kHorizon).back(), 0), c.p) << m;
      EXPECT_EQ(arg(stub_calls(kOtherMarkers).back(), 0), c.p) << m;
    });
    // Leaves this player's angle at 0, so that a later case for the other player does not run with
    // it.
    put_shalf(pr(c.p, kAngle), 0);
  }
}

TEST_F(ViewMarkersTest, MarkedIndexMinusOneReadsTheWordsBelowPlayerZero) {
  put_shalf(pr(0, kMarked), -1);
  // The index is used signed and without a bound: -1 gives the record one PLAYER_BYTES below
  // player 0.
  const u32 below = guest_player(0) - PLAYER_BYTES;
  put_word(below + PR_BODY_T(0), 0x1234u);
  put_word(below + PR_BODY_T(1), 0x0005u);  // y - 150 wraps in 16 bits
  put_word(below + PR_BODY_T(2), 0xFFFFu);
  in_all_modes([&](RunMode mode) {
    fresh();
    call(kMarkerPass, {0});
    ASSERT_EQ(points_.size(), 1u);
    EXPECT_EQ(points_[0], (std::array<s16, 3>{0x1234, (s16)(5 - 150), -1})) << psx_test::run_mode_name(mode);
  });
}

// The bottom row is the projected row plus 240, kept to 16 bits: 100 gives 340, and 32700 gives
// 32940, which is stored as -32596.
TEST_F(ViewMarkersTest, HorizonRowsTwoHundredFortyApart) {
  unstub(kHorizon);
  struct Case {
    s16 row, bottom;
  } cases[] = {{100, 340}, {-240, 0}, {32700, (s16)-32596}};
  put_shalf(pr(1, kHeading), -1234);
  put_shalf(pr(1, kStartY), -77);
  for (const Case &c : cases) {
    row_ = &c.row;
    in_all_modes([&](RunMode mode) {
      const std::string m = psx_test::run_mode_name(mode);
      fresh();
      record_stores();
      call(kHorizon, {1});
      const u32 poly = kHorizons + HORIZON_POLY_BYTES;
      // Four halfword stores in this exact order: the top row at +14 and +10, then the bottom row
      // at +22 and +18. Nothing else in the polygon is written.
      EXPECT_EQ(stores_outside_frame(136), (std::vector<std::pair<u32, u32>>{{poly + 14, (u16)c.row},
                                                                            {poly + 10, (u16)c.row},
                                                                            {poly + 22, (u16)c.bottom},
                                                                            {poly + 18, (u16)c.bottom}}))
          << m;
      EXPECT_EQ(word(kHorizons), 0x6C6C6C6Cu) << m;
      const auto &turn = stub_calls(kTurnY).back();
      // The heading must arrive sign-extended; a zero-extended load would pass 64302 instead of
      // -1234.
      EXPECT_EQ((s32)arg(turn, 0), -1234) << m;
      // The vector (0, start y, 10000); the point the product's low halves.
      ASSERT_EQ(vectors_.size(), 1u) << m;
      EXPECT_EQ(vectors_[0], (std::array<s16, 3>{0, -77, 10000})) << m;
      EXPECT_EQ(points_[0], (std::array<s16, 3>{1, -154, 9997})) << m;
      const auto &apply = stub_calls(kApply).back();
      // The matrix handed to the product is the one the turn was given as its second argument.
      EXPECT_EQ(arg(apply, 0), turn.gpr[5]) << m;
    });
  }
}

// A start needs bit 0x40 among the newly pressed buttons, a nonzero stock, the four busy halfwords
// at 0 and no active entry.
TEST_F(ViewMarkersTest, CountdownStartsOnlyOnANewPressWhileFree) {
  struct Case {
    const char *name;
    u32 p, pressed, stock;
    u32 busy_field;  // 0: none
    // What the random stub returns. The stored values fit 50 + random % 50: 12345 gives 95, 0
    // gives 50 and 32767 gives 67.
    u32 random;
    bool starts;
    s32 value;       // the stored random value, -1 none
  } cases[] = {
      {"player 0 starts", 0, 0x40, 2, 0, 0, true, -1},
      {"player 1 starts, random 12345", 1, 0x41, 1, 0, 12345, true, 95},
      {"player 1, random 0", 1, 0x40, 1, 0, 0, true, 50},
      {"player 1, random 32767", 1, 0xFFFF, 1, 0, 32767, true, 67},
      {"another button", 0, 0x20, 2, 0, 0, false, -1},
      {"held, not new", 0, 0, 2, 0, 0, false, -1},
      {"no stock", 0, 0x40, 0, 0, 0, false, -1},
      {"busy +0x4D8", 0, 0x40, 2, kBusy[0], 0, false, -1},
      {"busy +0x566", 0, 0x40, 2, kBusy[1], 0, false, -1},
      {"busy +0x568", 1, 0x40, 2, kBusy[2], 0, false, -1},
      {"busy +0x5EE", 1, 0x40, 2, kBusy[3], 0, false, -1},
      {"an active entry", 0, 0x40, 2, kActive, 0, false, -1},
  };
  for (const Case &c : cases) {
    // Both players are cleared for each case, so the field set below is the one thing that can
    // refuse the start.
    for (u32 i = 0; i < 2; ++i) {
      put_word(guest_countdown_run(i), 0);
      put_word(guest_pad_pressed(i), 0);
      for (u32 f : kBusy) put_shalf(pr(i, f), 0);
      put_shalf(pr(i, kActive), 0);
    }
    put_word(guest_pad_pressed(c.p), c.pressed);
    put_word(guest_player_stock(c.p), c.stock);
    // 0x8000 has just the top bit set, which a test of the low byte would miss.
    if (c.busy_field) put_shalf(pr(c.p, c.busy_field), c.busy_field == kActive ? -1 : 0x8000);
    // 7 lies outside 50 to 99, so it shows that player 0's start leaves the value alone.
    put_shalf(kRandomValue, 7);
    stub(kRandom, c.random, psx_test::kCallerSaved,
         [this](CPUState &, const psx_test::StubCall &) { order_.push_back(kRandom); });
    in_all_modes([&](RunMode mode) {
      const std::string m = std::string(c.name) + " " + psx_test::run_mode_name(mode);
      fresh();
      record_stores();
      // The result is 0 even when a countdown starts; 1 is kept for completion.
      EXPECT_EQ(call(kCountdown, {c.p}), 0u) << m;
      if (!c.starts) {
        EXPECT_TRUE(stores_outside_frame(32).empty()) << m;
        EXPECT_TRUE(order_.empty()) << m;
        return;
      }
      EXPECT_EQ(word(guest_countdown_run(c.p)), 1u) << m;
      // Starting does not use up the stock; one is taken when the countdown completes.
      EXPECT_EQ(word(guest_player_stock(c.p)), c.stock) << m;
      EXPECT_EQ(order_, (c.p ? std::vector<u32>{kPlaySound, kRandom} : std::vector<u32>{kPlaySound})) << m;
      EXPECT_EQ(arg(stub_calls(kPlaySound).back(), 0), 11u) << m;
      EXPECT_EQ(shalf(kRandomValue), c.value < 0 ? 7 : c.value) << m;
    });
  }
}

TEST_F(ViewMarkersTest, CountdownTicksThenCompletesOnce) {
  unstub(kPlayerReset);  // the real reset: countdown back to its start, run flag and ticks cleared
  put_word(guest_countdown_start, 0);
  for (u32 p = 0; p < 2; ++p) {
    put_word(guest_pad_pressed(p), 0x40);
    put_word(guest_player_stock(p), 2);
    for (u32 f : kBusy) put_shalf(pr(p, f), 0);
    put_shalf(pr(p, kActive), 0);
    put_word(guest_player_countdown(p), 0);
    put_word(guest_countdown_run(p), 0);
    // Two ticks away from wrapping: 0xFFFE, 0xFFFF, 0.
    put_half(pr(p, kTicks), 0xFFFEu);
  }
  in_all_modes([&](RunMode mode) {
    const std::string m = psx_test::run_mode_name(mode);
    // Start value 0: started, then complete on the next call with the ticks at 0.
    EXPECT_EQ(call(kCountdown, {0}), 0u) << m;
    EXPECT_EQ(word(guest_countdown_run(0)), 1u) << m;
    // Without this, the button would still read as newly pressed, and the call after completion
    // could start another countdown.
    put_word(guest_pad_pressed(0), 0);
    EXPECT_EQ(call(kCountdown, {0}), 1u) << m;
    EXPECT_EQ(word(guest_countdown_run(0)), 0u) << m;
    EXPECT_EQ(word(guest_player_stock(0)), 1u) << m;
    EXPECT_EQ(half(pr(0, kTicks)), 0u) << m;
    EXPECT_EQ(call(kCountdown, {0}), 0u) << m;  // once only
    EXPECT_EQ(word(guest_player_stock(0)), 1u) << m;
    // Running: one tick a call, 16 bits, until the countdown reaches 0.
    put_word(guest_countdown_run(1), 1);
    // Any nonzero countdown keeps the run going. The button still reads as pressed for player 1,
    // but a run in progress is not started again.
    put_word(guest_player_countdown(1), 4);
    EXPECT_EQ(call(kCountdown, {1}), 0u) << m;
    EXPECT_EQ(call(kCountdown, {1}), 0u) << m;
    EXPECT_EQ(half(pr(1, kTicks)), 0u) << m;
    EXPECT_EQ(word(guest_player_stock(1)), 2u) << m;
    // The case ends the countdown by hand; the next call sees 0, returns 1 and takes one from the
    // stock.
    put_word(guest_player_countdown(1), 0);
    EXPECT_EQ(call(kCountdown, {1}), 1u) << m;
    EXPECT_EQ(word(guest_player_stock(1)), 1u) << m;
  });
}

// The stock is set to 3 from below and from above, and player 0's stock of 5 is left alone in the
// same state.
TEST_F(ViewMarkersTest, PlayerOneInGameStateTwelveKeepsThree) {
  put_shalf(guest_game_state, 12);
  for (u32 stock : {0u, 7u}) {
    put_word(guest_player_stock(0), 5);
    put_word(guest_player_stock(1), stock);
    in_all_modes([&](RunMode mode) {
      call(kCountdown, {1});
      EXPECT_EQ(word(guest_player_stock(1)), 3u) << psx_test::run_mode_name(mode);
      call(kCountdown, {0});
      EXPECT_EQ(word(guest_player_stock(0)), 5u) << psx_test::run_mode_name(mode);
    });
  }
}

// A point left of the screen leaves the pointer there: x read signed.
TEST_F(ViewMarkersTest, APointerLeftOfTheScreenStaysLeftOfIt) {
  put_word(pr(1, PR_BODY_T(0)), 0x70000u | 0xFF38u); // x -200
  in_all_modes([&](RunMode mode) {
    fresh();
    call(kMarkerPass, {0});
    // 0xFF38 is -200; the stub adds 7 and the pass 14, which gives -179.
    EXPECT_EQ(shalf(kPointers + SPRITE_POS_X), -200 + 7 + 14) << psx_test::run_mode_name(mode);
  });
}

// Only state 12 itself keeps player 1's stock at 3.
TEST_F(ViewMarkersTest, ANegativeGameStateKeepsTheStock) {
  put_shalf(guest_game_state, -12);
  put_word(guest_player_stock(1), 7);
  in_all_modes([&](RunMode mode) {
    call(kCountdown, {1});
    EXPECT_EQ(word(guest_player_stock(1)), 7u) << psx_test::run_mode_name(mode);
  });
}

TEST_F(ViewMarkersTest, PlayerPassStoresNothing) {
  for (s32 n : {-1, 0, 1, 2}) {
    put_shalf(guest_player_count, n);
    in_all_modes([&](RunMode mode) {
      record_stores();
      call(kPlayerPass);
      // Compared without the frame filter, so the pass may not even save a register on the stack,
      // whatever the player count.
      EXPECT_TRUE(stores().empty()) << n << " " << psx_test::run_mode_name(mode);
    });
  }
}

} // namespace
