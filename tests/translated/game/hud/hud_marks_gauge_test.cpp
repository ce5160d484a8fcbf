// The marks, countdown and gauge value of the HUD pass, in every mode.
#include "tests/translated/game/hud/hud_fixture.h"

namespace {

using namespace hud_test;

constexpr u32 kMarks = 0x800F327Cu;
constexpr u32 kGaugeValue = 0x800F36D0u;
// This and the three offsets below are relative to a player's record; the marks are its first
// halfword.
constexpr u32 kMarksShown = 0x000u;
constexpr u32 kGauge = 0x4D6u;
constexpr u32 kStepDivisor = 0x888u;
constexpr u32 kIconTarget = 0x88Cu;

class MarksGaugeTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    load_listing(PSX_LISTING("hud_marks_gauge.s"), kMarks);
  }
  // Each player's mark sprites start 72 bytes after the previous player's, and k picks one of the
  // two within that group. The byte read is the texture row that tells a set mark from an unset
  // one.
  u8 mark_v(u32 i, u32 k) { return (u8)cpu.read_byte(guest_mark_sprites + 72 * i + SPRITE_BYTES * k + SPRITE_V); }
};

// The mark index counts from 0 to at most 2, so its sign-extension never
// sees a negative value.
TEST_F(MarksGaugeTest, MarksCountdownSpriteAndCountdown) {
  // Row 160 marks a set sprite and 172 an unset one: the first is set from 1 mark on, the second
  // from 2, and values such as -1 or 100 simply fall at either end. The countdown sprite is hidden
  // exactly when the countdown equals its start.
  struct Case {
    s16 marks;
    s32 countdown, start, run;
    // Expected texture rows of the first and second mark.
    u8 v0, v1;
    u32 attr;
    // The countdown after one call. It drops by one while running, but 0 stays 0; the sprite is
    // decided from the value before the step, so 9 of 9 is still hidden as it becomes 8.
    s32 after;
  } cases[] = {
      {-1, 5, 5, 0, 172, 172, SPRITE_HIDDEN, 5}, {0, 4, 5, 1, 172, 172, 0, 3},
      {1, 0, 7, 1, 160, 172, 0, 0},              {2, 0, 0, 1, 160, 160, SPRITE_HIDDEN, 0},
      {3, 9, 9, 1, 160, 160, SPRITE_HIDDEN, 8},  {100, -4, 9, 0, 160, 160, 0, -4},
      {0, 4, 5, -1, 172, 172, 0, 3}, // any nonzero run flag runs
  };
  for (u32 i = 0; i < 2; ++i)
    for (const Case &c : cases) {
      put_shalf(pr(i, kMarksShown), c.marks);
      put_word(guest_player_countdown(i), (u32)c.countdown);
      put_word(guest_countdown_start, (u32)c.start);
      put_word(guest_countdown_run(i), (u32)c.run);
      // The other player's countdown, sprites and marks hold fill values, so that a wrong player
      // index is caught.
      put_word(guest_player_countdown(i ^ 1), 0x77u);
      for (u32 a = guest_mark_sprites; a < guest_mark_sprites + 4 * SPRITE_BYTES; a += 4) put_word(a, 0x11111111u);
      // The fill is neither 0 nor SPRITE_HIDDEN, so both shown and hidden must be written out and
      // cannot pass by being left alone.
      put_word(sprite(guest_player_countdown_sprites, i), 0x12345678u);
      put_word(sprite(guest_player_countdown_sprites, i ^ 1), 0x12345678u);
      const auto r0 = snapshot(0), r1 = snapshot(1);
      in_all_modes([&](RunMode mode) {
        call(kMarks, {i});
        const std::string m = psx_test::run_mode_name(mode);
        EXPECT_EQ(word(sprite(guest_player_countdown_sprites, i)), c.attr) << m << " marks " << c.marks;
        EXPECT_EQ(word(sprite(guest_player_countdown_sprites, i ^ 1)), 0x12345678u) << m;
        EXPECT_EQ(mark_v(i, 0), c.v0) << m << " marks " << c.marks;
        EXPECT_EQ(mark_v(i, 1), c.v1) << m << " marks " << c.marks;
        EXPECT_EQ(mark_v(i ^ 1, 0), 0x11u) << m;
        EXPECT_EQ(mark_v(i ^ 1, 1), 0x11u) << m;
        EXPECT_EQ(sword(guest_player_countdown(i)), c.after) << m;
        EXPECT_EQ(word(guest_player_countdown(i ^ 1)), 0x77u) << m;
        expect_record_kept(0, r0, {});
        expect_record_kept(1, r1, {});
      });
    }
}

