/*
 * Millisecond sleeps go through the microsecond sleep, which ends in plat_sleep_us.
 */
#include "platform/host_time/host_time.h"

#include "platform/time/time.h"

extern "C" uint64_t psx_host_mono_ms(void) { return plat_monotonic_ms(); }

extern "C" void psx_host_sleep_micros(uint32_t us) {
  if (us == 0) return;
  plat_sleep_us(us);
}

extern "C" void psx_host_sleep_ms(uint32_t ms) {
  if (ms == 0) return;
  // Uncapped, the multiplication would wrap above 4,294,967 ms and sleep too briefly.
  if (ms > 1000000u) ms = 1000000u;
  psx_host_sleep_micros(ms * 1000u);
}
