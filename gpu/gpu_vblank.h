// Public header of gpu.
// The GPU's vertical blank: field toggle, per-frame bookkeeping and the
// present hand-off to the front end; the split-screen ages; the displayed
// picture (24-bit movie frames and 15-bit pixels through the screen model).
#pragma once

#include "core/types/types.h"
#include "gpu/gpu.h"

PSX_EXTERN_C_BEGIN

// Clears this frame's split-screen record and the recent ages (GPU reset).
void gpu_vblank_reset_split_screen(void);
// The GPU's turn at every vertical blank, run by the interrupt controller;
// ends with the front end's present callback.
void gpu_vblank_tick(void);
// A present the tick deferred: flushed at the interrupt check, dropped at a restore.
void gpu_vblank_flush_present(void);
void gpu_vblank_clear_deferred_present(void);
void gpu_vblank_arm_deferred_present(void);
int gpu_vblank_present_pending(void);
void gpu_vblank_release_present_flush_guard(void);

// What this frame drew of a vertically split screen, filled by the
// draw-area detection; the tick turns it into ages and clears it.
typedef struct SplitTrace {
  u8 left_drawn, right_drawn;
  u16 width, height; // the display size it was measured at
} SplitTrace;
extern SplitTrace g_split_trace_this;
// Folds this frame's record into the ages (part of the tick).
void gpu_vblank_age_split_screen(void);
// 1 when both halves were drawn within the last 8 frames.
int gpu_last_frame_vertical_split_screen(void);
// Any pointer may be null.
void gpu_vertical_split_debug(int *active, int *left_age, int *right_age);

// 24-bit display (movies).
int gpu_display_is_depth24(void);
// Pixels of a 24-bit row starting at display_x that the recent uploads
// cover; the front end blanks the rest.
u32 gpu_depth24_rgb_limit(u32 display_x, u32 count);
// One displayed 24-bit row as 0xFFRRGGBB; pixels past the VRAM line are opaque black.
void gpu_depth24_present_row(const GpuDisplayInfo *info, u32 row, u32 *argb_out, u32 count);
// Once per present: 1 while a height change holds the picture.
int gpu_depth24_present_hold_tick(void);
void gpu_depth24_upload_span_reset(void);
void gpu_depth24_on_savestate_loaded(void);
// Byte i (0-2047) of VRAM line y, each 16-bit pixel low byte first.
u8 gpu_vram_line_byte(u32 y, u32 i);

// One displayed pixel at (x, y) of the display area.
void gpu_display_pixel_rgb(const GpuDisplayInfo *info, u32 x, u32 y, u8 *r, u8 *g, u8 *b);

PSX_EXTERN_C_END
