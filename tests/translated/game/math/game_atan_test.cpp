// The arctangent in every run mode: the axes, the octant folds, both
// precision paths and the folded magnitude of -2^31.
#include "translated/game/guest_game.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

constexpr u32 kAtan = 0x8011007Cu;
// A stand-alone formula for the table, not real angles. T(0) is 3, so an axis result that skipped
// the lookup would be off by 3, and the q % 7 term makes neighbouring entries differ.
s32 T(s32 q) { return q * 1000 / 1024 + q % 7 + 3; }
constexpr s32 kBelow = (s16)0x8777; // the half-word just below the table, signed

class AtanTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("game_atan.s"), kAtan);
    record_loads_and_gte();
    for (s32 q = 0; q <= 1024; ++q) put_half(guest_atan_table + 2 * q, (u16)T(q));
    // Division by zero gives a quotient of -1, which indexes this half-word.
    put_half(guest_atan_table - 2, (u16)kBelow);
  }
};

TEST_F(AtanTest, TheAngleOfAVectorFoldedAndUnfolded) {
  constexpr s32 kMin = (s32)0x80000000u;
  struct Case {
    s32 y, x, angle, q;
  };
  // For (-1000, -100) the smaller magnitude over the larger is 100 * 1024 / 1000 = 102, and T(102)
  // is 106. Folding gives 1024 - 106 = 918, negative x makes it 2048 - 918 = 1130, and negative y
  // makes it -1130. From 2^21 on, shifting the smaller value left by 10 could overflow, so the
  // larger is shifted right instead.
  const Case cases[] = {
      {0, 5, T(0), 0},
      {0, -5, 2048 - T(0), 0},
      {5, 0, 1024 - T(0), 0},
      {-5, 0, T(0) - 1024, 0},
      {7, 7, 1024 - T(1024), 1024},
      {-7, 7, T(1024) - 1024, 1024},
      {100, 1000, T(102), 102},
      {-1000, -100, -1024 - T(102), 102},
      {3 << 21, (4 << 21) + 1023, T(768), 768},                 // the larger loses its low 10 bits
      {(1 << 21) + 1022, (1 << 21) + 1023, T(1024), 1024},
      {kMin, 5, -T(0), 0},                                        // -2^31 << 10 is 0
      {kMin, -5, T(0) - 2048, 0},
      {kMin, 0, -kBelow, -1},                                     // 0 / 0: the entry below the table
      {0, kMin, 1024 + kBelow, -1},
      {(4 << 21) + 1023, 3 << 21, 1024 - T(768), 768},            // |y| >= |x| >= 2^21: |y| >> 10
      {-((4 << 21) + 1023), -(3 << 21), -1024 - T(768), 768},
      {kMin, kMin, -1024 - T(0), 0},                              // both fold to -2^31: 0 / -2^31
  };
  for (const Case &c : cases) {
    in_all_modes([&](RunMode mode) {
      const u32 v0 = call(kAtan, {(u32)c.y, (u32)c.x});
      EXPECT_EQ((s32)v0, c.angle) << c.y << " " << c.x << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(cpu.gpr[3], v0);
      EXPECT_EQ((s32)cpu.gpr[4], c.q) << "a0 = q";
      EXPECT_EQ(cpu.gpr[6], c.x < 0 ? 1u : 0u);
      EXPECT_EQ(cpu.gpr[7], c.y < 0 ? 1u : 0u);
      EXPECT_EQ(cpu.gpr[1], 0x80000000u);
      // LO still holds the quotient of the one division, which is the table index.
      EXPECT_EQ((s32)cpu.lo, c.q);
    });
  }
}

TEST_F(AtanTest, TheZeroVectorReturnsEarlyWithItsEntryState) {
  in_all_modes([&](RunMode) {
    // Markers in registers the normal path overwrites; finding them intact shows that the return
    // comes before the division.
    cpu.gpr[1] = 0xA1u;
    cpu.gpr[3] = 0xB1u;
    cpu.hi = 0xC1u;
    cpu.lo = 0xD1u;
    EXPECT_EQ(call(kAtan, {0, 0}), 0u);
    EXPECT_EQ(cpu.gpr[1], 0xA1u);
    EXPECT_EQ(cpu.gpr[3], 0xB1u);
    EXPECT_EQ(cpu.hi, 0xC1u);
    EXPECT_EQ(cpu.lo, 0xD1u);
  });
}

} // namespace
