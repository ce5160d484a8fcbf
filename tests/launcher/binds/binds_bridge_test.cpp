// The binding bridge: labels, hotkeys in config.ini [KeyMap] (read back by
// the runtime's key map), the INI key writer and where input.ini goes.
#include <SDL.h>

#include <cstdlib>

#include "frontend/input/keymap/keymap.h"
#include "launcher/binds/binds.h"
#include "launcher/binds/binds_text.h"
#include "launcher/binds/psx_key_store.h"
#include "launcher/binds/psx_pad_store.h"
#include "tests/launcher/binds_fixture.h"

namespace launcher_test {
namespace {

class BindsBridgeTest : public LauncherModelTest {
 protected:
  // Builds a fresh model and loads both files, so a test must put its config.ini in place first.
  // The model belongs to the fixture, and the next build replaces it.
  LauncherModel &loaded(const char *config = "config.ini", const char *keybinds = "keybinds.ini") {
    LauncherModel &m = build(psx_host(), psx_settings(), "");
    launcher_binds_load(&m, config, keybinds);
    return m;
  }
};

// Section names match without regard to case, leading blanks are skipped and a trailing # comment
// is cut off. Keys missing from the section keep their default label, as F8 does here.
TEST_F(BindsBridgeTest, HotkeyLabelsComeFromTheKeyMapSectionOnly) {
  put("config.ini", "[keymap]\n  fullscreen = Ctrl+Return   # c\nTurbo =\nRewind\n"
                    "DisplayPerf = " + std::string(40, 'K') + "\n[KeyMaps]\nReset = F1\n"
                    "[KeyMap\nPause = F2\n");
  LauncherModel &m = loaded();
  EXPECT_STREQ(m.hotkey_label[0], "Ctrl+Return");
  EXPECT_STREQ(m.hotkey_label[4], "") << "an empty value leaves an empty label";
  EXPECT_STREQ(m.hotkey_label[14], "F8");
  // A label holds 31 characters and its terminator, so the 40 letters are cut.
  EXPECT_EQ(std::string(m.hotkey_label[9]), std::string(31, 'K'));
  EXPECT_STREQ(m.hotkey_label[1], "Ctrl+R") << "KeyMaps is another section";
  EXPECT_STREQ(m.hotkey_label[2], "F2") << "an open section line naming KeyMap counts";
  EXPECT_STREQ(m.hotkey_label[5], "");
}

// The left and right variants of a modifier are written as one name, Ctrl before Shift, so a
// hotkey set with the right Ctrl key also matches the left one. The match needs every modifier:
// Ctrl+F5 alone is refused.
TEST_F(BindsBridgeTest, SetHotkeyWritesModifiersInOrderAndTheRuntimeMatchesIt) {
  put("config.ini", "[Video]\nscale = 2\n");
  LauncherModel &m = loaded();
  launcher_binds_set_hotkey(&m, 0, SDLK_F5, KMOD_LSHIFT | KMOD_RCTRL);
  // Key 0 clears the hotkey. The file keeps the name with an empty value, so that the default does
  // not come back on the next load.
  launcher_binds_set_hotkey(&m, 4, 0, 0);
  EXPECT_STREQ(m.hotkey_label[0], "Ctrl+Shift+F5");
  EXPECT_STREQ(m.hotkey_label[4], "(unbound)");
  EXPECT_EQ(slurp("config.ini"), "[Video]\nscale = 2\n\n[KeyMap]\nFullscreen = Ctrl+Shift+F5\nTurbo = \n");
  host_keymap_load("config.ini");
  EXPECT_EQ(host_keymap_match(HOSTKEY_FULLSCREEN, SDLK_F5, KMOD_LCTRL | KMOD_LSHIFT), 1);
  EXPECT_EQ(host_keymap_match(HOSTKEY_FULLSCREEN, SDLK_F5, KMOD_LCTRL), 0);
}

// The first line of the section that names the key is replaced, even one that is commented out,
// and a later duplicate stays. Without such a line the key goes after the last line in use, before
// the blank lines that end the section. Line ends come out as plain newlines.
TEST_F(BindsBridgeTest, IniKeyWriterKeepsEveryOtherLine) {
  struct Case {
    const char *before, *after;
  } const cases[] = {
      {nullptr, "[KeyMap]\nTurbo = Tab\n"},
      {"a = 1", "a = 1\n\n[KeyMap]\nTurbo = Tab\n"},
      {"[keymap]\nReset = F1\n\n\n[Other]\nx = 1\n",
       "[keymap]\nReset = F1\nTurbo = Tab\n\n\n[Other]\nx = 1\n"},
      {"[KeyMap]\n# turbo = F9\nTurbo = F10\n", "[KeyMap]\nTurbo = Tab\nTurbo = F10\n"},
      {"[KeyMap]\r\n\r\n[Next]\r\n", "[KeyMap]\nTurbo = Tab\n\n[Next]\n"},
      {"[Other]\nTurbo = F3\n[KeyMap]\n", "[Other]\nTurbo = F3\n[KeyMap]\nTurbo = Tab\n"},
  };
  // Starts at 1 so that the check proves the failed read stored a 0.
  size_t len = 1;
  EXPECT_EQ(read_whole("c.ini", &len), nullptr);
  EXPECT_EQ(len, 0u);
  for (const Case &c : cases) {
    // The first case needs a missing file, and no case may see the result of the one before it.
    std::filesystem::remove("c.ini");
    if (c.before) put("c.ini", c.before);
    EXPECT_EQ(launcher_ini_kv_write("c.ini", "KeyMap", "Turbo", "Tab"), 1);
    EXPECT_EQ(slurp("c.ini"), c.after) << (c.before ? c.before : "<missing>");
  }
  char *whole = read_whole("c.ini", &len);
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(std::string(whole), slurp("c.ini"));
  EXPECT_EQ(len, slurp("c.ini").size());
  // The buffer is handed to the caller, who releases it with free.
  std::free(whole);
}

// The folder is taken up to the last slash of either kind, and that slash is kept as written.
// Without a folder, or with a null path, the name stands alone.
TEST_F(BindsBridgeTest, InputIniSitsBesideTheKeybindsFile) {
  std::filesystem::create_directories("cfg");
  struct Case {
    const char *keybinds, *input;
  } const cases[] = {{"cfg/keys.ini", "cfg/input.ini"}, {"cfg\\keys.ini", "cfg\\input.ini"},
                     {"keys.ini", "input.ini"}, {nullptr, "input.ini"}};
  for (const Case &c : cases) {
    build(psx_host(), psx_settings(), "");
    launcher_binds_load(model_.get(), nullptr, c.keybinds);
    char buf[1024];
    psx_input_ini_path(buf, sizeof buf);
    EXPECT_STREQ(buf, c.input) << (c.keybinds ? c.keybinds : "null");
  }
  // slurp answers "<missing>" for a file that does not exist, so these checks show that loading
  // created both files in the folder.
  EXPECT_NE(slurp("cfg/input.ini"), "<missing>");
  EXPECT_NE(slurp("cfg/keys.ini"), "<missing>");
}

// The setters count players from 1 and the label arrays from 0, so player 2 is read back at index
// 1.
TEST_F(BindsBridgeTest, SettingAndResettingRowsRelabelsThePlayer) {
  LauncherModel &m = loaded();
  EXPECT_STREQ(m.key_label[0][6], "X");
  EXPECT_STREQ(m.key_label_alt[0][6], "(unbound)");
  EXPECT_STREQ(m.pad_label[0][6], "a");
  EXPECT_STREQ(m.key_label[6][0], "(unbound)") << "players 6-8 have no keys";

  launcher_binds_set_button(&m, 2, 6, SDL_SCANCODE_SPACE);
  // SDL keyboard codes end below 512. Codes from there on name mouse buttons: 514 - 512 = 2, shown
  // as Mouse2.
  launcher_binds_set_button_slot(&m, 2, 6, 1, 514);
  EXPECT_STREQ(m.key_label[1][6], "Space");
  EXPECT_STREQ(m.key_label_alt[1][6], "Mouse2");
  EXPECT_EQ(vui_psx_binds_get_slot("keybinds.ini", 1, 6, 1), 514);
  // Player 9 is past the last of the eight players; the call has to return without touching the
  // model's arrays.
  launcher_binds_set_button(&m, 9, 6, 4);
  launcher_binds_set_button(&m, 1, 24, 4);
  EXPECT_EQ(launcher_binds_wants_pad_capture(&m, 1), 0);

  // A gamepad player's reset restores the pad profile, not the keys.
  launcher_model_set_source(&m, 1, 2, 1, "Pad", "cafe0001");
  launcher_binds_set_pad_button(&m, 2, 6, 1, SDL_CONTROLLER_BUTTON_Y, 0);
  EXPECT_STREQ(m.pad_label[1][6], "y");
  launcher_binds_reset_player(&m, 2);
  EXPECT_STREQ(m.pad_label[1][6], "a");
  EXPECT_STREQ(m.key_label[1][6], "Space");
  launcher_model_set_source(&m, 1, 1, 0, nullptr, nullptr);
  launcher_binds_reset_player(&m, 2);
  EXPECT_STREQ(m.key_label[1][6], "X");
  EXPECT_STREQ(m.key_label_alt[1][6], "(unbound)");
}

// A pad with an entry under [gamepads] takes its name from there. An unknown one is named after
// the last eight characters of its id, behind an ellipsis.
TEST_F(BindsBridgeTest, LoadFillsMissingPadNamesFromTheProfiles) {
  put("input.ini", "[gamepads]\nfeed0001 = Arcade Stick\n[mapping]\nls_up = lefty-\n");
  build(psx_host(), psx_settings(), "");
  launcher_model_set_source(model_.get(), 0, 2, 0, nullptr, "feed0001");
  launcher_model_set_source(model_.get(), 1, 2, 0, nullptr, "0123456789abcdef");
  launcher_binds_load(model_.get(), nullptr, nullptr);
  EXPECT_STREQ(model_->pad_display_name[0], "Arcade Stick");
  EXPECT_STREQ(model_->pad_display_name[1], "Controller \u202689abcdef");
}

} // namespace
} // namespace launcher_test
