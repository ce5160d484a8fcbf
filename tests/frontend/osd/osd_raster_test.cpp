// Pictures and placement of the OSD elements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/osd/osd.h"

namespace {

// Draws into a buffer of the largest strip size filled with a marker colour, so a test can tell
// pixels that were never written. Rows are packed at the returned width: pixel (x, y) is px[y * w
// + x], not y * OSD_TEXT_MAX_W + x.
std::vector<u32> strip(const char *text, int *w) {
  std::vector<u32> px(OSD_TEXT_MAX_W * OSD_TEXT_H, 0xDEADBEEFu);
  *w = osd_rasterize_text(px.data(), text);
  return px;
}

// One character of a strip read back at glyph resolution ('#' lit, '.' not),
// checking that every glyph pixel is a clean 2 x 2 block.
std::string glyph_art(const std::vector<u32> &px, int w, int j) {
  std::string art;
  for (int k = 0; k < 8; ++k) {
    for (int i = 0; i < 8; ++i) {
      // A character cell is 16 pixels wide and the strip has a 4-pixel inset, so glyph pixel (3,
      // 2) of character 1 starts at x = 16 + 4 + 6 = 26, y = 4 + 4 = 8.
      const int x = 16 * j + 4 + 2 * i, y = 4 + 2 * k;
      const u32 c = px[y * w + x];
      EXPECT_EQ(px[y * w + x + 1], c);
      EXPECT_EQ(px[(y + 1) * w + x], c);
      EXPECT_EQ(px[(y + 1) * w + x + 1], c);
      // Any colour other than the foreground reads as '.', so the picture alone does not prove the
      // background colour; the loops in the test below check that.
      art += c == OSD_COLOR_FG ? '#' : '.';
    }
    art += '\n';
  }
  return art;
}

TEST(OsdRaster, GlyphsAreDoubledAndInsetInTheirCells) {
  int w = 0;
  const std::vector<u32> px = strip("A!", &w);
  // Two cells of 16 plus 4 pixels of inset on each side. It is an ASSERT because w is the row
  // stride for all reads that follow.
  ASSERT_EQ(w, 40);
  EXPECT_EQ(glyph_art(px, w, 0), "..##....\n"
                                 ".####...\n"
                                 "##..##..\n"
                                 "##..##..\n"
                                 "######..\n"
                                 "##..##..\n"
                                 "##..##..\n"
                                 "........\n");
  EXPECT_EQ(glyph_art(px, w, 1), "...##...\n"
                                 "..####..\n"
                                 "..####..\n"
                                 "...##...\n"
                                 "...##...\n"
                                 "........\n"
                                 "...##...\n"
                                 "........\n");
  // The inset border and the trailing 8 columns stay background.
  for (int x = 0; x < w; ++x) {
    for (int y : {0, 1, 2, 3, 20, 21, 22, 23}) EXPECT_EQ(px[y * w + x], OSD_COLOR_BG) << x << "," << y;
  }
  // Columns 32 to 35 are the last two glyph columns of '!', which are empty, and 36 to 39 are the
  // right inset.
  for (int y = 0; y < OSD_TEXT_H; ++y)
    for (int x = 32; x < w; ++x) EXPECT_EQ(px[y * w + x], OSD_COLOR_BG) << x << "," << y;
}

TEST(OsdRaster, CharactersOutsideThePrintableRangeDrawAsQuestionMark) {
  int qw = 0;
  const std::vector<u32> q = strip("?", &qw);
  // 0x1F and 0x7F sit just outside the printable range on either side, and 0xC8 is negative where
  // char is signed, which would matter to a table lookup.
  for (const char *odd : {"\t", "\x7F", "\xC8", "\x1F"}) {
    int w = 0;
    const std::vector<u32> px = strip(odd, &w);
    ASSERT_EQ(w, qw);
    // Only the first w * OSD_TEXT_H pixels belong to the strip; the rest is still the marker.
    EXPECT_TRUE(std::equal(px.begin(), px.begin() + w * OSD_TEXT_H, q.begin()))
        << "byte 0x" << std::hex << (int)(unsigned char)odd[0];
  }
}

TEST(OsdRaster, StripWidthFollowsTheTextAndStopsAt64Characters) {
  const struct {
    std::string text;
    // Width is 16 per character plus 8: 10 characters give 168 and 63 give 1016. 100 would need
    // 1608 and stop at the maximum.
    int width;
  } cases[] = {{"", 8}, {"Fullscreen", 168}, {std::string(63, 'x'), 1016},
               {std::string(100, 'x'), OSD_TEXT_MAX_W}};
  for (const auto &c : cases) {
    int w = 0;
    const std::vector<u32> px = strip(c.text.c_str(), &w);
    EXPECT_EQ(w, c.width) << c.text.size() << " characters";
    // The last pixel of the buffer belongs to a strip of full width only, where it is inset
    // background. Shorter strips are packed at the front and leave the marker there.
    EXPECT_EQ(px[OSD_TEXT_MAX_W * OSD_TEXT_H - 1], c.width == OSD_TEXT_MAX_W ? OSD_COLOR_BG : 0xDEADBEEFu)
        << "nothing is written past the strip";
  }
}

TEST(OsdRaster, VolumeBarFillGrowsFromTheBottomInsideTheFrame) {
  const struct {
    // The frame leaves 240 - 8 = 232 rows to fill. 50% gives 116, 1% gives 2.32 cut to 2, and
    // percentages outside 0 to 100 are clamped.
    int percent, rows;
  } cases[] = {{100, 232}, {50, 116}, {1, 2}, {0, 0}, {-20, 0}, {250, 232}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.percent);
    std::vector<u32> bar(OSD_VOL_W * OSD_VOL_H, 0);
    osd_draw_volume_bar(bar.data(), c.percent);
    for (int y = 0; y < OSD_VOL_H; ++y)
      for (int x = 0; x < OSD_VOL_W; ++x) {
        const bool frame = y < 4 || y >= 236 || x < 4 || x >= 28;
        // At 50% the lit rows run from 236 - 116 = 120 down to 235. The frame takes precedence
        // over the fill.
        const bool lit = y >= 236 - c.rows;
        const u32 want = frame ? OSD_COLOR_FRAME : lit ? OSD_COLOR_FG : OSD_COLOR_BG;
        ASSERT_EQ(bar[y * OSD_VOL_W + x], want) << x << "," << y;
      }
  }
}

