// The GL_BACKEND table's operations (inside gpu/gl only). Each passes its
// call on to the software rasteriser as the mode requires: software only
// while the pipeline is not ready, both in dual-raster mode, OpenGL only
// otherwise.
#pragma once

#include "core/types/types.h"

#include <stdint.h>

// Entry points that lead one drawing call to either rasteriser or to both. The fill and the copy
// first hand their unchanged arguments to the software version if glb_software_draws() says so,
// then do the OpenGL part only when the pipeline is ready. That part flushes batches and queued
// uploads before touching the render target, and afterwards marks the result pack-dirty and the
// card newer, so later reads find it.
PSX_EXTERN_C_BEGIN

// 1 when the software rasteriser draws this operation too.
int glb_software_draws(void);

void glb_init(uint16_t *vram);
void glb_set_scale(int scale);
int glb_scale(void);
void glb_set_texture_filter(int on);
int glb_texture_filter(void);
void glb_set_semi_transparency(int enabled, int mode);
void glb_set_mask_bits(int set_mask, int check_mask);
void glb_set_texture_window(uint32_t word);
void glb_set_color_modulation(int r, int g, int b, int raw);
void glb_set_precise_triangle(int valid, int x0, int y0, int x1, int y1, int x2, int y2);
void glb_set_perspective_triangle(int valid, float q0, float q1, float q2);
// In OpenGL the start wraps into VRAM, the size is capped to it, and whatever passes the right or
// bottom edge continues from the opposite one. A width or height of zero or less draws nothing
// there.
void glb_fill_rect(int x, int y, int w, int h, uint16_t colour);
// In OpenGL the current mask rules apply to the destination. An overlapping copy downwards is done
// in bands, so repeated rows come out as in software: sy = 0, dy = 8, h = 20 runs as bands of 8, 8
// and 4 rows.
void glb_copy_rect(int sx, int sy, int dx, int dy, int w, int h);
void glb_draw_flat_triangle(int x0, int y0, int x1, int y1, int x2, int y2, uint16_t colour);
void glb_draw_gouraud_triangle(int x0, int y0, uint32_t c0, int x1, int y1, uint32_t c1, int x2,
                               int y2, uint32_t c2);
void glb_draw_textured_triangle(int x0, int y0, int u0, int v0, int x1, int y1, int u1, int v1,
                                int x2, int y2, int u2, int v2, int clut_x, int clut_y,
                                int texpage);
void glb_draw_shaded_textured_triangle(int x0, int y0, int u0, int v0, uint32_t c0, int x1, int y1,
                                       int u1, int v1, uint32_t c1, int x2, int y2, int u2, int v2,
                                       uint32_t c2, int clut_x, int clut_y, int texpage, int raw);
void glb_draw_flat_rect(int x, int y, int w, int h, uint16_t colour);
void glb_draw_textured_rect(int x, int y, int w, int h, int u, int v, int clut_x, int clut_y,
                            int texpage);
void glb_draw_textured_rect_scaled(int x, int y, int w, int h, int u0, int v0, int u1, int v1,
                                   int clut_x, int clut_y, int texpage);
void glb_draw_line(int x0, int y0, int x1, int y1, uint16_t colour);
void glb_draw_shaded_line(int x0, int y0, uint32_t c0, int x1, int y1, uint32_t c1);
int glb_render_display(uint32_t *dst, int pitch, int x, int y, int w, int h);
int glb_render_display_hires(uint32_t *dst, int pitch, int x, int y, int w, int h);
void glb_vram_write(int x, int y, uint16_t value);
uint16_t glb_vram_read(int x, int y);
void glb_vram_transfer_in(int x, int y, int w, int h, const uint16_t *src);
void glb_vram_transfer_out(int x, int y, int w, int h, uint16_t *dst);
void glb_set_draw_area(int x1, int y1, int x2, int y2);
void glb_get_draw_area(int *x1, int *y1, int *x2, int *y2);
void glb_set_draw_offset(int x, int y);
uint32_t glb_prepare_window(void);
void glb_set_interpolation(int mode, double refresh_hz, double fps);
void glb_restage_vram(void);

PSX_EXTERN_C_END
