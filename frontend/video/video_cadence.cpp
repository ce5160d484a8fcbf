// The present cadence: vertical sync paces only on a ~60 Hz panel with
// nothing else in the way, and a self-check falls back to the wall-clock
// pacer when the driver's swap does not really block.
#include "core/diag/diag.h"
#include "core/netplay/netplay.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/video/host_video.h"
#include "frontend/video/video_cadence.h"
#include "frontend/video/video_window.h"
#include "gpu/renderer.h"
#include "platform/verbose/verbose.h"

#include <SDL.h>
#include <stdio.h>

// Decides whether the driver's vsync or the wall-clock pacer sets the frame rate, and hands the
// matching swap interval to the presenter. present_vsync_owns_cadence is the central test: both
// the pacer's answer and the interval derive from it, so the two do not pace together. The
// self-check withdraws vsync by raising a flag that feeds this test. A change to such a flag
// reaches the renderer through apply_present_cadence.
double g_frame_period_ms = 1000.0 / 59.94;
double g_host_refresh_hz = 0;
int g_netplay_vsync_forced_off = 0;
int g_vsync_confirmed_ineffective = 0;
int g_present_vsync_disabled = 0;
u32 g_present_slow_count = 0;

namespace {

constexpr int kSelfCheckFrames = 45;

// Everything but the panel rate.
bool vsync_wanted_and_free(void) {
  return !g_vsync_confirmed_ineffective && g_video_vsync != 0 && !g_present_vsync_disabled &&
         g_frame_period_ms > 0 && !g_frame_interpolation && !g_netplay_vsync_forced_off &&
         !psx_netplay_active();
}

} // namespace

// The band is 60 Hz plus or minus 2 percent: 59.94 passes, while 75 and the starting value 0 for
// an unknown panel do not.
int present_rate_is_console_like(double hz) { return hz >= 58.8 && hz <= 61.2; }

int present_vsync_owns_cadence(void) {
  return vsync_wanted_and_free() && present_rate_is_console_like(g_host_refresh_hz);
}

// A period of zero or less means uncapped, so the pacer stays off as well; vsync_wanted_and_free
// refuses that case too.
int present_should_wall_pace(void) {
  return g_frame_period_ms > 0 && !present_vsync_owns_cadence();
}

int present_effective_swap_interval(void) {
  return present_vsync_owns_cadence() ? g_video_vsync : 0;
}

void apply_present_cadence(void) {
  const int interval = present_effective_swap_interval();
  if (g_table_presents) gr_set_swap_interval(interval);
  if (sdl_renderer) SDL_RenderSetVSync(sdl_renderer, interval != 0);
  latency_ring_set_present_mode(interval);
}

void log_present_cadence(void) {
  if (present_vsync_owns_cadence()) {
    plat_verbose("vantrelix: present cadence: driver vsync (%.1f Hz panel, wall-clock pacer skipped)\n",
           g_host_refresh_hz);
  } else if (g_frame_period_ms <= 0) {
    plat_verbose("vantrelix: present cadence: uncapped (no pacer, no vsync)\n");
  } else if (!g_video_vsync || g_frame_interpolation || g_netplay_vsync_forced_off) {
    plat_verbose("vantrelix: present cadence: wall-clock pacer (%.4f ms/frame)\n", g_frame_period_ms);
  } else if (g_host_refresh_hz > 0) {
    plat_verbose("vantrelix: present cadence: wall-clock pacer (%.4f ms/frame); driver vsync off on "
           "%.0f Hz panel\n",
           g_frame_period_ms, g_host_refresh_hz);
  } else {
    plat_verbose("vantrelix: present cadence: wall-clock pacer (%.4f ms/frame); driver vsync off (host "
           "refresh unknown)\n",
           g_frame_period_ms);
  }
}

void present_cadence_selfcheck(void) {
  if (g_vsync_confirmed_ineffective || g_frame_period_ms <= 0) return;
  const double avg = latency_ring_recent_swap_block_us(kSelfCheckFrames);
  if (avg < 0) return;
  // A blocking swap is expected to take at least a quarter of the frame: at 59.94 Hz, 16.683 ms
  // gives a limit of about 4171 us.
  const double expected = g_frame_period_ms * 1000.0 * 0.25;
  if (avg >= expected) return;
  printf("vantrelix: present-cadence self-check: swap_block avg %.1f us over %d frames, expected "
         ">= %.1f us near a %.4f ms panel period -- driver vsync is not actually blocking; "
         "falling back to the wall-clock pacer.\n",
         avg, kSelfCheckFrames, expected, g_frame_period_ms);
  // Raised before the call below, which reads it through present_vsync_owns_cadence; it also makes
  // later self-checks return at once.
  g_vsync_confirmed_ineffective = 1;
  apply_present_cadence();
}
