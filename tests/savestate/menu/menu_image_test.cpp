// The save-state menu's image: which slots show, the lit row, thumbnails or
// the "NEW" box, file times, the font's substitutions and when it redraws.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>

#include <string>
#include <vector>

#include "gpu/gpu.h"
#include "savestate/image/overlay_draw.h"
#include "savestate/menu/menu.h"
#include "savestate/slots/slots.h"
#include "tests/savestate/overlay_image.h"
#include "tests/support/png_dump.h"
#include "tests/support/test_env.h"

namespace savestate_test {
namespace {

// Opens the menu at a chosen slot with psx_savestate_menu_set_state, takes the drawn picture
// through image() and compares single pixels, text cells and one golden picture with what is
// expected. Slot files and thumbnails go to the temporary folder given in SetUp, so each test
// decides which slots are filled. The menu's state is global, so TearDown closes it and removes
// the key label before the next test. Slot numbers passed in count from 0, the labels drawn count
// from 1.
#define W SAVESTATE_MENU_W
#define GOLD 0xFFFFD24Du
#define ROW_FILL 0xFF191D27u
#define ROW_LIT 0xFF2B2830u

class MenuImage : public ::testing::Test {
 protected:
  psx_test::TempDir dir;
  void SetUp() override {
    savestate_configure(dir.path().c_str(), 1, 0x80010000u, "menu", 0);
    gpu_write_gp1(0x03000001u); // nothing shown, whatever an earlier test left on
  }
  void TearDown() override {
    psx_savestate_menu_set_state(0, 0);
    savestate_menu_key_label_install(nullptr);
  }
  static u32 *image() { return take_image(savestate_menu_image, SAVESTATE_MENU_W, SAVESTATE_MENU_H); }
  // Whether `text` is drawn at (x, y) in `colour`: its glyphs' set bits in
  // that colour and nothing else of the cells in it.
  static bool shows(const u32 *px, int x, int y, const char *text, u32 colour) {
    const int w = 8 * (int)strlen(text);
    std::vector<u32> want((size_t)w * 8, 0);
    const OverlayCanvas c = {want.data(), w, 8};
    overlay_draw_text(&c, 0, 0, text, 1, 1);
    for (int j = 0; j < 8; ++j)
      for (int i = 0; i < w; ++i)
        if ((px[(y + j) * W + x + i] == colour) != (want[(size_t)j * w + i] == 1)) return false;
    return true;
  }
  // Tops are at 58, 172 and 286 for k = 0, 1 and 2.
  static int row_top(int k) { return 58 + 114 * k; }
};

TEST_F(MenuImage, TheLastSlotShowsTheLastThreeWithTheThirdLit) {
  // 15 is past the end and is held to slot 11, labelled SLOT 12. No slot follows it, so the list
  // stays at 10-12 and the third row is lit. No slot file is written here, which keeps file times
  // out of the golden picture.
  psx_savestate_menu_set_state(1, 15);
  const u32 *px = image();
  EXPECT_TRUE(shows(px, 24, 42, "10-12 / 12", 0xFF7F8796u));
  const struct {
    int k;
    const char *label;
    u32 fill, outline, text;
  } rows[] = {{0, "SLOT 10", ROW_FILL, 0xFF303746u, 0xFFE2E5EBu},
              {1, "SLOT 11", ROW_FILL, 0xFF303746u, 0xFFE2E5EBu},
              {2, "SLOT 12", ROW_LIT, GOLD, GOLD}};
  for (const auto &r : rows) {
    const int y0 = row_top(r.k);
    EXPECT_EQ(px[(y0 + 1) * W + 30], r.fill) << r.k;
    EXPECT_EQ(px[y0 * W + 28], r.outline) << r.k;
    EXPECT_TRUE(shows(px, 46, y0 + 18, r.label, r.text)) << r.label;
  }
  EXPECT_TRUE(shows(px, 524, row_top(2) + 82, "SELECT", GOLD));
  EXPECT_TRUE(shows(px, 432, 18, "F7 MENU", 0xFFB8BDC8u));
  EXPECT_TRUE(psx_test::matches_golden_png(psx_test::source_dir(__FILE__) / "golden" / "menu_last_slots.png", px, W,
                                       SAVESTATE_MENU_H));
}

TEST_F(MenuImage, SlotsWithoutThumbnailOrFileShowNew) {
  // Slot 2: a thumbnail and a file; slot 1: an empty file; slot 0 nothing.
  ASSERT_TRUE(savestate_write_slot(2, "x", 1));
  ASSERT_TRUE(savestate_capture_thumb(2));
  char path[512];
  ASSERT_TRUE(savestate_slot_path(1, path, sizeof path));
  // A zero-length file still counts as a new slot, while the single byte in slot 2 is enough to
  // get a file time.
  fclose(fopen(path, "wb"));
  psx_savestate_menu_set_state(1, 1);
  const u32 *px = image();
  const int y0 = row_top(0), y1 = row_top(1), y2 = row_top(2);
  EXPECT_EQ(px[(y0 + 3) * W + 146], 0xFF3A4352u);
  EXPECT_EQ(px[(y0 + 5) * W + 148], 0xFF242A35u);
  EXPECT_TRUE(shows(px, 197, y0 + 46, "NEW", 0xFF707887u));
  EXPECT_TRUE(shows(px, 306, y0 + 42, "NEW SLOT", 0xFFB2B8C2u));
  // Slot 1 is the selected one, so the same words are white here.
  EXPECT_TRUE(shows(px, 306, y1 + 42, "NEW SLOT", 0xFFFFFFFFu));
  // The thumbnail of the display (black while nothing is shown) and the time.
  EXPECT_EQ(px[(y2 + 10) * W + 150], 0xFF000000u);
  struct stat st;
  ASSERT_TRUE(savestate_slot_path(2, path, sizeof path));
  ASSERT_EQ(stat(path, &st), 0);
  struct tm local;
  const time_t t = st.st_mtime;
  char when[32];
  // Built from the file's own modification time in local time, so the result does not depend on
  // when or in which time zone the test runs.
  strftime(when, sizeof when, "%Y-%m-%d %H:%M", localtime_r(&t, &local));
  EXPECT_TRUE(shows(px, 306, y2 + 42, when, 0xFFB2B8C2u)) << when;
}

TEST_F(MenuImage, ItRedrawsOnlyOnAChangeOrAfterASave) {
  psx_savestate_menu_set_state(1, 4);
  const u32 *first = image();
  EXPECT_TRUE(shows(first, 24, 42, "04-06 / 12", 0xFF7F8796u));
  psx_savestate_menu_set_state(1, 4);
  // Pointers are compared, not pixels: an unchanged state hands back the same buffer, and a redraw
  // hands out a different one.
  EXPECT_EQ(image(), first);
  psx_savestate_menu_note_slots_changed();
  const u32 *second = image();
  EXPECT_NE(second, first);
  // A selection below 0 is held to the first slot.
  psx_savestate_menu_set_state(1, -3);
  EXPECT_TRUE(shows(image(), 24, 42, "01-03 / 12", 0xFF7F8796u));
}

TEST_F(MenuImage, AClosedMenuGivesNothing) {
  psx_savestate_menu_set_state(1, 0);
  psx_savestate_menu_set_state(0, 0);
  EXPECT_TRUE(no_image(savestate_menu_image));
  EXPECT_EQ(savestate_menu_wants_present(), 0);
}

TEST_F(MenuImage, LowerCaseIsDrawnAsCapitalsAndTheRestAsQuestionMarks) {
  const struct {
    char c, as;
  } subs[] = {{'a', 'A'}, {'z', 'Z'}, {'[', '?'}, {'~', '?'}, {'_', '?'}};
  for (const auto &s : subs) EXPECT_EQ(memcmp(overlay_glyph(s.c), overlay_glyph(s.as), 8), 0) << s.c;
  // The key label goes through the same substitutions: '+' has its own glyph, '[' becomes a
  // question mark.
  savestate_menu_key_label_install([](char *buf, int size) { snprintf(buf, (size_t)size, "alt+["); });
  psx_savestate_menu_set_state(1, 0);
  EXPECT_TRUE(shows(image(), 432, 18, "ALT+? MENU", 0xFFB8BDC8u));
}

} // namespace
} // namespace savestate_test
