// The default handler's reaction level: 100 for every kind but 7; kind 7
// goes on into the second routine, which marks the player and returns -1
// straight to the first one's caller.
#include "tests/translated/game/player_motion/player_fixture.h"

namespace {

using namespace player_test;

constexpr u32 kLevel = 0x800F0780u;
constexpr u32 kMark = 0x800F0798u;

class PairDefaultLevelTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    load_listing(PSX_LISTING("pair_default_level.s"), kLevel);
    fill_records();
  }
};

TEST_F(PairDefaultLevelTest, KindSevenMarksThePlayerAndGivesMinusOne) {
  const u32 obj = guest_object(3);
  for (u32 kind : {0u, 6u, 7u, 8u, 0xFFu}) {
    for (u32 j : {0u, 1u}) {
      SCOPED_TRACE(::testing::Message() << "kind " << kind << ", player " << j);
      cpu.write_byte(obj + OBJ_KIND, kind);
      in_all_modes([&](RunMode mode) {
        const std::vector<u8> other = record_bytes(j ^ 1);
        std::vector<u8> want = record_bytes(j);
        if (kind == 7) {
          want[PR_WAIT_60] = 60;
          want[PR_WAIT_60 + 1] = 0;
        }
        EXPECT_EQ((s32)call(kLevel, {obj, j}), kind == 7 ? -1 : 100) << psx_test::run_mode_name(mode);
        EXPECT_EQ(record_bytes(j), want);
        EXPECT_EQ(record_bytes(j ^ 1), other);
      });
    }
  }
}

TEST_F(PairDefaultLevelTest, MarkTakesTheRecordFromV0) {
  // Entered on its own, the second routine trusts v0: 0x80180000 + 2752
  // names player 1's record for a1 = 0.
  in_all_modes([&](RunMode mode) {
    cpu.gpr[2] = 0x80180000u + PLAYER_BYTES;
    EXPECT_EQ((s32)call(kMark, {0, 0}), -1) << psx_test::run_mode_name(mode);
    EXPECT_EQ(half(pr(1, PR_WAIT_60)), 60u);
    EXPECT_NE(half(pr(0, PR_WAIT_60)), 60u);
  });
}

} // namespace
