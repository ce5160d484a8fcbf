// The time-limit display and countdown: digits, the no-limit image, the
// warning colours, blink and beep, and one step of time every 31 calls, in
// every mode.
#include "tests/translated/game/hud/hud_fixture.h"

namespace {

using namespace hud_test;

constexpr u32 kEmpty = 0x800F2518u;
constexpr u32 kTimeLimit = 0x800F25B0u;
constexpr u32 kClearedAtTimeUp = 0x5EEu;

class TimeLimitTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    load_listing(PSX_LISTING("time_limit.s"), kEmpty);
    // Digit d's cell: column d, row d + 1, so a wrong digit shows; a
    // negative time's digits index before the table.
    for (s32 d = -9; d < 10; ++d) {
      // The multiplication wraps modulo 2^32, so d = -1 addresses the cell just before the table.
      put_shalf(guest_digit_cells + DIGIT_CELL_BYTES * (u32)d, d);
      put_shalf(guest_digit_cells + DIGIT_CELL_BYTES * (u32)d + 2, d + 1);
    }
    for (u32 a = guest_timer_sprites; a < guest_timer_sprites + 6 * SPRITE_BYTES; a += 4) put_word(a, 0xA5A5A5A5u);
    put_shalf(guest_game_state, 0);
    put_word(guest_time_warning, 10);
    put_half(guest_timer_blink, 0);
    // Each of the five sprites drawn in a call raises the phase by one, and the beep comes at
    // phase 0. Starting at 7, one call reaches 12, so tests that don't set the phase hear no beep.
    put_shalf(guest_timer_beep_phase, 7);
    put_word(guest_flow_mode, 1);  // the countdown held
    put_shalf(guest_timer_subcount, 30);
  }
  u32 timer(u32 k) { return guest_hud_sprite(guest_timer_sprites, k); }
  std::vector<u8> sprite_bytes() {
    std::vector<u8> b;
    for (u32 a = guest_timer_sprites; a < guest_timer_sprites + 6 * SPRITE_BYTES; ++a) b.push_back((u8)cpu.read_byte(a));
    return b;
  }
  // The routine's own counters and times, gathered so that a test can demand that none of them
  // moved.
  std::array<u32, 5> counters() {
    return {half(guest_timer_blink), half(guest_timer_beep_phase), half(guest_timer_subcount), word(guest_time_left),
            word(guest_time_warning)};
  }
  // Sprite k shows digit d.
  void expect_digit(u32 k, s32 d, const std::string &m) {
    // A cell is 12 wide and 21 high, and the first column starts at 96: digit 5 gives u 156 and v
    // 126. The casts wrap negative digits into a byte, so -5 gives u 36 and v 172.
    EXPECT_EQ(cpu.read_byte(timer(k) + SPRITE_U), (u8)(12 * d + 96)) << m << " sprite " << k;
    EXPECT_EQ(cpu.read_byte(timer(k) + SPRITE_V), (u8)(21 * (d + 1))) << m << " sprite " << k;
  }
};

// In game state 12 the attribute of sprite 0 is cleared and nothing else happens: no digits, no
// counting and no logged call.
TEST_F(TimeLimitTest, GameStateTwelveOnlyDrawsSpriteZero) {
  put_shalf(guest_game_state, 12);
  put_word(guest_time_left, 125);
  auto before = sprite_bytes();
  const auto c = counters();
  in_all_modes([&](RunMode mode) {
    fresh();
    call(kTimeLimit);
    const std::string m = psx_test::run_mode_name(mode);
    auto now = sprite_bytes();
    // The first four bytes are the attribute word, the one expected change. Putting the fill back
    // lets the rest be compared with the earlier copy.
    for (u32 k = 0; k < 4; ++k) now[k] = 0xA5;
    EXPECT_EQ(word(timer(0)), 0u) << m;
    EXPECT_EQ(now, before) << m;
    EXPECT_EQ(counters(), c) << m;
    EXPECT_TRUE(order_.empty()) << m;
  });
}

TEST_F(TimeLimitTest, NoLimitImage) {
  put_word(guest_time_left, 0xFFFFFFFFu);
  // Lets the countdown run, so the unchanged counters show that a time of -1 bypasses it. Only -1
  // means no limit; other negative times are drawn as digits.
  put_word(guest_flow_mode, 0);
  const auto before = sprite_bytes();
  const auto c = counters();
  in_all_modes([&](RunMode mode) {
    fresh();
    call(kTimeLimit);
    const std::string m = psx_test::run_mode_name(mode);
    const u32 s = timer(0);
    EXPECT_EQ(shalf(s + SPRITE_POS_X), -3) << m;
    EXPECT_EQ(shalf(s + SPRITE_POS_Y), -90) << m;
    EXPECT_EQ(half(s + SPRITE_WIDTH), 32u) << m;
    EXPECT_EQ(half(s + SPRITE_HEIGHT), 16u) << m;
    EXPECT_EQ(cpu.read_byte(s + SPRITE_U), 208u) << m;
    EXPECT_EQ(cpu.read_byte(s + SPRITE_V), 176u) << m;
    EXPECT_EQ(half(s + SPRITE_CLUT_X), 144u) << m;
    EXPECT_EQ(half(s + SPRITE_CLUT_Y), 507u) << m;
    EXPECT_EQ(half(s + SPRITE_ANCHOR_X), 16u) << m;
    EXPECT_EQ(half(s + SPRITE_ANCHOR_Y), 8u) << m;
    // Nothing else: the attribute, colours and the other sprites stay.
    auto now = sprite_bytes();
    // The bytes of the ten fields checked above: eight halfwords and the two single bytes u and v,
    // eighteen in all.
    for (u32 off : {4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u, 14u, 15u, 16u, 17u, 18u, 19u, 24u, 25u, 26u, 27u})
      now[off] = 0xA5;
    EXPECT_EQ(now, before) << m;
    EXPECT_EQ(counters(), c) << m;
    EXPECT_TRUE(order_.empty()) << m;
  });
}

