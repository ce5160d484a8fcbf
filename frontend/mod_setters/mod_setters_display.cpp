// The setters that change presentation at once: aspect, guest vertical-blank
// pacing, frame interpolation and the movie skip.
#include "frontend/mod_setters/mod_setters_parts.h"

#include <cstdio>

#include "frontend/host_settings/host_settings.h"
#include "frontend/turn/turn.h"
#include "frontend/video/host_video.h"

namespace {

// Between 4:3 and 32:9, with both terms below 100.
bool display_aspect_ok(u32 num, u32 den) {
  if (num < 1 || num > 99 || den < 1 || den > 99) return false;
  // Cross-multiplied to compare exactly in integers, with both limits allowed. 16:9 passes with 48
  // >= 36 and 144 <= 288; 5:4 fails because 15 < 16.
  return 3 * num >= 4 * den && 9 * num <= 32 * den;
}

// 0 is let through as a special value: uncapped for guest pacing, the display's own refresh for
// interpolation.
bool frame_rate_ok(u32 fps) { return fps == 0 || (fps >= 60 && fps <= 1000); }

// Like the other setters here, it checks first and returns 0 with nothing changed, or applies the
// choice and returns 1. It also turns the adaptive view off, so the later of the two aspect
// setters wins.
int set_fixed_display_aspect(u32 num, u32 den) {
  if (!display_aspect_ok(num, den)) {
    std::fprintf(stderr, "vantrelix: mod rejected invalid display aspect %u:%u\n", num, den);
    return 0;
  }
  g_video_aspect_num = (int)num;
  g_video_aspect_den = (int)den;
  g_ws_adaptive_view = 0;
  std::printf("vantrelix: mod selected fixed display aspect %u:%u\n", num, den);
  return 1;
}

int set_adaptive_display_aspect(u32 max_num, u32 max_den) {
  if (!display_aspect_ok(max_num, max_den)) {
    std::fprintf(stderr, "vantrelix: mod rejected invalid adaptive display aspect %u:%u\n", max_num, max_den);
    return 0;
  }
  // Only the upper limit is stored; the current aspect stays as the starting one.
  g_ws_adaptive_view = 1;
  g_ws_adaptive_max_num = (int)max_num;
  g_ws_adaptive_max_den = (int)max_den;
  std::printf("vantrelix: mod selected adaptive display aspect (initial %d:%d, range 4:3 through %u:%u)\n",
              g_video_aspect_num, g_video_aspect_den, max_num, max_den);
  return 1;
}

int set_native_vblank_rate(u32 fps) {
  if (!frame_rate_ok(fps)) {
    std::fprintf(stderr, "vantrelix: mod rejected invalid native VBlank rate %u FPS\n", fps);
    return 0;
  }
  if (fps == 0) {
    g_frame_period_ms = 0;
    // Waiting for the display would cap the rate again, so vsync goes off along with the period.
    g_video_vsync = 0;
    std::printf("vantrelix: mod selected uncapped native guest VBlank pacing\n");
    return 1;
  }
  // Floating-point division keeps the fraction: 60 FPS gives 16.6667 ms, where whole milliseconds
  // would run at 62.5 FPS.
  g_frame_period_ms = 1000.0 / fps;
  // A 60 Hz display keeps up with 60 FPS; faster pacing must not wait for it.
  if (fps != 60) g_video_vsync = 0;
  std::printf("vantrelix: mod selected native guest VBlank pacing at %u FPS (%.4f ms/frame)\n", fps,
              g_frame_period_ms);
  return 1;
}

// Leaves g_frame_period_ms alone, which is why guest timing does not change; only the renderer,
// vsync and interpolation settings do.
int set_frame_interpolation(u32 fps) {
  if (!frame_rate_ok(fps)) {
    std::fprintf(stderr, "vantrelix: mod rejected invalid interpolated frame rate %u FPS\n", fps);
    return 0;
  }
  g_video_renderer = 1; // only the OpenGL presenter interpolates
  g_video_vsync = 0;
  g_frame_interpolation = 1;
  g_frame_interpolation_fps = (int)fps;
  if (fps == 0)
    std::printf("vantrelix: mod selected display-refresh presentation-only interpolation; guest timing "
                "remains stock\n");
  else
    std::printf("vantrelix: mod selected presentation-only interpolation at %u FPS; guest timing remains "
                "stock\n",
                fps);
  return 1;
}

// Reported only: the presenter always crossfades linearly.
int set_frame_interpolation_blend(u32 blend) {
  if (blend > 1) {
    std::fprintf(stderr, "vantrelix: mod rejected invalid frame-interpolation blend %u\n", blend);
    return 0;
  }
  std::printf("vantrelix: frame-interpolation blend = %s\n", blend ? "motion-adaptive clarity" : "linear crossfade");
  return 1;
}

// A caller's -1 arrives as 4294967295 and is refused by the upper limit alone; the cast in the
// message prints it as -1 again.
int set_auto_skip_fmv(u32 on) {
  if (on > 1) {
    std::fprintf(stderr, "vantrelix: mod rejected invalid auto-skip-FMV value %d\n", (int)on);
    return 0;
  }
  g_auto_skip_fmv = (int)on;
  std::printf("vantrelix: mod %s automatic FMV skipping\n", on ? "enabled" : "disabled");
  return 1;
}

} // namespace

// Joins the setters above, which act at once, with the recording ones that start-up applies later.
// The extern declaration in the header gives this const table external linkage.
const ModSetterHooks mod_setters_table = {
    .fixed_display_aspect = set_fixed_display_aspect,
    .adaptive_display_aspect = set_adaptive_display_aspect,
    .native_vblank_rate = set_native_vblank_rate,
    .frame_interpolation = set_frame_interpolation,
    .frame_interpolation_blend = set_frame_interpolation_blend,
    .auto_skip_fmv = set_auto_skip_fmv,
    .load_acceleration = mod_set_load_acceleration,
    .disc_speed = mod_set_disc_speed,
    .controller_mode_override = mod_set_controller_mode_override,
};

// The table has static storage, so the pointer handed over stays valid for the whole run.
void mod_setters_install(void) { mod_setter_hooks_install(&mod_setters_table); }
