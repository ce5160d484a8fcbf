// The fatal start-up error's report: the debug formatter gets its text, the
// class and the error code on a frame of home slots, and then the routine
// stays in its loop.
#include "translated/bios/startup/guest_bios_startup.h"
#include "tests/support/guest_harness.h"

namespace {

constexpr u32 kReport = 0xBFC22BA0u, kStay = 0xBFC22BB8u, kFormatter = 0xBFC091ECu;

class BootFailureTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("boot_failure.s"), kReport);
    stub(kFormatter, 0);
    stop_at(kStay);
  }
};

TEST_F(BootFailureTest, NamesTheFailureOnTheDebugPortThenStays) {
  in_all_modes([&](psx_test::RunMode) {
    cpu.gpr[29] = 0x801FFE00u;
    cpu.gpr[4] = 0x42;
    cpu.gpr[5] = 902;
    enter(kReport);
    EXPECT_EQ(stopped_at(), kStay & 0x1FFFFFFFu) << "back from the formatter, into the loop";
    const std::vector<psx_test::StubCall> &calls = stub_calls(kFormatter);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].gpr[4], bios_boot_failure_text);
    EXPECT_EQ(calls[0].gpr[5], 0x42u) << "the class";
    EXPECT_EQ(calls[0].gpr[6], 902u) << "the error code";
    EXPECT_EQ(calls[0].gpr[29], 0x801FFDF0u) << "the home slots";
    EXPECT_EQ(calls[0].gpr[31], kStay);
  });
}

} // namespace
