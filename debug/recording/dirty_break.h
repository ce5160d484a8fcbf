// Public header of debug/recording.
// The one-shot break on dirty-RAM code in a pc range and the cycle watch,
// both checked by one hook per dispatched block.
#pragma once

#include "core/types/types.h"

typedef struct CPUState CPUState;

typedef struct DirtyBreakState {
  int active;
  u32 lo, hi;
  u64 hits;
  u32 target, ra, a0, a1, a2, a3, sp, frame;
} DirtyBreakState;

// Clears the capture and arms [lo, hi); the hit count stays.
void dirty_break_arm(u32 lo, u32 hi);
void dirty_break_clear(void);
const DirtyBreakState *dirty_break_state(void);

enum { CYC_WATCH_RING = 1024 };
typedef struct CycWatchHit {
  u32 index, phys;
  u64 cycles;
} CycWatchHit;

// end_phys 0 is anchor mode; max_hits caps the stored hits.
void cyc_watch_arm(u32 anchor_phys, u32 end_phys, u32 max_hits);
// Disarmed with no hits, anchor or end.
void cyc_watch_clear(void);
int cyc_watch_armed(void);
u32 cyc_watch_hits(void);
const CycWatchHit *cyc_watch_hit(u32 index);

// Returns 1 when the dirty break fired at pc (the caller then serves debug requests).
int debug_server_dirty_break_maybe_pause(u32 pc, const CPUState *cpu);
