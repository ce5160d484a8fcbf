// How the machine loads from disc: the drive's instant-read budget, read
// bursts and timing, CD interrupt overwrites, the front end's fast loading
// and audio sink, and its load-state transitions.
#pragma once

#include "core/types/types.h"

void handle_cdrom_instant_rate(u32 id, const char *request);
void handle_cd_overwrite(u32 id, const char *request);
void handle_cdrom_bursts(u32 id, const char *request);
void handle_cdrom_timing(u32 id, const char *request);
void handle_turbo_loads(u32 id, const char *request);
void handle_turbo_audio_sink(u32 id, const char *request);
void handle_load_transitions(u32 id, const char *request);

// CD interrupt codes replaced before the guest read them; nothing writes
// them yet, so they read 0.
// SEAM: cd_overwrite_recording replaces these inert counters
extern u32 g_cd_overwrite_count, g_cd_overwrite_first_prev, g_cd_overwrite_first_new, g_cd_overwrite_first_frame;
extern u32 g_cd_overwrite_last_prev, g_cd_overwrite_last_new, g_cd_overwrite_last_frame;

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
