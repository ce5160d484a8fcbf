// Displayed pixels: 24-bit bytes as they are, 15-bit colours through the
// screen model's table (or widened plainly on a raw screen).
#include "gpu/gpu.h"
#include "gpu/gpu_crt_lut.h"
#include "gpu/gpu_state.h"
#include "gpu/gpu_vblank.h"
#include "platform/env/env.h"

#include <string.h>

static ColorLut *s_screen_lut = nullptr;

// Built again only after the configured kind changed; PSX_SCREEN, when it
// names a kind, overrides the configuration.
static const ColorLut *screen_lut(void) {
  if (g_gpu.s_screen_lut_init) return s_screen_lut;
  g_gpu.s_screen_lut_init = 1;
  color_lut_destroy(s_screen_lut);
  s_screen_lut = nullptr;
  int kind = g_gpu.s_screen_kind_cfg;
  screen_kind_from_name(psx_env_value("PSX_SCREEN"), &kind);
  if (kind == SCREEN_RAW) return nullptr;
  const ColorLutConfig cfg = {kind, -1.0, 0};
  s_screen_lut = color_lut_create(&cfg);
  if (color_lut_is_passthrough(s_screen_lut)) {
    color_lut_destroy(s_screen_lut);
    s_screen_lut = nullptr;
  }
  return s_screen_lut;
}

// A 15-bit colour through the table, or widened plainly without one.
static inline void rgb555(const ColorLut *lut, u16 p, u8 *r, u8 *g, u8 *b) {
  if (lut) {
    color_lut_map555(lut, p, r, g, b);
    return;
  }
  *r = (u8)((p & 0x1F) << 3);
  *g = (u8)((p >> 2) & 0xF8);
  *b = (u8)((p >> 7) & 0xF8);
}

static inline u32 argb(u8 r, u8 g, u8 b) { return 0xFF000000u | (u32)r << 16 | (u32)g << 8 | b; }

extern "C" {

bool screen_kind_from_name(const char *name, int *kind) {
  static const char *const kNames[] = {"raw", "crt", "composite", "trinitron"};
  if (!name || !kind) return false;
  for (int k = 0; k < 4; ++k)
    if (strcmp(name, kNames[k]) == 0) {
      *kind = k;
      return true;
    }
  return false;
}

void gpu_display_pixel_rgb(const GpuDisplayInfo *info, u32 x, u32 y, u8 *r, u8 *g, u8 *b) {
  const u32 line = (y + (u32)info->display_y) & 0x1FF;
  if (info->depth24) {
    const u64 o = 3ull * x + 2ull * ((u32)info->display_x & 0x3FF);
    if (o + 2 >= 2048) {
      *r = *g = *b = 0;
      return;
    }
    *r = gpu_vram_line_byte(line, (u32)o);
    *g = gpu_vram_line_byte(line, (u32)o + 1);
    *b = gpu_vram_line_byte(line, (u32)o + 2);
    return;
  }
  const u16 p = g_gpu_vram[line * GPU_VRAM_W + (((u32)info->display_x + x) & 0x3FF)];
  rgb555(screen_lut(), p, r, g, b);
}

u32 gpu_display_pixel_argb(const GpuDisplayInfo *info, u32 x, u32 y) {
  u8 r = 0, g = 0, b = 0;
  gpu_display_pixel_rgb(info, x, y, &r, &g, &b);
  return argb(r, g, b);
}

void gpu_display_row_argb(const GpuDisplayInfo *info, u32 x, u32 y, u32 *out, u32 count) {
  if (info->depth24) {
    for (u32 i = 0; i < count; ++i) out[i] = gpu_display_pixel_argb(info, x + i, y);
    return;
  }
  // The table is asked once a row, not once a pixel.
  const u16 *line = &g_gpu_vram[((y + (u32)info->display_y) & 0x1FF) * GPU_VRAM_W];
  const u32 from = (u32)info->display_x + x;
  const ColorLut *lut = screen_lut();
  for (u32 i = 0; i < count; ++i) {
    u8 r, g, b;
    rgb555(lut, line[(from + i) & 0x3FF], &r, &g, &b);
    out[i] = argb(r, g, b);
  }
}

} // extern "C"
