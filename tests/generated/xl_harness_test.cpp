// The guest harness itself: stubs, the step budget, the callee-saved check,
// the scratchpad as a stack and the guest divide helpers.
#include "core/dispatch.h"
#include "core/muldiv_inline.h"
#include "generated/kit/xl_frame.h"
#include "generated/kit/xl_ops.h"
#include "generated/kit/xl_rows.h"
#include "tests/support/guest_harness.h"

#include <gtest/gtest-spi.h>

// A ROM routine (named by its key) that never leaves its loop.
#define RES_1FC00100(X, F) X(F, BFC00108)
// The first block's two steps cover 0xBFC00100 and 0xBFC00104, so the loop starts at 0xBFC00108
// and jumps back there without end.
XL_BIOS_FN(1FC00100, RES_1FC00100) {
  XL_BIOS_ENTER(1FC00100, RES_1FC00100);
  XL_BIOS_BLOCK(1FC00100);
  STEP(0);
  STEP(0);
  XL_BIOS_BLOCK(BFC00108);
  STEP(0);
  STEP(0);
  XL_GOTO(BFC00108);
}

XL_FILE(harness_fixture)

namespace {

using psx_test::RunMode;

class HarnessTest : public psx_test::GuestHarness {};

TEST_F(HarnessTest, AStubRecordsItsArgumentsClobbersAndSetsV0) {
  stub(0x80120000u, 0x99u);
  cpu.gpr[16] = 0x5151u;
  EXPECT_EQ(call(0x80120000u, {1, 2, 3, 4}), 0x99u);
  ASSERT_EQ(stub_calls(0xA0120000u).size(), 1u) << "any segment names the stub";
  const auto &c = stub_calls(0x80120000u)[0];
  EXPECT_EQ(c.gpr[4], 1u);
  EXPECT_EQ(c.gpr[7], 4u);
  EXPECT_EQ(c.gpr[31], psx_test::kSentinelRa);
  // The argument registers 4 and 7 are overwritten too, so the arguments have to be checked in the
  // stub's record above.
  for (int r : {1, 3, 4, 7, 8, 15, 24, 25}) EXPECT_EQ(cpu.gpr[r], psx_test::kClobberBase | (u32)r) << r;
  EXPECT_EQ(cpu.gpr[16], 0x5151u);
}

TEST_F(HarnessTest, AStubThatChangesASavedRegisterFailsTheCall) {
  // Bit 16 of the mask picks register 16.
  stub(0x80120000u, 0, 1u << 16);
  EXPECT_NONFATAL_FAILURE(call(0x80120000u), "callee-saved register 16");
}

TEST_F(HarnessTest, AGuestLoopSpendsTheBudgetAndEndsTheCall) {
  // Static, because set_bios_rows is given a bare pointer into this vector, which must not dangle
  // after the test.
  static std::vector<PsxBiosDispatchEntry> rows;
  XlSink s;
  xl_file_harness_fixture(s);
  rows = s.bios;
  set_bios_rows(rows.data(), (u32)rows.size());
  set_step_budget(500);
  // The macro accepts exactly one failure, so the two modes together may report the budget once.
  EXPECT_NONFATAL_FAILURE(in_both_modes([&](RunMode) { call(0xBFC00100u); }), "step budget of 500 turns");
  EXPECT_TRUE(budget_spent());
  EXPECT_EQ(g_psx_call_bail, 0);
}

TEST_F(HarnessTest, TheScratchpadServesAsTheStack) {
  in_both_modes([&](RunMode) {
    // Set again for each mode, since a call leaves sp 16 lower.
    cpu.gpr[29] = 0x1F8003F0u;
    call(0x8010AE8Cu, {100});
    // 0x1F8003F0 less 16, less the sine's 24, is 0x1F8003C8; the return address sits 16 above
    // that, at 0x1F8003D8.
    EXPECT_EQ(word(0x1F8003F0u - 16 - 24 + 16), psx_test::kSentinelRa) << "the sine's frame";
    EXPECT_EQ(cpu.gpr[29], 0x1F8003F0u - 16);
  });
}

TEST_F(HarnessTest, TheDivideHelpersGiveTheConsoleResultsWithoutTrapping) {
  struct Case {
    bool is_signed;
    u32 n, d, lo, hi;
  };
  // A zero divisor leaves the dividend in HI and all ones in LO, or 1 for a negative signed
  // dividend. Signed 0x80000000 / -1 overflows and gives 0x80000000, remainder 0. Signed division
  // truncates towards zero: -7 / 2 is -3, remainder -1.
  const Case cases[] = {
      {true, 7, 0, 0xFFFFFFFFu, 7},
      {true, (u32)-7, 0, 1, (u32)-7},
      {true, 0x80000000u, (u32)-1, 0x80000000u, 0},
      {true, (u32)-7, 2, (u32)-3, (u32)-1},
      {false, 7, 0, 0xFFFFFFFFu, 7},
      {false, 0x80000000u, 0xFFFFFFFFu, 0, 0x80000000u},
  };
  for (const Case &c : cases) {
    if (c.is_signed)
      psx_op_div(&cpu, c.n, c.d);
    else
      psx_op_divu(&cpu, c.n, c.d);
    EXPECT_EQ(cpu.lo, c.lo) << std::hex << c.n << " / " << c.d;
    EXPECT_EQ(cpu.hi, c.hi) << std::hex << c.n << " / " << c.d;
  }
}

} // namespace
