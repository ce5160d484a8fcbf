// The start-up sequence as a whole and its file-touching steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "config/game_options/game_options.h"
#include "frontend/host_env/host_env.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/startup/startup.h"
#include "frontend/startup/startup_steps.h"
#include "platform/paths/paths.h"
#include "tests/frontend/frontend_test_util.h"
#include "tests/support/test_env.h"

namespace {

namespace fs = std::filesystem;

// Runs start-up from made-up command lines, and some of its file steps directly, inside temporary
// folders, then checks the exit code, the output and what is left on disk. run() builds the
// arguments, captures both streams and returns them in this struct. A code of -1 means start-up
// reached the hand-over, and 1 that game.toml could not be loaded. The working folder, g_headless
// and the active config path belong to the whole process, so tests scope them or set them back.
struct StartupRun {
  int code;
  std::string out, err;
};

// args is taken by value because argv needs writable characters; the strings stay alive until
// startup_run has returned.
StartupRun run(StartupState &st, std::vector<std::string> args) {
  std::vector<char *> argv;
  static char prog[] = "gorbuzzle";
  argv.push_back(prog);
  for (std::string &a : args) argv.push_back(a.data());
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int code = startup_run(st, (int)argv.size(), argv.data());
  StartupRun r{code, testing::internal::GetCapturedStdout(),
               testing::internal::GetCapturedStderr()};
  return r;
}

TEST(Startup, BrokenGameConfigEndsStartUpBeforeTheSettings) {
  psx_test::TempDir dir;
  psx_test::write_file(dir / "game.toml", "[game\nname = ");
  // A marker: the settings step would replace it, so finding it unchanged shows that start-up
  // ended before that step.
  g_lnch_settings_path = "untouched";
  StartupState st;
  const std::string path = (dir / "game.toml").string();
  const StartupRun r = run(st, {"--headless", "--game", path});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("vantrelix: failed to load --game " + path + ": "), std::string::npos)
      << r.err;
  EXPECT_EQ(g_lnch_settings_path, "untouched");

  // Found rather than named: the message does not speak of --game.
  fe_test::ScopedCwd cwd(dir.path());
  StartupState found;
  const StartupRun f = run(found, {"--headless"});
  EXPECT_EQ(f.code, 1);
  EXPECT_NE(f.err.find("vantrelix: failed to load " + path + ": "), std::string::npos) << f.err;
  g_headless = 0;
}

TEST(Startup, WithoutGameConfigRunsToTheHandOver) {
  psx_test::TempDir work;
  fe_test::ScopedCwd cwd(work.path());
  host_env_reset_for_tests();
  StartupState st;
  // Neither folder exists yet, so start-up has to create the parent as well.
  const fs::path cards = work / "state" / "cards";
  const StartupRun r = run(st, {"--headless", "--memcard-dir", cards.string()});
  EXPECT_EQ(r.code, -1) << r.err;
  EXPECT_EQ(r.err.find("main() entered"), std::string::npos) << "only with --verbose";
  EXPECT_TRUE(fs::is_directory(cards));
  EXPECT_EQ(st.memcard_dir, cards);
  EXPECT_EQ(g_active_config_path, nullptr);
  EXPECT_FALSE(st.game);
  EXPECT_FALSE(st.worker.joinable());
  EXPECT_EQ(r.out.find("loaded game config"), std::string::npos);
  EXPECT_EQ(r.out, "") << "a plain run prints no developer lines";
  g_headless = 0;
}

// Dates the file an hour back, because the sweep spares a file that was written only just now.
void write_old(const fs::path &p, const std::string &bytes) {
  psx_test::write_file(p, bytes);
  fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::hours(1));
}

