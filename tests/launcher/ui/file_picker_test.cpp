// The built-in browser's listing, filter, order and starting folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "launcher/ui/file_picker/file_picker.h"
#include "tests/launcher/launcher_fixture.h"
#include "tests/support/test_env.h"

namespace fs = std::filesystem;

namespace {

// Exercises the built-in file browser on real temporary folders. request() opens the picker, which
// keeps its folder, title, filter and selection in the global g_rom_picker, and
// builtin_picker_list then reads a folder through that filter. A listing therefore depends on the
// latest request, and each test makes its own before calling listed(). The later tests cover where
// the browser starts and where a chosen path ends up in the model.
class BuiltinBrowser : public ::testing::Test {
 protected:
  void touch(const std::string &name) { std::ofstream(dir_.path() / name) << "x"; }
  std::vector<std::string> listed() {
    // Starts as false, so the check below passes only if the listing itself reported success.
    bool ok = false;
    std::vector<std::string> names;
    // Paths are reduced to file names, because the temporary folder differs between runs, and
    // folders get a prefix to tell them from files.
    for (const PickerEntry &e : builtin_picker_list(dir_.path().c_str(), &ok))
      names.push_back((e.folder ? "[Folder] " : "") + fs::path(e.path).filename().string());
    EXPECT_TRUE(ok);
    return names;
  }
  // A request that can only reach the browser: no zenity on PATH.
  void request(int kind, std::vector<const char *> patterns) {
    // PATH names an empty folder while the request runs, so no external dialog program can be
    // found.
    psx_test::ScopedEnv path("PATH", no_tools_.path().string());
    request_file_picker(nullptr, kind, nullptr, patterns.data(), static_cast<int>(patterns.size()),
                        nullptr, false);
  }
  psx_test::TempDir dir_, no_tools_;
};

TEST_F(BuiltinBrowser, PatternsFilterFilesIgnoringCase) {
  for (const char *n : {"BIOS.BIN", "image.bin", "bios.bin.bak", "x.rom", "notes.txt"}) touch(n);
  request(PICK_BIOS, {"*.bin", "*.rom"});
  // The pattern has to match the whole name: bios.bin.bak contains ".bin" but does not end with
  // it, so it is left out.
  EXPECT_EQ(listed(), (std::vector<std::string>{"BIOS.BIN", "image.bin", "x.rom"}));
  request(PICK_BIOS, {"gba_bios.bin"});
  // Created after the request and still listed, because the folder is read when listing and not
  // when opening.
  touch("GBA_BIOS.BIN");
  EXPECT_EQ(listed(), (std::vector<std::string>{"GBA_BIOS.BIN"}));
  request(PICK_BIOS, {});
  // No patterns means no filter: the five files from the start plus GBA_BIOS.BIN make 6.
  EXPECT_EQ(listed().size(), 6u);
}

TEST_F(BuiltinBrowser, FoldersFirstThenNamesLowerCased) {
  touch("beta.cue");
  touch("Alpha.cue");
  fs::create_directory(dir_.path() / "zeta");
  request(PICK_GAME, {"*.cue"});
  // The folder is listed although "*.cue" does not match it: patterns apply to files, so the user
  // can still enter folders.
  EXPECT_EQ(listed(), (std::vector<std::string>{"[Folder] zeta", "Alpha.cue", "beta.cue"}));
  // Starts as true, so false afterwards shows that the failed listing wrote it. An empty result
  // alone could also mean an empty folder.
  bool ok = true;
  EXPECT_TRUE(builtin_picker_list((dir_.path() / "missing").c_str(), &ok).empty());
  EXPECT_FALSE(ok);
}

TEST_F(BuiltinBrowser, StartsInAppImageFolderElseHomeElseWorkingFolder) {
  const fs::path app = dir_.path() / "app";
  const fs::path home = dir_.path() / "home";
  fs::create_directories(app);
  fs::create_directories(home);
  {
    // The variable names a file, and the browser starts in that file's folder. The file is never
    // created; only the folder has to exist.
    psx_test::ScopedEnv a("VORLIN_APPIMAGE_PATH", (app / "Game.AppImage").string());
    psx_test::ScopedEnv h("HOME", home.string());
    request(PICK_BIOS, {"*.bin"});
    EXPECT_EQ(fs::path(g_rom_picker.folder), app);
    EXPECT_STREQ(g_rom_picker.title, "Select BIOS file");
    EXPECT_TRUE(g_rom_picker.open);
    EXPECT_TRUE(g_rom_picker.focus_pending);
  }
  {
    // Here the parent folder does not exist, so the start falls through to HOME.
    psx_test::ScopedEnv a("VORLIN_APPIMAGE_PATH", (dir_.path() / "gone" / "x").string());
    psx_test::ScopedEnv h("HOME", home.string());
    request(PICK_BIOS, {"*.bin"});
    EXPECT_EQ(fs::path(g_rom_picker.folder), home);
  }
  {
    // nullopt unsets the variable, as distinct from setting it to an empty text.
    psx_test::ScopedEnv a("VORLIN_APPIMAGE_PATH", std::nullopt);
    psx_test::ScopedEnv h("HOME", std::nullopt);
    request(PICK_TOOLCHAIN, {});
    EXPECT_EQ(fs::path(g_rom_picker.folder), fs::current_path());
    EXPECT_STREQ(g_rom_picker.title, "Select toolchain zip");
  }
  {
    touch("disc.cue");
    // The hint names a file, so it decides two things: the starting folder and the entry already
    // selected in it.
    psx_test::ScopedEnv hint("VORLIN_DISC_HINT", (dir_.path() / "disc.cue").string());
    request(PICK_GAME, {"*.cue"});
    EXPECT_EQ(fs::path(g_rom_picker.folder), dir_.path());
    EXPECT_EQ(fs::path(g_rom_picker.selected), dir_.path() / "disc.cue");
  }
}

} // namespace

namespace {

TEST(BuiltinBrowserText, CaseInsensitiveEquality) {
  EXPECT_EQ(lps_streq_ci(".BIN", ".bin"), 1);
  // A shared beginning is not enough; both texts must end together.
  EXPECT_EQ(lps_streq_ci(".bin", ".bi"), 0);
  EXPECT_EQ(lps_streq_ci(".bin", nullptr), 0);
}

// Delivery writes into a launcher model, so these tests need the model fixture and not the folder
// one above.
class BrowserDelivery : public launcher_test::LauncherModelTest {};

TEST_F(BrowserDelivery, ChosenPathGoesWhereTheKindSays) {
  LauncherModel &m = build(launcher_test::psx_host(), launcher_test::psx_settings(), "");
  // Filled beforehand so that the empty message below shows that delivering a toolchain clears the
  // request for one.
  std::snprintf(m.job_message, sizeof m.job_message, "Select a toolchain");
  builtin_picker_deliver(&m, PICK_TOOLCHAIN, "/tools/pack.zip");
  EXPECT_STREQ(m.toolchain_pack, "/tools/pack.zip");
  EXPECT_STREQ(m.job_message, "");
  const std::string disc = make_file("game.cue", 64);
  builtin_picker_deliver(&m, PICK_GAME, disc.c_str());
  EXPECT_TRUE(m.rom_set);
  EXPECT_EQ(fs::path(m.rom_path), fs::path(disc));
  builtin_picker_deliver(nullptr, PICK_GAME, disc.c_str()); // no model: nothing happens
}

} // namespace
