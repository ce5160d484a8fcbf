// The icon queue and the four-frame arrival, in every mode.
#include "tests/translated/game/hud/hud_fixture.h"

namespace {

using namespace hud_test;

constexpr u32 kQueue = 0x800F33D8u;
constexpr u32 kArrival = 0x800F342Cu;

class IconArrivalTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    load_listing(PSX_LISTING("icon_arrival.s"), kQueue);
    // Both players start idle with nothing pending; the odd fill values in position and sprite
    // make any write visible.
    for (u32 i = 0; i < 2; ++i) {
      put_shalf(guest_arrival_state(i), 0);
      put_shalf(guest_pending_icons(i), 0);
      put_half(guest_arrival_position(i), 0x6666);
      put_word(guest_gauge_timer(i), 500);
      for (u32 a = 0; a < SPRITE_BYTES; a += 4) put_word(sprite(guest_arrival_sprites, i) + a, 0x5A5A5A5Au);
    }
  }
  // The arrival's fields for one player, gathered by frame() so that a later state can be compared
  // with an earlier one.
  struct Frame {
    s16 state, position, pending, landed;
    u32 attr;
  };
  Frame frame(u32 i) {
    return {(s16)shalf(guest_arrival_state(i)), (s16)shalf(guest_arrival_position(i)),
            (s16)shalf(guest_pending_icons(i)), (s16)shalf(guest_player_status(i) + STATUS_LANDED),
            word(sprite(guest_arrival_sprites, i))};
  }
};

TEST_F(IconArrivalTest, FourFramesFromQueueToLanding) {
  // Position starts at 84. With d = 84 - 7 x shown, the next two frames are 7 x shown + 7 plus d /
  // 2 and then plus d / 8: for 3 shown, d is 63 and the positions are 28 + 31 = 59 and 28 + 7 =
  // 35.
  struct Case {
    u32 player;
    s16 second_view;
    s32 shown;
    s16 landed, pending;
    s16 positions[3];
    // Landing adds one and caps the count at 10, so both 10 and 12 end at 10, while -3 becomes -2.
    s16 landed_after;
    // Added to the position for the screen x. It depends on the player and on whether
    // guest_second_view is nonzero: -153 and 42 without it, -74 and -37 with it, and -1 counts as
    // set.
    s16 x_offset;
  } cases[] = {
      {0, 0, 0, 0, 1, {84, 49, 17}, 1, -153},    {1, 0, 10, 10, 2, {84, 84, 78}, 10, 42},
      {0, 1, 3, 12, -1, {84, 59, 35}, 10, -74},  {1, 1, 1, 4, 1, {84, 52, 23}, 5, -37},
      // 84 - 7 x 14 = -14: -14 / 2 = -7 and -14 / 8 = -1, toward zero.
      {0, -1, 14, -3, 1, {84, 98, 104}, -2, -74},
  };
  for (const Case &c : cases) {
    const u32 i = c.player;
    put_shalf(guest_arrival_state(i), 0);
    put_word(guest_gauge_timer(0), 500);
    put_word(guest_gauge_timer(1), 500);
    put_word(sprite(guest_arrival_sprites, i), 0x5A5A5A5Au);
    put_shalf(guest_second_view, c.second_view);
    put_word(guest_icon_count(i), (u32)c.shown);
    put_shalf(guest_player_status(i) + STATUS_LANDED, c.landed);
    put_shalf(guest_pending_icons(i), c.pending);
    in_all_modes([&](RunMode mode) {
      fresh();
      const std::string m = std::string(psx_test::run_mode_name(mode)) + " player " + std::to_string(i);
      // Each call is one frame and advances the state by one, so these three take it from 0 to 3
      // and the fourth call lands the icon.
      for (u32 f = 0; f < 3; ++f) {
        call(kArrival, {i});
        const Frame now = frame(i);
        EXPECT_EQ(now.state, (s16)(f + 1)) << m << " frame " << f;
        EXPECT_EQ(now.position, c.positions[f]) << m << " frame " << f;
        EXPECT_EQ(now.attr, 0u) << m;
        EXPECT_EQ(shalf(sprite(guest_arrival_sprites, i) + SPRITE_POS_X), c.positions[f] + c.x_offset) << m;
        EXPECT_EQ(shalf(sprite(guest_arrival_sprites, i) + SPRITE_POS_Y), -79) << m;
      }
      // The sound belongs to the start of an arrival alone: one call after three frames.
      ASSERT_EQ(stub_calls(kPlaySound).size(), 1u) << m;
      EXPECT_EQ(arg(stub_calls(kPlaySound)[0], 0), 52u) << m;
      // The gauge timer is left running during the flight and cleared only on landing, for the
      // arriving player only.
      EXPECT_EQ(word(guest_gauge_timer(i)), 500u) << m;
      call(kArrival, {i});  // landing: the sprite stays at its last place
      const Frame landed = frame(i);
      EXPECT_EQ(landed.state, 0) << m;
      EXPECT_EQ(landed.pending, c.pending - 1) << m;
      EXPECT_EQ(landed.landed, c.landed_after) << m;
      EXPECT_EQ(landed.attr, 0u) << m;
      EXPECT_EQ(word(guest_gauge_timer(i)), 0u) << m;
      EXPECT_EQ(word(guest_gauge_timer(i ^ 1)), 500u) << m;
      EXPECT_EQ(shalf(sprite(guest_arrival_sprites, i) + SPRITE_POS_X), c.positions[2] + c.x_offset) << m;
      call(kArrival, {i});  // idle again: hidden, or the next one at once
      // Any nonzero pending count starts the next arrival, negative ones included: -1 falls to -2
      // on landing and still begins another, with a second sound.
      const bool more = c.pending - 1 != 0;
      EXPECT_EQ(frame(i).attr, more ? 0u : SPRITE_HIDDEN) << m;
      EXPECT_EQ(frame(i).state, more ? 1 : 0) << m;
      EXPECT_EQ(stub_calls(kPlaySound).size(), more ? 2u : 1u) << m;
    });
  }
}

