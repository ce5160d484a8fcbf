// GP0 fixed-size rectangles: 1x1, 8x8 and 16x16, one colour or textured (0x68-0x7F).
#include "gpu/draw/draw.h"

#include "gpu/gpu_state.h"
#include "gpu/ws/ws.h"
#include "gpu/renderer.h"

// Sizes by opcode bits 3-4 (1 = 1x1, 2 = 8x8, 3 = 16x16). The 16x16 mono
// sprite and the textured 1x1 skip the shift and the draw-area test.
static const int kSize[4] = {0, 1, 8, 16};

static void flat_sprite(int x, int y, int size) {
  if (size != 16) x += ws_nw_hud_shift(x, size);
  x += g_gpu.draw_offset_x;
  y += g_gpu.draw_offset_y;
  if (size != 16 && !gpu_draw_rect_visible(x, y, size, size)) return;
  gpu_draw_set_state(0);
  gr_draw_flat_rect(x, y, size, size, gpu_rgb555(g_gpu.gp0_cmd_buf[0]));
}

static void textured_sprite(int x, int y, int size, u32 texcoord) {
  const int moved = ws_sprt_fixed_transform(&x, y, size);
  // A 1x1 texel keeps its size: only its position follows the transform.
  const int w = size == 1 || moved == 0 ? size : moved;
  if (size != 1) x += ws_nw_hud_shift(x, size);
  x += g_gpu.draw_offset_x;
  y += g_gpu.draw_offset_y;
  if (size != 1 && !gpu_draw_rect_visible(x, y, w, size)) return;
  gpu_draw_set_state(1);
  gpu_draw_texture_rect(x, y, size, size, w, texcoord);
}

extern "C" void gp0_draw_sprite(void) {
  const u32 *buf = g_gpu.gp0_cmd_buf;
  const int x = gpu_vertex_x(buf[1]), y = gpu_vertex_y(buf[1]);
  const int size = kSize[(buf[0] >> 27) & 3];
  if ((buf[0] >> 26) & 1)
    textured_sprite(x, y, size, buf[2]);
  else
    flat_sprite(x, y, size);
}
