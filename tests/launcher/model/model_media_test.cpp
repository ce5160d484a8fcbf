// Disc verdicts, the BIOS choice with its side files, Play gating, memory
// cards and the multitap.
#include <filesystem>

#include "launcher/ui/view_layout.h"
#include "launcher/memcard/memcard.h"
#include "tests/launcher/launcher_fixture.h"

namespace launcher_test {
namespace {

namespace fs = std::filesystem;

class MediaTest : public LauncherModelTest {};

// Runs each row through a fresh build and compares the verdict, the serial and whether Play is
// allowed. Verdicts 1 and 2 allow Play and 3 blocks it. A check that returns 0 discards its
// scripted verdict, while a host without a check gets verdict 1 and may play.
TEST_F(MediaTest, DiscVerdictDecidesPlay) {
  struct Case {
    const char *name;
    bool with_check, exists;
    int result, verdict;
    int want_verdict;
    bool play;
    const char *serial;
  };
  const Case cases[] = {
      {"verified", true, true, 1, 1, 1, true, "SLUS-00001"},
      {"with warnings", true, true, 1, 2, 2, true, "SLUS-00001"},
      {"failed", true, true, 1, 3, 3, false, "SLUS-00001"},
      {"check returned 0", true, true, 0, 1, 0, false, ""},
      {"no check offered", false, true, 1, 1, 1, true, ""},
      {"missing image", true, false, 1, 1, 1, false, "SLUS-00001"},
  };
  for (const Case &c : cases) {
    // Set before the build, because building the model is what runs the disc check.
    g_script.disc_result = c.result;
    g_script.disc_verdict = c.verdict;
    VorlinLauncherCHost h = psx_host();
    if (!c.with_check) h.disc_verify = nullptr;
    // The fake check never opens the image, so the missing one still gets verdict 1 and a serial;
    // Play is blocked by the absent file alone.
    const std::string disc = c.exists ? make_file("game.cue", 3 << 20) : (tmp_ / "gone.cue").string();
    build(h, psx_settings(), disc);
    EXPECT_EQ(model_->disc_result.verdict, c.want_verdict) << c.name;
    EXPECT_STREQ(model_->disc_result.serial, c.serial) << c.name;
    EXPECT_EQ(launcher_model_can_launch(model_.get()), c.play) << c.name;
  }
  // The model still holds the last row, whose image does not exist: the name is shown but there is
  // no size.
  EXPECT_STREQ(model_->rom_size_text, "--");
  EXPECT_STREQ(model_->rom_display, "gone.cue");
  build(psx_host(), psx_settings(), make_file("game.cue", 3 << 20));
  // 3 << 20 is 3145728 bytes, or 3 MB; times 8 bits that makes 24 Mbit.
  EXPECT_STREQ(model_->rom_size_text, "3.00 MB (24 Mbit)");
}

TEST_F(MediaTest, NoDiscCheckIsMarkedNotChecked) {
  VorlinLauncherCHost h = psx_host();
  h.disc_verify = nullptr;
  build(h, psx_settings(), make_file("game.cue", 1024));
  EXPECT_STREQ(model_->disc_result.message, "not checked");
  EXPECT_STREQ(model_->disc_result.serial, "");
}

TEST_F(MediaTest, SameBiosPathInOtherCaseChangesNothing) {
  VorlinLauncherCSettings s = psx_settings();
  const std::string bios = (tmp_ / "SCPH1001.BIN").string();
  std::snprintf(s.bios_path, sizeof s.bios_path, "%s", bios.c_str());
  build(psx_host(), s, "");
  // Counted after the build, so that only checks caused by the request show up.
  const size_t calls = g_script.bios_calls.size();
  launcher_model_request_bios_path(model_.get(), (tmp_ / "scph1001.bin").c_str());
  EXPECT_EQ(g_script.bios_calls.size(), calls);
  // The stored spelling stays as it was, since paths that differ only in case count as the same
  // choice.
  EXPECT_STREQ(model_->settings.bios_path, bios.c_str());
  EXPECT_EQ(sidecar(".", "bios.cfg"), "<none>") << "nothing was written";
}

// Side files go to three folders: the current one, the program's and that of the relaunch
// executable. Clearing the BIOS must remove bios.cfg from each, while rom.cfg and disc.cfg go on
// naming the disc.
TEST_F(MediaTest, CompiledInBiosClearsThePathAndBiosCfgEverywhere) {
  const fs::path rebuilt = tmp_ / "rebuilt";
  fs::create_directories(rebuilt);
  VorlinLauncherCSettings s = psx_settings();
  std::snprintf(s.bios_path, sizeof s.bios_path, "%s", (tmp_ / "retail.bin").c_str());
  build(psx_host(), s, make_file("game.cue", 4096));
  std::snprintf(model_->relaunch_exe, sizeof model_->relaunch_exe, "%s", (rebuilt / "game").c_str());
  lm_persist_setup_sidecars(model_.get());
  for (const fs::path &dir : {fs::path("."), exe_dir(), rebuilt})
    ASSERT_NE(sidecar(dir, "bios.cfg"), "<none>") << dir;
  // An empty path selects the compiled-in BIOS.
  launcher_model_request_bios_path(model_.get(), "");
  EXPECT_STREQ(model_->settings.bios_path, "");
  for (const fs::path &dir : {fs::path("."), exe_dir(), rebuilt}) {
    EXPECT_EQ(sidecar(dir, "bios.cfg"), "<none>") << dir;
    EXPECT_EQ(sidecar(dir, "rom.cfg"), sidecar(dir, "disc.cfg")) << dir;
    EXPECT_EQ(sidecar(dir, "disc.cfg"), model_->rom_path) << dir;
  }
  // Nothing follows the bar, because the persist callback got an empty BIOS path.
  EXPECT_EQ(g_script.persist_calls.back(), std::string(model_->rom_path) + "|");
}

TEST_F(MediaTest, BiosNotSelectableRemovesBiosCfgOnEveryWrite) {
  // The relative name puts this stale file in the temporary folder, which SetUp made current.
  psx_test::write_file("bios.cfg", "/old/bios.bin\n");
  VorlinLauncherCHost h = psx_host();
  h.bios_select_offered = 0;
  VorlinLauncherCSettings s = psx_settings();
  std::snprintf(s.bios_path, sizeof s.bios_path, "/some/bios.bin");
  build(h, s, make_file("game.cue", 4096));
  EXPECT_TRUE(model_->bios_ok);
  lm_persist_setup_sidecars(model_.get());
  EXPECT_EQ(sidecar(".", "bios.cfg"), "<none>");
  EXPECT_EQ(sidecar(exe_dir(), "bios.cfg"), "<none>");
  // Only bios.cfg is dropped; the same write still stores the disc path.
  EXPECT_EQ(sidecar(".", "rom.cfg"), model_->rom_path);
}

// A request ends in one of three ways: the path is taken, it is refused, or it is held in
// bios_candidate until the user confirms. A check that returns 0 asks for confirmation just as a
// needed rebuild does; it is not a refusal.
TEST_F(MediaTest, BiosChoiceOutcomes) {
  struct Case {
    const char *name;
    int result, ok, needs_rebuild;
    bool taken, confirm;
    const char *message;
  };
  const Case cases[] = {
      {"verified", 1, 1, 0, true, false, "SCPH1001.BIN (CRC OK)."},
      {"refused", 1, 0, 0, false, false, "BIOS file not found."},
      {"not compiled in", 1, 0, 1, false, true, "This BIOS is not compiled into the current build."},
      {"check failed", 0, 0, 0, false, true, "BIOS verification failed."},
  };
  for (const Case &c : cases) {
    // The rebuild starts each row with an empty BIOS path, so a path taken by an earlier row
    // cannot pass for this one's.
    build(psx_host(), psx_settings(), "");
    g_script.bios_result = c.result;
    g_script.bios_ok = c.ok;
    g_script.bios_needs_rebuild = c.needs_rebuild;
    g_script.bios_message = c.message;
    launcher_model_request_bios_path(model_.get(), "chosen.bin");
    // The request gets a relative name, which the model must store as an absolute path under the
    // current folder.
    const std::string abs = (fs::current_path() / "chosen.bin").string();
    EXPECT_EQ(std::string(model_->settings.bios_path) == abs, c.taken) << c.name;
    EXPECT_EQ(model_->bios_confirm, c.confirm) << c.name;
    EXPECT_EQ(std::string(model_->bios_candidate) == abs, c.confirm) << c.name;
    EXPECT_STREQ(model_->bios_message, c.message) << c.name;
  }
  // Cancelling keeps the old path untouched.
  launcher_model_bios_confirm_cancel(model_.get());
  // The last row left a confirmation open, so the cancel had something to close.
  EXPECT_STREQ(model_->settings.bios_path, "");
  EXPECT_FALSE(model_->bios_confirm);
}

// The host record sets nothing that could generate code for a new BIOS. Accepting the confirmation
// must therefore put the old empty path back and leave neither an uncommitted choice nor a running
// job.
TEST_F(MediaTest, AcceptedBiosWithoutCodegenHostIsUndone) {
  build(psx_host(), psx_settings(), make_file("game.cue", 4096));
  // Changed after the build, so only the request sees the failing answer.
  g_script.bios_ok = 0;
  g_script.bios_needs_rebuild = 1;
  launcher_model_request_bios_path(model_.get(), "retail.bin");
  ASSERT_TRUE(model_->bios_confirm);
  launcher_model_bios_confirm_accept(model_.get());
  EXPECT_STREQ(model_->settings.bios_path, "");
  EXPECT_FALSE(model_->bios_uncommitted);
  EXPECT_FALSE(model_->job_running);
}

TEST_F(MediaTest, BiosThatNeedsRebuildBlocksPlay) {
  // Here the script is set before the build, because the BIOS path already stored in the settings
  // is checked while the model is built.
  g_script.bios_ok = 0;
  g_script.bios_needs_rebuild = 1;
  VorlinLauncherCSettings s = psx_settings();
  std::snprintf(s.bios_path, sizeof s.bios_path, "/x/retail.bin");
  build(psx_host(), s, make_file("game.cue", 4096));
  EXPECT_TRUE(launcher_model_bios_blocks_play(model_.get()));
  EXPECT_FALSE(launcher_model_can_launch(model_.get()));
  // needs_rebuild stays 1, yet Play opens once the path is cleared.
  g_script.bios_ok = 1;
  launcher_model_bios_play_use_reduzere(model_.get());
  EXPECT_STREQ(model_->settings.bios_path, "");
  EXPECT_TRUE(launcher_model_can_launch(model_.get()));
}

TEST_F(MediaTest, MultitapOffMovesTheControllerViewBack) {
  VorlinLauncherCHost h = psx_host();
  h.player_count = 4;
  VorlinLauncherCSettings s = psx_settings();
  s.multitap = 1;
  build(h, s, "");
  EXPECT_EQ(launcher_model_visible_player_count(model_.get()), 4);
  launcher_model_open_config(model_.get(), 3);
  launcher_model_toggle_multitap(model_.get());
  EXPECT_EQ(model_->settings.multitap, 0);
  // The view was on player index 3. With two players left the highest index is 1, so it moves
  // there.
  EXPECT_EQ(model_->config_player, 1);
  EXPECT_EQ(launcher_model_visible_player_count(model_.get()), 2);
  h.player_count = 2;
  // The toggle changed the model's own copy of the settings, so s still has multitap on and this
  // build starts with 1 again.
  build(h, s, "");
  launcher_model_toggle_multitap(model_.get());
  EXPECT_EQ(model_->settings.multitap, 1) << "two players have no multitap to switch";
}

TEST_F(MediaTest, NewMemoryCardIsFormattedAndInspected) {
  VorlinLauncherCSettings s = psx_settings();
  const std::string used = (tmp_ / "used.mcd").string();
  ASSERT_EQ(vorlinui_memcard_format_file(used.c_str()), 0);
  std::string bytes = psx_test::read_file(used);
  // Frame 2 starts at byte 256 and describes the second block, hence bit 1 and the mask 0x2 below.
  // The frame's checksum can stay stale because the fake inspector looks only at the size, the
  // "MC" mark and the state bytes.
  bytes[2 * 128] = 0x51; // frame 2 in use
  psx_test::write_file(used, bytes);
  std::snprintf(s.memcard_path[0], sizeof s.memcard_path[0], "%s", used.c_str());
  build(psx_host(), s, "");
  EXPECT_TRUE(model_->card_inspected[0]);
  EXPECT_TRUE(model_->card_formatted[0]);
  EXPECT_EQ(model_->card_used_mask[0], 0x2);
  EXPECT_FALSE(model_->card_inspected[1]) << "no path, nothing inspected";

  const std::string fresh = (tmp_ / "fresh.mcd").string();
  launcher_model_new_memcard(model_.get(), 1, fresh.c_str());
  EXPECT_TRUE(model_->card_created[1]);
  EXPECT_TRUE(model_->card_formatted[1]);
  // A blank card has 0xA0 in all 15 directory frames, so no bit is set.
  EXPECT_EQ(model_->card_used_mask[1], 0);
  EXPECT_STREQ(model_->settings.memcard_path[1], fresh.c_str());

  launcher_model_new_memcard(model_.get(), 1, (tmp_ / "no/such/dir/x.mcd").c_str());
  EXPECT_STREQ(model_->settings.memcard_path[1], fresh.c_str()) << "a failed format changes nothing";
  // Slot 5 does not exist and must be ignored. Slot 1 starts enabled, so the single valid toggle
  // leaves it at 0.
  launcher_model_toggle_memcard(model_.get(), 5);
  launcher_model_toggle_memcard(model_.get(), 1);
  EXPECT_EQ(model_->settings.memcard_enabled[1], 0);
}

// The runtime leaves a file of another size alone and plays with the slot
// empty, so the launcher must not show it as a blank card; a card-sized file
// of noise is a card the game sees unformatted, not an empty one.
TEST_F(MediaTest, AFileOfAnotherSizeIsNotShownAsACard) {
  // Only a file of exactly 131072 bytes counts as a card, which is why one row is a single byte
  // larger. A path with no file behind it is neither a wrong file nor an unformatted card, and
  // shows 0 of 15 blocks used.
  const struct {
    const char *name;
    size_t size;
    bool not_image, unformatted;
    const char *usage;
  } cases[] = {{"noise.mcd", 5000, true, false, "Not a card image"},
               {"empty.mcd", 0, true, false, "Not a card image"},
               {"big.mcd", 131073, true, false, "Not a card image"},
               {"card.mcd", 131072, false, true, "Not formatted"},
               {"missing.mcd", 0, false, false, "0 / 15"}};
  for (const auto &c : cases) {
    // The empty and the missing file both have size 0 in the table, so the name decides which one
    // is not created.
    const bool missing = std::string(c.name) == "missing.mcd";
    const std::string path = missing ? (tmp_ / c.name).string() : make_file(c.name, c.size);
    VorlinLauncherCSettings s = psx_settings();
    std::snprintf(s.memcard_path[0], sizeof s.memcard_path[0], "%s", path.c_str());
    build(psx_host(), s, "");
    EXPECT_EQ(model_->card_not_image[0], c.not_image) << c.name;
    EXPECT_EQ(model_->card_unformatted[0], c.unformatted) << c.name;
    char usage[32];
    // The text function gets only this one number, so it has to carry "not a card" and "not
    // formatted" as well as a block count.
    launcher_memcard_usage_text(launcher_memcard_used_blocks(model_.get(), 0), usage, sizeof usage);
    EXPECT_STREQ(usage, c.usage) << c.name;
    // Clearing the path must also reset both flags, or the empty slot would keep the old file's
    // warning.
    launcher_model_set_memcard_path(model_.get(), 0, "");
    EXPECT_FALSE(model_->card_not_image[0]) << c.name << ": a cleared slot";
    EXPECT_FALSE(model_->card_unformatted[0]) << c.name << ": a cleared slot";
  }
}

} // namespace
} // namespace launcher_test
