// The split-screen viewport a netplay session presents: each player sees the
// local half at a wide aspect.
#include "frontend/startup/startup_services.h"

#include "core/netplay/netplay.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/turn/turn.h"
#include "gpu/ws/gpu_ws_config.h"

#include <cstdio>

static void select_fixed(unsigned num, unsigned den) {
  g_video_aspect_num = (int)num;
  g_video_aspect_den = (int)den;
  g_ws_adaptive_view = 0;
  std::fprintf(stderr, "vantrelix: mod selected fixed display aspect %u:%u\n", num, den);
}

void apply_netplay_local_viewport_aspect(int netplay_session) {
  const int aspect = g_netplay_local_viewport_aspect;
  if (!netplay_session || g_netplay_local_viewport != 1 || aspect < 1 || aspect > 3) {
    gpu_ws_set_netplay_local_viewport(0, 0);
    return;
  }
  gpu_ws_set_netplay_local_viewport(1, psx_netplay_local_slot());
  if (aspect == 2) {
    select_fixed(21, 9);
    return;
  }
  select_fixed(16, 9);
  if (aspect == 3) {
    g_ws_adaptive_view = 1;
    g_ws_adaptive_max_num = 21;
    g_ws_adaptive_max_den = 9;
    std::fprintf(stderr, "vantrelix: mod selected adaptive display aspect (initial %d:%d, range 4:3 through %u:%u)\n",
                 g_video_aspect_num, g_video_aspect_den, 21u, 9u);
  }
}
