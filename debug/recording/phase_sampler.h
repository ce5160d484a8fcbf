// Public header of debug/recording.
// A host thread noting every millisecond what the emulation thread is doing:
// per-second counts for the last 64 seconds and hot native/static addresses.
#pragma once

#include "core/types/types.h"

enum { PHASE_SLOTS = 64, PHOT_SIZE = 4096, PHOT_PROBES = 16 };

typedef struct PhaseSlot {
  u64 second;
  u32 total, interp, native, statik, gpu, exc;
} PhaseSlot;

typedef struct PhaseHotTable {
  u32 addr[PHOT_SIZE];
  u64 count[PHOT_SIZE];
  u64 drops;
  u64 total;
} PhaseHotTable;

// Starts the sampler thread once.
void phase_sampler_start(void);
// One sample at host millisecond now_ms; the thread's body, callable directly.
void phase_sampler_tick(u64 now_ms, int phase, int in_exception);
const PhaseSlot *phase_slot(u64 second);
u64 phase_samples_all(void);
u64 phase_interp_all(void);
// 0 is the native table, 1 the static one.
const PhaseHotTable *phase_hot_table(int statik);
// Counts address in the table (0 is ignored; unplaceable ones are drops).
void phot_add_to(u32 *addrs, u64 *counts, u64 *drops, u32 address);