TEST(OsdRaster, LayoutScalesWithTheOutputHeight) {
  const struct {
    // Margin and bar size are 8 and 32 x 240 times the scale. At 3840 x 2160 the scale is 4, so
    // the bar is 128 x 960 at x = 3680, y = 600.
    int w, h, scale, margin, vol_x, vol_y;
  } cases[] = {
      {1920, 1080, 2, 16, 1920 - 16 - 64, (1080 - 480) / 2},
      {3840, 2160, 4, 32, 3840 - 32 - 128, (2160 - 960) / 2},
      {640, 400, 1, 8, 640 - 8 - 32, (400 - 240) / 2},
      {0, -5, 1, 8, 640 - 8 - 32, 120}, // unusable sizes count as 640 x 480
      {40, 200, 1, 8, 8, 8},            // too small for the bar: it sits at the margin
      {8000, 9600, 8, 64, 8000 - 64 - 256, (9600 - 1920) / 2},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << " x " << c.h);
    OsdLayout lay;
    osd_layout(c.w, c.h, 200, 24, &lay);
    EXPECT_EQ(lay.scale, c.scale);
    EXPECT_EQ(lay.margin, c.margin);
    EXPECT_EQ(lay.text_x, c.margin);
    EXPECT_EQ(lay.text_y, c.margin);
    EXPECT_EQ(lay.text_w, 200 * c.scale);
    EXPECT_EQ(lay.text_h, 24 * c.scale);
    EXPECT_EQ(lay.vol_x, c.vol_x);
    EXPECT_EQ(lay.vol_y, c.vol_y);
    EXPECT_EQ(lay.vol_w, 32 * c.scale);
    EXPECT_EQ(lay.vol_h, 240 * c.scale);
  }
}

TEST(OsdRaster, RewindStripScalesAndSlidesFromTheBottom) {
  const struct {
    int image_h, out_h;
    float slide;
    // The top edge is out_h minus slide times draw_h: at 0 the strip lies just below the output,
    // at 0.5 its upper 96 rows show, at 1 it is fully in.
    int draw_h, y;
  } cases[] = {
      {96, 960, 1.0f, 192, 960 - 192}, {96, 960, 0.0f, 192, 960},
      {96, 960, 0.5f, 192, 960 - 96},  {7, 480, 1.0f, 7, 473}, // 7 x 480 < 3840: unscaled
  };
  for (const auto &c : cases) {
    int draw_h = 0, y = 0;
    osd_rewind_place(c.image_h, c.out_h, c.slide, &draw_h, &y);
    EXPECT_EQ(draw_h, c.draw_h) << c.image_h << " over " << c.out_h;
    EXPECT_EQ(y, c.y) << c.image_h << " over " << c.out_h << " slide " << c.slide;
  }
}

} // namespace
