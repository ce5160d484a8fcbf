// The projection the front end pushes for the presentation aspect.
#include "frontend/host_settings/host_settings.h"
#include "frontend/turn/turn.h"
#include "frontend/video/video_window.h"
#include "gpu/ws/gpu_ws_config.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Sets the front end's aspect and native-wide globals, has the projection refreshed, and compares
// what was pushed with the mode the GPU side reports. These globals outlive a test, so the fixture
// goes back to 4:3 and sets the pushed mode to -1, which matches no real mode and makes the last
// refresh push again. The final test stands apart and covers plain switches and the movie settings
// read back through one debug call.
struct Projection : ::testing::Test {
  void TearDown() override {
    g_video_aspect_num = 4;
    g_video_aspect_den = 3;
    g_ws_native_wide = 0;
    g_ws_engaged = 0;
    g_ws_projection_mode = -1;
    refresh_widescreen_projection();
  }
};

TEST_F(Projection, ModeFollowsTheAspectAndTheNativeWideSwitch) {
  struct Case {
    int num, den, native_wide, mode;
  };
  // 8:6 equals 4:3, so it stays mode 0 even with the native-wide switch on, yet the numerator is
  // expected back as 8, not reduced to 4.
  const Case cases[] = {{4, 3, 0, 0}, {8, 6, 1, 0}, {16, 9, 0, 1}, {16, 9, 1, 2}, {21, 9, 1, 2}, {21, 9, 0, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.num << ":" << c.den << " native " << c.native_wide);
    g_video_aspect_num = c.num;
    g_video_aspect_den = c.den;
    // The setter itself has to push the projection, also when the switch keeps its value, as
    // between the 16:9 and 21:9 rows with native wide on.
    psx_ws_set_native_wide(c.native_wide);
    EXPECT_EQ(psx_ws_get_native_wide(), c.native_wide);
    EXPECT_EQ(g_ws_projection_mode, c.mode);
    EXPECT_EQ(g_ws_projection_num, c.num);
    EXPECT_EQ(gpu_ws_mode(), c.mode);
  }
}

TEST_F(Projection, NothingIsPushedWhileEngagedOrUnchanged) {
  g_video_aspect_num = 16;
  g_video_aspect_den = 9;
  g_ws_native_wide = 0;
  g_ws_engaged = 1;
  g_ws_projection_mode = -1;
  refresh_widescreen_projection();
  EXPECT_EQ(g_ws_projection_mode, -1) << "waits for the game's entry";
  g_ws_engaged = 0;
  refresh_widescreen_projection();
  EXPECT_EQ(g_ws_projection_mode, 1);
  // An unchanged projection is not pushed again: a mode changed behind the
  // front end's back stays.
  gpu_ws_configure(4, 3, 0, 0, 0);
  refresh_widescreen_projection();
  // A push would have brought back mode 1, the one for 16:9 with native wide off.
  EXPECT_EQ(gpu_ws_mode(), 0);
}

TEST(FrontEndSwitches, SmoothSixtyAndMovieSettings) {
  EXPECT_EQ(psx_smooth_60fps_set(5), 1);
  EXPECT_EQ(g_smooth_60fps, 1);
  EXPECT_EQ(psx_smooth_60fps_set(0), 0);
  g_auto_skip_fmv = 1;
  g_fmv_skip_total_table = 0x1234;
  g_fmv_skip_movie_id = 0x5678;
  g_fmv_skip_no_xa_hold = 3;
  const char *saved = g_active_config_path;
  g_active_config_path = nullptr;
  int a = 0, t = 0, m = 0, h = 0;
  const char *path = nullptr;
  debug_get_fmv_config(&a, &t, &m, &h, &path);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(t, 0x1234);
  EXPECT_EQ(m, 0x5678);
  EXPECT_EQ(h, 3);
  // A null config path comes back as printable text, not as a null pointer.
  EXPECT_STREQ(path, "(null)");
  g_active_config_path = "game.toml";
  // Null is accepted for each value the caller does not want.
  debug_get_fmv_config(nullptr, nullptr, nullptr, nullptr, &path);
  EXPECT_STREQ(path, "game.toml");
  g_active_config_path = saved;
  g_auto_skip_fmv = 0;
}

} // namespace
