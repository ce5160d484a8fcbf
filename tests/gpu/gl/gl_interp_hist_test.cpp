// The interpolation rate and capture bookkeeping, without a thread.
#include "gpu/gl/interp/gl_interp_hist.h"

#include <gtest/gtest.h>

namespace {

constexpr uint64_t kFreq = 1000000; // ticks per second

// A request of 0 or below 60 takes the display's rate, so 59 on a 144 Hz display gives 144. A
// negative request passes through as -1 and counts as active even at 30 Hz, while a followed 48 Hz
// does not.
TEST(GlInterpRate, TargetFollowsTheDisplayBelowSixtyRequested) {
  struct Case {
    double host, fps, target;
    int active;
  } cases[] = {
      {144.0, 0.0, 144.0, 1}, {48.0, 0.0, 48.0, 0},   {60.0, -1.0, -1.0, 1},
      {30.0, -1.0, -1.0, 1},  {144.0, 90.0, 90.0, 1}, {144.0, 59.0, 144.0, 1},
  };
  for (const Case &c : cases) {
    const double t = gl_interp_target_hz(c.host, c.fps);
    EXPECT_EQ(t, c.target) << c.host << " Hz, " << c.fps << " fps";
    EXPECT_EQ(gl_interp_rate_active(t), c.active) << c.host << " Hz, " << c.fps << " fps";
  }
}

struct Capture {
  int taken, slot, restore;
};

Capture capture(GlInterpHist &h, uint64_t now, int w = 640, int hh = 480, int path = 0) {
  Capture c{};
  c.taken = gl_interp_hist_capture(&h, w, hh, path, 0, now, kFreq, &c.slot, &c.restore);
  return c;
}

// The captures are 16700 ticks apart, 16.7 ms at kFreq, and run in order because declarators are
// initialised left to right. The third reuses the first one's slot, leaving the second as prev.
TEST(GlInterpHist, SecondCaptureHandsOverAndSlotsAlternate) {
  GlInterpHist h{};
  gl_interp_hist_forget(&h);
  const Capture a = capture(h, 1000), b = capture(h, 17700), c = capture(h, 34400);
  EXPECT_EQ(a.taken, 0) << "the caller presents the first picture";
  EXPECT_EQ(a.restore, 1);
  EXPECT_EQ(b.taken, 1);
  EXPECT_EQ(c.taken, 1);
  EXPECT_EQ(b.restore, 0);
  EXPECT_NE(a.slot, b.slot);
  EXPECT_EQ(c.slot, a.slot) << "the previous slot is overwritten";
  EXPECT_EQ(h.valid, 2);
  EXPECT_EQ(h.cur, c.slot);
  EXPECT_EQ(h.prev, b.slot);
}

// At kFreq the limits are 100000 ticks (a tenth of a second) and 1000000 / 240 = 4166 ticks, so a
// gap of 500000 is cut to the first and a gap of 1000 raised to the second.
TEST(GlInterpHist, BlendDurationIsTheCaptureIntervalClamped) {
  struct Case {
    uint64_t gap, duration;
  } cases[] = {{16700, 16700}, {500000, kFreq / 10}, {1000, kFreq / 240}};
  for (const Case &c : cases) {
    GlInterpHist h{};
    gl_interp_hist_forget(&h);
    capture(h, 5000);
    EXPECT_EQ(h.duration, 1u) << "nothing measured yet";
    capture(h, 5000 + c.gap);
    EXPECT_EQ(h.duration, c.duration) << c.gap;
    EXPECT_EQ(h.blend_start, 5000 + c.gap);
  }
}

TEST(GlInterpHist, ChangedSizeOrPathForgetsTheHistory) {
  GlInterpHist h{};
  gl_interp_hist_forget(&h);
  capture(h, 1000);
  capture(h, 2000);
  const Capture resized = capture(h, 3000, 1280, 960);
  EXPECT_EQ(resized.taken, 0);
  EXPECT_EQ(resized.restore, 1);
  EXPECT_EQ(h.valid, 1);
  const Capture other_path = capture(h, 4000, 1280, 960, 1);
  EXPECT_EQ(other_path.taken, 0);
  // Size and path match the previous capture here, so only the forget call can make the next one
  // count as first.
  gl_interp_hist_forget(&h);
  EXPECT_EQ(capture(h, 5000, 1280, 960, 1).taken, 0) << "forgetting starts over";
}

} // namespace
