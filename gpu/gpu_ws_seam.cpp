// SEAM: gpu_ws replaces this file.
#include "gpu/gpu_ws.h"

void gpu_ws_prepass_linked_list(u32) {}

// Widescreen off: every frame is 4:3 and nothing is widened or traced.
int ws_game_mode(void) { return 0; }

int gpu_ws_present_native_43(void) { return 0; }

int gpu_ws_clear_reveal_enabled(void) { return 0; }

int ws_local_viewport_layout(int *, int *, int *, int *) { return 0; }

void ws_nw_sync_target(void) {}

void split_trace_note_draw_area(void) {}

void gpu_ws_note_gp0_command(u8) {}

void gpu_ws_reset_movie_cache(void) {}
