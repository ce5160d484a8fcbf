// Public header of debug/commands.
// How the machine loads from disc: the drive's instant-read budget, read
// bursts and timing, CD interrupt overwrites, the front end's fast loading
// and audio sink, and its load-state transitions.
#pragma once

#include "core/types/types.h"
#include "debug/commands/commands.h"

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
