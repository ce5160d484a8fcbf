/*
 * Resets the core before each test and installs one scripted device, so a test can read back the
 * steps a catch-up took. The device's state is static because the clock table holds plain function
 * pointers, so SetUp must clear it or an event could leak into the next test.
 */
#include "tests/core/core_fixture.h"

#include "core/bus/bus.h"
#include "core/replay/replay.h"
#include "core/bus/device_clocks.h"
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "core/replay/lockstep.h"
#include "core/cpu/cpu.h"
#include "core/bus/cpu_record.h"
#include "core/cpu/le.h"
#include "tests/support/test_env.h"

#include <numeric>
#include <unistd.h>

namespace core_test {

std::optional<u64> FixtureDevice::event_at;
std::vector<u32> FixtureDevice::steps;

u32 FixtureDevice::cycles_to_event() {
  if (!event_at) return 0xFFFFFFFFu;
  // An event at 10 with the clock at 4 is 6 cycles off; one already passed gives 0 instead of an
  // unsigned wrap.
  return *event_at > psx_cycle_count ? (u32)(*event_at - psx_cycle_count) : 0;
}

void FixtureDevice::advance(u32 k) {
  steps.push_back(k);
  // A reached event is dropped, else the device would keep reporting 0 cycles to go.
  if (event_at && psx_cycle_count >= *event_at) event_at.reset();
}

u64 FixtureDevice::advanced_total() {
  return std::accumulate(steps.begin(), steps.end(), u64{0});
}

static const PsxDeviceClock s_fixture_clock[] = {
    {FixtureDevice::cycles_to_event, FixtureDevice::advance, nullptr}};

void CoreTest::SetUp() {
  psx_ls_mode_set(0);
  psx_ls_replay_active_set(0);
  psx_ds_recording_set(0);
  psx_event_step_conservative_set(0);
  FixtureDevice::event_at.reset();
  FixtureDevice::steps.clear();
  psx_device_clocks_install(s_fixture_clock, 1);
  psx_cycles_reset_for_boot();
  psx_cpu_reset(&cpu);
  memory_reset();
}

void CoreTest::TearDown() {
  psx_device_clocks_install(nullptr, 0);
  psx_ls_mode_set(0);
  psx_ls_replay_active_set(0);
  psx_event_step_conservative_set(0);
  psx_cycles_reset_for_boot();
}

void CoreTest::put_ram_word(u32 offset, u32 v) {
  psx_le_put32(memory_get_ram_ptr() + offset, v);
  // The store above bypasses psx_write_word, so the four bytes are reported by hand.
  dirty_ram_note_host_write(offset, 4);
}

void CoreTest::sync_now() {
  psx_devices_service_to_now();
  FixtureDevice::steps.clear();
}

void expect_in_fresh_process(const char *name, const char *value, const std::function<bool()> &body) {
  // This style re-executes the test binary, so the child starts with no switch read yet.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  psx_test::ScopedEnv env(name, std::string(value));
  EXPECT_EXIT(_exit(body() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

} // namespace core_test
