// The OpenGL drawing state, the two batches and the render-target set-up
// (inside gpu/gl only).
#pragma once

#include "core/types/types.h"

#include <stdint.h>

PSX_EXTERN_C_BEGIN

enum {
  GL_GEO_FLOATS = 6,     // x, y, r, g, b, a
  GL_TEX_FLOATS = 20,    // see the textured program's attributes
  GL_BATCH_VERTS = 8190, // 2730 triangles
  GL_BATCH_FULL = 8188,  // a batch this full is drawn before the next triangle
  GL_BATCH_REASONS = 7,  // why a textured batch was drawn early
};

typedef struct GlDrawState {
  int semi_on, semi_mode;
  int mask_set, mask_check;
  int tw_mask_x, tw_mask_y, tw_off_x, tw_off_y;
  int mod_r, mod_g, mod_b, raw;
  int filter;
  int x1, y1, x2, y2; // draw area, inclusive
  int precise_valid;
  float px[3], py[3];
  int persp_valid;
  float q[3];
} GlDrawState;

extern GlDrawState g_gld;
extern int g_gl_stencil_rebuild; // opaque texels wrote mask bits the stencil lacks

// Empty batches, cleared statistics (a new context).
void gl_draw_reset(void);
// The defaults the software rasteriser also returns to on a GPU reset;
// pending batches are drawn first.
void gl_draw_state_reset(void);
// The primitive's semi-transparency mode, or -1 when opaque.
int gl_effective_semi(void);

// Render target bound with the viewport and the draw area's scissor.
void gl_bind_target(void);
// Blend state of a semi-transparency value: -1 opaque, 0-3 the modes, 4 the
// one-pass dual-source blend.
void gl_apply_blend(int semi);
// The stencil rule of the current mask bits for a draw setting mask_set.
void gl_apply_stencil(int mask_set);
// Stencil for drawing texels whose own mask bit is 1.
void gl_apply_stencil_mask_texels(void);
// Back to add equations, no blending, stencil or scissor, window bound.
void gl_end_draw(void);
// One triangle over the whole bound target with the program in use, tex on
// unit 0 (the vertex shader makes the triangle), then gl_end_draw.
void gl_draw_over_target(unsigned tex);

// The batches. A triangle is three vertices of GL_GEO_FLOATS or
// GL_TEX_FLOATS floats.
void gl_flat_add(const float *verts, int semi);
void gl_tex_add(const float *verts, int semi, int batch_semi);
void gl_flush_flat_batch(void);
void gl_flush_tex_batch(void);
void gl_flush_batches(void);
// Draws n vertices of the flat layout as a primitive at once (lines).
void gl_draw_geo_now(const float *verts, int n, unsigned mode, int semi);

PSX_EXTERN_C_END
