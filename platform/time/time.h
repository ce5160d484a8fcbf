// Host clock and sleep.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Milliseconds and nanoseconds of a monotonic clock with an arbitrary origin.
uint64_t plat_monotonic_ms(void);
uint64_t plat_monotonic_ns(void);

// Sleeps about `us` microseconds with the finest resolution the host offers;
// 0 returns at once. Interrupted sleeps resume for the remaining time.
void plat_sleep_us(uint64_t us);

// Sleeps until plat_monotonic_ns() reads `deadline_ns` or later: an
// absolute wake-up, so a late one does not add to the next. A deadline
// already passed returns at once; an interrupted sleep resumes.
void plat_sleep_until_ns(uint64_t deadline_ns);

#ifdef __cplusplus
}
#endif
