// The GP0 drawing commands: polygons, lines and rectangles (0x20-0x7F, polylines aside).
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Draws the complete command held in the GP0 command buffer.
void gp0_exec_draw_command(void);

// The families, each on gp0_cmd_buf.
void gp0_draw_polygon(void);
void gp0_draw_line(void);
void gp0_draw_rect(void);
void gp0_draw_sprite(void);

// A decoded polygon: three or four vertices with what its family carries.
typedef struct DrawPoly {
  int n;                // 3 or 4
  int textured, shaded; // command bits 26 and 28
  int word[4];          // command-buffer index of each vertex word
  int xs[4], ys[4];     // raw, then transformed in place
  int us[4], vs[4];
  u32 colour[4]; // 24-bit, 0x00BBGGRR
  int clut_x, clut_y, page;
} DrawPoly;

// Decodes gp0_cmd_buf; a textured polygon's page goes into the draw mode.
void gpu_draw_decode_polygon(DrawPoly *p);
// The size limit on the raw coordinates of triangle a, b, c.
int gpu_draw_triangle_fits(const DrawPoly *p, int a, int b, int c);
// Triangle a, b, c through the renderer, with its precise and perspective set-up.
void gpu_draw_poly_triangle(const DrawPoly *p, int a, int b, int c);
// Mono quads drawn as one rectangle; 1 when drawn that way.
int gpu_draw_fullscreen_mono_quad(const DrawPoly *p);
int gpu_draw_mono_quad_rect(const DrawPoly *p);

// Steps shared by the families.
typedef struct DrawBox {
  int x0, y0, x1, y1; // inclusive
} DrawBox;
DrawBox gpu_draw_bounds(const int *xs, const int *ys, int n);
// Adds the HUD shift over the X span of the n vertices (no anchor configured).
void gpu_draw_hud_shift(int *xs, const int *ys, int n);
void gpu_draw_add_offset(int *xs, int *ys, int n);
// The rejection tests: a bounding box, and a rectangle at x, y of w x h.
int gpu_draw_box_visible(const int *xs, const int *ys, int n);
int gpu_draw_rect_visible(int x, int y, int w, int h);
// Colour modulation from command word 0 (when asked), then semi-transparency.
void gpu_draw_set_state(int modulate);
// CLUT position from a texture coordinate word: bits 16-21 in units of 16, bits 22-30.
static inline int gpu_clut_x(u32 texcoord) { return (int)((texcoord >> 12) & 0x3F0); }
static inline int gpu_clut_y(u32 texcoord) { return (int)((texcoord >> 22) & 0x1FF); }
// A textured rectangle or sprite of w x h texels drawn drawn_w wide: stretched
// when the two differ. Its page comes from the draw mode.
void gpu_draw_texture_rect(int x, int y, int w, int h, int drawn_w, u32 texcoord);
// X-squash about an anchor, and a squashed width.
int gpu_draw_squash_x(int x, int anchor);
int gpu_draw_squash_w(int w);

PSX_EXTERN_C_END
