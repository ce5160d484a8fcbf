// The Settings panels' choices: compact or full display block, the forced
// FMV filter, the frame-interpolation row and each console's hotkeys.
#include <string>
#include <vector>

#include "launcher/binds/binds.h"
#include "launcher/ui/settings/settings.h"
#include "tests/launcher/launcher_fixture.h"

namespace launcher_test {
namespace {

class SettingsRulesTest : public LauncherModelTest {};

// Collects the names of the shown hotkeys in index order, so tests can compare the order as well
// as the contents. The model may be null and is passed straight on.
std::vector<std::string> shown_hotkeys(const LauncherModel *m) {
  std::vector<std::string> names;
  // Both ends are inclusive, so 18 indices are asked about, starting at -1 rather than 0.
  for (int i = -1; i <= 16; ++i)
    if (launcher_hotkey_shown(m, i)) names.push_back(launcher_hotkey_name(i));
  return names;
}

TEST_F(SettingsRulesTest, FmvFilterIsNearestWhileAntialiasingIsOff) {
  VorlinLauncherCSettings s = psx_settings();
  s.antialiasing = 0;
  build(psx_host(), s, "");
  EXPECT_TRUE(launcher_fmv_filter_forced_nearest(model_.get()));
  // One step of the antialiasing choice away from 0 is enough to release the filter.
  launcher_model_cycle_aa(model_.get());
  EXPECT_FALSE(launcher_fmv_filter_forced_nearest(model_.get()));
  VorlinLauncherCHost h = psx_host();
  // When the host does not offer antialiasing, the stock settings leave the filter free.
  h.antialiasing_offered = 0;
  build(h, psx_settings(), "");
  EXPECT_FALSE(launcher_fmv_filter_forced_nearest(model_.get()));
}

TEST_F(SettingsRulesTest, SoftwareRendererHidesFrameInterpolation) {
  VorlinLauncherCHost h = psx_host();
  h.frame_interp_offered = 1;
  VorlinLauncherCSettings s = psx_settings();
  // The row needs both conditions: a renderer other than 0 and a host that offers interpolation.
  // The three builds are 0 with the offer, 1 with the offer, and 1 without it.
  s.renderer = 0;
  build(h, s, "");
  EXPECT_FALSE(launcher_frame_interp_row_shown(model_.get()));
  s.renderer = 1;
  build(h, s, "");
  EXPECT_TRUE(launcher_frame_interp_row_shown(model_.get()));
  h.frame_interp_offered = 0;
  build(h, s, "");
  EXPECT_FALSE(launcher_frame_interp_row_shown(model_.get()));
}

TEST_F(SettingsRulesTest, OnlySimpleConsolesGetTheCompactDisplayBlock) {
  build(psx_host(), psx_settings(), "");
  EXPECT_FALSE(launcher_display_compact(model_.get()));
  // A zeroed host offers nothing, so the scaling filter and shader set next are its whole display
  // block, and that is still compact. Adding vsync alone tips it to the full block.
  VorlinLauncherCHost h{};
  h.scaling_filter_offered = h.shader_offered = 1;
  build(h, psx_settings(), "");
  EXPECT_TRUE(launcher_display_compact(model_.get()));
  h.vsync_offered = 1;
  build(h, psx_settings(), "");
  EXPECT_FALSE(launcher_display_compact(model_.get()));
}

TEST_F(SettingsRulesTest, EachConsoleListsItsOwnHotkeys) {
  build(psx_host(), psx_settings(), "");
  EXPECT_EQ(shown_hotkeys(model_.get()),
            (std::vector<std::string>{"Fullscreen", "Fast-forward", "Volume up", "Volume down",
                                      "FPS readout", "Rewind", "Save states menu"}));
  VorlinLauncherCHost h = psx_host();
  h.platform_name = "GAME BOY ADVANCE";
  h.platform_code = "gba";
  // The solar offer brings in the solar hotkeys, which is why the list ends with "Resume live
  // solar".
  h.solar_offered = 1;
  build(h, psx_settings(), "");
  const std::vector<std::string> gba = shown_hotkeys(model_.get());
  // The size must hold before front() and back() are read, as both are undefined on an empty
  // vector.
  ASSERT_EQ(gba.size(), 14u);
  EXPECT_EQ(gba.front(), "Fullscreen");
  EXPECT_EQ(gba.back(), "Resume live solar");
  // Without a model there is still a list, of 11 names, rather than an empty one.
  EXPECT_EQ(shown_hotkeys(nullptr).size(), 11u);
}

// The PS1's rewind and save-state keys are its hotkeys, which work with
// Assist Tools off: the shortcut rows show and set those, not a key of
// their own that nothing reads.
TEST_F(SettingsRulesTest, Ps1ShortcutKeysAreTheRewindAndSaveStateHotkeys) {
  VorlinLauncherCSettings s = psx_settings();
  s.assist_tools = 0;
  build(psx_host(), s, "");
  launcher_binds_load(model_.get(), nullptr, nullptr);
  char text[64];
  // Indexed by action: 0 is rewind on F8 and 1 is save states on F7.
  const char *want[] = {"F8", "F7"};
  for (int action : {0, 1}) {
    launcher_shortcut_key_text(model_.get(), action, text, sizeof text);
    EXPECT_STREQ(text, want[action]);
    launcher_shortcut_begin_key_capture(model_.get(), action);
    EXPECT_TRUE(model_->hk_capture);
    // The shortcut rows map onto the hotkey table from index 14, so rewind captures into 14 and
    // save states into 15.
    EXPECT_EQ(model_->hk_index, 14 + action);
    EXPECT_FALSE(model_->capture_active) << "no capture into the unused shortcut key";
    EXPECT_TRUE(launcher_shortcut_key_capturing(model_.get(), action));
    // With two actions, 1 - action is the other row, which must not look as if it were waiting for
    // a key.
    EXPECT_FALSE(launcher_shortcut_key_capturing(model_.get(), 1 - action));
    // Ends the capture so that the second action starts from a clean state.
    launcher_model_cancel_hk_capture(model_.get());
  }
  // Emptying the label of hotkey 14, the rewind key, must show through in the shortcut row, which
  // proves that the row reads the hotkey.
  model_->hotkey_label[14][0] = 0;
  launcher_shortcut_key_text(model_.get(), 0, text, sizeof text);
  EXPECT_STREQ(text, "(unbound)");

  VorlinLauncherCHost other = psx_host();
  other.platform_name = "SUPER NINTENDO";
  other.platform_code = "snes";
  // The host stores just a pointer to these labels; static storage keeps them valid however long
  // the model refers to them.
  static const char *const kLabels[] = {"Rewind", "Save states"};
  other.shortcuts_offered = 1;
  other.shortcut_labels = kLabels;
  other.shortcut_count = 2;
  build(other, s, "");
  launcher_shortcut_key_text(model_.get(), 0, text, sizeof text);
  EXPECT_STREQ(text, "(unbound)");
  launcher_shortcut_begin_key_capture(model_.get(), 0);
  // On another console the same call takes the other route: the shortcut has a key of its own, so
  // capture_active and capture_assist are set and the hotkey capture stays off.
  EXPECT_FALSE(model_->hk_capture);
  EXPECT_TRUE(model_->capture_active && model_->capture_assist);
}

} // namespace
} // namespace launcher_test
