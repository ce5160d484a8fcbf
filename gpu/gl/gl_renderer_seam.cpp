// SEAM: gl_renderer replaces this file.
#include "gpu/gl/gl_renderer.h"

extern "C" {

// Provides the renderer's interface without drawing: creating the context reports 0, the present
// calls that return a value answer 0, and the remaining calls leave everything untouched apart
// from the probe counters. No state is kept, so the calls may come in any order.
int gl_renderer_init_context(struct SDL_Window *) { return 0; }
void gl_renderer_shutdown(void) {}
void gl_renderer_set_swap_interval(int) {}
void gl_renderer_set_display_aspect(int, int) {}
void gl_renderer_set_cpu_auth_dual(int) {}
int gl_renderer_cpu_auth_dual(void) { return 0; }

void gl_renderer_present(uint32_t *, int, int, int, int, int) {}
void gl_renderer_present_vram(int, int, int, int, int, int) {}
int gl_renderer_present_wide_fbo(int, int, int, int) { return 0; }
void gl_renderer_present_blank(void) {}
int gl_renderer_present_hold_last(void) { return 0; }
void gl_renderer_invalidate_present(void) {}
int gl_renderer_present_rect_dirty(int, int, int, int) { return 0; }
void gl_renderer_present_probe_reset(void) {}
// Each pointer may be null; the others are still set to 0, so callers never read uninitialised
// counters.
void gl_renderer_present_probe_take(uint64_t *skipped, uint64_t *swaps, uint64_t *dirty_marks,
                                    int *forced) {
  if (skipped) *skipped = 0;
  if (swaps) *swaps = 0;
  if (dirty_marks) *dirty_marks = 0;
  if (forced) *forced = 0;
}

void gl_renderer_sync_cpu(void) {}
void gl_renderer_flush_cpu_uploads(void) {}
void gl_renderer_restage_vram_after_savestate(void) {}

void gl_renderer_set_interpolation(int, double, double, int) {}
void gl_renderer_set_interpolation_suspended(int) {}

}
