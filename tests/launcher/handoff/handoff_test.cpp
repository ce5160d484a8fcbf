// The launcher hand-off's records and write-back, without a window, and the
// disc and memory-card callbacks it hands the launcher.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "core/checksum/checksum.h"
#include "devices/sio/memcard.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/launcher/launcher.h"
#include "frontend/launcher/launcher_checks.h"
#include "config/config.h"
#include "config/user_settings.h"
#include "frontend/host_osd/host_osd.h"
#include "frontend/runtime_paths/runtime_paths.h"
#include "frontend/startup/startup_services.h"
#include "frontend/startup/startup_receivers.h"
#include "frontend/startup/startup_steps.h"
#include "launcher/handoff/handoff.h"
#include "launcher/ui/dashboard/dashboard.h"
#include "launcher/ui/netplay/netplay.h"
#include "launcher/ui/page/page_rules.h"
#include "mods/runtime/mod_launcher_provider.h"
#include "tests/launcher/launcher_fixture.h"
#include "tests/support/disc_builder.h"
#include "tests/support/test_env.h"

namespace fs = std::filesystem;

namespace {

// Checks the launcher hand-off by running its steps on plain records. A StartupState becomes a
// saved record and a settings block, the block is changed as a player would change it, and
// write_back carries it into the state, the globals and the side files. The HandoffRecords fixture
// holds that state, while the disc and card checks at the end work on images built in a temporary
// folder. Several tests set process-wide globals such as g_lnch_expected_serial and g_headless,
// and put them back at their end because later tests run in the same process.
std::string slurp(const fs::path &p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// The expected scales fit width / 320 rounded down and held to 1..4: 1024 gives 3, 1920 would give
// 6 and is cut to 4, and 200 would give 0 and is raised to 1.
TEST(HandoffValues, WindowScaleDeadzoneAspectAndPads) {
  struct Scale {
    int width, scale;
  } scales[] = {{1024, 3}, {1280, 4}, {1920, 4}, {200, 1}, {640, 2}};
  for (const Scale &s : scales) EXPECT_EQ(handoff::window_scale(s.width), s.scale) << s.width;
  // The two conversions are not exact inverses. 3277 reads as 10 percent, but 10 percent turns
  // back into 3276, which is the value the PLAY test below expects in the state.
  EXPECT_EQ(handoff::deadzone_percent(3277), 10);
  EXPECT_EQ(handoff::deadzone_from_percent(10), 3276);
  EXPECT_EQ(handoff::aspect_preset(21, 9), 2);
  EXPECT_EQ(handoff::aspect_preset(16, 9), 1);
  EXPECT_EQ(handoff::aspect_preset(4, 3), 0);
  // The second argument of valid_hotkey_pad is the fallback. 26 is kept while 27 is replaced by
  // 1272, and 500 falls in another gap; 0 is kept as it is.
  struct Pad {
    int code, want;
  } pads[] = {{0, 0}, {26, 26}, {27, 1272}, {100, 100}, {111, 111}, {500, 1272}, {1001, 1001}};
  for (const Pad &p : pads) EXPECT_EQ(handoff::valid_hotkey_pad(p.code, 1272), p.want) << p.code;
}

// An empty text and "none" give kind 0, "Keyboard" gives 1 and the other texts here give 2.
// Generic words such as "controller", "gamepad" and "auto" carry no pad name, but the capitalised
// "Controller" is taken as a name. Spaces around a name are kept, since trimming them would make
// it a different name.
TEST(HandoffValues, DeviceTextsToKindsAndPadNames) {
  struct Case {
    const char *device;
    int kind;
    const char *name;
  } cases[] = {
      {"", 0, ""},           {"none", 0, ""},          {"Keyboard", 1, ""},
      {"  My Pad  ", 2, "  My Pad  "}, {"controller", 2, ""}, {"Controller", 2, "Controller"},
      {"gamepad", 2, ""},    {"auto", 2, ""},
  };
  for (const Case &c : cases) {
    const int kind = handoff::device_kind(c.device);
    EXPECT_EQ(kind, c.kind) << c.device;
    EXPECT_EQ(handoff::pad_name(c.device, kind), c.name) << c.device;
  }
}

// A start-up state for the test program; its side files land beside it
// (serialised and removed by the launcher fixture, settings.toml here).
class HandoffRecords : public launcher_test::LauncherModelTest {
 protected:
  // Gives the aspect and the rewind pad distinctive values, 21:9 and 1272, so that a write-back
  // that loses or replaces them shows up in the tests.
  void SetUp() override {
    LauncherModelTest::SetUp();
    exe_ = (dir_.path() / "game").string();
    argv_[0] = exe_.data();
    st_.argc = 1;
    st_.argv = argv_;
    st_.memcard_dir = dir_.path() / "cards";
    st_.player_device[1] = "  My Pad  ";
    g_video_aspect_num = 21;
    g_video_aspect_den = 9;
    g_hotkey_pad_rewind = 1272;
  }
  // The aspect globals outlive the fixture, so they return to 4:3. settings.toml must go too, or
  // the next test would find the choices of this one.
  void TearDown() override {
    g_video_aspect_num = 4;
    g_video_aspect_den = 3;
    fs::remove(side("settings.toml"));
    LauncherModelTest::TearDown();
  }
  // Passing null asks for the folder of the running test program, so these paths do not lie in
  // dir_ and are not removed with it.
  static fs::path side(const char *name) { return exe_dir_from_argv(nullptr) / name; }
  psx_test::TempDir dir_;
  // argv_[0] points into this string's buffer, so it must not be reassigned or grown after SetUp.
  std::string exe_;
  // The second entry stays null and ends the argument list, as C programs expect for an argc of 1.
  char *argv_[2] = {nullptr, nullptr};
  StartupState st_;
};

TEST_F(HandoffRecords, BlockCarriesTheProgramsValues) {
  VantrelixV4::UserSettings rec = handoff::saved_record(st_);
  // Overrides the width in the record rather than in the state: fill_block must take it from the
  // record, where 1024 becomes scale 3.
  rec.window_width = 1024;
  VorlinLauncherCSettings b;
  handoff::fill_block(st_, rec, false, &b);
  EXPECT_EQ(b.window_scale, 3);
  EXPECT_EQ(b.aspect, 2);
  EXPECT_EQ(b.widescreen, 0);
  EXPECT_EQ(b.widescreen_copy, 0);
  EXPECT_EQ(b.deadzone_pct[0], 10);
  // Player index 1 has the padded name from SetUp, so the block gets kind 2 and the name with its
  // spaces intact.
  EXPECT_EQ(b.input_source[1], 2);
  EXPECT_STREQ(b.pad_id[1], "  My Pad  ");
  EXPECT_EQ(b.pad_mode[0], 2); // keyboard player
  // Array index 1 is the second slot, and its default file name counts from one: card2.mcd.
  EXPECT_EQ(fs::path(b.memcard_path[1]), st_.memcard_dir / "card2.mcd");
  // Making a record from the state and filling a block from it must not mark these two settings as
  // chosen.
  EXPECT_FALSE(rec.has_low_latency_input);
  EXPECT_FALSE(rec.has_vsync);
}

TEST_F(HandoffRecords, PlayWritesBackAndSavesTheChoices) {
  VantrelixV4::UserSettings rec = handoff::saved_record(st_);
  VorlinLauncherCSettings b;
  handoff::fill_block(st_, rec, false, &b);
  // 500 is not an accepted pad code, so write_back has to fall back on the 1272 already in use,
  // both in the global and in the record to be saved.
  b.assist_pad_binds[0] = 500;
  std::snprintf(b.bios_path, sizeof b.bios_path, "%s", "/somewhere/bios.bin");
  // The empty disc path means that no disc was chosen, which is why disc.cfg must not exist
  // afterwards.
  handoff::write_back(st_, rec, b, "");
  EXPECT_EQ(g_hotkey_pad_rewind, 1272);
  EXPECT_EQ(rec.rewind_pad, 1272);
  // The block carries just a preset number. 21:9 went out as preset 2 and has to come back as the
  // same pair.
  EXPECT_EQ(g_video_aspect_num, 21);
  EXPECT_EQ(g_video_aspect_den, 9);
  // The path typed into the block does not replace the state's own BIOS path here, and bios_given
  // stays false.
  EXPECT_EQ(st_.bios_path, "bios/reduzere.bin");
  EXPECT_FALSE(st_.bios_given);
  // slurp returns an empty string for a file that cannot be opened, so expecting a newline also
  // proves that bios.cfg was written.
  EXPECT_EQ(slurp(side("bios.cfg")), "\n");
  EXPECT_EQ(st_.player_deadzone[0], 3276);
  EXPECT_EQ(st_.player_device[1], "  My Pad  ");
  EXPECT_TRUE(fs::exists(side("settings.toml")));
  EXPECT_FALSE(fs::exists(side("disc.cfg")));
}

// Each Display and Audio row changed in the launcher, then PLAY: the choice is
// in settings.toml, and the next start hands the launcher the same value.
TEST_F(HandoffRecords, EachDisplayAndAudioChoiceSurvivesPlayAndTheNextStart) {
  struct Row {
    const char *name;
    // A plain function pointer, which a lambda converts to as long as it captures nothing. The
    // volume row needs a lambda to pass its step of -10.
    void (*change)(LauncherModel *);
    // A pointer to member lets the loop read the same field in the changed model and in the model
    // built after the next start.
    int32_t VorlinLauncherCSettings::*member;
    const char *key; // its line in settings.toml
  } rows[] = {
      {"Window size", launcher_model_cycle_window_size, &VorlinLauncherCSettings::window_width, "window_width"},
      {"Fullscreen", launcher_model_cycle_fullscreen, &VorlinLauncherCSettings::fullscreen, "fullscreen"},
      {"Renderer", launcher_model_toggle_renderer, &VorlinLauncherCSettings::renderer, "renderer"},
      {"Supersampling", launcher_model_cycle_supersampling, &VorlinLauncherCSettings::supersampling,
       "supersampling"},
      {"Antialiasing", launcher_model_cycle_aa, &VorlinLauncherCSettings::antialiasing, "antialiasing"},
      {"Texture filtering", launcher_model_toggle_texture_filter, &VorlinLauncherCSettings::texture_filter,
       "texture_filtering"},
      {"Screen", [](LauncherModel *m) { launcher_model_cycle_screen_kind(m); },
       &VorlinLauncherCSettings::screen_kind, "crt_filter"},
      {"Perspective textures", launcher_model_toggle_perspective_texturing,
       &VorlinLauncherCSettings::perspective_texturing, "perspective_texturing"},
      {"Frame interpolation", [](LauncherModel *m) { launcher_model_toggle_frame_interp(m); },
       &VorlinLauncherCSettings::frame_interp, "frame_interpolation"},
      {"Interpolation FPS", [](LauncherModel *m) { launcher_model_cycle_interp_fps(m); },
       &VorlinLauncherCSettings::interp_fps, "frame_interpolation_fps"},
      {"Rewind depth", launcher_model_cycle_rewind_depth, &VorlinLauncherCSettings::rewind_depth, "rewind_depth"},
      {"Rewind interval", launcher_model_cycle_rewind_interval, &VorlinLauncherCSettings::rewind_interval,
       "rewind_interval"},
      {"Frequency", launcher_model_cycle_freq, &VorlinLauncherCSettings::audio_rate, "frequency"},
      {"Volume", [](LauncherModel *m) { launcher_model_volume_delta(m, -10); }, &VorlinLauncherCSettings::volume,
       "volume"},
      {"High-quality SPU", [](LauncherModel *m) { launcher_model_toggle_spu_hq(m); },
       &VorlinLauncherCSettings::spu_hq, "spu_hq"},
  };
  handoff::HostTexts texts;
  VorlinLauncherCHost h{};
  handoff::fill_host(st_, texts, &h);
  // Switched on by hand so that the two rewind rows run on a host that offers rewind.
  h.rewind_offered = 1;
  const auto line_of = [](const std::string &text, const char *key) {
    std::smatch found;
    const std::regex line("\n(" + std::string(key) + " *= [^\n]*)");
    return std::regex_search(text, found, line) ? found[1].str() : std::string("<none>");
  };
  // The rounds share st_ and settings.toml, so later rows run on top of the choices saved by
  // earlier ones. That is why a row compares its own line before and after, not the whole file.
  for (const Row &row : rows) {
    VantrelixV4::UserSettings rec = handoff::saved_record(st_);
    VorlinLauncherCSettings b;
    handoff::fill_block(st_, rec, true, &b);
    LauncherModel &m = build(h, b, "");
    const int32_t before = m.settings.*row.member;
    row.change(&m);
    // Copied out as a number because the model is built anew at the end of the round.
    const int32_t chosen = m.settings.*row.member;
    // Without a real change the remaining checks would prove nothing about the row, so the test
    // stops here.
    ASSERT_NE(chosen, before) << row.name;
    // Has to be read before write_back, which rewrites the file.
    const std::string old_line = line_of(slurp(side("settings.toml")), row.key);
    handoff::write_back(st_, rec, m.settings, "");
    EXPECT_NE(line_of(slurp(side("settings.toml")), row.key), old_line) << row.name;

    // A fresh state stands for the next start. It shares the arguments and the card folder, so the
    // chosen value has to come from settings.toml.
    StartupState next;
    next.argc = 1;
    next.argv = argv_;
    next.memcard_dir = st_.memcard_dir;
    startup_load_user_settings(next, side("settings.toml"), startup_default_receivers());
    const VantrelixV4::UserSettings again = handoff::saved_record(next);
    handoff::fill_block(next, again, true, &b);
    // Compares after another build, not straight from the block, so a correction made while the
    // model is set up would count as a lost choice.
    EXPECT_EQ(build(h, b, "").settings.*row.member, chosen) << row.name;
  }
  // The volume row lowered the host volume, which outlives this test.
  host_volume_set(100);
}

// The shipped game.toml's game id is what the launcher's disc check expects
// (the hand-off sets it so): another program's disc is not verified.
TEST_F(HandoffRecords, TheShippedGameTomlsIdDecidesWhichDiscIsVerified) {
  st_.game = VantrelixV4::load_game_config(psx_test::source_dir(__FILE__) / ".." / ".." / ".." / "game.toml");
  g_lnch_expected_serial = st_.game->id;
  // The disc's boot file takes its name from the shipped configuration, so the matching case
  // follows game.toml if that changes.
  const std::string exe = st_.game->exe_path.filename().string();
  const struct {
    const char *what;
    std::string exe;
    int verdict;
  } discs[] = {{"the game's", exe, 1}, {"another program's", "SLUS_000.01", 3}};
  for (const auto &d : discs) {
    const fs::path iso = dir_.path() / "disc.iso";
    psx_test::DiscBuilder disc;
    // Both discs contain the file that their boot line names, which leaves the serial as the
    // difference between verdict 1 and verdict 3.
    disc.system_cnf("cdrom:\\" + d.exe + ";1").file(d.exe, psx_test::Bytes(2048)).min_sectors(32);
    psx_test::write_bytes(iso, disc.cooked());
    VorlinLauncherCDiscVerify v;
    ASSERT_EQ(zq_disc_verify(iso.c_str(), &v), 1) << d.what;
    EXPECT_EQ(v.verdict, d.verdict) << d.what;
  }
  // An empty expected serial keeps this game's id out of the tests that follow.
  g_lnch_expected_serial.clear();
}

// A --disc the launcher cannot use is said once (standard error here, a box
// with a window), and the disc last played is offered instead of none:
// settings.toml's, else disc.cfg's (a broken settings.toml forgot it).
TEST_F(HandoffRecords, AnUnusableDiscOnTheCommandLineIsSaidAndTheLastDiscOffered) {
  const fs::path good = dir_.path() / "good.iso";
  psx_test::write_bytes(good, psx_test::DiscBuilder().min_sectors(32).cooked());
  const fs::path broken = dir_.path() / "broken.cue";
  // The file name lacks its closing quote, so this sheet exists but cannot be parsed, unlike
  // missing.cue, which is not there at all.
  psx_test::write_file(broken, "FILE \"gone.bin BINARY\n  TRACK 01 MODE2/2352\n    INDEX 01 00:00:00\n");
  // The cases and st_.cli_disc hold bare pointers into these two strings, so the strings must live
  // to the end of the test.
  const std::string missing = (dir_.path() / "missing.cue").string(), bad = broken.string();
  const struct {
    const char *cli;
    fs::path saved;
    bool cached;
    const char *said;
  } cases[] = {
      {missing.c_str(), good, false, "Disc Image Not Found: "},
      {bad.c_str(), good, false, "Disc Image Not Usable: The cue sheet \"broken.cue\" has a FILE line whose"},
      {bad.c_str(), {}, true, "Disc Image Not Usable: "},
      {nullptr, {}, true, nullptr},
  };
  // Sends the message to standard error, where it can be captured, instead of opening a box.
  g_headless = 1;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.cli ? c.cli : "no --disc");
    // disc.cfg is removed for the first two cases, so the good disc can come from the saved path
    // alone. In the last two the saved path is empty and disc.cfg is the source.
    if (c.cached) write_cached_path(st_.argv0(), "disc.cfg", good);
    else fs::remove(side("disc.cfg"));
    st_.cli_disc = c.cli;
    // The capture spans just the call under test, so an empty result in the last case means that
    // offered_disc itself said nothing.
    testing::internal::CaptureStderr();
    const fs::path offered = handoff::offered_disc(st_, c.saved);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(offered, good);
    if (c.said) EXPECT_NE(said.find(c.said), std::string::npos) << said;
    else EXPECT_EQ(said, "");
  }
  // PLAY with that disc: it wins over the --disc the launcher was offered.
  st_.cli_disc = bad.c_str();
  VantrelixV4::UserSettings rec = handoff::saved_record(st_);
  VorlinLauncherCSettings b;
  handoff::fill_block(st_, rec, false, &b);
  // With a disc path given, write_back clears cli_disc as well as setting disc_path; a --disc left
  // in place would still compete with the choice.
  handoff::write_back(st_, rec, b, good.c_str());
  EXPECT_EQ(st_.cli_disc, nullptr);
  EXPECT_EQ(st_.disc_path, good);
  fs::remove(side("disc.cfg"));
  g_headless = 0;
}

