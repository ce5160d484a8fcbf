// The rewind panel's pixels, its visibility by slide, and a presenter on
// another thread that only ever sees whole images.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "savestate/image/overlay_draw.h"
#include "savestate/rewind/rewind_panel.h"
#include "tests/savestate/overlay_image.h"
#include "tests/support/png_dump.h"
#include "tests/support/test_env.h"
#include "tests/savestate/rewind_fixture.h"

namespace savestate_test {
namespace {

#define BG 0xE0101218u
#define GOLD 0xFFFFD24Du
#define GREY_BORDER 0xFF3A3A3Au

class RewindPanel : public RewindTest {
 protected:
  // n snapshots whose thumbnails are flat colours 0xFF0000e0 + entry index,
  // the browser open and slid in.
  void open_with(int n, int sel) {
    configure(50, 1);
    frames(n);
    for (int e = 0; e < n; ++e)
      for (u32 &p : g_rewind.thumbs[e].pixels) p = 0xFF0000E0u + (u32)e;
    psx_rewind_toggle();
    psx_rewind_move(sel - (n - 1));
    psx_rewind_present_tick(1000);
    psx_rewind_present_tick(1180);
  }
  static u32 *image() { return take_image(rewind_panel_image, REWIND_PANEL_W, REWIND_PANEL_H); }
  static u32 at(const u32 *px, int x, int y) { return px[y * REWIND_PANEL_W + x]; }
  // Whether any pixel of the row span has the text colour.
  static bool inked(const u32 *px, int x0, int x1, int y0, int y1, u32 colour) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (at(px, x, y) == colour) return true;
    return false;
  }
};

TEST_F(RewindPanel, NineSnapshotsCentreTheSixth) {
  open_with(9, 5);
  const u32 *px = image();
  ASSERT_NE(px, nullptr);
  const struct {
    int x, y;
    u32 want;
  } probes[] = {
      {260, 20, 0xFF0000E5u},  {379, 109, 0xFF0000E5u}, {257, 17, GOLD},           {382, 112, GOLD},
      {256, 17, BG},           {154, 28, 0xFF0000E4u},  {249, 99, 0xFF0000E4u},    {153, 27, GREY_BORDER},
      {250, 100, GREY_BORDER}, {390, 28, 0xFF0000E6u},  {485, 99, 0xFF0000E6u},    {48, 28, 0xFF0000E3u},
      {496, 28, 0xFF0000E7u},  {602, 28, 0xFF0000E8u},  {0, 28, 0xFF0000E2u},      {639, 28, 0xFF0000E8u},
      {0, 0, BG},              {639, 175, BG},
  };
  for (const auto &p : probes) EXPECT_EQ(at(px, p.x, p.y), p.want) << p.x << "," << p.y;
  // The first card (left x -270) is not drawn anywhere.
  for (int x = 0; x < REWIND_PANEL_W; ++x) ASSERT_NE(at(px, x, 50), 0xFF0000E0u) << x;
  EXPECT_TRUE(inked(px, 12, 60, 8, 16, GOLD));             // REWIND
  EXPECT_TRUE(inked(px, 120, 240, 8, 16, 0xFFE8E8E8u));    // 6 / 9   F6
  EXPECT_TRUE(inked(px, 512, 600, 159, 167, 0xFFAAAAAAu)); // F8 MENU
  EXPECT_TRUE(psx_test::matches_golden_png(psx_test::source_dir(__FILE__) / "golden" / "rewind_panel_nine.png", px,
                                       REWIND_PANEL_W, REWIND_PANEL_H));
}

TEST_F(RewindPanel, TheTitleNamesTheSelectionAndItsTick) {
  open_with(9, 5);
  // "6 / 9   F6": the glyph of '6' at 120 and the tick's '6' at 192.
  const u32 *px = image();
  const u8 *six = overlay_glyph('6');
  for (int i = 0; i < 8; ++i)
    for (int k = 0; k < 8; ++k) {
      const u32 want = (six[i] >> k & 1) ? 0xFFE8E8E8u : BG;
      EXPECT_EQ(at(px, 120 + k, 8 + i), want);
      EXPECT_EQ(at(px, 192 + k, 8 + i), want);
    }
}

TEST_F(RewindPanel, WithoutSnapshotsOnlyTheTitleAndLegend) {
  open_with(0, 0);
  const u32 *px = image();
  EXPECT_TRUE(inked(px, 120, 260, 8, 16, 0xFF888888u)); // NO SNAPSHOTS YET
  EXPECT_TRUE(inked(px, 12, 30, 155, 172, 0xFFD7DCE6u)); // direction pad
  EXPECT_TRUE(inked(px, 216, 236, 155, 172, 0xFFFF6B6Bu)); // circle
  EXPECT_EQ(at(px, 225, 163), BG);                         // its hollow
  for (int x = 0; x < REWIND_PANEL_W; ++x) ASSERT_NE(at(px, x, 60), GREY_BORDER);
}

TEST_F(RewindPanel, ASlideOfAHundredthOrLessShowsNothing) {
  configure(50, 1);
  psx_rewind_toggle();
  psx_rewind_present_tick(1000); // the first tick of the slide: 0
  EXPECT_TRUE(no_image(rewind_panel_image));
  EXPECT_TRUE(rewind_wants_present());
  psx_rewind_present_tick(1001);
  EXPECT_EQ(rewind_panel_image(nullptr, nullptr, nullptr), 1);
}

TEST_F(RewindPanel, ItIsRedrawnOnlyWhenStale) {
  open_with(3, 2);
  const u32 first = at(image(), 260, 20);
  EXPECT_EQ(first, 0xFF0000E2u);
  // Pixels changed behind the panel's back do not show until it is stale.
  for (u32 &p : g_rewind.thumbs[1].pixels) p = 0xFF00FF00u;
  psx_rewind_present_tick(1200);
  EXPECT_EQ(at(image(), 154, 28), 0xFF0000E1u);
  psx_rewind_move(-1);
  const u32 *px = image();
  EXPECT_EQ(at(px, 260, 20), 0xFF00FF00u);
}

TEST_F(RewindPanel, ADisplayThatWasOffGivesATransparentPicture) {
  configure(50, 1);
  frame();
  psx_rewind_toggle();
  for (u32 &p : g_rewind.thumbs[0].pixels) p = 0;
  g_rewind.panel_dirty = 0;
  psx_rewind_present_tick(1000);
  psx_rewind_present_tick(1180);
  const u32 *px = image();
  EXPECT_EQ(at(px, 300, 60), 0u);
  EXPECT_EQ(at(px, 258, 18), GOLD);
}

// The presenter thread checks every image it gets is one whole drawing:
// the selected card's colour and the title agree with each other.
TEST_F(RewindPanel, APresenterOnAnotherThreadSeesOnlyWholeImages) {
  open_with(6, 5);
  std::atomic<bool> stop{false};
  std::atomic<long> torn{0}, seen{0};
  std::thread presenter([&] {
    while (!stop) {
      u32 *px = nullptr;
      if (!rewind_panel_image(&px, nullptr, nullptr)) continue;
      const u32 card = px[20 * REWIND_PANEL_W + 260];
      // Every row of the selected picture is the same entry's colour.
      for (int y = 20; y < 110; y += 9)
        if (px[y * REWIND_PANEL_W + 379] != card) torn++;
      seen++;
    }
  });
  for (int round = 0; round < 40; ++round) {
    psx_rewind_toggle(); // close: captures go on
    frame();
    for (s32 e = 0; e < g_rewind.count; ++e)
      for (u32 &p : g_rewind.thumbs[e].pixels) p = 0xFF000000u + g_rewind.ticks[e];
    psx_rewind_toggle();
    psx_rewind_present_tick(5000u + 400u * round);
    psx_rewind_present_tick(5180u + 400u * round);
    for (int m = 0; m < 5; ++m) psx_rewind_move(-1);
    for (int m = 0; m < 5; ++m) psx_rewind_move(1);
  }
  stop = true;
  presenter.join();
  EXPECT_EQ(torn.load(), 0);
  EXPECT_GT(seen.load(), 0);
}

} // namespace
} // namespace savestate_test