// The first digit is the last digit of the whole minutes, followed by the seconds: 3599 is 59
// minutes 59 seconds and shows 9, 5, 9, while 36000 is 600 minutes and shows 0, 0, 0. Red needs a
// time strictly below the threshold, so 10 against 10 stays grey and 9 turns red.
TEST_F(TimeLimitTest, DigitsAndColoursAroundTheThreshold) {
  struct Case {
    s32 time, threshold;
    s32 tens_of_minutes, seconds_tens, seconds_units;
    bool red;
  } cases[] = {{125, 0, 2, 0, 5, false},      {10, 10, 0, 1, 0, false}, {9, 10, 0, 0, 9, true},
               {3599, 5000, 9, 5, 9, true},   {36000, 0, 0, 0, 0, false},
               {-125, 0, -2, 0, -5, true},   // divisions toward zero
               {-85, 0, -1, -2, -5, true}};  // R -25: the tens -2 take row -1
  for (const Case &c : cases) {
    put_word(guest_time_left, (u32)c.time);
    put_word(guest_time_warning, (u32)c.threshold);
    put_half(guest_timer_blink, 1);  // 2 after the call: drawn
    in_all_modes([&](RunMode mode) {
      fresh();
      call(kTimeLimit);
      const std::string m = std::string(psx_test::run_mode_name(mode)) + " time " + std::to_string(c.time);
      expect_digit(1, c.tens_of_minutes, m);
      expect_digit(3, c.seconds_tens, m);
      // Sprite 0 receives the same cell as sprite 3.
      expect_digit(0, c.seconds_tens, m);
      expect_digit(4, c.seconds_units, m);
      // Sprite 2 takes no digit and keeps its texture position, but the loop below still expects
      // its attribute and colour. Sprite 5 isn't touched.
      EXPECT_EQ(cpu.read_byte(timer(2) + SPRITE_U), 0xA5u) << m;
      EXPECT_EQ(cpu.read_byte(timer(5) + SPRITE_R), 0xA5u) << m;
      for (u32 k = 0; k < 5; ++k) {
        EXPECT_EQ(word(timer(k)), 0u) << m;
        EXPECT_EQ(cpu.read_byte(timer(k) + SPRITE_R), c.red ? 255u : 128u) << m;
        EXPECT_EQ(cpu.read_byte(timer(k) + SPRITE_G), c.red ? 0u : 128u) << m;
        EXPECT_EQ(cpu.read_byte(timer(k) + SPRITE_B), c.red ? 0u : 128u) << m;
      }
      EXPECT_EQ(half(guest_timer_blink), 2u) << m;
      EXPECT_EQ(word(guest_time_left), (u32)c.time) << m;  // the countdown is held
    });
  }
}

// The warning's sprite index counts 0 to 4: never negative.
TEST_F(TimeLimitTest, WarningBlinksWithPeriodFourAndBeepsAtPhaseZero) {
  put_word(guest_time_left, 5);
  put_shalf(guest_timer_beep_phase, 0);
  put_half(guest_timer_blink, 0xFFFF);  // wraps to 0 on the first call
  in_all_modes([&](RunMode mode) {
    fresh();
    const std::string m = psx_test::run_mode_name(mode);
    std::vector<u32> shown;
    for (u32 n = 0; n < 8; ++n) {
      call(kTimeLimit);
      shown.push_back(word(timer(4)));
      // The beep comes on the first call although sprite 4 is hidden then, so it doesn't depend on
      // the blink. Five sprite turns leave the phase at 5.
      if (n == 0) {
        EXPECT_EQ(shalf(guest_timer_beep_phase), 5) << m;
        ASSERT_EQ(stub_calls(kPlaySound).size(), 1u) << m;
        const auto &s = stub_calls(kPlaySound)[0];
        EXPECT_EQ((std::array<u32, 4>{arg(s, 0), arg(s, 1), arg(s, 2), arg(s, 3)}),
                  (std::array<u32, 4>{56, 60, 127, 127}))
            << m;
      }
    }
    const u32 H = SPRITE_HIDDEN;
    EXPECT_EQ(shown, (std::vector<u32>{H, H, 0, 0, H, H, 0, 0})) << m;
    // 40 sprite turns from phase 0: beeps at turns 0, 31 only.
    EXPECT_EQ(stub_calls(kPlaySound).size(), 2u) << m;
    // The phase runs from 0 to 30 and then returns to 0, so forty turns leave it at 9.
    EXPECT_EQ(shalf(guest_timer_beep_phase), 40 - 31) << m;
  });
}

