// The debug server's command table and its start-up, and what the layers
// above hand down to the commands.
#pragma once

#include "debug/server/server.h"

// The rows in table order, closed by a null name.
const DebugCommand *debug_command_table(void);
// Registers the table and starts the server; returns the rows refused.
int debug_server_start(int port);

// One load-state edge as the front end records it.
typedef struct DebugLoadEdge {
  u32 frame, host_ms;
  u32 cd_read, loading, turbo, load_run;
} DebugLoadEdge;

// The front end's fast-loading state, which lives above this layer; until
// it is set the switches read 0 and change nothing, and no edges are held.
typedef struct DebugLoadTuning {
  int *turbo_loads_enabled;
  const u64 *turbo_loads_frames;
  int *audio_sink_enabled;
  const int *audio_sink_active;
  const u64 *audio_sink_frames;
  u64 (*edge_total)(void);
  int (*edge_get)(u64 seq, DebugLoadEdge *out);
} DebugLoadTuning;
void debug_commands_set_load_tuning(const DebugLoadTuning *tuning);

// The front end's movie-skip settings, which live above this layer; until
// set, `fmv_state` reports them 0 and the path "(null)".
typedef void (*DebugFmvConfig)(int *auto_skip, int *total_table, int *movie_id, int *no_xa_hold,
                               const char **config_path);
void debug_commands_set_fmv_config(DebugFmvConfig config);

// The call-entry profile; this build keeps none, so the text is always empty of frames.
int ce_profile_json(char *buf, int size);
// The front end hands down its host-stack profile writer (it lives above this layer).
void debug_commands_set_stack_profile(int (*stack_profile_json)(char *buffer, int size));
// The installed stack profile's text; 0 (and an empty buffer) without one.
int debug_commands_stack_profile_json(char *buffer, int size);

// The front end's audio output statistics, which live above this layer;
// until set, `audio_stats` reports the output inactive.
typedef int (*DebugAudioOutStats)(double *fill_ms, double *target_ms, u64 *underruns, u64 *overruns,
                                  double *correction, int *legacy, int *host_rate);
void debug_commands_set_audio_out(DebugAudioOutStats stats);
