// Public header of debug/commands.
// The video decoder's registers and event trace, and the movie-playback status.
#pragma once

#include "core/types/types.h"
#include "debug/commands/commands.h"

void handle_mdec_state(u32 id, const char *request);
void handle_mdec_trace(u32 id, const char *request);
void handle_fmv_state(u32 id, const char *request);
void handle_mdec_trace_clear(u32 id, const char *request);
