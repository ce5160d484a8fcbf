// Public header of gpu/gl/present.
// Which parts of VRAM on the card changed since they were last presented:
// 32 bands of 16 rows, one bit per 16 columns (inside gpu/gl only).
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Marks the tiles of x0..x1, y0..y1 inclusive (clipped to VRAM).
void gl_present_dirty_mark(int x0, int y0, int x1, int y1);
void gl_present_dirty_mark_all(void);
// 1 when a marked tile meets x0..x1, y0..y1 (clipped; 0 when empty).
int gl_present_dirty_any(int x0, int y0, int x1, int y1);
// Whole bands: 1 when any tile in the bands of rows y0..y1 is marked.
int gl_present_dirty_rows(int y0, int y1);
void gl_present_dirty_clear(int x0, int y0, int x1, int y1);
void gl_present_dirty_clear_rows(int y0, int y1);
// Marking operations since the last reset.
uint64_t gl_present_dirty_marks_take(void);

PSX_EXTERN_C_END
