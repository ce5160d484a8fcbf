// The per-pc table is large (about 8 MiB), so it is allocated by the first
// entry that records into it rather than at start.
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/interp/dirty_ram/dirty_ram_stats.h"

#include "core/cpu/cpu.h"
#include "core/hooks/host_frames/host_frames.h"

#include <cstdlib>

DirtyRamPcEntry *g_dirty_ram_pc_table = nullptr;
DirtySiteStats g_site_dd954 = {{}, 0, 0, 0xFFFFFFFFu, 0};
DirtySiteStats g_site_dd264 = {{}, 0, 0, 0xFFFFFFFFu, 0};
DirtySiteStats g_site_interp = {{}, 0, 0, 0xFFFFFFFFu, 0};

extern "C" DirtyRamPcEntry *dirty_ram_pc_slot(u32 pc) {
  if (!g_dirty_ram_pc_table) {
    // Zeroed memory makes every slot empty. A failed allocation leaves the pointer null, so the
    // next call tries again.
    g_dirty_ram_pc_table = (DirtyRamPcEntry *)calloc(DIRTY_RAM_PC_TABLE_SIZE, sizeof(DirtyRamPcEntry));
    if (!g_dirty_ram_pc_table) return nullptr;
  }
  const u32 phys = pc & 0x1FFFFFFFu;
  if (phys == 0) return nullptr; // 0 marks an empty slot
  // The size is a power of two, so the remainder depends only on the low 18 bits of pc: 0x80010000
  // and 0x00010000 start at the same slot, matching the physical key.
  u32 h = (u32)((u64)pc * 0x379B1u % DIRTY_RAM_PC_TABLE_SIZE);
  for (u32 i = 0; i < DIRTY_RAM_PC_TABLE_PROBES; ++i, h = (h + 1) & (DIRTY_RAM_PC_TABLE_SIZE - 1)) {
    DirtyRamPcEntry *e = &g_dirty_ram_pc_table[h];
    if (e->pc == phys) return e;
    // An empty slot ends the search: pc would have been placed here at the latest, so clearing
    // single slots would break later lookups.
    if (e->pc == 0) {
      e->pc = phys;
      return e;
    }
  }
  return nullptr;
}

extern "C" void dirty_site_note(DirtySiteStats *s) {
  const u32 frame = (u32)psx_host_frame_count();
  if (frame == s->cur_frame) {
    ++s->cur_count;
    return;
  }
  // A frame reaches the ring and the maximum only when a note arrives in another frame; the stored
  // cycle is that later note's time.
  if (s->cur_frame != 0xFFFFFFFFu) {
    s->ring[s->ring_index % DIRTY_SITE_HISTORY] = {s->cur_frame, s->cur_count, psx_cycle_count};
    ++s->ring_index;
    if (s->cur_count > s->max_per_frame) s->max_per_frame = s->cur_count;
  }
  s->cur_frame = frame;
  s->cur_count = 1;
}
