// 24-bit display: how much of a movie row the uploads cover, the hold after
// a height change, and the conversion of a VRAM line to displayed pixels.
#include "gpu/gpu.h"
#include "gpu/gpu_state.h"
#include "gpu/gpu_vblank.h"

extern "C" {

u8 gpu_vram_line_byte(u32 y, u32 i) {
  return (u8)(g_gpu_vram[(y & 0x1FF) * GPU_VRAM_W + ((i >> 1) & 0x3FF)] >> ((i & 1) * 8));
}

int gpu_display_is_depth24(void) { return g_gpu.display_depth & 1; }

u32 gpu_depth24_rgb_limit(u32 display_x, u32 count) {
  if (count == 0 || !(g_gpu.display_depth & 1)) return count;
  const u32 x = display_x & 0x3FF, end = (u32)g_gpu.s_d24_upload_x1;
  if (end == 0 || end <= x) return 0;
  const u32 bytes = (end - x) * 2;
  if (bytes < 3) return 0;
  return bytes / 3 < count ? bytes / 3 : count;
}

void gpu_depth24_present_row(const GpuDisplayInfo *info, u32 row, u32 *argb_out, u32 count) {
  const u32 line = (row + (u32)info->display_y) & 0x1FF;
  const u32 b = ((u32)info->display_x * 2) & 0x7FE;
  // Only pixels whose three bytes lie inside the 2,048-byte line.
  const u32 fit = b == 2046 ? 0 : (2045 - b) / 3 + 1;
  const u32 n = count < fit ? count : fit;
  for (u32 k = 0; k < n; ++k) {
    const u32 o = b + 3 * k;
    argb_out[k] = 0xFF000000u | (u32)gpu_vram_line_byte(line, o) << 16 |
                  (u32)gpu_vram_line_byte(line, o + 1) << 8 | gpu_vram_line_byte(line, o + 2);
  }
  for (u32 k = n; k < count; ++k) argb_out[k] = 0xFF000000u;
}

int gpu_depth24_present_hold_tick(void) {
  if (g_gpu.s_d24_present_hold <= 0) return 0;
  --g_gpu.s_d24_present_hold;
  return 1;
}

void gpu_depth24_upload_span_reset(void) { g_gpu.s_d24_upload_x1 = 0; }

void gpu_depth24_on_savestate_loaded(void) { g_gpu.s_d24_present_hold = 0; }

} // extern "C"
