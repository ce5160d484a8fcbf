/*
 * Writes small TOML texts to a temporary settings.toml, loads them into a UserSettings record and
 * checks the record or the text that a save produces. The fixture's load and save share one path,
 * so a test can read back the file it has just written. A setting is a value with a has_ flag
 * beside it: a refused key leaves the flag false and the value at its default. The tests cover
 * unusable files, refused and corrected values, the exact form of the written text, and saves that
 * fail in whole or in part.
 */
#include "config/user_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/test_env.h"

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;
using VantrelixV4::load_user_settings;
using VantrelixV4::save_user_settings;
using VantrelixV4::UserSettings;

namespace {

// The [video] and [audio] headings are written even with no keys below them. The tests compare the
// whole text, so a changed word or blank line in the written header fails them.
constexpr const char *kSixLines =
    "# vantrelix user settings - written by the launcher. Safe to hand-edit.\n"
    "# Overrides the bundled game.toml; the command line overrides this file.\n"
    "\n"
    "[video]\n"
    "\n"
    "[audio]\n";

// GoogleTest builds a new fixture object for each test, so no settings file carries over from one
// test to the next. Within a test, a later load replaces the file of an earlier one.
class SettingsFile : public testing::Test {
 protected:
  UserSettings load(const std::string &toml) {
    psx_test::write_file(path(), toml);
    return load_user_settings(path());
  }
  // Expects the save to succeed. A test in which the save should return false calls
  // save_user_settings itself.
  std::string save(const UserSettings &s) {
    EXPECT_TRUE(save_user_settings(path(), s));
    return psx_test::read_file(path());
  }
  fs::path path() const { return dir_ / "settings.toml"; }

