// The skip of the completion wait's and the read synchronisation's passes:
// each pass reads root counter 1 through the blank count and, inside a
// handler, the drive's flags, so the skip must end its passes before that
// counter next ticks and before the drive's next event.
#include "tests/translated/game/cd_library/cd_fixture.h"

#include "core/bus/device_clocks.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "gpu/gpu.h"
#include "tests/support/guest_irq.h"
#include "tests/support/wait_skip_runs.h"
#include "translated/game/cd_library/guest_game_cd_library.h"
#include "translated/game/interrupts/guest_game_interrupts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>

namespace cd_test {
namespace {

constexpr u32 kCompletionWait = 0x80107C18u, kReadSync = 0x80109E4Cu, kReadEnd = 0x80107090u;
constexpr u32 kLineHandler = 0x80100400u, kWaitingHandler = 0x80100600u;
constexpr u32 kInInterruptFlag = 0x80132B86u;

// A drive whose one report, an acknowledge with the status 0x02, comes a
// set number of cycles from its arming, as a clock event of its own.
struct Drive {
  u8 index = 0, flag = 0;
  std::deque<u8> response;
  u32 left = 0;
  bool armed = false;
};
Drive s_drive;

u32 drive_read(u32 P) {
  switch (P) {
  case kIndexPort: return s_drive.index | 0x18u | (s_drive.response.empty() ? 0u : 0x20u);
  case kResponsePort: {
    if (s_drive.response.empty()) return 0;
    ++g_mmio_read_effects;
    const u8 v = s_drive.response.front();
    s_drive.response.pop_front();
    return v;
  }
  case kFlagPort: return s_drive.index & 1 ? s_drive.flag | 0xE0u : 0x1Fu;
  default: return 0;
  }
}
void drive_write(u32 P, u32 v) {
  if (P == kIndexPort) s_drive.index = v & 3;
  if (P == kFlagPort && s_drive.index == 1) s_drive.flag &= (u8)~v;
}
u32 drive_distance() { return s_drive.armed ? s_drive.left : 0xFFFFFFFFu; }
void drive_advance(u32 k) {
  if (!s_drive.armed) return;
  if (k < s_drive.left) {
    s_drive.left -= k;
    return;
  }
  s_drive.armed = false;
  s_drive.flag = 3;
  s_drive.response = {0x02};
}
u32 timers_distance() { return timers_cycles_to_irq(0xFFFFFFFFu); }
const PsxDeviceClock kClocks[] = {{timers_distance, timers_advance, psx_clock_counting},
                                  {drive_distance, drive_advance, nullptr}};
MmioDevices s_ports;

class CdWaitSkipTest : public CdLibraryTest {
 protected:
  void SetUp() override {
    CdLibraryTest::SetUp();
    s_ports = *g_mmio_devices;
    s_ports.cdrom_read = drive_read;
    s_ports.cdrom_write = drive_write;
    s_ports.gpu_read_gpustat = gpu_read_gpustat;
    mmio_devices_install(&s_ports);
    psx_device_clocks_install(kClocks, sizeof kClocks / sizeof kClocks[0]);
    load_listing(PSX_LISTING("../interrupts/game_vsync_wait.s"), 0x801060ECu);
    load_listing(PSX_LISTING("../interrupts/game_interrupt_front.s"), 0x801062FCu);
    load_listing(PSX_LISTING("cd_interrupt_service.s"), 0x801076BCu);
    load_listing(PSX_LISTING("cd_command_layer.s"), kCompletionWait);
    load_listing(PSX_LISTING("cd_sector_read.s"), 0x8010978Cu);
    put_code(PSX_LISTING("../../bios/events/event_delivery.s"), kLineHandler);
    put_code(PSX_LISTING("cd_wait_in_handler.s"), kWaitingHandler);
    put_word(guest_gpu_status_pointer, 0x1F801814u);
    put_word(guest_timer1_count_pointer, 0x1F801110u);
    stub(0x801085F4u, 0); // the drive reset after a time-out
    stub(kReadEnd, 0);
    put_byte(guest_cd_last_command, 0x01);
  }
  void TearDown() override {
    psx_wait_skip_enable(1);
    psx_test::interrupts_detach();
    psx_device_clocks_install(nullptr, 0);
    timers_init();
    CdLibraryTest::TearDown();
  }
  struct Case {
    const char *name;
    u32 wait;
    u32 line_at;       // cycles to root counter 0's line (4), whose handler ends the wait; 0 none
    u32 drive_at = 0;  // cycles to the drive's report, 0 none
    u64 skips = 0;     // the fewest passes skipped
    bool in_handler = false; // the completion wait runs inside a handler
  };
  void arm(const Case &c) {
    timers_init();
    put_word(kVblankWord, 100);
    put_word(guest_cd_read_state + CDREAD_REMAINING, 5);
    put_word(guest_cd_read_state + CDREAD_LAST_SECTOR, 100);
    put_word(guest_cd_read_state + CDREAD_STARTED, 100);
    put_word(guest_cd_sync_status, 0x00000003u); // acknowledged, completion to come
    put_word(guest_cd_sync_callback, 0);
    put_word(guest_cd_ready_callback, 0);
    put_half(kInInterruptFlag, c.in_handler ? 1 : 0);
    // The line's handler ends the wait: the completion, or no sector left.
    put_word(0x800FFF00u, c.wait == kReadSync ? guest_cd_read_state + CDREAD_REMAINING : guest_cd_sync_status);
    put_word(0x800FFF04u, c.wait == kReadSync ? 0u : 2u);
    s_drive = Drive{};
    if (c.drive_at) s_drive.left = c.drive_at, s_drive.armed = true;
    if (c.in_handler) {
      psx_test::pend_interrupt(cpu, kWaitingHandler, 1);
    } else {
      psx_test::pend_interrupt(cpu, kLineHandler, 0x10u);
      g_i_stat = 0; // the line comes with the counter
    }
    put_half(0x1F801114u, 0x100u); // counter 1 on the horizontal blank: two reads agree
    if (c.line_at) {
      put_half(0x1F801104u, 0x10u); // line at the target, on the system clock
      put_half(0x1F801108u, c.line_at);
    }
    psx_devices_service_to_now();
  }
  psx_test::WaitLeave run(bool skip, const Case &c) {
    return psx_test::wait_leave(cpu, skip, [&] {
      arm(c);
      // Inside a handler: the interrupted routine is the in-interrupt query.
      return c.in_handler ? call(0x80106450u) : call(c.wait, {0, 0x80010000u});
    });
  }
};

TEST_F(CdWaitSkipTest, SkippedPassesLeaveWhereTheStepsLeave) {
  set_step_budget(40000000);
  const Case cases[] = {
      {"completion taken mid-wait", kCompletionWait, 40009, 0, 100},
      {"completion taken soon", kCompletionWait, 2501, 0, 5},
      {"no sector left, taken mid-wait", kReadSync, 65521, 0, 100},
      {"inside a handler, the drive's report", kCompletionWait, 0, 50021, 100, true},
      {"inside a handler, a line raised meanwhile", kCompletionWait, 30011, 50021, 100, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    run(false, c); // the instruction cache as each of the two finds it
    const psx_test::WaitLeave stepped = run(false, c), skipped = run(true, c);
    psx_test::expect_same_leave(skipped, stepped);
    const u32 sync = stepped.ram[guest_cd_sync_status & 0x1FFFFFu];
    if (c.wait == kCompletionWait) {
      EXPECT_EQ(sync, 2u) << "the wait saw its completion";
    }
    EXPECT_GE(skipped.skipped, c.skips) << "the skip ran";
    if (c.in_handler && c.line_at) {
      EXPECT_EQ(stepped.i_stat & 0x10u, 0x10u) << "the line shows";
    }
    if (::testing::Test::HasFailure()) return;
  }
}

// Counter 1 ticks every horizontal blank, and each tick moves the count a
// pass takes into its registers: the pass the tick falls in, the one that
// reads the moved count when that one did not, and the one measured
// against it run; the passes after them are skipped up to the next tick.
TEST_F(CdWaitSkipTest, ATickOfTheCounterCostsAtMostThreePassesRun) {
  set_step_budget(40000000);
  const Case cases[] = {
      {"outside a handler", kCompletionWait, 40009, 0, 100},
      {"inside a handler", kCompletionWait, 0, 50021, 100, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    run(false, c);
    const psx_test::WaitLeave stepped = run(false, c), skipped = run(true, c);
    const u32 ticks = psx_read_half(0x1F801110u); // counted from 0 since the wait began
    psx_test::expect_same_leave(skipped, stepped);
    u32 passes = 0;
    std::memcpy(&passes, &skipped.ram[(guest_cd_wait_timeout + 4) & 0x1FFFFFu], 4);
    ASSERT_GT(ticks, 10u) << "the wait spans many ticks";
    ASSERT_GE(passes, skipped.skipped);
    EXPECT_LE(passes - skipped.skipped, 3u * ticks + 3u) << passes << " passes, " << skipped.skipped << " skipped";
  }
}

} // namespace
} // namespace cd_test
