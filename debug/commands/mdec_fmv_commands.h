// The video decoder's registers and event trace, and the movie-playback status.
#pragma once

#include "core/types/types.h"

void handle_mdec_state(u32 id, const char *request);
void handle_mdec_trace(u32 id, const char *request);
void handle_fmv_state(u32 id, const char *request);
void handle_mdec_trace_clear(u32 id, const char *request);

// The front end's movie-skip settings, which live above this layer; until
// set, `fmv_state` reports them 0 and the path "(null)".
typedef void (*DebugFmvConfig)(int *auto_skip, int *total_table, int *movie_id, int *no_xa_hold,
                               const char **config_path);
void debug_commands_set_fmv_config(DebugFmvConfig config);
