/*
 * Paces the caller by sleeping through most of a period and spinning through the rest. The clock
 * is passed in as functions, and the host's counts nanoseconds, so its ticks serve directly as
 * sleep targets.
 */
#include "frontend/frame_pacer/frame_pacer.h"

#include "platform/time/time.h"

static u64 host_counter(void) { return plat_monotonic_ns(); }
static u64 host_frequency(void) { return 1000000000ull; }
static void host_sleep_until(u64 ns) { plat_sleep_until_ns(ns); }

static const FramePacerClock s_host_clock = {host_counter, host_frequency, host_sleep_until};

u64 frame_pacing_wake(u64 now, u64 deadline, u64 frequency, u64 cap) {
  if (deadline <= now || frequency == 0) return 0;
  const u64 end = deadline - now > cap ? now + cap : deadline;
  // At 1 GHz the spin is 200,000 ticks, so a deadline 5 ms away gives a wake 4.8 ms from now.
  const u64 spin = frequency * FRAME_PACER_SPIN_US / 1000000u;
  return end - now > spin ? end - spin : 0;
}

void frame_pacer_wait_with(FramePacer *pacer, double period_ms, const FramePacerClock *clock) {
  const u64 f = clock->frequency();
  const u64 period = (u64)(period_ms / 1000.0 * (double)f);
  const u64 now = clock->counter();
  if (pacer->deadline == 0 || now >= pacer->deadline + 12 * period) {
    pacer->deadline = now + period;
    return;
  }
  if (now < pacer->deadline) {
    // Sleep to just before the deadline, then spin to it exactly.
    const u64 wake = frame_pacing_wake(now, pacer->deadline, f, period);
    if (wake) clock->sleep_until(wake);
    // Also covers the whole wait when wake is 0 and no sleep took place.
    while (clock->counter() < pacer->deadline) {
    }
  }
  pacer->deadline += period;
}

void frame_pacer_wait(FramePacer *pacer, double period_ms) {
  frame_pacer_wait_with(pacer, period_ms, &s_host_clock);
}
