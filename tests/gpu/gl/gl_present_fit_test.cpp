// Where pictures go in the window.
#include "gpu/gl/present/present.h"
#include "gpu/gl/present/gl_present_fit.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// Copies the members into a tuple so that one EXPECT_EQ compares whole viewports, temporaries
// included.
auto tie(const GlViewport &v) { return std::make_tuple(v.x, v.y, v.w, v.h); }

// The side that limits the picture is kept and the other derived. For 1000 x 601 at 4:3 the width
// is 601 * 4 / 3 = 801, and the left margin (1000 - 801) / 2 = 99.
TEST(GlPresentFit, LetterboxCentresTheLargestAreaOfTheAspect) {
  struct Case {
    int win_w, win_h, num, den;
    GlViewport want;
  } cases[] = {
      {1280, 720, 4, 3, {160, 0, 960, 720}},
      {1280, 720, 16, 9, {0, 0, 1280, 720}},
      {800, 1000, 4, 3, {0, 200, 800, 600}},
      {1000, 1000, 0, 0, {0, 125, 1000, 750}}, // no aspect: 4:3
      {1000, 601, 4, 3, {99, 0, 801, 601}},    // truncating, centred by halves
  };
  for (const Case &c : cases)
    EXPECT_EQ(tie(gl_fit_letterbox(c.win_w, c.win_h, c.num, c.den)), tie(c.want))
        << c.win_w << "x" << c.win_h << " at " << c.num << ":" << c.den;
}

// 176 lines take 720 * 176 / 240 = 528 rows, centred with (720 - 528) / 2 = 96 above. The right
// texture edge stops half a texel short of 1.
TEST(GlPresentFit, ShortCpuPictureKeepsItsHeightAgainst240Lines) {
  const GlViewport fitted{160, 0, 960, 720};
  float right = 0.0f;
  EXPECT_EQ(tie(gl_fit_cpu_picture(fitted, 320, 176, 0, &right)),
            tie(GlViewport{160, 96, 960, 528}));
  EXPECT_FLOAT_EQ(right, 1.0f - 0.5f / 320.0f);
  EXPECT_EQ(tie(gl_fit_cpu_picture(fitted, 320, 240, 0, &right)), tie(fitted));
  EXPECT_EQ(tie(gl_fit_cpu_picture(fitted, 320, 192, 0, &right)), tie(fitted)) << "192 lines fill";
}

// Showing 320 of 640 columns halves the width to 480, but x stays at 160: the picture is not
// centred again.
TEST(GlPresentFit, VisibleWidthShowsOnlyTheLeftColumns) {
  float right = 0.0f;
  const GlViewport v = gl_fit_cpu_picture(GlViewport{160, 0, 960, 720}, 640, 480, 320, &right);
  EXPECT_EQ(tie(v), tie(GlViewport{160, 0, 480, 720}));
  EXPECT_FLOAT_EQ(right, 0.5f - 0.5f / 640.0f);
}

// A square picture in 800 x 600 becomes 600 x 600 with 100 columns left free on each side.
TEST(GlPresentFit, HeldPictureKeepsItsOwnAspect) {
  EXPECT_EQ(tie(gl_fit_own_aspect(800, 600, 400, 300)), tie(GlViewport{0, 0, 800, 600}));
  EXPECT_EQ(tie(gl_fit_own_aspect(800, 600, 300, 300)), tie(GlViewport{100, 0, 600, 600}));
  EXPECT_EQ(tie(gl_fit_own_aspect(800, 600, 800, 300)), tie(GlViewport{0, 150, 800, 300}));
}

} // namespace