  psx_test::TempDir dir_;
};

TEST_F(SettingsFile, MissingFileAndEmptyPathGiveDefaults) {
  EXPECT_EQ(load_user_settings(path()), UserSettings{});
  EXPECT_EQ(load_user_settings(""), UserSettings{});
  // A missing file is not a broken one: the defaults come back without the mark.
  EXPECT_FALSE(load_user_settings(path()).parse_error);
}

TEST_F(SettingsFile, BrokenFileGivesDefaultsAndIsSetAside) {
  // A syntax error, text that is not UTF-8 and nesting that would exhaust
  // the parser: all only mark the record.
  const std::string broken[] = {"[video]\nwindow_width = 1920\nrenderer = \n",
                                "[video]\nrenderer = \"\xff\"\n",
                                "[video]\nx = " + std::string(5000, '[')};
  for (const std::string &text : broken) {
    const UserSettings s = load(text);
    EXPECT_TRUE(s.parse_error);
    // The first text sets window_width before its syntax error, yet only parse_error may differ
    // from the defaults: nothing read ahead of the error is kept.
    UserSettings expected;
    expected.parse_error = true;
    EXPECT_EQ(s, expected);
  }
  // Each load wrote over the text before it, so the file moved away here holds the third one,
  // broken[2].
  const fs::path bad = VantrelixV4::set_aside_broken_settings(path());
  EXPECT_EQ(bad, dir_ / "settings.toml.bad");
  EXPECT_FALSE(fs::exists(path()));
  EXPECT_EQ(psx_test::read_file(bad), broken[2]);
  // A folder in the file's place cannot be read either, and is named.
  fs::create_directory(path());
  // Setting the file aside freed its name, so a folder could be created there.
  EXPECT_TRUE(load_user_settings(path()).parse_error);
  EXPECT_EQ(load_user_settings(path()).unusable, "is a folder, not a file");
}

// A second broken file is kept beside the first, which stays as it was.
TEST_F(SettingsFile, EveryBrokenFileIsKept) {
  psx_test::write_file(path(), "first [");
  ASSERT_EQ(VantrelixV4::set_aside_broken_settings(path()), dir_ / "settings.toml.bad");
  psx_test::write_file(path(), "second [");
  // The first name has no number, so counting starts at 2 once settings.toml.bad is taken.
  ASSERT_EQ(VantrelixV4::set_aside_broken_settings(path()), dir_ / "settings.toml.bad.2");
  psx_test::write_file(path(), "third [");
  ASSERT_EQ(VantrelixV4::set_aside_broken_settings(path()), dir_ / "settings.toml.bad.3");
  EXPECT_EQ(psx_test::read_file(dir_ / "settings.toml.bad"), "first [");
  EXPECT_EQ(psx_test::read_file(dir_ / "settings.toml.bad.2"), "second [");
  EXPECT_EQ(psx_test::read_file(dir_ / "settings.toml.bad.3"), "third [");
  EXPECT_FALSE(fs::exists(path()));
}

TEST_F(SettingsFile, WrongTypeSkipsOnlyThatKey) {
  // A float is refused for a whole-number key even when it has no fraction. 4.41e4 equals the
  // default of 44100, so only the flag can show that it was refused.
  const UserSettings s = load(
      "[video]\nsupersampling = \"2\"\nwindow_width = 1920\n"
      "[audio]\nfrequency = 4.41e4\nspu_hq = true\n");
  EXPECT_FALSE(s.has_supersampling);
  EXPECT_EQ(s.supersampling, 1);
  EXPECT_TRUE(s.has_window_width);
  EXPECT_EQ(s.window_width, 1920);
  EXPECT_FALSE(s.has_frequency);
  EXPECT_TRUE(s.has_spu_hq && s.spu_hq);
}

TEST_F(SettingsFile, GroupThatIsNotATableIsSkipped) {
  // Here video is a plain number where a table belongs. That is valid TOML, so the file is not
  // marked as broken and [audio] is still read.
  const UserSettings s = load("video = 3\n[audio]\nfrequency = 48000\n");
  EXPECT_FALSE(s.parse_error);
  EXPECT_TRUE(s.has_frequency);
  EXPECT_EQ(s.frequency, 48000);
}

// Keys the reader does not know do nothing and are named, so a typing slip
// shows; known keys of the wrong type are not among them.
TEST_F(SettingsFile, UnknownKeysAndGroupsAreListedAndChangeNothing) {
  const UserSettings s = load("top = 1\n[video]\nrenderer = \"software\"\nrenderr = \"opengl\"\n"
                              "supersampling = \"x\"\n[video.extra]\nk = 1\n[nope]\nx = 1\n"
                              "[audio]\nvolume = 40\n");
  EXPECT_FALSE(s.parse_error);
  // The list is sorted by its text, not by place in the file, so top comes last. An unknown group
  // is named once, without its key x, and a table inside [video] is named like a key of [video].
  EXPECT_EQ(s.unknown_keys, (std::vector<std::string>{"[nope]", "[video] extra", "[video] renderr", "top"}));
  UserSettings expected;
  expected.has_renderer = true;
  // The software renderer is 0, so has_renderer is what tells a chosen 0 from an absent key. The
  // misspelt line with "opengl" must not change it.
  expected.renderer = 0;
  expected.has_volume = true;
  expected.volume = 40;
  expected.unknown_keys = s.unknown_keys;
  EXPECT_EQ(s, expected);
  EXPECT_TRUE(load("[video]\nrenderer = \"software\"\n").unknown_keys.empty());
}

// A settings file of megabytes is none a player wrote: it is not parsed at
// all (a huge one would take minutes and gigabytes), and not set aside.
TEST_F(SettingsFile, AFileAboveOneMebibyteIsNotRead) {
  const std::string line = "# " + std::string(1021, 'x') + "\n"; // 1,024 bytes
  std::string text = "[video]\nwindow_width = 1920\n";
  while (text.size() + line.size() <= (1u << 20)) text += line;
  // Fills the gap to the exact limit. The two setting lines take 28 bytes and 1,023 comment lines
  // fit after them, which makes 1,047,580 bytes, so 996 newlines are added to reach 1,048,576.
  text.append((1u << 20) - text.size(), '\n');
  ASSERT_EQ(text.size(), 1u << 20);
  EXPECT_TRUE(load(text).has_window_width) << "exactly 1 MiB is read";
  // One byte more, and the window_width at the top of the text is no longer read.
  const UserSettings s = load(text + "\n");
  EXPECT_EQ(s.unusable, "is larger than 1 MiB");
  UserSettings expected;
  expected.parse_error = true;
  expected.unusable = s.unusable;
  EXPECT_EQ(s, expected);
}

struct IntCase {
  const char *line; // one [video], [audio] or [hotkeys] key
  bool accepted;
  // The member's value after loading: the accepted number, possibly corrected, or the default when
  // the key is refused.
  int32_t value;
};

// Finds the record's member for a settings line through pointers to members, returns its value and
// copies its has_ flag to *flag. When no row fits, the test fails and *flag is left alone, so the
// caller sets it first. A new key in the range table needs a row here too.
int32_t member_of(const UserSettings &s, const std::string &line, bool *flag) {
  struct Member {
    const char *key;
    bool UserSettings::*has;
    int32_t UserSettings::*value;
  };
  static const Member kMembers[] = {
      {"window_width", &UserSettings::has_window_width, &UserSettings::window_width},
      {"rewind_depth", &UserSettings::has_rewind_depth, &UserSettings::rewind_depth},
      {"rewind_interval", &UserSettings::has_rewind_interval, &UserSettings::rewind_interval},
      {"fullscreen", &UserSettings::has_fullscreen, &UserSettings::fullscreen},
      {"frame_interpolation_fps", &UserSettings::has_frame_interpolation_fps,
       &UserSettings::frame_interpolation_fps},
      {"frequency", &UserSettings::has_frequency, &UserSettings::frequency},
      {"volume", &UserSettings::has_volume, &UserSettings::volume},
      {"rewind_pad", &UserSettings::has_rewind_pad, &UserSettings::rewind_pad},
      {"vsync", &UserSettings::has_vsync, &UserSettings::vsync},
  };
  for (const Member &m : kMembers) {
    // rfind with position 0 can match only at the start of the line. The added space makes the
    // whole key match, not just its beginning.
    if (line.rfind(std::string(m.key) + " ", 0) == 0) {
      *flag = s.*(m.has);
      return s.*(m.value);
    }
  }
  ADD_FAILURE() << "no member for " << line;
  return 0;
}

TEST_F(SettingsFile, RangesSnapsAndCorrections) {
  // Keys treat odd numbers in three ways. Some refuse them: window_width takes 640 to 3840 and
  // otherwise stays at 1280. Some snap to a step and count as accepted: rewind_depth 75, halfway
  // between 50 and 100, becomes 50, and 1000 becomes 200. An unknown fullscreen number is accepted
  // as 0. The rewind_pad case 2147483648 is one above the int32_t maximum and must be refused, not
  // wrapped. The vsync words are case-sensitive.
  const IntCase cases[] = {
      {"window_width = 639", false, 1280},
      {"window_width = 640", true, 640},
      {"window_width = 3840", true, 3840},
      {"window_width = 3841", false, 1280},
      {"rewind_depth = 75", true, 50},
      {"rewind_depth = 125", true, 100},
      {"rewind_depth = 1000", true, 200},
      {"rewind_depth = -9", true, 50},
      {"rewind_interval = 6", true, 4},
      {"rewind_interval = 0", true, 1},
      {"rewind_interval = 14", true, 15},
      {"fullscreen = true", true, 1},
      {"fullscreen = false", true, 0},
      {"fullscreen = 2", true, 2},
      {"fullscreen = 7", true, 0},
      {"fullscreen = -1", true, 0},
      {"fullscreen = \"1\"", false, 0},
      {"frame_interpolation_fps = 60", false, 0},
      {"frame_interpolation_fps = 0", true, 0},
      {"frame_interpolation_fps = 120", true, 120},
      {"frequency = 22050", false, 44100},
      {"frequency = 32040", true, 32040},
      {"volume = 90", true, 90},
      {"volume = 0", true, 0},
      {"volume = 101", false, 100},
      {"volume = -5", false, 100},
      {"rewind_pad = 300", false, 1272},
      {"rewind_pad = 1000", false, 1272},
      {"rewind_pad = 1300", true, 1300},
      {"rewind_pad = 0", true, 0},
      {"rewind_pad = 2147483648", false, 1272},
      {"vsync = \"off\"", true, 0},
      {"vsync = \"Off\"", false, 1},
      {"vsync = \"adaptive\"", true, -1},
  };
  for (const IntCase &c : cases) {
    const std::string line = c.line;
    // The key has to stand under its own table heading to be read, so the heading is chosen from
    // the start of the line.
    const bool audio = line.rfind("frequency", 0) == 0 || line.rfind("volume", 0) == 0;
    const char *table = audio                              ? "[audio]\n"
                        : line.rfind("rewind_pad", 0) == 0 ? "[hotkeys]\n"
                                                           : "[video]\n";
    const UserSettings s = load(table + line + "\n");
    bool flag = false;
    const int32_t value = member_of(s, line, &flag);
    EXPECT_EQ(flag, c.accepted) << line;
    EXPECT_EQ(value, c.value) << line;
  }
}

TEST_F(SettingsFile, WordsAreWrittenInTheirCanonicalForm) {
  // Reading takes more spellings than writing produces: "off" comes back as "immediate" and "EASY"
  // as "easy". The two timing numbers mark the upper bound, as 60 is taken and 61 is refused.
  const UserSettings s = load(
      "[video]\nvsync = \"off\"\ncrt_filter = \"composite\"\n"
      "[hotkeys]\nrewind_pad = 1300\n"
      "[trondel_timing]\nmode = \"EASY\"\nextra_early = 61\nextra_late = 60\n");
  EXPECT_EQ(s.trondel_timing_mode, "easy");
  EXPECT_FALSE(s.has_trondel_extra_early);
  const std::string text = save(s);
  // The padding before the equals sign is part of the expected text, so a change to the column
  // width fails here.
  EXPECT_THAT(text, HasSubstr("vsync             = \"immediate\"\n"));
  EXPECT_THAT(text, HasSubstr("crt_filter        = \"composite\"\n"));
  EXPECT_THAT(text, HasSubstr("\n[hotkeys]\nrewind_pad = 1300\n"));
  EXPECT_THAT(text, HasSubstr("\n[trondel_timing]\nmode = \"easy\"\nextra_late = 60\n"));
  EXPECT_FALSE(load("[trondel_timing]\nmode = \"fast\"\n").has_trondel_timing_mode);
}

TEST_F(SettingsFile, PadModesAndDeadzones) {
  // The older true-or-false key is still understood: false gives mode 2, digital. Saving turns it
  // into p1_mode, so the old key is gone from the file afterwards.
  UserSettings s = load("[controller]\np1_analog = false\n");
  EXPECT_TRUE(s.has_pad_mode[0]);
  EXPECT_EQ(s.pad_mode[0], 2);
  EXPECT_THAT(save(s), HasSubstr("[controller]\np1_mode   = \"digital\"\n"));
  EXPECT_THAT(psx_test::read_file(path()), Not(HasSubstr("analog =")));

  // With both keys present, p1_mode wins over p1_analog. Mode words are read without regard to
  // case, so "Hybrid" gives 1.
  s = load("[controller]\np1_analog = true\np1_mode = \"digital\"\np3_mode = \"Hybrid\"\n");
  EXPECT_EQ(s.pad_mode[0], 2);
  EXPECT_EQ(s.pad_mode[2], 1);

  s = load("[controller]\ndeadzone = 5000\np2_deadzone = 100\np4_device = \"pad0\"\n");
  // The shared deadzone fills in for players without their own line: player 2 keeps 100 and the
  // other four get 5000.
  EXPECT_EQ(s.pad_deadzone, (UserSettings::PerPlayer<int32_t>{5000, 100, 5000, 5000, 5000}));
  const std::string text = save(s);
  EXPECT_THAT(text, HasSubstr("[controller]\np1_deadzone = 5000\np2_deadzone = 100\n"
                              "p3_deadzone = 5000\np4_device = \"pad0\"\np4_deadzone = 5000\n"
                              "p5_deadzone = 5000\ndeadzone  = 5000\n"));
  // 32768 is one more than a signed 16-bit number can hold.
  EXPECT_FALSE(load("[controller]\np1_deadzone = 32768\n").has_pad_deadzone[0]);
}

TEST_F(SettingsFile, EmptyRecordWritesTheSixFixedLines) {
  EXPECT_EQ(save(UserSettings{}), kSixLines);
  // Empty texts are not values: the [netplay] table stays out.
  UserSettings s = load("[netplay]\nplayer_name = \"\"\n");
  EXPECT_FALSE(s.has_player_name);
  s.has_lobby_url = true; // set, but empty
  EXPECT_EQ(save(s), kSixLines);
}

TEST_F(SettingsFile, DeprecatedTurboLoadsIsReadButNotWritten) {
  const UserSettings s = load("[video]\nturbo_loads = true\n");
  EXPECT_TRUE(s.has_turbo_loads && s.turbo_loads);
  // The loaded true is dropped on saving, so after a load and a save the setting is back at its
  // default.
  EXPECT_EQ(save(s), kSixLines);
}

// A drive letter or a leading pair of backslashes marks a Windows path, and its backslashes are
// written as slashes. In another path a backslash belongs to the name, so it is escaped in the
// file and must come back unchanged.
TEST_F(SettingsFile, PathsKeepTheirTextExceptWindowsForms) {
  UserSettings s;
  s.has_bios_path = true;
  s.bios_path = "C:\\games\\bios.bin";
  s.has_disc_path = true;
  s.disc_path = "/discs/odd\\name.cue"; // a backslash is a file-name character here
  s.has_card1 = true;
  s.card1 = "\\\\server\\cards\\card1.mcd";
  const std::string text = save(s);
  EXPECT_THAT(text, HasSubstr("[bios]\npath = \"C:/games/bios.bin\"\n"));
  EXPECT_THAT(text, HasSubstr("[memcard]\ncard1   = \"//server/cards/card1.mcd\"\n"));
  const UserSettings back = load_user_settings(path());
  EXPECT_EQ(back.disc_path, fs::path("/discs/odd\\name.cue"));
  EXPECT_EQ(back.bios_path, fs::path("C:/games/bios.bin"));
}

TEST_F(SettingsFile, StringsWithQuotesCannotInjectKeys) {
  UserSettings s;
  s.has_player_name = true;
  s.player_name = "Ann \"the\" \\Great\\";
  s.has_lobby_url = true;
  // Written without escapes, this text would close its own string at the first quote and open a
  // [bios] table with a path. The tab and the control byte check that such characters survive as
  // well.
  s.lobby_url = "x\"\n[bios]\npath = \"/evil\"\n#\t\x01";
  s.has_language = true;
  s.language = "fr\"";
  save(s);
  const UserSettings back = load_user_settings(path());
  EXPECT_FALSE(back.parse_error);
  EXPECT_EQ(back.player_name, s.player_name);
  EXPECT_EQ(back.lobby_url, s.lobby_url);
  EXPECT_EQ(back.language, s.language);
  // The [bios] lines stayed part of the address text and did not become a setting.
  EXPECT_FALSE(back.has_bios_path);
}

TEST_F(SettingsFile, TextThatIsNotUtf8IsLeftOutAndTheRestKept) {
  UserSettings s;
  s.has_disc_path = true;
  // A lone 0xE9 byte is not valid UTF-8. Written as it is, it would make the whole file unreadable
  // at the next load, as the broken-file test shows.
  s.disc_path = "/discs/caf\xe9.cue";
  s.has_window_width = true;
  s.window_width = 1920;
  // False here means that something was left out, not that nothing was written: the reload below
  // finds the window width.
  EXPECT_FALSE(save_user_settings(path(), s));
  const UserSettings back = load_user_settings(path());
  EXPECT_FALSE(back.parse_error);
  EXPECT_FALSE(back.has_disc_path);
  EXPECT_EQ(back.window_width, 1920);
}

TEST_F(SettingsFile, EveryValueRoundTrips) {
  // Numbers such as window_width 2560, frequency 32000 and volume 90 differ from their defaults,
  // so a key lost on the way shows up as a difference.
  const UserSettings s = load(
      "[video]\nrenderer = \"vulkan\"\nsupersampling = 3\nwindow_width = 2560\n"
      "antialiasing = false\ntexture_filtering = \"bilinear\"\ngeometry_correction = true\n"
      "perspective_texturing = true\ncrt_filter = \"trinitron\"\nauto_skip_fmv = true\n"
      "fast_boot = true\nbios_hle = true\nfullscreen = 2\nlow_latency_input = false\n"
      "vsync = \"adaptive\"\nframe_interpolation = true\nframe_interpolation_fps = 144\n"
      "aspect_ratio = \"16:9\"\nadaptive_view = true\nrewind_depth = 150\nrewind_interval = 8\n"
      "[audio]\nfrequency = 32000\nspu_hq = true\nvolume = 90\n"
      "[hotkeys]\nrewind_pad = 7\nsave_state_menu_pad = 105\n"
      "[launcher]\nskip_launcher = true\n"
      "[netplay]\nplayer_name = \"Ann\"\nlobby_url = \"https://lobby.example/x\"\n"
      "[bios]\npath = \"/b/bios.bin\"\n[disc]\npath = \"/d/game.cue\"\n"
      "[memcard]\ndir = \"/m\"\ncard1 = \"/m/1.mcd\"\ncard2 = \"/m/2.mcd\"\n"
      "enable1 = false\nenable2 = false\n"
      "[localization]\nlanguage = \"de\"\n"
      "[trondel_timing]\nmode = \"custom\"\nextra_early = 3\nextra_late = 4\n"
      "[controller]\np1_device = \"pad0\"\np1_mode = \"digital\"\np1_deadzone = 10\n"
      "p2_device = \"keyboard\"\np5_deadzone = 20\nmultitap = false\nmultitap_analog = false\n");
  EXPECT_TRUE(s.has_aspect_ratio);
  EXPECT_EQ(s.aspect_ratio_w, 16);
  save(s);
  const UserSettings back = load_user_settings(path());
  // The shared deadzone line carries player 1's value, which the reader
  // gives to every player without its own.
  UserSettings expected = s;
  expected.has_deadzone = true;
  expected.deadzone = 10;
  // These indexes are players 2, 3 and 4. Player 1 has its own 10 and player 5 its own 20, so the
  // shared line does not change them.
  for (int p : {1, 2, 3}) {
    expected.has_pad_deadzone[p] = true;
    expected.pad_deadzone[p] = 10;
  }
  EXPECT_EQ(back, expected);
}

TEST_F(SettingsFile, FailedSaveLeavesTheOldFile) {
  psx_test::write_file(path(), "[video]\nwindow_width = 800\n");
  UserSettings s;
  // Here the settings file itself stands where a folder is needed, so nothing can be created below
  // it.
  EXPECT_FALSE(save_user_settings(path() / "below_a_file.toml", s));
  psx_test::write_file(dir_ / "blocker", "");
  EXPECT_FALSE(save_user_settings(dir_ / "blocker" / "settings.toml", s));
  // Neither failed save may touch the existing settings.
  EXPECT_EQ(psx_test::read_file(path()), "[video]\nwindow_width = 800\n");
  // Replacing leaves no temporary file behind and creates missing folders.
  EXPECT_TRUE(save_user_settings(dir_ / "new" / "settings.toml", s));
  EXPECT_EQ(psx_test::read_file(dir_ / "new" / "settings.toml"), kSixLines);
  // A default-made directory_iterator is the end position, so the distance counts the entries. A
  // leftover temporary file would make it 2.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "new"), fs::directory_iterator()), 1);
}

} // namespace
