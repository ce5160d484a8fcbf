#include "debug/freeze/wedge_eval.h"

namespace {

constexpr u64 kStormPerFrame = 20000;
constexpr u64 kMinFrames = 10;

const HeartbeatSample &back(const HeartbeatRing *ring, u32 steps) {
  return ring->slot[(ring->head + HEARTBEAT_RING_SIZE - 1 - steps) % HEARTBEAT_RING_SIZE];
}

} // namespace

void heartbeat_ring_push(HeartbeatRing *ring, const HeartbeatSample *sample) {
  ring->slot[ring->head % HEARTBEAT_RING_SIZE] = *sample;
  ring->head = (ring->head + 1) % HEARTBEAT_RING_SIZE;
  if (ring->count < HEARTBEAT_RING_SIZE) ++ring->count;
}

u32 heartbeat_ring_ordered(const HeartbeatRing *ring, HeartbeatSample *out) {
  const u32 first = ring->count < HEARTBEAT_RING_SIZE ? 0 : ring->head;
  for (u32 i = 0; i < ring->count; ++i) out[i] = ring->slot[(first + i) % HEARTBEAT_RING_SIZE];
  return ring->count;
}

int wedge_can_evaluate(const HeartbeatRing *ring) { return ring->count > WEDGE_LOOKBACK; }

u32 wedge_evaluate(const HeartbeatRing *ring) {
  if (!wedge_can_evaluate(ring)) return WEDGE_NONE;
  // The player's box, not the guest, stopped the frames.
  for (u32 i = 0; i <= WEDGE_LOOKBACK; ++i)
    if (back(ring, i).modal) return WEDGE_NONE;
  const HeartbeatSample &n = back(ring, 0), &p = back(ring, WEDGE_LOOKBACK);
  // A guest that waits for each frame in one place looks the same at every
  // sample; one that still draws is running.
  const bool spin = n.cur_fn == p.cur_fn && n.store_pc == p.store_pc && n.dirty_insns == p.dirty_insns &&
                    n.gp0_words == p.gp0_words;
  if (n.frame <= p.frame) return WEDGE_HARD_FREEZE;
  const u64 frames = n.frame - p.frame;
  const u64 reentries = n.exc_re > p.exc_re ? n.exc_re - p.exc_re : 0;
  if (reentries / frames > kStormPerFrame) return WEDGE_REENTRY_STORM;
  if (frames < kMinFrames) return WEDGE_SLOW_FRAMES;
  return spin ? WEDGE_SPIN_FREEZE : WEDGE_NONE;
}

const char *wedge_kind_name(u32 kind) {
  switch (kind) {
  case WEDGE_HARD_FREEZE: return "hard_freeze";
  case WEDGE_REENTRY_STORM: return "reentry_storm";
  case WEDGE_SLOW_FRAMES: return "slow_frames";
  case WEDGE_FATAL: return "fatal";
  case WEDGE_SPIN_FREEZE: return "spin_freeze";
  default: return "unknown";
  }
}

u32 wedge_arm_step(WedgeArm *arm, const HeartbeatRing *ring) {
  const u32 kind = wedge_evaluate(ring);
  if (kind == WEDGE_NONE) {
    arm->armed = 0;
    return 0;
  }
  if (arm->armed) return 0;
  arm->armed = 1;
  arm->last_kind = kind;
  return kind;
}
