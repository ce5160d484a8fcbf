/*
 * Gives the triangle, rectangle and line entry points empty bodies, so a call returns at once,
 * draws nothing and changes no state. The parameters stay unnamed because no body reads them, and
 * C linkage lets callers bind to each function by its plain name.
 */
#include "gpu/sw/sw_renderer.h"

// SEAM: software triangles, rectangles and lines replace this
extern "C" {

void sw_draw_flat_triangle(int, int, int, int, int, int, uint16_t) {}
void sw_draw_gouraud_triangle(int, int, uint16_t, int, int, uint16_t, int, int, uint16_t) {}
void sw_draw_textured_triangle(int, int, int, int, int, int, int, int, int, int, int, int, int, int,
                               int) {}
void sw_draw_shaded_textured_triangle(int, int, int, int, uint32_t, int, int, int, int, uint32_t,
                                      int, int, int, int, uint32_t, int, int, int, int) {}
void sw_draw_flat_rect(int, int, int, int, uint16_t) {}
void sw_draw_textured_rect(int, int, int, int, int, int, int, int, int) {}
void sw_draw_textured_rect_scaled(int, int, int, int, int, int, int, int, int, int, int) {}
void sw_draw_line(int, int, int, int, uint16_t) {}
void sw_draw_shaded_line(int, int, uint16_t, int, int, uint16_t) {}

} // extern "C"