TEST_F(IconArrivalTest, StatesOutsideTheStepsOnlyPlace) {
  // States beyond 0 to 3 on either side leave state, pending count and sprite attribute alone, yet
  // the sprite is still positioned: 30 + 42 = 72 for player 1 in a single view.
  for (s16 state : {(s16)4, (s16)-1, (s16)0x7FFF}) {
    put_shalf(guest_arrival_state(1), state);
    put_shalf(guest_pending_icons(1), 3);
    put_half(guest_arrival_position(1), 30);
    put_shalf(guest_second_view, 0);
    in_all_modes([&](RunMode mode) {
      fresh();
      call(kArrival, {1});
      const std::string m = psx_test::run_mode_name(mode);
      EXPECT_EQ(shalf(guest_arrival_state(1)), state) << m;
      EXPECT_EQ(shalf(guest_pending_icons(1)), 3) << m;
      EXPECT_EQ(word(sprite(guest_arrival_sprites, 1)), 0x5A5A5A5Au) << m;
      EXPECT_EQ(shalf(sprite(guest_arrival_sprites, 1) + SPRITE_POS_X), 72) << m;
      EXPECT_EQ(shalf(sprite(guest_arrival_sprites, 1) + SPRITE_POS_Y), -79) << m;
      EXPECT_TRUE(stub_calls(kPlaySound).empty()) << m;
    });
  }
}

TEST_F(IconArrivalTest, QueueAddsLowHalfWhilePlayRuns) {
  // Only the low 16 bits of the amount count and the sum wraps: 1 + 0x10002 gives 3, and 65535 + 1
  // gives 0. While play is stopped the 2 pending icons stay at 2.
  struct Case {
    u32 stopped;
    u16 pending;
    u32 k;
    u16 after;
  } cases[] = {{0, 2, 3, 5}, {0, 65535, 1, 0}, {0, 1, 0x10002u, 3}, {1, 2, 3, 2}};
  for (const Case &c : cases) {
    // The kPlayStop stub returns this member, so it must be set before the runs.
    play_stopped_ = c.stopped;
    put_half(guest_pending_icons(1), c.pending);
    put_half(guest_pending_icons(0), 0x4444);
    in_all_modes([&](RunMode mode) {
      call(kQueue, {1, c.k});
      EXPECT_EQ(half(guest_pending_icons(1)), c.after) << psx_test::run_mode_name(mode);
      EXPECT_EQ(half(guest_pending_icons(0)), 0x4444u) << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(IconArrivalTest, NothingWhilePlayStops) {
  play_stopped_ = 1;
  // One pending icon in state 0 would start an arrival on this call if play ran, so the unchanged
  // fields show the stop at work.
  put_shalf(guest_pending_icons(0), 1);
  const Frame before = frame(0);
  in_all_modes([&](RunMode mode) {
    call(kArrival, {0});
    const std::string m = psx_test::run_mode_name(mode);
    const Frame now = frame(0);
    EXPECT_EQ(now.state, before.state) << m;
    EXPECT_EQ(now.position, before.position) << m;
    EXPECT_EQ(now.pending, before.pending) << m;
    EXPECT_EQ(now.attr, before.attr) << m;
    // The position word still holding its fill shows that not even the placing step runs, unlike
    // for the out-of-range states.
    EXPECT_EQ(word(sprite(guest_arrival_sprites, 0) + SPRITE_POS_X), 0x5A5A5A5Au) << m;
    EXPECT_TRUE(stub_calls(kPlaySound).empty()) << m;
  });
}

} // namespace
