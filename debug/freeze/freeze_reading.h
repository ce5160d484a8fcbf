// Private to debug/freeze.
// One look at the machine's progress counters, taken without locks from the
// watchdog thread or a crashing thread: torn or stale values are accepted.
#pragma once

#include "core/types/types.h"
#include "debug/freeze/wedge_eval.h"

typedef struct FreezeReading {
  HeartbeatSample sample;
  u64 total_checks, exc_entries;
  u32 dispatch_count, cooldown, i_mask;
  int sio_irq_pending, sio_irq_countdown, sio_card_active, tx_writes;
  u16 t1_target;
  u32 t1_mode;
} FreezeReading;

// Reads every counter the heartbeat and the dumps print, stamped with wall.
void freeze_reading_take(FreezeReading *r, s64 wall);
// The front end's presentation counters the dump prints; null gives zeros.
void freeze_set_present_source(void (*source)(u32 *slow_count, int *vsync_disabled));
void freeze_present_counters(u32 *slow_count, int *vsync_disabled);
