// Shared set-up of the core suite: a reset CPU and clock, memory as at
// power-on, and a fixture device in place of the machine's devices so the
// catch-up can be watched.
#pragma once

#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace core_test {

// One device with at most one pending event at an absolute cycle; records
// every advance it receives.
struct FixtureDevice {
  static std::optional<u64> event_at;
  static std::vector<u32> steps;
  static u32 cycles_to_event();
  static void advance(u32 k);
  static u64 advanced_total();
};

class CoreTest : public ::testing::Test {
 protected:
  CPUState cpu{};

  void SetUp() override;
  void TearDown() override;

  // Charges since `mark`, batch included.
  static u64 since(u64 mark) { return psx_get_cycle_count() - mark; }
  static void enter_translated_code() { g_psx_cyc_bb_defer = 1; }
  static void put_ram_word(u32 offset, u32 v);
  // Brings the devices to now and sets the deadline from the fixture device.
  static void sync_now();
};

// Runs `body` in a fresh process whose environment has `name` = `value`, so
// switches that are read once are read anew; `body` returns true on success.
void expect_in_fresh_process(const char *name, const char *value, const std::function<bool()> &body);

} // namespace core_test
