// input.ini through the launcher's PS1 gamepad store, read back by the
// runtime's input set-up.
#include <SDL.h>

#include <cstring>

#include "frontend/input/input_config.h"
#include "frontend/input/input_maps.h"
#include "launcher/binds/binds.h"
#include "launcher/binds/psx_pad_store.h"
#include "tests/launcher/binds_fixture.h"

namespace launcher_test {
namespace {

// Checks the gamepad store's input.ini from both ends: files are written by hand or by the store,
// changed through its setters, and read back as labels, as raw text or through the runtime's own
// maps. A null GUID addresses the global [mapping] section, and a pad's GUID addresses that pad's
// own section. An empty entry is shown through a fallback, so a label can name a button while the
// file says none.
constexpr const char *kGuid = "030000005e0400008e02000014010000";

class PsxPadStoreTest : public LauncherModelTest {
 protected:
  std::string path() const { return (tmp_.path() / "input.ini").string(); }
  // The text is kept in s_ because the store wants a C string, and a pointer into a temporary
  // would be dead before the call. Each call assigns s_ again, so use the pointer at once and do
  // not keep it.
  const char *p() {
    s_ = path();
    return s_.c_str();
  }
  std::string label(const char *guid, int input) {
    char buf[48];
    vui_psx_pad_binds_label(p(), guid, input, buf, sizeof buf);
    return buf;
  }
  std::string s_;
};

TEST_F(PsxPadStoreTest, AMissingFileGetsTheHeaderControllerAndDefaultMapping) {
  vui_psx_pad_binds_init(p());
  const std::string text = slurp(path());
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(text.rfind("; Vantrelix input mapping.", 0), 0u);
  for (const char *line : {"[controller]", "enabled = true", "device = 0", "deadzone = 3277",
                           "[mapping]", "up        = dpup", "ls_up     = lefty-", "rs_right  = rightx+"})
    EXPECT_TRUE(has_line(text, line)) << line;
  EXPECT_FALSE(has_line(text, "[gamepads]"));
  // The leading line break limits the search to real section lines, so a mention inside a comment
  // line would not count.
  EXPECT_EQ(text.find("\n[mapping."), std::string::npos);
}

TEST_F(PsxPadStoreTest, AnOldLayoutIsUpgradedKeepingItsOwnSections) {
  // Of "x, b" only the first source survives, and "Disabled" and "NONE" both become none. The
  // stick entries are missing and get filled in, while the comment and the foreign [hotkeys]
  // section are kept.
  put(path(), "; mine\n[controller]\nenabled = false\n[mapping]\ncross = x, b\ncircle = Disabled\n"
              "square = NONE\n[hotkeys]\nmenu = guide\n");
  vui_psx_pad_binds_init(p());
  const std::string text = slurp(path());
  for (const char *line : {"; mine", "[controller]", "enabled = false", "[hotkeys]", "menu = guide",
                           "cross     = x", "circle    = none", "square    = none", "ls_left   = leftx-"})
    EXPECT_TRUE(has_line(text, line)) << line;
  EXPECT_EQ(text.find("Vantrelix"), std::string::npos) << "no fresh header over a kept file";
  EXPECT_EQ(label(nullptr, 6), "x");
  // Empty global entries show the defaults.
  EXPECT_EQ(label(nullptr, 5), "b");
  // A file in the current layout is left alone at load.
  vui_psx_pad_binds_init(p());
  EXPECT_EQ(slurp(path()), text);
}

TEST_F(PsxPadStoreTest, ProfilesStartFromTheGlobalMappingAndResetToTheDefaults) {
  // Both values differ from the defaults, a for cross and lefty- for ls_up, so the test can tell a
  // copy of the global mapping from a reset to the defaults.
  put(path(), "[mapping]\ncross = x\nls_up = none\n");
  // Kind 2 is an axis with its direction as the last argument, and kind 1 is a button. This first
  // change also creates the profile, which is why cross reads x although it was never set for this
  // pad.
  vui_psx_pad_binds_set(p(), kGuid, 9, 2, SDL_CONTROLLER_AXIS_TRIGGERLEFT, -1);
  vui_psx_pad_binds_set(p(), kGuid, 4, 1, SDL_CONTROLLER_BUTTON_BACK, 0);
  vui_psx_pad_binds_set(p(), kGuid, 5, 7, 0, 0); // no such kind: emptied
  EXPECT_EQ(label(kGuid, 6), "x");
  EXPECT_EQ(label(kGuid, 9), "lefttrigger-");
  EXPECT_EQ(label(kGuid, 4), "back");
  EXPECT_EQ(label(kGuid, 5), "b") << "an emptied entry shows the global's or the default";
  // 24 is one past the last input.
  EXPECT_EQ(label(kGuid, 24), "(unbound)");
  const std::string text = slurp(path());
  EXPECT_TRUE(has_line(text, std::string("[mapping.") + kGuid + "]"));
  EXPECT_TRUE(has_line(text, "l2        = lefttrigger-"));
  // No deadzone was given, so the new profile is written with 10 percent.
  EXPECT_TRUE(has_line(text, "deadzone  = 10"));

  // The reset goes to the built-in defaults and not to the global mapping, so cross becomes a
  // instead of x.
  vui_psx_pad_binds_reset(p(), kGuid);
  EXPECT_EQ(label(kGuid, 6), "a");
  EXPECT_EQ(label(kGuid, 16), "lefty-");

  // What the launcher wrote, the runtime maps the same way.
  vui_psx_pad_binds_set(p(), kGuid, 6, 2, SDL_CONTROLLER_AXIS_TRIGGERLEFT, -1);
  input_config_load_path(path());
  const PsxButtonMap *map = input_maps_device(kGuid);
  // At least one source must exist before the first one is read.
  ASSERT_GE(map[MAP_CROSS].source_count, 1);
  EXPECT_EQ(map[MAP_CROSS].sources[0].kind, SOURCE_AXIS_NEG);
  EXPECT_EQ(map[MAP_CROSS].sources[0].code, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
  // The global mapping still has cross on x: neither the profile's reset nor its change touched
  // it.
  EXPECT_EQ(controller_map_default()[MAP_CROSS].sources[0].code, SDL_CONTROLLER_BUTTON_X);
}

TEST_F(PsxPadStoreTest, NamesDeadzonesAndTheKnownList) {
  // The generic name is replaced by one made from the last eight GUID digits, 14010000, and 150 is
  // held to 100.
  vui_psx_pad_binds_remember(p(), kGuid, "Gamepad", 150);
  char guid[40], name[64];
  ASSERT_EQ(vui_psx_pad_binds_known_at(p(), 0, guid, sizeof guid, name, sizeof name), 1);
  EXPECT_STREQ(guid, kGuid);
  EXPECT_STREQ(name, "Controller \u202614010000");
  EXPECT_EQ(vui_psx_pad_binds_deadzone(p(), kGuid), 100);

  vui_psx_pad_binds_rename(p(), kGuid, "Left Hand");
  // A deadzone of -1 leaves the stored one alone, so the check after the reload still finds 100.
  vui_psx_pad_binds_remember(p(), kGuid, "Pad From SDL", -1);
  vui_psx_pad_binds_name(p(), kGuid, name, sizeof name);
  EXPECT_STREQ(name, "Left Hand") << "a chosen name stays";
  EXPECT_EQ(vui_psx_pad_binds_name_is_custom(p(), kGuid), 1);
  EXPECT_TRUE(has_line(slurp(path()), std::string(kGuid) + " = Left Hand"));

  // A negative deadzone is not stored for this new profile, which reads back as 10.
  vui_psx_pad_binds_save_profile(p(), "abc", "", 0, -5);
  EXPECT_EQ(vui_psx_pad_binds_deadzone(p(), "abc"), 10);
  // The GUID buffer may be null when its size is 0. A name buffer of 4 holds three characters and
  // the terminator.
  ASSERT_EQ(vui_psx_pad_binds_known_at(p(), 1, nullptr, 0, name, 4), 1);
  EXPECT_STREQ(name, "Con") << "cut to the capacity";
  EXPECT_EQ(vui_psx_pad_binds_known_at(p(), 2, guid, sizeof guid, name, sizeof name), 0);
  EXPECT_EQ(vui_psx_pad_binds_known_at(p(), -1, guid, sizeof guid, name, sizeof name), 0);

  vui_psx_pad_binds_init(p()); // the names come back from the file
  vui_psx_pad_binds_name(p(), kGuid, name, sizeof name);
  EXPECT_STREQ(name, "Left Hand");
  EXPECT_EQ(vui_psx_pad_binds_deadzone(p(), kGuid), 100);
}

TEST_F(PsxPadStoreTest, ASeventeenthPadCannotBeRememberedNamedOrMapped) {
  // Fills all sixteen records, so every later call for a new GUID has nowhere to go.
  for (int i = 0; i < VUI_PSX_PAD_PROFILES; ++i)
    vui_psx_pad_binds_remember(p(), ("guid" + std::to_string(i)).c_str(), "", -1);
  ASSERT_EQ(vui_psx_pad_binds_known_count(p()), 16);
  const std::string before = slurp(path());
  // Remember, rename and set can each create a record, so each must be refused and leave the file
  // unchanged.
  vui_psx_pad_binds_remember(p(), "extra", "Pad", 5);
  vui_psx_pad_binds_rename(p(), "extra", "Name");
  vui_psx_pad_binds_set(p(), "extra", 0, 1, 0, 0);
  EXPECT_EQ(vui_psx_pad_binds_known_count(p()), 16);
  EXPECT_EQ(slurp(path()), before);
  vui_psx_pad_binds_delete(p(), "guid3");
  vui_psx_pad_binds_rename(p(), "extra", "Name");
  EXPECT_EQ(vui_psx_pad_binds_name_is_custom(p(), "extra"), 1) << "a freed record is reused";
}

TEST_F(PsxPadStoreTest, OverlongAndStrayLinesAreSkipped) {
  // Covers a value beyond the length limit, bytes that are not valid UTF-8, and a section without
  // a GUID, which must not become a known pad.
  put(path(), "[mapping]\nls_up = " + std::string(300, 'x') + "\n" + "cross = \xc3\x28\n[mapping.]\nup = a\n");
  vui_psx_pad_binds_init(p());
  EXPECT_EQ(label(nullptr, 16), "lefty-");
  EXPECT_EQ(vui_psx_pad_binds_known_count(p()), 0);
}

} // namespace
} // namespace launcher_test
