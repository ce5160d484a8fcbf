// A bounded ring of in-memory snapshots: opaque buffers labelled with a
// 32-bit tick (compared unsigned), stored, found and dropped by tick; when
// full, a store evicts the oldest tick. Every function accepts a null ring:
// queries give 0, the rest do nothing and give 0.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

#define RBE_SNAP_RING_DEFAULT_DEPTH 80u
#define RBE_SNAP_RING_MAX_DEPTH 512u

typedef struct rbe_snap_entry {
  u32 in_use;
  u32 tick;
  void *data; // owned by the ring while in use
  u64 len;
} rbe_snap_entry;

typedef struct rbe_snap_ring {
  rbe_snap_entry *entries;
  u32 depth;
  u32 used;
  u32 next; // where the search for a free entry starts
} rbe_snap_ring;

// save must hand back a new heap buffer and its length and return non-zero;
// load receives the stored buffer, which stays the ring's.
typedef struct rbe_snap_callbacks {
  void *user;
  int (*save)(void *user, u32 tick, void **data, u64 *len);
  int (*load)(void *user, u32 tick, const void *data, u64 len);
} rbe_snap_callbacks;

// Depth 0 means 80, above 512 means 512; null when out of memory.
rbe_snap_ring *rbe_snap_ring_create(u32 depth);
void rbe_snap_ring_destroy(rbe_snap_ring *ring);
void rbe_snap_ring_clear(rbe_snap_ring *ring);
u32 rbe_snap_ring_depth(const rbe_snap_ring *ring);
u32 rbe_snap_ring_count(const rbe_snap_ring *ring);
int rbe_snap_ring_has(const rbe_snap_ring *ring, u32 tick);
// Takes `data` (a malloc'd buffer) and returns 1; a null buffer or a zero
// length gives 0 and takes nothing.
int rbe_snap_ring_store(rbe_snap_ring *ring, u32 tick, void *data, u64 len);
// The ring keeps the buffer; null and length 0 when absent. len may be null.
void *rbe_snap_ring_peek(const rbe_snap_ring *ring, u32 tick, u64 *len);
int rbe_snap_ring_save(rbe_snap_ring *ring, u32 tick, const rbe_snap_callbacks *cb);
int rbe_snap_ring_load(const rbe_snap_ring *ring, u32 tick, const rbe_snap_callbacks *cb);
int rbe_snap_ring_drop_tick(rbe_snap_ring *ring, u32 tick);
// Drops every snapshot newer than tick; returns how many.
u32 rbe_snap_ring_drop_after(rbe_snap_ring *ring, u32 tick);
// 0 when the ring is empty.
u32 rbe_snap_ring_oldest_tick(const rbe_snap_ring *ring);
u32 rbe_snap_ring_newest_tick(const rbe_snap_ring *ring);

PSX_EXTERN_C_END
