// The skip of a write's wait on the port: a pass reads the port's status
// (region 2 reads 0 on this machine: never ready), calls C0 16h and counts
// its budget down in a register, so the skip charges the passes up to the
// next device event or short of the budget's last pass at once, s5 as they
// leave it. The interrupt comes some cycles in, at a deadline of its own
// (a pass's port read brings the devices up to time: pass by pass, an event
// without a deadline would show at the first read after it, as no device's
// does); its handler stores one word, which may name a port that is ready. A run with the skip and one pass by pass leave
// at the same cycle, with the same result, registers, memory and I_STAT.
#include "translated/bios/char_device/guest_bios_char_device.h"
#include "tests/support/guest_harness.h"
#include "tests/support/guest_irq.h"
#include "tests/support/wait_skip_runs.h"

#include <vector>

namespace {

using psx_test::RunMode;

constexpr u32 kTransfer = 0xBFC07A74u, kDeviceCode = 0xBFC07968u, kEmpty = 0xBFC07424u, kEntryCode = 0xBFC07390u;
constexpr u32 kStatus = 0x1F802000u, kControlA = 0x1F802030u;
constexpr u32 kDescriptor = 0x80002000u, kBuffer = 0x80003000u, kReadyPort = 0x80004000u, kMarker = 0x80005000u;
constexpr u32 kHandler = 0x80100400u, kSetAt = 0x800FFF00u, kSetValue = 0x800FFF04u;
constexpr u32 kWrite = 2, kCount = 4;

class CharDeviceWaitSkipTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("char_device.s"), kDeviceCode);
    load_listing(PSX_LISTING("../startup/startup_entry.s"), kEntryCode);
    put_code(PSX_LISTING("../events/event_delivery.s"), kHandler);
    allow_ram_code(0x80000080u, 0x80000090u);
    // The 0xC0 vector's stub leads to the empty routine C0 16h names.
    const u32 stub[] = {0x3C080000u | (kEmpty >> 16), 0x25080000u | (kEmpty & 0xFFFFu), 0x01000008u, 0};
    for (u32 i = 0; i < 4; ++i) put_word(0xC0u + 4 * i, stub[i]);
    allow_ram_code(0xC0u, 0xD0u);
    cpu.gpr[29] = 0x801FFF00u;
    set_step_budget(50'000'000);
  }
  void TearDown() override {
    psx_test::line_event_detach();
    psx_test::interrupts_detach();
    GuestHarness::TearDown();
  }

  struct Case {
    const char *name;
    u32 at; // cycles from the start to the interrupt
    u32 sets, value; // the word the handler stores
    u32 v0, error, sent;
  };
  // A write of four characters, the ring not holding it, the port region
  // 2's status; the interrupt `at` cycles in.
  void arm(const Case &c) {
    put_word(bios_chardev_port, kStatus);
    put_word(bios_chardev_control, kControlA);
    put_word(bios_chardev_ring, 0);
    put_word(kDescriptor, 0x1002);
    put_word(kDescriptor + 4, 0);
    put_word(kDescriptor + 8, kBuffer);
    put_word(kDescriptor + 12, kCount);
    put_word(kDescriptor + 0x18, 0);
    put_word(kBuffer, 0x7A797877u);
    put_word(kReadyPort, 0x08u); // ready to send
    put_word(kMarker, 0);
    put_word(kSetAt, c.sets);
    put_word(kSetValue, c.value);
    psx_test::pend_interrupt(cpu, kHandler, 1);
    psx_write_word(0x1F801070u, 0); // acknowledged: the line comes with the event
    psx_test::raise_line_after(c.at, 0, true);
    psx_devices_service_to_now(); // every run meets the devices' deadlines at the same distance
  }
  void expect_result(const Case &c) {
    EXPECT_EQ(word(kDescriptor + 8), kBuffer + c.sent) << "the characters taken";
    EXPECT_EQ(word(kDescriptor + 12), kCount - (c.sent == kCount ? kCount : 0u));
    EXPECT_EQ(word(kDescriptor + 0x18), c.error);
    if (c.sets == kMarker) {
      EXPECT_EQ(word(kMarker), c.value) << "the handler ran";
    }
    if (c.sets == bios_chardev_port) {
      EXPECT_EQ(cpu.read_byte(kReadyPort + 2), 0x7Au) << "the last character sent";
    }
  }
};

TEST_F(CharDeviceWaitSkipTest, SkippedPassesLeaveWhereTheStepsLeave) {
  const Case cases[] = {
      {"the budget spent, an interrupt mid-wait", 5001, kMarker, 0x1234, ~0u, bios_chardev_io_error, 1},
      {"the budget spent, an interrupt in the first pass", 3, kMarker, 0x1234, ~0u, bios_chardev_io_error, 1},
      {"the handler names a port that is ready", 5001, bios_chardev_port, kReadyPort, 0, 0, kCount},
      {"a ready port early in the wait", 1201, bios_chardev_port, kReadyPort, 0, 0, kCount},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const auto run = [&](bool skip) {
      return psx_test::wait_leave(cpu, skip, [&] {
        arm(c);
        const u32 v0 = call(kTransfer, {kDescriptor, kWrite});
        EXPECT_TRUE(psx_test::line_event_done());
        psx_test::line_event_detach();
        expect_result(c);
        return v0;
      });
    };
    run(false); // leaves the instruction cache as each of the two finds it
    const psx_test::WaitLeave stepped = run(false), skipped = run(true);
    psx_test::expect_same_leave(skipped, stepped);
    EXPECT_EQ(stepped.v0, c.v0);
    EXPECT_GE(stepped.cycles, (u64)c.at);
    if (c.at > 3000) {
      EXPECT_GT(skipped.skipped, 10u) << "the skip ran";
    }
    in_all_modes([&](RunMode mode) {
      arm(c);
      const u64 start = psx_get_cycle_count();
      EXPECT_EQ(call(kTransfer, {kDescriptor, kWrite}), c.v0) << psx_test::run_mode_name(mode);
      EXPECT_EQ(psx_get_cycle_count() - start, stepped.cycles) << psx_test::run_mode_name(mode);
      expect_result(c);
      psx_test::line_event_detach();
    });
    if (::testing::Test::HasFailure()) return;
  }
}

} // namespace
