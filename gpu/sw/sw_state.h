// The software rasteriser's shared state (inside gpu/sw only).
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum { SW_VRAM_W = 1024, SW_VRAM_H = 512 };

extern uint16_t *g_vram;                               // the 1x VRAM, authoritative at every scale
extern int g_clip_x1, g_clip_y1, g_clip_x2, g_clip_y2; // drawing area, inclusive
extern int g_semi_trans_enabled;
extern int g_semi_trans_mode;
extern int g_mask_set_bit;
extern int g_mask_check_bit;
extern uint8_t g_tw_mask_x, g_tw_mask_y, g_tw_off_x, g_tw_off_y; // units of 8 texels
extern uint8_t g_mod_r, g_mod_g, g_mod_b; // 8-bit; 128 keeps a texel unchanged
extern int g_raw_texture;
extern int g_texture_filter;
extern int g_scale;    // internal scale s, 1-4
extern uint16_t *g_hr; // scaled VRAM copy, null at scale 1
extern int g_hr_w, g_hr_h;
extern int g_precise_valid;
extern int g_precise_x16[3], g_precise_y16[3];
extern int g_perspective_valid;
extern float g_perspective_q[3];
extern int g_perspective_triangles;
extern int g_uv_lim[4]; // bilinear clamp: umin, vmin, umax, vmax

#ifdef __cplusplus
}
#endif
