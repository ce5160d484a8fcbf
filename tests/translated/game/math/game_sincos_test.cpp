// Sine and cosine over the quarter-turn table in every run mode, the guest
// code of game_sincos.s interpreted included.
#include "core/cpu/cpu.h"
#include "translated/game/guest_game.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

// T[i] for i in -1100..1100: distinct values, so a wrong index shows.
s32 T(s32 i) { return (s16)(0x1000 + i * 7); }

class SinCosTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("game_sincos.s"), 0x8010AE8Cu);
    // Entries on both sides of the quarter turn 0..1024 are filled too, so an index that strays
    // outside still yields a known value; at i = ±1100 T gives 11796 and -3604, both within s16.
    for (s32 i = -1100; i <= 1100; ++i) put_half(guest_sine_table + 2 * i, (u16)T(i));
  }
  struct Case {
    u32 fn;
    s32 angle;
    s32 result;
    // What a0 holds on return: the angle's magnitude modulo 4096 for kSin and kCos (-1 leaves 1,
    // 5000 leaves 904), the angle unchanged for kSin4096.
    u32 a0_after;
  };
  void run(const Case &c) {
    in_all_modes([&](RunMode mode) {
      // Set before each call because the check below expects sp at exactly this value less 16.
      cpu.gpr[29] = 0x801FFF00u;
      const u32 v0 = call(c.fn, {(u32)c.angle});
      EXPECT_EQ((s32)v0, c.result) << std::hex << c.fn << " angle " << std::dec << c.angle << " mode "
                                   << psx_test::run_mode_name(mode);
      EXPECT_EQ(cpu.gpr[4], c.a0_after) << c.angle;
      EXPECT_EQ(cpu.gpr[29], 0x801FFF00u - 16);
      EXPECT_EQ(g_psx_cyc_bb_defer, 0);
    });
  }
};

constexpr u32 kSin = 0x8010AE8Cu, kSin4096 = 0x8010AEC8u, kCos = 0x8010AF5Cu;

TEST_F(SinCosTest, SineFoldsEveryQuadrantOntoTheTable) {
  // A turn is 4096. Past 1024 the index runs back as 2048 - a, so 1025 reads T(1023); past 2048
  // the sign flips. INT32_MIN negates to itself and reduces to 0, and since T(0) is 4096 here, its
  // minus sign still shows.
  const Case cases[] = {
      {kSin, 0, T(0), 0},          {kSin, 1024, T(1024), 1024}, {kSin, 1025, T(1023), 1025},
      {kSin, 2048, T(0), 2048},    {kSin, 2049, -T(1), 2049},   {kSin, 3072, -T(1024), 3072},
      {kSin, 3073, -T(1023), 3073}, {kSin, 4095, -T(1), 4095},  {kSin, -1, -T(1), 1},
      {kSin, -1024, -T(1024), 1024}, {kSin, -3072, T(1024), 3072}, {kSin, 4101, T(5), 5},
      {kSin, INT32_MIN, -T(0), 0}, {kSin, -5, -T(5), 5},        {kSin, 5000, T(904), 904},
  };
  for (const Case &c : cases) run(c);
}

TEST_F(SinCosTest, CosineFoldsEveryQuadrantOntoTheTable) {
  const Case cases[] = {
      {kCos, 0, T(1024), 0},       {kCos, 1024, T(0), 1024},    {kCos, 1025, -T(1), 1025},
      {kCos, 2048, -T(1024), 2048}, {kCos, 2049, -T(1023), 2049}, {kCos, 3072, -T(0), 3072},
      {kCos, 3073, T(1), 3073},    {kCos, 4095, T(1023), 4095}, {kCos, -1, T(1023), 1},
      {kCos, INT32_MIN, T(1024), 0}, {kCos, -5, T(1019), 5},
  };
  for (const Case &c : cases) run(c);
}

// The unreduced entry reads outside the table for angles past a turn.
TEST_F(SinCosTest, TheUnreducedSineReadsBelowTheTableOutOfRange) {
  // With no reduction, 4100 takes the last quadrant's -T(4096 - a) and so reads index -4.
  const Case cases[] = {
      {kSin4096, 4096, -T(0), 4096},
      {kSin4096, 4100, -T(-4), 4100},
      {kSin4096, -3, T(-3), (u32)-3},
  };
  for (const Case &c : cases) run(c);
}

TEST_F(SinCosTest, TheSineKeepsItsReturnAddressInItsFrame) {
  cpu.gpr[29] = 0x801FFF00u;
  call(kSin, {100});
  // 16 is the drop in sp that run() also expects, 24 the sine's frame, and the return address sits
  // 16 bytes into it.
  EXPECT_EQ(word(0x801FFF00u - 16 - 24 + 16), psx_test::kSentinelRa);
  EXPECT_EQ(g_psx_last_fn_entry, kSin4096) << "the sine resumed at its return block, not afresh";
}

} // namespace
