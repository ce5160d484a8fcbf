#include "debug/freeze/freeze.h"

#include <string.h>
#include <time.h>

#include <atomic>
#include <thread>

#include "debug/freeze/freeze_dump.h"
#include "debug/freeze/heartbeat_file.h"
#include "platform/host_time/host_time.h"
#include "platform/stack_walk/stack_walk.h"

namespace {

constexpr u32 kPeriodMs = 100;

char s_backend[32] = "psx-runtime";
bool s_started;
HeartbeatRing s_ring;
WedgeArm s_arm;
std::atomic<bool> s_fatal_dumped{false};

[[noreturn]] void heartbeat_thread() {
  for (;;) {
    FreezeReading r;
    freeze_reading_take(&r, static_cast<s64>(time(nullptr)));
    freeze_watchdog_pass(&r);
    psx_host_sleep_ms(kPeriodMs);
  }
}

} // namespace

const char *freeze_backend(void) { return s_backend; }

void freeze_watchdog_pass(const FreezeReading *r) {
  heartbeat_ring_push(&s_ring, &r->sample);
  if (!s_fatal_dumped.load(std::memory_order_acquire)) {
    const u32 kind = wedge_arm_step(&s_arm, &s_ring);
    if (kind) freeze_dump_write(s_backend, r, &s_ring, kind);
  }
  heartbeat_write(s_backend, r, &s_ring);
}

void freeze_heartbeat_start(const char *backend) {
  if (s_started) return;
  if (backend && backend[0]) {
    strncpy(s_backend, backend, sizeof s_backend - 1);
    s_backend[sizeof s_backend - 1] = 0;
  }
  plat_stack_walk_target_self();
  try {
    std::thread(heartbeat_thread).detach();
    s_started = true;
  } catch (...) {
  }
}

void freeze_heartbeat_fatal_dump(const char *) {
  bool done = false;
  if (!s_fatal_dumped.compare_exchange_strong(done, true)) return;
  FreezeReading r;
  freeze_reading_take(&r, static_cast<s64>(time(nullptr)));
  freeze_dump_write(s_backend, &r, &s_ring, WEDGE_FATAL);
}
