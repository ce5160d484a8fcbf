// Private to savestate/rewind.
// Inside rewind: the state its files share, all on the emulation thread.
#pragma once

#include "savestate/rewind/rewind.h"
#include "savestate/ring/ring.h"

PSX_EXTERN_C_BEGIN

#define REWIND_NO_CAPTURE 0xFFFFFFFFu
#define REWIND_THUMB_PIXELS (REWIND_THUMB_W * REWIND_THUMB_H)

typedef struct RewindThumb {
  u32 tick;
  u32 pixels[REWIND_THUMB_PIXELS]; // 0xFFRRGGBB, 0 where the display was off
} RewindThumb;

typedef struct RewindState {
  s32 enabled = -1; // -1 until the environment was read
  s32 depth_pref = -1, interval_pref = -1;
  u32 depth = 50, interval = 15, fmv_interval = 4;
  u32 bios = 0, entry = 0;
  rbe_snap_ring *ring = nullptr;
  RewindThumb *thumbs = nullptr; // oldest first
  u32 *ticks = nullptr;          // the same order
  s32 count = 0, sel = 0;
  u8 configured = 0;
  u32 frame = 0;                                // the tick of the next snapshot
  u32 last_capture_frame = REWIND_NO_CAPTURE; // before the first
  u8 capture_due = 0;
  u8 open = 0;
  float slide = 0.0f;
  s32 anim_dir = 0; // 1 in, -1 out
  u32 anim_t0 = 0;
  u8 load_pending = 0;
  u32 load_tick = 0;
  s32 left_was = 0, right_was = 0, acc_was = 0, can_was = 0;
  s32 rep_dir = 0;
  u32 rep_next = 0;
  u8 panel_dirty = 0; // 0: the browser image must be drawn again
} RewindState;

extern RewindState g_rewind;

// Wanted, configured and with a ring.
int rewind_ready(void);
// Frees the ring and lists and closes the browser.
void rewind_teardown(void);
// Never null; every entry set.
const RewindNeighbours *rewind_neighbours(void);

PSX_EXTERN_C_END
