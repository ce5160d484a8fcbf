// GP0 drawing commands: the dispatch and the steps every family shares.
#include "gpu/draw/draw.h"

#include "gpu/gpu_state.h"
#include "gpu/ws/ws.h"
#include "gpu/renderer.h"

extern "C" {

// Routes each complete GP0 command by the top byte of word 0 and holds the steps its families
// share. Polygons and lines pass through them in a fixed order: HUD shift, drawing offset,
// visibility test, colour state, then the renderer call. The shift and offset change the caller's
// coordinates in place, so a test made earlier would judge the wrong position.
void gp0_exec_draw_command(void) {
  const u8 op = (u8)(g_gpu.gp0_cmd_buf[0] >> 24);
  if (op < 0x40) {
    gp0_draw_polygon();
  } else if (op < 0x60) {
    gp0_draw_line();
  } else if (op < 0x68) {
    gp0_draw_rect();
  } else {
    gp0_draw_sprite();
  }
}

// Needs n of at least 1, because vertex 0 seeds all four edges.
DrawBox gpu_draw_bounds(const int *xs, const int *ys, int n) {
  DrawBox b{xs[0], ys[0], xs[0], ys[0]};
  for (int i = 1; i < n; ++i) {
    b.x0 = xs[i] < b.x0 ? xs[i] : b.x0;
    b.x1 = xs[i] > b.x1 ? xs[i] : b.x1;
    b.y0 = ys[i] < b.y0 ? ys[i] : b.y0;
    b.y1 = ys[i] > b.y1 ? ys[i] : b.y1;
  }
  return b;
}

void gpu_draw_hud_shift(int *xs, const int *ys, int n) {
  const DrawBox b = gpu_draw_bounds(xs, ys, n);
  // One shift for the whole primitive keeps its shape; the width passed is the distance between
  // the outer vertices.
  const int s = ws_nw_hud_shift(b.x0, b.x1 - b.x0);
  for (int i = 0; i < n; ++i) xs[i] += s;
}

void gpu_draw_add_offset(int *xs, int *ys, int n) {
  for (int i = 0; i < n; ++i) {
    xs[i] += g_gpu.draw_offset_x;
    ys[i] += g_gpu.draw_offset_y;
  }
}

int gpu_draw_box_visible(const int *xs, const int *ys, int n) {
  const DrawBox b = gpu_draw_bounds(xs, ys, n);
  int left = 0, right = 0;
  draw_area_host_x_bounds(&left, &right);
  // Both boxes are inclusive, so touching an edge by one pixel counts as visible.
  return b.x1 >= left && b.x0 <= right && b.y1 >= g_gpu.draw_area_top &&
         b.y0 <= g_gpu.draw_area_bottom;
}

int gpu_draw_rect_visible(int x, int y, int w, int h) {
  int left = 0, right = 0;
  draw_area_host_x_bounds(&left, &right);
  // Here x + w is one past the last pixel: with left 0, x -8 and w 8 end at pixel -1 and are
  // rejected.
  return !(x + w <= left || x > right || y + h <= g_gpu.draw_area_top ||
           y > g_gpu.draw_area_bottom);
}

void gpu_draw_set_state(int modulate) {
  const u32 w = g_gpu.gp0_cmd_buf[0];
  // Without modulate the renderer keeps whatever modulation was set before.
  if (modulate)
    gr_set_color_modulation((int)(w & 0xFF), (int)((w >> 8) & 0xFF), (int)((w >> 16) & 0xFF),
                            (int)((w >> 24) & 1));
  // The blend mode comes from the draw mode, so a textured polygon must be decoded before this
  // call.
  gr_set_semi_transparency((int)((w >> 25) & 1), g_gpu.semi_transparency);
}

void gpu_draw_texture_rect(int x, int y, int w, int h, int drawn_w, u32 texcoord) {
  const GpuState &g = g_gpu;
  // Repacks the draw mode into page bits: x 5, y 1, blend 2 and colours 1 give 5 + 16 + 64 + 128 =
  // 0xD5.
  const int page =
      g.texpage_x | g.texpage_y << 4 | g.semi_transparency << 5 | g.texpage_colors << 7;
  const int u = (int)(texcoord & 0xFF), v = (int)((texcoord >> 8) & 0xFF);
  const int cx = gpu_clut_x(texcoord), cy = gpu_clut_y(texcoord);
  // The scaled call takes end coordinates, u + w and v + h, so the same w texels cover drawn_w
  // pixels.
  if (drawn_w != w)
    gr_draw_textured_rect_scaled(x, y, drawn_w, h, u, v, u + w, v + h, cx, cy, page);
  else
    gr_draw_textured_rect(x, y, w, h, u, v, cx, cy, page);
}

// Halves round away from the anchor.
int gpu_draw_squash_x(int x, int anchor) {
  // Division truncates towards zero, so the bias takes the sign of d: at 3/4, d = 2 gives 8 / 4 =
  // 2 and d = -2 gives -2.
  const int d = x - anchor, r = d >= 0 ? ws_xden / 2 : -(ws_xden / 2);
  return anchor + (d * ws_xnum + r) / ws_xden;
}

int gpu_draw_squash_w(int w) {
  // At 1/4 a width of 1 gives 3 / 4 = 0, which the floor below raises to 1 so the shape does not
  // vanish.
  const int s = (w * ws_xnum + ws_xden / 2) / ws_xden;
  return s < 1 ? 1 : s;
}

} // extern "C"
