// Public header of debug/recording.
// The last 64 frames' displayed area (at most 640 x 256) and whole VRAM,
// kept in one block taken on first use so that capture never allocates.
#pragma once

#include "core/types/types.h"
#include "gpu/gpu.h"

enum { DISPLAY_RING_SIZE = 64, DISPLAY_RING_MAX_W = 640, DISPLAY_RING_MAX_H = 256 };

typedef struct DisplayRingEntry {
  u32 frame;
  u16 width, height;
  u8 depth24, valid;
  u16 *display; // width x height pixels, rows of width
  u16 *vram;    // 1024 x 512 pixels
} DisplayRingEntry;

// Off when PSX_DISPLAY_RING begins with "0" (read once).
int display_ring_enabled(void);
void display_ring_capture(u64 frame);
// The same for a given display state (the capture passes the GPU's).
void display_ring_store(u64 frame, const GpuDisplayInfo *display);
// The entry of slot frame AND 63 (whatever frame it holds); null before the block exists.
const DisplayRingEntry *display_ring_entry(u64 frame);
