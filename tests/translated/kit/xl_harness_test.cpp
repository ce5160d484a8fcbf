// The guest harness itself: stubs, the step budget, the callee-saved check,
// the logs, the mode comparison, the interpreted mode against a listing,
// calls that reach nothing, the scratchpad as a stack and the guest divide
// helpers.
#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/cpu/muldiv_inline.h"
#include "core/dispatch/dispatch.h"
#include "tests/support/guest_harness.h"
#include "tests/translated/kit/xl_fixture_rows.h"

#include <gtest/gtest-spi.h>

#include <functional>
#include <string>

#include "translated/kit/xl_kit.h"

void xl_file_harness_fixture(XlSink &s);

// A ROM routine that never leaves its loop.
XL_BIOS_FN(1FC00100, 2, (BFC00108, 2))
XL_BLOCK(BFC00100)
  NOP(BFC00100);
  NOP(BFC00104);
XL_BLOCK(BFC00108)
  B(BFC00108, BFC00108, NOP(BFC0010C));
XL_END

XL_BIOS_FN(1FC00500, 7)
XL_BLOCK(BFC00500)
  LW(BFC00500, v0, 0, a0);
  COP2(BFC00504, NCLIP, 0x1400006);
  LBU(BFC00508, v1, 4, a0);
  SW(BFC0050C, v0, 0, a1);
  SB(BFC00510, v1, 0x41, a2);
  JR(BFC00514, ra, NOP(BFC00518));
XL_END

// A load and an OR that touches its register while the load's latency
// runs; the listing beside has the OR without it, which costs nothing.
XL_GAME_FN(80130000, 5)
XL_BLOCK(80130000)
  LW(80130000, t0, 0, a0);
  NOP(80130004);
  OR(80130008, t1, t1, t0);
  JR(8013000C, ra, NOP(80130010));
XL_END

// A return that, when every block start leaves, also does what the test
// asks for: modes that must agree and do not.
static int s_mischief = 0;
XL_GAME_FN(80130100, 2)
XL_BLOCK(80130100)
  if (g_xl_leave_at_checks == 2) {
    if (s_mischief == 1) cpu->cop0[12] ^= 4;
    if (s_mischief == 2) cpu->gte_data[9] = 7;
    if (s_mischief == 3) psx_cyc_charge(3);
    if (s_mischief == 4) memory_get_scratchpad_ptr()[0x3FF] ^= 1;
  }
  JR(80130100, ra, NOP(80130104));
XL_END

// A routine that calls out and goes on at its return point.
XL_GAME_FN(80130200, 4, (80130210, 4))
XL_BLOCK(80130200)
  ADDIU(80130200, sp, sp, -24);
  SW(80130204, ra, 16, sp);
  JAL(80130208, 80120000, NOP(8013020C));
XL_BLOCK(80130210)
  LW(80130210, ra, 16, sp);
  ADDIU(80130214, v0, v0, 1);
  JR(80130218, ra, ADDIU(8013021C, sp, sp, 24));
XL_END

// Two callers of the routine at 0x80120000 that pass it another argument
// than their listing (xl_harness_stub_args.s): a0 + 2 for a0 + 1, and a1 for
// a2 as the stack word.
XL_GAME_FN(80130700, 4, (80130710, 3))
XL_BLOCK(80130700)
  ADDIU(80130700, sp, sp, -24);
  SW(80130704, ra, 16, sp);
  JAL(80130708, 80120000, ADDIU(8013070C, a0, a0, 2));
XL_BLOCK(80130710)
  LW(80130710, ra, 16, sp);
  JR(80130714, ra, ADDIU(80130718, sp, sp, 24));
XL_END

XL_GAME_FN(80130720, 5, (80130734, 3))
XL_BLOCK(80130720)
  ADDIU(80130720, sp, sp, -24);
  SW(80130724, ra, 20, sp);
  SW(80130728, a1, 16, sp);
  JAL(8013072C, 80120000, NOP(80130730));
XL_BLOCK(80130734)
  LW(80130734, ra, 20, sp);
  JR(80130738, ra, ADDIU(8013073C, sp, sp, 24));
XL_END

// A routine whose add overflows, which stops the machine.
XL_GAME_FN(80130300, 3)
XL_BLOCK(80130300)
  ADD(80130300, v0, a0, a1);
  JR(80130304, ra, NOP(80130308));
XL_END

