// The players' request flags: the clear touches the two half-words alone,
// in order; the serve hands each flagged player to the loaded code, player 0
// first, whatever the player count, and keeps the flags.
#include "tests/translated/game/player_motion/player_fixture.h"

namespace {

using namespace player_test;

constexpr u32 kClearFlags = 0x800EEC08u;
constexpr u32 kServeFlags = 0x800EEC20u;

class RequestFlagsTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    load_listing(PSX_LISTING("request_flags.s"), kClearFlags);
    stub(guest_loaded_request, 0);
  }
  void put_flags(s32 f0, s32 f1) {
    put_shalf(guest_request_flags, f0);
    put_shalf(guest_request_flags + 2, f1);
  }
};

TEST_F(RequestFlagsTest, ClearStoresZeroIntoBothFlagsInOrder) {
  // The words on both sides carry markers, so a clear that is too wide or starts two bytes off
  // would show.
  put_word(guest_request_flags - 4, 0x11112222u);
  put_word(guest_request_flags + 4, 0x33334444u);
  put_flags(1, -1);
  in_all_modes([&](RunMode mode) {
    record_stores();
    call(kClearFlags);
    std::vector<std::pair<u32, u32>> seen;
    // The mask drops the address's segment bits, so an access through a mirrored address compares
    // equal. The width is kept because a single word store of 0 would leave the same memory, yet
    // the test wants two half-word stores.
    for (const psx_test::Access &a : stores()) seen.push_back({a.address & 0x1FFFFFFFu, a.width});
    EXPECT_EQ(seen, (std::vector<std::pair<u32, u32>>{{guest_request_flags & 0x1FFFFFFFu, 2},
                                                      {(guest_request_flags + 2) & 0x1FFFFFFFu, 2}}))
        << psx_test::run_mode_name(mode);
    EXPECT_EQ(word(guest_request_flags), 0u);
    EXPECT_EQ(word(guest_request_flags - 4), 0x11112222u);
    EXPECT_EQ(word(guest_request_flags + 4), 0x33334444u);
  });
}

TEST_F(RequestFlagsTest, ServeCallsTheLoadedCodePerFlaggedPlayer) {
  struct Case {
    s32 f0, f1, count;
    std::vector<u32> players;
  };
  // The value 0x100 has a low byte of 0, so a check of that byte alone would pass over player 1.
  const Case cases[] = {
      {0, 0, 2, {}},
      {1, 0, 2, {0}},
      {0, 1, 1, {1}},  // the player count plays no part
      {1, 1, 2, {0, 1}},
      {-1, 0x100, 2, {0, 1}},  // any non-zero value counts
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(::testing::Message() << k.f0 << "," << k.f1 << " count " << k.count);
    put_flags(k.f0, k.f1);
    put_shalf(guest_player_count, k.count);
    in_all_modes([&](RunMode mode) {
      call(kServeFlags);
      std::vector<u32> players;
      for (const psx_test::StubCall &c : stub_calls(guest_loaded_request)) players.push_back(arg(c, 0));
      EXPECT_EQ(players, k.players) << psx_test::run_mode_name(mode);
      // The flags survive the serve, so a second serve without a clear in between would call the
      // loaded code for the same players again.
      EXPECT_EQ(shalf(guest_request_flags), k.f0);
      EXPECT_EQ(shalf(guest_request_flags + 2), k.f1);
    });
  }
}

} // namespace
