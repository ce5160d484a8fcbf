// Keeping the CPU copy, the raw VRAM texture and the render target in step
// (inside gpu/gl only): CPU writes are queued as upload rectangles, GPU
// drawing is remembered as one pack-dirty rectangle, CPU reads read the
// card back when it holds the newer copy.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

extern int g_gl_gpu_dirty;     // the card holds a newer VRAM than the CPU copy
extern int g_gl_cpu_auth_dual; // dual-raster: the software copy is authoritative

// A fresh context: nothing pack-dirty, the whole VRAM queued for upload.
void gl_sync_reset(void);
// Queues x0..x1, y0..y1 inclusive (ends capped at the VRAM edge).
void gl_up_add(int x0, int y0, int x1, int y1);
// Queues a rectangle that may wrap past the right and bottom edges.
void gl_up_add_transfer(int x, int y, int w, int h);
// Forgets every queued rectangle.
void gl_up_drop(void);
// Upload statistics (only with PSX_RUNTIME_PERF_DIAG): the clock is 0 and
// adding does nothing without it. which: 0 flushes, 1 rectangles,
// 2 texels, 3 convert ticks, 4 upload ticks, 5 scale ticks.
uint64_t gl_up_stat_clock(void);
void gl_up_stat_add(int which, uint64_t amount);
// Draws both batches, then uploads the queued rectangles into the raw
// texture and scales them into the render target.
void gl_flush_cpu_upload(void);
// Extends the pack-dirty rectangle (inclusive, inside VRAM).
void gl_pack_dirty_add(int x0, int y0, int x1, int y1);
// 1 when the pack-dirty rectangle meets x0..x1, y0..y1.
int gl_pack_dirty_meets(int x0, int y0, int x1, int y1);
// Converts the pack-dirty part of the render target into the raw texture.
void gl_pack_flush(void);
// Records a primitive's box: clipped to the draw area, made pack-dirty,
// and the card marked newer.
void gl_mark_prim_dirty(int x0, int y0, int x1, int y1);
// Sets the GPU-dirty flag unless the software copy is authoritative.
void gl_mark_gpu_dirty(void);
// Makes the CPU copy current (reads the card back when it is newer).
void gl_ensure_cpu(void);
// Two triangles over x0..x1, y0..y1 drawn with the bound blit program in
// two passes, texels without and with the mask bit. Without honour_mask
// the stencil bit just follows the texel's; with it the current mask rules
// apply.
void gl_blit_quad(float x0, float y0, float x1, float y1, int honour_mask);

PSX_EXTERN_C_END
