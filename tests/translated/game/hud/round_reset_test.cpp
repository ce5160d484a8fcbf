// The two-player reset, the empty routine beside it and the per-player
// countdown reset, in every mode.
#include "tests/translated/game/hud/hud_fixture.h"

namespace {

using namespace hud_test;

// The listing is loaded at this address and also holds kRoundReset, which follows 12 bytes later.
constexpr u32 kEmptyFrame = 0x800F2520u;
constexpr u32 kRoundReset = 0x800F252Cu;
// In the order in which the round reset must call them; the order check below indexes this array.
constexpr u32 kLoaded[4] = {0x801C8728u, 0x801B61D4u, 0x801B6250u, 0x801B6324u};
constexpr u32 kTickCount = 0x8AAu;

class RoundResetTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    load_listing(PSX_LISTING("round_reset.s"), kEmptyFrame);
    // Needed once CountdownBackToItsStart unstubs kPlayerReset and runs the real routine.
    load_listing(PSX_LISTING("player_markers.s"), 0x800F3C04u);
    // Each stub captures its own address by value, because the lambda runs long after the loop
    // variable is gone.
    for (u32 a : kLoaded)
      stub(a, 0, psx_test::kCallerSaved, [this, a](CPUState &, const psx_test::StubCall &) { order_.push_back(a); });
  }
};

// The player loop runs 0 and 1 from a constant start: its first test always
// passes and its index is never negative.
TEST_F(RoundResetTest, LoadedRoutinesEntryClearThenBothPlayers) {
  put_shalf(guest_player_count, 1);  // both players whatever the count
  in_all_modes([&](RunMode mode) {
    fresh();
    call(kRoundReset, {0xA0A0u, 0xA1A1u, 0xA2A2u, 0xA3A3u});
    const std::string m = psx_test::run_mode_name(mode);
    EXPECT_EQ(order_, (std::vector<u32>{kLoaded[0], kLoaded[1], kLoaded[2], kLoaded[3], kEntryClear, kPlayerReset,
                                        kPlayerReset}))
        << m;
    // The first loaded routine must receive the four arguments of the round reset unchanged, so
    // nothing before that call may disturb the argument registers.
    const auto &first = stub_calls(kLoaded[0])[0];
    EXPECT_EQ((std::array<u32, 4>{arg(first, 0), arg(first, 1), arg(first, 2), arg(first, 3)}),
              (std::array<u32, 4>{0xA0A0u, 0xA1A1u, 0xA2A2u, 0xA3A3u}))
        << m;
    EXPECT_EQ(arg(stub_calls(kPlayerReset)[0], 0), 0u) << m;
    EXPECT_EQ(arg(stub_calls(kPlayerReset)[1], 0), 1u) << m;
  });
}

TEST_F(RoundResetTest, EmptyFrameChangesNothing) {
  // Comparing memory would miss a store that writes back the same value; recording the stores
  // catches it.
  record_stores();
  in_all_modes([&](RunMode) {
    call(kEmptyFrame);
    EXPECT_TRUE(stores().empty());
  });
}

TEST_F(RoundResetTest, CountdownBackToItsStart) {
  unstub(kPlayerReset);
  for (u32 p = 0; p < 2; ++p) {
    // The start value differs per player, so a result left over from player 0's pass can't satisfy
    // player 1's. The countdown, run flag and tick count below all start nonzero to make each
    // clear visible.
    put_word(guest_countdown_start, 0x1234u + p);
    for (u32 i = 0; i < 2; ++i) {
      put_word(guest_player_countdown(i), 0x70u + i);
      put_word(guest_countdown_run(i), 1);
      put_half(pr(i, kTickCount), 0x3333);
    }
    const auto r = snapshot(p), o = snapshot(p ^ 1);
    in_all_modes([&](RunMode mode) {
      call(kPlayerReset, {p});
      const std::string m = psx_test::run_mode_name(mode);
      EXPECT_EQ(word(guest_player_countdown(p)), 0x1234u + p) << m;
      EXPECT_EQ(word(guest_countdown_run(p)), 0u) << m;
      EXPECT_EQ(half(pr(p, kTickCount)), 0u) << m;
      EXPECT_EQ(word(guest_player_countdown(p ^ 1)), 0x70u + (p ^ 1)) << m;
      EXPECT_EQ(word(guest_countdown_run(p ^ 1)), 1u) << m;
      // In the player's own record only the tick count's two bytes may change, and in the other
      // player's record nothing may.
      expect_record_kept(p, r, {{kTickCount, 2}});
      expect_record_kept(p ^ 1, o, {});
    });
  }
}

} // namespace
