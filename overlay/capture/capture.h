// The capture store: snapshots of the code the interpreter ran in
// run-time-loaded RAM, written as JSON documents for the outside overlay
// compiler, plus copies of every CD-ROM DMA transfer into RAM.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// The latest capture file; "overlay_captures.json" for null or empty. A path
// of 768 characters or more is refused (0). Starts the preserve writer.
int overlay_capture_set_path(const char *path);
// FOLDER/overlay_captures.json ("." for null).
int overlay_capture_set_out_dir(const char *folder);
int overlay_capture_init(const char *folder);
void overlay_capture_set_enabled(int on);
// Whether the store captures: enabled, and a CD-ROM DMA completed after the
// game started.
int overlay_capture_active(void);
// The journal beside the capture file and, with a folder, persisted copies.
void overlay_capture_configure_history(int enabled, const char *persist_dir, const char *game_id);

u32 overlay_capture_count(void);
// A synchronous snapshot of RAM [start, end) from live RAM and bitmaps; the
// content hash, or 0 when inactive or on failure.
u64 overlay_capture_write_current(const char *reason, u32 start, u32 end, int pad);
u64 overlay_capture_write_json(void);
u32 overlay_capture_get_region_crc(u32 start, u32 size);
// Puts the store behind the DMA's capture entry points.
void overlay_capture_attach(void);

PSX_EXTERN_C_END
