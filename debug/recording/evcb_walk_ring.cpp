/*
 * Takes the zero-filled snapshot block without throwing and reports whether it exists; after a
 * failed attempt the pointer stays null, so the next call tries again.
 */
#include "debug/recording/evcb_walk_ring.h"

#include <memory>
#include <new>

namespace {

struct EvcbWalkSnapshot {
  u64 seq, fn_entry_seq;
  u32 base, total_bytes, entry_count, a0, a1, v0, frame;
  u32 words[kEvcbWalkMaxEntries][5];
};

std::unique_ptr<EvcbWalkSnapshot[]> s_ring;

} // namespace

bool evcb_walk_ring_alloc() {
  if (!s_ring) s_ring.reset(new (std::nothrow) EvcbWalkSnapshot[kEvcbWalkRingCap]());
  return s_ring != nullptr;
}

bool evcb_walk_ring_allocated() { return s_ring != nullptr; }
