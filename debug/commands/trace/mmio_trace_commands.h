// Public header of debug/commands/trace.
// Port-write, port-read and GP1 trace commands, and the capture freeze frame.
#pragma once

#include "core/types/types.h"

// The frame at which a capture holds still; 0 = none.
extern u32 g_capture_freeze_frame;

// Arms the default read-trace ranges.
void mmio_trace_commands_start();

void handle_mmio_dump(u32 id, const char *request);
void handle_mmio_clear(u32 id, const char *request);
void handle_capture_freeze(u32 id, const char *request);
void handle_rtrace_dump(u32 id, const char *request);
void handle_rtrace_clear(u32 id, const char *request);
void handle_rtrace_arm(u32 id, const char *request);
void handle_rtrace_ranges(u32 id, const char *request);
void handle_rtrace_stats(u32 id, const char *request);
void handle_gp1_dump(u32 id, const char *request);