// PLAY writes the multitap-analog choice into game.toml only when it is not
// what the file already says: the shipped file stays as installed.
TEST_F(HandoffRecords, GameTomlChangesOnlyForAChangedMultitapAnalogChoice) {
  const fs::path toml = dir_.path() / "game.toml";
  // Works on a copy, because the second round rewrites the file and the shipped one must stay
  // untouched.
  fs::copy_file(psx_test::source_dir(__FILE__) / ".." / ".." / ".." / "game.toml", toml);
  const std::string shipped = slurp(toml);
  st_.game = VantrelixV4::load_game_config(toml);
  // Points the state at the copy, so this is the file the write-back changes.
  st_.game_config_path_text = toml.string();
  // The order matters. The first round keeps the shipped value 1 and needs the file still
  // unchanged; the second switches to 0 and alters it.
  for (const int analog : {1, 0}) {
    VantrelixV4::UserSettings rec = handoff::saved_record(st_);
    VorlinLauncherCSettings b;
    handoff::fill_block(st_, rec, false, &b);
    b.multitap_analog = analog;
    handoff::write_back(st_, rec, b, "");
    if (analog) EXPECT_EQ(slurp(toml), shipped) << "the shipped value kept: the file untouched";
    else EXPECT_NE(slurp(toml).find("\n[controller]\nmultitap_analog = false\n"), std::string::npos);
    // settings.toml records the choice in both rounds, including the one that leaves game.toml
    // alone.
    EXPECT_NE(slurp(side("settings.toml")).find(analog ? "multitap_analog = true" : "multitap_analog = false"),
              std::string::npos);
  }
}

