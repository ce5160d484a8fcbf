// Who paces the frame: the driver's vertical sync on a ~60 Hz panel, the
// wall-clock pacer everywhere else; window sizing for the display aspect.
#include <gtest/gtest.h>

#include <string>

#include "core/diag/diag.h"
#include "core/diag/diag_rings.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/video/host_video.h"
#include "frontend/video/video.h"
#include "frontend/video/video_cadence.h"
#include "frontend/video/video_window.h"
#include "platform/verbose/verbose.h"

namespace {

// Sets the refresh rate, vsync, interpolation and frame period globals, then asks the presentation
// code whether the driver or the wall clock paces. The log line and the self-check rest on the
// same decision, and the self-check can take pacing away from the driver for good. That state is
// process-wide, so the fixture restores it around each test. The window sizing tests at the end
// need no fixture, as they pass all their inputs as arguments.
constexpr double kConsolePeriod = 1000.0 / 59.94;

class Cadence : public ::testing::Test {
 protected:
  void SetUp() override { restore(); }
  void TearDown() override { restore(); }
  // Static and separate from SetUp because the decision table also calls it between rows: adopting
  // a rate can change the frame period, and the next row must not inherit that.
  static void restore() {
    g_video_vsync = 1;
    g_frame_period_ms = kConsolePeriod;
    g_host_refresh_hz = 0;
    g_frame_interpolation = 0;
    g_vsync_confirmed_ineffective = 0;
    g_present_vsync_disabled = 0;
  }
};

TEST_F(Cadence, DecisionTable) {
  struct Case {
    const char *what;
    int sdl_rate; // what SDL2 reports, whole hertz; 0 unknown
    int vsync, interpolation;
    int driver_paces;
    double period_ms;
  };
  // Rates are whole hertz, so 59 has to count as a 59.94 Hz panel and keeps the console's period.
  // 60 changes the period to 1000 / 60 = 16.6667 ms, while 75 and unknown leave it alone and go to
  // the wall clock.
  const Case cases[] = {
      {"60 Hz, vsync on", 60, 1, 0, 1, 1000.0 / 60.0},
      {"59.94 Hz panel read as 59", 59, 1, 0, 1, kConsolePeriod},
      {"75 Hz", 75, 1, 0, 0, kConsolePeriod},
      {"unknown rate", 0, 1, 0, 0, kConsolePeriod},
      {"vsync off", 60, 0, 0, 0, 1000.0 / 60.0},
      {"frame interpolation", 60, 1, 1, 0, 1000.0 / 60.0},
  };
  for (const Case &c : cases) {
    restore();
    testing::internal::CaptureStdout();
    video_adopt_refresh_rate(c.sdl_rate);
    testing::internal::GetCapturedStdout();
    // Changed only after the rate was adopted, so the rows with vsync off or interpolation on
    // still expect the 60 Hz period although the wall clock paces them.
    g_video_vsync = c.vsync;
    g_frame_interpolation = c.interpolation;
    EXPECT_EQ(present_vsync_owns_cadence(), c.driver_paces) << c.what;
    // With a period set, exactly one side paces: both would wait twice per frame, neither would
    // run unthrottled.
    EXPECT_EQ(present_should_wall_pace(), !c.driver_paces) << c.what;
    // The swap interval is 1 only where the driver paces, so a swap does not block on top of the
    // wall-clock wait.
    EXPECT_EQ(present_effective_swap_interval(), c.driver_paces) << c.what;
    EXPECT_NEAR(g_frame_period_ms, c.period_ms, 1e-9) << c.what;
  }
}

TEST_F(Cadence, UncappedNeverPaces) {
  g_host_refresh_hz = 60;
  // Period 0 means uncapped, the one state here in which neither side paces, even at 60 Hz with
  // vsync on.
  g_frame_period_ms = 0;
  EXPECT_EQ(present_vsync_owns_cadence(), 0);
  EXPECT_EQ(present_should_wall_pace(), 0);
}

// A developer line: with --verbose only.
TEST_F(Cadence, LogLineNamesThePacer) {
  struct Case {
    double hz;
    int vsync;
    double period;
    const char *line;
  };
  // 1000 / 59.94 prints as 16.6834. The panel is blamed only when its rate is the reason: the 60
  // Hz row with vsync off names no cause, and period 0 wins over a panel that could pace.
  const Case cases[] = {
      {60, 1, 1000.0 / 60.0,
       "vantrelix: present cadence: driver vsync (60.0 Hz panel, wall-clock pacer skipped)\n"},
      {0, 1, kConsolePeriod,
       "vantrelix: present cadence: wall-clock pacer (16.6834 ms/frame); driver vsync off (host "
       "refresh unknown)\n"},
      {75, 1, kConsolePeriod,
       "vantrelix: present cadence: wall-clock pacer (16.6834 ms/frame); driver vsync off on 75 "
       "Hz panel\n"},
      {60, 0, kConsolePeriod, "vantrelix: present cadence: wall-clock pacer (16.6834 ms/frame)\n"},
      {60, 1, 0, "vantrelix: present cadence: uncapped (no pacer, no vsync)\n"},
  };
  for (const Case &c : cases) {
    g_host_refresh_hz = c.hz;
    g_video_vsync = c.vsync;
    g_frame_period_ms = c.period;
    for (int verbose : {0, 1}) {
      plat_verbose_set(verbose);
      testing::internal::CaptureStdout();
      log_present_cadence();
      EXPECT_EQ(testing::internal::GetCapturedStdout(), verbose ? c.line : "");
    }
    // The fixture does not restore the verbose switch, so it is turned off here.
    plat_verbose_set(0);
  }
}

TEST_F(Cadence, SelfCheckFallsBackWhenTheSwapDoesNotBlock) {
  g_host_refresh_hz = 60;
  g_frame_period_ms = 1000.0 / 60.0;
  // Without this check, the 0 expected after the self-check would prove nothing.
  ASSERT_EQ(present_vsync_owns_cadence(), 1);
  // The marks follow each other at once, so each frame shows next to no time in the swap, where a
  // blocking one at 60 Hz could take up to 16.7 ms.
  for (int i = 0; i < 8; ++i) { // swaps that return at once
    latency_ring_frame_begin();
    latency_ring_mark(2);
    latency_ring_mark(3);
  }
  testing::internal::CaptureStdout();
  present_cadence_selfcheck();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("driver vsync is not actually blocking"), std::string::npos) << out;
  // The test changed no setting since the first check, so the self-check alone moved pacing to the
  // wall clock.
  EXPECT_EQ(present_vsync_owns_cadence(), 0);
  EXPECT_EQ(present_should_wall_pace(), 1);
  testing::internal::CaptureStdout();
  present_cadence_selfcheck(); // once only
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(ClampWindowAspect, Table) {
  struct Case {
    int w, num, den, usable_w, usable_h;
    int want_w, want_h;
  };
  // A usable size of 0 sets no limit. In the third row 4000 would need 3000 lines, so the width
  // becomes 1040 * 4 / 3 = 1386, and the height is then taken from that cut width: 1386 * 3 / 4 =
  // 1039, not 1040.
  const Case cases[] = {
      {320, 4, 3, 0, 0, 640, 480},            // at least 640 wide
      {641, 4, 3, 0, 0, 641, 480},            // 641 and more are kept
      {4000, 4, 3, 1920, 1040, 1386, 1039},   // shrunk to the usable height
      {1280, 16, 9, 1920, 1040, 1280, 720},
      {4000, 16, 9, 1024, 4000, 1024, 576},   // shrunk to the usable width
  };
  for (const Case &c : cases) {
    int w = c.w, h = 0;
    ASSERT_EQ(clamp_window_aspect_to(&w, &h, c.num, c.den, c.usable_w, c.usable_h), 1);
    EXPECT_EQ(w, c.want_w) << c.w << " " << c.num << ":" << c.den;
    EXPECT_EQ(h, c.want_h) << c.w << " " << c.num << ":" << c.den;
  }
}

TEST(ClampWindowAspect, ZeroOrNegativeAspectIsRefused) {
  const int bad[][2] = {{0, 3}, {4, 0}, {-4, 3}};
  for (const auto &a : bad) {
    int w = 800, h = 7;
    // On refusal both values must stay as they were; the odd height 7 would show a write.
    EXPECT_EQ(clamp_window_aspect_to(&w, &h, a[0], a[1], 1920, 1080), 0);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 7);
  }
}

} // namespace
