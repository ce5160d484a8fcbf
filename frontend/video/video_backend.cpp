// Renderer back-end choice before gpu_init and the video options after it.
#include "core/gte/gte.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/video/host_video.h"
#include "frontend/video/video.h"
#include "frontend/video/video_window.h"
#include "gpu/gpu.h"
#include "gpu/gpu_texture_correction.h"
#include "gpu/renderer.h"
#include "platform/env/env.h"
#include "platform/verbose/verbose.h"

#include <stdio.h>

// Carries the stored video settings over to the renderer in two steps: first the back end is
// requested, later scale, filter, corrections, aspect and screen colour are pushed down. Settings
// flow both ways, since the scale the renderer reports is written back to g_video_scale and the
// corrections may be replaced from the environment. g_ws_engaged is raised here when the aspect is
// not 4:3, and host_present_frame reads it to choose the picture's shape.
int g_ws_engaged = 0;

namespace {

const char *on_off(int v) { return v ? "on" : "off"; }

} // namespace

void host_video_select_backend(void) {
  // Setting 2 is rewritten to 1 in the global itself, so that later tests for 1, as in
  // host_frontend_create, take the OpenGL path too.
  if (g_video_renderer == 2) {
    printf("vantrelix: Vulkan renderer is not available in this build (PSX_ENABLE_VULKAN=OFF); "
           "using OpenGL instead.\n");
    g_video_renderer = 1;
  }
  gr_set_backend(g_video_renderer == 1 ? GR_OPENGL : GR_SOFTWARE);
  gr_set_cpu_authority(0);
  plat_verbose("vantrelix: renderer backend requested: %s\n", g_video_renderer == 1 ? "opengl" : "software");
}

void host_video_apply_options(void) {
  int scale = g_video_scale < 1 ? 1 : g_video_scale > 4 ? 4 : g_video_scale;
  gr_set_scale(scale);
  const int asked_scale = scale;
  // From here g_video_scale holds what the renderer reports, while asked_scale keeps the clamped
  // request for the supersampling hint below.
  g_video_scale = gr_scale();
  gr_set_texture_filter(g_video_texfilter);

  g_video_geometry_correction = psx_env_override("PSX_GEOMETRY_CORRECTION", g_video_geometry_correction);
  g_video_perspective_texturing =
      psx_env_override("PSX_PERSPECTIVE_TEXTURING", g_video_perspective_texturing);
  g_video_pgxp_cpu_mode = psx_env_override("PSX_PGXP_CPU_MODE", g_video_pgxp_cpu_mode);
  gte_geometry_correction_set(g_video_geometry_correction);
  gpu_texture_correction_set(g_video_perspective_texturing);
  pgxp_set_cpu_mode(g_video_pgxp_cpu_mode);
  pgxp_set_tolerance(g_video_pgxp_tolerance);
  if (g_video_geometry_correction || g_video_perspective_texturing)
    printf("vantrelix: geometry correction %s, perspective texturing %s%s\n",
           on_off(g_video_geometry_correction), on_off(g_video_perspective_texturing),
           g_video_geometry_correction && asked_scale < 2
               ? " (needs [video] supersampling >= 2 to be visible)"
               : "");

  int num = 0, den = 0;
  video_presentation_aspect(&num, &den);
  gr_set_display_aspect(num, den);
  // Cross-multiplying avoids a rounded division: 16:9 compares 48 with 36 and engages, 8:6
  // compares 24 with 24 and stays plain 4:3.
  if (num * 3 != den * 4) {
    g_ws_engaged = 1;
    printf("vantrelix: widescreen %d:%d (%s%s%s; engages at game entry)\n", num, den,
           g_ws_native_wide ? "native-wide, present 1:1" : "GTE X-squash + stretched present",
           g_ws_anchor_addr ? " + sprite tags" : "", g_ws_hud_sprt ? " + HUD squash" : "");
  }
  gpu_set_screen_kind(u32(g_video_screen));
  if (g_video_scale > 1 || g_video_texfilter)
    printf("vantrelix: supersampling %dx (antialiasing %s, texture filter %s)\n", g_video_scale,
           on_off(g_video_aa), g_video_texfilter ? "bilinear" : "nearest");
  if (g_video_screen != 0)
    printf("vantrelix: screen-colour model %s\n",
           g_video_screen == 1 ? "crt" : g_video_screen == 2 ? "composite" : "trinitron");
}
