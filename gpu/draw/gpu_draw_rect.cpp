// GP0 rectangles of variable size (0x60-0x63 one colour, 0x64-0x67 textured).
#include "gpu/draw/draw.h"

#include "gpu/gpu_state.h"
#include "gpu/ws/ws.h"
#include "gpu/renderer.h"

// The X-squash of a textured rectangle: its drawn width, or -1 when it keeps
// its own.
static int squash_rect(int *x, int y, int w, int h) {
  // The -1 tells the caller to keep the width; 0 cannot serve, as it is a possible width.
  if (ws_xnum == ws_xden || gpu_ws_present_native_43() || w == 0) return -1;
  int anchor = 0;
  // A tagged anchor wins over the automatic transform, and the HUD pivot is the last choice.
  if (ws_tagged_anchor(&anchor)) {
    *x = gpu_draw_squash_x(*x, anchor);
    return gpu_draw_squash_w(w);
  }
  // Works on copies, so a refused transform leaves the caller's x as it was.
  int ax = *x, aw = w;
  if (ws_auto_ui_transform_rect(&ax, y, &aw, h)) {
    *x = ax;
    return aw;
  }
  if (!ws_hud_sprt) return -1;
  *x = gpu_draw_squash_x(*x, ws_hud_pivot(*x, w));
  return gpu_draw_squash_w(w);
}

static void flat_rect(int x, int y, u32 size) {
  const u32 wf = size & 0xFFFF, hf = size >> 16;
  // Oversized values are clamped, not wrapped: a width of 1024 becomes 1023, where textured_rect
  // would mask it to 0.
  int w = wf > 1023 ? 1023 : (int)wf;
  const int h = hf > 511 ? 511 : (int)hf;
  ws_expand_fullscreen_rect(&x, y, &w, h);
  x += ws_nw_hud_shift(x, w);
  // Tested after the expansion, which receives w by pointer and may change it.
  if (w <= 0 || hf == 0) return;
  x += g_gpu.draw_offset_x;
  y += g_gpu.draw_offset_y;
  if (!gpu_draw_rect_visible(x, y, w, h)) return;
  gpu_draw_set_state(0);
  gr_draw_flat_rect(x, y, w, h, gpu_rgb555(g_gpu.gp0_cmd_buf[0]));
}

static void textured_rect(int x, int y, u32 texcoord, u32 size) {
  const int w = (int)(size & 0x3FF), h = (int)((size >> 16) & 0x1FF);
  const int squashed = squash_rect(&x, y, w, h);
  // The shift is given the unsquashed width but the already squashed x.
  x += ws_nw_hud_shift(x, w);
  const int dw = squashed >= 0 ? squashed : w;
  if (h == 0 || dw <= 0) return;
  x += g_gpu.draw_offset_x;
  y += g_gpu.draw_offset_y;
  // Visibility uses the drawn width, since that is what reaches the screen.
  if (!gpu_draw_rect_visible(x, y, dw, h)) return;
  gpu_draw_set_state(1);
  gpu_draw_texture_rect(x, y, w, h, dw, texcoord);
}

extern "C" void gp0_draw_rect(void) {
  const u32 *buf = g_gpu.gp0_cmd_buf;
  const int x = gpu_vertex_x(buf[1]), y = gpu_vertex_y(buf[1]);
  // Bit 26 adds a texture word, which pushes the size from word 2 to word 3.
  if ((buf[0] >> 26) & 1)
    textured_rect(x, y, buf[2], buf[3]);
  else
    flat_rect(x, y, buf[2]);
}
