// The frame-rate readout: once a second the game's rate and speed go to
// the window title and the OSD status line (and, with --verbose, a line).
#include <SDL.h>

#include <stdio.h>
#include <string.h>

#include "frontend/host_osd/host_osd.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/turn/host_turn_parts.h"
#include "frontend/video/host_video.h"
#include "frontend/video/video_window.h"
#include "platform/env/env.h"
#include "platform/verbose/verbose.h"

namespace {

constexpr double kConsoleHz = 59.94;

// -1 until the environment has been read, then 0 or 1.
s32 s_fps_telemetry_enabled = -1;
char s_fps_base_title[256];
u64 s_fps_last_time;
u64 s_fps_last_frame;

void read_switch(void) {
  if (s_fps_telemetry_enabled != -1) return;
  const char *v = psx_env_value("PSX_FPS_TELEMETRY");
  s_fps_telemetry_enabled = v && v[0] != '0';
}

// Returns 0 when there is no separate display rate to show, and show then leaves that part out. A
// configured rate of 0 falls back to the monitor's refresh rate, which may itself be 0 for
// unknown.
double display_rate(void) {
  if (!g_frame_interpolation || !g_table_presents) return 0.0;
  return g_frame_interpolation_fps > 0 ? (double)g_frame_interpolation_fps : g_host_refresh_hz;
}

void open_window(u64 now, u64 frame) {
  s_fps_last_time = now;
  s_fps_last_frame = frame;
  // Saved once, before show adds the readout to the title. Reading it again later would pick up
  // the readout as part of the name.
  if (sdl_window && !s_fps_base_title[0])
    snprintf(s_fps_base_title, sizeof s_fps_base_title, "%s", SDL_GetWindowTitle(sdl_window));
}

// A title longer than the buffer is cut, as intended.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-truncation"
void show(double game, double speed) {
  const double disp = display_rate();
  if (g_headless) return;
  if (sdl_window) {
    char title[256];
    if (disp > 0)
      snprintf(title, sizeof title, "%s  [Game %.0f fps %.2fx | Display %.0f fps]", s_fps_base_title,
               game, speed, disp);
    else
      snprintf(title, sizeof title, "%s  [Game %.0f fps %.2fx]", s_fps_base_title, game, speed);
    SDL_SetWindowTitle(sdl_window, title);
  }
  char status[96];
  if (disp > 0)
    snprintf(status, sizeof status, "Game %.0f FPS  %.2fx | Display %.0f FPS", game, speed, disp);
  else
    snprintf(status, sizeof status, "Game %.0f FPS  %.2fx", game, speed);
  host_osd_set_status(status);
}
#pragma GCC diagnostic pop

} // namespace

int host_turn_fps_enabled(void) {
  read_switch();
  return s_fps_telemetry_enabled == 1;
}

void host_turn_fps_tick(u64 frame) {
  const u64 now = SDL_GetPerformanceCounter(), f = SDL_GetPerformanceFrequency();
  // A start time of 0 means no measurement is open, so this tick only records where to begin.
  if (s_fps_last_time == 0) {
    open_window(now, frame);
    return;
  }
  // The window closes on the first turn at or past one second, so the rate is divided by the real
  // elapsed time. With 120 frames in 1.001 s the game rate is 119.88 and the speed 2.00x.
  if (f == 0 || now - s_fps_last_time < f) return;
  const double elapsed = (double)(now - s_fps_last_time) / (double)f;
  const double game = (double)(frame - s_fps_last_frame) / elapsed;
  const double speed = game / kConsoleHz;
  show(game, speed);
  plat_verbose("[FPS] game: %.1f fps (%.2fx) | frames: %llu\n", game, speed, (unsigned long long)frame);
  s_fps_last_time = now;
  s_fps_last_frame = frame;
}

// Needed when the frame count jumps: a count lower than the stored one would wrap the unsigned
// difference in the tick. The saved title is kept.
void host_turn_fps_restart(void) { s_fps_last_time = s_fps_last_frame = 0; }

void host_turn_fps_toggle(void) {
  // The switch must be read before it is flipped, because negating the unread -1 would give 0
  // whatever the environment says.
  read_switch();
  s_fps_telemetry_enabled = !s_fps_telemetry_enabled;
  s_fps_last_time = s_fps_last_frame = 0;
  if (!s_fps_telemetry_enabled) {
    if (sdl_window && s_fps_base_title[0]) SDL_SetWindowTitle(sdl_window, s_fps_base_title);
    host_osd_set_status(nullptr);
    host_osd_push("FPS readout off", 1500);
  } else {
    host_osd_push("FPS readout on", 1500);
  }
  // Cleared only after the title has been restored above, so the next measurement saves the
  // window's current title.
  s_fps_base_title[0] = '\0';
}