TEST_F(MarksGaugeTest, GaugeValueFromHeldIconsAndTimer) {
  // Held icons are landed less to_remove. Below the target, step = 1000 / target and step2 = step
  // / divisor; the timer grows by step2, and the gauge becomes (target - held) x step - timer x
  // 100 / 120. For target 10, held 3 and divisor 5 that is step 100, timer 20 and 700 - 16 = 684.
  struct Case {
    u32 player;
    s16 state, target, landed, to_remove, divisor, gauge;
    s32 timer;
    s16 gauge_after;
    s32 timer_after;
    // Whether the game state test is called. A target of 0 returns before it, which is why player
    // 1 in game state 12 keeps a gauge of 500 there instead of getting 0.
    bool asks_state;
  } cases[] = {
      {0, 0, 10, 3, 0, 5, 0, 0, 684, 20, true},         // 700 - 2000 / 120
      {1, 0, 4, 5, 1, 5, 15, 33, 0, 33, true},          // held = target: 15 - 20 ends at 0
      {0, 0, 4, 5, 1, 5, 300, 33, 280, 33, true},
      {0, 0, 4, 9, 1, 5, -7, 33, 0, 33, true},          // a negative value becomes 0
      {0, 0, 10, 3, 0, 0, 0, 0, 700, -1, true},         // divisor 0: step2 = -1
      {1, 12, 10, 3, 0, 5, 500, 33, 0, 33, true},       // player 1 in game state 12
      {1, 12, 0, 3, 0, 5, 500, 33, 500, 33, false},     // no target: nothing at all
      {0, 0, 5, 1, -2, 7, 0, -100, 460, -72, true},        // 400 - (-7200 / 120)
      {0, 0, 5, 1, 4, 7, 0, 0, 1577, 28, true},            // held -3 is below: 1600 - 2800 / 120
      {0, 0, 10, 3, 0, 100, 0, -29, 723, -28, true},       // 700 - (-2800 / 120), toward zero
      {0, 0, 10, 3, 0, -3, 0, 0, 727, -33, true},          // 100 / -3 = -33, then 700 - (-3300 / 120)
      {0, 0, -4, 0, 10, 5, 0, 0, -1459, -50, true},        // a target of -4 is not 0: 6 x -250 - (-5000 / 120)
      {0, 0, 10, 3, 0, 100, 0, 30000000, -21347, 30000001, true}, // 100 T wraps at 32 bits
      {0, 0, -1, -5, 0, -1, 0, 0, -4833, 1000, true},            // 1000 / -1, then -1000 / -1: 4 x -1000 - 100000 / 120
  };
  // In the wrapping row 30000001 x 100 becomes -1294967196 in 32 bits, and dividing by 120 gives
  // -10791393. The gauge is then 700 + 10791393 = 10792093, whose low 16 bits read as -21347. At
  // or above the target the gauge instead falls by 20 per call, stopping at 0, and the timer
  // rests.
  for (const Case &c : cases) {
    const u32 i = c.player;
    put_shalf(guest_game_state, c.state);
    put_shalf(pr(i, kIconTarget), c.target);
    put_shalf(pr(i, kStepDivisor), c.divisor);
    put_shalf(pr(i, kGauge), c.gauge);
    put_shalf(guest_player_status(i) + STATUS_LANDED, c.landed);
    put_shalf(guest_icons_to_remove(i), c.to_remove);
    put_word(guest_gauge_timer(i), (u32)c.timer);
    put_word(guest_gauge_timer(i ^ 1), 0x99u);
    const auto r = snapshot(i), o = snapshot(i ^ 1);
    in_all_modes([&](RunMode mode) {
      fresh();
      call(kGaugeValue, {i});
      const std::string m = psx_test::run_mode_name(mode);
      EXPECT_EQ(shalf(pr(i, kGauge)), c.gauge_after) << m << " target " << c.target << " gauge " << c.gauge;
      EXPECT_EQ(sword(guest_gauge_timer(i)), c.timer_after) << m;
      EXPECT_EQ(word(guest_gauge_timer(i ^ 1)), 0x99u) << m;
      EXPECT_EQ(order_.size(), c.asks_state ? 1u : 0u) << m;
      // Only the gauge halfword of the record may change; the timer lies outside the compared
      // record.
      expect_record_kept(i, r, {{kGauge, 2}});
      expect_record_kept(i ^ 1, o, {});
    });
  }
}

} // namespace
