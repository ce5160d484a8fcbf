// The binding stores of the other console profiles and the generic store,
// on files in the fixture's working folder.
#include <SDL.h>

#include "launcher/binds/binds.h"
#include "launcher/binds/binds_text.h"
#include "launcher/binds/family_stores.h"
#include "launcher/binds/generic_store.h"
#include "tests/launcher/binds_fixture.h"

namespace launcher_test {
namespace {

class FamilyStoresTest : public LauncherModelTest {};

// A line reads device.button.slot=type:value, and lines apply in file order. Writing slot 0 clears
// the other slots of that button, so the Z.1 line is lost when Z.0 follows it.
TEST_F(FamilyStoresTest, N64SlotLinesAndClearedSlots) {
  put("input.cfg", "kb.Z.1=key:6\nkb.Z.0=key:7\npad.A.0=joyaxis-:3\npad.A.1=button:2\n"
                   "kb.B.2=key:9\nkb.START=key:9\nmouse.L.0=key:9\nkb.R.0=bogus:1\n");
  vui_n64_binds_init("input.cfg");
  int kind = 0, value = 0;
  vui_n64_binds_get("input.cfg", 0, 2, 1, &kind, &value);
  EXPECT_EQ(kind, 0) << "the later slot-0 line undoes slot 1";
  vui_n64_binds_get("input.cfg", 1, 0, 0, &kind, &value);
  EXPECT_EQ(kind, 7);
  EXPECT_EQ(value, 3);
  vui_n64_binds_get("input.cfg", 0, 9, 0, &kind, &value);
  EXPECT_EQ(value, SDL_SCANCODE_E) << "a broken field keeps the default";

  // Kind 0 removes the line instead of writing an empty one. The file then says nothing about the
  // slot, so the next load brings back the default X.
  vui_n64_binds_set("input.cfg", 0, 0, 0, 0, 0);
  EXPECT_EQ(slurp("input.cfg").find("kb.A.0"), std::string::npos);
  vui_n64_binds_init("input.cfg");
  vui_n64_binds_get("input.cfg", 0, 0, 0, &kind, &value);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(value, SDL_SCANCODE_X);
  // Device 2 does not exist. The getter still fills both outputs, with kind 0 and value -1.
  vui_n64_binds_get("input.cfg", 2, 0, 0, &kind, &value);
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(value, -1);

  // Each kind reads its value in its own way, and a value without a name falls back to a general
  // text: key 600 becomes "Key 600" and controller button 20 just "Button". An unknown kind gives
  // a dash.
  struct Label {
    int kind, value;
    const char *text;
  } const labels[] = {{1, SDL_SCANCODE_X, "X"}, {1, 600, "Key 600"}, {2, 13, "D-Pad Left"},
                      {2, 20, "Button"}, {3, 4, "LT"}, {4, 1, "L-Stick Up"}, {4, 9, "Axis-"},
                      {5, 3, "Btn 3"}, {7, 2, "Axis 2-"}, {9, 0, "\u2014"}};
  for (const Label &l : labels) {
    char buf[32];
    vui_n64_binds_label(l.kind, l.value, buf, sizeof buf);
    EXPECT_STREQ(buf, l.text) << l.kind << "/" << l.value;
  }
}

// A missing file is written out in full with the defaults, whereas an existing one has the missing
// camera section added and its own lines kept.
TEST_F(FamilyStoresTest, NesFilesGainCameraKeysAndReadZapperSwitches) {
  vui_nes_binds_init("fresh.ini");
  const std::string fresh = slurp("fresh.ini");
  for (const char *line : {"[player2]", "a = K", "select = Right Shift", "mouse = true",
                           "look_up = Keypad 8", "[gamepad2]", "analog = true"})
    EXPECT_TRUE(has_line(fresh, line)) << line;

  // Yes, true and 1 switch the option on, whatever their case; other words, "on" among them, count
  // as off.
  struct Case {
    const char *value;
    int on;
  } const cases[] = {{"Yes", 1}, {"TRUE", 1}, {"1", 1}, {"on", 0}, {"", 0}};
  for (const Case &c : cases) {
    put("keybinds.ini", std::string("[player1]\na = Space\n[zapper]\nmouse = ") + c.value + "\n");
    vui_nes_binds_init("keybinds.ini");
    // Starting at -1 shows that the getter writes both values. The file has no crosshair line, so
    // that one keeps its default of 1.
    int mouse = -1, crosshair = -1;
    vui_nes_zapper_get("keybinds.ini", &mouse, &crosshair);
    EXPECT_EQ(mouse, c.on) << c.value;
    EXPECT_EQ(crosshair, 1);
  }
  EXPECT_EQ(vui_nes_binds_get("keybinds.ini", 0, 4), SDL_SCANCODE_SPACE);
  const std::string text = slurp("keybinds.ini");
  EXPECT_TRUE(has_line(text, "[camera]"));
  EXPECT_TRUE(has_line(text, "toggle = Keypad 0"));
  // rfind from position 0 can match only at the start, so this tests how the text begins.
  EXPECT_EQ(text.rfind("[player1]\na = Space\n", 0), 0u) << "the player's lines stay";

  // Code 0 means unbound and is written as None.
  vui_nes_binds_set("keybinds.ini", 1, 7, 0);
  EXPECT_TRUE(has_line(slurp("keybinds.ini"), "select = None"));
  // Player index 2 lies past the two players of this store: the write is dropped and the read
  // gives 0.
  vui_nes_binds_set("keybinds.ini", 2, 0, 4);
  EXPECT_EQ(vui_nes_binds_get("keybinds.ini", 2, 0), 0);
}

// A pad line is either button:n, axis:n:sign or none. The getter returns them as kinds 1, 2 and 0,
// with -1 as the direction of a minus sign.
TEST_F(FamilyStoresTest, GenesisPadLinesAndOnePlayersRewrite) {
  put("settings.ini", "[video]\nscale = 3\n[input.p1]\npad.A = axis:5:-\npad.B = none\n"
                      "key.Start = 44\n# note\n\n[input.p3]\nkey.Up = 9\n");
  vui_genesis_binds_init("settings.ini");
  int kind = 0, code = 0, dir = 0;
  vui_genesis_binds_get_pad("settings.ini", 0, 4, &kind, &code, &dir);
  EXPECT_EQ(kind, 2);
  EXPECT_EQ(code, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
  EXPECT_EQ(dir, -1);
  vui_genesis_binds_get_pad("settings.ini", 0, 5, &kind, &code, &dir);
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(vui_genesis_binds_get_key("settings.ini", 0, 7), 44);

  // The direction 7 has no meaning for a button and does not reach the file, which gets button:0
  // alone.
  vui_genesis_binds_set_pad("settings.ini", 1, 0, 1, SDL_CONTROLLER_BUTTON_A, 7);
  vui_genesis_binds_set_key("settings.ini", 0, 11, SDL_SCANCODE_F);
  const std::string text = slurp("settings.ini");
  EXPECT_EQ(text.rfind("[video]\nscale = 3\n[input.p1]\npad.A = axis:5:-\n", 0), 0u);
  EXPECT_TRUE(has_line(text, "key.Mode = 9"));
  // Player 2 had no section, so the new one starts after the last line of the file and is filled
  // with that player's defaults, such as 12 for Up.
  EXPECT_NE(text.find("key.Up = 9\n\n[input.p2]\nkey.Up = 12\n"), std::string::npos)
      << "a missing section is appended after a blank line";
  EXPECT_TRUE(has_line(text, "pad.Up = button:0"));
  EXPECT_TRUE(has_line(text, "key.Up = 9")) << "the unknown section stays";
}

// Keys already in the file stay where they are, and the missing ones are added at the end in the
// store's own order, with select last. A none line counts as present and stays unbound, so its
// default is not put back.
TEST_F(FamilyStoresTest, GameBoyAppendsMissingKeysWithoutASection) {
  put("runtime_prefs.ini", "volume=3\nkeyboard.a.0=key:44\nkeyboard.b.0=none\n");
  vui_gb_binds_init("runtime_prefs.ini");
  EXPECT_EQ(vui_gb_binds_get("runtime_prefs.ini", 4), 44);
  EXPECT_EQ(vui_gb_binds_get("runtime_prefs.ini", 5), 0);
  vui_gb_binds_set("runtime_prefs.ini", 0, SDL_SCANCODE_W);
  const std::string text = slurp("runtime_prefs.ini");
  EXPECT_EQ(text.rfind("volume=3\nkeyboard.a.0=key:44\nkeyboard.b.0=none\n", 0), 0u);
  const std::string last = "\nkeyboard.select.0=key:42\n";
  EXPECT_EQ(text.substr(text.size() - last.size()), last);
  EXPECT_TRUE(has_line(text, "keyboard.up.0=key:26"));
  EXPECT_EQ(text.find('['), std::string::npos);
}

TEST_F(FamilyStoresTest, GenericStoreFileSectionsPathsAndBits) {
  // A null path means keybinds.ini in the working folder. The return value is positive when the
  // call succeeds.
  EXPECT_GT(vorlinui_keybinds_init(nullptr), 0);
  const std::string fresh = slurp("keybinds.ini");
  EXPECT_TRUE(has_line(fresh, "# Controller Keybinds"));
  EXPECT_TRUE(has_line(fresh, "a       = X"));
  const size_t p2 = fresh.find("[player2]\n");
  ASSERT_NE(p2, std::string::npos);
  int unbound = 0;
  // Counts the unbound lines from the [player2] heading to the end of the file. The total equals
  // one player's buttons, so player 2 starts with no key at all.
  for (size_t at = fresh.find("= None\n", p2); at != std::string::npos; at = fresh.find("= None\n", at + 1))
    ++unbound;
  EXPECT_EQ(unbound, VORLINUI_KEYBINDS_BUTTONS);
  for (int b = 0; b < VORLINUI_KEYBINDS_BUTTONS; ++b) EXPECT_EQ(vorlinui_keybinds_get_button(2, b), 0);

  // Section names are case-sensitive in this store, so the first section is ignored and button a
  // keeps its default. A key name that cannot be resolved leaves the button unbound, just as None
  // does.
  put("keybinds.ini", "[Player1]\na = Q\n[player1]\nb = None\nx = Nonsense\n");
  vorlinui_keybinds_init("");
  EXPECT_EQ(vorlinui_keybinds_get_button(1, 0), SDL_SCANCODE_X) << "Player1 is not player1";
  EXPECT_EQ(vorlinui_keybinds_get_button(1, 1), 0);
  EXPECT_EQ(vorlinui_keybinds_get_button(1, 2), 0);

  uint8_t keys[512] = {};
  keys[SDL_SCANCODE_X] = keys[SDL_SCANCODE_UP] = 1;
  // Two keys are held, X for a and the up arrow, and each sets one bit: 0x80 | 0x08 = 0x88. A null
  // key array reads as nothing held.
  EXPECT_EQ(vorlinui_keybinds_read_player(keys, 1), 0x0088u);
  EXPECT_EQ(vorlinui_keybinds_read_player(nullptr, 1), 0u);
  vorlinui_keybinds_set_button(1, 12, 600); // a code past the keyboard array is never read
  EXPECT_EQ(vorlinui_keybinds_read_player(keys, 1), 0x0088u);

  std::filesystem::create_directories("sub");
  const std::string far = std::string(600, 'd') + "/x.ini";
  // The file is removed before the next init, so finding it again proves that this call created
  // it.
  vorlinui_keybinds_reset_player(1);
  std::filesystem::remove("keybinds.ini");
  vorlinui_keybinds_init(far.c_str());
  EXPECT_NE(slurp("keybinds.ini"), "<missing>") << "a long folder falls back to the working folder";
  // Just the folder of the path is used; the file in it is called keybinds.ini whatever name was
  // given.
  vorlinui_keybinds_init("sub/any.ini");
  EXPECT_NE(slurp("sub/keybinds.ini"), "<missing>");
}

TEST_F(FamilyStoresTest, TheBridgeRoutesAnotherProfileToItsStore) {
  LauncherModel &m = build(psx_host(), psx_settings(), "");
  // A copy, so that the shared profile stays as it was. The code field selects the store, and the
  // model points at this local while the test runs.
  LauncherSystemProfile nes = *m.profile;
  nes.code = "nes";
  nes.button_count = 8;
  m.profile = &nes;
  // Set to 0 so that the 1 after loading must have come from the store.
  m.zapper_mouse = 0;
  launcher_binds_load(&m, nullptr, "nes.ini");
  EXPECT_EQ(m.zapper_mouse, 1);
  EXPECT_STREQ(m.key_label[0][4], "Z");
  EXPECT_STREQ(m.key_label[2][4], "(unbound)") << "the NES store keeps two players";
  EXPECT_STREQ(m.camera_label[11], "Keypad 0");
  launcher_binds_set_button(&m, 2, 4, SDL_SCANCODE_SPACE);
  launcher_binds_set_camera(&m, 0, SDL_SCANCODE_I);
  // Slot 1 is the second binding of a button, which this profile's store does not have, so the
  // call has no row to change.
  launcher_binds_set_button_slot(&m, 1, 0, 1, SDL_SCANCODE_Q); // a PS1-only operation
  const std::string text = slurp("nes.ini");
  EXPECT_NE(text.find("[player2]\na = Space\n"), std::string::npos);
  EXPECT_TRUE(has_line(text, "look_up = I"));
  EXPECT_STREQ(m.key_label[1][4], "Space");
  EXPECT_STREQ(m.camera_label[0], "I");
  // Neither PS1 file exists afterwards, so no load or set call went to the wrong store.
  EXPECT_EQ(slurp("keybinds.ini"), "<missing>");
  EXPECT_EQ(slurp("input.ini"), "<missing>");
}

} // namespace
} // namespace launcher_test
