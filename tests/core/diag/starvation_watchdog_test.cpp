#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/diag/diag.h"
#include "core/diag/diag_rings.h"
#include "core/hooks/handler_flag/handler_flag.h"
#include "core/irq/irq.h"
#include "core/irq/irq_state.h"
#include "tests/core/core_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace core_test {
namespace {

using StarvationWatchdog = CoreTest;

constexpr u32 kIStat = 0x1F801070u;
constexpr u64 kLimit = 64u * 65536u;
// Far more guest time than the limit: a watchdog that never trips ends the
// child normally instead of letting the test hang.
constexpr u32 kStepBudget = 4000000;

// A guest loop of four cycles per pass: optionally reads I_STAT (a device
// status that never shows the bit it waits for) and optionally stores.
void spin(bool poll, u32 store_every) {
  starvation_watchdog_configure(kLimit);
  for (u32 step = 0; step < kStepBudget; ++step) {
    if (poll && (psx_read_word(kIStat) & 0x400u)) break;
    if (store_every && step % store_every == 0) psx_write_word(0x80010000u, step);
    psx_advance_cycles(4);
  }
  std::exit(0);
}

TEST_F(StarvationWatchdog, AGuestPollingADeviceForeverEndsTheRunWithAReport) {
  EXPECT_EXIT(spin(true, 0), ::testing::ExitedWithCode(1),
              "starvation watchdog: the guest polled devices for [0-9]+ cycles.*device accesses meanwhile.*"
              "starvation ring: .*FATAL: starvation watchdog: the guest waits on a device that never answers");
}

TEST_F(StarvationWatchdog, ProgressOrNoDeviceKeepsTheRunGoing) {
  struct Case {
    const char *name;
    bool poll;
    u32 store_every;
  };
  const Case cases[] = {
      {"polling with a store now and then", true, 100000},
      {"a spin that touches no device", false, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EXIT(spin(c.poll, c.store_every), ::testing::ExitedWithCode(0), "");
  }
}

TEST_F(StarvationWatchdog, TheSpanComesFromTheEnvironment) {
  struct Case {
    const char *value;
    bool on;
  };
  const Case cases[] = {{"0", false}, {"5", true}, {"", true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.value);
    expect_in_fresh_process("PSX_STARVATION_WATCHDOG", c.value,
                            [&] { return starvation_watchdog_enabled() == (c.on ? 1 : 0); });
  }
}

TEST_F(StarvationWatchdog, RingKeepsTheNewestRecordsBySequence) {
  starvation_ring_reset();
  for (u32 i = 0; i < PSX_STARVATION_RING_SIZE + 10; ++i) starvation_ring_record(3, i, i * 2, i * 3);
  EXPECT_EQ(starvation_ring_total(), PSX_STARVATION_RING_SIZE + 10u);
  PsxStarvationRecord r{};
  EXPECT_EQ(starvation_ring_get(9, &r), 0) << "overwritten";
  ASSERT_EQ(starvation_ring_get(10, &r), 1);
  EXPECT_EQ(r.value[0], 10u);
  EXPECT_EQ(r.value[2], 30u);
  EXPECT_EQ(r.kind, 3u);
  EXPECT_EQ(starvation_ring_get(PSX_STARVATION_RING_SIZE + 10u, &r), 0) << "not yet recorded";
  starvation_ring_reset();
  EXPECT_EQ(starvation_ring_total(), 0u);
  EXPECT_EQ(starvation_ring_get(0, &r), 0);
}

// The ring sits below the interrupt controller and reads the handler flag
// through the slot the controller fills; an empty slot reads no handler.
TEST_F(StarvationWatchdog, RingRecordsWhetherAHandlerRuns) {
  struct Case {
    const char *name;
    const u8 *flag;
    u8 in_exception, recorded;
  };
  const Case cases[] = {
      {"the controller's flag, in a handler", &g_irq.in_exception, 1, 1},
      {"the controller's flag, outside", &g_irq.in_exception, 0, 0},
      {"the empty slot", nullptr, 1, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    psx_handler_flag_install(c.flag);
    irq_set_in_exception(c.in_exception);
    starvation_ring_reset();
    starvation_ring_record(3, 0, 0, 0);
    PsxStarvationRecord r{};
    ASSERT_EQ(starvation_ring_get(0, &r), 1);
    EXPECT_EQ(r.in_exc, c.recorded);
  }
  irq_set_in_exception(0);
  psx_handler_flag_install(&g_irq.in_exception);
  starvation_ring_reset();
}

} // namespace
} // namespace core_test