TEST_F(TimeLimitTest, ANegativeBeepPhaseCountsUpToTheBeep) {
  // Phase -3 in a game state of -12: the sprites take it up one each, and
  // the fourth finds it at 0 and beeps.
  put_shalf(guest_game_state, -12);
  put_word(guest_time_left, 5);
  put_shalf(guest_timer_beep_phase, -3);
  in_all_modes([&](RunMode mode) {
    fresh();
    call(kTimeLimit);
    // The fourth sprite beeps at 0 and raises the phase to 1, and the fifth raises it to 2.
    EXPECT_EQ(shalf(guest_timer_beep_phase), 2) << psx_test::run_mode_name(mode);
    EXPECT_EQ(stub_calls(kPlaySound).size(), 1u);
    // A red sprite 0 shows that the normal drawing ran, so state -12 isn't taken for state 12.
    EXPECT_EQ(cpu.read_byte(timer(0) + SPRITE_R), 255u);
  });
}

// At time 5 the routine meets phase 0, asks once whether play has stopped and stays silent. At
// time 0 it doesn't even ask, although 0 is below the warning threshold.
TEST_F(TimeLimitTest, NoBeepWhilePlayStopsOrAtZero) {
  struct Case {
    s32 time;
    u32 stopped;
    size_t asks;
  } cases[] = {{5, 1, 1}, {0, 0, 0}};
  for (const Case &c : cases) {
    put_shalf(guest_timer_beep_phase, 0); // each case meets the beep
    put_word(guest_time_left, (u32)c.time);
    play_stopped_ = c.stopped;
    in_all_modes([&](RunMode mode) {
      fresh();
      call(kTimeLimit);
      EXPECT_TRUE(stub_calls(kPlaySound).empty()) << psx_test::run_mode_name(mode);
      EXPECT_EQ(stub_calls(kPlayStop).size(), c.asks) << psx_test::run_mode_name(mode);
    });
  }
}

// A positive subcount only drops by one; at zero or below the time steps and the subcount returns
// to 30, so a step takes 31 calls. At time 0 that step is a time-up instead: from subcount 0,
// calls 1 and 32 signal it, and the 30 calls after each bring the subcount back to 0, giving two
// in 62.
TEST_F(TimeLimitTest, TimeFallsOnceIn31CallsAndTimeUpRepeats) {
  put_word(guest_flow_mode, 0);
  // None of the times here is below 0, so the warning can't beep and each sound counted is a
  // time-up.
  put_word(guest_time_warning, 0);
  struct Case {
    s32 time;
    s16 subcount;
    u32 calls;
    s32 time_after;
    s16 subcount_after;
    size_t time_ups;
    // Only the last case sets this: with play stopped neither the time nor the subcount moves,
    // even though the step is due.
    u32 stopped = 0;
  } cases[] = {{100, 30, 30, 100, 0, 0}, {100, 30, 31, 99, 30, 0}, {1, 0, 1, 0, 30, 1},
               {0, 0, 62, 0, 0, 2},       {7, -5, 1, 6, 30, 0},     {1, 0, 1, 1, 0, 0, 1}};
  for (const Case &c : cases) {
    put_word(guest_time_left, (u32)c.time);
    put_shalf(guest_timer_subcount, c.subcount);
    for (u32 i = 0; i < 2; ++i) put_half(pr(i, kClearedAtTimeUp), 0x4321);
    play_stopped_ = c.stopped;
    in_all_modes([&](RunMode mode) {
      fresh();
      for (u32 n = 0; n < c.calls; ++n) call(kTimeLimit);
      const std::string m = std::string(psx_test::run_mode_name(mode)) + " time " + std::to_string(c.time);
      EXPECT_EQ(sword(guest_time_left), c.time_after) << m;
      EXPECT_EQ(shalf(guest_timer_subcount), c.subcount_after) << m;
      EXPECT_EQ(stub_calls(kPlaySound).size(), c.time_ups) << m;
      for (const auto &s : stub_calls(kPlaySound)) EXPECT_EQ(arg(s, 0), 57u) << m;
      // A time-up clears this halfword in both player records; without one the marker value has to
      // survive.
      for (u32 i = 0; i < 2; ++i) EXPECT_EQ(half(pr(i, kClearedAtTimeUp)), c.time_ups ? 0u : 0x4321u) << m;
    });
  }
}

TEST_F(TimeLimitTest, EmptyRoutineChangesNothing) {
  // Recording has to be on before the calls, so that an empty list means the routine stored
  // nothing.
  record_stores();
  in_all_modes([&](RunMode) {
    call(kEmpty);
    EXPECT_TRUE(stores().empty());
  });
}

} // namespace