// The program's folder as card folder and the cards named after their slot
// there are not saved as absolute paths: a moved or copied program folder
// keeps its own cards. A card elsewhere is saved.
TEST_F(HandoffRecords, DefaultCardPlacesAreNotSavedSoAMovedFolderKeepsItsCards) {
  st_.memcard_dir = exe_dir_from_argv(nullptr);
  VantrelixV4::UserSettings rec = handoff::saved_record(st_);
  VorlinLauncherCSettings b;
  handoff::fill_block(st_, rec, false, &b);
  // Proves that the block does hold the full default path, so its absence from the file below
  // comes from leaving it out on saving.
  ASSERT_EQ(fs::path(b.memcard_path[0]), st_.memcard_dir / "card1.mcd");
  std::snprintf(b.memcard_path[1], sizeof b.memcard_path[1], "%s", (dir_.path() / "mine.mcd").c_str());
  handoff::write_back(st_, rec, b, "");
  const std::string text = slurp(side("settings.toml"));
  // The padding before "=" is part of the searched text and has to follow the column layout of the
  // settings writer. If that layout changes, these two searches must change with it, or they would
  // succeed whatever is saved.
  EXPECT_EQ(text.find("dir     = "), std::string::npos) << text;
  EXPECT_EQ(text.find("card1   = "), std::string::npos) << text;
  EXPECT_NE(text.find("mine.mcd"), std::string::npos) << text;
  EXPECT_EQ(st_.card_path[0], st_.memcard_dir / "card1.mcd") << "this run still plays that card";
}