// A routine that saves s0 as a half-word and takes it back as a word.
XL_GAME_FN(80130400, 5)
XL_BLOCK(80130400)
  ADDIU(80130400, sp, sp, -8);
  SH(80130404, s0, 0, sp);
  LW(80130408, s0, 0, sp);
  JR(8013040C, ra, ADDIU(80130410, sp, sp, 8));
XL_END

// Two loads in the other order than the guest's (xl_harness_order.s): the
// same registers and cycles, another access order.
XL_GAME_FN(80130600, 4)
XL_BLOCK(80130600)
  LW(80130600, v0, 0, a0);
  LW(80130604, v1, 4, a0);
  JR(80130608, ra, NOP(8013060C));
XL_END

// The game's GTE square (game_gte_geometry.s) with its first store issued
// while the command still runs, the stall left out. The store starts a
// line, as in the game, so a cold run's line fill covers the stall.
XL_GAME_FN(8013050C, 10)
XL_BLOCK(8013050C)
  LWC2(8013050C, IR1, 0, a0);
  LWC2(80130510, IR2, 4, a0);
  LWC2(80130514, IR3, 8, a0);
  NOP(80130518);
  COP2(8013051C, SQR, 0xA80428);
  cpu->gte_ready_cycle = 0;
  SWC2(80130520, MAC1, 0, a1);
  SWC2(80130524, MAC2, 4, a1);
  SWC2(80130528, MAC3, 8, a1);
  JR(8013052C, ra, MOVE(80130530, v0, a1));
XL_END

namespace {

using psx_test::RunMode;

class HarnessTest : public psx_test::GuestHarness {
 protected:
  void use_fixture_rows() {
    const auto &r = XlFixtureRows<xl_file_harness_fixture>::get();
    set_bios_rows(r.sink.bios.data(), (u32)r.sink.bios.size());
    set_game_rows(r.game.data(), (u32)r.game.size(), r.ranges.data(), (u32)r.ranges.size());
  }
};

// Every failure `body` reports, one message a line.
std::string failures_of(const std::function<void()> &body) {
  ::testing::TestPartResultArray results;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    body();
  }
  std::string all;
  for (int i = 0; i < results.size(); ++i) all += std::string(results.GetTestPartResult(i).message()) + "\n";
  return all;
}

TEST_F(HarnessTest, AStubRecordsItsArgumentsAndStackWordsAndSetsV0) {
  stub(0x80120000u, 0x99u);
  stub_stack_words(0x80120000u, 2);
  cpu.gpr[16] = 0x5151u;
  EXPECT_EQ(call(0x80120000u, {1, 2, 3, 4}, {0x55u, 0x66u}), 0x99u);
  ASSERT_EQ(stub_calls(0xA0120000u).size(), 1u) << "any segment names the stub";
  const auto &c = stub_calls(0x80120000u)[0];
  EXPECT_EQ(c.gpr[4], 1u);
  EXPECT_EQ(c.gpr[7], 4u);
  EXPECT_EQ(c.gpr[31], psx_test::kSentinelRa);
  EXPECT_EQ(c.stack, (std::vector<u32>{0x55u, 0x66u}));
  // The registers the caller left, as the harness seeded them or set them.
  EXPECT_EQ(cpu.gpr[4], 1u);
  for (int r : {1, 3, 8, 15, 24, 25}) EXPECT_EQ(cpu.gpr[r], 0x5EED0000u | (u32)r) << r;
  EXPECT_EQ(cpu.gpr[16], 0x5151u);
  // The harness knows the callees whose descriptions give them stack words:
  // the default drawing environment takes its height there.
  stub(0x8012143Cu, 0);
  call(0x8012143Cu, {}, {0x77u, 0x88u});
  EXPECT_EQ(stub_calls(0x8012143Cu)[0].stack, std::vector<u32>{0x77u});
}

TEST_F(HarnessTest, AStubOverwritesTheRegistersItsCalleeChanges) {
  stub(0x80120000u, 0x99u, psx_test::kCallerSaved);
  call(0x80120000u, {1, 2, 3, 4});
  for (int r : {1, 3, 4, 7, 8, 15, 24, 25}) EXPECT_EQ(cpu.gpr[r], psx_test::kClobberBase | (u32)r) << r;
  EXPECT_EQ(cpu.gpr[16], 0x5EED0010u);
}

