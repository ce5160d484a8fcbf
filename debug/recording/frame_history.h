// Public header of debug/recording.
// The debug frame counter and the per-frame record history (the last 36,000
// frames) with its four client-chosen RAM snapshot windows.
#pragma once

#include "core/types/types.h"

enum { FRAME_HISTORY_SIZE = 36000, FRAME_SNAPSHOTS = 4, FRAME_SNAPSHOT_BYTES = 128 };

typedef struct FrameRecord {
  u32 frame; // low 32 bits of the frame number
  s32 verify_pass;
  u32 diff_count;
  u32 gpr[32];
  u32 hi, lo;
  u32 cop0_sr, cop0_cause, cop0_epc;
  u32 i_stat, i_mask;
  u16 disp_x, disp_y, disp_w, disp_h;
  u8 disp_off;
  u16 pad, sio_stat, sio_ctrl;
  u32 dispatch_count;
  u64 total_dispatches;
  char last_func[32];
  u32 snap_addr[FRAME_SNAPSHOTS];
  u8 snap[FRAME_SNAPSHOTS][FRAME_SNAPSHOT_BYTES];
} FrameRecord;

// Host turns plus the frames recorded here.
u64 debug_frame_count(void);
// Frames recorded here: the end of the history.
u64 frame_history_count(void);
// First frame the history can still hold: count - 36,000, or 0.
u64 frame_history_oldest(void);
// Allocates the history once (the server's start); returns whether it exists.
int frame_history_alloc(void);
int frame_history_allocated(void);
// The slot of frame f, or null without a history. The slot may hold another frame.
const FrameRecord *frame_history_slot(u64 f);
// The record of frame f when it is still held, else null.
const FrameRecord *frame_history_find(u64 f);

// Records the current frame: the history record, the display ring and the fingerprint.
void debug_server_record_frame(void);

// An address of 0 deactivates the slot; slot is 0..3.
void frame_snapshot_set(int slot, u32 addr);
void frame_snapshot_get(int slot, u32 *addr, int *active);
