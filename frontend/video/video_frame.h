// Public header of frontend/video.
// Per-frame picture fixes of CPU-composed frames: 60 Hz smoothing of games
// that draw each picture twice, the 24-bit movie cut-over and the optional
// frame blend. Pixels are 0xAARRGGBB.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Blends the first new picture after an exact repeat with the previous one,
// so a 30 Hz game shows A, A, (A+B)/2, B at 60 Hz; scene cuts stay sharp.
// Off (setting, enable or empty frame) resets the history.
void smooth_60_present(u32 *pixels, int width, int height, int enable);
void smooth_60_reset(void);

// Once per presented turn: the rising edge of movie decoding in 24-bit mode
// arms two black frames.
void depth24_cutover_tick(int depth24);
// For a 24-bit frame at scale 1: the armed black frames, else at least the
// last 8 columns of each row (the part no upload covered) black.
void depth24_fix_trailing_margin(u32 *pixels, int width, int height, int display_x);
// Cut-over state after a session reset or a savestate load.
void depth24_cutover_reset(int showing_movie);
// Drops the armed black frames alone (a rollback snapshot reload).
void depth24_cutover_clear_blank(void);

// PSX_FRAME_BLEND: each frame averaged with the one before it (at most
// 640 x 512 pixels; other sizes pass unchanged).
int frame_blend_enabled(void);
void frame_blend_apply(u32 *pixels, int width, int height);
// Each of n pixels becomes the opaque average of itself and prev; prev then
// holds the unblended frame.
void frame_blend_average(u32 *pixels, u32 *prev, size_t n);

PSX_EXTERN_C_END
