// The Settings panels' choices: compact or full display block, the forced
// FMV filter, the frame-interpolation row and each console's hotkeys.
#include <string>
#include <vector>

#include "launcher/ui/settings/settings.h"
#include "tests/launcher/launcher_fixture.h"

namespace launcher_test {
namespace {

class SettingsRulesTest : public LauncherModelTest {};

std::vector<std::string> shown_hotkeys(const LauncherModel *m) {
  std::vector<std::string> names;
  for (int i = -1; i <= 16; ++i)
    if (launcher_hotkey_shown(m, i)) names.push_back(launcher_hotkey_name(i));
  return names;
}

TEST_F(SettingsRulesTest, FmvFilterIsNearestWhileAntialiasingIsOff) {
  VorlinLauncherCSettings s = psx_settings();
  s.antialiasing = 0;
  build(psx_host(), s, "");
  EXPECT_TRUE(launcher_fmv_filter_forced_nearest(model_.get()));
  launcher_model_cycle_aa(model_.get());
  EXPECT_FALSE(launcher_fmv_filter_forced_nearest(model_.get()));
  VorlinLauncherCHost h = psx_host();
  h.antialiasing_offered = 0;
  build(h, psx_settings(), "");
  EXPECT_FALSE(launcher_fmv_filter_forced_nearest(model_.get()));
}

TEST_F(SettingsRulesTest, SoftwareRendererHidesFrameInterpolation) {
  VorlinLauncherCHost h = psx_host();
  h.frame_interp_offered = 1;
  VorlinLauncherCSettings s = psx_settings();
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
  h.solar_offered = 1;
  build(h, psx_settings(), "");
  const std::vector<std::string> gba = shown_hotkeys(model_.get());
  ASSERT_EQ(gba.size(), 14u);
  EXPECT_EQ(gba.front(), "Fullscreen");
  EXPECT_EQ(gba.back(), "Resume live solar");
  EXPECT_EQ(shown_hotkeys(nullptr).size(), 11u);
}

} // namespace
} // namespace launcher_test
