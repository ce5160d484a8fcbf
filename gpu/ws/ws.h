// The widescreen engine's hooks around GPU linked-list transfers.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

void gpu_ws_begin_linked_list(void);
void gpu_ws_prepass_linked_list(u32 start_addr);
void gpu_ws_end_linked_list(void);

// What the GPU registers and GP0 processor ask of the widescreen engine.
// 1 when this frame counts as gameplay.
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

// What the drawing commands ask of the widescreen engine. Every transform
// leaves its values alone and every shift is 0 while widescreen is off.
// The settings: sprite-tag anchor address (0 = tagging off), the HUD-sprite
// squash switch and the X-squash ratio (1:1 unless X-squash is on).
extern u32 ws_anchor_addr;
extern int ws_hud_sprt, ws_xnum, ws_xden;
// Display width and height as the widescreen engine measures them.
int ws_disp_w(void);
int ws_disp_h(void);
// X shift for an element spanning x .. x + w.
int ws_nw_hud_shift(int x, int w);
// Horizontal clip bounds of the rejection test; returns the right one.
int draw_area_host_x_bounds(int *left, int *right);
// Precise-vertex and perspective state for the next triangle: the command
// words of its vertices in drawing order and its final positions.
void prepare_precise_triangle(int i0, int i1, int i2, const int xs[3], const int ys[3]);
void prepare_texture_triangle(int i0, int i1, int i2);
void ws_expand_fullscreen_rect(int *x, int y, int *w, int h);
void ws_nw_backdrop_stretch_quad(int xs[4], const int ys[4]);
void ws_auto_ui_transform_quad(int xs[4], const int ys[4]);
// 1 when x and w were squashed.
int ws_auto_ui_transform_rect(int *x, int y, int *w, int h);
// 1 and the tag of the current command as the squash anchor.
int ws_tagged_anchor(int *anchor);
int ws_hud_pivot(int x, int w);
// New width of a fixed-size textured sprite (x moved), 0 when unchanged.
int ws_sprt_fixed_transform(int *x, int y, int size);
// 1 when the four vertices are the four corners of their bounding box.
int ws_axis_aligned_quad(const int xs[4], const int ys[4]);

PSX_EXTERN_C_END
