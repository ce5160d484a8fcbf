// Widened render targets (inside gpu/gl only): up to four pictures W
// pixels wide, each the canonical picture at column base widened by M on
// both sides. Drawing is replayed into the current one with an x offset.
#pragma once

#include "gpu/gl/gl.h"
#include "gpu/gl/gl_api.h"

PSX_EXTERN_C_BEGIN

enum { GL_WIDE_SLOTS = 4 };

// The current widened picture; set by the wide slots of the back end.
typedef struct GlWideState {
  int w, m;     // W and M in VRAM pixels; w 0 when off
  int cur;      // slot index of the current target, -1 none
  int cur_base; // its base column
  int suppress; // a full-width rectangle is being drawn
  int ablate;   // 0 normal, 1 no replays, 2 set up only, 3 into the normal target
} GlWideState;
extern GlWideState g_glw;

// 1 with the slot's texture, framebuffer and W when base has a target.
int gl_wide_lookup(int base, GLuint *tex, GLuint *fbo, int *wide_w);
// Copies the canonical middle from the normal render target (fast path).
void gl_wide_compose(int base);
// Framebuffer of the current target, 0 none.
GLuint gl_wide_cur_fbo(void);
// Framebuffer of slot i (0 .. GL_WIDE_SLOTS - 1), 0 when free.
GLuint gl_wide_slot_fbo(int i);
// Forgets every slot and the wide state (new context).
void gl_wide_reset(void);
// After the flat program drew n vertices of `verts` (x at float 0 of
// each GL_GEO_FLOATS) into the normal target with the blend and stencil
// still set: draws them again into the current widened target when they
// reach it. is_line uses the line rules.
void gl_wide_replay_geo(const float *verts, int n, unsigned mode, int is_line);
// The same for a textured batch of backdrop gate `gate`, drawn by passes
// with the textured program in use.
void gl_wide_replay_tex(const float *verts, int n, int gate, void (*passes)(void));
// Backdrop gate of the textured primitive joining its batch: 0 offset,
// 1 stretch, 2 stretch the edges only.
int gl_wide_prim_gate(void);
// A flat rectangle from x over w columns covering the whole canonical
// picture: begin returns 1 and keeps its triangles out of the replays;
// end draws them and fills the six vertices (the rows across the whole
// widened target, flat layout) into the current target.
int gl_wide_full_rect_begin(int x, int w);
void gl_wide_full_rect_end(const float *verts);
// 1 when the fast path leaves a primitive spanning min_x..max_x out of
// the replay.
int gl_wide_fast_skips(float min_x, float max_x);
int gl_renderer_set_ws_ablate(int mode);
int gl_renderer_get_ws_ablate(void);
// Per-present snapshot of the backdrop-gate counters.
void gl_perf_present_enter(void);

void glb_wide_configure(int width, int margin);
void glb_wide_set_target(int base);
void glb_wide_disable_target(void);
void glb_wide_clear(int base, int y, int h, uint16_t colour);
void glb_wide_clear_margins(int base, int y, int h, uint16_t colour, int sides);
int glb_render_wide_display(uint32_t *dst, int pitch, int base, int y, int h);
int glb_wide_dump_full(uint32_t *dst, int capacity, int *out_w, int *out_h, int base);

PSX_EXTERN_C_END
