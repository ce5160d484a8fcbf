// Icon spending, the held-icons test and the gauge-level sprite, in every
// mode.
#include "tests/translated/game/hud/hud_fixture.h"

namespace {

using namespace hud_test;

constexpr u32 kGaugeLevel = 0x800F29B4u;
constexpr u32 kSpend = 0x800F30C0u;
constexpr u32 kHeldEnough = 0x800F30F4u;
constexpr u32 kGauge = 0x4D6u;
constexpr u32 kShownGauge = 0x558u;
constexpr u32 kIconTarget = 0x88Cu;

class IconGaugeTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    load_listing(PSX_LISTING("gauge_level.s"), kGaugeLevel);
    load_listing(PSX_LISTING("icon_spending.s"), kSpend);
  }
};

// The expected cells follow from level = gauge / 70 and cell = level - 1, seven cells to a row: u
// is 16 * (cell % 7) and v is 128 + 24 * (cell / 7). Gauge 560 is level 8, cell 7, so u 0 and v
// 152. Level 0 hides the sprite, and the shown gauge is capped at 1000. Gauge -70 gives cell -2,
// whose u wraps to 224 in a byte.
TEST_F(IconGaugeTest, GaugeLevelCell) {
  struct Cell {
    s16 gauge, shown;
    u32 attr;
    u8 u, v;  // 0xEE: unchanged
  } cells[] = {
      {69, 69, SPRITE_HIDDEN, 0xEE, 0xEE}, {70, 70, 0x01000000u, 0, 128},     {560, 560, 0x01000000u, 0, 152},
      {1000, 1000, 0x01000000u, 96, 152},  {1500, 1000, 0x01000000u, 96, 152}, {490, 490, 0x01000000u, 96, 128},
      {-70, -70, 0x01000000u, (u8)(16 * -2), 128},
  };
  for (u32 i = 0; i < 2; ++i)
    for (const Cell &c : cells) {
      put_shalf(pr(i, kGauge), c.gauge);
      put_shalf(pr(i, kShownGauge), 0x4444);
      for (u32 k = 0; k < 2; ++k)
        for (u32 a = 0; a < SPRITE_BYTES; a += 4) put_word(sprite(guest_gauge_level_sprites, k) + a, 0xEEEEEEEEu);
      const auto r = snapshot(i);
      in_all_modes([&](RunMode mode) {
        call(kGaugeLevel, {i});
        const std::string m = psx_test::run_mode_name(mode);
        const u32 s = sprite(guest_gauge_level_sprites, i);
        EXPECT_EQ(shalf(pr(i, kShownGauge)), c.shown) << m << " gauge " << c.gauge;
        EXPECT_EQ(word(s), c.attr) << m << " gauge " << c.gauge;
        EXPECT_EQ(cpu.read_byte(s + SPRITE_U), c.u) << m << " gauge " << c.gauge;
        EXPECT_EQ(cpu.read_byte(s + SPRITE_V), c.v) << m << " gauge " << c.gauge;
        EXPECT_EQ(word(sprite(guest_gauge_level_sprites, i ^ 1)), 0xEEEEEEEEu) << m;
        expect_record_kept(i, r, {{kShownGauge, 2}});
      });
    }
}

// Gauge 700 would otherwise draw level 10, so the kept fill shows that nothing is drawn. The empty
// exception list also demands that the shown gauge stays as it was.
TEST_F(IconGaugeTest, NothingWhilePlayStops) {
  play_stopped_ = 1;
  put_shalf(pr(0, kGauge), 700);
  put_word(sprite(guest_gauge_level_sprites, 0), 0xEEEEEEEEu);
  const auto r = snapshot(0);
  in_all_modes([&](RunMode) {
    call(kGaugeLevel, {0});
    EXPECT_EQ(word(sprite(guest_gauge_level_sprites, 0)), 0xEEEEEEEEu);
    expect_record_kept(0, r, {});
  });
}

// The count is a halfword that wraps: 65535 + 1 gives 0, and 1 - 3 gives 0xFFFE. Spending 0 keeps
// the count but still clears the timer. Each mode expects the same result, so the body relies on
// in_all_modes starting each run from the memory set up before it.
TEST_F(IconGaugeTest, SpendingBooksIconsAndRestartsTheTimer) {
  struct Spend {
    u32 player;
    u16 count, n;
    u16 after;
  } spends[] = {{0, 3, 2, 5}, {1, 65535, 1, 0}, {0, 7, 0, 7}, {1, 1, (u16)-3, (u16)-2}};
  for (const Spend &s : spends) {
    put_half(guest_icons_to_remove(s.player), s.count);
    put_half(guest_icons_to_remove(s.player ^ 1), 0x5151);
    put_word(guest_gauge_timer(s.player), 400);
    put_word(guest_gauge_timer(s.player ^ 1), 401);
    in_all_modes([&](RunMode mode) {
      // The cast through s16 sign-extends the amount: 0xFFFD reaches the routine as 0xFFFFFFFD, a
      // spend of -3.
      call(kSpend, {s.player, (u32)(s16)s.n});
      const std::string m = psx_test::run_mode_name(mode);
      EXPECT_EQ(half(guest_icons_to_remove(s.player)), s.after) << m;
      EXPECT_EQ(half(guest_icons_to_remove(s.player ^ 1)), 0x5151u) << m;
      EXPECT_EQ(word(guest_gauge_timer(s.player)), 0u) << m;
      EXPECT_EQ(word(guest_gauge_timer(s.player ^ 1)), 401u) << m;
    });
  }
}

// The result is 1 when landed - to_remove >= target, compared as signed numbers: 5 - 1 meets 4 but
// not 5, and 3 - (-2) meets 5.
TEST_F(IconGaugeTest, HeldEnoughAgainstTheTarget) {
  struct Held {
    u32 player;
    s16 landed, to_remove, target;
    u32 result;
  } cases[] = {{0, 5, 1, 4, 1}, {1, 5, 1, 5, 0}, {0, 0, 0, 0, 1}, {1, 3, -2, 5, 1}, {0, -1, 0, 0, 0}, {1, -5, 0, -3, 0}};
  for (const Held &h : cases) {
    put_shalf(guest_player_status(h.player) + STATUS_LANDED, h.landed);
    // With 100 landed the other player would meet each target here, so reading the wrong status
    // turns the cases that expect 0 into failures.
    put_shalf(guest_player_status(h.player ^ 1) + STATUS_LANDED, 100);
    put_shalf(guest_icons_to_remove(h.player), h.to_remove);
    put_shalf(pr(h.player, kIconTarget), h.target);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kHeldEnough, {h.player}), h.result) << psx_test::run_mode_name(mode);
    });
  }
}

} // namespace
