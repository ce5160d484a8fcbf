// Private to core/dispatch; include dispatch.h.
// A direct-mapped index from a guest address key to a row of a sorted
// dispatch table: open addressing over a power-of-two table at most half
// full, one 8-byte slot (key, row + 1) per probe. A lookup costs the same
// for 10 rows as for 12,000.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct PsxAddrIndex {
  u64 *slots; // key in the low half, row + 1 in the high half; 0 = empty
  u32 mask;   // slot count - 1
  u32 shift;  // 32 - log2(slot count)
} PsxAddrIndex;

#define PSX_ADDR_INDEX_INIT {0, 0, 0}

// Rebuilds the index over `count` keys, key i naming row i (the first of
// equal keys wins). Returns 0, leaving the index empty, when memory runs out.
int psx_addr_index_build(PsxAddrIndex *ix, const u32 *keys, u32 count);
void psx_addr_index_free(PsxAddrIndex *ix);

PSX_INLINE u32 psx_addr_index_home(const PsxAddrIndex *ix, u32 key) { return (key * 0x9E3779B1u) >> ix->shift; }

// The row of `key`, or -1.
PSX_INLINE s32 psx_addr_index_find(const PsxAddrIndex *ix, u32 key) {
  if (__builtin_expect(!ix->slots, 0)) return -1;
  for (u32 h = psx_addr_index_home(ix, key);; h = (h + 1) & ix->mask) {
    const u64 slot = ix->slots[h];
    const u32 row = (u32)(slot >> 32);
    if (!row) return -1;
    if ((u32)slot == key) return (s32)(row - 1);
  }
}

PSX_EXTERN_C_END
