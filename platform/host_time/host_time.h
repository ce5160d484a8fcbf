// The host clock and sleeps in the units the machine works in.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

uint64_t psx_host_mono_ms(void);
// About `us` microseconds; 0 returns at once.
void psx_host_sleep_micros(uint32_t us);
// Capped at 1,000,000 ms; 0 returns at once.
void psx_host_sleep_ms(uint32_t ms);

#ifdef __cplusplus
}
#endif
