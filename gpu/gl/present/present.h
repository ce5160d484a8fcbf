// Shared helpers of the presentation paths and the interpolation thread
// (inside gpu/gl only).
#pragma once

#include "gpu/gl/gl.h"
#include "gpu/gl/gl_api.h"
#include "gpu/gl/present/gl_present_fit.h"

PSX_EXTERN_C_BEGIN

enum {
  GL_PRES_VRAM = 0,
  GL_PRES_WIDE = 1,
  GL_PRES_CPU = 2,
  GL_PRES_BLANK = 3,
  GL_PRES_INTERP = 4,
  GL_PRES_RING = 4096,
};

typedef struct GlPresEvent {
  uint32_t frame, ticks;
  uint8_t kind, win_r, win_g, win_b;
  uint16_t gl_error;
  int16_t src[4], dst[4];
  uint8_t rt_r, rt_g, rt_b, rt_probed;
} GlPresEvent;

// The current window's size in device pixels; 0 when there is none.
int gl_present_window_size(int *w, int *h);
// The fit of this present: 4:3 when forced, else the display aspect.
GlViewport gl_present_fit(int win_w, int win_h, int force_4_3);
// Binds the window and clears it to opaque black unless vp covers it.
void gl_present_begin(GlViewport vp, int win_w, int win_h);
// Draws tex (texture coordinates u0,v0 at the top left to u1,v1) into vp
// with the present program, using vao (vertex arrays are per context).
void gl_present_draw(GLuint tex, int linear, GlViewport vp, int win_h, const float uv[4],
                     GLuint vao);
// Puts w x h pixels (blue, green, red, alpha bytes) into *tex, made on
// first use; new storage only when the size differs from *tw x *th.
void gl_present_upload_bgra(GLuint *tex, int *tw, int *th, const uint32_t *px, int w, int h);
// Draws the on-screen display over the picture, then swaps.
void gl_swap_with_osd(GLuint vao);
// Records one present; the probe fields only with PSX_GL_PRESENT_PROBE.
void gl_pres_record(int kind, int sx, int sy, int sw, int sh, GlViewport dst, int win_h);
uint64_t gl_renderer_pres_total(void);
int gl_renderer_pres_get(uint64_t n, GlPresEvent *out);
// Forgets state tied to a context (new context).
void gl_present_reset(void);
void gl_present_osd_reset(void);

// Frame interpolation, used by the VRAM and wide paths.
// 1 when the thread took the picture and will present it.
int gl_interp_capture(GLuint fbo, int x, int y, int w, int h, int linear, int force_4_3, int path);
// Forgets the captured pictures (under the interpolation lock).
void gl_interp_forget(void);
// Stops the thread and destroys its context (before the main context goes).
void gl_interp_shutdown(void);

PSX_EXTERN_C_END
