// The per-player HUD pass: the health bar's width and texture column, the
// frame counter and the four per-player routines in order, in every mode.
#include "tests/translated/game/hud/hud_fixture.h"

namespace {

using namespace hud_test;

constexpr u32 kPass = 0x800F3154u;
constexpr u32 kMarks = 0x800F327Cu;
constexpr u32 kIconRow = 0x800F3878u;
constexpr u32 kGaugeValue = 0x800F36D0u;
constexpr u32 kGaugeLevel = 0x800F29B4u;
constexpr u32 kFrameCounter = 0x54Eu;

class HudPassTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    load_listing(PSX_LISTING("hud_pass.s"), kPass);
    // The four routines log into the shared order and also note their player argument, so that
    // both the sequence and the player it runs for can be checked.
    for (u32 a : {kMarks, kIconRow, kGaugeValue, kGaugeLevel})
      stub(a, 0, psx_test::kCallerSaved, [this, a](CPUState &, const psx_test::StubCall &s) {
        order_.push_back(a);
        players_.push_back(s.gpr[4]);
      });
  }
  std::vector<u32> players_;
};

TEST_F(HudPassTest, BarWidthAndColumnFromHealth) {
  // The width is health x 68 / 1000 and the column 88 less the width: 999 gives 67 and 21. Player
  // 1 in game state 12 uses 74 and 80 instead, so full health gives 74 and 6. Health is not
  // clamped: -100 gives -6, stored as 0xFFFA, and the column byte wraps to 94.
  struct Bar {
    s16 health, state;
    u16 width0, u0, width1, u1;  // player 0's bar, player 1's
  } bars[] = {
      {1000, 0, 68, 20, 68, 20},   {999, 0, 67, 21, 67, 21},      {0, 0, 0, 88, 0, 88},
      {1000, 12, 68, 20, 74, 6},   {-100, 0, 0xFFFA, (u8)(88 - 0xFA), 0xFFFA, (u8)(88 - 0xFA)},
      {-100, 12, 0xFFFA, (u8)(88 - 0xFA), 0xFFF9, (u8)(80 - 0xF9)},
  };
  for (const Bar &b : bars) {
    put_shalf(guest_game_state, b.state);
    put_shalf(guest_player_count, 1);  // both players whatever the count
    for (u32 i = 0; i < 2; ++i) {
      put_shalf(guest_player_status(i), b.health);
      // The counters start at 65535 and 65534, so one step shows the 16-bit wrap to 0 for player 0
      // and a plain increment for player 1.
      put_half(pr(i, kFrameCounter), (u16)(65535 - i));
      // The recognisable fill lets the test prove that the sprite's first word, height and texture
      // row are left alone while the halfword and byte beside them change.
      for (u32 k = 0; k < SPRITE_BYTES; k += 4) put_word(sprite(guest_health_bar_sprites, i) + k, 0xC0DE0000u + k);
    }
    in_all_modes([&](RunMode mode) {
      fresh();
      players_.clear();
      call(kPass);
      const std::string m = psx_test::run_mode_name(mode);
      const u16 width[2] = {b.width0, b.width1}, u[2] = {b.u0, b.u1};
      for (u32 i = 0; i < 2; ++i) {
        const u32 s = sprite(guest_health_bar_sprites, i);
        EXPECT_EQ(half(s + SPRITE_WIDTH), width[i]) << m << " health " << b.health << " player " << i;
        EXPECT_EQ(cpu.read_byte(s + SPRITE_U), u[i]) << m << " health " << b.health << " player " << i;
        EXPECT_EQ(word(s), 0xC0DE0000u) << m;
        EXPECT_EQ(half(s + SPRITE_HEIGHT), 0xC0DEu) << m;
        EXPECT_EQ(cpu.read_byte(s + SPRITE_V), 0xC0u) << m;
        EXPECT_EQ(half(pr(i, kFrameCounter)), i == 0 ? 0u : 65535u) << m;
      }
      const std::vector<u32> per_player = {kGameStateTest, kMarks, kIconRow, kGaugeValue, kGaugeLevel};
      // Player 0's whole sequence must finish before player 1's begins; running each routine for
      // both players in turn would fail.
      std::vector<u32> want = per_player;
      want.insert(want.end(), per_player.begin(), per_player.end());
      EXPECT_EQ(order_, want) << m;
      // Four entries per player, because the game state test is stubbed by the base fixture and
      // does not record its argument here.
      EXPECT_EQ(players_, (std::vector<u32>{0, 0, 0, 0, 1, 1, 1, 1})) << m;
    });
  }
}

} // namespace
