/*
 * Forwards clock reads and sleeps to the plat_ time calls.
 */
#include "platform/psx_host_time.h"

#include "platform/psx_time.h"

u64 psx_host_mono_ms(void) { return plat_monotonic_ms(); }

void psx_host_sleep_micros(u32 us) {
  if (us == 0) return;
  plat_sleep_us(us);
}

void psx_host_sleep_ms(u32 ms) {
  if (ms == 0) return;
  // Keeps the product below within 32 bits: 1,000,000,000 at most.
  if (ms > 1000000u) ms = 1000000u;
  psx_host_sleep_micros(ms * 1000u);
}
