// Holds each vertical blank to a fixed wall-clock cadence when the display's
// vertical sync does not. The deadline advances by exactly one period per
// wait, so late wake-ups do not accumulate into drift.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct FramePacer {
  u64 deadline; // counter ticks; 0 = not started (next wait restarts the cadence)
} FramePacer;

// The counter and sleep the pacer uses. The sleep is absolute: it returns
// once the counter reads the given value or later.
typedef struct FramePacerClock {
  u64 (*counter)(void);
  u64 (*frequency)(void);
  void (*sleep_until)(u64 ticks);
} FramePacerClock;

// The stretch before a deadline that the pacer spins on the counter instead
// of sleeping: it absorbs the timer's wake-up lateness.
#define FRAME_PACER_SPIN_US 200u

// Waits until the deadline and advances it by period_ms. The first wait, and
// a wait 12 or more periods late, restart the cadence from now without
// waiting; a wait less late returns at once.
void frame_pacer_wait(FramePacer *pacer, double period_ms);
void frame_pacer_wait_with(FramePacer *pacer, double period_ms, const FramePacerClock *clock);

// The counter value to sleep until before spinning to the deadline: the
// spin's stretch before min(deadline, now + cap); 0 (no sleep) when less
// than that stretch is left, the deadline is not after now, or without a
// frequency.
u64 frame_pacing_wake(u64 now, u64 deadline, u64 frequency, u64 cap);

PSX_EXTERN_C_END
