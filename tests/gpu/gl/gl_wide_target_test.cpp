// Widened render targets: replays into the margins, the fast path, clears.
#include "tests/gpu/gl/gl_fixture.h"

#include "gpu/ws/gpu_ws_setters.h"
#include "gpu/gl/wide/wide.h"
#include "gpu/ws/ws_backdrop.h"

#include <utility>

namespace {

// W 424, M 52, base 0: the canonical picture is columns 52..371.
class GlWide : public GlTest {
protected:
  void SetUp() override {
    GlTest::SetUp();
    if (IsSkipped()) return;
    saved_stretch_ = g_ws_bd_stretch_on;
    g_ws_bd_stretch_on = 0;
    gpu_ws_set_wide_fast(1);
    gr_set_draw_area(0, 0, 1023, 511);
    gr_wide_configure(424, 52);
    gr_wide_set_target(0);
    gr_wide_clear(0, 0, 512, 0);
  }
  void TearDown() override {
    if (!IsSkipped()) {
      gr_wide_configure(0, 0);
      g_ws_bd_stretch_on = saved_stretch_;
      read_back();
    }
    GlTest::TearDown();
  }
  // First and one-past-last column of row y whose pixel is not black.
  std::pair<int, int> span(int y) {
    std::vector<uint32_t> row(424);
    if (gr_render_wide_display(row.data(), 424 * 4, 0, y, 1) != 424) return {-1, -1};
    int first = -1, end = -1;
    for (int x = 0; x < 424; ++x)
      if (row[size_t(x)] != 0xFF000000u) {
        if (first < 0) first = x;
        end = x + 1;
      }
    return {first, end};
  }
  int saved_stretch_ = 1;
};

TEST_F(GlWide, FastPathReplaysOnlyWhatReachesTheMargins) {
  EXPECT_EQ(gl_wide_fast_skips(10.0f, 300.0f), 1);
  EXPECT_EQ(gl_wide_fast_skips(-20.0f, 100.0f), 0);
  EXPECT_EQ(gl_wide_fast_skips(10.0f, 320.0f), 0) << "reaches the right margin";
  gr_draw_flat_triangle(-20, 10, 100, 10, -20, 40, 0x7FFF);
  EXPECT_EQ(span(10), std::make_pair(32, 152));
  gr_draw_flat_triangle(10, 60, 300, 60, 10, 90, 0x001F);
  EXPECT_EQ(span(60), std::make_pair(62, 352)) << "the middle comes from the normal target";
}

TEST_F(GlWide, TexturedPrimitivesReachTheMarginsToo) {
  std::vector<uint16_t> words(1024 * 512, 0);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 32; ++x) words[size_t(y) * 1024 + size_t(640 + x)] = 0x03E0;
  load_vram(words);
  gr_draw_textured_rect(-16, 200, 32, 4, 0, 0, 0, 0, 10 | (2 << 7)); // 15-bit page at 640
  EXPECT_EQ(span(201), std::make_pair(36, 68));
  gr_draw_textured_rect(100, 220, 32, 4, 0, 0, 0, 0, 10 | (2 << 7));
  EXPECT_EQ(span(221), std::make_pair(152, 184));
}

TEST_F(GlWide, FullWidthBackgroundRectangleFillsTheWholeWidenedRow) {
  gr_draw_flat_rect(0, 300, 320, 4, 0x03E0);
  EXPECT_EQ(span(301), std::make_pair(0, 424));
  EXPECT_EQ(span(304), std::make_pair(-1, -1));
  gr_draw_flat_rect(8, 320, 320, 4, 0x03E0); // starts right of the base: offset only
  EXPECT_EQ(span(321), std::make_pair(60, 380));
}

TEST_F(GlWide, AnyDrawInTheRowsOfAWidePictureDefeatsItsSkip) {
  uint64_t swaps = 0, skipped = 0;
  EXPECT_EQ(gl_renderer_present_wide_fbo(320, 0, 240, 0), 0) << "no target for that base";
  gl_renderer_invalidate_present();
  for (int i = 0; i < 8; ++i) gl_renderer_present_blank();
  gl_renderer_present_probe_reset();
  EXPECT_EQ(gl_renderer_present_wide_fbo(0, 0, 240, 0), 1);
  EXPECT_EQ(gl_renderer_present_wide_fbo(0, 0, 240, 0), 1);
  gr_draw_flat_rect(900, 100, 2, 2, 0x7FFF); // far right of the picture, same rows
  EXPECT_EQ(gl_renderer_present_wide_fbo(0, 0, 240, 0), 1);
  gr_draw_flat_rect(900, 300, 2, 2, 0x7FFF); // below it
  EXPECT_EQ(gl_renderer_present_wide_fbo(0, 0, 240, 0), 1);
  gl_renderer_present_probe_take(&skipped, &swaps, nullptr, nullptr);
  EXPECT_EQ(swaps, 2u);
  EXPECT_EQ(skipped, 2u);
}

TEST_F(GlWide, MarginClearTouchesOnlyTheMarginsOfItsRows) {
  gr_wide_clear_margins(0, 100, 10, 0x801F, 3);
  std::vector<uint32_t> row(424);
  for (int y : {99, 100, 109, 110}) {
    ASSERT_EQ(gr_render_wide_display(row.data(), 424 * 4, 0, y, 1), 424);
    const bool cleared = y >= 100 && y < 110;
    for (int x : {0, 51, 52, 371, 372, 423}) {
      const bool margin = x < 52 || x >= 372;
      EXPECT_EQ(row[size_t(x)], cleared && margin ? 0xFFFF0000u : 0xFF000000u)
          << "x " << x << " y " << y;
    }
  }
}

