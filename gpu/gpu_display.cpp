// The displayed VRAM area: where it starts and how many pixels and lines it shows.
#include "gpu/gpu.h"
#include "gpu/gpu_state.h"

static s32 display_width(void) {
  static const s32 kNominal[4] = {256, 320, 512, 640};
  static const u32 kDivider[4] = {10, 8, 5, 4};
  const GpuState &g = g_gpu;
  s32 width = g.hres2 & 1 ? 368 : kNominal[g.hres1 & 3];
  const u32 divider = g.hres2 & 1 ? 7 : kDivider[g.hres1 & 3];
  if (g.h_display_x2 > g.h_display_x1) {
    // The divider is clock ticks per pixel; adding 2 and clearing two bits rounds to the nearest
    // multiple of 4. A range of 608 to 3168 at divider 8 gives 320.
    const u32 w = ((g.h_display_x2 - g.h_display_x1) / divider + 2) & ~3u;
    width = w == 0 ? 4 : (s32)(w > 640 ? 640 : w);
  }
  return width;
}

static u32 clamp_u32(u32 v, u32 lo, u32 hi) { return v < lo ? lo : (v > hi ? hi : v); }

extern "C" {

s32 gpu_display_lines(void) {
  const GpuState &g = g_gpu;
  const u32 first = g.video_mode & 1 ? 20 : 16;
  const u32 last = g.video_mode & 1 ? 308 : 256;
  const u32 a = clamp_u32(g.v_display_y1, first, last);
  const u32 b = clamp_u32(g.v_display_y2, first, last);
  const u32 y1 = g.v_display_y1 > first ? g.v_display_y1 : first;
  // An empty range, or one wholly outside the visible lines, falls back to 240; 16 to 256 also
  // gives 240.
  return y1 < b ? (s32)(b - a) : 240;
}

void gpu_get_display_info(GpuDisplayInfo *out) {
  if (!out) return;
  s32 height = gpu_display_lines();
  if (g_gpu.vres & 1) height *= 2;
  out->display_x = g_gpu.display_area_x;
  out->display_y = g_gpu.display_area_y;
  out->width = display_width();
  // Doubled lines can exceed VRAM's 512: 288 lines become 576 and are cut.
  out->height = height > 512 ? 512 : height;
  out->depth24 = g_gpu.display_depth & 1;
  out->disabled = g_gpu.display_disabled;
}

} // extern "C"