TEST_F(HandoffRecords, NoWindowWritesNothing) {
  // SDL reads this variable to pick its video driver, and an unknown name makes it fail to start
  // video. ScopedEnv limits the setting to this test.
  psx_test::ScopedEnv driver("SDL_VIDEODRIVER", std::string("none-such"));
  // The run answers 2 when no window can be opened, and the state and side files must stay as they
  // were.
  EXPECT_EQ(launcher_handoff_run(st_), 2);
  for (const char *name : {"bios.cfg", "disc.cfg", "settings.toml"})
    EXPECT_FALSE(fs::exists(side(name))) << name;
  EXPECT_EQ(st_.player_device[1], "  My Pad  ");
}

TEST(HandoffRetailBios, FoundInAParentsBiosFolderWithATestRegistry) {
  psx_test::TempDir dir;
  // The search starts in a/b while the image lies in a/bios, so it has to climb one level to find
  // it.
  const fs::path start = dir.path() / "a" / "b";
  fs::create_directories(start);
  fs::create_directories(dir.path() / "a" / "bios");
  std::string bytes(4096, '\0');
  // The cast keeps the low byte, so the pattern wraps: index 37 gives 259, stored as 3. The
  // contents need no meaning, since the registry row below describes them by size and checksum.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // search reads it.
  std::ofstream(dir.path() / "a" / "bios" / "scph-1001.bin", std::ios::binary) << bytes;
  PsxBiosImage image{};
  image.size = 4096;
  image.crc32 = crc32_compute(bytes.data(), bytes.size());
  PsxBiosBackend backend{};
  backend.image = &image;
  const PsxBiosBackend *rows[] = {&backend};
  const BiosRegistry reg{rows, 1};
  EXPECT_EQ(handoff::find_retail_bios(start, reg), dir.path() / "a" / "bios" / "scph-1001.bin");
  // The registry refers to this image through pointers, so the change takes effect without
  // building it again. The same bytes marked as bundled no longer count as a retail BIOS.
  image.bundled = 1;
  EXPECT_TRUE(handoff::find_retail_bios(start, reg).empty());
}

