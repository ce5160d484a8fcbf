// The operation the CD-ROM and memory-card records name for initialise,
// close and remove: it succeeds and changes nothing else.
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "tests/support/guest_harness.h"

namespace {

class DeviceNoopTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("device_noop.s"), 0xBFC22B80u);
  }
};

TEST_F(DeviceNoopTest, ReturnsZeroAndKeepsEveryOtherRegister) {
  for (u32 r = 1; r < 32; ++r) cpu.gpr[r] = 0x1000u + r;
  cpu.gpr[29] = 0x801FFF00u;
  in_all_modes([&](psx_test::RunMode) {
    const CPUState before = cpu;
    const u64 mark = psx_get_cycle_count();
    EXPECT_EQ(call(0xBFC22B80u, {before.gpr[4], before.gpr[5], before.gpr[6], before.gpr[7]}), 0u);
    for (u32 r = 1; r < 29; ++r) {
      if (r == 2) continue;
      EXPECT_EQ(cpu.gpr[r], before.gpr[r]) << "register " << r;
    }
    EXPECT_GE(since(mark), 2u) << "two instructions";
  });
}

} // namespace
