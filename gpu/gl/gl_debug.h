// Public header of gpu/gl.
// The OpenGL renderer's debugging views of VRAM, for the debug server.
// Every call reports 0 while the pipeline is not ready.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Reads a rectangle of the card's VRAM words (packing first); 0 for a
// rectangle outside VRAM.
int gl_renderer_fbo_peek(int x, int y, int w, int h, uint16_t *out);
// Compares the card's VRAM with the CPU copy: the number of differing
// words, their bounding box (x0, y0, x1, y1; 1024, 512, -1, -1 for none),
// and up to 8 samples (every 977th difference) as (x, y) and (card, CPU).
// Returns 1 + the number of samples, or 0.
int gl_renderer_vram_diff(long *count, int box[4], int positions[8][2], uint16_t values[8][2]);
// Each output optional: the GPU-dirty flag; the queued upload count and
// their bounding box; the pack-dirty valid flag and rectangle.
void gl_renderer_diag(int *gpu_dirty, int upload[5], int pack[5]);
// With PSX_RUNTIME_PERF_DIAG: upload flushes, rectangles, texels, and the
// counter ticks spent converting, uploading and scaling.
void gl_renderer_runtime_diag(uint64_t out[6]);

#ifdef __cplusplus
}
#endif
