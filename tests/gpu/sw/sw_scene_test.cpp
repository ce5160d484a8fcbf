// One 320 x 240 scene with every primitive kind, drawn through the renderer
// table at scale 1 and 2 and compared with golden pictures
// (golden/README.md tells how to remake them).
#include "tests/gpu/sw/sw_fixture.h"
#include "tests/gpu/sw/sw_golden.h"
#include "tests/gpu/sw/sw_scene.h"

namespace {

class SwScene : public SwTest, public ::testing::WithParamInterface<int> {};
TEST_P(SwScene, MatchesGolden) {
  const int s = GetParam();
  gr_set_scale(s);
  ASSERT_EQ(gr_scale(), s);
  psx_test::scene_make_textures();
  psx_test::scene_draw();
  std::vector<uint32_t> px(size_t(320 * s) * size_t(240 * s));
  ASSERT_EQ(gr_render_display_hires(px.data(), 320 * s * 4, 0, 0, 320, 240), 320 * s * 240 * s);
  EXPECT_TRUE(psx_test::matches_golden("scene_x" + std::to_string(s), px.data(), 320 * s, 240 * s));
  if (s > 1) {
    // The 1x picture stays the same at every scale.
    std::vector<uint32_t> base(320 * 240);
    gr_render_display(base.data(), 320 * 4, 0, 0, 320, 240);
    EXPECT_TRUE(psx_test::matches_golden("scene_x1", base.data(), 320, 240));
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, SwScene, ::testing::Values(1, 2));

} // namespace
