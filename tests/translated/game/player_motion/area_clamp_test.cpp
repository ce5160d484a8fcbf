// The players' position clamp: the area bounds, and the square of +-5000
// with its call into loaded code for player 1 in game state 12.
#include "tests/translated/game/player_motion/player_fixture.h"

namespace {

using namespace player_test;

// Calls the clamp at kClamp for one player at a time and checks the x and z words of that player's
// position, at offsets 0 and 8. The first test covers the path that uses the four bounds in guest
// memory, with player 0 in state 12 and player 1 in state 3. The second covers player 1 in state
// 12, where the fixed square applies and a stub records the call into loaded code.
constexpr u32 kClamp = 0x800EBBB8u;

class AreaClampTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    load_listing(PSX_LISTING("area_clamp.s"), kClamp);
    fill_records();
    stub(guest_loaded_area_clamp, 0x77u);
  }
  void bounds(s32 x_min, s32 x_max, s32 z_min, s32 z_max) {
    put_word(guest_area_x_min, (u32)x_min);
    put_word(guest_area_x_max, (u32)x_max);
    put_word(guest_area_z_min, (u32)z_min);
    put_word(guest_area_z_max, (u32)z_max);
  }
};

TEST_F(AreaClampTest, KeepsThePositionInsideTheBounds) {
  struct Case {
    const char *what;
    s32 x_min, x_max, z_min, z_max, x, z, want_x, want_z;
  };
  // The minimum is tested first, and a position raised to it is not compared with the maximum:
  // with 50 and 10, x = 40 ends at 50, while 51 passes the minimum and drops to 10. The extremes
  // need a signed comparison that does not overflow.
  const Case cases[] = {
      {"inside", -100, 200, -300, 400, 10, -20, 10, -20},
      {"equal to the bounds", -100, 200, -300, 400, -100, 400, -100, 400},
      {"equal to the other bounds", -100, 200, -300, 400, 200, -300, 200, -300},
      {"below both minima", -100, 200, -300, 400, -101, -301, -100, -300},
      {"above both maxima", -100, 200, -300, 400, 201, 401, 200, 400},
      {"all bounds 0", 0, 0, 0, 0, 12345, -54321, 0, 0},
      {"minimum above maximum, below it", 50, 10, 60, 20, 40, 59, 50, 60},
      {"minimum above maximum, otherwise", 50, 10, 60, 20, 51, 61, 10, 20},
      {"extremes", -2147483647 - 1, 2147483647, -2147483647 - 1, 2147483647, -2147483647 - 1, 2147483647,
       -2147483647 - 1, 2147483647},
  };
  for (const Case &c : cases) {
    for (u32 i : {0u, 1u}) {
      SCOPED_TRACE(c.what);
      SCOPED_TRACE(i);
      // Player 0 in game state 12 takes the normal bounds too.
      put_shalf(guest_game_state, i == 0 ? 12 : 3);
      bounds(c.x_min, c.x_max, c.z_min, c.z_max);
      put_word(pr(i, PR_POSITION), (u32)c.x);
      put_word(pr(i, PR_POSITION + 8), (u32)c.z);
      const u32 y = word(pr(i, PR_POSITION + 4));
      // The index i ^ 1 is the other player, whose whole record must stay as it was.
      const std::vector<u8> other = record_bytes(i ^ 1);
      in_all_modes([&](RunMode mode) {
        call(kClamp, {i});
        EXPECT_EQ(sword(pr(i, PR_POSITION)), c.want_x) << psx_test::run_mode_name(mode);
        EXPECT_EQ(sword(pr(i, PR_POSITION + 8)), c.want_z);
        EXPECT_EQ(word(pr(i, PR_POSITION + 4)), y);
        EXPECT_EQ(record_bytes(i ^ 1), other);
        EXPECT_TRUE(stub_calls(guest_loaded_area_clamp).empty());
        EXPECT_EQ(arg(stub_calls(kGameStateTest).at(0), 0), i);
      });
    }
  }
}

TEST_F(AreaClampTest, PlayerOneInGameStateTwelveStaysInTheSquare) {
  struct Case {
    s32 x, z, want_x, want_z;
    bool calls;
  };
  const Case cases[] = {
      {5000, -5000, 5000, -5000, false}, {-5000, 5000, -5000, 5000, false}, {0, 0, 0, 0, false},
      {5001, 0, 5000, 0, true},          {-5001, 7, -5000, 7, true},        {3, 5001, 3, 5000, true},
      {8, -5001, 8, -5000, true},        {9000, -9000, 5000, -5000, true},  {-2147483647 - 1, 2147483647, -5000, 5000, true},
  };
  put_shalf(guest_game_state, 12);
  // Bounds this tight would pull 5000 down to 1, so any use of them on this path shows in the
  // result.
  bounds(-1, 1, -1, 1); // not used here
  for (const Case &c : cases) {
    SCOPED_TRACE(c.x);
    SCOPED_TRACE(c.z);
    put_word(pr(1, PR_POSITION), (u32)c.x);
    put_word(pr(1, PR_POSITION + 8), (u32)c.z);
    in_all_modes([&](RunMode mode) {
      call(kClamp, {1});
      EXPECT_EQ(sword(pr(1, PR_POSITION)), c.want_x) << psx_test::run_mode_name(mode);
      EXPECT_EQ(sword(pr(1, PR_POSITION + 8)), c.want_z);
      const auto &calls = stub_calls(guest_loaded_area_clamp);
      // Exactly 5000 or -5000 counts as inside and makes no call. With both axes outside there is
      // still just one call, and it gets z before x, both already clamped: (9000, -9000) passes 1,
      // -5000, 5000.
      ASSERT_EQ(calls.size(), c.calls ? 1u : 0u);
      if (c.calls) {
        EXPECT_EQ(arg(calls[0], 0), 1u);
        EXPECT_EQ((s32)arg(calls[0], 1), c.want_z);
        EXPECT_EQ((s32)arg(calls[0], 2), c.want_x);
      }
    });
  }
}

} // namespace
