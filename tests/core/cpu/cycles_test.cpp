/*
 * Follows charged cycles from the batch into psx_cycle_count and on to the devices, using the
 * fixture device's step list as evidence. Outside translated code a charge commits once the batch
 * reaches the deadline or its cap; inside it the batch grows until something flushes it. Most
 * tests call sync_now first, because a reset leaves the deadline at 0. The later tests cover the
 * modes that change this path: one-cycle stepping, replay windows, restores and the periodic
 * watchdog hooks.
 */
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/bus/bus.h"
#include "core/bus/device_clocks.h"
#include "core/diag/diag.h"
#include "core/diag/diag_rings.h"
#include "tests/core/core_fixture.h"

#include <vector>

namespace core_test {
namespace {

using Cycles = CoreTest;
using Steps = std::vector<u32>;

TEST_F(Cycles, ChargeOutsideTranslatedCodeCommitsAtTheDeadline) {
  FixtureDevice::event_at = 10;
  sync_now();
  ASSERT_EQ(psx_next_service_cycle, 10u);

  psx_cyc_charge(9);
  EXPECT_EQ(g_psx_cyc_batch_limit, 10u);
  EXPECT_EQ(g_psx_cyc_batch, 9u);
  EXPECT_EQ(psx_cycle_count, 0u);
  EXPECT_TRUE(FixtureDevice::steps.empty());
  EXPECT_EQ(psx_get_cycle_count(), 9u);

  psx_cyc_charge(1);
  EXPECT_EQ(g_psx_cyc_batch, 0u);
  EXPECT_EQ(psx_cycle_count, 10u);
  // The catch-up stops one cycle short of the event and then steps onto it. The event is then
  // spent, so the next deadline falls back to the horizon.
  EXPECT_EQ(FixtureDevice::steps, (Steps{9, 1}));
  EXPECT_EQ(psx_next_service_cycle, 10u + PSX_SERVICE_HORIZON);
}

TEST_F(Cycles, BatchIsCappedAt64CyclesOutsideTranslatedCode) {
  sync_now();
  // No event is near, so the cap decides: 63 single charges stay in the batch and the 64th commits
  // them all.
  for (int i = 0; i < 63; ++i) psx_cyc_charge(1);
  EXPECT_EQ(g_psx_cyc_batch_limit, PSX_CYC_BATCH_MAX);
  EXPECT_EQ(psx_cycle_count, 0u);
  psx_cyc_charge(1);
  EXPECT_EQ(psx_cycle_count, 64u);
  EXPECT_EQ(g_psx_cyc_batch, 0u);
}

TEST_F(Cycles, ChargeWithUncomputedDeadlineCommitsAndServicesAtOnce) {
  // A deadline of 0 has already been reached at any count, so even one cycle is committed and
  // serviced, which also computes a real deadline.
  ASSERT_EQ(psx_next_service_cycle, 0u);
  psx_cyc_charge(1);
  EXPECT_EQ(psx_cycle_count, 1u);
  EXPECT_EQ(g_psx_cyc_batch, 0u);
  EXPECT_EQ(FixtureDevice::steps, (Steps{1}));
  EXPECT_EQ(psx_next_service_cycle, 1u + PSX_SERVICE_HORIZON);
}

TEST_F(Cycles, InsideTranslatedCodeTheBatchOnlyAccumulatesUntilFlushed) {
  FixtureDevice::event_at = 10;
  sync_now();
  enter_translated_code();
  for (int i = 0; i < 100; ++i) psx_cyc_charge(1);
  psx_cyc_charge(1000);
  EXPECT_EQ(psx_cycle_count, 0u);
  EXPECT_EQ(g_psx_cyc_batch, 1100u);
  EXPECT_TRUE(FixtureDevice::steps.empty());
  EXPECT_EQ(psx_get_cycle_count(), 1100u);

  psx_cyc_batch_flush();
  EXPECT_EQ(psx_cycle_count, 1100u);
  EXPECT_EQ(g_psx_cyc_batch, 0u);
  // The flush comes 1,090 cycles after the event was due, yet the devices still see it at cycle 10
  // because the catch-up is split around it.
  EXPECT_EQ(FixtureDevice::steps, (Steps{9, 1, 1090}));
}

TEST_F(Cycles, BatchWrapCommitsBothParts) {
  sync_now();
  enter_translated_code();
  // Adding 0x20 would wrap the 32-bit batch to 0x10 and lose 2^32 cycles. The old batch and the
  // new charge are both committed instead, giving 0x100000010.
  g_psx_cyc_batch = 0xFFFFFFF0u;
  psx_cyc_charge(0x20);
  EXPECT_EQ(g_psx_cyc_batch, 0u);
  EXPECT_EQ(psx_cycle_count, 0xFFFFFFF0ull + 0x20);

  g_psx_cyc_batch = 0xFFFFFFF0u;
  psx_advance_cycles(0x20);
  EXPECT_EQ(psx_cycle_count, 2 * (0xFFFFFFF0ull + 0x20));
}

TEST_F(Cycles, AdvanceCommitsTheBatchPlusN) {
  sync_now();
  enter_translated_code();
  psx_cyc_charge(7);
  psx_advance_cycles(3);
  EXPECT_EQ(psx_cycle_count, 10u);
  EXPECT_EQ(g_psx_cyc_batch, 0u);
  // The limit belongs to the batch just committed, so it is cleared along with it.
  EXPECT_EQ(g_psx_cyc_batch_limit, 0u);
}

TEST_F(Cycles, CatchUpStepsFromEventToEvent) {
  FixtureDevice::event_at = 600;
  // Writing the counter directly leaves the devices behind at 0, so the service call has 1,000
  // cycles to make up: 599, 1 and 400.
  psx_cycle_count = 1000;
  psx_devices_service_to_now();
  EXPECT_EQ(FixtureDevice::steps, (Steps{599, 1, 400}));
  EXPECT_EQ(psx_cycle_count, 1000u);
  EXPECT_EQ(psx_next_service_cycle, 1000u + PSX_SERVICE_HORIZON);
}

TEST_F(Cycles, DeadlineIsTheNearestEventCappedAtTheHorizon) {
  struct Case {
    std::optional<u64> event_in;
    u64 deadline_in;
  };
  // An event 16,384 cycles away is kept as the deadline, while one at 20,000 gives way to the
  // horizon. An event due now gives 1, so the deadline still lies ahead of the clock.
  for (Case c : {Case{std::nullopt, PSX_SERVICE_HORIZON}, Case{10, 10}, Case{16384, 16384},
                 Case{20000, PSX_SERVICE_HORIZON}, Case{0, 1}}) {
    SCOPED_TRACE(c.deadline_in);
    psx_cycles_reset_for_boot();
    psx_cycle_count = 500;
    // Makes 500 the devices' synced point, so the sync below has no cycles to replay and only the
    // deadline is computed.
    psx_cycles_resync_after_restore(nullptr);
    FixtureDevice::event_at.reset();
    if (c.event_in) FixtureDevice::event_at = 500 + *c.event_in;
    psx_devices_mmio_sync();
    EXPECT_EQ(psx_next_service_cycle, 500 + c.deadline_in);
  }
}

TEST_F(Cycles, MmioSyncBringsDevicesToTheCurrentCycle) {
  sync_now();
  // Fifty cycles are below the cap of 64, so they wait in the batch and the devices lag until the
  // sync.
  psx_cyc_charge(50);
  ASSERT_EQ(g_psx_cyc_batch, 50u);
  ASSERT_TRUE(FixtureDevice::steps.empty());
  psx_devices_mmio_sync();
  EXPECT_EQ(FixtureDevice::advanced_total(), 50u);
  EXPECT_EQ(psx_cycle_count, 50u);
}

TEST_F(Cycles, ChargesMadeDuringTheCatchUpBypassTheBatch) {
  // With the flag set, a charge goes straight to the counter and does not step the devices again
  // from within their own service.
  psx_in_device_service_set(1);
  psx_cyc_charge(5);
  EXPECT_EQ(psx_cycle_count, 5u);
  EXPECT_EQ(g_psx_cyc_batch, 0u);
  EXPECT_TRUE(FixtureDevice::steps.empty());
  psx_in_device_service_set(0);
}

TEST_F(Cycles, ConservativeModeStepsOneCycleAtATime) {
  sync_now();
  psx_event_step_conservative_set(1);
  psx_cyc_charge(5);
  EXPECT_EQ(FixtureDevice::steps, (Steps{1, 1, 1, 1, 1}));
  EXPECT_EQ(psx_cycle_count, 5u);
  // The deadline stays at 0, so the next charge is serviced at once too, even inside translated
  // code.
  EXPECT_EQ(psx_next_service_cycle, 0u);

  enter_translated_code();
  FixtureDevice::steps.clear();
  psx_cyc_charge(3);
  EXPECT_EQ(FixtureDevice::steps, (Steps{1, 1, 1}));
}

TEST_F(Cycles, ReplayWindowKeepsTimeWithoutDevices) {
  psx_cycle_count = 5000;
  // A window opens only while replay is active, and a second begin is refused without moving the
  // clock from 1,000.
  EXPECT_EQ(psx_cycle_replay_begin(1000), 0);
  EXPECT_EQ(psx_cycle_count, 5000u);

  psx_ls_replay_active_set(1);
  EXPECT_EQ(psx_cycle_replay_begin(1000), 1);
  EXPECT_EQ(psx_cycle_replay_begin(2000), 0);
  EXPECT_EQ(psx_cycle_count, 1000u);
  psx_cyc_charge(30);
  psx_cyc_batch_flush();
  EXPECT_TRUE(FixtureDevice::steps.empty());
  // Closing the window returns the replayed time, 1,000 + 30, and puts the live counter back to
  // 5,000.
  EXPECT_EQ(psx_cycle_replay_end(), 1030u);
  EXPECT_EQ(psx_cycle_count, 5000u);

  psx_cyc_charge(30);
  EXPECT_EQ(psx_cycle_count, 5000u) << "no window open: replay time is dropped";
}

TEST_F(Cycles, ResyncAfterRestoreResetsLatencyStateAndForcesACatchUp) {
  psx_cycle_count = 777;
  g_psx_cyc_batch = 12;
  g_psx_cyc_bb_defer = 3;
  cpu.load_stall[5] = 4;
  cpu.load_sink = 5;
  cpu.last_load_reg = 7;
  cpu.pending_load_reg = 9;
  cpu.pending_latency = 5;
  psx_cycles_resync_after_restore(&cpu);

  EXPECT_EQ(g_psx_cyc_batch, 0u);
  EXPECT_EQ(g_psx_cyc_bb_defer, 0);
  EXPECT_EQ(psx_next_service_cycle, 0u);
  // Both ready marks land on the restored count, which leaves the units idle with no wait carried
  // over from before the restore.
  EXPECT_EQ(cpu.muldiv_ready_cycle, 777u);
  EXPECT_EQ(cpu.gte_ready_cycle, 777u);
  EXPECT_EQ(cpu.load_stall[5], 0);
  EXPECT_EQ(cpu.load_sink, 0);
  EXPECT_EQ(cpu.last_load_reg, PSX_LOAD_REG_NONE);
  EXPECT_EQ(cpu.pending_load_reg, PSX_LOAD_REG_NONE);
  EXPECT_EQ(cpu.pending_latency, 0u);

  // The devices' synced point is the restored counter: nothing to replay.
  psx_cyc_charge(1);
  EXPECT_EQ(FixtureDevice::steps, (Steps{1}));
}

TEST_F(Cycles, ConservativeSwitchIsReadFromTheEnvironment) {
  expect_in_fresh_process("PSX_EVENT_STEP_CONSERVATIVE", "1", [] {
    psx_event_step_conservative_env_init();
    return g_event_step_conservative == 1;
  });
}

// The watchdog check runs every 65,536 cycles of guest time and the pc
// sample every 1,048,576, counted from boot; neither runs while the watchdog
// is off.
TEST_F(Cycles, PeriodicHooksRunAtTheirPeriodsAndNeverWhenOff) {
  struct Case {
    const char *name;
    u64 limit;
    u32 step;
    u64 checks, samples;
  };
  // In the first case 48 steps of 65,536 make 3,145,728 cycles, which is 48 check periods and 3
  // sample periods. The limit of 2^40 turns the watchdog on but lies far beyond the cycles run
  // here.
  const Case cases[] = {
      {"one check per period", u64(1) << 40, 65536u, 48, 3},
      {"short catch-ups wait for the period", u64(1) << 40, 16384u, 12, 1},
      {"off", 0, 65536u, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    psx_cycles_reset_for_boot();
    starvation_ring_reset();
    starvation_watchdog_configure(c.limit);
    // The check counter is compared with a baseline, while the ring was just reset and its total
    // is read as it stands.
    const u64 checks = starvation_watchdog_checks();
    for (u64 n = 1; n <= 48; ++n) {
      psx_cycle_count = n * c.step;
      psx_devices_service_to_now();
    }
    EXPECT_EQ(starvation_watchdog_checks() - checks, c.checks);
    EXPECT_EQ(starvation_ring_total(), c.samples);
    for (u64 seq = 0; seq < starvation_ring_total(); ++seq) {
      PsxStarvationRecord r{};
      ASSERT_EQ(starvation_ring_get(seq, &r), 1);
      // Every record must be a pc sample, so the checks themselves added nothing to the ring.
      EXPECT_EQ(r.kind, PSX_STARVATION_PC_SAMPLE);
    }
  }
  // The fixture's TearDown does not touch the watchdog, so it is switched off here.
  starvation_watchdog_configure(0);
}

} // namespace
} // namespace core_test
