// Private to core/interp/dirty_ram; include dirty_ram.h.
// Statistics of the dirty-RAM dispatch that the overlay capture and the
// diagnostics read: the per-pc table and the per-frame site records.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

#define DIRTY_RAM_PC_TABLE_SIZE 262144u
#define DIRTY_RAM_PC_TABLE_PROBES 128u
#define DIRTY_SITE_HISTORY 32u

typedef struct DirtyRamPcEntry {
  u32 pc; // physical; 0 = empty
  u64 entries;
  u64 insns;
  u64 chain_breaks; // entries that did not continue the previous run
} DirtyRamPcEntry;

// Allocated on the first entry recorded; null until then.
extern DirtyRamPcEntry *g_dirty_ram_pc_table;

// The slot of pc, claiming an empty one; null when the probe finds none or
// the table cannot be allocated.
DirtyRamPcEntry *dirty_ram_pc_slot(u32 pc);

typedef struct DirtySiteFrame {
  u32 frame;
  u32 count;
  u64 cycle;
} DirtySiteFrame;

typedef struct DirtySiteStats {
  DirtySiteFrame ring[DIRTY_SITE_HISTORY];
  u64 ring_index;
  u32 cur_count;
  u32 cur_frame; // all ones = none yet
  u32 max_per_frame;
} DirtySiteStats;

extern DirtySiteStats g_site_dd954;
extern DirtySiteStats g_site_dd264;
extern DirtySiteStats g_site_interp;

// One entry at the site in the current frame.
void dirty_site_note(DirtySiteStats *s);

// The three site records, one JSON member per line; the length written.
int dirty_ram_re954_json(char *buf, int size);

// The interpreter log's single record when it holds a marker.
typedef struct DirtyRamLogRecord {
  u64 seq;
  u32 a, b, frame;
  u8 kind; // the marker kind less 56
} DirtyRamLogRecord;
// Writes a marker over the record unless the log is frozen. No call site is
// wired; it is dropped in by hand while chasing a path.
void dirty_ram_log_marker(u32 a, u32 b, u8 kind);
DirtyRamLogRecord dirty_ram_log_last(void);

PSX_EXTERN_C_END
