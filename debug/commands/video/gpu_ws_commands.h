// Public header of debug/commands/video.
// GPU state, precise-geometry and widescreen tuning commands.
#pragma once

#include "core/types/types.h"

void handle_gpu_state(u32 id, const char *request);
void handle_geom_correction(u32 id, const char *request);
void handle_pgxp(u32 id, const char *request);
void handle_ws_aspect_cone_site(u32 id, const char *request);
void handle_ws_margin(u32 id, const char *request);
void handle_ws_hud_mode(u32 id, const char *request);
void handle_ws_aspect(u32 id, const char *request);
void handle_ws_nw(u32 id, const char *request);
void handle_ws_backdrop_ring(u32 id, const char *request);
void handle_ws_backdrop_margin(u32 id, const char *request);
void handle_ws_backdrop_stretch(u32 id, const char *request);
void handle_ws_dbg_stretch(u32 id, const char *request);
void handle_ws_far_threshold(u32 id, const char *request);
void handle_ws_dome(u32 id, const char *request);
void handle_ws_dome_probe(u32 id, const char *request);
void handle_ws_census(u32 id, const char *request);
void handle_qorx_freshfix(u32 id, const char *request);

// The front end's native-wide switch, which lives above this layer; until it
// is set `ws_nw` changes nothing and reports the switch off.
void debug_commands_set_native_wide(void (*set)(int on), int (*get)(void));
