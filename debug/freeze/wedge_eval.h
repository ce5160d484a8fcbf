// Private to debug/freeze.
// The watchdog's sample ring and its verdict on whether the guest still
// makes progress: pure functions of the samples, so they run anywhere.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct HeartbeatSample {
  u64 frame, cyc, exc_re, dirty_insns;
  u32 cur_fn, store_pc, i_stat;
  u16 sio_stat, sio_ctrl;
  u8 in_exc, mc_max;
  s64 wall;
  u64 tcp_ms;
  u16 t1_count;
  u64 t1_irq_fired;
  u64 gp0_words; // GPU command words received: a guest that draws is not stuck
  u8 modal;      // a modal box held the emulation thread
} HeartbeatSample;

enum { HEARTBEAT_RING_SIZE = 64, WEDGE_LOOKBACK = 19 };

typedef struct HeartbeatRing {
  HeartbeatSample slot[HEARTBEAT_RING_SIZE];
  u32 head;   // next slot to write
  u32 count;  // samples stored, at most 64
} HeartbeatRing;

enum {
  WEDGE_NONE = 0,
  WEDGE_HARD_FREEZE = 1,
  WEDGE_REENTRY_STORM = 2,
  WEDGE_SLOW_FRAMES = 3,
  WEDGE_FATAL = 4,
  WEDGE_SPIN_FREEZE = 5,
};

void heartbeat_ring_push(HeartbeatRing *ring, const HeartbeatSample *sample);
// Copies the stored samples oldest first into out (room for 64); returns their count.
u32 heartbeat_ring_ordered(const HeartbeatRing *ring, HeartbeatSample *out);

// The verdict on the newest sample against the one 19 samples before it;
// WEDGE_NONE while fewer than 20 are stored, when the machine is healthy or
// when a modal box was up at any of those samples.
u32 wedge_evaluate(const HeartbeatRing *ring);
// Whether wedge_evaluate had enough samples to judge.
int wedge_can_evaluate(const HeartbeatRing *ring);
const char *wedge_kind_name(u32 kind);

// One freeze episode gives one dump: returns the kind to dump now, or 0.
// A healthy evaluation (or too few samples) re-arms.
typedef struct WedgeArm {
  u8 armed;
  u32 last_kind;
} WedgeArm;
u32 wedge_arm_step(WedgeArm *arm, const HeartbeatRing *ring);

PSX_EXTERN_C_END