// Sorted because a directory is listed in no fixed order.
std::vector<std::string> names_in(const fs::path &folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry &e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// A kill in the middle of a safe write leaves its temporary file beside the
// target; the next start removes those of our naming and nothing else. The
// card folder may be any folder the player chose, other programs' files in
// it included.
TEST(Startup, UnfinishedTemporaryFilesBesideTheCardsAreRemoved) {
  psx_test::TempDir work;
  fe_test::ScopedCwd cwd(work.path());
  host_env_reset_for_tests();
  const fs::path cards = work / "cards";
  fs::create_directories(cards);
  write_old(cards / "card1.mcd", "the card");
  // All three have the .vantrelix- prefix, a target name and a six-character ending, and are old
  // enough to be removed.
  for (const char *name : {".vantrelix-card1.mcd-AbC123", ".vantrelix-card2.mcd-zz9ZZ9", ".vantrelix-settings.toml-000000"})
    write_old(cards / name, std::string(4096, 'x'));
  // Each name lacks one mark of a leftover: the prefix is missing, the ending has five characters
  // (AbC12), or, for the last one, the file is too young.
  std::vector<std::string> kept = {"card1.mcd", "card1.mcd.tmp-AbC123", "notes.tmp-AbC12", "report.tmp-Q1w2E3",
                                   ".vantrelix-x-AbC12", ".vantrelix-just-made-Q1w2E3"};
  // Skips the first name, already written as the card, and the last, which must keep a fresh time.
  for (size_t i = 1; i + 1 < kept.size(); ++i) write_old(cards / kept[i], "theirs");
  psx_test::write_file(cards / kept.back(), "being written"); // too young to judge
  StartupState st;
  const StartupRun r = run(st, {"--headless", "--memcard-dir", cards.string()});
  EXPECT_EQ(r.code, -1) << r.err;
  // Sorted only now, since the lines above rely on the first and last positions.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(names_in(cards), kept);
  EXPECT_EQ(psx_test::read_file(cards / "card1.mcd"), "the card");
  g_headless = 0;
}

// Every folder the program writes into is swept: its own, mods/ and the mods'
// cache, the cards' (a card's own folder too), game.toml's, the diagnostics
// folder and the working folder; and a mod install a kill cut short goes.
TEST(Startup, EveryFolderTheProgramWritesIntoIsSwept) {
  psx_test::TempDir exe, work;
  fe_test::ScopedCwd cwd(work.path());
  const std::vector<fs::path> folders = {exe.path(), exe / "mods", exe / "mods" / "cache", work / "cards",
                                         work / "elsewhere", work / "game", work / "logs", work.path()};
  for (const fs::path &f : folders) {
    fs::create_directories(f);
    write_old(f / ".vantrelix-settings.toml-AbC123", "left by a kill");
    write_old(f / "notes.tmp-AbC123", "not ours");
  }
  fs::create_directories(exe / "mods" / ".staging" / "install-123" / "half");
  StartupState st;
  // Each outside folder reaches the sweep by its own route: the card folder directly, the second
  // card's and game.toml's as the parent of a file path, and the logs through the diagnostics
  // setting.
  st.memcard_dir = work / "cards";
  st.card_path[1] = work / "elsewhere" / "card2.mcd";
  const std::string game = (work / "game" / "game.toml").string();
  // Saved because the global will point into a local string, which is gone once the test ends.
  const char *const active = g_active_config_path;
  g_active_config_path = game.c_str();
  ASSERT_EQ(plat_diag_dir_set((work / "logs").c_str()), 0);
  startup_remove_stale_temp_files(st, exe.path());
  plat_diag_dir_set("");
  g_active_config_path = active;
  for (const fs::path &f : folders) {
    EXPECT_FALSE(fs::exists(f / ".vantrelix-settings.toml-AbC123")) << f;
    EXPECT_TRUE(fs::exists(f / "notes.tmp-AbC123")) << f;
  }
  // The half-finished install is removed, but the .staging folder itself stays.
  EXPECT_TRUE(fs::is_empty(exe / "mods" / ".staging"));
}

TEST(Startup, MemcardDirFromTheCommandLine) {
  psx_test::TempDir exe, work;
  fe_test::ScopedCwd cwd(work.path());
  StartupState rel;
  // A relative path is taken from the working folder and tidied, so saves/../cards becomes cards
  // there although saves does not exist.
  rel.cli_memcard_dir = "saves/../cards";
  rel.card_path[0] = "/old/card1.mcd";
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_TRUE(startup_apply_memcard_dir(rel, exe.path()));
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vantrelix: --memcard-dir " + (work / "cards").string() + " did not exist; created it\n");
  testing::internal::CaptureStderr();
  EXPECT_TRUE(startup_apply_memcard_dir(rel, exe.path()));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "an existing folder is taken as it is";
  EXPECT_EQ(rel.memcard_dir, work / "cards"); // as the user sees it from where they are
  EXPECT_TRUE(fs::is_directory(work / "cards"));
  EXPECT_FALSE(fs::exists(exe / "cards"));
  // A card path from before is cleared, or card 1 would still be used from /old.
  EXPECT_TRUE(rel.card_path[0].empty());

  // A plain file where a parent folder is needed makes creating the target fail.
  psx_test::write_file(exe / "file", "");
  StartupState blocked;
  const std::string target = (exe / "file" / "cards").string();
  blocked.cli_memcard_dir = target.c_str();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(startup_apply_memcard_dir(blocked, exe.path()));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err.rfind("vantrelix: cannot create --memcard-dir " + target + ": ", 0), 0u) << err;

  StartupState none;
  // Without the option the step succeeds and uses the program's own folder for the cards.
  EXPECT_TRUE(startup_apply_memcard_dir(none, exe.path()));
  EXPECT_EQ(none.memcard_dir, exe.path());
}

TEST(Startup, GameOptionsBesideGameToml) {
  psx_test::TempDir dir;
  StartupState st;
  st.game = VantrelixV4::GameConfig{};
  st.game->id = "../escape";
  st.game_config_path = dir / "game.toml";
  st.memcard_dir = dir / "cards";

  // The header lacks its second closing bracket, so the file is refused with a message.
  psx_test::write_file(dir / "game_options.toml", "[[option]\n");
  testing::internal::CaptureStderr();
  startup_game_options(st);
  EXPECT_EQ(
      testing::internal::GetCapturedStderr().rfind("vantrelix: game_options.toml ignored: ", 0),
      0u);

  // The same path now holds a valid file, and a second call on the same state picks it up.
  psx_test::write_file(dir / "game_options.toml",
                       "[[option]]\nname = \"sound\"\naddr = \"80010000\"\nsize = 1\nmax = 3\n");
  fe_test::ScopedVerbose verbose;
  testing::internal::CaptureStdout();
  startup_game_options(st);
  // An id that would leave the card folder names no file outside it.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "vantrelix: game options persistence armed (1 field(s)) -> " +
                (dir / "cards" / "game.options").string() + "\n");
}

} // namespace
