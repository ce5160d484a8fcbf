// keybinds.ini through the launcher's PS1 keyboard store, read back by the
// runtime's own loader.
#include <sys/stat.h>

#include <cstring>

#include "config/keybinds/keybinds.h"
#include "launcher/binds/binds.h"
#include "launcher/binds/psx_key_store.h"
#include "tests/launcher/binds_fixture.h"

namespace launcher_test {
namespace {

// Drives the keyboard store against a temporary keybinds.ini: a test starts from a missing or
// hand-written file, loads it with init or lets a setter do so, and checks both the getters and
// the text left on disk. The store counts players from 0, while section names and the runtime
// loader count them from 1. Keys are SDL scancodes such as 27 for X, mouse buttons are 512 plus
// the button number, and 0 means nothing bound.
class PsxKeyStoreTest : public LauncherModelTest {
 protected:
  std::string path() const { return (tmp_.path() / "keybinds.ini").string(); }
};

// The runtime's input index of a file name.
int runtime_input(const char *name) {
  // The match is by exact name because the launcher and the runtime need not number their inputs
  // alike. An unknown name gives -1, which callers must check before using it as an index.
  for (int i = 0; i < PSX_KEYBINDS_INPUTS; ++i)
    if (std::strcmp(psx_keybinds_button_name(i), name) == 0) return i;
  return -1;
}

TEST_F(PsxKeyStoreTest, AMissingFileIsWrittenWithTheSharedHeaderAndFiveDefaultPlayers) {
  vui_psx_binds_init(path().c_str());
  const std::string text = slurp(path());
  EXPECT_EQ(text.compare(0, std::strlen(psx_keybinds_file_header()), psx_keybinds_file_header()), 0);
  for (int p = 1; p <= 5; ++p) EXPECT_TRUE(has_line(text, "[player" + std::to_string(p) + "]")) << p;
  EXPECT_FALSE(has_line(text, "[player6]"));
  // Names are padded to ten columns before the equals sign, and has_line compares whole lines, so
  // a change of spacing fails here too.
  EXPECT_TRUE(has_line(text, "up        = Up"));
  EXPECT_TRUE(has_line(text, "select    = Right Shift"));
  EXPECT_TRUE(has_line(text, "rs_right  = None"));
  // Index 4 is [player5] and input 6 is cross, so this shows that the last player has default keys
  // as well.
  EXPECT_EQ(vui_psx_binds_get(path().c_str(), 4, 6), 27);
}

TEST_F(PsxKeyStoreTest, FilesWithoutThePadsOwnInputsAreForeignAndRewritten) {
  // Start and select alone do not mark a file as the store's own, so F1 is dropped and start
  // (input 14) comes back as Return, scancode 40.
  put(path(), "[player1]\nstart = F1\nselect = F2\n");
  vui_psx_binds_init(path().c_str());
  EXPECT_EQ(vui_psx_binds_get(path().c_str(), 0, 14), 40);
  EXPECT_TRUE(has_line(slurp(path()), "start     = Return"));

  // Ours: a player left with no primary key gets the defaults again, and a
  // sixth player's section is ignored.
  std::string ours = "[player1]\ncross = Q\n[player2]\n";
  // Setting every input to None leaves player 2 without a primary key. Player 1 still has one, so
  // its cross stays on Q (20), while player 2's up returns to 82.
  for (int i = 0; i < VUI_PSX_INPUTS; ++i) ours += std::string(vui_psx_input_name(i)) + " = None\n";
  ours += "[player6]\ncross = P\n";
  put(path(), ours);
  vui_psx_binds_init(path().c_str());
  EXPECT_EQ(vui_psx_binds_get(path().c_str(), 0, 6), 20);
  EXPECT_EQ(vui_psx_binds_get(path().c_str(), 1, 0), 82);
  // Player 2's restored defaults live in memory only; the file still says None until some change
  // is saved.
  EXPECT_EQ(slurp(path()), ours) << "a file of ours is not rewritten at load";
}

// Each case gives a line to load, the codes expected in the primary and second slot, and the line
// expected after a save. "r1 = LMB, rmb" loads as 513 and 515 and is saved as "Mouse1, Mouse3", so
// aliases, case and spacing are normalised on the way out. An unknown key name loads as 0 and is
// saved as None.
TEST_F(PsxKeyStoreTest, ValuesAndAliasesRoundTrip) {
  struct Case {
    const char *line;
    int input;
    int32_t primary, second;
    const char *written;
  } const cases[] = {
      {"cross = X, Space", 6, 27, 44, "cross     = X, Space"},
      {"l1 = mouse2", 8, 514, 0, "l1        = Mouse2"},
      {"r1 = LMB, rmb", 10, 513, 515, "r1        = Mouse1, Mouse3"},
      {"square = esc", 7, 41, 0, "square    = Escape"},
      {"circle = ralt , lalt", 5, 230, 226, "circle    = Right Alt, Left Alt"},
      {"triangle = NoSuchKey", 4, 0, 0, "triangle  = None"},
  };
  for (const Case &c : cases) {
    put(path(), std::string("[player1]\n") + c.line + "\n");
    vui_psx_binds_init(path().c_str());
    EXPECT_EQ(vui_psx_binds_get_slot(path().c_str(), 0, c.input, 0), c.primary) << c.line;
    EXPECT_EQ(vui_psx_binds_get_slot(path().c_str(), 0, c.input, 1), c.second) << c.line;
    // The change goes to player 2, so player 1's line is written from what was loaded, not from a
    // value set here.
    vui_psx_binds_set(path().c_str(), 1, 0, 82); // any change rewrites the file
    EXPECT_TRUE(has_line(slurp(path()), c.written)) << c.line;
  }
}

TEST_F(PsxKeyStoreTest, OutOfRangeCallsNeitherLoadNorWrite) {
  // Valid players are 0 to 4 and valid inputs 0 to 23, so 5 and 24 are each one past the end. Even
  // the getter must leave the folder without a file.
  vui_psx_binds_set(path().c_str(), 5, 0, 4);
  vui_psx_binds_set_slot(path().c_str(), 0, 24, 1, 4);
  vui_psx_binds_reset(path().c_str(), 5);
  EXPECT_EQ(vui_psx_binds_get(path().c_str(), 0, 24), 0);
  EXPECT_EQ(slurp(path()), "<missing>");
  // The highest valid player and input do work, with no init call before them in this test.
  vui_psx_binds_set(path().c_str(), 4, 23, 4);
  EXPECT_EQ(vui_psx_binds_get(path().c_str(), 4, 23), 4);
}

TEST_F(PsxKeyStoreTest, BrokenHandEditsLoseOnlyTheirOwnLine) {
  // One value is far too long and the other is not valid UTF-8. The good circle line leaves the
  // player a primary key, so the bad entries read 0 and are not filled with defaults.
  const std::string long_value(400, 'Q');
  put(path(), "[player1]\ncross = " + long_value + "\nsquare = \xff\xfe\ncircle = C\n");
  vui_psx_binds_init(path().c_str());
  EXPECT_EQ(vui_psx_binds_get(path().c_str(), 0, 6), 0);
  EXPECT_EQ(vui_psx_binds_get(path().c_str(), 0, 7), 0);
  EXPECT_EQ(vui_psx_binds_get(path().c_str(), 0, 5), 6);
}

TEST_F(PsxKeyStoreTest, TheRuntimeLoaderReadsWhatTheLauncherWrote) {
  vui_psx_binds_init(path().c_str());
  vui_psx_binds_set_slot(path().c_str(), 0, 6, 1, 44);   // cross + Space
  vui_psx_binds_set(path().c_str(), 2, 8, 515);          // player 3 l1 = Mouse3
  vui_psx_binds_set(path().c_str(), 4, 20, 12);          // player 5 rs_up = I
  vui_psx_binds_reset(path().c_str(), 1);
  // The runtime takes the folder with its closing slash and finds the file there by itself,
  // whereas the launcher's calls take the full path.
  psx_keybinds_init((tmp_.path().string() + "/").c_str());
  for (int p = 0; p < VUI_PSX_PLAYERS; ++p)
    for (int i = 0; i < VUI_PSX_INPUTS; ++i) {
      // The launcher's index i has to be turned into the runtime's index r by name, and the player
      // shifted by one, before the two sides can be compared.
      const int r = runtime_input(vui_psx_input_name(i));
      ASSERT_GE(r, 0) << vui_psx_input_name(i);
      EXPECT_EQ(psx_keybinds_get_button(p + 1, r), vui_psx_binds_get(path().c_str(), p, i)) << p << i;
      EXPECT_EQ(psx_keybinds_get_button_alt(p + 1, r), vui_psx_binds_get_slot(path().c_str(), p, i, 1));
    }
}

TEST_F(PsxKeyStoreTest, AWriteIntoAReadOnlyFolderKeepsTheOldFileAndSaysSo) {
  vui_psx_binds_init(path().c_str());
  const std::string before = slurp(path());
  // Without write permission on the folder no file can be created or replaced in it.
  chmod(tmp_.path().c_str(), 0555);
  std::string err;
  const int rc = run_as_nobody([&] { vui_psx_binds_set(path().c_str(), 0, 0, 4); }, &err);
  // The mode goes back before the first assertion that can end the test, so the temporary folder
  // can still be removed.
  chmod(tmp_.path().c_str(), 0755);
  ASSERT_EQ(rc, 0);
  EXPECT_EQ(slurp(path()), before);
  EXPECT_EQ(err.rfind("vantrelix: Could not write " + path(), 0), 0u) << err;
  // The first line break being the last character proves that exactly one line was printed.
  EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
}

} // namespace
} // namespace launcher_test
