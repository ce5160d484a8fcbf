// Private to core/diag; include diag.h.
// Store watch on RAM offset 0x79D44: every word stored there, with who
// stored it, for the diagnostics.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

#define PSX_D44_OFFSET 0x79D44u
#define PSX_D44_RING_SIZE 32u

typedef struct D44Entry {
  u64 seq;
  u32 new_value;
  u32 old_value;
  u32 store_pc;
  s32 dma_depth;
  u32 dma_channel;
  u32 dma_madr;
  u32 dma_bcr;
  u32 frame;
} D44Entry;

// Slot = sequence number mod 32; g_d44_seq is the next sequence number.
extern D44Entry g_d44_ring[PSX_D44_RING_SIZE];
extern u64 g_d44_seq;

void d44_note(u32 old_value, u32 new_value);

PSX_EXTERN_C_END
