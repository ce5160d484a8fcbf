// The OpenGL renderer's context, presenter and coherence services. Every
// call is harmless when the OpenGL renderer is not active.
#pragma once

#include <stdint.h>

struct SDL_Window;
struct GpuDisplayInfo;

#ifdef __cplusplus
extern "C" {
#endif

// Context and options.
// Non-zero when the context, programs and VRAM textures exist at the
// current scale; 0 after printing why not.
int gl_renderer_init_context(struct SDL_Window *window);
void gl_renderer_shutdown(void);
// 0 off, 1 vsync, -1 adaptive (1 when the driver refuses adaptive).
void gl_renderer_set_swap_interval(int interval);
int gl_renderer_swap_interval(void);
// Non-positive values mean 4:3.
void gl_renderer_set_display_aspect(int num, int den);
void gl_renderer_display_aspect(int *num, int *den);
void gl_renderer_set_cpu_auth_dual(int on);
int gl_renderer_cpu_auth_dual(void);
// Textured-batch draws, then how many were drawn early for each reason:
// semi-transparent primitive, semi value, mask-set, filter, backdrop gate,
// texture window, batch full.
void gl_renderer_batch_diag(uint64_t out[8]);

// Per-frame timing sums of one frame class, in milliseconds where timed.
typedef struct GlPerfAggregate {
  double total_ms, total_ms_max, emu_cpu_ms, present_wall_ms;
  double scene_gpu_ms, scene_gpu_ms_max, present_gpu_ms, present_gpu_ms_max;
  double mirror_gpu_ms, mirror_gpu_ms_max, canon_gpu_ms, mirror_passes;
  double cpu_flush_ms, cpu_wide_ms, prims, batches, wide_sets, fbo_creates;
} GlPerfAggregate;
// Frames of class which (-1 all, 1 widened, 0 4:3) and their sums. This
// renderer times no frames: always 0.
// SEAM: gl_frame_timing replaces this inert aggregate
int gl_renderer_perf_aggregate(int which, GlPerfAggregate *out);
// Textured and untextured primitives of the timed frames; none kept here.
// SEAM: gl_frame_timing replaces this inert split
void gl_renderer_perf_prim_split(uint64_t *textured, uint64_t *untextured);

// Presentation.
void gl_renderer_present(uint32_t *pixels, int width, int height, int smooth, int force_4_3,
                         int reserved);
void gl_renderer_present_vram(int x, int y, int width, int height, int smooth, int force_4_3);
int gl_renderer_present_wide_fbo(int x, int y, int height, int smooth);
void gl_renderer_present_blank(void);
// 0 (and no swap) when nothing was captured yet.
int gl_renderer_present_hold_last(void);
void gl_renderer_invalidate_present(void);
int gl_renderer_present_rect_dirty(int x, int y, int width, int height);
void gl_renderer_present_probe_reset(void);
void gl_renderer_present_probe_take(uint64_t *skipped, uint64_t *swaps, uint64_t *dirty_marks,
                                    int *forced);

// CPU and GPU copies of VRAM.
void gl_renderer_sync_cpu(void);
void gl_renderer_flush_cpu_uploads(void);
void gl_renderer_restage_vram_after_savestate(void);

// Frame interpolation of presented frames.
void gl_renderer_set_interpolation(int mode, double refresh_hz, double fps, int reserved);
void gl_renderer_set_interpolation_suspended(int suspended);

#ifdef __cplusplus
}
#endif