TEST(LauncherChecks, ADiscWithoutASerialReportsNone) {
  psx_test::TempDir dir;
  const fs::path iso = dir.path() / "disc.iso";
  psx_test::write_bytes(iso, psx_test::DiscBuilder("NOSERIAL").min_sectors(32).cooked());
  // Set on purpose: if the check fell back on the expected serial, it would show up in v.serial
  // instead of "none".
  g_lnch_expected_serial = "SLUS-01234";
  VorlinLauncherCDiscVerify v;
  ASSERT_EQ(zq_disc_verify(iso.c_str(), &v), 1);
  EXPECT_STREQ(v.serial, "none") << "the expected serial is not the disc's";
  EXPECT_FALSE(launcher_serial_marked(&v));
  EXPECT_EQ(v.tracks_ok, 1);
  // An empty path or a null result record gives 0. A 1 says that the check ran, not that the disc
  // is the right one.
  EXPECT_EQ(zq_disc_verify("", &v), 0);
  EXPECT_EQ(zq_disc_verify(iso.c_str(), nullptr), 0);
  g_lnch_expected_serial.clear();
}

// The serial of the game in SYSTEM.CNF is not enough: a disc without the
// executable it names cannot boot, and is not verified.
TEST(LauncherChecks, ADiscWithoutTheExecutableItsBootLineNamesIsNotVerified) {
  psx_test::TempDir dir;
  g_lnch_expected_serial = "SLPQ-27358";
  const struct {
    const char *what;
    bool with_exe;
    int verdict;
  } discs[] = {{"with its executable", true, 1}, {"without it", false, 3}};
  for (const auto &d : discs) {
    psx_test::DiscBuilder disc;
    // The boot line's SLPQ_273.58 is reported as SLPQ-27358: the underscore becomes a hyphen and
    // the dot is dropped.
    disc.system_cnf("cdrom:\\SLPQ_273.58;1").min_sectors(32);
    // The file has to be added before cooked() builds the image below.
    if (d.with_exe) disc.file("SLPQ_273.58", psx_test::Bytes(4096));
    const fs::path iso = dir.path() / (std::string(d.with_exe ? "a" : "b") + ".iso");
    psx_test::write_bytes(iso, disc.cooked());
    VorlinLauncherCDiscVerify v;
    ASSERT_EQ(zq_disc_verify(iso.c_str(), &v), 1) << d.what;
    EXPECT_EQ(v.verdict, d.verdict) << d.what;
    // The serial reads the same on both discs, so the verdict and the mark must depend on the
    // executable being there.
    EXPECT_STREQ(v.serial, "SLPQ-27358") << d.what;
    EXPECT_EQ(launcher_serial_marked(&v), d.with_exe) << d.what;
  }
  g_lnch_expected_serial.clear();
}

