// The presentation step: a disabled display gets one black frame per
// stretch; otherwise a back end that presents shows VRAM directly where it
// can, and everything else is composed on the CPU and shown by the back end's
// presenter or, when its table has none, the software presenter here.
#include "devices/mdec/mdec.h"
#include "frontend/diag/diag.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/video/video.h"
#include "frontend/video/host_video.h"
#include "frontend/video/video_frame.h"
#include "frontend/video/video_window.h"
#include "gpu/ws/gpu_ws_config.h"
#include "gpu/ws/ws.h"
#include "gpu/gpu.h"
#include "gpu/renderer.h"

namespace {

// Ends a turn in one of three ways: black for a disabled display, a direct present by the back
// end, or a CPU composition that may be smoothed or blended before it is shown. Two flags carry
// state between turns: one limits a disabled stretch to a single black frame, the other marks the
// first present after a load. The turn is entered in the present ring before the picture is drawn,
// so a later fallback has to correct that record.
bool s_disabled_frame_presented = false;
bool s_force_present_after_load = false;

u16 clamp16(int v) { return u16(v < 0 ? 0 : v > 0xFFFF ? 0xFFFF : v); }

void present_disabled(const GpuDisplayInfo &info) {
  smooth_60_reset();
  present_ring_commit(0, clamp16(info.width), clamp16(info.height), 0);
  // The history reset and the ring record come before this return, so they happen on repeated
  // disabled turns too.
  if (s_disabled_frame_presented && !s_force_present_after_load) return;
  s_disabled_frame_presented = true;
  s_force_present_after_load = false;
  if (!gr_present_blank()) video_sw_present_blank();
}

} // namespace

// Lets a display that is still disabled be blanked once more, and makes the next turn flush CPU
// uploads before anything else.
void present_force_after_load(void) {
  s_force_present_after_load = true;
  s_disabled_frame_presented = false;
}

void present_session_reset(void) {
  s_disabled_frame_presented = false;
  s_force_present_after_load = false;
  video_sw_hold_reset();
  depth24_cutover_reset(0);
  smooth_60_reset();
}

void host_present_frame(void) {
  if (s_force_present_after_load) gr_flush_cpu_uploads();
  GpuDisplayInfo info{};
  gpu_get_display_info(&info);
  // Runs ahead of the disabled test, so that leaving 24-bit mode resets the cut-over even while no
  // picture is shown.
  depth24_cutover_tick(info.depth24);
  if (info.width <= 0 || info.height <= 0 || info.disabled) {
    present_disabled(info);
    return;
  }
  s_disabled_frame_presented = false;
  s_force_present_after_load = false;

  const bool native43 = info.depth24 || g_ws_engaged || gpu_ws_present_native_43();
  gr_set_interpolation_suspended(native43 || mdec_recently_active(2));
  const bool widen = !native43 && !g_ws_engaged && ws_native_wide_active() && gr_wide_supported();
  const int widen_width = widen ? info.width + ws_nw_extra() : 0;
  PresentRecord *rec = present_ring_commit(native43 ? 1 : widen ? 2 : 3, clamp16(info.width),
                                           clamp16(info.height),
                                           clamp16(widen ? widen_width : info.width));
  const bool wide_configured = g_ws_native_wide && !g_ws_engaged;

  if (!g_present_cpu_composed && !info.depth24) {
    if (widen ? gr_present_wide(info.display_x, info.display_y, info.height, g_video_aa)
              : gr_present_vram(info.display_x, info.display_y, info.width, info.height,
                                g_video_aa, native43 || wide_configured))
      return;
  }
  if (!info.depth24) gr_sync_cpu();

  ComposedFrame frame{};
  if (video_compose_frame(&info, widen_width, &frame) != 0) return;
  // The record was committed as kind 2 before the widened render was tried; when that render
  // failed, it is changed to the plain picture really shown.
  if (widen && !frame.widened && rec) {
    rec->kind = 3;
    rec->fallback = 1;
    rec->presented_width = clamp16(info.width);
  }
  // With native-wide output set up, a frame that could not be widened is shown at 4:3 instead of
  // being stretched over the full width.
  const bool present43 = native43 || (wide_configured && !frame.widened);
  const bool sw_presenter = !gr_presents();
  smooth_60_present(sdl_pixel_buf, frame.width, frame.height,
                    !info.depth24 && !native43 && sw_presenter);
  if (frame_blend_enabled() && !info.depth24 && frame.scale == 1 && !frame.widened &&
      sw_presenter && !g_smooth_60fps)
    frame_blend_apply(sdl_pixel_buf, frame.width, frame.height);
  if (!gr_present_cpu(sdl_pixel_buf, frame.width, frame.height, !info.depth24 && g_video_aa,
                      present43))
    video_sw_present(&frame, present43, info.height, info.depth24);
}
