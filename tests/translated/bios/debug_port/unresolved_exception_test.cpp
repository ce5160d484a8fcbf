// The report of an exception code the cause dispatch does not serve (A0
// 40h): one formatter call with the current thread's saved cause and pc,
// from a frame of its own, then a loop the BIOS never leaves.
#include "translated/bios/debug_port/guest_bios_debug_port.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

constexpr u32 kReport = 0xBFC22C94u, kStay = 0xBFC22CB8u, kFormatter = 0xBFC091ECu;
constexpr u32 kProcess = 0x9020u, kThread = 0x9100u, kOtherThread = 0x91C0u;
constexpr u32 kCause = 0x00000024u, kPc = 0x80123450u;

class UnresolvedExceptionTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("unresolved_exception.s"), kReport);
    put_word(bios_process_blocks_slot, kProcess);
    put_word(kProcess, kThread);
    // Another thread's words, which the report must not take.
    put_word(kOtherThread + bios_unresolved_cause, 0xBADu);
    put_word(kOtherThread + bios_unresolved_pc, 0xBADu);
    put_word(kThread + bios_unresolved_cause, kCause);
    put_word(kThread + bios_unresolved_pc, kPc);
    stub(kFormatter, 0);
    stop_at(kStay);
  }
};

TEST_F(UnresolvedExceptionTest, NamesTheCurrentThreadsSavedCauseAndPcThenStays) {
  in_all_modes([&](RunMode mode) {
    SCOPED_TRACE(psx_test::run_mode_name(mode));
    const u32 sp = cpu.gpr[29];
    enter(kReport);
    EXPECT_EQ(stopped_at(), kStay & 0x1FFFFFFFu);
    const std::vector<psx_test::StubCall> &calls = stub_calls(kFormatter);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].gpr[4], bios_unresolved_text);
    EXPECT_EQ(calls[0].gpr[5], kCause);
    EXPECT_EQ(calls[0].gpr[6], kPc);
    EXPECT_EQ(calls[0].gpr[29], sp - 16) << "the formatter's home slots";
    EXPECT_EQ(calls[0].gpr[31], kStay);
  });
}

} // namespace
