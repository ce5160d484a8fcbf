// Public header of debug/recording.
// The access recording of one chosen frame; the RAM read watch adds the
// 32-bit reads inside its address window.
#pragma once

#include "core/types/types.h"

enum { REC_BUF_SIZE = 400000 };
enum { REC_RAM_WRITE = 0, REC_SP_WRITE = 1, REC_PORT_WRITE = 2, REC_PORT_READ = 3, REC_RAM_READ = 4 };

typedef struct RecEntry {
  u8 kind;
  u32 addr, value, pc, ra;
  u64 cycle;
} RecEntry;

// Arms recording for frame (-1 stops it) and empties the recording.
void rec_set_frame(s64 frame);
s64 rec_frame(void);
u32 rec_count(void);
u32 rec_overflow(void);
const RecEntry *rec_entry(u32 index);
// The read window [lo, hi); PSX_READ_WATCH and PSX_RECORD_FRAME at the server's start.
void read_watch_set_window(u32 lo, u32 hi);
void read_watch_start_from_env(void);
// The RAM read path's hook (installed into the core by read_watch_start_from_env).
void read_watch_note(u32 address, u32 value);