TEST(LauncherChecks, MemoryCardValidity) {
  psx_test::TempDir dir;
  const fs::path card = dir.path() / "card.mcd";
  // Formatting answers 0 on success, while the inspection below answers 1 when it ran.
  ASSERT_EQ(memcard_format_file(card.c_str()), 0);
  VorlinLauncherCMemcard m;
  ASSERT_EQ(zq_memcard_inspect(card.c_str(), &m), 1);
  EXPECT_EQ(m.formatted, 1);
  EXPECT_EQ(m.bytes_read, 0);
  // A missing card is still a completed inspection: the call returns 1 and the record says that it
  // is not formatted.
  ASSERT_EQ(zq_memcard_inspect((dir.path() / "missing.mcd").c_str(), &m), 1);
  EXPECT_EQ(m.formatted, 0);
  std::string big = slurp(card) + "x";
  // A card image is 131072 bytes, so the extra byte gives 131073. Valid contents do not help a
  // file of the wrong size.
  ASSERT_EQ(big.size(), 131073u);
  std::ofstream(dir.path() / "big.mcd", std::ios::binary) << big;
  ASSERT_EQ(zq_memcard_inspect((dir.path() / "big.mcd").c_str(), &m), 1);
  EXPECT_EQ(m.formatted, 0);
  EXPECT_EQ(zq_memcard_inspect(nullptr, &m), 0);
}