// The translations pass the stub other arguments than their listing: the
// modes differ in what the stub got, named with the stub and its call; the
// stub keeps what the caller left in a0, so the final registers show the
// wrong argument too.
TEST_F(HarnessTest, AnArgumentTheModesPassDifferentlyIsNamedWithItsStub) {
  use_fixture_rows();
  load_listing(PSX_LISTING("xl_harness_stub_args.s"), 0x80130700u);
  stub(0x80120000u, 0);
  stub_stack_words(0x80120000u, 1);
  struct Case {
    u32 routine;
    std::vector<std::string> reports;
  };
  const Case cases[] = {
      {0x80130700u,
       {"the stub calls differ first at call 0: the stub at 0x00120000 (return address 0x80130710) got a0 = 0x6 "
        "straight, 0x5 here",
        "general register 4: straight 0x6, here 0x5"}},
      {0x80130720u,
       {"the stub calls differ first at call 0: the stub at 0x00120000 (return address 0x80130734) got the stack "
        "word at sp + 16 = 0x11 straight, 0x22 here"}},
  };
  for (const Case &c : cases) {
    const std::string failures =
        failures_of([&] { in_all_modes([&](RunMode) { call(c.routine, {4, 0x11u, 0x22u}); }); });
    for (const std::string &report : c.reports) EXPECT_NE(failures.find(report), std::string::npos) << failures;
  }
}

TEST_F(HarnessTest, AStubThatChangesASavedRegisterFailsTheCall) {
  stub(0x80120000u, 0, 1u << 16);
  EXPECT_NONFATAL_FAILURE(call(0x80120000u), "callee-saved register 16");
}

TEST_F(HarnessTest, ASavedRegisterKeptWithTheWrongWidthFailsTheCall) {
  use_fixture_rows();
  EXPECT_NONFATAL_FAILURE(call(0x80130400u), "callee-saved register 16");
}

TEST_F(HarnessTest, ACallThatReachesNoTranslationFailsNamingTheAddress) {
  EXPECT_NONFATAL_FAILURE(call(0x80120000u), "a call reached 0x00120000");
}

TEST_F(HarnessTest, AGuestLoopSpendsTheBudgetAndEndsTheCall) {
  use_fixture_rows();
  set_step_budget(500);
  EXPECT_NONFATAL_FAILURE(in_all_modes([&](RunMode) { call(0xBFC00100u); }), "step budget of 500 turns");
  EXPECT_TRUE(budget_spent());
  EXPECT_EQ(g_psx_call_bail, 0);
}

TEST_F(HarnessTest, AFatalStopFailsItsCaseWithItsMessageAndTheProgramGoesOn) {
  use_fixture_rows();
  EXPECT_NONFATAL_FAILURE(in_all_modes([&](RunMode) { call(0x80130300u, {0x7FFFFFFFu, 1}); }),
                          "fatal stop: OVERFLOW @ PC=0x80130300");
  EXPECT_TRUE(budget_spent()) << "the case ends at its stop";
  EXPECT_EQ(g_psx_dispatch_depth, 0);
}

TEST_F(HarnessTest, TheLogsShowLoadsGteCommandsAndDeviceStoresInOrder) {
  using psx_test::Access;
  use_fixture_rows();
  put_word(0x1000u, 0xCAFEF00Du);
  put_word(0x1004u, 0x000000A5u);
  record_stores();
  record_loads_and_gte();
  in_all_modes([&](RunMode) {
    call(0xBFC00500u, {0x80001000u, 0x1F801070u, 0xBF802000u});
    EXPECT_TRUE(loads() == (std::vector<Access>{{4, 0x80001000u, 0xCAFEF00Du, 0}, {1, 0x80001004u, 0xA5u, 0}}));
    EXPECT_EQ(gte_commands(), std::vector<u32>{0x1400006u});
    EXPECT_TRUE(mmio_stores() == (std::vector<Access>{{4, 0x1F801070u, 0xCAFEF00Du, 0xBFC0050Cu},
                                                      {1, 0xBF802041u, 0xA5u, 0xBFC00510u}}));
  });
}

TEST_F(HarnessTest, ModesThatLeaveDifferentCoprocessorStateScratchpadOrCyclesFail) {
  use_fixture_rows();
  struct Case {
    int mischief;
    const char *report;
  };
  for (Case c : {Case{1, "COP0 register 12"}, Case{2, "GTE data register 9"}, Case{3, "the cycles differ"},
                 Case{4, "the scratchpad differs first at 0x3ff"}}) {
    s_mischief = c.mischief;
    EXPECT_NONFATAL_FAILURE(in_all_modes([&](RunMode) { call(0x80130100u); }), c.report);
  }
  s_mischief = 0;
  in_all_modes([&](RunMode) { call(0x80130100u); });
}

