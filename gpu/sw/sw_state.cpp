// Rasteriser state, its setters and the internal scale.
#include "gpu/sw/sw_state.h"
#include "gpu/sw/sw.h"
#include "gpu/sw/sw_wide.h"
#include "platform/clamp/clamp.h"

#include <stdlib.h>

// Holds the globals that the rasterisers read while drawing, and the setters that change them. The
// setters store their values, narrowed or clamped where a range is needed, so a call must come
// before the draw it is meant for. Setting the scale also replaces the scaled buffer, and g_scale,
// g_hr, g_hr_w and g_hr_h have to change together.
uint16_t *g_vram = nullptr;
int g_clip_x1 = 0, g_clip_y1 = 0, g_clip_x2 = SW_VRAM_W - 1, g_clip_y2 = SW_VRAM_H - 1;
int g_semi_trans_enabled = 0;
int g_semi_trans_mode = 0;
int g_mask_set_bit = 0;
int g_mask_check_bit = 0;
uint8_t g_tw_mask_x = 0, g_tw_mask_y = 0, g_tw_off_x = 0, g_tw_off_y = 0;
uint8_t g_mod_r = 128, g_mod_g = 128, g_mod_b = 128;
int g_raw_texture = 0;
int g_texture_filter = 0;
int g_scale = 1;
uint16_t *g_hr = nullptr;
int g_hr_w = SW_VRAM_W, g_hr_h = SW_VRAM_H;
int g_precise_valid = 0;
int g_precise_x16[3], g_precise_y16[3];
int g_perspective_valid = 0;
float g_perspective_q[3];
int g_perspective_triangles = 0;
int g_uv_lim[4] = {0, 0, 255, 255};


extern "C" {

// Scale, scaled buffer, one-shot triangle set-ups and widened surfaces
// survive: a GPU reset does not change the picture's resolution.
void sw_renderer_init(uint16_t *vram) {
  // The pointer is kept, not copied, so the buffer must outlive the drawing; nothing here frees
  // it.
  g_vram = vram;
  g_clip_x1 = 0;
  g_clip_y1 = 0;
  g_clip_x2 = SW_VRAM_W - 1;
  g_clip_y2 = SW_VRAM_H - 1;
  g_semi_trans_enabled = 0;
  g_semi_trans_mode = 0;
  g_mask_set_bit = 0;
  g_mask_check_bit = 0;
  g_tw_mask_x = g_tw_mask_y = g_tw_off_x = g_tw_off_y = 0;
  g_mod_r = g_mod_g = g_mod_b = 128;
  g_raw_texture = 0;
  g_texture_filter = 0;
}

void sw_renderer_set_scale(int scale) {
  free(g_hr);
  g_hr = nullptr;
  // The widened surfaces are sized by g_scale, so they go before it changes.
  sw_wide_free_all();
  g_scale = scale < 2 ? 1 : (scale > 4 ? 4 : scale);
  g_hr_w = SW_VRAM_W;
  g_hr_h = SW_VRAM_H;
  if (g_scale < 2) return;
  // Zeroed, not filled from the 1x VRAM. At scale 4 this is 4096 x 2048 pixels, or 16 MiB.
  g_hr = static_cast<uint16_t *>(
      calloc(size_t(SW_VRAM_W) * SW_VRAM_H * g_scale * g_scale, sizeof(uint16_t)));
  if (!g_hr) {
    g_scale = 1; // the caller reads the scale back
    return;
  }
  g_hr_w = SW_VRAM_W * g_scale;
  g_hr_h = SW_VRAM_H * g_scale;
}

int sw_renderer_scale(void) { return g_scale; }

void sw_set_texture_filter(int on) { g_texture_filter = on != 0; }
int sw_texture_filter(void) { return g_texture_filter; }

void sw_set_semi_transparency(int enabled, int mode) {
  g_semi_trans_enabled = enabled;
  g_semi_trans_mode = mode & 3;
}

void sw_set_mask_bits(int set_mask, int check_mask) {
  g_mask_set_bit = set_mask;
  g_mask_check_bit = check_mask;
}

// Four 5-bit fields from bit 0 up: 0x421 sets both masks and the x offset to 1 and leaves the y
// offset at 0.
void sw_set_texture_window(uint32_t word) {
  g_tw_mask_x = word & 31;
  g_tw_mask_y = (word >> 5) & 31;
  g_tw_off_x = (word >> 10) & 31;
  g_tw_off_y = (word >> 15) & 31;
}

void sw_set_color_modulation(int r, int g, int b, int raw) {
  // Only the low 8 bits are kept, so 256 becomes 0.
  g_mod_r = uint8_t(r);
  g_mod_g = uint8_t(g);
  g_mod_b = uint8_t(b);
  g_raw_texture = raw;
}

void sw_set_precise_triangle(int valid, int x0, int y0, int x1, int y1, int x2, int y2) {
  g_precise_valid = valid != 0;
  g_precise_x16[0] = x0;
  g_precise_y16[0] = y0;
  g_precise_x16[1] = x1;
  g_precise_y16[1] = y1;
  g_precise_x16[2] = x2;
  g_precise_y16[2] = y2;
}

void sw_set_perspective_triangle(int valid, float q0, float q1, float q2) {
  // One q that is zero, negative or NaN turns perspective off for the whole triangle; the values
  // are stored all the same, but the triangle is not counted.
  g_perspective_valid = valid && q0 > 0.0f && q1 > 0.0f && q2 > 0.0f;
  g_perspective_q[0] = q0;
  g_perspective_q[1] = q1;
  g_perspective_q[2] = q2;
  if (g_perspective_valid) ++g_perspective_triangles;
}

int sw_perspective_triangle_count(void) { return g_perspective_triangles; }

// The bounds are inclusive and are not swapped: an x2 left of x1 makes an empty area in which no
// pixel passes the clip test.
void sw_set_draw_area(int x1, int y1, int x2, int y2) {
  g_clip_x1 = psx_clamp_int(x1, 0, SW_VRAM_W - 1);
  g_clip_y1 = psx_clamp_int(y1, 0, SW_VRAM_H - 1);
  g_clip_x2 = psx_clamp_int(x2, 0, SW_VRAM_W - 1);
  g_clip_y2 = psx_clamp_int(y2, 0, SW_VRAM_H - 1);
}

void sw_get_draw_area(int *x1, int *y1, int *x2, int *y2) {
  // A null pointer skips that bound.
  if (x1) *x1 = g_clip_x1;
  if (y1) *y1 = g_clip_y1;
  if (x2) *x2 = g_clip_x2;
  if (y2) *y2 = g_clip_y2;
}

// The GP0 processor has already added the offset to every vertex.
void sw_set_draw_offset(int, int) {}

} // extern "C"
