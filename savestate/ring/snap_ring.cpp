// The snapshot ring: linear scans over at most 512 entries; buffers change
// owner, never get copied.
#include "savestate/ring/ring.h"

#include <stdlib.h>
#include <string.h>

// Keeps a fixed array of tick-labelled buffers and owns each buffer from store until it is
// replaced, evicted, dropped or cleared. Lookups by tick go through find, which also turns a null
// ring into not found. No two entries in use share a tick, because store looks for the tick first;
// used counts the entries in use, and free ones are all zero. A pointer from peek dies with its
// entry or when its tick is stored again.
static rbe_snap_entry *find(const rbe_snap_ring *ring, u32 tick) {
  if (!ring) return nullptr;
  for (u32 i = 0; i < ring->depth; ++i)
    if (ring->entries[i].in_use && ring->entries[i].tick == tick) return &ring->entries[i];
  return nullptr;
}

static void free_entry(rbe_snap_ring *ring, rbe_snap_entry *e) {
  free(e->data);
  // Zeroing clears in_use and also data, so a later clear does not free the buffer twice. next
  // stays put, since the search in slot_for_new goes round the whole ring.
  memset(e, 0, sizeof *e);
  if (ring->used) ring->used--;
}

static void fill(rbe_snap_entry *e, u32 tick, void *data, u64 len) {
  e->in_use = 1;
  e->tick = tick;
  e->data = data;
  e->len = len;
}

extern "C" rbe_snap_ring *rbe_snap_ring_create(u32 depth) {
  if (depth == 0) depth = RBE_SNAP_RING_DEFAULT_DEPTH;
  if (depth > RBE_SNAP_RING_MAX_DEPTH) depth = RBE_SNAP_RING_MAX_DEPTH;
  rbe_snap_ring *ring = (rbe_snap_ring *)calloc(1, sizeof *ring);
  if (!ring) return nullptr;
  // calloc makes every entry free with null data, so clear may pass unused ones to free.
  ring->entries = (rbe_snap_entry *)calloc(depth, sizeof *ring->entries);
  if (!ring->entries) {
    free(ring);
    return nullptr;
  }
  ring->depth = depth;
  return ring;
}

extern "C" void rbe_snap_ring_clear(rbe_snap_ring *ring) {
  if (!ring) return;
  for (u32 i = 0; i < ring->depth; ++i) free(ring->entries[i].data);
  memset(ring->entries, 0, ring->depth * sizeof *ring->entries);
  ring->used = 0;
  ring->next = 0;
}

extern "C" void rbe_snap_ring_destroy(rbe_snap_ring *ring) {
  if (!ring) return;
  rbe_snap_ring_clear(ring);
  free(ring->entries);
  free(ring);
}

extern "C" u32 rbe_snap_ring_depth(const rbe_snap_ring *ring) { return ring ? ring->depth : 0; }

extern "C" u32 rbe_snap_ring_count(const rbe_snap_ring *ring) { return ring ? ring->used : 0; }

extern "C" int rbe_snap_ring_has(const rbe_snap_ring *ring, u32 tick) { return find(ring, tick) != nullptr; }

// The free entry from `next` on, else the oldest tick (the highest index
// among equals).
static u32 slot_for_new(const rbe_snap_ring *ring, int *evict) {
  *evict = 0;
  if (ring->used < ring->depth)
    for (u32 k = 0; k < ring->depth; ++k) {
      // Wraps round: with depth 4 and next 3 the order is 3, 0, 1, 2.
      const u32 i = (ring->next + k) % ring->depth;
      if (!ring->entries[i].in_use) return i;
    }
  *evict = 1;
  // Reached with the ring full. The scan has no in_use test, and a free entry's zero tick would
  // otherwise win.
  u32 best = 0;
  for (u32 i = 1; i < ring->depth; ++i)
    if (ring->entries[i].tick <= ring->entries[best].tick) best = i;
  return best;
}

extern "C" int rbe_snap_ring_store(rbe_snap_ring *ring, u32 tick, void *data, u64 len) {
  if (!ring || !data || !len) return 0;
  // Storing a known tick swaps the buffer in place: nothing is evicted, and used and next stay as
  // they are.
  if (rbe_snap_entry *e = find(ring, tick)) {
    free(e->data);
    e->data = data;
    e->len = len;
    return 1;
  }
  int evict = 0;
  const u32 i = slot_for_new(ring, &evict);
  rbe_snap_entry *e = &ring->entries[i];
  if (evict)
    free(e->data);
  else
    ring->used++;
  fill(e, tick, data, len);
  ring->next = (i + 1) % ring->depth;
  return 1;
}

extern "C" void *rbe_snap_ring_peek(const rbe_snap_ring *ring, u32 tick, u64 *len) {
  const rbe_snap_entry *e = find(ring, tick);
  if (len) *len = e ? e->len : 0;
  return e ? e->data : nullptr;
}

extern "C" int rbe_snap_ring_save(rbe_snap_ring *ring, u32 tick, const rbe_snap_callbacks *cb) {
  if (!ring || !cb || !cb->save) return 0;
  void *data = nullptr;
  u64 len = 0;
  if (!cb->save(cb->user, tick, &data, &len) || !data || !len) return 0;
  return rbe_snap_ring_store(ring, tick, data, len);
}

extern "C" int rbe_snap_ring_load(const rbe_snap_ring *ring, u32 tick, const rbe_snap_callbacks *cb) {
  if (!ring || !cb || !cb->load) return 0;
  const rbe_snap_entry *e = find(ring, tick);
  if (!e || !e->data || !e->len) return 0;
  return cb->load(cb->user, tick, e->data, e->len);
}

extern "C" int rbe_snap_ring_drop_tick(rbe_snap_ring *ring, u32 tick) {
  rbe_snap_entry *e = find(ring, tick);
  if (!e) return 0;
  free_entry(ring, e);
  return 1;
}

extern "C" u32 rbe_snap_ring_drop_after(rbe_snap_ring *ring, u32 tick) {
  if (!ring) return 0;
  u32 dropped = 0;
  // Strictly newer only: of ticks 10, 20 and 30, a call with 20 drops 30 and returns 1.
  for (u32 i = 0; i < ring->depth; ++i)
    if (ring->entries[i].in_use && ring->entries[i].tick > tick) {
      free_entry(ring, &ring->entries[i]);
      dropped++;
    }
  return dropped;
}

// newest 0 for the smallest tick, 1 for the largest.
static u32 extreme_tick(const rbe_snap_ring *ring, int newest) {
  if (!ring) return 0;
  int have = 0;
  u32 best = 0;
  for (u32 i = 0; i < ring->depth; ++i) {
    const rbe_snap_entry &e = ring->entries[i];
    if (!e.in_use) continue;
    // have lets the first entry in use set best; without it the starting 0 would win every search
    // for the smallest. A stored tick 0 also gives 0, so the count is needed to tell it from an
    // empty ring.
    if (!have || (newest ? e.tick > best : e.tick < best)) best = e.tick;
    have = 1;
  }
  return best;
}

extern "C" u32 rbe_snap_ring_oldest_tick(const rbe_snap_ring *ring) { return extreme_tick(ring, 0); }

extern "C" u32 rbe_snap_ring_newest_tick(const rbe_snap_ring *ring) { return extreme_tick(ring, 1); }
