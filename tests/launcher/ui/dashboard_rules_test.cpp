// The Dashboard panels' choices: the verdict heading, the box art's height,
// pad pictures and modes, and the gamepads a player may choose.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "launcher/ui/dashboard/dashboard.h"
#include "tests/launcher/launcher_fixture.h"

namespace launcher_test {
namespace {

// Checks the Dashboard's decisions as plain function calls, with no frame drawn. Tests describe a
// host and settings, pass them to build, and then ask the rule functions about the resulting
// model. Anything build reads, such as the scripted disc verdict, has to be set before it, and a
// changed host needs a new build. The source-list tests also pass their own pad array, made with
// pad(), so the results do not depend on connected hardware.
LauncherGamepadEntry pad(int instance, const char *name, const char *guid) {
  LauncherGamepadEntry e{};
  e.instance = instance;
  std::snprintf(e.name, sizeof e.name, "%s", name);
  std::snprintf(e.guid, sizeof e.guid, "%s", guid);
  return e;
}

class DashboardRulesTest : public LauncherModelTest {};

TEST_F(DashboardRulesTest, VerdictHeadingFollowsTheDiscCheck) {
  struct Case {
    int verdict;
    const char *text;
    LauncherVerdictIcon icon;
    LauncherVerdictTone tone;
  } cases[] = {
      {1, "Disc verified", kVerdictIconOk, kToneOk},
      {2, "Disc verified (warnings)", kVerdictIconWarn, kToneWarn},
      {3, "Disc verification failed", kVerdictIconBad, kToneFail},
      {5, "Disc not recognized", kVerdictIconNone, kToneWarn},
      {0, "Disc not recognized", kVerdictIconNone, kToneWarn},
  };
  const std::string disc = make_file("game.cue", 4096);
  for (const Case &c : cases) {
    // Set before build, because build receives the disc and the heading is read from the model it
    // leaves.
    g_script.disc_verdict = c.verdict;
    build(psx_host(), psx_settings(), disc);
    const LauncherVerdictLook look = launcher_verdict_look(model_.get());
    EXPECT_STREQ(look.text, c.text) << c.verdict;
    EXPECT_EQ(look.icon, c.icon) << c.verdict;
    EXPECT_EQ(look.tone, c.tone) << c.verdict;
  }
  // The last scripted verdict was 0 as well, so the new text comes from the empty disc path: no
  // disc and an unrecognized disc are told apart.
  build(psx_host(), psx_settings(), "");
  const LauncherVerdictLook none = launcher_verdict_look(model_.get());
  EXPECT_STREQ(none.text, "No disc selected");
  EXPECT_EQ(none.tone, kToneDim);
}

TEST_F(DashboardRulesTest, BoxArtLeavesRoomForWhatTheHostAdds) {
  build(psx_host(), psx_settings(), "");
  // This host reserves 318 of the available height: 600 - 318 = 282, and 474 - 318 = 156 below.
  EXPECT_EQ(launcher_game_art_height(model_.get(), 600.0f), 282.0f);
  EXPECT_EQ(launcher_game_art_height(model_.get(), 474.0f), 156.0f) << "a 720-high window";
  // 300 - 318 would be negative, so the result stops at the lower limit of 96.
  EXPECT_EQ(launcher_game_art_height(model_.get(), 300.0f), 96.0f);
  // The upper limit: 2000 - 318 = 1682 is cut to 368.
  EXPECT_EQ(launcher_game_art_height(model_.get(), 2000.0f), 368.0f);
  // A zeroed host with just these two fields set, so the height taken off below belongs to a
  // different set of panels than the PS1 host's.
  VorlinLauncherCHost h{};
  h.sram_path = "game.srm";
  h.password_file = "pw.txt";
  build(h, psx_settings(), "");
  EXPECT_EQ(launcher_game_art_height(model_.get(), 700.0f), 700.0f - 198.0f - 192.0f);
  model_->msu1_patch_pending = 1;
  // A pending patch takes another 198 from the previous 310, leaving 112.
  EXPECT_EQ(launcher_game_art_height(model_.get(), 700.0f), 112.0f);
}

TEST_F(DashboardRulesTest, KeyboardPlayersCannotChooseAnalog) {
  VorlinLauncherCSettings s = psx_settings();
  // Source 2 is a gamepad and 1 the keyboard, so player index 0 may use analog and index 1 may
  // not.
  s.input_source[0] = 2;
  s.input_source[1] = 1;
  build(psx_host(), s, "");
  EXPECT_TRUE(launcher_pad_mode_disabled(model_.get(), 1, 1));
  // Only mode 1 is refused to the keyboard player; mode 2 stays available.
  EXPECT_FALSE(launcher_pad_mode_disabled(model_.get(), 1, 2));
  EXPECT_FALSE(launcher_pad_mode_disabled(model_.get(), 0, 1));
  EXPECT_TRUE(launcher_player_has_device(model_.get(), 1));
  EXPECT_FALSE(launcher_player_has_device(model_.get(), 2));
  EXPECT_FALSE(launcher_pad_mode_disabled(model_.get(), 99, 1)); // clamped to player 8
}

TEST_F(DashboardRulesTest, PadPictureFollowsTheAnalogSwitches) {
  VorlinLauncherCHost h = psx_host();
  build(h, psx_settings(), "");
  EXPECT_EQ(launcher_pad_picture(model_.get()), kPadPictureAnalog);
  h.analog_allowed = 0;
  // The mode asks for something other than digital, but analog_allowed is 0 and takes precedence.
  h.analog_mode = 2;
  build(h, psx_settings(), "");
  EXPECT_EQ(launcher_pad_picture(model_.get()), kPadPictureDigital);
  // A null model is accepted and gives the default picture.
  EXPECT_EQ(launcher_pad_picture(nullptr), kPadPictureDefault);
}

TEST_F(DashboardRulesTest, SourceListHasEachConnectedPadOnce) {
  VorlinLauncherCHost h = psx_host();
  h.platform_code = "snes";
  h.platform_name = "SUPER NINTENDO";
  build(h, psx_settings(), "");
  // The third pad repeats the first one's GUID and the fourth has none, so both are left out and
  // two of the four remain.
  const LauncherGamepadEntry pads[] = {
      pad(3, "Gamepad", "g-a"),
      pad(4, "Arcade Stick", "g-b"),
      pad(5, "Twin", "g-a"),
      pad(6, "No id", ""),
  };
  LauncherSourceEntry out[kSourceEntriesMax];
  const int n = launcher_source_entries(model_.get(), 0, pads, 4, out, kSourceEntriesMax);
  ASSERT_EQ(n, 2);
  // SDL's generic name "Gamepad" is replaced here too, and the first pad with a shared GUID is the
  // one kept.
  EXPECT_STREQ(out[0].name, "Controller");
  EXPECT_EQ(out[0].instance, 3);
  EXPECT_TRUE(out[0].connected);
  EXPECT_STREQ(out[1].name, "Arcade Stick");
  // The last argument caps the entries written, so one slot yields one entry although two qualify.
  EXPECT_EQ(launcher_source_entries(model_.get(), 0, pads, 4, out, 1), 1);
  EXPECT_EQ(launcher_source_entries(model_.get(), 0, nullptr, 0, out, kSourceEntriesMax), 0);
}

TEST_F(DashboardRulesTest, APs1PlayersOwnPadStaysListedWhenUnplugged) {
  VorlinLauncherCSettings s = psx_settings();
  s.input_source[1] = 2;
  std::snprintf(s.pad_id[1], sizeof s.pad_id[1], "g-own");
  build(psx_host(), s, "");
  // Instance 9 is missing from the pads below, so player 2 owns a pad that is not plugged in.
  launcher_model_set_source(model_.get(), 1, 2, 9, "My Pad", "g-own");
  LauncherSourceEntry out[kSourceEntriesMax];
  const LauncherGamepadEntry pads[] = {pad(2, "Other", "g-other")};
  const int n = launcher_source_entries(model_.get(), 1, pads, 1, out, kSourceEntriesMax);
  std::vector<std::string> names;
  // A trailing star marks a disconnected entry, which lets one string check both the name and the
  // state.
  for (int i = 0; i < n; ++i)
    names.push_back(out[i].name + std::string(out[i].connected ? "" : "*"));
  // Also guards names.back() below, which must not be called on an empty vector.
  ASSERT_FALSE(names.empty());
  EXPECT_NE(std::find(names.begin(), names.end(), "My Pad*"), names.end());
  EXPECT_EQ(names.back(), "Other");
  // Another visible player holds it; player 2 itself does not block it.
  EXPECT_TRUE(launcher_source_taken(model_.get(), 0, "g-own"));
  EXPECT_FALSE(launcher_source_taken(model_.get(), 1, "g-own"));
  // An empty GUID identifies no pad, so it does not count as taken.
  EXPECT_FALSE(launcher_source_taken(model_.get(), 0, ""));
}

} // namespace
} // namespace launcher_test
