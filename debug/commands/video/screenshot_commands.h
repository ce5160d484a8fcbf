// Public header of debug/commands/video.
// Pictures of what the GPU shows, written as PNG files in the diagnostics
// folder: the displayed area at 1x or the renderer's scale, a VRAM window,
// the widened picture, and frames of the display ring.
#pragma once

#include "core/types/types.h"

void handle_screenshot(u32 id, const char *request);
void handle_screenshot_file(u32 id, const char *request);
void handle_screenshot_hires(u32 id, const char *request);
void handle_display_ring_get(u32 id, const char *request);
void handle_display_ring_aux(u32 id, const char *request);
void handle_display_ring_stats(u32 id, const char *request);
void handle_dump_buffer(u32 id, const char *request);
void handle_wide_full(u32 id, const char *request);
void handle_wide_shot(u32 id, const char *request);