TEST_F(GlWide, APitchNarrowerThanTheTargetCutsEachRow) {
  std::vector<uint32_t> rows(320 * 2 + 1, 1);
  EXPECT_EQ(gr_render_wide_display(rows.data(), 320 * 4, 0, 0, 2), 320 * 2);
  EXPECT_EQ(rows[320 * 2], 1u) << "nothing past the last row";
  EXPECT_EQ(gr_render_wide_display(rows.data(), 0, 0, 0, 2), 0);
  std::vector<uint32_t> all(4, 1);
  EXPECT_EQ(gr_wide_dump_full(all.data(), 0, nullptr, nullptr, 0), 0) << "no capacity, no write";
  EXPECT_EQ(all[0], 1u);
}

// A green rectangle lands across the left margin and the canonical picture;
// a red one is then drawn over it under mask check. Texels keep their own
// mask bit here (the software rasteriser drops it), so for those the normal
// target is the reference; otherwise the software renderer's surface is.
struct MarginMaskCase {
  const char *name;
  uint16_t texel;    // green, with or without its own mask bit
  int set_first;     // mask-set value of the textured draw
  bool other_target; // mask check switched on while base 320 is current
  uint16_t want;     // VRAM word of the rectangles' pixels afterwards
};

const MarginMaskCase kMarginMaskCases[] = {
    {"texel mask bit protects", 0x83E0, 0, false, 0x83E0},
    {"texel mask bit protects an idle target", 0x83E0, 0, true, 0x83E0},
    {"mask-set draw protects", 0x03E0, 1, false, 0x83E0},
    {"no mask bit, overwritten", 0x03E0, 0, false, 0x001F},
};

// 0xFFRRGGBB at the 5 bits per channel both renderers keep.
uint32_t rgb5(uint32_t px) { return px & 0xF8F8F8u; }

TEST_F(GlWide, MarginPixelsFollowTheMaskRulesOfTheRenderTarget) {
  constexpr int kPage = 10 | (2 << 7); // 15-bit page at x 640
  for (const MarginMaskCase &c : kMarginMaskCases) {
    SCOPED_TRACE(c.name);
    std::vector<uint16_t> words(1024 * 512, 0);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 32; ++x) words[size_t(y) * 1024 + size_t(640 + x)] = c.texel;
    const auto scene = [&] {
      gr_wide_clear(0, 0, 512, 0);
      gr_set_mask_bits(c.set_first, 0);
      gr_draw_textured_rect(-16, 200, 32, 4, 0, 0, 0, 0, kPage); // widened columns 36..67
      if (c.other_target) gr_wide_set_target(320);
      gr_set_mask_bits(0, 1);
      gr_wide_set_target(0);
      gr_draw_flat_rect(-24, 200, 48, 4, 0x001F); // widened columns 28..75
      gr_set_mask_bits(0, 0);
    };
    std::vector<uint32_t> gl_row(424), sw_row(424);
    load_vram(words);
    scene();
    ASSERT_EQ(gr_render_wide_display(gl_row.data(), 424 * 4, 0, 201, 1), 424);
    EXPECT_EQ(at(8, 201), c.want) << "normal target";
    const uint32_t want = (c.want & 31) == 31 ? 0xF80000u : 0x00F800u;
    EXPECT_EQ(rgb5(gl_row[40]), want) << "left margin";
    EXPECT_EQ(rgb5(gl_row[60]), want) << "canonical picture";
    EXPECT_EQ(rgb5(gl_row[30]), 0xF80000u) << "beside the green rectangle";
    EXPECT_EQ(rgb5(gl_row[24]), 0u) << "left of both";
    if (c.texel & 0x8000) continue;
    software_vram(words, [&] {
      gr_set_draw_area(0, 0, 1023, 511);
      gr_wide_configure(424, 52);
      gr_wide_set_target(0);
      scene();
      gr_render_wide_display(sw_row.data(), 424 * 4, 0, 201, 1);
      gr_wide_configure(0, 0);
    });
    for (int x = 0; x < 424; ++x)
      if (rgb5(gl_row[size_t(x)]) != rgb5(sw_row[size_t(x)])) {
        ADD_FAILURE() << "column " << x << ": OpenGL 0x" << std::hex << gl_row[size_t(x)]
                      << ", software 0x" << sw_row[size_t(x)];
        break;
      }
  }
}

TEST_F(GlWide, TargetsLiveUntilTheWidthChanges) {
  std::vector<uint32_t> row(424);
  gr_wide_clear_margins(0, 0, 1, 0x7C00, 1);
  gr_wide_configure(424, 52);
  ASSERT_EQ(gr_render_wide_display(row.data(), 424 * 4, 0, 0, 1), 424);
  EXPECT_EQ(row[0], 0xFF0000FFu) << "same width keeps the target";
  EXPECT_EQ(gr_render_wide_display(row.data(), 424 * 4, 320, 0, 1), 0) << "no target for 320";
  gr_wide_configure(400, 40);
  EXPECT_EQ(gr_render_wide_display(row.data(), 424 * 4, 0, 0, 1), 0) << "freed";
  EXPECT_EQ(gl_renderer_set_ws_ablate(7), 0);
  EXPECT_EQ(gl_renderer_set_ws_ablate(2), 2);
  gl_renderer_set_ws_ablate(0);
}

} // namespace
