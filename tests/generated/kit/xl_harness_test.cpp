// The guest harness itself: stubs, the step budget, the callee-saved check,
// the scratchpad as a stack and the guest divide helpers.
#include "core/dispatch/dispatch.h"
#include "core/cpu/muldiv_inline.h"
#include "generated/kit/xl_frame.h"
#include "generated/kit/xl_ops.h"
#include "generated/kit/xl_rows.h"
#include "tests/support/guest_harness.h"

#include <gtest/gtest-spi.h>

#include <algorithm>

// A ROM routine (named by its key) that never leaves its loop.
#define RES_1FC00100(X, F) X(F, BFC00108)
// Block BFC00108 jumps to itself and has no exit, so only the step budget can end a call that
// enters here.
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

// lw v0, 0(a0); NCLIP; lbu v1, 4(a0); sw v0, 0(a1); sb v1, 0x41(a2); jr ra
#define RES_1FC00500(X, F)
XL_BIOS_FN(1FC00500, RES_1FC00500) {
  XL_BIOS_ENTER_LEAF(1FC00500);
  XL_BIOS_BLOCK(BFC00500);
  GPR(v0) = xl_bios_lw(cpu, 0xBFC00500u, GPR(a0), xl_v0, B(a0));
  STEP(0); xl_cop2(cpu, 0x4B400006u);
  GPR(v1) = xl_lbu(cpu, GPR(a0) + 4, xl_v1, B(a0));
  // The store passes its own instruction address, the fourth word of the routine: 0xBFC00500 + 12
  // = 0xBFC0050C. The device log reports it.
  STEP(B(v0) | B(a1)); xl_bios_sw(cpu, 0xBFC0050Cu, GPR(a1), GPR(v0));
  XL_LINE(BFC00510);
  STEP(B(v1) | B(a2)); xl_sb(cpu, 0xBFC00510u, GPR(a2) + 0x41u, GPR(v1));
  {
    // A jr reads its target before the delay slot runs, so ra is taken before the last step.
    const u32 t = GPR(ra);
    STEP(B(ra));
    STEP(0);
    XL_LEAVE(t);
  }
}

XL_FILE(harness_fixture)