TEST_F(HarnessTest, TheInterpretedListingCatchesATranslationThatTimesDifferently) {
  use_fixture_rows();
  load_listing(PSX_LISTING("xl_harness_test.s"), 0x80130000u);
  EXPECT_NONFATAL_FAILURE(in_all_modes([&](RunMode) { call(0x80130000u, {0x80100000u}); }),
                          "the cycles differ");
}

TEST_F(HarnessTest, TheInterpretedListingCatchesAccessesInAnotherOrderNamingThePc) {
  use_fixture_rows();
  load_listing(PSX_LISTING("xl_harness_order.s"), 0x80130600u);
  put_word(0x1000u, 0x11u);
  put_word(0x1004u, 0x22u);
  EXPECT_NONFATAL_FAILURE(in_all_modes([&](RunMode) { call(0x80130600u, {0x80001000u}); }),
                          "the accesses differ first at entry 0 (pc 0x80130600): leave at blocks load of 4 at "
                          "0x80001000 = 0x11, here load of 4 at 0x80001004 = 0x22");
}

TEST_F(HarnessTest, AGteStoreWithoutItsStallShowsWarmNamingItsAddress) {
  use_fixture_rows();
  load_listing(PSX_LISTING("../game/math/game_gte_geometry.s"), 0x8013050Cu);
  for (u32 i = 0; i < 3; ++i) put_word(0x1000u + 4 * i, 0x800u + 0x100u * i);
  EXPECT_NONFATAL_FAILURE(in_all_modes([&](RunMode) { call(0x8013050Cu, {0x80001000u, 0x80001100u}); }),
                          "the cycles differ with the instruction cache warm, run mode: interpreted, first at "
                          "entry 4 (pc 0x80130520), store of 4 at 0x80001100");
}

// Interpreted code past the game text calls a translated routine, which
// leaves at its own call: the routine goes on in its translation, meeting
// the stub, not in the interpreter.
TEST_F(HarnessTest, ARamCallerPastTheTextHandsItsCalleeToTheTranslation) {
  constexpr u32 kCaller = 0x80150000u;
  use_fixture_rows();
  load_listing(PSX_LISTING("xl_harness_calls_out.s"), 0x80130200u);
  load_listing(PSX_LISTING("xl_harness_ram_caller.s"), kCaller);
  allow_ram_code(kCaller, kCaller + 0x20);
  stub(0x80120000u, 41);
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kCaller), 42u);
    EXPECT_EQ(stub_calls(0x80120000u).size(), 1u);
  });
}

TEST_F(HarnessTest, TheAssemblerHelperLinksAbsoluteJumpsOffALineBoundary) {
  // j 0x8010AE94; nop; jal 0x8010AE8C; nop, linked at 0x8010AE8C.
  const std::vector<u32> &w = psx_test::listing_words(PSX_LISTING("xl_harness_jumps.s"), 0x8010AE8Cu);
  ASSERT_EQ(w.size(), 4u);
  EXPECT_EQ(w[0], 0x08000000u | (0x8010AE94u >> 2 & 0x03FFFFFFu));
  EXPECT_EQ(w[2], 0x0C000000u | (0x8010AE8Cu >> 2 & 0x03FFFFFFu));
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
  cpu.gpr[9] = 0x3D;
  EXPECT_EQ(call(0xA00000A0u, {}), 0x11u);
}

TEST_F(HarnessTest, TheScratchpadServesAsTheStack) {
  in_all_modes([&](RunMode) {
    cpu.gpr[29] = 0x1F8003F0u;
    call(0x8010AE8Cu, {100});
    EXPECT_EQ(word(0x1F8003F0u - 16 - 24 + 16), psx_test::kSentinelRa) << "the sine's frame";
    EXPECT_EQ(cpu.gpr[29], 0x1F8003F0u - 16);
  });
}

TEST_F(HarnessTest, EveryModeStartsFromTheSameScratchpad) {
  u8 *scratch = memory_get_scratchpad_ptr();
  scratch[0x10] = 0x11;
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(scratch[0x10], 0x11) << psx_test::run_mode_name(mode);
    scratch[0x10] = 0x5A;
  });
}

TEST_F(HarnessTest, TheDivideHelpersGiveTheConsoleResultsWithoutTrapping) {
  struct Case {
    bool is_signed;
    u32 n, d, lo, hi;
  };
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

XL_FILE_END(harness_fixture)
