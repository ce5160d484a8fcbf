// Leaving a netplay session: back to the lobby when the session started
// there, else the whole program. Nothing in this build starts one.
#include "frontend/boot/host_boot.h"

#include "core/netplay/netplay.h"
#include "devices/sio/memcard.h"
#include "frontend/audio/host_audio.h"
#include "frontend/input/input.h"
#include "frontend/turn/turn.h"
#include "frontend/video/host_video.h"
#include "frontend/video/video_cadence.h"
#include "gpu/renderer.h"

#include <cstdio>
#include <cstdlib>

int g_netplay_from_lobby = 0;
int g_netplay_return_to_lobby = 0;

static void release_netplay_vsync(void) {
  // The flag is lowered first, so the cadence is applied with vsync no longer marked as forced
  // off.
  g_netplay_vsync_forced_off = 0;
  apply_present_cadence();
}

extern "C" void teardown_game_session_keep_lobby(void) {
  release_netplay_vsync();
  psx_netplay_shutdown();
  psx_rewind_shutdown();
  memcard_flush_all();
  sdl_audio_shutdown();
  close_controller();
  host_frontend_destroy();
  gr_set_cpu_authority(0);
  psx_lobby_set_ready(0);
  psx_lobby_clear_launch_pending();
  // The request is used up here, so the next session's end is not mistaken for a return to the
  // lobby. g_netplay_from_lobby keeps its value.
  g_netplay_return_to_lobby = 0;
}

extern "C" void netplay_soft_exit(const char *reason) {
  psx_crash_trace_set_exit_origin(reason);
  release_netplay_vsync();
  psx_netplay_shutdown();
  // For a lobby session this only raises the request and returns to the caller; end_of_play does
  // the teardown once the scheduler has returned. Otherwise std::exit ends the process, running
  // the registered exit handlers.
  if (g_netplay_from_lobby) {
    g_netplay_return_to_lobby = 1;
    std::printf("vantrelix: netplay ended (%s) \xE2\x80\x94 returning to lobby\n", reason ? reason : "");
    std::fflush(stdout);
    return;
  }
  std::exit(shutdown_runtime());
}
