/*
 * Checks the wide surfaces, which are separate pictures picked by a base value and as wide as
 * sw_wide_configure says. Clears create and paint them, and pixel() reads them back as 32-bit
 * colours through the display read-out. A blank surface reads as opaque black, 0xFF000000, while
 * pixel() gives 0 where there is no surface, and several tests depend on that difference. Changing
 * the scale or the width frees the surfaces, so both are set before painting.
 */
#include "tests/gpu/sw/sw_fixture.h"

#include "gpu/sw/sw_state.h"
#include "gpu/sw/sw_wide.h"

namespace {

class SwWide : public SwTest {
 protected:
  void SetUp() override {
    SwTest::SetUp();
    // 424 is 320 + 2 * 52: a 320 column picture with a margin of 52 on either side.
    sw_wide_configure(424, 52);
  }
  // Surface pixel (x, y) of base read out through the presenter's path.
  uint32_t pixel(int base, int x, int y) {
    const int s = g_scale;
    std::vector<uint32_t> row(size_t(s) * g_wide_w * s);
    // Asks for one unscaled row, which comes back as s scaled rows; y % s then picks the right
    // one. The pitch is in bytes, hence the 4.
    if (sw_render_wide_display(row.data(), s * g_wide_w * 4, base, y / s, 1) <= 0) return 0;
    return row[size_t(y % s) * size_t(s) * g_wide_w + size_t(x)];
  }
};

TEST_F(SwWide, ClearFillsWholeRowsAndMarginsOnlyTheirSides) {
  sw_renderer_set_scale(2); // frees the surfaces; the width stays
  // Rows 10 and 11 become scaled rows 20 to 23, so row 24 is the first still blank.
  sw_wide_clear(320, 10, 2, 0x001F);
  EXPECT_EQ(pixel(320, 0, 20), 0xFFFF0000u);
  EXPECT_EQ(pixel(320, 847, 23), 0xFFFF0000u);
  EXPECT_EQ(pixel(320, 0, 24), 0xFF000000u);
  // The last argument selects the sides: 2 is the right margin, 1 the left and 3 both.
  sw_wide_clear_margins(320, 0, 512, 0x7C00, 2);
  EXPECT_EQ(pixel(320, 103, 20), 0xFFFF0000u); // left margin untouched
  EXPECT_EQ(pixel(320, 743, 20), 0xFFFF0000u); // native picture untouched
  EXPECT_EQ(pixel(320, 744, 20), 0xFF0000FFu); // right margin: columns 2 * (424 - 52) on
  EXPECT_EQ(pixel(320, 847, 1023), 0xFF0000FFu);
  sw_wide_clear_margins(320, 0, 512, 0x03E0, 1);
  EXPECT_EQ(pixel(320, 103, 0), 0xFF00FF00u);
  EXPECT_EQ(pixel(320, 104, 0), 0xFF000000u);
}

TEST_F(SwWide, ClearRowsAreClippedToTheSurface) {
  // Rows -4 to 1 are asked for, and only 0 and 1 exist.
  sw_wide_clear(0, -4, 6, 0x7FFF);
  sw_wide_clear(0, 510, 100, 0x7FFF);
  EXPECT_EQ(pixel(0, 5, 1), 0xFFFFFFFFu);
  EXPECT_EQ(pixel(0, 5, 2), 0xFF000000u);
  EXPECT_EQ(pixel(0, 5, 511), 0xFFFFFFFFu);
}

TEST_F(SwWide, MarginsNeedARealMargin) {
  // A margin of 212 on both sides uses up all 424 columns and leaves no picture between them, so
  // it is treated like no margin.
  for (auto [w, m] : {std::pair{424, 0}, {424, 212}}) {
    // Switching off first frees the surface, which the same width would otherwise keep for the
    // second case.
    sw_wide_configure(0, 0);
    sw_wide_configure(w, m);
    sw_wide_clear_margins(0, 0, 512, 0x7FFF, 3);
    EXPECT_EQ(pixel(0, 0, 0), 0xFF000000u) << m;
    EXPECT_EQ(pixel(0, w - 1, 0), 0xFF000000u) << m;
  }
}

TEST_F(SwWide, FourSurfacesAtMostAndNoneEvicted) {
  for (int base : {0, 320, 640, 960}) sw_wide_clear(base, 0, 1, uint16_t(base / 320 + 1));
  sw_wide_set_target(100);
  EXPECT_EQ(g_wide_cur, nullptr);
  // The base is remembered even though no fifth surface could be had for it.
  EXPECT_EQ(g_wide_cur_base, 100);
  for (int base : {0, 320, 640, 960}) {
    sw_wide_set_target(base);
    ASSERT_NE(g_wide_cur, nullptr);
    EXPECT_EQ(g_wide_cur[0], base / 320 + 1);
  }
  sw_wide_disable_target();
  EXPECT_EQ(g_wide_cur, nullptr);
}

TEST_F(SwWide, SameWidthKeepsSurfacesNewWidthOrOffFreesThem) {
  sw_wide_clear(0, 0, 1, 0x7FFF);
  sw_wide_set_target(0);
  sw_wide_configure(424, 60);
  EXPECT_EQ(g_wide_off, 60);
  EXPECT_NE(g_wide_cur, nullptr);
  EXPECT_EQ(pixel(0, 0, 0), 0xFFFFFFFFu);
  sw_wide_configure(400, 40);
  EXPECT_EQ(g_wide_cur, nullptr);
  EXPECT_EQ(sw_wide_width(), 400);
  EXPECT_EQ(pixel(0, 0, 0), 0u); // no surface any more
  // A negative width means off, and the offset passed with it is dropped too.
  sw_wide_configure(-1, 9);
  EXPECT_EQ(sw_wide_width(), 0);
  EXPECT_EQ(g_wide_off, 0);
  sw_wide_set_target(0);
  EXPECT_EQ(g_wide_cur, nullptr);
}

TEST_F(SwWide, ReadOutClampsRowsAndDumpNeedsRoomForAll) {
  sw_wide_clear(0, 511, 1, 0x001F);
  std::vector<uint32_t> rows(424 * 3, 1);
  EXPECT_EQ(sw_render_wide_display(rows.data(), 424 * 4, 0, 510, 3), 424 * 3);
  EXPECT_EQ(rows[0], 0xFF000000u);
  EXPECT_EQ(rows[424], 0xFFFF0000u);
  EXPECT_EQ(rows[848], 0xFFFF0000u);                                    // row 512 reads row 511
  EXPECT_EQ(sw_render_wide_display(rows.data(), 424 * 4, 64, 0, 1), 0); // not made here
  EXPECT_EQ(sw_render_wide_display(rows.data(), 424 * 4, 0, 0, 0), 0);
  // A pitch narrower than the surface cuts every row there: a buffer sized
  // for a narrower display is never overrun.
  std::vector<uint32_t> narrow(320 * 2 + 1, 1);
  EXPECT_EQ(sw_render_wide_display(narrow.data(), 320 * 4, 0, 510, 2), 320 * 2);
  // The extra last element is a guard that shows nothing was written past the two cut rows.
  EXPECT_EQ(narrow[320 * 2], 1u);
  EXPECT_EQ(sw_render_wide_display(narrow.data(), 0, 0, 510, 2), 0);

  std::vector<uint32_t> all(424 * 512, 7);
  int w = 0, h = 0;
  // One pixel short of room, the dump writes neither pixels nor sizes.
  EXPECT_EQ(sw_wide_dump_full(all.data(), 424 * 512 - 1, &w, &h, 0), 0);
  EXPECT_EQ(all[0], 7u);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(sw_wide_dump_full(all.data(), 424 * 512, &w, &h, 0), 424 * 512);
  EXPECT_EQ(w, 424);
  EXPECT_EQ(h, 512);
  EXPECT_EQ(all[0], 0xFF000000u);
  EXPECT_EQ(all[424 * 511], 0xFFFF0000u);
  EXPECT_EQ(sw_wide_dump_full(all.data(), 424 * 512, nullptr, nullptr, 0), 424 * 512);
}

} // namespace
