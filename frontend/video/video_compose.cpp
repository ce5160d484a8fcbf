// CPU composition of the displayed picture into the staging buffer, at the
// internal scale, widened when the renderer has a widened surface.
#include "frontend/host_settings/host_settings.h"
#include "frontend/video/video.h"
#include "frontend/video/video_frame.h"
#include "frontend/video/video_window.h"
#include "gpu/gpu.h"
#include "gpu/gpu_vblank.h"
#include "gpu/renderer.h"

namespace {

// The widened frame's size is the display's width plus the engine's extra,
// so it can outgrow the 640 x 512 buffer made at boot: reserve what the
// render will write first.
bool reserve(int width, int height, int s) {
  if (width <= 0 || height <= 0 || s <= 0) return false;
  return video_staging_reserve(size_t(width) * size_t(s) * size_t(height) * size_t(s)) == 0;
}

void compose_native(const GpuDisplayInfo *info, int width) {
  u32 *buf = sdl_pixel_buf;
  const int h = info->height;
  if (info->depth24) {
    for (int y = 0; y < h; ++y)
      gpu_depth24_present_row(info, u32(y), buf + size_t(y) * size_t(width), u32(width));
    depth24_fix_trailing_margin(buf, width, h, info->display_x);
    return;
  }
  for (int y = 0; y < h; ++y) gpu_display_row_argb(info, 0, u32(y), buf + size_t(y) * size_t(width), u32(width));
}

} // namespace

int video_compose_frame(const GpuDisplayInfo *info, int widen_width, ComposedFrame *out) {
  if (!info || !out || info->width <= 0 || info->height <= 0) return -1;
  int s = info->depth24 || g_video_scale < 2 ? 1 : g_video_scale;
  int width = info->width;
  const int h = info->height;
  out->widened = 0;
  if (widen_width > 0) {
    s = gr_scale() > 0 ? gr_scale() : 1;
    if (reserve(widen_width, h, s) &&
        gr_render_wide_display(sdl_pixel_buf, widen_width * s * 4, info->display_x,
                               info->display_y, h) >= 1) {
      out->widened = 1;
      width = widen_width;
    }
  }
  if (!out->widened) {
    if (!reserve(width, h, s)) return -1;
    if (s >= 2)
      gr_render_display_hires(sdl_pixel_buf, width * s * 4, info->display_x, info->display_y,
                              width, h);
    else
      compose_native(info, width);
  }
  out->width = width * s;
  out->height = h * s;
  out->scale = s;
  return 0;
}
