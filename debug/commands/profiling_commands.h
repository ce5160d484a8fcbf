// Public header of debug/commands.
// Profiling, pacing and runtime-switch commands.
#pragma once

#include "core/types/types.h"
#include "debug/commands/commands.h"

// These handlers share one signature: the numeric id of the request, and the request text from
// which a handler can read its own arguments. They return nothing, so a caller learns neither
// success nor failure from the call itself. A new handler needs the same two parameters in the
// same order to fit beside them.
void handle_phase_profile(u32 id, const char *request);
void handle_phase_hot(u32 id, const char *request);
void handle_starv_ring(u32 id, const char *request);
void handle_data_shards(u32 id, const char *request);
void handle_vsync_query_hle(u32 id, const char *request);
void handle_warm_cd_route(u32 id, const char *request);
void handle_idle_skip(u32 id, const char *request);
void handle_lockstep(u32 id, const char *request);
void handle_lockstep_func(u32 id, const char *request);
void handle_ping(u32 id, const char *request);
void handle_xlate(u32 id, const char *request);
void handle_latency(u32 id, const char *request);
void handle_vk_perf(u32 id, const char *request);
void handle_game_options(u32 id, const char *request);
void handle_stack_profile(u32 id, const char *request);
void handle_xprobe(u32 id, const char *request);
void handle_xprobe_arm(u32 id, const char *request);
void handle_ce_profile(u32 id, const char *request);
void handle_kernel_bless(u32 id, const char *request);
