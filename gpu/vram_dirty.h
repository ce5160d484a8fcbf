// Public header of gpu.
// Which VRAM rows changed since the last clear, for incremental savestate
// copies. Row r is bit r % 64 of word r / 64.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

extern int g_psx_vram_dirty_tracking;

// On: every row counts as changed. Off: the bitmap is cleared and every
// marking call becomes inert. Returns 1 when on.
int gpu_vram_dirty_set_tracking(int on);
int gpu_vram_dirty_tracking(void);
// Marks row % 512 without looking at the tracking switch (callers test it).
void gpu_vram_dirty_mark_row_impl(int row);
// Rows (y + k) & 511 for k < count; more than 511 rows mark everything.
void gpu_vram_dirty_mark_rows(int y, int count);
void gpu_vram_dirty_mark_rect(int x, int y, int w, int h);
void gpu_vram_dirty_mark_all(void);
void gpu_vram_dirty_clear(void);
int gpu_vram_dirty_any(void);
int gpu_vram_dirty_row_count(void);
const uint64_t *gpu_vram_dirty_mask(void);
// PSX_NET_VRAM_DIRTY_VERIFY: compare the whole VRAM after an incremental copy.
int gpu_vram_dirty_verify_enabled(void);

#ifdef __cplusplus
}
#endif
