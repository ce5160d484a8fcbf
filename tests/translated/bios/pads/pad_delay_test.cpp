// The driver's busy-wait, whose counter lives in the word at 0(sp), and its
// print stub, a tail call of A0 function 3Fh. The guest words are the
// image's own.
#include "tests/translated/bios/pads/pads_fixture.h"

#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"


namespace pads_test {
namespace {

using psx_test::StubCall;

class PadDelayTest : public PadsTest {
 protected:
  void SetUp() override {
    PadsTest::SetUp();
    load_pad_listings();
  }
};

TEST_F(PadDelayTest, CountsDownInGuestRamAndLeavesMinusOneThere) {
  record_stores();
  record_loads_and_gte();
  std::map<u32, u64> cycles; // per count, the same in every mode
  for (u32 n : {0u, 1u, 10u, 20u, 25u, 40u}) {
    SCOPED_TRACE(n);
    in_all_modes([&](RunMode mode) {
      const u64 from = psx_get_cycle_count();
      EXPECT_EQ(call(kBusyWait, {n}), 0u);
      const u64 spent = psx_get_cycle_count() - from;
      if (!cycles.count(n)) cycles[n] = spent;
      EXPECT_EQ(spent, cycles[n]) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(cpu.gpr[29]), 0xFFFFFFFFu) << "the counter, at the caller's sp";
      std::map<u32, u32> want = {{0x2B20u, 1}, {0x2B38u, 1}};
      if (n) want[0x2B50u] = n;
      EXPECT_EQ(stores_by_pc(), want);
      if (mode != RunMode::interpreted) { EXPECT_EQ(loads().size(), 2 * n + 2); }
    });
  }
  // Each further pass costs the same: the loop of six instructions.
  const u64 pass = cycles[1] - cycles[0];
  for (u32 n : {10u, 20u, 25u, 40u}) EXPECT_EQ(cycles[n] - cycles[0], n * pass) << n;
}

TEST_F(PadDelayTest, ThePrintStubHandsItsArgumentsToA0Function3FAndReturnsItsResult) {
  kernel_call(0xA0u, 0x3Fu, 0x3F3F3F3Fu);
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kPrintStub, {0xBFC09C88u, 0x9800u, 3, 4}), 0x3F3F3F3Fu);
    const auto &calls = kernel_calls(0xA0u, 0x3Fu);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].gpr[4], 0xBFC09C88u);
    EXPECT_EQ(calls[0].gpr[5], 0x9800u);
    EXPECT_EQ(calls[0].gpr[6], 3u);
    EXPECT_EQ(calls[0].gpr[7], 4u);
    EXPECT_EQ(calls[0].gpr[31], psx_test::kSentinelRa) << "it returns to the stub's caller";
  });
}

// An interrupt delivered into the kernel, which leaves it by the host's
// long jumps.
class PadDelayInterruptTest : public PadsTest {
 protected:
  void SetUp() override {
    PadsTest::SetUp();
    load_kernel_listings();
    psx_irq_set_cause_ptr(&cpu.cop0[13]);
    cpu.cop0[12] = 0x401u;
  }
  void TearDown() override {
    psx_irq_set_cause_ptr(nullptr);
    interrupts_init();
    PadsTest::TearDown();
  }
};

TEST_F(PadDelayInterruptTest, AnInterruptIsTakenAtTheLoopHeadAndTheLoopGoesOnFromTheRamCounter) {
  // A verifier on list 0 that acknowledges the blank and sets the counter
  // in the interrupted routine's frame to 2; the default exit ends it.
  constexpr u32 kRecord = 0x9400u, kVerifier = 0x80122000u;
  put_record(kRecord, 0, kVerifier);
  set_list(0, {kRecord});
  stub(kVerifier, 0, psx_test::kCallerSaved, [this](CPUState &m, const StubCall &) {
    m.write_word(0x1F801070u, 0xFFFFFFFEu);
    m.write_word(m.read_word(kernel_test::frame_reg(kernel_test::kThread, 29)), 2);
  });
  record_stores();
  in_all_modes([&](RunMode) {
    interrupts_init();
    g_i_mask = 1;
    psx_irq_raise(0, 0);
    call(kBusyWait, {40});
    ASSERT_EQ(stub_calls(kVerifier).size(), 1u);
    EXPECT_EQ(word(kernel_test::frame_pc(kernel_test::kThread)), 0x2B3Cu) << "taken at the loop head";
    EXPECT_EQ(stores_by_pc()[0x2B50u], 3u) << "the passes that read 2, 1 and 0";
    EXPECT_EQ(word(cpu.gpr[29]), 0xFFFFFFFFu);
    EXPECT_EQ(psx_get_in_exception(), 0);
  });
}

} // namespace
} // namespace pads_test
