// The software rasteriser's operations: the SW_BACKEND slots and the few
// queries other GPU code asks of it.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// State and setters.
void sw_renderer_init(uint16_t *vram);
void sw_renderer_set_scale(int scale);
int sw_renderer_scale(void);
void sw_set_texture_filter(int on);
int sw_texture_filter(void);
void sw_set_semi_transparency(int enabled, int mode);
void sw_set_mask_bits(int set_mask, int check_mask);
void sw_set_texture_window(uint32_t word);
void sw_set_color_modulation(int r, int g, int b, int raw);
void sw_set_precise_triangle(int valid, int x0, int y0, int x1, int y1, int x2, int y2);
void sw_set_perspective_triangle(int valid, float q0, float q1, float q2);
int sw_perspective_triangle_count(void);
void sw_set_draw_area(int x1, int y1, int x2, int y2);
void sw_get_draw_area(int *x1, int *y1, int *x2, int *y2);
void sw_set_draw_offset(int x, int y);

// Block operations on VRAM.
void sw_fill_rect(int x, int y, int w, int h, uint16_t colour);
void sw_copy_rect(int sx, int sy, int dx, int dy, int w, int h);
void sw_vram_write(int x, int y, uint16_t value);
uint16_t sw_vram_read(int x, int y);
void sw_vram_transfer_in(int x, int y, int w, int h, const uint16_t *src);
void sw_vram_transfer_out(int x, int y, int w, int h, uint16_t *dst);

// Primitives.
void sw_draw_flat_triangle(int x0, int y0, int x1, int y1, int x2, int y2, uint16_t colour);
void sw_draw_gouraud_triangle(int x0, int y0, uint32_t c0, int x1, int y1, uint32_t c1, int x2,
                              int y2, uint32_t c2);
void sw_draw_textured_triangle(int x0, int y0, int u0, int v0, int x1, int y1, int u1, int v1,
                               int x2, int y2, int u2, int v2, int clut_x, int clut_y, int texpage);
void sw_draw_shaded_textured_triangle(int x0, int y0, int u0, int v0, uint32_t c0, int x1, int y1,
                                      int u1, int v1, uint32_t c1, int x2, int y2, int u2, int v2,
                                      uint32_t c2, int clut_x, int clut_y, int texpage, int raw);
void sw_draw_flat_rect(int x, int y, int w, int h, uint16_t colour);
void sw_draw_textured_rect(int x, int y, int w, int h, int u, int v, int clut_x, int clut_y,
                           int texpage);
void sw_draw_textured_rect_scaled(int x, int y, int w, int h, int u0, int v0, int u1, int v1,
                                  int clut_x, int clut_y, int texpage);
void sw_draw_line(int x0, int y0, int x1, int y1, uint16_t colour);
void sw_draw_shaded_line(int x0, int y0, uint32_t c0, int x1, int y1, uint32_t c1);

// Display read-out as 0xFFRRGGBB pixels; each returns the pixel count.
int sw_render_display(uint32_t *dst, int pitch, int x, int y, int w, int h);
int sw_render_display_hires(uint32_t *dst, int pitch, int x, int y, int w, int h);

// Widened surfaces, one per frame buffer, keyed by its left VRAM column.
void sw_wide_configure(int width, int offset);
void sw_wide_set_target(int base);
void sw_wide_disable_target(void);
void sw_wide_clear(int base, int y, int h, uint16_t colour);
void sw_wide_clear_margins(int base, int y, int h, uint16_t colour, int sides);
int sw_render_wide_display(uint32_t *dst, int pitch, int base, int y, int h);
int sw_wide_dump_full(uint32_t *dst, int capacity, int *out_w, int *out_h, int base);
int sw_wide_width(void);
// One 16 x 16 background tile into the current widened surface only, in the
// rows of the picture starting at first_row; leaves its modulation, raw flag
// and semi-transparency in force.
void sw_wide_emit_tile(int first_row, int x, int y, int u, int v, int clut_x, int clut_y,
                       int texpage, uint32_t colour24, int semi, int mode, int raw);

#ifdef __cplusplus
}
#endif
