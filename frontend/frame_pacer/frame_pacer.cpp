#include "frontend/frame_pacer/frame_pacer.h"

#include "platform/host_time/host_time.h"
#include "platform/time/time.h"

static u64 host_counter(void) { return plat_monotonic_ns(); }
static u64 host_frequency(void) { return 1000000000ull; }

static const FramePacerClock s_host_clock = {host_counter, host_frequency, psx_host_sleep_ms};

u32 frame_pacing_sleep_ms(u64 now, u64 deadline, u64 frequency, u64 cap) {
  if (deadline <= now || frequency == 0) return 0;
  u64 remaining = deadline - now;
  if (remaining > cap) remaining = cap;
  const u64 ms = remaining * 1000u / frequency;
  return ms >= 2 ? (u32)(ms - 1) : 0;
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
    u64 t = now;
    // Sleep all but the last millisecond, then spin to the exact deadline.
    while (t < pacer->deadline && f != 0) {
      const u32 ms = frame_pacing_sleep_ms(t, pacer->deadline, f, period);
      if (ms == 0) break;
      clock->sleep_ms(ms);
      t = clock->counter();
    }
    while (clock->counter() < pacer->deadline) {
    }
  }
  pacer->deadline += period;
}

void frame_pacer_wait(FramePacer *pacer, double period_ms) {
  frame_pacer_wait_with(pacer, period_ms, &s_host_clock);
}
