// PS1 pad assignment against scripted lists of connected pads.
#include <cstring>
#include <vector>

#include "launcher/binds/binds.h"
#include "launcher/binds/psx_pad_store.h"
#include "tests/launcher/binds_fixture.h"

namespace launcher_test {
namespace {

// Feeds scripted pad lists to the launcher's sync and checks which pad each of the two players
// gets. A player's pad is held as a GUID and a display name, plus an instance id that is 0 while
// the pad is not connected. Known pads, their names and their profiles live in input.ini in the
// working folder, so several tests check that file as well as the model.
constexpr const char *kA = "03000000aaaaaaaa0000000011111111";
constexpr const char *kB = "03000000bbbbbbbb0000000022222222";

LauncherPadInfo pad(int id, const char *name, const char *guid) {
  // The zeroed struct supplies the terminator that strncpy leaves out when a text fills the field.
  LauncherPadInfo p{};
  p.instance_id = id;
  std::strncpy(p.name, name, sizeof p.name - 1);
  std::strncpy(p.guid, guid, sizeof p.guid - 1);
  return p;
}

class PadAssignTest : public LauncherModelTest {
 protected:
  // Both visible players on gamepads without a pad yet.
  LauncherModel &two_gamepads() {
    LauncherModel &m = build(psx_host(), psx_settings(), "");
    launcher_binds_load(&m, nullptr, nullptr);
    // Source 2 is a gamepad and 1 the keyboard; the null name and GUID leave the choice of pad to
    // the next sync.
    launcher_model_set_source(&m, 0, 2, 0, nullptr, nullptr);
    launcher_model_set_source(&m, 1, 2, 0, nullptr, nullptr);
    return m;
  }
  void sync(const std::vector<LauncherPadInfo> &pads) {
    launcher_binds_sync_psx_pad_sources(model_.get(), pads.data(), static_cast<int>(pads.size()));
  }
};

TEST_F(PadAssignTest, OnePadIsSharedWhenEveryPadIsHeld) {
  LauncherModel &m = two_gamepads();
  // Player 1 takes the only pad, and player 2, finding none free, shares it instead of going
  // without.
  sync({pad(4, "Pad A", kA)});
  EXPECT_STREQ(m.settings.pad_id[0], kA);
  EXPECT_STREQ(m.settings.pad_id[1], kA);
  EXPECT_EQ(m.pad_instance[1], 4);
  // Pad B is free now, but player 2 already holds a pad and sync does not move it.
  sync({pad(4, "Pad A", kA), pad(5, "Pad B", kB)});
  EXPECT_STREQ(m.settings.pad_id[1], kA) << "a held pad is kept";
}

TEST_F(PadAssignTest, WithNoPadConnectedAPlayerTakesAFreeKnownProfile) {
  // Both pads are known from the file though neither is connected. "Gamepad" is a generic name, so
  // pad B is shown under a name made from its GUID.
  put("input.ini", std::string("[gamepads]\n") + kA + " = Pad A\n" + kB + " = Gamepad\n"
                   "[mapping]\nls_up = lefty-\n");
  LauncherModel &m = two_gamepads();
  sync({});
  EXPECT_STREQ(m.settings.pad_id[0], kA);
  EXPECT_STREQ(m.pad_display_name[0], "Pad A");
  EXPECT_STREQ(m.settings.pad_id[1], kB);
  EXPECT_STREQ(m.pad_display_name[1], "Controller \u202622222222");
  EXPECT_EQ(m.pad_instance[0] + m.pad_instance[1], 0);
}

TEST_F(PadAssignTest, UnplugKeepsThePadAndReplugRestoresTheInstance) {
  LauncherModel &m = two_gamepads();
  // With player 2 on the keyboard, player 1 alone takes part in the assignment.
  launcher_model_set_source(&m, 1, 1, 0, nullptr, nullptr);
  sync({pad(7, "Pad A", kA)});
  EXPECT_EQ(m.pad_instance[0], 7);
  sync({pad(7, "Pad A", kA)});
  EXPECT_EQ(launcher_binds_psx_known_count(), 0) << "an unchanged name writes nothing";
  // Unplugging clears the instance id only; the GUID and the name stay, so the pad is recognised
  // when it returns.
  sync({});
  EXPECT_STREQ(m.settings.pad_id[0], kA);
  EXPECT_EQ(m.pad_instance[0], 0);
  EXPECT_STREQ(m.pad_display_name[0], "Pad A");
  // The pad returns under a new instance id, 9 instead of 7, and is matched by its GUID.
  sync({pad(9, "Gamepad", kA)});
  EXPECT_EQ(m.pad_instance[0], 9);
  EXPECT_STREQ(m.pad_display_name[0], "Pad A") << "an unnamed pad keeps the known name";
  sync({pad(9, "Pad A v2", kA)});
  EXPECT_TRUE(has_line(slurp("input.ini"), std::string(kA) + " = Pad A v2")) << "a new name is recorded";

  // The rename, save and delete calls take a player number from 1, while the model's arrays and
  // the profile call count from 0; player 1 here is pad_display_name[0].
  launcher_binds_rename_psx_gamepad(&m, 1, "Mine");
  sync({pad(9, "Pad A v2", kA)});
  EXPECT_STREQ(m.pad_display_name[0], "Mine");
  EXPECT_EQ(launcher_binds_psx_name_is_custom(kA), 1);
}

TEST_F(PadAssignTest, PlaySavesEveryGamepadPlayersProfile) {
  LauncherModel &m = two_gamepads();
  // 140 is above the percentage range and is saved as 100, while 25 is kept as it is.
  m.settings.deadzone_pct[0] = 140;
  m.settings.deadzone_pct[1] = 25;
  sync({pad(1, "Gamepad", kA)});
  EXPECT_STREQ(m.pad_display_name[0], "Gamepad");
  EXPECT_EQ(launcher_binds_psx_known_count(), 0) << "nothing is saved before Play";
  const std::vector<LauncherPadInfo> pads = {pad(1, "Gamepad", kA), pad(2, "Pad B", kB)};
  // Clearing the GUID makes the launch step assign a pad itself. Pad B is the free one, and player
  // 2's deadzone of 25 is saved with it.
  m.settings.pad_id[1][0] = 0; // player 2 never picked a pad
  launcher_binds_prepare_psx_launch(&m, pads.data(), 2);
  EXPECT_STREQ(m.settings.pad_id[1], kB);
  const std::string text = slurp("input.ini");
  EXPECT_TRUE(has_line(text, std::string(kA) + " = Gamepad"));
  EXPECT_TRUE(has_line(text, std::string(kB) + " = Pad B"));
  EXPECT_EQ(vui_psx_pad_binds_deadzone("input.ini", kA), 100);
  EXPECT_EQ(vui_psx_pad_binds_deadzone("input.ini", kB), 25);
}

TEST_F(PadAssignTest, DeletingAProfileMovesItsPlayerToTheKeyboard) {
  LauncherModel &m = two_gamepads();
  launcher_model_set_source(&m, 0, 2, 1, "Pad A", kA);
  launcher_model_set_source(&m, 1, 2, 2, "Pad B", kB);
  // Set before the save so that profile A holds 33; the end of the test zeroes the field and gets
  // 33 back from the profile.
  m.settings.deadzone_pct[0] = 33;
  launcher_binds_save_psx_gamepad(&m, 1);
  launcher_binds_save_psx_gamepad(&m, 2);
  ASSERT_EQ(launcher_binds_psx_known_count(), 2);
  launcher_binds_delete_psx_gamepad(&m, 2);
  EXPECT_EQ(m.settings.input_source[1], 1);
  EXPECT_STREQ(m.settings.pad_id[1], "");
  EXPECT_EQ(m.settings.input_source[0], 2);
  const std::string text = slurp("input.ini");
  // No mention of the GUID may remain, neither in the list of names nor as a mapping section.
  EXPECT_EQ(text.find(kB), std::string::npos);
  EXPECT_TRUE(has_line(text, std::string("[mapping.") + kA + "]"));

  char guid[40], name[64];
  // With pad B gone, pad A is the known pad at index 0.
  ASSERT_EQ(launcher_binds_psx_known_at(0, guid, sizeof guid, name, sizeof name), 1);
  EXPECT_STREQ(name, "Pad A");
  m.settings.deadzone_pct[0] = 0;
  launcher_binds_apply_psx_pad_profile(&m, 0);
  EXPECT_EQ(m.settings.deadzone_pct[0], 33);
}

} // namespace
} // namespace launcher_test
