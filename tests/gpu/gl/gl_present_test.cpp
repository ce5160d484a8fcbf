// Presenting frames: unchanged frames skip the swap, invalidation forces
// presents, the held picture needs something held.
#include "tests/gpu/gl/gl_fixture.h"

#include "gpu/gl/present/present.h"
#include "tests/support/test_env.h"

#include <cstdint>
#include <cstdlib>

namespace {

struct Probe {
  uint64_t skipped = 0, swaps = 0, marks = 0;
  int forced = 0;
};

Probe take() {
  Probe p;
  gl_renderer_present_probe_take(&p.skipped, &p.swaps, &p.marks, &p.forced);
  return p;
}

class GlPresent : public GlTest {
protected:
  void SetUp() override {
    GlTest::SetUp();
    if (IsSkipped()) return;
    gl_renderer_invalidate_present();
    for (int i = 0; i < 8; ++i) gl_renderer_present_blank(); // use up the forced presents
    gl_renderer_present_probe_reset();
  }
  // Nothing may be left for the card to hand back into this test's VRAM.
  void TearDown() override {
    if (!IsSkipped()) read_back();
    GlTest::TearDown();
  }
};

TEST_F(GlPresent, UnchangedRectangleSwapsOnce) {
  gl_renderer_present_vram(0, 0, 320, 240, 0, 0);
  gl_renderer_present_vram(0, 0, 320, 240, 0, 0);
  Probe p = take();
  EXPECT_EQ(p.swaps, 1u);
  EXPECT_EQ(p.skipped, 1u);
  // Only tiles inside the rectangle count.
  gr_draw_flat_rect(400, 300, 4, 4, 0x7FFF);
  gl_renderer_present_vram(0, 0, 320, 240, 0, 0);
  EXPECT_EQ(take().skipped, 1u);
  gr_draw_flat_rect(100, 100, 4, 4, 0x7FFF);
  EXPECT_EQ(gl_renderer_present_rect_dirty(0, 0, 320, 240), 1);
  gl_renderer_present_vram(0, 0, 320, 240, 0, 0);
  p = take();
  EXPECT_EQ(p.swaps, 1u);
  EXPECT_EQ(gl_renderer_present_rect_dirty(0, 0, 320, 240), 0) << "presenting clears the tiles";
  gl_renderer_present_vram(0, 0, 320, 256, 0, 0);
  EXPECT_EQ(take().swaps, 1u) << "a different rectangle draws";
}

TEST_F(GlPresent, RecordCarriesSourceAndLetterboxedDestination) {
  gl_renderer_set_display_aspect(4, 3);
  gl_renderer_present_vram(16, 8, 320, 240, 0, 0); // the 64 x 64 test window
  GlPresEvent e{};
  ASSERT_EQ(gl_renderer_pres_get(gl_renderer_pres_total() - 1, &e), 1);
  EXPECT_EQ(e.kind, GL_PRES_VRAM);
  EXPECT_EQ(std::vector<int>(e.src, e.src + 4), (std::vector<int>{16, 8, 320, 240}));
  EXPECT_EQ(std::vector<int>(e.dst, e.dst + 4), (std::vector<int>{0, 8, 64, 48}));
  EXPECT_EQ(e.rt_probed, 0) << "no probe without PSX_GL_PRESENT_PROBE";
  EXPECT_EQ(gl_renderer_pres_get(gl_renderer_pres_total(), &e), 0);
}

// 1 when the last record carries the red centre of both pictures, 0 when
// its probe fields are empty, -1 otherwise.
int probed_red_record() {
  gr_draw_flat_rect(0, 0, 320, 240, 0x001F);
  gl_renderer_present_vram(0, 0, 320, 240, 0, 0);
  GlPresEvent e{};
  if (!gl_renderer_pres_get(gl_renderer_pres_total() - 1, &e)) return -1;
  if (e.rt_probed == 1 && e.rt_r == 248 && e.win_r == 248 && e.win_g == 0) return 1;
  if (e.rt_probed == 0 && e.rt_r == 0 && e.win_r == 0 && e.gl_error == 0) return 0;
  return -1;
}

// Unset, the probe fields stay empty (RecordCarriesSource...); the switch
// is read once, so it is switched on in a fresh process.
TEST_F(GlPresent, ProbeSwitchAddsTheCentreColours) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  psx_test::ScopedEnv env("PSX_GL_PRESENT_PROBE", "1");
  EXPECT_EXIT(std::exit(probed_red_record() == 1 ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST_F(GlPresent, InvalidationForcesTheNextEightPresents) {
  gl_renderer_present_vram(0, 0, 320, 240, 0, 0);
  gl_renderer_invalidate_present();
  EXPECT_EQ(take().forced, 8);
  for (int i = 0; i < 9; ++i) gl_renderer_present_vram(0, 0, 320, 240, 0, 0);
  const Probe p = take();
  EXPECT_EQ(p.swaps, 8u);
  EXPECT_EQ(p.skipped, 1u);
  EXPECT_EQ(p.forced, 0);
}

TEST_F(GlPresent, HoldLastNeedsAHeldPicture) {
  gl_renderer_invalidate_present(); // drops the held picture
  take();
  EXPECT_EQ(gl_renderer_present_hold_last(), 0);
  EXPECT_EQ(take().swaps, 0u);
  gl_renderer_present_vram(0, 0, 320, 240, 1, 1);
  take();
  EXPECT_EQ(gl_renderer_present_hold_last(), 1);
  EXPECT_EQ(take().swaps, 1u);
}

TEST_F(GlPresent, CpuPicturesAndBlankFramesAlwaysSwap) {
  std::vector<uint32_t> px(320 * 176, 0xFF102030u);
  gl_renderer_present(px.data(), 320, 176, 0, 1, 0);
  gl_renderer_present(px.data(), 320, 176, 0, 1, 0);
  gl_renderer_present(px.data(), 256, 240, 1, 0, 200);
  gl_renderer_present_blank();
  EXPECT_EQ(take().swaps, 4u);
}

} // namespace
