// SEAM: gpu_ws replaces this file.
#include "gpu/gpu_ws.h"

#include "gpu/gpu.h"
#include "gpu/gpu_draw.h"
#include "gpu/gpu_state.h"
#include "gpu/renderer.h"

void gpu_ws_prepass_linked_list(u32) {}

// Widescreen off: every frame is 4:3 and nothing is widened or traced.
int ws_game_mode(void) { return 0; }

int gpu_ws_present_native_43(void) { return 0; }

int gpu_ws_clear_reveal_enabled(void) { return 0; }

int ws_local_viewport_layout(int *, int *, int *, int *) { return 0; }

void ws_nw_sync_target(void) {}

void split_trace_note_draw_area(void) {}

void gpu_ws_note_gp0_command(u8) {}

void gpu_ws_reset_movie_cache(void) {}

u32 ws_anchor_addr = 0;
int ws_hud_sprt = 0, ws_xnum = 1, ws_xden = 1;

// The display itself: no local viewport splits it.
int ws_disp_w(void) {
  GpuDisplayInfo info;
  gpu_get_display_info(&info);
  return info.width;
}

int ws_disp_h(void) {
  GpuDisplayInfo info;
  gpu_get_display_info(&info);
  return info.height;
}

int ws_nw_hud_shift(int, int) { return 0; }

int draw_area_host_x_bounds(int *left, int *right) {
  *left = g_gpu.draw_area_left;
  *right = g_gpu.draw_area_right;
  return *right;
}

// No precise vertices and no perspective data: plain affine triangles.
void prepare_precise_triangle(int, int, int, const int *, const int *) {
  gr_set_perspective_triangle(0, 0.0f, 0.0f, 0.0f);
  gr_set_precise_triangle(0, 0, 0, 0, 0, 0, 0);
}

void prepare_texture_triangle(int, int, int) { gr_set_perspective_triangle(0, 0.0f, 0.0f, 0.0f); }

void ws_expand_fullscreen_rect(int *, int, int *, int) {}

void ws_nw_backdrop_stretch_quad(int *, const int *) {}

void ws_auto_ui_transform_quad(int *, const int *) {}

int ws_auto_ui_transform_rect(int *, int, int *, int) { return 0; }

int ws_tagged_anchor(int *) { return 0; }

int ws_hud_pivot(int, int) { return 0; }

int ws_sprt_fixed_transform(int *, int, int) { return 0; }

// Not a widescreen decision: the same test holds in every mode.
int ws_axis_aligned_quad(const int xs[4], const int ys[4]) {
  const DrawBox b = gpu_draw_bounds(xs, ys, 4);
  int corners = 0;
  for (int i = 0; i < 4; ++i) {
    const int right = xs[i] == b.x1 ? 1 : (xs[i] == b.x0 ? 0 : -1);
    const int bottom = ys[i] == b.y1 ? 1 : (ys[i] == b.y0 ? 0 : -1);
    if (right < 0 || bottom < 0) return 0;
    corners |= 1 << (right + 2 * bottom);
  }
  return corners == 15;
}
