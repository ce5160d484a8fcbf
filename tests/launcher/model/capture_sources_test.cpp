// Controller sources, pad types and the binding captures of the model.
#include <set>

#include "tests/launcher/launcher_fixture.h"

namespace launcher_test {
namespace {

class CaptureTest : public LauncherModelTest {
 protected:
  LauncherModel &psx() { return build(psx_host(), psx_settings(), ""); }
};

// Walks player 0 through gamepad, keyboard and none, checking after each change which pad fields
// survive and which pad type follows. Pad type 1 is analog and 2 is digital.
TEST_F(CaptureTest, SourcesKeepPadFieldsOnlyForAGamepad) {
  LauncherModel &m = psx();
  // Source 5 is outside the known values and ends up as 2, the gamepad. The null name is stored as
  // "Gamepad", but the label prefers the GUID to that filler.
  launcher_model_set_source(&m, 0, 5, 7, nullptr, "030000005e0400008e02000014010000");
  EXPECT_EQ(m.settings.input_source[0], 2);
  EXPECT_STREQ(m.pad_display_name[0], "Gamepad");
  EXPECT_EQ(m.pad_instance[0], 7);
  EXPECT_EQ(m.settings.pad_mode[0], 1); // a gamepad plays the analog pad
  // With no better name the label shows the GUID.
  EXPECT_STREQ(launcher_model_player_src_label(&m, 0), "030000005e0400008e02000014010000");

  // The pad arguments are passed on purpose: a keyboard source must drop them and clear what the
  // gamepad left behind.
  launcher_model_set_source(&m, 0, 1, 7, "Pad", "guid");
  EXPECT_EQ(m.pad_instance[0], 0);
  EXPECT_STREQ(m.pad_display_name[0], "");
  EXPECT_STREQ(m.settings.pad_id[0], "");
  EXPECT_EQ(m.settings.pad_mode[0], 2);
  EXPECT_STREQ(launcher_model_player_src_label(&m, 0), "Keyboard");

  // Gamepad cycles to None and leaves the pad type alone.
  launcher_model_set_source(&m, 0, 2, 1, "My Pad", "g");
  EXPECT_STREQ(launcher_model_player_src_label(&m, 0), "My Pad");
  launcher_model_cycle_player_src(&m, 0);
  EXPECT_EQ(m.settings.input_source[0], 0);
  EXPECT_EQ(m.settings.pad_mode[0], 1);

  // A keyboard player only takes the digital pad.
  launcher_model_set_source(&m, 2, 1, 0, nullptr, nullptr);
  launcher_model_set_pad_mode(&m, 2, 1);
  EXPECT_EQ(m.settings.pad_mode[2], 2);
}

TEST_F(CaptureTest, ButtonCapturesStayInRangeAndStoreIntoTheConfiguredPlayer) {
  LauncherModel &m = psx();
  // With 24 buttons the valid indexes are 0 to 23, so 24 below is the first one refused.
  ASSERT_EQ(launcher_model_active_button_count(&m, 0), 24);
  EXPECT_EQ(launcher_model_begin_capture(&m, 24), 24);
  EXPECT_EQ(m.capture_active, 0);

  m.config_player = 1;
  // Both other captures are switched on by hand to show that starting a button capture ends them.
  m.hk_capture = m.camera_capture = 1;
  EXPECT_EQ(launcher_model_begin_capture_slot(&m, 6, 1), 1);
  EXPECT_EQ(m.capture_active, 1);
  EXPECT_EQ(m.capture_alt, 1);
  EXPECT_EQ(m.capture_fresh, 1);
  EXPECT_EQ(m.hk_capture + m.camera_capture, 0);
  launcher_model_set_captured_pad(&m, 99); // a key capture takes no pad code
  launcher_model_set_captured_key(&m, 44);
  // The first index is config_player and the second the captured button, so player 0 is not
  // touched.
  EXPECT_EQ(m.settings.key_binds[1][6], 44);
  EXPECT_EQ(m.settings.pad_binds[1][6], 0);

  launcher_model_begin_pad_capture(&m, 30); // out of range: only switches to a pad capture
  EXPECT_EQ(m.capture_pad, 1);
  // The refused index 30 leaves button 6 selected, which is why pad code 3 lands in
  // pad_binds[1][6].
  EXPECT_EQ(m.capture_index, 6);
  launcher_model_set_captured_pad(&m, 3);
  EXPECT_EQ(m.settings.pad_binds[1][6], 3);

  launcher_model_begin_hk_capture(&m, 15);
  EXPECT_EQ(m.capture_active, 0);
  EXPECT_EQ(m.hk_index, 15);
  launcher_model_begin_camera_capture(&m, 11);
  EXPECT_EQ(m.hk_capture, 0);
  EXPECT_EQ(m.camera_capture, 1);
  launcher_model_begin_camera_capture(&m, 12);
  // Index 11 was accepted and 12 refused, so the earlier index stays.
  EXPECT_EQ(m.camera_index, 11);
}

TEST_F(CaptureTest, MapAllWalksEveryButtonOnceAndEnds) {
  LauncherModel &m = psx();
  launcher_model_set_source(&m, 0, 1, 0, nullptr, nullptr);
  launcher_model_begin_map_all(&m);
  EXPECT_EQ(m.map_all, 0); // a keyboard player has no pad to walk

  launcher_model_set_source(&m, 0, 2, 3, "Pad", "abcd");
  launcher_model_begin_map_all(&m);
  ASSERT_EQ(m.map_all, 1);
  std::set<int> visited = {m.capture_index};
  // Starting the walk selects the first button, so 23 steps reach the other 23. A set of 24
  // distinct indexes then proves that none was repeated, and the 24th step ends the walk.
  for (int i = 0; i < 23; ++i) {
    launcher_model_map_all_advance(&m);
    EXPECT_EQ(m.capture_pad, 1);
    EXPECT_EQ(m.map_all_waiting, 1);
    visited.insert(m.capture_index);
  }
  EXPECT_EQ(visited.size(), 24u);
  EXPECT_EQ(m.map_all, 1);
  launcher_model_map_all_advance(&m);
  EXPECT_EQ(m.map_all + m.map_all_waiting + m.capture_active + m.capture_pad, 0);
  EXPECT_EQ(m.map_all_step, 0);
}

TEST_F(CaptureTest, ShortcutCapturesAndResetsNeedTheHostsOffer) {
  VorlinLauncherCHost h = psx_host();
  static const char *const kShortcuts[] = {"Rewind", "Menu"};
  // These tables and the defaults below are static because the host record holds pointers to them
  // and the fixture's model outlives the test body.
  static const int32_t kKeys[8] = {10, 11};
  static const int32_t kPads[8] = {1000 + 3, 5};
  h.shortcuts_offered = 1;
  h.shortcut_labels = kShortcuts;
  h.shortcut_count = 2;
  h.default_assist_key_binds = kKeys;
  h.default_assist_pad_binds = kPads;
  static VorlinLauncherCSettings defaults = psx_settings();
  defaults.assist_pad_binds[1] = 5;
  h.defaults = &defaults;
  LauncherModel &m = build(h, psx_settings(), "");
  // Two shortcuts are offered, so index 2 is one past the end and starts nothing.
  launcher_model_begin_assist_capture(&m, 2, 0);
  EXPECT_EQ(m.capture_active, 0);
  // The last argument selects a pad capture, so the code 104 goes to the pad bindings.
  launcher_model_begin_assist_capture(&m, 1, 1);
  launcher_model_set_captured_pad(&m, 104);
  EXPECT_EQ(m.settings.assist_pad_binds[1], 104);
  launcher_model_reset_assist_bindings(&m);
  // The host's pad table and the defaults record both hold 5 for shortcut 1.
  EXPECT_EQ(m.settings.assist_pad_binds[1], 5);
  launcher_model_cancel_capture(&m);
  EXPECT_EQ(m.capture_active + m.capture_assist + m.capture_pad, 0);
}

} // namespace
} // namespace launcher_test
