// The split-screen viewport a netplay session would present.
#include "frontend/host_settings/host_settings.h"
#include "frontend/turn/turn.h"
#include "frontend/startup/startup_services.h"
#include "gpu/ws/gpu_ws_config.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Applies the netplay viewport aspect for a table of session, split and aspect choices, then
// checks the aspect globals, the adaptive flag, the printed text and the viewport width. A new
// aspect needs a session, a split and a chosen aspect together; if one is 0, the display stays at
// 4:3 and nothing is printed. The globals are process-wide, so they are preset for each case and
// put back at the end.
TEST(NetplayViewport, AspectAndCropFollowTheSessionAndTheSettings) {
  struct Case {
    const char *name;
    int session, split, aspect;
    int num, den, adaptive;
    const char *printed;
  };
  const Case cases[] = {
      {"no session", 0, 1, 1, 4, 3, 0, ""},
      {"no vertical split", 1, 0, 1, 4, 3, 0, ""},
      {"no aspect chosen", 1, 1, 0, 4, 3, 0, ""},
      {"16:9", 1, 1, 1, 16, 9, 0, "vantrelix: mod selected fixed display aspect 16:9\n"},
      {"21:9", 1, 1, 2, 21, 9, 0, "vantrelix: mod selected fixed display aspect 21:9\n"},
      {"adaptive", 1, 1, 3, 16, 9, 1,
       "vantrelix: mod selected fixed display aspect 16:9\n"
       "vantrelix: mod selected adaptive display aspect (initial 16:9, range 4:3 through 21:9)\n"},
  };
  gpu_ws_set_netplay_local_viewport(0, 0);
  // The width with no viewport set, which the cases that change nothing must still report.
  const int uncropped = gpu_ws_netplay_local_viewport_width();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    g_video_aspect_num = 4;
    g_video_aspect_den = 3;
    g_ws_adaptive_view = 0;
    g_netplay_local_viewport = c.split;
    g_netplay_local_viewport_aspect = c.aspect;
    testing::internal::CaptureStderr();
    apply_netplay_local_viewport_aspect(c.session);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.printed);
    EXPECT_EQ(g_video_aspect_num, c.num);
    EXPECT_EQ(g_video_aspect_den, c.den);
    EXPECT_EQ(g_ws_adaptive_view, c.adaptive);
    // Cross-multiplying compares the ratio with 21:9 without division, so a reduced 7:3 passes
    // too, since 7 * 9 equals 3 * 21.
    if (c.adaptive) { EXPECT_EQ(g_ws_adaptive_max_num * 9, g_ws_adaptive_max_den * 21); }
    if (!*c.printed) { EXPECT_EQ(gpu_ws_netplay_local_viewport_width(), uncropped); }
  }
  gpu_ws_set_netplay_local_viewport(0, 0);
  g_netplay_local_viewport = 0;
  g_netplay_local_viewport_aspect = 0;
  g_video_aspect_num = 4;
  g_video_aspect_den = 3;
  g_ws_adaptive_view = 0;
  g_ws_adaptive_max_num = 16;
  g_ws_adaptive_max_den = 9;
}

} // namespace
