// The depth cue in every run mode, its two setters included: the refusal,
// both clamps, the zero divisor and the wrapped product.
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

// The interpreted mode keeps no GTE command log.
bool logs(RunMode mode) { return mode != RunMode::interpreted; }

constexpr u32 kDepthCue = 0x8010AFFCu;
constexpr int kDqa = 27, kDqb = 28;
constexpr u32 kOldDqa = 0x1234u, kOldDqb = 0x0BADF00Du;

class DepthCueTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("game_depth_cue.s"), kDepthCue);
    load_listing(PSX_LISTING("game_gte_load.s"), 0x8010BBECu);
    record_loads_and_gte();
    cpu.gte_ctrl[kDqa] = kOldDqa;
    cpu.gte_ctrl[kDqb] = kOldDqb;
  }
};

TEST_F(DepthCueTest, CoefficientsFromTheDistancesClampedAndWrappedAsTheGuestComputesThem) {
  struct Case {
    s32 n, f, h;
    u32 v0;
    s32 dqa;
    u32 dqb, q2;
  };
  const Case cases[] = {
      {100, 200, 1, 0, -32768, 0x2000000u, 8192},  // -51200: the lower clamp
      {1000, 2000, 500, 0, -1024, 0x2000000u, 8192},
      {0, 4096, 256, 0, 0, 0x1000000u, 4096},
      {-1000, 2000, 1, 1, 32767, 0xAAA000u, 2730}, // 170496: the upper clamp
      {1000, 2000, 0, 0, 1, 0x2000000u, 8192},     // -512000 / 0 gives 1
      {50000, 60000, 500, 1, 32767, 0x6000000u, 24576}, // q1 129496 from the low word
      {-256, 256, 1, 1, 32767, 0x800000u, 2048},   // exactly 32768: clamped and reported
      {128, 256, 2, 0, -32768, 0x2000000u, 8192},  // exactly -32768: kept
      {-500, -200, 300, 0, -284, 0xFF556000u, (u32)-2730}, // both distances negative
      {1000, 2000, -1, 1, 32767, 0x2000000u, 8192},        // H -1: 512000, clamped
      // q1 2^23 under H -1: 2^31 / -1 stays -2^31, clamped to -32768.
      {-56081, -55943, -1, 0, -32768, 0x6A9DB000u, (u32)-1660453},
  };
  for (const Case &c : cases) {
    in_all_modes([&](RunMode mode) {
      cpu.gpr[16] = 0x51515151u;
      EXPECT_EQ(call(kDepthCue, {(u32)c.n, (u32)c.f, (u32)c.h}), c.v0) << c.n << " " << c.f << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ((s32)cpu.gte_ctrl[kDqa], c.dqa) << c.n << " " << c.f << " " << c.h;
      EXPECT_EQ(cpu.gte_ctrl[kDqb], c.dqb) << c.n;
      EXPECT_EQ(cpu.gpr[3], c.q2) << "v1 = q2";
      EXPECT_EQ(cpu.gpr[4], c.dqb) << "a0 = the DQB value";
      EXPECT_EQ(cpu.gpr[7], (u32)(c.f - c.n)) << "a3 = d";
      EXPECT_EQ(cpu.gpr[1], 0x80000000u);
      EXPECT_EQ(cpu.gpr[5], (u32)c.f);
      EXPECT_EQ(cpu.gpr[6], (u32)c.h);
      if (logs(mode)) {
        EXPECT_EQ(gte_commands().size(), 0u);
      }
    });
  }
}

TEST_F(DepthCueTest, ARangeBelowOneHundredIsRefusedAndLeavesBothCoefficients) {
  for (auto [n, f] : {std::pair<s32, s32>{100, 199}, {2000, 1000}, {-0x7FFFFFFF, 0x7FFFFFFF}}) {
    in_all_modes([&](RunMode) {
      cpu.gpr[1] = 0xA7A7A7A7u;
      EXPECT_EQ(call(kDepthCue, {(u32)n, (u32)f, 500}), 1u) << n << " " << f;
      EXPECT_EQ(cpu.gte_ctrl[kDqa], kOldDqa);
      EXPECT_EQ(cpu.gte_ctrl[kDqb], kOldDqb);
      EXPECT_EQ(cpu.gpr[7], (u32)f - (u32)n);
      EXPECT_EQ(cpu.gpr[1], 0xA7A7A7A7u) << "nothing divided";
    });
  }
}

} // namespace
