/*
 * Reads the monotonic clock and sleeps for a duration or until a deadline on that same clock,
 * resuming after signals.
 */
#include "platform/time/time.h"

#include <cerrno>
#include <ctime>

static uint64_t now_ns() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return (uint64_t)ts.tv_sec * 1000000000ull + (uint64_t)ts.tv_nsec;
}

extern "C" uint64_t plat_monotonic_ns(void) { return now_ns(); }
extern "C" uint64_t plat_monotonic_ms(void) { return now_ns() / 1000000ull; }

extern "C" void plat_sleep_us(uint64_t us) {
  if (us == 0) return;
  timespec req;
  req.tv_sec = (time_t)(us / 1000000ull);
  req.tv_nsec = (long)(us % 1000000ull) * 1000;
  // nanosleep leaves the unslept time in req, so a retry sleeps only the remainder.
  while (nanosleep(&req, &req) != 0 && errno == EINTR) {
  }
}

extern "C" void plat_sleep_until_ns(uint64_t deadline_ns) {
  timespec at;
  at.tv_sec = (time_t)(deadline_ns / 1000000000ull);
  at.tv_nsec = (long)(deadline_ns % 1000000000ull);
  // The error is the return value, not errno; the fixed deadline needs no adjusting.
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
  }
}
