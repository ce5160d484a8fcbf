// Public header of debug/recording.
// Per-frame fingerprints: the guest-write, pc, port and stack accumulators
// copied into a 32,768-entry ring once per recorded frame.
#pragma once

#include "core/types/types.h"

enum { FINGERPRINT_RING_SIZE = 32768 };

typedef struct FingerprintEntry {
  u32 frame;
  u64 wr, pc, wc, mmio, mc, sp, sc, cycle;
} FingerprintEntry;

// The accumulators the entries copy; the hashes start at 0x14650FB0739D0383.
extern u64 g_fp_wr_hash, g_fp_pc_hash, g_fp_write_count, g_fp_mmio_hash, g_fp_mmio_count, g_fp_sp_hash,
    g_fp_sp_count;

void fingerprint_ring_note(u64 frame);
u64 fingerprint_ring_total(void);
// Held entries oldest first: index 0 is the oldest.
u32 fingerprint_ring_held(void);
const FingerprintEntry *fingerprint_ring_at(u32 index);
