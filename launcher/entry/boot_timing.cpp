/*
 * Prints how long start-up steps take, measured both from the previous mark and from the first
 * one, whose call starts the clock.
 */
#include <chrono>
#include <cstdio>

#include "launcher/entry/entry.h"
#include "platform/env/env.h"

namespace {
using Clock = std::chrono::steady_clock;

bool timing_wanted() {
  const char *v = psx_env_value("PSX_LAUNCHER_BOOT_TIMING");
  // The second variable counts only when the first is unset or empty, so "0" in the first keeps
  // the trace off.
  if (!v || !*v) v = psx_env_value("ZAD_BOOT_TIMING");
  return v && *v && *v != '0';
}
} // namespace

void launcher_boot_timing_mark(const char *label) {
  // Decided on the first mark and kept for the process.
  static const bool s_on = timing_wanted();
  static const Clock::time_point s_start = Clock::now();
  static Clock::time_point s_prev = s_start;
  if (!s_on) return;
  const Clock::time_point now = Clock::now();
  const double since_prev = std::chrono::duration<double, std::milli>(now - s_prev).count();
  const double total = std::chrono::duration<double, std::milli>(now - s_start).count();
  s_prev = now;
  std::fprintf(stderr, "[boot-timing] +%7.1f ms  total %7.1f ms  %s\n", since_prev, total,
               label && *label ? label : "?");
  std::fflush(stderr);
}
