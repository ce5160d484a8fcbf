// The widescreen engine's hooks around GPU linked-list transfers.
#pragma once

#include "core/psx_types.h"

PSX_EXTERN_C_BEGIN

void gpu_ws_begin_linked_list(void);
void gpu_ws_prepass_linked_list(u32 start_addr);
void gpu_ws_end_linked_list(void);

// What the GPU registers and GP0 processor ask of the widescreen engine.
// 0 off, 1 GTE X-squash, 2 native-wide.
int ws_game_mode(void);
// 1 when this frame is shown unwidened at 4:3.
int gpu_ws_present_native_43(void);
// Clear the wide margins of the frame buffers when the display goes off.
int gpu_ws_clear_reveal_enabled(void);
// The netplay local viewport; 1 when it applies. Outputs may be null.
int ws_local_viewport_layout(int *base_x, int *half_width, int *widened_width, int *half_extra);
// Re-selects the wide render target after the draw area changed.
void ws_nw_sync_target(void);
// Vertical-split detection after a draw-area corner command.
void split_trace_note_draw_area(void);
// Per GP0 command about to run: backdrop phase, census and edge overhang.
void gpu_ws_note_gp0_command(u8 opcode);
// GPU reset: forgets the per-frame movie test.
void gpu_ws_reset_movie_cache(void);

PSX_EXTERN_C_END
