// Display geometry as the widescreen engine sees it: width and height, the
// per-side offset of native-wide, and the netplay local viewport.
#include "gpu/gpu.h"
#include "gpu/gpu_vblank.h"
#include "gpu/ws/ws.h"
#include "gpu/ws/gpu_ws_config.h"
#include "gpu/ws/gpu_ws_state.h"

extern "C" {

// Works out in guest pixels how wide the picture is and how much each side gains. The split-screen
// layout is tried first: it returns 1 with one half of the display widened, and on 0 its callers
// fall back to the whole display. Its output pointers may be null, and on 0 nothing is written
// through them.
int ws_local_viewport_layout(int *base_x, int *half_width, int *widened_width, int *half_extra) {
  if (!g_ws.ws_local_viewport_cfg || g_ws.ws_mode != 2 || !ws_aspect_wide()) return 0;
  int active = 0, left_age = 0, right_age = 0;
  gpu_vertical_split_debug(&active, &left_age, &right_age);
  // The casts turn a negative age into a huge one, so it is rejected too.
  if ((u32)left_age > 8 || (u32)right_age > 8) return 0;
  GpuDisplayInfo info;
  gpu_get_display_info(&info);
  if (info.disabled || info.depth24 || info.width < 2 || (info.width & 1)) return 0;
  const int half = info.width / 2;
  // Rounds to the nearest pixel: height 240 at 16:9 gives 427, so a half of 160 gains 267. The
  // outputs drop the odd pixel to keep both sides equal: 426 wide, 133 per side.
  const int target = (info.height * g_ws.ws_cfg_num + g_ws.ws_cfg_den / 2) / g_ws.ws_cfg_den;
  const int extra = (target > half ? target : half) - half;
  if (extra < 2) return 0;
  if (base_x) *base_x = info.display_x + (g_ws.ws_local_viewport_slot ? half : 0);
  if (half_width) *half_width = half;
  if (widened_width) *widened_width = half + extra / 2 * 2;
  if (half_extra) *half_extra = extra / 2;
  return 1;
}

int ws_disp_w(void) {
  int half = 0;
  if (ws_local_viewport_layout(nullptr, &half, nullptr, nullptr)) return half;
  GpuDisplayInfo info;
  gpu_get_display_info(&info);
  return info.width;
}

int ws_disp_h(void) {
  GpuDisplayInfo info;
  gpu_get_display_info(&info);
  return info.height;
}

int ws_nw_configured_offset(void) {
  if (g_ws.ws_mode != 2 || !ws_aspect_wide()) return 0;
  int half_extra = 0;
  if (ws_local_viewport_layout(nullptr, nullptr, nullptr, &half_extra)) return half_extra;
  const int num = g_ws.ws_cfg_num, den = g_ws.ws_cfg_den;
  // Half of the gain over 4:3, rounded to nearest: width 320 at 16:9 gives 3876 / 72 = 53 per
  // side. The aspect test above keeps the product from going negative.
  return (ws_disp_w() * (3 * num - 4 * den) + 4 * den) / (8 * den);
}

int ws_native_wide_active(void) { return g_ws.ws_mode == 2 && !gpu_ws_present_native_43(); }

int ws_nw_extra(void) { return ws_native_wide_active() ? 2 * ws_nw_configured_offset() : 0; }

int ws_nw_present_width(void) {
  int widened = 0;
  if (ws_local_viewport_layout(nullptr, nullptr, &widened, nullptr)) return widened;
  return ws_disp_w() + ws_nw_extra();
}

int gpu_ws_netplay_local_viewport_base_x(void) {
  int base = 0;
  return ws_local_viewport_layout(&base, nullptr, nullptr, nullptr) ? base : 0;
}

int gpu_ws_netplay_local_viewport_width(void) {
  int widened = 0;
  return ws_local_viewport_layout(nullptr, nullptr, &widened, nullptr) ? widened : 0;
}

} // extern "C"
