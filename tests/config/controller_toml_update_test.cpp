/*
 * Checks how one boolean in the [controller] table of game.toml is set by editing the text, with
 * the rest of the file compared byte for byte. The fixture writes a starting text, makes the call
 * and reads the file back. Further tests cover a file that does not exist yet and calls that must
 * return false and change nothing.
 */
#include "config/controller_toml_update.h"

#include <gtest/gtest.h>

#include "tests/support/test_env.h"

namespace fs = std::filesystem;
using VantrelixV4::upsert_game_toml_controller_bool;

namespace {

class ControllerUpdate : public testing::Test {
 protected:
  // The file after setting multitap_analog = true in `before`.
  std::string update(const std::string &before) {
    psx_test::write_file(path(), before);
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value.
    EXPECT_TRUE(upsert_game_toml_controller_bool(path(), "multitap_analog", true));
    return psx_test::read_file(path());
  }
  fs::path path() const { return dir_ / "game.toml"; }

  psx_test::TempDir dir_;
};

TEST_F(ControllerUpdate, EditsOnlyTheKeyLine) {
  struct Case {
    const char *what;
    const char *before;
    const char *after;
  };
  // A matching line is rewritten whole, so its indentation and trailing comment go. The key
  // matches when "=" follows it directly or after one space. With no [controller] table, a blank
  // line, the header and the key are added at the end: "a = 1" first gets its missing line feed,
  // and an empty file therefore begins with a blank line. Such a new table ends with a line feed,
  // whereas a line added to an existing table leaves the end of the file as it was.
  const Case cases[] = {
      {"replaces the value, keeps every other byte",
       "# game\n[game]\nname = \"x\"   # spaced\n\n[controller]\n# pads\nmultitap_analog = false\n"
       "p1_mode = \"analog\"\n",
       "# game\n[game]\nname = \"x\"   # spaced\n\n[controller]\n# pads\nmultitap_analog = true\n"
       "p1_mode = \"analog\"\n"},
      {"indented line with a trailing comment", "[controller]\n\t  multitap_analog=false # old\n",
       "[controller]\nmultitap_analog = true\n"},
      {"a commented key stays; the line goes after the last non-blank one",
       "[controller]\n# multitap_analog = false\np1_mode = \"digital\"\n",
       "[controller]\n# multitap_analog = false\np1_mode = \"digital\"\nmultitap_analog = true\n"},
      {"inserted before the blank line that ends the table",
       "[controller]\np1_mode = \"digital\"\n\n[video]\nx = 1\n",
       "[controller]\np1_mode = \"digital\"\nmultitap_analog = true\n\n[video]\nx = 1\n"},
      {"empty table: directly after the header", "[controller]\n\n\n[video]\n",
       "[controller]\nmultitap_analog = true\n\n\n[video]\n"},
      {"only the first matching line changes",
       "[controller]\nmultitap_analog = false\nmultitap_analog = false\n",
       "[controller]\nmultitap_analog = true\nmultitap_analog = false\n"},
      {"longer keys and a double space before = do not match",
       "[controller]\nmultitap_analog_x = 1\nmultitap_analog  = false\n",
       "[controller]\nmultitap_analog_x = 1\nmultitap_analog  = false\nmultitap_analog = true\n"},
      {"header with a comment; a key of another table is not touched",
       "[game]\nmultitap_analog = false\n  [controller] # pads\n",
       "[game]\nmultitap_analog = false\n  [controller] # pads\nmultitap_analog = true\n"},
      {"dotted and array headers are other tables",
       "[controller.extra]\na = 1\n[[controller]]\nb = 2",
       "[controller.extra]\na = 1\n[[controller]]\nb = 2\n\n[controller]\nmultitap_analog = "
       "true\n"},
      {"no table, no final line feed", "a = 1", "a = 1\n\n[controller]\nmultitap_analog = true\n"},
      {"empty file", "", "\n[controller]\nmultitap_analog = true\n"},
      {"Windows line endings become line feeds",
       "[game]\r\nname = \"x\"\r\n[controller]\r\nmultitap_analog = false\r\n",
       "[game]\nname = \"x\"\n[controller]\nmultitap_analog = true\n"},
      {"no final line feed stays without one", "[controller]\np1_mode = \"digital\"",
       "[controller]\np1_mode = \"digital\"\nmultitap_analog = true"},
  };
  // The cases share one file, which update() overwrites each time; the label tells which case
  // failed.
  for (const Case &c : cases) EXPECT_EQ(update(c.before), c.after) << c.what;
}

TEST_F(ControllerUpdate, MissingFileGetsTheTable) {
  // A missing file gives the same result as an empty one, and false is written out just as true
  // is.
  EXPECT_TRUE(upsert_game_toml_controller_bool(path(), "multitap", false));
  EXPECT_EQ(psx_test::read_file(path()), "\n[controller]\nmultitap = false\n");
}

TEST_F(ControllerUpdate, RefusalsLeaveTheFileAlone) {
  psx_test::write_file(path(), "[controller]\n");
  // An empty key and a null key are both refused by the return value, without an exception.
  EXPECT_FALSE(upsert_game_toml_controller_bool(path(), "", true));
  EXPECT_FALSE(upsert_game_toml_controller_bool(path(), nullptr, true));
  EXPECT_EQ(psx_test::read_file(path()), "[controller]\n");
  // Something that is there but cannot be read as a file is not replaced.
  fs::create_directory(dir_ / "folder.toml");
  EXPECT_FALSE(upsert_game_toml_controller_bool(dir_ / "folder.toml", "multitap", true));
  EXPECT_TRUE(fs::is_directory(dir_ / "folder.toml"));
  // A missing file may be created, but not the folder it would stand in.
  EXPECT_FALSE(upsert_game_toml_controller_bool(dir_ / "no" / "game.toml", "multitap", true));
}

} // namespace
