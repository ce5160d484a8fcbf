// Private to debug/commands.
// Frame-history and RAM-snapshot commands.
#pragma once

#include "core/types/types.h"

void handle_history(u32 id, const char *request);
void handle_get_frame(u32 id, const char *request);
void handle_frame_range(u32 id, const char *request);
void handle_frame_timeseries(u32 id, const char *request);
void handle_first_failure(u32 id, const char *request);
// Needs frame and addr; len defaults to 1. The bytes come from what was saved with that frame, not
// from RAM as it is now.
void handle_read_frame_ram(u32 id, const char *request);
void handle_set_snapshot(u32 id, const char *request);
void handle_get_snapshots(u32 id, const char *request);
