// Sector numbers to drive positions and back, and the entries that forward
// to one routine.
#include "tests/translated/game/cd_library/cd_fixture.h"

#include <gtest/gtest.h>

namespace cd_test {
namespace {

constexpr u32 kToPosition = 0x80107538u, kToSector = 0x8010763Cu, kPosition = 0x80010000u;

class CdPositionTest : public CdLibraryTest {
 protected:
  void SetUp() override {
    CdLibraryTest::SetUp();
    load_listing(PSX_LISTING("cd_positions.s"), 0x80107494u);
  }
};

TEST_F(CdPositionTest, SectorNumbersBecomeBcdPositions) {
  const struct {
    s32 sector;
    std::vector<u8> bytes;
  } cases[] = {
      {0, {0x00, 0x02, 0x00}},      {-150, {0x00, 0x00, 0x00}},   {16, {0x00, 0x02, 0x16}},
      {449849, {0x99, 0x59, 0x74}}, {449850, {0xA0, 0x00, 0x00}}, {-151, {0x00, 0x00, 0xFF}},
      {4349, {0x00, 0x59, 0x74}}, {4350, {0x01, 0x00, 0x00}},   {74, {0x00, 0x02, 0x74}},
      // Below -150 each division truncates toward zero: -1 min, 0 s, -1 sector;
      // 0 min, -11 s, -25 sectors (each BCD byte keeps its low eight bits).
      {-4651, {0xFF, 0x00, 0xFF}}, {-1000, {0x00, 0xEF, 0xDB}},
      // The largest sum, and the one that wraps to the most negative:
      // 477218 min 35 s 22, and -477218 min -35 s -23.
      {0x7FFFFF69, {0x98, 0x35, 0x22}}, {0x7FFFFF6A, {0x68, 0xCB, 0xDD}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.sector);
    put_bytes(kPosition, {0xEE, 0xEE, 0xEE, 0xEE});
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(kToPosition, {(u32)c.sector, kPosition}), kPosition) << psx_test::run_mode_name(mode);
      EXPECT_EQ(bytes(kPosition, 3), c.bytes);
      EXPECT_EQ(byte(kPosition + 3), 0xEEu) << "only three bytes";
    });
  }
}

TEST_F(CdPositionTest, PositionsGoBackToTheSectorTheyCameFrom) {
  std::vector<s32> sectors = {-150, -149, -1, 0, 1, 74, 75, 4499, 4500, 449849};
  for (s32 s = -150; s < 449849; s += 15013) sectors.push_back(s);
  for (s32 sector : sectors) {
    SCOPED_TRACE(sector);
    each_mode([&](RunMode mode) {
      call(kToPosition, {(u32)sector, kPosition});
      EXPECT_EQ((s32)call(kToSector, {kPosition}), sector) << psx_test::run_mode_name(mode);
    });
  }
  put_bytes(kPosition, {0xA0, 0x00, 0x00});
  each_mode([&](RunMode) { EXPECT_EQ(call(kToSector, {kPosition}), 449850u); });
  put_bytes(kPosition, {0x00, 0x0F, 0x0A}); // digits are not checked: 15 s, sector 10
  each_mode([&](RunMode) { EXPECT_EQ(call(kToSector, {kPosition}), 15u * 75 + 10 - 150); });
}

// The forwarding entries: what reaches the inner routine and what comes back.
TEST_F(CdPositionTest, EntriesForwardTheirArgumentsAndAdjustTheResult) {
  const struct {
    const char *name;
    u32 entry, inner, inner_v0, v0, a0, a1;
  } cases[] = {
      {"attenuation", 0x80107494u, 0x8010856Cu, 7, 1, 0x11, 0x22},
      {"synchronous transfer done", 0x801074B4u, 0x80108B4Cu, 0, 1, 0x11, 0x22},
      {"synchronous transfer other", 0x801074B4u, 0x80108B4Cu, 0xFFFFFFFFu, 0, 0x11, 0x22},
      {"chopped transfer started", 0x801074D4u, 0x80108C4Cu, 0, 1, 0x11, 0x22},
      {"chopped transfer other", 0x801074D4u, 0x80108C4Cu, 2, 0, 0x11, 0x22},
      {"completion callback", 0x801074F4u, 0x8010635Cu, 0x80105000u, 0x80105000u, 3, 0x11},
      {"channel wait", 0x80107518u, 0x801089E4u, 0xFFFFFFFFu, 0xFFFFFFFFu, 0x11, 0x22},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    stub(c.inner, c.inner_v0);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(c.entry, {0x11, 0x22, 0x33, 0x44}), c.v0) << psx_test::run_mode_name(mode);
      ASSERT_EQ(stub_calls(c.inner).size(), 1u);
      EXPECT_EQ(stub_calls(c.inner)[0].gpr[4], c.a0);
      EXPECT_EQ(stub_calls(c.inner)[0].gpr[5], c.a1);
    });
    unstub(c.inner);
  }
}

} // namespace
} // namespace cd_test
