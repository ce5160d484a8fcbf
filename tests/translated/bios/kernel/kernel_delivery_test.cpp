// Interrupts the host delivers into the translated kernel while translated
// kernel code runs: the whole road from the entry through the default exit
// and the exception return back into the interrupted routine, twice, and
// the road once the controller driver has patched the exception entry.
// These cases leave the kernel by the host's long jumps.
#include "tests/translated/bios/kernel/kernel_fixture.h"

#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"

namespace kernel_test {
namespace {

using psx_test::RunMode;
using psx_test::StubCall;

constexpr u32 kUndeliver = 0x26E4u;
constexpr u32 kClass = 0xF0000011u, kSpec = 0x0200u;
constexpr u32 kRecord = 0x9400u, kVerifier = 0x80122000u, kFastPath = 0x3554u;

class KernelDeliveryTest : public KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    load_kernel_listings();
    // The interrupted routine: un-delivery over three ready blocks, the
    // second of another specifier.
    const u32 blocks[3][5] = {{kClass, 0x4000, kSpec, 0x2000, 0},
                              {kClass, 0x4000, 0x0100, 0x2000, 0},
                              {kClass, 0x4000, kSpec, 0x2000, 0}};
    for (u32 i = 0; i < 3; ++i)
      for (u32 k = 0; k < 5; ++k) put_word(kEvents + 28 * i + 4 * k, blocks[i][k]);
    put_word(0x124u, 3 * 28);
    // A verifier on list 1 that acknowledges the vertical blank and does
    // not end the exception: the default exit does, through the shipped
    // jump buffer.
    put_record(kRecord, 0, kVerifier);
    set_list(1, {kRecord});
    stub(kVerifier, 0, psx_test::kCallerSaved,
         [](CPUState &m, const StubCall &) { m.write_word(0x1F801070u, 0xFFFFFFFEu); });
    psx_irq_set_cause_ptr(&cpu.cop0[13]);
    cpu.cop0[12] = 0x401u;
  }
  void TearDown() override {
    psx_irq_set_cause_ptr(nullptr);
    interrupts_init();
    KernelTest::TearDown();
  }
  // The vertical blank pending and enabled, nothing handled yet.
  static void raise_vblank() {
    g_i_stat = 0;
    g_i_mask = 1;
    psx_irq_raise(0, 0);
  }
  // The interrupted routine's own results.
  void expect_undelivered() {
    EXPECT_EQ(cpu.gpr[2], kEvents + 3 * 28);
    for (u32 i = 0; i < 3; ++i) EXPECT_EQ(word(kEvents + 28 * i + 4), i == 1 ? 0x4000u : 0x2000u) << "block " << i;
  }
};

TEST_F(KernelDeliveryTest, AnInterruptNoRoutineEndsReturnsToTheInterruptedCodeAndTheNextIsDeliveredToo) {
  in_all_modes([&](RunMode) {
    interrupts_init();
    raise_vblank();
    call(kUndeliver, {kClass, kSpec});
    expect_undelivered();
    ASSERT_EQ(stub_calls(kVerifier).size(), 1u) << "delivered at the routine's first branch";
    EXPECT_EQ(stub_calls(kVerifier)[0].gpr[29], kKernelStack);
    EXPECT_EQ(psx_get_in_exception(), 0);
    EXPECT_EQ(cpu.cop0[12], 0x401u) << "interrupts on again";
    EXPECT_EQ(word(frame_pc(kThread)), 0x2710u) << "the interrupted routine's next block";

    psx_advance_cycles(200); // past the cool-down of an acknowledged line
    raise_vblank();
    call(kUndeliver, {kClass, kSpec});
    EXPECT_EQ(stub_calls(kVerifier).size(), 2u);
    EXPECT_EQ(cpu.gpr[2], kEvents + 3 * 28);
  });
}

TEST_F(KernelDeliveryTest, OnceTheFastPathCallIsPatchedInTheEntryRunsFromRamAndStillSavesAndWalks) {
  // As the controller driver's set-up does: the four words from the ROM.
  for (u32 i = 0; i < 4; ++i) cpu.write_word(0x281Cu + 4 * i, psx_read_word(0xBFC076F4u + 4 * i));
  allow_ram_code(0x2810u, 0x296Cu);
  stub(kFastPath, 0, 0); // it changes nothing and comes back
  in_all_modes([&](RunMode) {
    interrupts_init();
    raise_vblank();
    call(kUndeliver, {kClass, kSpec});
    expect_undelivered();
    ASSERT_EQ(stub_calls(kFastPath).size(), 1u);
    EXPECT_EQ(stub_calls(kFastPath)[0].gpr[31], 0x282Cu) << "called from the patched words";
    EXPECT_EQ(stub_calls(kVerifier).size(), 1u) << "the walk went on";
    EXPECT_EQ(word(frame_reg(kThread, 4)), kClass) << "the save went on after the call";
    EXPECT_EQ(word(frame_reg(kThread, 5)), kSpec);
    EXPECT_EQ(psx_get_in_exception(), 0);
  });
}

} // namespace
} // namespace kernel_test
