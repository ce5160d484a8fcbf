// The software renderer's golden scene drawn by OpenGL at scale 1. Colours
// and texels follow the same rules in both; the pictures differ where the
// hardware covers other pixels (along triangle edges and lines) and in the
// perspective-correct triangle with sub-pixel vertices, which OpenGL
// draws with its own interpolation at every scale. The counts are printed
// and a difference picture written every run.
#include "tests/gpu/gl/gl_fixture.h"
#include "tests/gpu/sw/sw_scene.h"
#include "tests/support/png_dump.h"
#include "tests/support/test_env.h"

#include <stb_image.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace {

using GlScene = GlTest;

// Of the 76,800 pixels: any difference, differences of more than one
// colour step in a channel, and pixels one renderer left at the
// background.
constexpr long kMaxDifferent = 600; // llvmpipe: 548
constexpr long kMaxFar = 600;       // llvmpipe: 546
constexpr long kMaxCoverage = 230;  // llvmpipe: 198
// The background fill, rgb(2, 3, 8), as presented.
constexpr uint32_t kBackground = 0xFF101842u;

// Largest difference of the three 5-bit channels.
int channel_gap(uint32_t a, uint32_t b) {
  int gap = 0;
  for (int shift = 3; shift < 24; shift += 8) {
    const int d = int((a >> shift) & 31) - int((b >> shift) & 31);
    gap = std::max(gap, d < 0 ? -d : d);
  }
  return gap;
}

TEST_F(GlScene, StaysCloseToTheSoftwareGolden) {
  psx_test::scene_make_textures();
  psx_test::scene_draw();
  std::vector<uint32_t> px(320 * 240);
  ASSERT_EQ(gr_render_display(px.data(), 320 * 4, 0, 0, 320, 240), 320 * 240);
  const std::filesystem::path golden =
      psx_test::source_dir(__FILE__).parent_path() / "sw/golden/scene_x1.png";
  int w = 0, h = 0, channels = 0;
  const std::unique_ptr<stbi_uc, void (*)(void *)> g(
      stbi_load(golden.string().c_str(), &w, &h, &channels, 4), stbi_image_free);
  ASSERT_TRUE(g && w == 320 && h == 240) << golden;
  // Differing pixels white over a dimmed copy of the software picture.
  std::vector<uint32_t> diff(px.size());
  long count = 0, far = 0, coverage = 0;
  for (size_t i = 0; i < px.size(); ++i) {
    const stbi_uc *p = &g.get()[i * 4];
    const uint32_t want = 0xFF000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    const bool same = want == px[i];
    const bool is_far = channel_gap(want, px[i]) > 1;
    count += same ? 0 : 1;
    far += is_far ? 1 : 0;
    coverage += !same && (want == kBackground || px[i] == kBackground) ? 1 : 0;
    diff[i] = same ? 0xFF000000u | ((want >> 2) & 0x3F3F3F) : (is_far ? 0xFFFFFFFFu : 0xFF808080u);
  }
  const std::filesystem::path made = psx_test::write_png("diff", diff.data(), 320, 240, 320);
  std::printf("OpenGL scene: %ld of %d pixels differ from the software golden, %ld by more than "
              "one step, %ld left at the background by one of them (%s)\n",
              count, 320 * 240, far, coverage, made.string().c_str());
  RecordProperty("different_pixels", int(count));
  RecordProperty("far_pixels", int(far));
  RecordProperty("coverage_pixels", int(coverage));
  EXPECT_LE(count, kMaxDifferent);
  EXPECT_LE(far, kMaxFar);
  EXPECT_LE(coverage, kMaxCoverage);
  psx_test::write_png_if_failed("drawn", px.data(), 320, 240, 320);
}

} // namespace
