/*
 * Copies the running accumulators and the cycle count into the slot at the head, once per note.
 * The accumulators are copied, not reset, so each entry holds totals up to its note.
 */
#include "debug/recording/fingerprint_ring.h"

#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"

namespace {
constexpr u64 kHashStart = 0x14650FB0739D0383ull;
FingerprintEntry s_fp_ring[FINGERPRINT_RING_SIZE];
u32 s_fp_head;
u64 s_fp_total;
} // namespace

u64 g_fp_wr_hash = kHashStart, g_fp_pc_hash = kHashStart, g_fp_write_count, g_fp_mmio_hash = kHashStart,
    g_fp_mmio_count, g_fp_sp_hash = kHashStart, g_fp_sp_count;

void fingerprint_ring_note(u64 frame) {
  s_fp_ring[s_fp_head] = {static_cast<u32>(frame), g_fp_wr_hash,    g_fp_pc_hash,  g_fp_write_count,
                          g_fp_mmio_hash,          g_fp_mmio_count, g_fp_sp_hash,  g_fp_sp_count,
                          psx_get_cycle_count()};
  s_fp_head = (s_fp_head + 1) & (FINGERPRINT_RING_SIZE - 1);
  ++s_fp_total;
}

u64 fingerprint_ring_total(void) { return s_fp_total; }

u32 fingerprint_ring_held(void) {
  const u32 ring = FINGERPRINT_RING_SIZE;
  return s_fp_total < ring ? static_cast<u32>(s_fp_total) : ring;
}

const FingerprintEntry *fingerprint_ring_at(u32 index) {
  // Once the ring is full, the head is the next slot to overwrite and so the oldest: after 32,770
  // notes it is 2, and index 0 reads slot 2.
  const u32 first = s_fp_total < FINGERPRINT_RING_SIZE ? 0 : s_fp_head;
  return &s_fp_ring[(first + index) & (FINGERPRINT_RING_SIZE - 1)];
}
