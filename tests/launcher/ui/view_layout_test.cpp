/*
 * Pins the arithmetic behind the launcher's page layout: column breaks, tile sizes, the height
 * kept for controller cards, and how many cards are drawn. It also covers the memory card usage
 * text, which is read from model fields in one step and formatted in another, and the rule that
 * moves the hotkeys panel. Widths and counts go in as plain numbers, so no window is needed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "launcher/ui/panels/panels.h"
#include "launcher/ui/view_layout.h"

namespace {
constexpr float kGap = 16.0f;

// Wraps the formatter so that a block count, or -1 for unknown, can be compared as text.
std::string usage(int used) {
  char buf[32];
  launcher_memcard_usage_text(used, buf, sizeof buf);
  return buf;
}
} // namespace

TEST(ViewLayout, DashboardSplitsAboveItsBreakWidth) {
  EXPECT_FALSE(launcher_dash_two_columns(700.0f));
  EXPECT_FALSE(launcher_dash_two_columns(819.0f));
  // The break width itself already gets two columns.
  EXPECT_TRUE(launcher_dash_two_columns(820.0f));
}

TEST(ViewLayout, ManyPlayersReserveRoomBelowTheControllerCards) {
  EXPECT_EQ(launcher_dash_controller_height(700.0f, 2, kGap), 0.0f);
  // Three or more players leave 300 plus one gap below the cards: 700 - 300 - 16 = 384. Two
  // players reserve nothing, shown as 0.
  EXPECT_EQ(launcher_dash_controller_height(700.0f, 3, kGap), 700.0f - 300.0f - kGap);
  // 350 - 300 - 16 would leave 34, so the floor of 100 applies.
  EXPECT_EQ(launcher_dash_controller_height(350.0f, 4, kGap), 100.0f);
}

TEST(ViewLayout, TilesFitTheirWidth) {
  const struct {
    int count;
    float width;
    int columns;
  } cases[] = {
      {3, 500.0f, 1}, {3, 950.0f, 3}, {3, 615.0f, 1}, {3, 616.0f, 2},
      {2, 2000.0f, 2}, {1, 10.0f, 1}, {0, 950.0f, 1}, {3, -50.0f, 1},
  };
  for (const auto &c : cases)
    EXPECT_EQ(launcher_tile_columns(c.count, c.width, kGap, 300.0f), c.columns)
        << c.count << " in " << c.width;
  EXPECT_EQ(launcher_tile_width(950.0f, kGap, 3), (950.0f - 2 * kGap) / 3);
  // Two gaps take 32, more than the 20 on hand, so the full width is returned instead of a
  // negative one.
  EXPECT_EQ(launcher_tile_width(20.0f, kGap, 3), 20.0f);
}

TEST(ViewLayout, CardCountsStayInRange) {
  EXPECT_EQ(launcher_player_card_count(0), 1);
  EXPECT_EQ(launcher_player_card_count(5), 5);
  EXPECT_EQ(launcher_player_card_count(12), 8);
  // Counts other than 1 or 2 fall back to two slots, unlike the player cards above, which are
  // clamped to 1 to 8.
  for (int slots : {0, 3, -1}) EXPECT_EQ(launcher_memcard_slot_count(slots), 2) << slots;
  EXPECT_EQ(launcher_memcard_slot_count(1), 1);
}

TEST(ViewLayout, UninspectedCardsShowUnknownUsage) {
  auto m = std::make_unique<LauncherModel>();
  EXPECT_EQ(launcher_memcard_used_blocks(m.get(), 0), -1);
  EXPECT_EQ(launcher_memcard_used_blocks(m.get(), 1), -1);
  EXPECT_EQ(usage(launcher_memcard_used_blocks(m.get(), 0)), "\u2013 / 15");

  // A card that was just created counts as empty without being inspected.
  m->card_created[1] = 1;
  EXPECT_EQ(usage(launcher_memcard_used_blocks(m.get(), 1)), "0 / 15");

  m->card_inspected[0] = 1;
  // 0x8005 sets bits 0, 2 and 15. The 15 blocks use bits 0 to 14, so two are counted.
  m->card_used_mask[0] = 0x8005; // bit 15 is not a block
  EXPECT_EQ(usage(launcher_memcard_used_blocks(m.get(), 0)), "2 / 15");
  EXPECT_EQ(launcher_memcard_used_blocks(m.get(), 2), -1);
  EXPECT_EQ(launcher_memcard_used_blocks(nullptr, 0), -1);

  // This flag beats the inspected mask, which is still set from above.
  m->card_not_image[0] = 1;
  EXPECT_EQ(usage(launcher_memcard_used_blocks(m.get(), 0)), "Not a card image");
}

TEST(ViewLayout, HotkeysTableColumnsFollowTheWidth) {
  const struct {
    float width;
    int columns;
  } cases[] = {{560.0f, 2}, {250.0f, 1}, {1200.0f, 3}, {0.0f, 1}, {-10.0f, 1}, {1e30f, 3}};
  for (const auto &c : cases) EXPECT_EQ(launcher_hotkey_columns(c.width), c.columns) << c.width;
}

TEST(ViewLayout, HotkeysJoinTheRightColumnOnlyOnThePs1Profile) {
  const LauncherPanel *hotkeys = launcher_panel_find("hotkeys");
  const LauncherPanel *video = launcher_panel_find("video");
  const LauncherPanel *audio = launcher_panel_find("audio");
  // Panels are looked up by id and may come back null; stopping here protects the dereferences
  // below.
  ASSERT_TRUE(hotkeys && video && audio);
  // The hotkeys panel passes the same column value both times, so the platform code alone changes
  // the answer.
  EXPECT_TRUE(launcher_settings_right_column(hotkeys->id, hotkeys->column, "psx"));
  EXPECT_FALSE(launcher_settings_right_column(hotkeys->id, hotkeys->column, "n64"));
  EXPECT_FALSE(launcher_settings_right_column(video->id, video->column, "psx"));
  EXPECT_TRUE(launcher_settings_right_column(audio->id, audio->column, "psx"));
}
