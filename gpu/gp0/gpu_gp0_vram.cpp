// GP0 VRAM block commands: fill (0x02) and VRAM-to-VRAM copy (0x80-0x9F).
#include "gpu/gp0/gp0.h"
#include "gpu/gpu_state.h"
#include "gpu/ws/ws.h"
#include "gpu/renderer.h"

// In native-wide mode a fill of a shown frame buffer clears its widened
// surface too, so the margins match the 4:3 picture.
static int fill_covers_wide_frame(int x) {
  const GpuState &g = g_gpu;
  for (s32 i = 0; i < g.ws_fb_n; ++i)
    if ((int)g.ws_fb_base[i] == x) return 1;
  int vx = 0, vw = 0;
  if (!ws_local_viewport_layout(&vx, &vw, nullptr, nullptr) || vw <= 0) return 0;
  s32 dh2 = gpu_display_lines();
  if (g.vres & 1) dh2 *= 2;
  if (dh2 > 512) dh2 = 512;
  return g.draw_area_right >= vx && g.draw_area_left < vx + vw &&
         g.draw_area_bottom >= g.display_area_y && g.draw_area_top < g.display_area_y + dh2 &&
         x == vx;
}

extern "C" {

void gp0_exec_fill_rect(void) {
  const u32 *cmd = g_gpu.gp0_cmd_buf;
  const u16 colour = gpu_rgb555(cmd[0]);
  const int x = (int)(cmd[1] & 0x3F0);
  const int y = (int)((cmd[1] >> 16) & 0x1FF);
  const int w = (int)(((cmd[2] & 0x3FF) + 15) & ~15u);
  const int h = (int)((cmd[2] >> 16) & 0x1FF);
  gr_fill_rect(x, y, w, h, colour);
  if (ws_game_mode() == 2 && !gpu_ws_present_native_43() && fill_covers_wide_frame(x))
    gr_wide_clear(x, y, h, colour);
}

void gp0_exec_vram_copy(void) {
  const u32 *cmd = g_gpu.gp0_cmd_buf;
  const int w = (int)(cmd[3] & 0x3FF), h = (int)((cmd[3] >> 16) & 0x1FF);
  gr_copy_rect((int)(cmd[1] & 0x3FF), (int)((cmd[1] >> 16) & 0x1FF), (int)(cmd[2] & 0x3FF),
               (int)((cmd[2] >> 16) & 0x1FF), w ? w : GPU_VRAM_W, h ? h : GPU_VRAM_H);
}

} // extern "C"
