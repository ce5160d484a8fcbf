// Ends a run whose guest polls devices forever instead of hanging the host
// without a word: no store to memory and no host heartbeat over the whole
// span means nothing the guest does can change what it waits for.
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/diag/diag.h"
#include "core/diag/diag_rings.h"
#include "platform/env/env.h"
#include "platform/fatal_halt/fatal_halt.h"

#include <stdio.h>

namespace {

constexpr u64 kCyclesPerSecond = 33868800u;
constexpr long long kDefaultSeconds = 30;
constexpr u64 kCheckPeriod = 65536u; // the catch-up's watchdog period

} // namespace

static int s_configured;
static u64 s_limit;
static u64 s_heartbeats;
static u64 s_last_progress;
static u64 s_last_mmio;
static u64 s_since;
static u64 s_quiet_checks;
static u64 s_checks;
// A mark no count reaches: the next check takes the counters afresh.
constexpr u64 kNoMark = ~0ull;

static void restart_watch(u64 progress, u64 device_accesses) {
  s_last_progress = progress;
  s_last_mmio = device_accesses;
  s_since = psx_cycle_count;
  s_quiet_checks = 0;
}

extern "C" void starvation_watchdog_configure(u64 limit_cycles) {
  s_configured = 1;
  s_limit = limit_cycles;
  s_last_progress = kNoMark;
}

static void configure_from_env(void) {
  static PsxEnvCache cache = PSX_ENV_CACHE_INIT;
  const long long seconds = psx_env_number(&cache, "PSX_STARVATION_WATCHDOG", kDefaultSeconds, 0);
  starvation_watchdog_configure((u64)seconds * kCyclesPerSecond);
}

extern "C" int starvation_watchdog_enabled(void) {
  if (!s_configured) configure_from_env();
  return s_limit != 0;
}

extern "C" void starvation_watchdog_heartbeat(void) { ++s_heartbeats; }

[[noreturn]] static void report_and_stop(u64 stalled, u64 device_accesses) {
  fprintf(stderr,
          "starvation watchdog: the guest polled devices for %llu cycles (%.1f s of guest time) without a store "
          "to memory; running function 0x%08X, last store at 0x%08X, %llu device accesses meanwhile\n",
          (unsigned long long)stalled, (double)stalled / (double)kCyclesPerSecond, g_debug_current_func_addr,
          g_debug_last_store_pc, (unsigned long long)(device_accesses - s_last_mmio));
  starvation_ring_dump();
  psx_fatal_halt("starvation watchdog: the guest waits on a device that never answers; run ended");
}

extern "C" u64 starvation_watchdog_checks(void) { return s_checks; }

// The span must pass both in guest time and in checks, so one jump of the
// counter (a restore, an idle skip) never counts as a long wait.
extern "C" void starvation_watchdog_check(u64 stores, u64 device_accesses) {
  if (!starvation_watchdog_enabled()) return;
  ++s_checks;
  const u64 progress = stores + s_heartbeats;
  // A counter set back by a restore or a new boot starts the watch again.
  if (progress != s_last_progress || psx_cycle_count < s_since) {
    restart_watch(progress, device_accesses);
    return;
  }
  const u64 stalled = psx_cycle_count - s_since;
  ++s_quiet_checks;
  if (stalled < s_limit || s_quiet_checks < (s_limit + kCheckPeriod - 1) / kCheckPeriod) return;
  // A guest that touches no device is spinning on its own, not starving.
  if (device_accesses == s_last_mmio) {
    restart_watch(progress, device_accesses);
    return;
  }
  report_and_stop(stalled, device_accesses);
}