namespace {

using psx_test::RunMode;

class HarnessTest : public psx_test::GuestHarness {
 protected:
  void use_fixture_rows() {
    // Built once and kept static, since set_bios_rows is given a bare pointer to the elements: the
    // vector must not grow or be freed while the rows are in use.
    static std::vector<PsxBiosDispatchEntry> rows;
    if (rows.empty()) {
      XlSink s;
      xl_file_harness_fixture(s);
      rows = s.bios;
      std::sort(rows.begin(), rows.end(), [](auto &a, auto &b) { return a.key < b.key; });
    }
    set_bios_rows(rows.data(), (u32)rows.size());
  }
};

TEST_F(HarnessTest, AStubRecordsItsArgumentsClobbersAndSetsV0) {
  stub(0x80120000u, 0x99u);
  cpu.gpr[16] = 0x5151u;
  EXPECT_EQ(call(0x80120000u, {1, 2, 3, 4}), 0x99u);
  ASSERT_EQ(stub_calls(0xA0120000u).size(), 1u) << "any segment names the stub";
  const auto &c = stub_calls(0x80120000u)[0];
  EXPECT_EQ(c.gpr[4], 1u);
  EXPECT_EQ(c.gpr[7], 4u);
  EXPECT_EQ(c.gpr[31], psx_test::kSentinelRa);
  // The live registers hold clobber values after the stub, a0 and a3 included, while the log still
  // has 1 and 4. Guest code that relies on one of these across a call therefore gets a wrong
  // value.
  for (int r : {1, 3, 4, 7, 8, 15, 24, 25}) EXPECT_EQ(cpu.gpr[r], psx_test::kClobberBase | (u32)r) << r;
  EXPECT_EQ(cpu.gpr[16], 0x5151u);
}

TEST_F(HarnessTest, AStubThatChangesASavedRegisterFailsTheCall) {
  // The third argument is a mask of the registers the stub overwrites; 1 << 16 picks s0, which a
  // callee must keep.
  stub(0x80120000u, 0, 1u << 16);
  EXPECT_NONFATAL_FAILURE(call(0x80120000u), "callee-saved register 16");
}

TEST_F(HarnessTest, AGuestLoopSpendsTheBudgetAndEndsTheCall) {
  use_fixture_rows();
  set_step_budget(500);
  EXPECT_NONFATAL_FAILURE(in_both_modes([&](RunMode) { call(0xBFC00100u); }), "step budget of 500 turns");
  EXPECT_TRUE(budget_spent());
  EXPECT_EQ(g_psx_call_bail, 0);
}

TEST_F(HarnessTest, TheLogsShowLoadsGteCommandsAndDeviceStoresInOrder) {
  using psx_test::Access;
  use_fixture_rows();
  put_word(0x1000u, 0xCAFEF00Du);
  put_word(0x1004u, 0x000000A5u);
  record_stores();
  record_loads_and_gte();
  in_both_modes([&](RunMode) {
    // The RAM written through 0x1000 is read through 0x80001000. The logs keep addresses as the
    // code used them, segment bits included: 0xBF802000 + 0x41 is logged as 0xBF802041.
    call(0xBFC00500u, {0x80001000u, 0x1F801070u, 0xBF802000u});
    EXPECT_TRUE(loads() == (std::vector<Access>{{4, 0x80001000u, 0xCAFEF00Du, 0}, {1, 0x80001004u, 0xA5u, 0}}));
    EXPECT_EQ(gte_commands(), std::vector<u32>{0x4B400006u});
    EXPECT_TRUE(mmio_stores() == (std::vector<Access>{{4, 0x1F801070u, 0xCAFEF00Du, 0xBFC0050Cu},
                                                      {1, 0xBF802041u, 0xA5u, 0xBFC00510u}}));
  });
}

TEST_F(HarnessTest, TheFakeKernelAnswersByVectorAndFunctionNumber) {
  // A guest routine calling B0:0x3D: jal 0xB0 with t1 = 0x3D.
  kernel_call(0xB0u, 0x3Du, 0x77u);
  kernel_call(0xA0u, 0x3Du, 0x11u);
  cpu.gpr[9] = 0x3D;
  EXPECT_EQ(call(0x800000B0u, {'x'}), 0x77u);
  ASSERT_EQ(kernel_calls(0xB0u, 0x3Du).size(), 1u);
  EXPECT_EQ(kernel_calls(0xB0u, 0x3Du)[0].gpr[4], (u32)'x');
  EXPECT_TRUE(kernel_calls(0xA0u, 0x3Du).empty());
  // t1 is set again because it is a caller-saved register, which the first call need not keep.
  cpu.gpr[9] = 0x3D;
  EXPECT_EQ(call(0xA00000A0u, {}), 0x11u);
}

TEST_F(HarnessTest, TheScratchpadServesAsTheStack) {
  in_both_modes([&](RunMode) {
    cpu.gpr[29] = 0x1F8003F0u;
    call(0x8010AE8Cu, {100});
    // call() takes 16 bytes below sp and the sine a 24-byte frame with ra at offset 16: 0x1F8003F0
    // - 40 + 16 = 0x1F8003D8. The 16 bytes stay taken afterwards, so sp is set anew for each mode.
    EXPECT_EQ(word(0x1F8003F0u - 16 - 24 + 16), psx_test::kSentinelRa) << "the sine's frame";
    EXPECT_EQ(cpu.gpr[29], 0x1F8003F0u - 16);
  });
}

TEST_F(HarnessTest, TheDivideHelpersGiveTheConsoleResultsWithoutTrapping) {
  struct Case {
    bool is_signed;
    u32 n, d, lo, hi;
  };
  // Dividing by zero leaves the dividend in hi and -1 in lo, or 1 for a negative signed dividend.
  // Signed 0x80000000 / -1 overflows to itself with remainder 0. Both are undefined for the C++
  // divide operator, so the helpers cannot simply pass them on to it.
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
