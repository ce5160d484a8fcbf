/*
 * Drives the keyboard bindings through keybinds.ini files in a temporary folder and checks the key
 * codes, pad words and stick bytes that come out. The bindings sit behind free functions and
 * outlive a test, so the fixture resets the players before and after each one. Some tests write
 * ini text, let psx_keybinds_init read it and query by player number and input index; others set
 * codes directly, or save, reset and read again. Code 0 means unbound, keyboard keys use the
 * platform's scancodes, and mouse button 1 is 513.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "config/keybinds/keybinds_internal.h"
#include "config/keybinds/keybinds.h"
#include "platform/paths/paths.h"
#include "platform/verbose/verbose.h"
#include "tests/support/test_env.h"

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Positions in the 24-entry input list, which has the order of the rows in kDefaultSection:
// counting from 0, "cross" is row 4, "start" row 14 and "rs_up" row 20.
constexpr int kUp = 0, kCross = 4, kStart = 14, kLsLeft = 18, kLsRight = 19, kRsUp = 20;

// The exact body expected under a [playerN] heading of a freshly written file, padding and closing
// blank line included. It is compared as text, so a change to the writer's names, order or spacing
// has to be made here too. The arrow keys serve the d-pad and the left stick at once.
constexpr const char *kDefaultSection =
    "up        = Up\n"
    "down      = Down\n"
    "left      = Left\n"
    "right     = Right\n"
    "cross     = X\n"
    "circle    = S\n"
    "square    = Z\n"
    "triangle  = A\n"
    "l1        = Q\n"
    "r1        = W\n"
    "l2        = E\n"
    "r2        = R\n"
    "l3        = T\n"
    "r3        = Y\n"
    "start     = Return\n"
    "select    = Right Shift\n"
    "ls_up     = Up\n"
    "ls_down   = Down\n"
    "ls_left   = Left\n"
    "ls_right  = Right\n"
    "rs_up     = None\n"
    "rs_down   = None\n"
    "rs_left   = None\n"
    "rs_right  = None\n"
    "\n";

class Keybinds : public testing::Test {
 protected:
  // Players are numbered from 1, hence the inclusive upper bound. Without this reset, a binding
  // set by one test would still be there in the next.
  void SetUp() override {
    for (int p = 1; p <= PSX_KEYBINDS_PLAYERS; ++p) psx_keybinds_reset_player(p);
  }
  void TearDown() override { SetUp(); }
  // Reads `ini` as keybinds.ini from the test folder.
  void load(const std::string &ini) {
    psx_test::write_file(ini_path(), ini);
    psx_keybinds_init(hint().c_str());
  }
  // The closing slash marks the hint as a folder by its form alone; PathHints covers the other
  // forms.
  std::string hint() const { return dir_.path().string() + "/"; }
  fs::path ini_path() const { return dir_ / "keybinds.ini"; }

  psx_test::TempDir dir_;
};

TEST_F(Keybinds, MissingFileIsWrittenWithTheDefaults) {
  psx_keybinds_init(hint().c_str());
  const std::string text = psx_test::read_file(ini_path());
  EXPECT_THAT(text, StartsWith("# Vantrelix Keyboard Keybinds (keyboard -> DualShock).\n"));
  EXPECT_THAT(text, HasSubstr("# assert the input:  cross = X, Mouse1\n"));
  std::string sections;
  // Five sections are spelled out here instead of taking PSX_KEYBINDS_PLAYERS, so a changed player
  // count shows up as a failure.
  for (int p = 1; p <= 5; ++p) sections += "[player" + std::to_string(p) + "]\n" + kDefaultSection;
  EXPECT_THAT(text, HasSubstr("(route a port to \"Keyboard\").\n\n" + sections));
  // The match above allows text after the last section. Equal lengths from "[player1]" to the end
  // rule that out.
  EXPECT_EQ(text.size() - text.find("[player1]"), sections.size());
  EXPECT_EQ(psx_keybinds_get_button(3, kStart), 40);
  // Reading the file that was written changes nothing.
  psx_keybinds_init(hint().c_str());
  EXPECT_EQ(psx_test::read_file(ini_path()), text);
}

TEST_F(Keybinds, SecondBindingRoundTrips) {
  // Code 513 is mouse button 1, and the value before the comma is the primary binding. The save
  // below takes no path: it writes back to the file that init was pointed at.
  load("[player1]\ncross = X, Mouse1\n");
  EXPECT_EQ(psx_keybinds_get_button(1, kCross), 27);
  EXPECT_EQ(psx_keybinds_get_button_alt(1, kCross), 513);
  psx_keybinds_save();
  EXPECT_THAT(psx_test::read_file(ini_path()), HasSubstr("\ncross     = X, Mouse1\n"));
  // A later line without a comma clears the second binding.
  load("[player1]\ncross = X, Mouse1\nCROSS = Space\n");
  EXPECT_EQ(psx_keybinds_get_button(1, kCross), 44);
  EXPECT_EQ(psx_keybinds_get_button_alt(1, kCross), 0);
}

TEST_F(Keybinds, SectionsSelectPlayersOneToFive) {
  // Two of these sections take effect: "[player 3]" despite its space and "[player5]" despite the
  // text after it. Input names ignore case, as CROSS shows in the test above, but "[Player2]" with
  // a capital leaves player 2 at the default. Numbers 0 and 6 lie outside the five players.
  load(
      "cross = A\n" // before any section
      "[player6]\ncross = B\n"
      "[player0]\ncross = C\n"
      "[Player2]\ncross = D\n"
      "[player 3]\ncross = E\n"
      "[player5] ; trailing text\n  start = enter  \n"
      "[keys]\ncross = F\n");
  const int32_t default_cross = 27;
  EXPECT_EQ(psx_keybinds_get_button(1, kCross), default_cross);
  EXPECT_EQ(psx_keybinds_get_button(2, kCross), default_cross);
  EXPECT_EQ(psx_keybinds_get_button(3, kCross), 8); // E
  EXPECT_EQ(psx_keybinds_get_button(5, kStart), 40);
  EXPECT_EQ(psx_keybinds_get_button(5, kCross), default_cross);
}

// An unknown or empty name gives 0, the same as "none", so a caller cannot tell them apart by the
// code alone. Mouse names count up from 513: LMB is 513, Mouse Right 515, mouse5 517.
TEST_F(Keybinds, NamesAndAliases) {
  struct Case {
    const char *name;
    int32_t code;
  };
  const Case cases[] = {{"X", 27},       {"right shift", 229}, {"enter", 40},
                        {"ESC", 41},     {"LMB", 513},         {"Mouse Right", 515},
                        {"mouse5", 517}, {"none", 0},          {"NoSuchKey", 0},
                        {"", 0},         {"Comma", 54},        {"keypad comma", 133}};
  for (const Case &c : cases)
    EXPECT_EQ(keybinds_internal::name_to_scancode(c.name), c.code) << c.name;
  // Every code the writer names reads back as the same code, except the
  // platform's second key named "Return".
  for (int32_t code = 0; code < 518; ++code) {
    const std::string name = keybinds_internal::code_name(code);
    if (name == "None" || code == 158) continue;
    EXPECT_EQ(keybinds_internal::name_to_scancode(name), code) << name;
  }
}

// The comma separates the two bindings on a line, so the comma keys must be written as words. A
// literal "," would be taken for the separator when the file is read again.
TEST_F(Keybinds, CommaKeyIsKeptAcrossASave) {
  psx_keybinds_init(hint().c_str());
  psx_keybinds_set_button(1, kCross, 54);
  psx_keybinds_set_button_alt(1, kCross, 133);
  psx_keybinds_save();
  EXPECT_THAT(psx_test::read_file(ini_path()), HasSubstr("\ncross     = Comma, Keypad Comma\n"));
  // Puts X back on cross first, so that 54 and 133 can only come from the saved file.
  psx_keybinds_reset_player(1);
  psx_keybinds_init(hint().c_str());
  EXPECT_EQ(psx_keybinds_get_button(1, kCross), 54);
  EXPECT_EQ(psx_keybinds_get_button_alt(1, kCross), 133);
}

TEST_F(Keybinds, PlayerWithoutPrimaryBindingsGetsTheDefaults) {
  std::string ini = "[player2]\n";
  // Unbinds all of player 2's inputs. The later start line adds a second code but still no
  // primary, so the player counts as having none and gets the default primaries back: Up is 82 and
  // Return is 40.
  for (int i = 0; i < PSX_KEYBINDS_INPUTS; ++i)
    ini += std::string(psx_keybinds_button_name(i)) + " = None\n";
  ini += "start = None, Tab\n";
  load(ini);
  EXPECT_EQ(psx_keybinds_get_button(2, kUp), 82);
  EXPECT_EQ(psx_keybinds_get_button(2, kStart), 40);
  EXPECT_EQ(psx_keybinds_get_button_alt(2, kStart), 43); // second codes stay as read
}

// The pad word is active low: 0xFFFF means nothing is pressed, and a held input clears its bit. Up
// clears bit 4 (0xFFFF - 0x0010 = 0xFFEF) and cross clears bit 14 (0xFFFF - 0x4000 = 0xBFFF). A
// null key array or a player outside 1-5 gives the idle word.
TEST_F(Keybinds, PadWordFromHeldKeys) {
  std::vector<uint8_t> keys(512, 0);
  EXPECT_EQ(psx_keybinds_pad_word(keys.data(), 1), 0xFFFF);
  keys[82] = 1; // Up: also ls_up, which never touches the word
  EXPECT_EQ(psx_keybinds_pad_word(keys.data(), 1), 0xFFEF);
  EXPECT_EQ(psx_keybinds_pad_word(keys.data(), 0), 0xFFFF);
  EXPECT_EQ(psx_keybinds_pad_word(keys.data(), 6), 0xFFFF);
  EXPECT_EQ(psx_keybinds_pad_word(nullptr, 1), 0xFFFF);
  EXPECT_EQ(psx_keybinds_dpad_active(keys.data(), 1), 1);
  psx_keybinds_set_button_alt(2, kCross, 44);
  // Up is still player 2's default d-pad key. Left held, it would clear bit 4 as well and set the
  // d-pad flag.
  keys[82] = 0;
  keys[44] = 1; // Space, cross's second binding
  EXPECT_EQ(psx_keybinds_pad_word(keys.data(), 2), 0xBFFF);
  EXPECT_EQ(psx_keybinds_dpad_active(keys.data(), 2), 0);
  // Codes outside the keyboard and mouse ranges are never held.
  psx_keybinds_set_button(3, kCross, 600);
  psx_keybinds_set_button(3, kStart, -5);
  EXPECT_EQ(psx_keybinds_pad_word(keys.data(), 3), 0xFFFF);
}

// The four bytes are left X, left Y, right X and right Y, with 128 as the centre, 0 for left or up
// and 255 for right or down. The right stick has no default keys, so the test binds one for rs_up.
TEST_F(Keybinds, SticksFromHeldKeys) {
  std::vector<uint8_t> keys(512, 0);
  uint8_t sticks[4] = {128, 128, 128, 128};
  keys[80] = 1;                          // Left: ls_left
  keys[79] = 1;                          // Right: ls_right wins
  psx_keybinds_set_button(1, kRsUp, 12); // I
  keys[12] = 1;
  psx_keybinds_sticks(keys.data(), 1, sticks);
  EXPECT_EQ(sticks[0], 255);
  EXPECT_EQ(sticks[1], 128);
  EXPECT_EQ(sticks[2], 128);
  EXPECT_EQ(sticks[3], 0);
  // With Right released, the Left key that was held all along takes over, and the byte goes from
  // 255 to 0.
  keys[79] = 0;
  psx_keybinds_sticks(keys.data(), 1, sticks);
  EXPECT_EQ(sticks[0], 0);
  // Player 9 and a null output have no result to compare; the calls just have to return without
  // touching memory they were not given.
  psx_keybinds_sticks(keys.data(), 9, sticks);
  psx_keybinds_sticks(keys.data(), 1, nullptr);
  EXPECT_EQ(psx_keybinds_get_button(1, kLsLeft), 80);
  EXPECT_EQ(psx_keybinds_get_button(1, kLsRight), 79);
}

TEST_F(Keybinds, EditingInterfaceRanges) {
  EXPECT_EQ(psx_keybinds_button_count(), 24);
  EXPECT_STREQ(psx_keybinds_button_name(23), "rs_right");
  EXPECT_STREQ(psx_keybinds_button_label(4), "Cross (X)");
  EXPECT_STREQ(psx_keybinds_button_name(24), "?");
  EXPECT_STREQ(psx_keybinds_button_label(-1), "?");
  // An invalid player or input is ignored by the primary setter and read as 0 by the primary
  // getter. The second codes treat a bad player differently, as shown below, though a bad input
  // still reads 0.
  psx_keybinds_set_button(6, 0, 99);
  psx_keybinds_set_button(1, 24, 99);
  EXPECT_EQ(psx_keybinds_get_button(6, 0), 0);
  EXPECT_EQ(psx_keybinds_get_button(1, 24), 0);
  // The second codes take an invalid player as player 1.
  psx_keybinds_set_button_alt(7, kCross, 515);
  EXPECT_EQ(psx_keybinds_get_button_alt(1, kCross), 515);
  EXPECT_EQ(psx_keybinds_get_button_alt(0, kCross), 515);
  EXPECT_EQ(psx_keybinds_get_button_alt(1, 24), 0);
  psx_keybinds_set_button(4, kCross, 5);
  // psx_keybinds_get exposes the primary codes as one flat array, player after player. Player 4
  // starts at 3 * 24 = 72, which puts its cross at index 76.
  EXPECT_EQ(psx_keybinds_get()[3 * PSX_KEYBINDS_INPUTS + kCross], 5);
  psx_keybinds_reset_player(1);
  EXPECT_EQ(psx_keybinds_get_button_alt(1, kCross), 0);
}

// What is at keybinds.ini but is no file is neither read (a pipe would keep
// the open waiting for a writer for ever) nor replaced; the defaults hold.
TEST_F(Keybinds, APipeOrAFolderIsLeftAloneAndTheDefaultsHold) {
  struct Case {
    const char *what;
    // The makers return void because ASSERT_EQ can be used only in functions that do. A failed
    // assertion leaves the lambda, not the test.
    void (*make)(const fs::path &);
    const char *said;
  };
  const Case cases[] = {
      {"a pipe", [](const fs::path &p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, "a pipe, socket or device"},
      {"a folder", [](const fs::path &p) { fs::create_directory(p); }, "a folder"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case's pipe is still there, and a folder could not be created over it.
    fs::remove_all(ini_path());
    c.make(ini_path());
    const std::string hint_text = hint();
    // The block runs in a child process, so its exit, alarm and changed binding do not reach the
    // other tests. Cross is set to 0 beforehand as a marker: exit code 3 says init left the map as
    // it found it, and 0 says something was loaded over it. The last argument is a pattern matched
    // against the child's stderr.
    EXPECT_EXIT(
        {
          alarm(60); // a start-up that waits is a failure, not a hung test
          psx_keybinds_set_button(1, kCross, 0);
          psx_keybinds_init(hint_text.c_str());
          std::exit(psx_keybinds_get_button(1, kCross) == 0 ? 3 : 0);
        },
        testing::ExitedWithCode(3), std::string("keybinds.ini is ") + c.said + ".*; the default keyboard map is used");
    // Back in the parent, the entry must still be of the kind that was made, so init did not
    // replace it with a default file.
    EXPECT_EQ(fs::is_fifo(ini_path()), std::string(c.what) == "a pipe");
    EXPECT_EQ(fs::is_directory(ini_path()), std::string(c.what) == "a folder");
  }
}

// A file that is there but partly broken is read as far as it goes, and
// each line that says nothing is reported with its number.
TEST_F(Keybinds, LinesThatSayNothingAreReportedByNumber) {
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  load("# fine\n[player1]\ncross = X\nsquare Z\nwings = A\ncircle = Bogus Key\n[menu]\nup = W\n"
       "[player2]\ntriangle = A, Nonsense\nl1 = None\n");
  const std::string err = testing::internal::GetCapturedStderr();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_THAT(err, HasSubstr("keybinds.ini line 4 skipped: no \"=\".\n"));
  EXPECT_THAT(err, HasSubstr("keybinds.ini line 5 skipped: \"wings\" is not an input.\n"));
  EXPECT_THAT(err, HasSubstr("keybinds.ini line 6 skipped: \"Bogus Key\" is no key or mouse button name"));
  EXPECT_THAT(err, HasSubstr("keybinds.ini line 7 skipped: the section [menu] names no player 1-5.\n"));
  EXPECT_THAT(err, HasSubstr("keybinds.ini line 10 skipped: \"Nonsense\" is no key or mouse button name"));
  EXPECT_EQ(err.find("line 8"), std::string::npos) << "inside a section already reported";
  EXPECT_EQ(err.find("line 11"), std::string::npos) << "None unbinds";
  EXPECT_EQ(out, "") << "the load is a developer's line";
  EXPECT_EQ(psx_keybinds_get_button(1, kCross), 27) << "the good lines still count";
  EXPECT_EQ(psx_keybinds_get_button(2, 7), 4);
  // The verbose switch also outlives the test, so it is turned off again below; otherwise later
  // loads would print to stdout.
  plat_verbose_set(1);
  testing::internal::CaptureStdout();
  load("[player1]\ncross = X\n");
  EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("[Keybinds] Loaded "));
  plat_verbose_set(0);

  // A file of nothing but noise names a few lines and counts the rest.
  testing::internal::CaptureStderr();
  std::string noise;
  // The hex escape ends at "g", which is no hex digit, so a line starts with two control bytes. Of
  // the 20 bad lines the first 8 are named, and the other 20 - 8 = 12 appear as a count.
  for (int i = 0; i < 20; ++i) noise += "\x01\x02garbage\n";
  load(noise);
  const std::string many = testing::internal::GetCapturedStderr();
  EXPECT_THAT(many, HasSubstr("line 8 skipped"));
  EXPECT_EQ(many.find("line 9 skipped"), std::string::npos);
  EXPECT_THAT(many, HasSubstr("keybinds.ini: 12 more lines skipped.\n"));
}

TEST_F(Keybinds, PathHints) {
  char exe_dir[4096];
  ASSERT_GT(plat_exe_dir(exe_dir, sizeof exe_dir), 0u);
  const std::string folder = dir_.path().string();
  struct Case {
    std::string hint;
    std::string file;
  };
  // An extension marks the last part as a file name, which is replaced. An existing folder is used
  // as it is, even without a closing slash. A bare name with an extension gives a relative path,
  // so the working directory decides where the file lies.
  const Case cases[] = {
      {"", "keybinds.ini"},
      {"/opt/game/", "/opt/game/keybinds.ini"},
      {"/opt/game/gorbuzzle.exe", "/opt/game/keybinds.ini"},
      {"game.exe", "keybinds.ini"},
      {folder, folder + "/keybinds.ini"},
      // The executable has no extension here: its own folder.
      {"/nowhere/gorbuzzle", std::string(exe_dir) + "/keybinds.ini"},
      {"gorbuzzle", std::string(exe_dir) + "/keybinds.ini"},
      // A backslash separates only in a Windows-form path.
      {"C:\\games\\vantrelix.exe", "C:\\games\\keybinds.ini"},
      {"/opt/odd\\dir/run.sh", "/opt/odd\\dir/keybinds.ini"},
      {"/opt/odd\\name.sh", "/opt/keybinds.ini"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(keybinds_internal::locate_ini(c.hint.c_str()), c.file) << c.hint;
  EXPECT_EQ(keybinds_internal::locate_ini(nullptr), "keybinds.ini");
}

} // namespace