TEST_F(HandoffRecords, ThisProgramsHostOffersModsButNotNetplay) {
  handoff::HostTexts texts;
  VorlinLauncherCHost h{};
  handoff::fill_host(st_, texts, &h);
  EXPECT_EQ(h.mods, VantrelixV4::mod_runtime_launcher_provider());
  EXPECT_NE(h.mods, nullptr);
  EXPECT_EQ(h.netplay, nullptr);
  LauncherModel &m = build(h, launcher_test::psx_settings(), "");
  int views[4];
  // The return value is the number of entries filled in, so the searches stop at views + n and do
  // not read the rest of the array.
  const int n = launcher_nav_views(&m, views);
  EXPECT_NE(std::find(views, views + n, int(kViewMods)), views + n);
  EXPECT_EQ(std::find(views, views + n, int(kViewNetplay)), views + n);
  EXPECT_FALSE(netplay_view_offered(&m));
}

// What start-up found it cannot keep reaches the dashboard through the host
// record; nothing, when everything is kept.
TEST_F(HandoffRecords, TheLineOfWhatCannotBeKeptReachesTheLauncher) {
  handoff::HostTexts texts;
  VorlinLauncherCHost h{};
  handoff::fill_host(st_, texts, &h);
  // Null, not an empty string, is how the host record says that there is nothing to report.
  EXPECT_EQ(h.unkept_text, nullptr);
  st_.unkept = "/opt/game cannot be written: the settings will not be kept";
  // Fills the same record again, since the text appeared in the state after the first call.
  handoff::fill_host(st_, texts, &h);
  ASSERT_NE(h.unkept_text, nullptr);
  EXPECT_STREQ(build(h, launcher_test::psx_settings(), "").host.unkept_text, st_.unkept.c_str());
}

// The game.toml the program ships with (game.toml at the top of the
// sources, installed beside the program): the launcher's title is its name,
// not "Unknown Game".
TEST_F(HandoffRecords, TheLauncherTakesTheGamesNameFromTheShippedGameToml) {
  st_.game = VantrelixV4::load_game_config(psx_test::source_dir(__FILE__) / ".." / ".." / ".." / "game.toml");
  handoff::HostTexts texts;
  VorlinLauncherCHost h{};
  handoff::fill_host(st_, texts, &h);
  ASSERT_NE(h.title, nullptr);
  EXPECT_STREQ(h.title, "Gorbuzzle Vezidodovi");
  EXPECT_EQ(h.player_count, 2);
  LauncherModel &m = build(h, launcher_test::psx_settings(), "");
  EXPECT_STREQ(m.host.title, "Gorbuzzle Vezidodovi");
}

} // namespace
