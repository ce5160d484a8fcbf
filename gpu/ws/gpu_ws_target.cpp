// Which surface the draw area targets in native-wide mode: the wide render
// target's selection, the widened X clip, and the vertical-split detection.
#include "gpu/gpu.h"
#include "gpu/gpu_state.h"
#include "gpu/gpu_vblank.h"
#include "gpu/ws/ws.h"
#include "gpu/ws/gpu_ws_config.h"
#include "gpu/ws/gpu_ws_state.h"
#include "gpu/renderer.h"

extern "C" {

// Decides whether drawing currently goes to the wide surface and at which framebuffer X its native
// part begins. Three sources are tried in order: the local viewport, the displayed buffer, then
// the recorded framebuffer bases. The answer steers both the renderer's target and the widened
// clip bounds. Split detection is independent of it and only marks in g_split_trace_this which
// halves of the display were drawn. Draw-area edges are inclusive, hence the >= tests on right and
// bottom.
static int draw_area_overlaps(int x, int y, int w, int h) {
  const GpuState &g = g_gpu;
  return g.draw_area_right >= x && g.draw_area_left < x + w && g.draw_area_bottom >= y &&
         g.draw_area_top < y + h;
}

int ws_display_viewport_draw_target(int *x) {
  if (!ws_native_wide_active()) return 0;
  GpuDisplayInfo info;
  gpu_get_display_info(&info);
  if (info.disabled || info.depth24 || info.width == 0 || info.height == 0) return 0;
  if (!draw_area_overlaps(info.display_x, info.display_y, info.width, info.height)) return 0;
  if (x) *x = info.display_x;
  return 1;
}

int ws_draw_area_wide_base(int *base) {
  int b = 0, v = 0;
  GpuDisplayInfo info;
  gpu_get_display_info(&info);
  if (ws_local_viewport_layout(&b, &v, nullptr, nullptr) && v > 0 && info.height != 0 &&
      draw_area_overlaps(b, info.display_y, v, info.height)) {
    *base = b;
    return 1;
  }
  // A configured viewport that has no layout or misses the draw area ends the search here, so
  // neither fallback can pick another base.
  if (g_ws.ws_local_viewport_cfg) return 0;
  if (ws_display_viewport_draw_target(base)) return 1;
  for (s32 i = 0; i < g_gpu.ws_fb_n && i < GPU_FB_SLOTS; ++i) {
    // This can find a buffer that is not on display, but only when the draw area starts exactly at
    // its base.
    if ((s32)g_gpu.ws_fb_base[i] == g_gpu.draw_area_left) {
      *base = (int)g_gpu.ws_fb_base[i];
      return 1;
    }
  }
  return 0;
}

void ws_nw_sync_target(void) {
  if (!ws_native_wide_active()) {
    gr_wide_disable_target();
    return;
  }
  gr_wide_configure(ws_nw_present_width(), ws_nw_configured_offset());
  int base = 0;
  if (ws_draw_area_wide_base(&base))
    gr_wide_set_target(base);
  else
    gr_wide_disable_target();
}

int draw_area_host_x_bounds(int *left, int *right) {
  const GpuState &g = g_gpu;
  *left = g.draw_area_left;
  *right = g.draw_area_right;
  const int o = ws_nw_configured_offset();
  int base = 0;
  if (o > 0 && ws_native_wide_active() && ws_draw_area_wide_base(&base)) {
    *left = g.draw_area_left - o;
    // With left 0, offset 53 and width 320 the bounds become -53 and 372; a right edge already
    // beyond that is kept.
    const int reach = g.draw_area_left + o + ws_disp_w() - 1;
    *right = g.draw_area_right > reach ? g.draw_area_right : reach;
  }
  return *right;
}

void split_trace_note_draw_area(void) {
  const GpuState &g = g_gpu;
  GpuDisplayInfo info;
  gpu_get_display_info(&info);
  if (info.disabled || info.depth24 || info.width < 256 || info.height < 128) return;
  const int wc = info.width, dx = info.display_x;
  if ((wc & 1) || dx + wc > 1024 || info.display_y + info.height > 512) return;
  if (g.draw_area_right <= g.draw_area_left || g.draw_area_bottom <= g.draw_area_top) return;
  SplitTrace &t = g_split_trace_this;
  // Halves seen at another display size say nothing about this one, so they are forgotten.
  if (t.width != 0 && (t.width != wc || t.height != info.height)) t.left_drawn = t.right_drawn = 0;
  t.width = (u16)wc;
  t.height = (u16)info.height;
  // For width 320 at X 0, d is 10 and mid 160: a left half starts at 10 or less and ends within
  // 149 to 169, a right half starts within 150 to 170 and ends at 309 or more.
  const int d = wc >= 288 ? wc / 32 : 8, mid = dx + wc / 2;
  const int l = g.draw_area_left, r = g.draw_area_right;
  if (l <= dx + d && r >= mid - d - 1 && r <= mid + d - 1) t.left_drawn = 1;
  if (l >= mid - d && l <= mid + d && r >= dx + wc - d - 1) t.right_drawn = 1;
}

} // extern "C"
